/*
 * Names the stored keys of the 2012 form and their order, for the code that loads, saves, prints
 * and converts it. Each list is built on first use and then shared by reference, except
 * StoreOrder, which returns a new one.
 */
#include "forms/pfr/PfrCalc12a/Tables.h"

#include "forms/pfr/common/CalcTables.h"

namespace pfrcalc12a {

namespace {

TRowGroup Plain(const std::vector<std::string> &Names) {
  TRowGroup g;
  for (const std::string &name : Names)
    g.Keys.push_back({name});
  return g;
}

} // namespace

const std::vector<std::string> &Section1Rows() {
  // 11B and 14B hold the earlier periods and stand before the months they go with.
  static const std::vector<std::string> rows = {"100", "110", "11B", "111", "112", "113",
                                                "114", "120", "130", "140", "14B", "141",
                                                "142", "143", "144", "145", "150"};
  return rows;
}

const std::vector<std::string> &Section1Columns() {
  static const std::vector<std::string> columns = {"3", "4", "5"};
  return columns;
}

const std::vector<std::string> &Rows2() {
  static const std::vector<std::string> rows = {
      "201", "202", "203", "211", "212", "213", "221", "222", "223", "231", "232", "233",
      "240", "241", "250", "251", "252", "260", "271", "272", "273", "274", "275", "276"};
  return rows;
}

const TRowGroup &Group2() {
  static const TRowGroup g = [] {
    TRowGroup r;
    // Kod comes first, so a row added as {"03"} sets the tariff; without a value it is "01".
    r.Keys = {{"Kod", "01"}};
    for (TRowKey &k : pfr::CalcBlockKeys("R2S", Rows2(), {"260"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

// The order is a contract: the conversion from 2010 fills these keys by position. R31_У is the
// total and R31_у the earlier periods, told apart by case alone.
const TRowGroup &Group31() {
  static const TRowGroup g = Plain(
      {"R31_Ф", "R31_И", "R31_О", "R31_Д1", "R31_Д2", "R31_У", "R31_у", "R31_1", "R31_2", "R31_3"});
  return g;
}

const TRowGroup &Group4() {
  static const TRowGroup g = Plain({"R4_Г", "R4_М", "R4_ПФс", "R4_ПФн", "R4_ОМС"});
  return g;
}

// Section 1, then the tariff records, then the family's steps from section 3 on.
std::vector<pfr::TStoreStep> StoreOrder() {
  std::vector<pfr::TStoreStep> order = {{pfr::TStoreStep::Section1},
                                        {pfr::TStoreStep::List, {}, "R2"}};
  for (pfr::TStoreStep &step : pfr::CalcStoreOrderOfSection3())
    order.push_back(std::move(step));
  return order;
}

} // namespace pfrcalc12a
