/*
 * Supplies the form's tables and rules to the edition records that drive its window, check and
 * next-period step. Most functions hand on the shared 2016 data unchanged, so a change there
 * reaches this form too. The ratios, the period gate and the kind changes are built here on first
 * use and kept in function statics, so the references returned stay valid.
 */
#include "forms/fss/FssCalc16b/Tables.h"

#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssConvert.h"

namespace fsscalc16b {

const fss::TCellTable &Cells() { return fss::f2016::WindowCells(); }

const std::vector<std::string> &Signers() { return fss::f2016::Signers(); }

const fss::TRowCalcTable &RowCalcs() { return fss::f2016::WindowRowCalcs(); }

std::vector<std::pair<std::string, std::string>>
Table1Debt(const std::function<std::string(const std::string &Key)> &Get) {
  return fss::f2016::Table1Debt(Get);
}

const fss::TRowDebt &Debt() { return fss::f2016::Debt(); }

const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = [] {
    // Works on its own list, leaving the shared one alone. Only the first section is searched, by
    // wording, so rewording "2-я часть" there would silently leave RuleAfter as it was; front()
    // needs at least one section.
    std::vector<fss::TRatioSection> r = fss::f2016::WindowRatios("2016", true);
    // The title page's check of the cipher's second part runs on into the next check.
    for (fss::TRatio &t : r.front().Ratios)
      if (t.Indicator.find("2-я часть") != std::string::npos)
        t.RuleAfter = false;
    return r;
  }();
  return s;
}

const std::vector<fss::TGateRow> &Gate() {
  // The tests never overlap: period 6 of 2016 meets the first, period 9 of 2016 neither, any
  // period of 2017 the second.
  static const std::vector<fss::TGateRow> g = {
      {[](int Year, int Period) { return Year < 2016 || (Year == 2016 && Period <= 6); },
       "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2016 года!\r"},
      {[](int Year, int) { return Year > 2016; },
       "\rНачиная с отчетности за 1 квартал 2017 года,\rприменяется НОВАЯ форма "
       "отчетности!\r\rПриказ ФСС России от 26.09.2016 №381.\r"},
  };
  return g;
}

// The quoted "Выполнить" must match the button caption that PeriodGate passes with this text.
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

int PageCount(const fss::TFssReport &R) { return fss::f2016::WindowPageCount(R); }

const TNextPeriodEdition &NextPeriod() { return fss::f2016::NextPeriod(); }

const TKindTable &KindChanges() {
  // FssCalc16b lists only FssCalc16a, so it has no direct entry to FssCalc15a.
  static const TKindTable table = fss::FssChangeTable(
      {{"FssCalc16a", {"FssCalc16b", "FssCalc15a"}}, {"FssCalc16b", {"FssCalc16a"}}},
      fss::FssKindPairs(), fss::FssNotConverted);
  return table;
}

} // namespace fsscalc16b
