#include "forms/fss/FssCalc15a/Tables.h"

#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssConvert.h"

#include <algorithm>

namespace fsscalc15a {

namespace {

bool Table6Key(const std::string &Key) { return Key.starts_with("T6s"); }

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
    bool placed = false, funeral = false;
    for (const fss::TCellKey &c : family) {
      if (Table6Key(c.Key)) {
        if (!placed)
          cells.insert(cells.end(), Table6Cells().begin(), Table6Cells().end());
        placed = true;
        continue;
      }
      // The funeral benefit of table 2 row 14 still has its federal column.
      if (c.Key == "T2s14c5")
        cells.push_back({c.Key, fss::TCellKind::Amount});
      else if (c.Key.starts_with("T5s7") && !funeral) {
        // Table 5 has the funeral benefit as its row 6, laid out as rows 3 to 5.
        for (const fss::TCellKey &five : family)
          if (five.Key.starts_with("T5s5c"))
            cells.push_back({"T5s6" + five.Key.substr(4), five.Kind});
        funeral = true;
      }
      if (c.Key != "T2s14c5")
        cells.push_back(c);
    }
    return cells;
  }();
  return t;
}

const fss::TRowCalcTable &RowCalcs() {
  static const fss::TRowCalcTable t = [] {
    fss::TRowCalcTable calcs;
    for (const fss::TRowCalc &c : fss::f2016::WindowRowCalcs()) {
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
