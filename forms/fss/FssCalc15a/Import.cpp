// The 2015 form's import: the funds product's persons into tables 1, 3 and 6 by column, the
// contributions by the tariff scale of the year read once, the base above 670000; the box that
// names the rates card, no row button pressed, table 7's months from table 6 rows 3 to 5.
#include "forms/fss/FssCalc15a/Tables.h"

namespace fsscalc15a {

namespace {

using enum fss::TImportFigure;

std::vector<fss::TImportTarget> Targets() {
  std::vector<fss::TImportTarget> t;
  fss::ImportTargetRow(t, Pays, "T3s1c3", {"T3s1c4", "T3s1c5", "T3s1c6"});
  fss::ImportTargetRow(t, Free, "T3s2c3", {"T3s2c4", "T3s2c5", "T3s2c6"});
  fss::ImportTargetRow(t, Benefit, "T1s15c3", {"T1s15c1Sym1", "T1s15c1Sym2", "T1s15c1Sym3"},
                       "T1s15c1d1");
  fss::ImportTargetRow(t, Contribution, "T1s2c3", {"T1s2c1Sym1", "T1s2c1Sym2", "T1s2c1Sym3"},
                       "T1s2c1d1");
  fss::ImportTargetRow(t, AboveLimit, "T3s3c3", {"T3s3c4", "T3s3c5", "T3s3c6"});
  fss::ImportTargetRow(t, AccidentBase, "T6s1c3", {"T6s3c3", "T6s4c3", "T6s5c3"});
  fss::ImportTargetRow(t, AccidentFree, "T6s1c5", {"T6s3c5", "T6s4c5", "T6s5c5"});
  // The working disabled (tariff "03") also in column 4.
  fss::ImportTargetRow(t, AccidentBase, "T6s1c4", {"T6s3c4", "T6s4c4", "T6s5c4"}, {}, "03");
  return t;
}

// What the import empties first: table 1 rows 2 and 15 but their quarter parts, table 2 (its
// "X" cells stay), table 3 rows 1 to 5 and table 6 rows 1, 3, 4 and 5 in columns 3 to 5.
std::vector<std::string> Cleared() {
  std::vector<std::string> k;
  for (const char *r : {"2", "15"})
    for (const char *d : {"c1d1", "c1Sym1", "c1Sym2", "c1Sym3", "c3"})
      k.push_back(std::string("T1s") + r + d);
  for (const fss::TCellKey &c : Cells())
    if (c.Key.starts_with("T2s") && c.Kind != fss::TCellKind::Dash)
      k.push_back(c.Key);
  for (const char *r : {"1", "2", "3", "4", "5"})
    for (const char *c : {"c3", "c4", "c5", "c6"})
      k.push_back(std::string("T3s") + r + c);
  for (const char *r : {"1", "3", "4", "5"})
    for (const char *c : {"c3", "c4", "c5"})
      k.push_back(std::string("T6s") + r + c);
  return k;
}

} // namespace

const fss::f2016::TImportEdition &Import() {
  static const fss::f2016::TImportEdition e{
      .MonthNames = true,
      .Table3Rows = 5,
      .Sections = {.InitRule = TFundsSettingsRule::SecondOrOnly,
                   .Limit = "670000",
                   .ScaleBook = {}, // the scale goes by the person's tariff class
                   .TariffRows = {},
                   .TariffScaleBook = "TaxFSS15",
                   .Targets = Targets(),
                   .Rates = true,
                   // Without the rates card the rate stays empty and the import goes on.
                   .RatesRequired = false,
                   .ScaleOptional = false,
                   .SignedBase = false,
                   .DisabledTariff = {},
                   // One line after the last person: the label of the last one with a code.
                   .PersonLog = fss::TImportSections::TPersonLog::Last,
                   .NumRules = &NumRulesStandard,
                   .PersonnelRequired = true},
      .InitBox = true,
      .Cleared = Cleared(),
      .RateKey = "T6s1c6",
      .AccrualBases = {{"T6s3c3", "T6s3c4"}, {"T6s4c3", "T6s4c4"}, {"T6s5c3", "T6s5c4"}},
      .RowButtons = false,
      .EndText = "\rИмпорт данных завершен.\r"};
  return e;
}

} // namespace fsscalc15a
