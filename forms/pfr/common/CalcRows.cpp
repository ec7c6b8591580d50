#include "forms/pfr/common/CalcRows.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace pfr {

namespace {

const std::vector<const char *> AccrualColumns = {"2a", "5", "6", "7"};

// The section 2 column that feeds each accrual row of section 1.
const std::array<std::pair<const char *, const char *>, 5> AccrualRows = {{
    {"K3", "110"},
    {"K3b", "11B"},
    {"K4", "111"},
    {"K5", "112"},
    {"K6", "113"},
}};

const std::vector<std::string> Columns22 = {"3", "3b", "4", "5", "6"};

void SumRun(TCalcForm &F, const TSumRule &R) {
  for (const char *c : R.Columns) {
    F.CellSet(Section1Key(R.Row, c), SumRuleValue(F, R, c));
    CellNormalize(F, Section1Key(R.Row, c));
  }
  FocusTo(F, R.Focus);
}

void Row120Run(TCalcForm &F, const TCalcRows &Rows) {
  for (const auto &[column, key] : Rows.Row120Of4)
    F.CellSet(Section1Key("120", column), "");
  if (F.Ticked("R4ok")) {
    const TRowStore &s = F.List4->Store();
    for (const auto &[column, key] : Rows.Row120Of4)
      F.CellSet(Section1Key("120", column), F.List4->Total(key));
    for (int row = 0; row < s.Count(); ++row) {
      const int32_t code = IntOfStr(s.Value(row, "R4_Код"));
      if (code != 1 && code != 2)
        continue;
      const std::string key = Section1Key("120", code == 1 ? "5" : "6");
      F.CellSet(key, NumStrAdd(F.Cell(key), s.Value(row, "R4_ПФч21")));
    }
  }
  for (const auto &[column, key] : Rows.Row120Of4)
    CellNormalize(F, Section1Key("120", column));
  FocusTo(F, "ButtonR1s121k2");
}

void Row121Run(TCalcForm &F) {
  F.CellSet(Section1Key("121", "2a"), F.List4->Total("R4_ПФп"));
  F.CellSet(Section1Key("121", "3"), F.List4->Total("R4_ПФс568000"));
  CellNormalize(F, Section1Key("121", "2a"));
  CellNormalize(F, Section1Key("121", "3"));
  FocusTo(F, "ButtonR1s130k2");
}

// "<": the total of the row is the previous period and the three months.
bool TotalRun(TCalcForm &F, const std::string &Button) {
  const size_t k = Button.rfind('k');
  if (Button.rfind("Button", 0) != 0 || k == std::string::npos || k < 6)
    return false;
  const std::string row = Button.substr(6, k - 6);
  for (const char *c : {"k3", "k3b", "k4", "k5", "k6"})
    if (!F.Edit("Edit" + row + c))
      return false;
  F.CellSet(row + "k3", NumStrSum4(F.Cell(row + "k3b"), F.Cell(row + "k4"), F.Cell(row + "k5"),
                                   F.Cell(row + "k6")));
  return true;
}

} // namespace

void CellNormalize(TCalcForm &F, const std::string &Key) {
  if (QLineEdit *e = F.Edit("Edit" + Key))
    EditAmountNormalize(e);
}

void CellRub(TCalcForm &F, const std::string &Key) {
  F.CellSet(Key, StrOfFloat(0, FloatOfStr(F.Cell(Key))));
}

void CellInteger(TCalcForm &F, const std::string &Key) {
  if (QLineEdit *e = F.Edit("Edit" + Key))
    EditIntegerNormalize(e);
}

