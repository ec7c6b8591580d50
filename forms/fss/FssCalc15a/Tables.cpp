#include "forms/fss/FssCalc15a/Tables.h"

#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssConvert.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace fsscalc15a {

namespace {

bool Table6Key(const std::string &Key) { return Key.starts_with("T6s"); }

// Where a cell of tables 1, 7 and 8 stands on the card: by row, then by its part in the row
// (the month names go with row 2; table 7 writes the previous period first in its month rows).
std::pair<int, int> CardPlaceOf(const std::string &Key) {
  if (Key.starts_with("T1m") || Key.starts_with("T7m"))
    return {2, 2};
  const size_t s = Key.find('s');
  const int row = IntOfStr(Key.substr(s + 1));
  const std::string part = Key.substr(Key.find_first_not_of("0123456789", s + 1));
  static const std::pair<const char *, int> parts[] = {{"c1d1", 0}, {"c1d2", 1},  {"c1pd", 3},
                                                       {"c1pn", 4}, {"c1Sym", 5}, {"c3", 6},
                                                       {"B", 7},    {"c4", 8}};
  int rank = 9;
  for (const auto &[p, r] : parts)
    if (part.starts_with(p)) {
      rank = r;
      break;
    }
  if (Key.starts_with("T7s") && part == "B" && (row == 2 || row == 15 || row == 16))
    rank = -1;
  return {row, rank};
}

} // namespace

