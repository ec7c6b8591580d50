#pragma once
// The sums dialogs of a person card: TFormCrimSum edits one category entry of section 6.4
// (total, base, contracts, above the limit), TFormCrimDop one additional-tariff entry of 6.7
// (point 1, points 2 to 18). Both are one grid frame: rows 0 (earlier months), 1 to 3 (the
// months of the quarter) typed in, 4 (the quarter) and Y (the year) following them.
#include "forms/pfr/common/section6/Section6Edition.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pfr {

// A column of the grid: its letter (in the edits' names "Edit" + letter + row) and header.
struct TAmountColumn {
  char Letter;
  const char *Header;
  // A heading over this and the neighbouring columns that give the same one.
  const char *Group = nullptr;
};

class TFormCrimAmounts : public TLxFormMain {
  Q_OBJECT
public:
  TFormCrimAmounts(const char *Name, const std::string &Caption, std::vector<TAmountColumn> Columns,
                   QWidget *Owner = nullptr);

  const std::vector<TAmountColumn> Columns;
  QWidget *PanelTop, *PanelBottom;
  // The row captions 0 to 3 (the months get their names).
  std::array<QLabel *, 4> LabelRow = {};
  QPushButton *BitBtnOK, *BitBtnCancel;

  // The edit of a column letter and a row "0".."4" or "Y".
  QLineEdit *Edit(char Column, char Row) const;
  // The amounts of a period (0 earlier months, 1..3 the months) in column order.
  std::vector<std::string> Period(int Row) const;
  void PeriodSet(int Row, const std::vector<std::string> &Values);
  // Quarter := the three months, year := earlier months + quarter, for a column.
  void ColumnSum(char Column);

protected:
  // The grid's place in the window: under PanelTop's controls.
  QLayout *Body;
  void showEvent(QShowEvent *event) override;
};

class TFormCrimSum : public TFormCrimAmounts {
  Q_OBJECT
public:
  explicit TFormCrimSum(TSection6Edition &Edition, QWidget *Owner = nullptr);
  TSection6Edition &Edition;
  QLineEdit *EditCategory;
  QPushButton *ButtonCategory, *Button2, *Button4, *Button3;
  std::string Year;
  // The base-limit control works only while the card has at most this entry.
  bool LimitAllowed = false;

  // The category chooser of the reference books module must be there; the months named after
  // the period; true when closed with "Сохранить".
  bool Execute(const std::string &Year, const std::string &Period);
  void ButtonCategoryClick();
  void Button2Click();
  void Button4Click();
  void Button3Click();
};

class TFormCrimDop : public TFormCrimAmounts {
  Q_OBJECT
public:
  explicit TFormCrimDop(QWidget *Owner = nullptr);
  QComboBox *ComboBoxKod;
  // The code of the chosen item; empty for none or " - <Нет>".
  std::string CodeGet() const;
  void CodeSet(const std::string &Code);
  bool Execute();
};

// The base-limit control over the bases B and excesses X of the earlier months and the three
// months: the base runs up to the limit cumulatively from the start of the year, the rest of
// each period goes to its excess. Every value two decimals.
void BaseLimitApply(const std::string &Limit, std::array<std::string, 4> &Base,
                    std::array<std::string, 4> &Excess);

} // namespace pfr
