#include "forms/fss/FssCalc16b/Tables.h"

#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxStr.h"

namespace fsscalc16b {

const fss::TCellTable &Cells() {
  // Table 6's resulting tariff keeps the decimals typed.
  static const fss::TCellTable cells = fss::f2016::Cells(fss::TCellKind::Decimal);
  return cells;
}

const std::vector<std::string> &Signers() {
  static const std::vector<std::string> items = {
      "1 - страхователь", "2 - уполномоченный представитель страхователя", "3 - правопреемник"};
  return items;
}

const std::vector<fss::TCellPage> &Pages() {
  static const std::vector<fss::TCellPage> pages = fss::f2016::Pages(Cells());
  return pages;
}

const fss::TRowCalcTable &RowCalcs() {
  static const fss::TRowCalcTable t = fss::f2016::RowCalcs();
  return t;
}

const fss::TRowDebt &Debt() {
  static const fss::TRowDebt d{.Assets = "T7s18c3",
                               .Debts = "T7s8c3",
                               .Fund = "T7s9c3",
                               .Own = "T7s19c3",
                               .Arrears = "T7s20c3",
                               .Month = "T7s2c1Sym3",
                               .Parts = {"T7s10c3", "T7s11c3"}};
  return d;
}

const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = fss::f2016::TitleRatios("2016");
  return s;
}

const std::vector<fss::TGateRow> &Gate() {
  static const std::vector<fss::TGateRow> g = {
      {[](int Year, int Period) { return Year < 2016 || (Year == 2016 && Period <= 6); },
       "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2016 года!\r"},
      {[](int Year, int) { return Year > 2016; },
       "\rНачиная с отчетности за 1 квартал 2017 года,\rприменяется НОВАЯ форма "
       "отчетности!\r\rПриказ ФСС России от 26.09.2016 №381.\r"},
  };
  return g;
}

std::string PeriodOfferText(const std::string &Period, const std::string &Year) {
  return "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2016 года!\r\rВ "
         "текущий момент установлен период: \r" +
         Period + " / " + Year + ".\r" +
         "\rЕсли документ готовится на основе предыдущего"
         "\r(использовалась команда \"Копировать документ\"),"
         "\rто требуется установить следующий период,"
         "\rнажмите \"Выполнить\".\r"
         "\rЕсли документ создается (новый документ)"
         "\r(использовалась команда \"Добавить документ\"),"
         "\rпросто нажмите \"Выполнить\".\r";
}

int PageCount(const fss::TFssReport &R) {
  std::vector<bool> ticks;
  for (const std::string &key : fss::f2016::Section1Optional())
    ticks.push_back(R.Ticked(key));
  return fss::f2016::PageCount(ticks, R.Ticked("R2T61ok"),
                               R.Razdel61 ? R.Razdel61->Store.Count() : 0,
                               R.Ticked("R2T8ok") || R.Ticked("R2T9ok"), R.Ticked("R2T10ok"));
}

const TNextPeriodEdition &NextPeriod() {
  using enum TCarryWhen;
  // The year never turns: the 2016.07 form ends with the year.
  static const TNextPeriodEdition e{
      .Steps = {{"", 0, 0, "03", 0},
                {"03", 0, 0, "06", 0},
                {"06", 0, 0, "09", 0},
                {"09", 0, 0, "12", 0}},
      .Carry =
          {
              {.Target = "T1s*B",
               .Sources = {"T1s*c3"},
               .Rows = {"1", "2", "3", "5", "6", "12", "13", "14", "15", "16"}},
              {.Target = "T1s*c1d1",
               .Sources = {"T1s*c3"},
               .Rows = {"2", "3", "5", "6", "15", "16"}},
              {.Target = "T3s*B", .Sources = {"T3s*c3"}, .Rows = KindNumbers(1, 8)},
              {.Target = "T6s*kB", .Sources = {"T6s*k3"}, .Rows = {"1", "2", "3", "4"}},
              {.Target = "T7s*B",
               .Sources = {"T7s*c3"},
               .Rows = {"1", "2", "12", "13", "14", "15", "16"}},
              {.Target = "T7s*c1d1", .Sources = {"T7s*c3"}, .Rows = {"2", "15", "16"}},
          },
  };
  return e;
}

const TKindTable &KindChanges() {
  static const TKindTable table = fss::FssChangeTable(
      {{"FssCalc16a", {"FssCalc16b", "FssCalc15a"}}, {"FssCalc16b", {"FssCalc16a"}}},
      fss::FssKindPairs());
  return table;
}

} // namespace fsscalc16b
