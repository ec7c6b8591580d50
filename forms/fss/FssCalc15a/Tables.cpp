#include "forms/fss/FssCalc15a/Tables.h"

#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssConvert.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace fsscalc15a {

namespace {

bool Table6Key(const std::string &Key) { return Key.starts_with("T6s"); }

// Table 5's row 6, the funeral benefit, which the 2016 form dropped: columns 3 to 11 and 15 to
// 17, the window's "X" in 12 to 14 and 18 to 20; each group of three counts twice, then sums.
fss::TCellTable Table5Row6() {
  fss::TCellTable cells;
  for (int c = 3; c <= 20; ++c) {
    const bool x = (c >= 12 && c <= 14) || c >= 18;
    cells.push_back({"T5s6c" + StrOfInt(c), x            ? fss::TCellKind::Dash
                                            : c % 3 == 2 ? fss::TCellKind::Amount
                                                         : fss::TCellKind::Integer});
  }
  std::stable_partition(cells.begin(), cells.end(),
                        [](const fss::TCellKey &C) { return C.Kind != fss::TCellKind::Dash; });
  return cells;
}

} // namespace

const fss::TCellTable &Table6Cells() {
  using fss::TCellKind;
  static const fss::TCellTable t = [] {
    fss::TCellTable cells = {{"T6s1c3"},
                             {"T6s1c4"},
                             {"T6s1c5"},
                             {"T6s1c6", TCellKind::Decimal},
                             {"T6s1c7", TCellKind::Integer},
                             {"T6s1c8", TCellKind::Date},
                             {"T6s1c9", TCellKind::Integer},
                             {"T6s1c10", TCellKind::Decimal},
                             {"T6s1Bc3"},
                             {"T6s1Bc4"},
                             {"T6s1Bc5"}};
    for (const char *row : {"2", "3", "4", "5"})
      for (const char *col : {"c3", "c4", "c5"})
        cells.push_back({std::string("T6s") + row + col});
    return cells;
  }();
  return t;
}

const fss::TCellTable &Cells() {
  static const fss::TCellTable t = [] {
    const fss::TCellTable &family = fss::f2016::WindowCells();
    fss::TCellTable cells;
    bool placed = false;
    for (const fss::TCellKey &c : family) {
      if (c.Key == "T5s7c3") {
        const fss::TCellTable row6 = Table5Row6();
        cells.insert(cells.end(), row6.begin(), row6.end());
      }
      if (!Table6Key(c.Key)) {
        cells.push_back(c);
        continue;
      }
      if (!placed)
        cells.insert(cells.end(), Table6Cells().begin(), Table6Cells().end());
      placed = true;
    }
    return cells;
  }();
  return t;
}

// Table 5's row 9 adds row 6 wherever row 3 is added and row 6 has the column; row 3's
// button then leads to row 6.
void Table5Row6Sums(fss::TRowCalc &C) {
  if (C.Button == "ButtonR1T5s3c2")
    C.Focus = "EditR1T5s6c3";
  if (C.Button != "ButtonR1T5s9c2")
    return;
  C.Hint = "Расчет (стр.1+2+3+6)";
  for (size_t i = 0; i < C.Operands.size(); ++i)
    if (C.Operands[i].Key.starts_with("T5s3c")) {
      const std::string row6 = "T5s6" + C.Operands[i].Key.substr(4);
      if (fss::CellKindOf(Cells(), row6) != fss::TCellKind::Dash)
        C.Operands.insert(C.Operands.begin() + std::ptrdiff_t(i) + 1, fss::Plus(row6));
      return;
    }
}

const fss::TRowCalcTable &RowCalcs() {
  static const fss::TRowCalcTable t = [] {
    fss::TRowCalcTable calcs;
    for (fss::TRowCalc c : fss::f2016::WindowRowCalcs()) {
      Table5Row6Sums(c);
      const bool table6 =
          Table6Key(c.Target) || std::any_of(c.Operands.begin(), c.Operands.end(),
                                             [](const auto &O) { return Table6Key(O.Key); });
      // The form has no previous-period tick: what waits for it never runs.
      if (!table6 && c.IfTicked != "CheckBoxBefOK")
        calcs.push_back(c);
    }
    return calcs;
  }();
  return t;
}

const TNextPeriodEdition &NextPeriod() {
  static const TNextPeriodEdition e = [] {
    TNextPeriodEdition n = fss::f2016::NextPeriod();
    std::erase_if(n.Carry, [](const TCarryRule &C) { return Table6Key(C.Target); });
    n.Carry.push_back({.Target = "T6s1Bc*", .Sources = {"T6s1c*"}, .Rows = {"3", "4", "5"}});
    return n;
  }();
  return e;
}

const TKindTable &KindChanges() {
  static const TKindTable table = [] {
    TKindTable t = fss::FssChangeTable(
        {{"FssCalc14a", {"FssCalc15a", "FssCalc13a"}}, {"FssCalc15a", {"FssCalc14a"}}},
        fss::FssKindPairs());
    // The 2013 form takes a 2014 document as it stands.
    t.Pairs.push_back(
        {.From = "FssCalc14a",
         .To = "FssCalc13a",
         .Work = TKindWork::KindOnly,
         .Notices = {{"Сообщение", "Продолжить",
                      "\rДанные не были преобразованы,\rно \"Вид документа\" "
                      "изменен.\r\rПроверьте правильность заполнения документа!\r"}}});
    return t;
  }();
  return table;
}

} // namespace fsscalc15a
