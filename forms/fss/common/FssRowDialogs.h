#pragma once
// The row dialogs of the Form-4 lists of foreign workers and of patents: each edits the fields
// of one row and answers whether it was closed through Сохранить. The foreign worker's dialog
// refuses an empty surname, name or citizenship and a citizenship of other than three digits;
// its taxpayer and insurance numbers are tested while typing but never refuse.
#include "framework/ui/LxForm.h"

#include <string>
#include <vector>

class QLabel;
class QShowEvent;
class QLineEdit;

namespace fss {

// "Раздел 3.1": surname, name, patronymic, ИНН, СНИЛС, citizenship.
class TFormSmallForeigner : public TLxFormMain {
public:
  explicit TFormSmallForeigner(QWidget *Owner = nullptr);
  void ValuesSet(const std::vector<std::string> &Values);
  std::vector<std::string> Values() const;
  // The indicators of the values put in, then the dialog; true on Сохранить.
  bool Execute();
  bool FieldsCheck();
  void EditINNChange();
  void EditSNILSChange();

protected:
  void showEvent(QShowEvent *Event) override;

private:
  std::vector<QLineEdit *> Edits;
};

// A patent: number, kind of activity and its code, start and end dates, and the payments since
// the start of the period, of the previous period and of the quarter's three months. The
// caption names the table ("Раздел 4.3", in 2014 "Раздел 4.5").
class TFormPatent : public TLxFormMain {
public:
  explicit TFormPatent(const std::string &Caption, QWidget *Owner = nullptr);
  void ValuesSet(const std::vector<std::string> &Values);
  std::vector<std::string> Values() const;
  bool Execute();
  // The amounts with two decimals; it refuses nothing.
  bool FieldsCheck();
  // The total: the previous period and the three months.
  void ButtonCalcClick();

protected:
  void showEvent(QShowEvent *Event) override;

private:
  std::vector<QLineEdit *> Edits;
};

} // namespace fss
