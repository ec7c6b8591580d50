/*
 * Supplies the row, column and key names under which the calculation's sections are stored, and
 * the order of the steps that store them. The tables are built on first call and handed out by
 * reference, while the store order is assembled anew for each caller from this form's sections
 * followed by the shared section 3 steps.
 */
#include "forms/pfr/PfrCalc13a/Tables.h"

#include "forms/pfr/common/CalcTables.h"

namespace pfrcalc13a {

namespace {

using S = pfr::TStoreStep;
using pfr::CalcGrid;

// Gives each name a key with no default of its own, keeping the order of Names.
TRowGroup Plain(const std::vector<std::string> &Names) {
  TRowGroup g;
  for (const std::string &name : Names)
    g.Keys.push_back({name});
  return g;
}

// Built at program start, not on first use, so StoreOrder must not be called from another file's
// static initialiser.
const std::vector<std::string> Columns2 = {"3", "3b", "4", "5", "6"};

} // namespace

const std::vector<pfr::TTitleKey> &TitleKeys() { return pfr::CalcTitleKeysOfAddress(); }

const std::vector<std::string> &TitleSaveOrder() { return pfr::CalcTitleSaveOrderOfAddress(); }

const std::vector<std::string> &Section1Rows() {
  static const std::vector<std::string> rows = {"100", "110", "11B", "111", "112", "113",
                                                "114", "120", "121", "130", "140", "14B",
                                                "141", "142", "143", "144", "145", "150"};
  return rows;
}

const std::vector<std::string> &Section1Columns() {
  static const std::vector<std::string> columns = {"3", "4", "5", "6", "7"};
  return columns;
}

bool Section1Fixed(const std::string &Row, const std::string &Column) {
  // Rows "121" with "4" gives true, "121" with "3" and "120" with "4" give false.
  return Row == "121" && Column != "3";
}

const std::vector<std::string> &Rows21() {
  static const std::vector<std::string> rows = {
      "201", "202", "203", "211", "212", "213", "221", "222", "223", "231", "232", "233", "240",
      "241", "250", "251", "252", "260", "261", "271", "272", "273", "274", "275", "276"};
  return rows;
}

const TRowGroup &Group21() {
  static const TRowGroup g = [] {
    TRowGroup r;
    // The code comes first, so a stored row's element 0 is the tariff code, "01" by default.
    r.Keys = {{"Kod", "01"}};
    for (TRowKey &k : pfr::CalcBlockKeys("R2S", Rows21(), {"260", "261"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

const std::vector<std::string> &Rows22() {
  static const std::vector<std::string> rows = {"280", "281", "282", "283", "284", "285"};
  return rows;
}

const std::vector<std::string> &Rows23() {
  static const std::vector<std::string> rows = {"290", "291", "292", "293", "294", "295"};
  return rows;
}

const TRowGroup &Group31() {
  // A row holds its values by position, so moving a key here shifts the meaning of the values
  // after it.
  static const TRowGroup g = Plain(
      {"R31_Ф", "R31_И", "R31_О", "R31_Д1", "R31_Д2", "R31_У", "R31_у", "R31_1", "R31_2", "R31_3"});
  return g;
}

const TRowGroup &Group35() {
  static const TRowGroup g = Plain({"R35_Н", "R35_Э", "R35_У"});
  return g;
}

const TRowGroup &Group4() {
  static const TRowGroup g = Plain({"R4_Осн", "R4_Г", "R4_М", "R4_ПФс", "R4_ПФс568000", "R4_ПФн",
                                    "R4_ПФч1", "R4_ПФч2", "R4_ОМС"});
  return g;
}

std::vector<pfr::TStoreStep> StoreOrder() {
  // The sequence is the order on the card; in the steps for 2.2 and 2.3 the "ok" key precedes the
  // cells.
  std::vector<pfr::TStoreStep> order = {
      {S::Section1},
      {S::List, {}, "R2"},
      {S::Cells, {"R22ok", CalcGrid("R22s", Rows22(), "k", Columns2)}},
      {S::Cells, {"R23ok", CalcGrid("R23s", Rows23(), "k", Columns2)}},
  };
  // The steps are moved out of a temporary that lives until the loop ends.
  for (pfr::TStoreStep &step : pfr::CalcStoreOrderOfSection3())
    order.push_back(std::move(step));
  return order;
}

} // namespace pfrcalc13a
