#pragma once
// The editor of one payer category's payments of an insured person: payments, the pension base
// up to the limit, its part under civil contracts and the contributions, for the previous
// period and the quarter's three months, with the category chosen from the reference books,
// the contributions computed at its pension rate and the base cut to the yearly limit.
#include "framework/ui/LxForm.h"

#include <string>

class QGridLayout;
class QLineEdit;
class QPushButton;
class TDllRefBooks10a;

namespace insurancecontrib17a {

class TFormRaz3Sum : public TLxFormMain {
public:
  explicit TFormRaz3Sum(QWidget *Owner = nullptr);

  // The opener's wrapper, loaded or not; the editor never frees it.
  TDllRefBooks10a *RefBooks = nullptr;
  // The system folder, where the category book lies.
  std::string PathSystem;
  // The person has no other category: the base limit can be controlled here.
  bool SingleCategory = true;

  // False without the reference books (after their notice) or when cancelled.
  bool Run(const std::string &Year, const std::string &QuarterEndMonth, bool PrevComputed);

  // The pension rate of a category in the year; false for a year outside 2017-2018.
  bool CategoryOpsRate(const std::string &Category, std::string &Rate, bool ShowMessage) const;
  // The edit of a row ("A", "B", "D", "VCalc", "V") and column ("0" to "4", "Y").
  QLineEdit *Cell(const std::string &Row, const std::string &Column) const;
  std::string CellText(const std::string &Row, const std::string &Column) const;
  void CellSet(const std::string &Row, const std::string &Column, const std::string &Value);

  void RowTotals(const std::string &Row);
  void VCalcCompute();
  void ButtonCtgrClick();
  void BitBtnCtgrClearClick();
  void BitBtnXClick();
  void Copy(const std::string &From, const std::string &To);
  // The checks of "Сохранить"; true when the editor may close.
  bool BitBtnOKClick();
  // The copy buttons' place and the tab order by the previous-period option: row by row with
  // it (the buttons from the payments' row on), the previous period's column first without it
  // (the buttons from the base's row on).
  void PrevPeriodArrange();

  std::string Year, QuarterEndMonth;
  bool PrevComputed = true;
  QLineEdit *EditCtgr;
  QPushButton *ButtonCtgr, *BitBtnCtgrClear, *BitBtnB, *BitBtnX, *BitBtnD, *BitBtnV;

private:
  QGridLayout *FGrid;
};

} // namespace insurancecontrib17a
