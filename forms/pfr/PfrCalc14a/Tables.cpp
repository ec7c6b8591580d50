/*
 * Gives the card keys of the 2014 calculation's tables and the entries of its correction type
 * list. The lists built here are function statics, made at the first call and kept to the
 * program's end, while section 3.4 and row 351 come from the family's tables. Key numbers run one
 * ahead of the form's: section 3.1 has R32 keys, section 3.6 has R37.
 */
#include "forms/pfr/PfrCalc14a/Tables.h"

#include "forms/pfr/common/CalcTables.h"

namespace pfrcalc14a {

using pfr::CalcGrid;

namespace {

// The keys of a table stored column by column.
std::vector<std::string> ColumnWise(const std::string &Prefix, const std::vector<std::string> &Rows,
                                    const std::vector<std::string> &Columns) {
  std::vector<std::string> keys;
  // One column per CalcGrid call makes the column the outer order: R32s321k3, R32s322k3,
  // R32s323k3, then R32s321k4.
  for (const std::string &column : Columns)
    for (const std::string &key : CalcGrid(Prefix, Rows, "k", {column}))
      keys.push_back(key);
  return keys;
}

} // namespace

// The numbering has a gap: 210 follows 208.
const std::vector<std::string> &Rows21() {
  static const std::vector<std::string> rows = {"200", "201", "202", "203", "204",
                                                "205", "206", "207", "208", "210",
                                                "211", "212", "213", "214", "215"};
  return rows;
}

const TRowGroup &Group21() {
  static const TRowGroup g = [] {
    TRowGroup r;
    r.Keys = {{"Kod", "01"}};
    // The block's keys are appended, so Kod stays the first key of the group.
    for (TRowKey &k : pfr::CalcBlockKeys("R2S", Rows21(), {"207", "208"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

const TRowGroup &Group34() { return pfr::CalcGroup35(); }

const std::vector<pfr::TCellSection> &Sections31To33() {
  static const std::vector<pfr::TCellSection> s = {
      // Section 3.1 is stored column by column.
      {"R32ok", ColumnWise("R32s", {"321", "322", "323"}, {"3", "4", "5", "6"})},
      {"R33ok", CalcGrid("R33s", {"331", "332", "333", "334", "335", "336"}, "k",
                         {"3", "3b", "4", "5", "6"})},
      {"R34ok", CalcGrid("R34s", {"341", "342", "343", "344", "345"}, "k", {"3", "4"})},
  };
  return s;
}

const pfr::TCellSection &Section351() { return pfr::CalcSection351(); }

// The R37 keys join row and column with "c", as in R37s371c4, where the other grids use "k".
const std::vector<pfr::TCellSection> &Sections35To36() {
  static const std::vector<pfr::TCellSection> s = {
      {"R36ok", {"R36s361k3", "R36s362k3", "R36s363k3"}},
      {"R37ok", CalcGrid("R37s", {"371", "372", "373", "374", "375"}, "c", {"3", "4"})},
  };
  return s;
}

const std::vector<std::string> &KorrTipItems() {
  // An entry's index equals its digit; index 0 has a blank instead.
  static const std::vector<std::string> items = {
      " - Нет корректировки", "1 - уплата страховых взносов", "2 - начисление страховых взносов",
      "3 - ОМС или не затрагивает сведения инд. учета"};
  return items;
}

} // namespace pfrcalc14a
