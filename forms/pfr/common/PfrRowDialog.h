#pragma once
// The frame of the calculations' row dialogs: a modal window that edits one entry of a list
// section, its fields written as field rows, "Сохранить" and "Отменить" at the bottom. The
// entry comes in as a record of its stored names and goes back into it only when the dialog's
// own check passes on "Сохранить"; "Отменить" leaves it as it came.
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"

#include <QLineEdit>
#include <span>
#include <string>
#include <vector>

class QPushButton;
class TLxBInfo;

namespace pfr {

// What an edition's dialog shows: its caption, minimum size and fields.
struct TPfrRowEdition {
  const char *Caption;
  int MinWidth = 0, MinHeight = 0;
  std::span<const TLxFieldRow> Rows;
  // The longest text an information label of the rows shows besides its checks' texts.
  const char *InfoLongest = nullptr;
};

// How a plug-in reads and writes its amounts and tells a zero one.
struct TPfrNumbers {
  TLxNumRules Rules;
  // Zero: the text written with its own decimals equals zero written so; false: the text
  // equals "0" as a decimal text (integer part and fraction filled with "0", then compared).
  bool ZeroRounded;
  bool IsZero(const std::string &Text) const;
  bool NonZero(const std::string &Text) const { return !IsZero(Text); }
  // The edit's text as its number with two decimals.
  void AmountNormalize(QWidget *Edit) const;
};

// A combo box whose items read "code - text", stored as the code.
void PfrComboCodeLoad(TLxField &Field, TLxBInfo &Record);
void PfrComboCodeSave(TLxField &Field, TLxBInfo &Record);

class TFormPfrRow : public TLxFormMain {
public:
  TFormPfrRow(const char *Name, const TPfrRowEdition &Edition);

  TLxFieldRows Fields;
  QWidget *PanelMain;
  QPushButton *BitBtnOK, *BitBtnCancel;
  // "Отменить" Right pixels from the bottom panel's right edge, "Сохранить" 4 pixels left of it.
  void ButtonsPlace(int Right);

  // Loads the entry, prepares the fields and shows the dialog modally; true, with the fields
  // saved into Row, when it was closed with "Сохранить".
  bool Execute(TLxBInfo &Row);
  // Run by "Сохранить": true closes the dialog with OK.
  virtual bool ValuesCheck() = 0;

protected:
  // After the entry is loaded, before the dialog shows.
  virtual void Prepare() {}
  // What the field rows do not load and save.
  virtual void ExtraLoad(TLxBInfo &) {}
  virtual void ExtraSave(TLxBInfo &) {}

  QLineEdit *Edit(const std::string &Name) { return Fields.Edit(Name); }
  std::string Text(const std::string &Name);
  // The edits leave their fields through Normalize; Normalized runs it now.
  void ExitsSet(const std::vector<std::string> &Names, const TLxEditExit &Normalize);
  void Normalized(const std::vector<std::string> &Names, const TLxEditExit &Normalize);
  void Trimmed(const std::vector<std::string> &Names);
  // The text fields lose their outer blanks when left.
  void TrimsSet(const std::vector<std::string> &Names);
  // The fields' panel scrolls inside the dialog and its long captions wrap, so that a dialog
  // of many worded rows fits a small screen with its buttons in view; a wrapped caption is
  // kept at least WrapWidth wide.
  void RowsScroll(const char *Name = "ScrollBoxMain", int WrapWidth = 300);
  // A stop box with "Вернуться", the focus on Focus; always false.
  bool Refused(const std::string &Caption, const std::string &Text, QWidget *Focus);
  // The same stop shown as a notice: its one button the OK button.
  bool RefusedOK(const std::string &Caption, const std::string &Text, QWidget *Focus);
  // "Вернуться" or "Оставить так": true when the user goes back (the focus then on Focus).
  bool GoesBack(const std::string &Caption, const std::string &Text, QWidget *Focus);
};

// A text is a valid DD.MM.YYYY date.
bool PfrDateTextValid(const std::string &Text);

} // namespace pfr
