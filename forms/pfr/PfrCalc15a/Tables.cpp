/*
 * Serves the 2015 calculation's lists of keys, rows and items by constant reference. Most
 * accessors pass on the tables shared under pfr, so a change there reaches this form too.
 * Sections3, Rows21, Group21 and KorrTipItems hold this form's own content in function statics,
 * built on the first call and kept until the program ends. Group21 draws on Rows21, so the two
 * stay in step.
 */
#include "forms/pfr/PfrCalc15a/Tables.h"

#include "forms/pfr/common/CalcTables.h"

#include <algorithm>

namespace pfrcalc15a {

const std::vector<TTitleKey> &TitleKeys() { return pfr::CalcTitleKeys(); }

const std::vector<std::string> &TitleSaveOrder() { return pfr::CalcTitleSaveOrder(); }

const std::vector<std::string> &Section25Keys() { return pfr::CalcSection25Keys(); }

const std::vector<std::string> &Section1Rows() { return pfr::CalcSection1Rows(); }

const std::vector<std::string> &Section1Columns() { return pfr::CalcSection1Columns(); }

bool Section1Fixed(const std::string &Row, const std::string &Column) {
  return pfr::CalcSection1Fixed(Row, Column);
}

const std::vector<TCellSection> &Sections2() { return pfr::CalcSections2(); }

const std::vector<TCellSection> &Sections3() {
  // The grid joins prefix, row, letter and column, as in R34s341k3. The last group uses the letter
  // c, as in R37s371c3, and the middle one lists its single column by hand.
  static const std::vector<TCellSection> s = {
      {"R34ok", pfr::CalcGrid("R34s", {"341", "342", "343", "344", "345"}, "k", {"3", "4"})},
      {"R36ok", {"R36s361k3", "R36s362k3", "R36s363k3"}},
      {"R37ok", pfr::CalcGrid("R37s", {"371", "372", "373", "374", "375"}, "c", {"3", "4"})},
  };
  return s;
}

const std::vector<std::string> &Columns2() { return pfr::CalcColumns2(); }

const std::vector<std::string> &Rows21() {
  // The list steps from 208 to 210. Group21 makes its stored keys from it, so a change here
  // changes the format of the card.
  static const std::vector<std::string> rows = {"200", "201", "202", "203", "204", "205",
                                                "206", "207", "208", "210", "211", "212",
                                                "213", "214", "215", "216"};
  return rows;
}

const std::vector<std::string> &Rows24() { return pfr::CalcRows24(); }

const TRowGroup &Group21() {
  static const TRowGroup g = [] {
    TRowGroup r;
    // Kod stands ahead of the cell keys and carries 01 as its second value.
    r.Keys = {{"Kod", "01"}};
    for (TRowKey &k : pfr::CalcBlockKeys("R2S", Rows21(), {"207", "208", "216"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

const TRowGroup &Group24() { return pfr::CalcGroup24(); }

const TRowGroup &Group4() { return pfr::CalcGroup4(); }

const TRowGroup &Group5() { return pfr::CalcGroup5(); }

const TRowGroup &Group501() { return pfr::CalcGroup501(); }

const std::vector<std::string> &PeriodItems() { return pfr::CalcPeriodItems(); }

const std::vector<std::string> &KorrTipItems() {
  // Each item stands at the index equal to its digit, with the blank choice at 0, so a new item
  // belongs at the end.
  static const std::vector<std::string> items = {" - Нет уточнения", "1 - уплата страховых взносов",
                                                 "2 - начисление страховых взносов",
                                                 "3 - ОМС или не затрагивает сведения инд. учета"};
  return items;
}

const std::vector<std::string> &LikvidItems() { return pfr::CalcLikvidItems(); }

const std::vector<std::string> &PlatItems() { return pfr::CalcPlatItems(); }

} // namespace pfrcalc15a
