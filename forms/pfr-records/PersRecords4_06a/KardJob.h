#pragma once
// The pack header editor: TKardJob moves a pack card into the dialog and back, renames the
// pack's contents file with its number and offers to delete it with the pack; TFormKardJob is
// the dialog with its checks.
#include "forms/pfr-records/PersRecords4_06a/Packs.h"
#include "forms/pfr/common/legacy/PackFileJob.h"
#include "framework/ui/LxForm.h"

#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace persrecords4_06a {

struct TSzv4Doc;

class TFormKardJob : public TLxFormMain {
  Q_OBJECT
public:
  TFormKardJob(TSzv4Doc &Doc, TKardUse &Use, QWidget *Owner = nullptr);

  TSzv4Doc &Doc;
  TKardUse &Use;
  QLineEdit *EditPach;
  QComboBox *ComboBoxKt, *ComboBoxFr, *ComboBoxSv;
  QPushButton *BitBtnOK, *BitBtnCancel;

  // The checks of "Сохранить", in order; the first that fails shows its box and takes the
  // focus.
  bool DataCheck();

protected:
  void showEvent(QShowEvent *Event) override;

private:
  bool Refuse(QWidget *Focus, const std::string &Text);
};

class TKardJob : public pfrlegacy::TPackFileJob {
public:
  explicit TKardJob(TSzv4Doc &Doc);
  TSzv4Doc &Doc;

  int FormShow(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  // A new number renames the contents file; when it cannot be renamed (a file of the new
  // number is there, another user holds it) the card keeps its old number and a box says so.
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;

protected:
  // The pack's contents file, by its number and form.
  std::string PackFileOf(TLxBase &Record) override;
};

} // namespace persrecords4_06a
