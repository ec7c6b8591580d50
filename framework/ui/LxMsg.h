#pragma once
// The suite's message box: one small modal window sized to its text with one or two buttons,
// the implementation behind the ten message routines of platform/prompt.
#include "platform/prompt/Prompt.h"

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QTimer;

class TFormLxMsg : public QDialog {
  Q_OBJECT
public:
  explicit TFormLxMsg(QWidget *parent = nullptr);

  QLabel *Label1;
  QPushButton *OKButton, *CancelButton, *OK2Button, *Cancel2Button;
  QPushButton *YesButton, *NoButton, *RetryButton, *AbortButton;
  QTimer *TimerMsg;
  int AutoResult = 0;

  // Every button hidden, disabled and without caption; no auto-press.
  void ButtonsClear();
  // Sets the box up for one call of a message routine: caption, text, buttons, size, place.
  void Setup(const TPromptCall &call);
  // Sets up, shows modally and answers the modal result.
  int Execute(const TPromptCall &call);

protected:
  void TimerMsgTimer();
  void keyPressEvent(QKeyEvent *event) override;
  // Closing from the window frame answers Cancel, whatever the buttons.
  void reject() override;

private:
  QPushButton *ButtonMake(const char *name, bool isDefault, bool isCancel, int result);
  void ButtonPlace(QPushButton *button, int left, int top, const std::string &caption);
};

// Makes sure the application exists and installs TFormLxMsg as this module's message box.
// Every program and module with windows calls it once at start.
void LxMsgInstall();

// Breaks Text into pieces of at most Width characters joined by Separator; a piece ends after
// its last character of BreakChars when it has one (the last piece is never examined).
void TextWrap(const std::string &Text, int Width, const std::string &BreakChars,
              std::string &Result, const std::string &Separator);
// The variant of the 2005 certificates' file window: pieces end after their last BreakChar
// only (a folder separator does not break a line).
void FileNameWrap(const std::string &Text, int Width, char BreakChar, std::string &Result,
                  const std::string &Separator);

// The suite's message texts break lines with CR; windows show them as lines.
QString LxLinesText(const std::string &text);
