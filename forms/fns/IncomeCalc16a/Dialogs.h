#pragma once
// The line editors of the calculation: a Section 1 rate block (TFormRazd1), a Section 2 line
// (TFormRazd2), its split into two (TFormRazd2s) and the merge of two lines (TFormRazd2m).
#include "forms/fns/IncomeCalc16a/Calc.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <vector>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace incomecalc16a {

// A sum column of the section lists: its weight of the free width, never narrower than its
// sample, right-aligned, totalled as a decimal sum.
TLxColLiColumn SumColumn(int Weight, const char *Header, const char *Sample);
// The columns of a Section 2 list: the window's own and the merge dialog's two.
void Section2ColumnsSet(TLxColLi &List);
// A Section 2 list's cell as shown: columns 1 to 3 hold YYYYMMDD and show DD.MM.YYYY (the
// stored text itself when it is no valid date).
void Section2CellShown(int Col, std::string &Text);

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
  // The weekday labels of the three dates.
  void LabelsRefresh();

  QLineEdit *EditDate1 = nullptr, *EditDate2 = nullptr, *EditDate3 = nullptr, *EditSum, *EditTax;
  QLabel *LabelDate1Info = nullptr, *LabelDate2Info = nullptr, *LabelDate3Info = nullptr;
  QPushButton *BitBtnCopy, *BitBtnPlus110, *BitBtn10, *BitBtnPlus120, *BitBtn31;
  QPushButton *BitBtnOK = nullptr, *BitBtnCancel = nullptr;

protected:
  QFormLayout *Form;
  // The rows of the income and the tax: the split puts its two parts beside them.
  QHBoxLayout *SumRow, *TaxRow;
};

class TFormRazd2s : public TFormRazd2 {
public:
  explicit TFormRazd2s(QWidget *Owner);
  bool Execute();
  QLineEdit *EditSum1, *EditTax1, *EditSum2, *EditTax2;
};

// A list of the Section 2 columns whose dates show as DD.MM.YYYY.
class TColLi1 : public TLxColLi {
public:
  using TLxColLi::TLxColLi;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
};

// Two copies of the list, each line's column 0 the row of the window's list it copies; a line
// of each chosen.
class TFormRazd2m : public TLxFormMain {
public:
  // Lines: the window's rows in the order shown, with their lines.
  TFormRazd2m(QWidget *Owner, std::vector<std::pair<int, TDateLine>> Lines, int Selected);
  ~TFormRazd2m() override;
  bool Execute();
  // The window's rows of the chosen lines; -1 for none.
  int First();
  int Second();

  std::unique_ptr<TColLi1> ColLi1, ColLi2;
  QLabel *LabelStep2, *LabelStep3, *LabelResult;
  QPushButton *BitBtnOK, *BitBtnCancel;

private:
  void FirstChosen();
  void SecondChosen();
  std::vector<std::pair<int, TDateLine>> FLines;
};

} // namespace incomecalc16a