void FocusTo(TCalcForm &F, const char *Name) {
  if (!Name)
    return;
  QWidget *w = F.Control(Name);
  if (w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
    w->setFocus();
}

std::string SumRuleValue(const TCalcForm &F, const TSumRule &R, const std::string &C) {
  if (R.Minus)
    return NumStrSub(F.Cell(Section1Key(R.Plus[0], C)), F.Cell(Section1Key(R.Minus, C)));
  if (R.Plus.size() == 2)
    return NumStrAdd(F.Cell(Section1Key(R.Plus[0], C)), F.Cell(Section1Key(R.Plus[1], C)));
  return NumStrSum3(F.Cell(Section1Key(R.Plus[0], C)), F.Cell(Section1Key(R.Plus[1], C)),
                    F.Cell(Section1Key(R.Plus[2], C)));
}

int Section1ColumnNumber(const TCalcForm &F, const std::string &Column) {
  const std::vector<std::string> &columns = F.Edition.Section1Columns;
  return int(std::find(columns.begin(), columns.end(), Column) - columns.begin()) + 3;
}

std::array<std::string, 5> Razdel24Totals(const TCalcForm &F, int Code) {
  const TRowStore &b = F.List24->Store();
  int last = -1;
  for (int block = 0; block < b.Count(); ++block)
    if (IntOfStr(b.Value(block, "R24Osn")) == Code)
      last = block;
  std::array<std::string, 5> sums;
  if (last < 0)
    return sums;
  for (size_t i = 0; i < AccrualRows.size(); ++i) {
    std::string sum(1, '0');
    for (const char *r : {"244", "250", "256", "262", "268"}) {
      std::string key = "R24S";
      key.append(r).append(AccrualRows[i].first);
      sum = NumStrAdd(sum, b.Value(last, key));
    }
    sums[i] = std::move(sum);
  }
  return sums;
}

std::string IncomeShare(const std::string &Total, const std::string &Part) {
  if (NumStrIsZero(Total))
    return NumStrIsZero(Part) ? "0.00000" : "100.00000";
  return StrOfFloat(5, FloatOfStr(Part) / FloatOfStr(Total) * 100);
}

bool RowButtonRun(TCalcForm &F, const TCalcRows &Rows, const std::string &Name) {
  for (const TSumRule &r : Rows.Sums)
    if (Name == r.Button) {
      SumRun(F, r);
      return true;
    }
  for (const TBaseRule &r : Rows.Bases)
    if (Name == r.Button) {
      const std::string s = std::string(r.Section) + "s";
      for (const std::string &c : Columns22)
        F.CellSet(s + r.Base + "k" + c,
                  NumStrSub(F.Cell(s + r.Payments + "k" + c), F.Cell(s + r.Free + "k" + c)));
      FocusTo(F, r.Focus);
      return true;
    }
  for (const TRateRule &r : Rows.Rates)
    if (Name == r.Button) {
      const int32_t year = IntOfStr(TextTrimmedOf(F.EditYear));
      const int rate = year == 2013 ? r.Rates[0] : year == 2014 ? r.Rates[1] : r.Rates[2];
      const std::string s = std::string(r.Section) + "s";
      for (const std::string &c : Columns22)
        F.CellSet(s + r.Target + "k" + c,
                  StrOfFloat(2, FloatOfStr(F.Cell(s + r.Base + "k" + c)) * rate / 100));
      FocusTo(F, r.Focus);
      return true;
    }
  if (const auto it = Rows.Runs.find(Name); it != Rows.Runs.end()) {
    it->second(F);
    return true;
  }
  if (Name == "ButtonR1s120k2")
    Row120Run(F, Rows);
  else if (Name == "ButtonR1s121k2")
    Row121Run(F);
  else
    return TotalRun(F, Name);
  return true;
}

void Razdel1FromRazdel2(TCalcForm &F, const TCalcRows &Rows) {
  for (const auto &[column, row] : AccrualRows) {
    for (const char *c : AccrualColumns)
      F.CellSet(Section1Key(row, c), "0.00");
    F.CellSet(Section1Key(row, "3"), "Х");
    F.CellSet(Section1Key(row, "4"), "Х");
  }
  const TRowStore &t = F.List21->Store();
  for (int block = 0; block < t.Count(); ++block)
    for (const auto &[column, row] : AccrualRows) {
      const std::string c = column;
      const std::string pension = Section1Key(row, "2a"), medical = Section1Key(row, "7");
      F.CellSet(pension, NumStrSum3(F.Cell(pension), t.Value(block, "R2S205" + c),
                                    t.Value(block, "R2S206" + c)));
      F.CellSet(medical, NumStrAdd(F.Cell(medical), t.Value(block, "R2S215" + c)));
    }
  // The last block of each basis code gives its totals; a code without a block empties them.
  for (const auto &[code, column] : {std::pair{1, "5"}, std::pair{2, "6"}}) {
    const std::array<std::string, 5> sums = Razdel24Totals(F, code);
    for (size_t i = 0; i < AccrualRows.size(); ++i)
      F.CellSet(Section1Key(AccrualRows[i].second, column), sums[i]);
  }
  for (const auto &[section, row24, column] :
       {std::tuple{"R22", "224", "5"}, std::tuple{"R23", "234", "6"}}) {
    if (!F.Ticked(std::string(section) + "ok"))
      continue;
    for (const auto &[c, row] : AccrualRows) {
      std::string suffix = c;
      suffix[0] = 'k';
      const std::string key = Section1Key(row, column);
      F.CellSet(key, NumStrAdd(F.Cell(key), F.Cell(std::string(section) + "s" + row24 + suffix)));
    }
  }
  RowButtonRun(F, Rows, "ButtonR1s114k2");
  for (const auto &[c, row] : AccrualRows)
    for (const char *column : AccrualColumns)
      CellNormalize(F, Section1Key(row, column));
}

void ButtonR1_R2Click(TCalcForm &F, const TCalcRows &Rows) {
  if (MsgOKCancelTextLast("Внимание!", "Взять", "Отменить",
                          "\rВзять начисления из Разделов 2?\r") == mrOK)
    Razdel1FromRazdel2(F, Rows);
}

} // namespace pfr
