#include "forms/fss/FssCalc14a/Tables.h"

#include "forms/common/PayrollReaders.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssKindOnly.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace fsscalc14a {

namespace {

// The row a cell of tables 1, 7 and 8 stands in on the card; the month names go with row 2.
int CardRowOf(const std::string &Key) {
  if (Key.starts_with("T1m") || Key.starts_with("T7m"))
    return 2;
  return IntOfStr(Key.substr(Key.find('s') + 1));
}

} // namespace

const fss::TCellTable &Cells() {
  static const fss::TCellTable t = [] {
    fss::TCellTable cells = fss::f2014::Cells(fss::f2014::Table6Cells());
    // The card holds tables 1, 7 and 8 row by row, each row's cells together.
    for (const std::string table : {"T1", "T7", "T8"}) {
      const auto in = [&table](const fss::TCellKey &C) {
        return C.Key.starts_with(table + "s") || C.Key.starts_with(table + "m");
      };
      const auto begin = std::find_if(cells.begin(), cells.end(), in);
      std::stable_sort(begin, std::find_if_not(begin, cells.end(), in),
                       [](const fss::TCellKey &A, const fss::TCellKey &B) {
                         return CardRowOf(A.Key) < CardRowOf(B.Key);
                       });
    }
    return cells;
  }();
  return t;
}

const fss::f2014::TImportEdition &Import() {
  static const fss::f2014::TImportEdition e = [] {
    // As the older forms: a box after every month of totals, the days with two decimals; row 3
    // counts its maternity cases with row 4's.
    // The text of the last person with a code, once after them all.
    fss::f2014::TImportEdition i = fss::f2014::ImportEdition(
        {.Limit = "624000",
         .NumRules = &NumRulesStandard,
         .MaternityCases = true,
         .MonthBoxes = true,
         .PayrollAsMade = true,
         .KindsFile = AccrualKindsNaUd,
         .UnlistedEachKind = false, // an unlisted total is told once
         .PersonLog = fss::TImportSections::TPersonLog::Last,
         .Rates = false, // the rate is the scale's, not the rates card's
         .RatesRequired = false,
         .ScaleOptional = true, // a missing scale is named, its contributions left empty
         .PersonnelRequired = true,
         .SignedBase = false, // the scale's key, the base's absolute value, is charged
         .MissingText = "\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r",
         .MissingLog = " Нет БД программ \"Сотрин\" и \"Страхвес\""});
    return i;
  }();
  return e;
}

const TKindTable &KindChanges() {
  static const TKindTable table = [] {
    TKindTable t{
        .Lists = {{"FssCalc13a", {"FssCalc14a", "FssCalc12a"}}, {"FssCalc14a", {"FssCalc13a"}}}};
    // The neighbouring forms take a document as it stands.
    for (const auto &[from, to] : {std::pair{"FssCalc13a", "FssCalc14a"},
                                   {"FssCalc13a", "FssCalc12a"},
                                   {"FssCalc14a", "FssCalc13a"}})
      t.Pairs.push_back(fss::FssKindOnly(from, to));
    return t;
  }();
  return table;
}

} // namespace fsscalc14a
