#pragma once
// The notification of the tax office for a rate section: its kind, the tax office, the
// number and the date. The section editor puts a notification in, runs the dialog and reads
// it back.
#include "forms/ndfl2/common/Sections.h"
#include "framework/ui/LxForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ndfl2 {

class TFormStavUved : public TLxFormMain {
public:
  explicit TFormStavUved(QWidget *Owner = nullptr);

  // The notification into the controls (its date stored as YYYYMMDD) and back (an invalid
  // date as empty).
  void NoticeSet(const TSectionNotice &Notice);
  TSectionNotice Notice() const;
  // Shown modally; true when it closed with "Сохранить".
  bool Execute();
  // An empty field asks whether to keep it; a date that is no date cannot be kept.
  bool FieldsCheck();

  QComboBox *ComboBox1;
  QLineEdit *EditFNS, *EditNum, *EditDate;
  QLabel *LabelDateInfo;
  QPlainTextEdit *Memo1;
  QPushButton *BitBtnOK, *BitBtnCancel;

protected:
  void showEvent(QShowEvent *Event) override;

private:
  void KindShow();
  void DateShow();
};

} // namespace ndfl2
