#pragma once
// The line editors of the calculation: a Section 1 rate block (TFormRazd1), a Section 2 line
// (TFormRazd2), its split into two (TFormRazd2s) and the merge of two lines (TFormRazd2m).
#include "forms/fns/IncomeCalc16a/Calc.h"
#include "framework/ui/LxForm.h"

#include <vector>

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace incomecalc16a {

class TFormRazd1 : public TLxFormMain {
public:
  explicit TFormRazd1(QWidget *Owner);
  // Line 060: the allowance of the tax difference.
  std::string PersonsCount;
  void BlockSet(const TRateBlock &Block);
  TRateBlock Block() const;
  void Normalise();
  bool Validate();
  bool Execute();

  QLineEdit *EditStav, *EditSumA, *EditSumD, *EditSumV, *EditTaxA, *EditTaxD, *EditTaxP;
};

// The five fields of a Section 2 line with the weekday labels; the dates DD.MM.YYYY.
class TFormRazd2 : public TLxFormMain {
public:
  explicit TFormRazd2(QWidget *Owner, const char *Caption = "Раздел 2", bool ReadOnly = false);
  void LineSet(const TDateLine &Line);
  TDateLine Line() const; // dates as YYYYMMDD, empty when not valid
  void Normalise();
  // The date checks; false after their message, the field focused.
  bool DatesValidate();
  bool Execute();
  void DateButton(TDateButton Button);

  QLineEdit *EditDate1, *EditDate2, *EditDate3, *EditSum, *EditTax;
  QLabel *LabelDate1Info, *LabelDate2Info, *LabelDate3Info;
  QPushButton *BitBtnCopy, *BitBtnPlus110, *BitBtn10, *BitBtnPlus120, *BitBtn31;
  QPushButton *BitBtnOK = nullptr, *BitBtnCancel = nullptr;

protected:
  QFormLayout *Form;
};

class TFormRazd2s : public TFormRazd2 {
public:
  explicit TFormRazd2s(QWidget *Owner);
  bool Execute();
  QLineEdit *EditSum1, *EditTax1, *EditSum2, *EditTax2;
};

// Two copies of the list; a line of each chosen. Rows are the lines' store rows.
class TFormRazd2m : public TLxFormMain {
public:
  TFormRazd2m(QWidget *Owner, std::vector<std::pair<int, TDateLine>> Lines, int Selected);
  bool Execute();
  int First() const;
  int Second() const;

  QListWidget *ColLi1, *ColLi2;
  QLabel *LabelResult;
  QPushButton *BitBtnOK, *BitBtnCancel;

private:
  void FirstChosen();
  void SecondChosen();
  std::vector<std::pair<int, TDateLine>> FLines;
  std::vector<int> FSecondRows;
};

} // namespace incomecalc16a
