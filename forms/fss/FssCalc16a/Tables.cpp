/*
 * Supplies the tables that fit the shared Form-4 code to this edition: row-button sums, import
 * settings, periods served and kind changes. Each accessor builds its table on the first call and
 * then returns that same constant object, so references to it stay valid. The gate and the
 * next-period step each hold the half-year limit of 2016 separately, so the two must change
 * together.
 */
#include "forms/fss/FssCalc16a/Tables.h"

#include "forms/fss/common/FssConvert.h"

namespace fsscalc16a {

namespace {

const char *const NewForm = "\rНачиная с отчетности за 3 квартал 2016 года,\rприменяется НОВАЯ "
                            "форма отчетности!\r\rПриказ ФСС России от 04.07.2016 №260.\r";

} // namespace

const fss::TRowCalcTable &RowCalcs() {
  static const fss::TRowCalcTable t = [] {
    fss::TRowCalcTable calcs;
    for (fss::TRowCalc c : fss::f2016::WindowRowCalcs()) {
      // The tick is hidden and unchecked in this window, so a sum still waiting for it would never
      // run; c is a copy, which leaves the family's table untouched.
      if (c.IfTicked == "CheckBoxBefOK")
        c.IfTicked.clear();
      calcs.push_back(std::move(c));
    }
    return calcs;
  }();
  return t;
}

// Pay of 500000, 300000 and 100000 in April to June passes the limit by 82000 in May and 100000 in
// June.
const fss::f2016::TImportEdition &Import() {
  static const fss::f2016::TImportEdition e{
      .MonthNames = true,
      .Table3Rows = 5,
      .Sections = {.InitRule = TFundsSettingsRule::SecondOrOnly,
                   .Limit = "718000",
                   .ScaleBook = "TaxFSS",
                   // Only the working disabled have a row of their own (table 6 row 4).
                   .TariffRows = {{"03", "4", true}},
                   .TariffScaleBook = {},
                   .Targets = {},
                   .Rates = true,
                   // Without the rates card the rate stays empty and the import goes on.
                   .RatesRequired = false,
                   .ScaleOptional = false,
                   .SignedBase = false,
                   .DisabledTariff = {},
                   .PersonLog = fss::TImportSections::TPersonLog::Tagged,
                   .NumRules = &NumRulesStandard,
                   .PersonnelRequired = true},
      // The cells of the 2016 forms are emptied, table 3 rows 1 to 5.
      .InitBox = false,
      .Cleared = {},
      .RateKey = "T6s5k3",
      .AccrualBases = fss::f2016::AccrualBases2016,
      .RowButtons = true,
      .EndText = fss::f2016::ImportEndText2016};
  return e;
}

const std::vector<fss::TGateRow> &Gate() {
  // Period is the closing month: 2016/6 passes both rows, 2016/9 meets the second, and an empty
  // year read as 0 meets the first.
  static const std::vector<fss::TGateRow> g = {
      {[](int Year, int) { return Year <= 2015; },
       "\rДанная форма применяется,\rначиная с отчетности за 1 квартал 2016 года "
       "и\rзаканчивая отчетностью за 2 квартал 2016 года!\r\rПриказ ФСС России от 25.02.2016 "
       "№54.\r"},
      {[](int Year, int Period) { return Year > 2016 || (Year == 2016 && Period > 6); }, NewForm},
  };
  return g;
}

const fss::TFssNewerForm &NewerForm() {
  // Names the last period served, not the first refused: stepping on from 2016/06 shows the text.
  static const fss::TFssNewerForm f{.Year = 2016, .Period = 6, .Text = NewForm};
  return f;
}

const TKindTable &KindChanges() {
  static const TKindTable table = fss::FssChangeTable(
      {{"FssCalc15a", {"FssCalc16a", "FssCalc14a"}}, {"FssCalc16a", {"FssCalc15a"}}},
      fss::FssKindPairs(), fss::FssNotConverted);
  return table;
}

} // namespace fsscalc16a
