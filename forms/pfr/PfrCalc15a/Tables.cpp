#include "forms/pfr/PfrCalc15a/Tables.h"

#include "forms/pfr/common/CalcTables.h"

#include <algorithm>

namespace pfrcalc15a {

namespace {

std::vector<std::string> Grid(const std::string &Prefix, const std::vector<std::string> &Rows,
                              const std::string &Mid, const std::vector<std::string> &Columns) {
  std::vector<std::string> keys;
  for (const std::string &row : Rows)
    for (const std::string &column : Columns)
      keys.push_back(Prefix + row + Mid + column);
  return keys;
}

// Rows whose cells count persons read "0" in a new entry, the others "0.00".
TRowKeys BlockKeys(const std::string &Prefix, const std::vector<std::string> &Rows,
                   const std::vector<std::string> &Counts) {
  TRowKeys keys;
  for (const std::string &row : Rows) {
    const bool count = std::find(Counts.begin(), Counts.end(), row) != Counts.end();
    for (const std::string &column : Columns2())
      keys.push_back({Prefix + row + column, count ? "0" : "0.00"});
  }
  return keys;
}

} // namespace

const std::vector<TTitleKey> &TitleKeys() { return pfr::CalcTitleKeys(); }

const std::vector<std::string> &TitleSaveOrder() { return pfr::CalcTitleSaveOrder(); }

const std::vector<std::string> &Section25Keys() { return pfr::CalcSection25Keys(); }

const std::vector<std::string> &Section1Rows() { return pfr::CalcSection1Rows(); }

const std::vector<std::string> &Section1Columns() { return pfr::CalcSection1Columns(); }

bool Section1Fixed(const std::string &Row, const std::string &Column) {
  return pfr::CalcSection1Fixed(Row, Column);
}

const std::vector<TCellSection> &Sections2() {
  static const std::vector<TCellSection> s = {
      {"R22ok", Grid("R22s", {"220", "221", "223", "224", "225"}, "k", {"3", "3b", "4", "5", "6"})},
      {"R23ok", Grid("R23s", {"230", "231", "233", "234", "235"}, "k", {"3", "3b", "4", "5", "6"})},
  };
  return s;
}

const std::vector<TCellSection> &Sections3() {
  static const std::vector<TCellSection> s = {
      {"R34ok", Grid("R34s", {"341", "342", "343", "344", "345"}, "k", {"3", "4"})},
      {"R36ok", {"R36s361k3", "R36s362k3", "R36s363k3"}},
      {"R37ok", Grid("R37s", {"371", "372", "373", "374", "375"}, "c", {"3", "4"})},
  };
  return s;
}

const std::vector<std::string> &Columns2() {
  static const std::vector<std::string> c = {"K3", "K3b", "K4", "K5", "K6"};
  return c;
}

const std::vector<std::string> &Rows21() {
  static const std::vector<std::string> rows = {"200", "201", "202", "203", "204", "205",
                                                "206", "207", "208", "210", "211", "212",
                                                "213", "214", "215", "216"};
  return rows;
}

const std::vector<std::string> &Rows24() {
  static const std::vector<std::string> rows = {
      "240", "241", "243", "244", "245", "246", "247", "249", "250", "251", "252", "253", "255",
      "256", "257", "258", "259", "261", "262", "263", "264", "265", "267", "268", "269"};
  return rows;
}

const TRowGroup &Group21() {
  static const TRowGroup g = [] {
    TRowGroup r;
    r.Keys = {{"Kod", "01"}};
    for (TRowKey &k : BlockKeys("R2S", Rows21(), {"207", "208", "216"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

const TRowGroup &Group24() {
  static const TRowGroup g = [] {
    TRowGroup r;
    r.Keys = {{"R24Osn", "1"}, {"R24Rez", "1"}};
    for (TRowKey &k : BlockKeys("R24S", Rows24(), {"245", "251", "257", "263", "269"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

const TRowGroup &Group4() { return pfr::CalcGroup4(); }

const TRowGroup &Group5() { return pfr::CalcGroup5(); }

const TRowGroup &Group501() { return pfr::CalcGroup501(); }

const std::vector<std::string> &PeriodItems() { return pfr::CalcPeriodItems(); }

const std::vector<std::string> &KorrTipItems() {
  static const std::vector<std::string> items = {" - Нет уточнения", "1 - уплата страховых взносов",
                                                 "2 - начисление страховых взносов",
                                                 "3 - ОМС или не затрагивает сведения инд. учета"};
  return items;
}

const std::vector<std::string> &LikvidItems() { return pfr::CalcLikvidItems(); }

const std::vector<std::string> &PlatItems() { return pfr::CalcPlatItems(); }

} // namespace pfrcalc15a