const fss::TCellTable &Cells() {
  static const fss::TCellTable t = [] {
    const fss::TCellTable &family = fss::f2016::WindowCells();
    fss::TCellTable cells;
    bool placed = false, funeral = false;
    for (const fss::TCellKey &c : family) {
      if (Table6Key(c.Key)) {
        if (!placed)
          cells.insert(cells.end(), fss::f2014::Table6Cells().begin(),
                       fss::f2014::Table6Cells().end());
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
    // The card's order: table 2 row by row, table 3's previous periods after all its months,
    // table 4 column by column, and the cells of a row of tables 1, 7 and 8 in the order the form
    // lists them.
    const auto ordered = [&cells](const std::vector<std::string> &Tables, auto Before) {
      const auto in = [&Tables](const fss::TCellKey &c) {
        return std::any_of(Tables.begin(), Tables.end(),
                           [&c](const std::string &t) { return c.Key.starts_with(t); });
      };
      const auto begin = std::find_if(cells.begin(), cells.end(), in);
      std::stable_sort(begin, std::find_if_not(begin, cells.end(), in), Before);
    };
    ordered({"T3s"}, [](const fss::TCellKey &a, const fss::TCellKey &b) {
      return !a.Key.ends_with("B") && b.Key.ends_with("B");
    });
    ordered({"T42s"}, [](const fss::TCellKey &a, const fss::TCellKey &b) {
      return a.Key.ends_with("c3") && b.Key.ends_with("c4");
    });
    // Table 2 row by row, its cells as the row lists them.
    ordered({"T2s"}, [](const fss::TCellKey &a, const fss::TCellKey &b) {
      return IntOfStr(a.Key.substr(3)) < IntOfStr(b.Key.substr(3));
    });
    for (const std::vector<std::string> &t :
         {std::vector<std::string>{"T1s", "T1m"}, {"T7s", "T7m"}, {"T8s"}})
      ordered(t, [](const fss::TCellKey &a, const fss::TCellKey &b) {
        return CardPlaceOf(a.Key) < CardPlaceOf(b.Key);
      });
    return cells;
  }();
  return t;
}

namespace {

using fss::Plus;

// Table 5's row 9 by column: the rows it adds up, the funeral benefit of row 6 among them.
void Table5Total(fss::TRowCalcTable &T) {
  const std::pair<std::vector<const char *>, std::vector<int>> columns[] = {
      {{"1", "2", "3", "6", "7"}, {3}},
      {{"1", "2", "3", "6", "7", "8"}, {5}},
      {{"1", "2", "3", "6"}, {6, 8, 9, 11, 14, 15, 17}},
      {{"1"}, {12}},
      {{"1", "2"}, {18, 20}}};
  for (const auto &[rows, cols] : columns)
    for (int c : cols) {
      fss::TRowCalc calc{.Button = "ButtonR1T5s9c2",
                         .Target = "T5s9c" + StrOfInt(c),
                         .Operands = {},
                         .Float = false,
                         .Focus = "PageControl1",
                         .Hint = "Расчет (стр.1+2+3+6)",
                         // Column 12 copies row 1: an empty cell stays empty.
                         .Copied = rows.size() == 1};
      for (const char *r : rows)
        calc.Operands.push_back(Plus(std::string("T5s") + r + "c" + StrOfInt(c)));
      T.push_back(std::move(calc));
    }
}

} // namespace

const fss::TRowCalcTable &RowCalcs() {
  static const fss::TRowCalcTable t = [] {
    fss::TRowCalcTable calcs;
    for (fss::TRowCalc c : fss::f2016::WindowRowCalcs()) {
      const bool table6 =
          Table6Key(c.Target) || std::any_of(c.Operands.begin(), c.Operands.end(),
                                             [](const auto &O) { return Table6Key(O.Key); });
      if (table6 || c.Button == "ButtonR1T5s9c2")
        continue;
      // The form has no previous-period tick: table 3 row 4 always takes its previous period.
      if (c.Target == "T3s4B")
        c.IfTicked.clear();
      if (!c.IfTicked.empty())
        continue;
      // Table 2 row 15 adds the funeral benefit of row 14 in both columns.
      if (c.Target == "T2s15c5")
        c.Operands.push_back(Plus("T2s14c5"));
      // Table 5 row 3 hands on to row 6, the funeral benefit.
      if (c.Button == "ButtonR1T5s3c2")
        c.Focus = "EditR1T5s6c3";
      calcs.push_back(std::move(c));
      if (calcs.back().Button == "ButtonR1T5s3c2" && calcs.back().Target == "T5s3c17")
        Table5Total(calcs);
    }
    // Table 6 by column: row 1 the previous period and the quarter, row 2 its three months.
    for (const char *c : {"c3", "c4", "c5"}) {
      calcs.push_back({.Button = "ButtonR2T6s1c2",
                       .Target = std::string("T6s1") + c,
                       .Operands = {Plus(std::string("T6s1B") + c), Plus(std::string("T6s2") + c)},
                       .Float = true});
      calcs.push_back({.Button = "ButtonR2T6s2c2",
                       .Target = std::string("T6s2") + c,
                       .Operands = {Plus(std::string("T6s3") + c), Plus(std::string("T6s4") + c),
                                    Plus(std::string("T6s5") + c)},
                       .Float = true});
    }
    return calcs;
  }();
  return t;
}

std::vector<std::pair<std::string, std::string>>
Table1Debt(const std::function<std::string(const std::string &Key)> &Get, bool Payer) {
  const auto c = [&Get](const std::string &Key) { return Get("T1s" + Key); };
  // A difference that must not be negative stands as "0.00" then.
  const auto cut = [](const std::string &V) { return V.starts_with("-") ? "0.00" : V; };
  if (Payer)
    return {{"T1s19c3", cut(NumStrSub(c("8c3"), c("18c3")))}};
  const std::string nine = cut(NumStrSub(c("18c3"), c("8c3")));
  std::string eleven = "0.00";
  if (FloatOfStr(c("15c1d2")) > FloatOfStr(c("2c1d2"))) {
    // The months whose expenses stay below their accruals leave the excess uncovered.
    std::string uncovered = "0.00";
    for (const char *m : {"1", "2", "3"}) {
      const std::string accrued = c(std::string("2c1Sym") + m),
                        spent = c(std::string("15c1Sym") + m);
      if (FloatOfStr(spent) < FloatOfStr(accrued))
        uncovered = NumStrAdd(uncovered, NumStrSub(accrued, spent));
    }
    eleven = NumStrSub(c("16c1d2"), uncovered);
  }
  return {{"T1s9c3", nine}, {"T1s11c3", eleven}, {"T1s10c3", cut(NumStrSub(nine, eleven))}};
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
        fss::FssKindPairs(), fss::FssNotConverted);
    // The 2013 form takes a 2014 document as it stands.
    t.Pairs.push_back({.From = "FssCalc14a",
                       .To = "FssCalc13a",
                       .Work = TKindWork::KindOnly,
                       .Notices = {{"Сообщение", "Продолжить", fss::FssNotConverted}}});
    return t;
  }();
  return table;
}

} // namespace fsscalc15a
