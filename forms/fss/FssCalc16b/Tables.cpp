#include "forms/fss/FssCalc16b/Tables.h"

#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxStr.h"

#include <map>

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

std::vector<std::pair<std::string, std::string>>
Table1Debt(const std::function<std::string(const std::string &Key)> &Get) {
  std::map<std::string, std::string> rows = {
      {"9", ""}, {"10", ""}, {"11", ""}, {"19", ""}, {"20", ""}};
  const auto c = [&Get](const std::string &Key) { return Get("T1s" + Key); };
  const std::string d = NumStrSub(c("18c3"), c("8c3"));
  if (!d.starts_with("-")) {
    rows["9"] = d;
    // The months whose expenses stay below their accruals leave the excess aside.
    if (NumStrCompare(c("15c1d2"), c("2c1d2")) > 0) {
      std::string t = "0.00";
      for (const char *m : {"1", "2", "3"}) {
        const std::string accrued = c(std::string("2c1Sym") + m),
                          spent = c(std::string("15c1Sym") + m);
        if (NumStrCompare(spent, accrued) < 0)
          t = NumStrAdd(t, NumStrSub(accrued, spent));
      }
      t = NumStrSub(c("16c1d2"), t);
      if (!t.starts_with("-"))
        rows["11"] = t;
    }
    const std::string u = NumStrSub(rows["9"], rows["11"]);
    if (!u.starts_with("-"))
      rows["10"] = u;
  } else {
    rows["19"] = d.substr(1);
    const std::string v = NumStrSub(rows["19"], c("2c1Sym3"));
    if (!v.starts_with("-"))
      rows["20"] = v;
  }
  std::vector<std::pair<std::string, std::string>> out;
  for (const char *r : {"9", "10", "11", "19", "20"})
    out.push_back({std::string("T1s") + r + "c3", StrOfFloat(2, FloatOfStr(rows[r]))});
  return out;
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
  static const std::vector<fss::TRatioSection> s = [] {
    std::vector<fss::TRatioSection> r = fss::f2016::TitleRatios("2016");
    r.push_back(fss::f2016::Table1Ratios());
    r.push_back(fss::f2016::Table2Ratios());
    r.push_back(fss::f2016::Table3Ratios());
    r.push_back(fss::f2016::Table31Ratios());
    r.push_back(fss::f2016::Table4Ratios());
    r.push_back(fss::f2016::Table41Ratios());
    r.push_back(fss::f2016::Table42Ratios());
    r.push_back(fss::f2016::Table43Ratios());
    r.push_back(fss::f2016::Table5Ratios());
    for (fss::TRatioSection &t : fss::f2016::Tables6To7Ratios())
      r.push_back(std::move(t));
    for (fss::TRatioSection &t : fss::f2016::Tables8To10Ratios())
      r.push_back(std::move(t));
    return r;
  }();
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
