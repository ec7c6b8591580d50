#pragma once
// The information window: lines of text in a resizable window with a read-only memo and one
// or two buttons, where a message box is too small.
#include "framework/ui/LxForm.h"

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

class TFormLxInfo : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormLxInfo(QWidget *Owner = nullptr);

  QWidget *PanelDown;
  QPushButton *BitBtnOK;
  QPushButton *BitBtnCancel;
  QPlainTextEdit *MemoMain;

  // Size (0 keeps a dimension as designed) and memo font (empty keeps it).
  void SizeSet(int Width, int Height, const std::string &FontName);
  // One button captioned CloseCaption, which Enter and Esc press.
  void ButtonsShow(const std::string &CloseCaption);
  void ButtonsAsk(const std::string &OKCaption, const std::string &CancelCaption);
  // Appends every line in order after the lines already shown.
  void LinesAdd(const std::vector<std::string> &Lines);
  // With a memo font of its own (a table in a fixed-pitch font), widens the window so that
  // the widest line shows whole, up to the screen's width: the faces that stand in for
  // Courier New here run wider, and a check table that showed whole at the given width would
  // need its scroll bar.
  void WidthFit();

private:
  bool Lined = false;
  bool FontOwn = false;
};

// The lines of a text whose first character separates them.
std::vector<std::string> InfoLinesOfText(const std::string &Text);

void InfoShow(const std::string &Caption, const std::string &CloseCaption,
              const std::vector<std::string> &Lines);
int InfoAsk(const std::string &Caption, const std::string &OKCaption,
            const std::string &CancelCaption, const std::vector<std::string> &Lines);
void InfoTextShow(const std::string &Caption, const std::string &CloseCaption,
                  const std::string &Text);
int InfoTextAsk(const std::string &Caption, const std::string &OKCaption,
                const std::string &CancelCaption, const std::string &Text);
// A file that cannot be read answers Cancel without a window, where the system raised its
// file error past the freed window and ended a caller that had not looked first.
int InfoFileAsk(const std::string &Caption, const std::string &OKCaption,
                const std::string &CancelCaption, const std::string &FileName);
void InfoSizedShow(const std::string &Caption, const std::string &CloseCaption, int Width,
                   int Height, const std::string &FontName, const std::vector<std::string> &Lines);
int InfoSizedAsk(const std::string &Caption, const std::string &OKCaption,
                 const std::string &CancelCaption, int Width, int Height,
                 const std::string &FontName, const std::vector<std::string> &Lines);
void InfoSizedTextShow(const std::string &Caption, const std::string &CloseCaption, int Width,
                       int Height, const std::string &FontName, const std::string &Text);
int InfoSizedTextAsk(const std::string &Caption, const std::string &OKCaption,
                     const std::string &CancelCaption, int Width, int Height,
                     const std::string &FontName, const std::string &Text);
// 620 by 400, the memo in "Courier New".
void InfoWideShow(const std::string &Caption, const std::string &CloseCaption,
                  const std::vector<std::string> &Lines);
int InfoWideAsk(const std::string &Caption, const std::string &OKCaption,
                const std::string &CancelCaption, const std::vector<std::string> &Lines);
// The question of the plug-ins whose wide window is 600 by 400.
int InfoWideAsk600(const std::string &Caption, const std::string &OKCaption,
                   const std::string &CancelCaption, const std::vector<std::string> &Lines);
