#include "forms/fss/FssCalc13a/Tables.h"

#include "forms/fss/common/FssKindOnly.h"
#include "forms/fss/common/FssRatioKit.h"

#include <algorithm>

namespace fsscalc13a {

namespace {

// Table 3's row 8 (the base of code 171) came with the 2014 form.
bool Row8(const std::string &Key) { return Key.starts_with("T3s8"); }

} // namespace

const fss::TCellTable &Cells() {
  static const fss::TCellTable t = [] {
    fss::TCellTable cells = fss::f2014::Cells(fss::f2014::Table6Cells());
    std::erase_if(cells, [](const fss::TCellKey &C) { return Row8(C.Key); });
    return cells;
  }();
  return t;
}

const fss::TRowCalcTable &RowCalcs() {
  static const fss::TRowCalcTable t = [] {
    fss::TRowCalcTable calcs = fss::f2014::RowCalcs();
    std::erase_if(calcs, [](const fss::TRowCalc &C) { return Row8(C.Target); });
    return calcs;
  }();
  return t;
}

const TKindTable &KindChanges() { return fss::FssKinds11a12a(); }

const fss::f2014::TImportEdition &Import() {
  static const fss::f2014::TImportEdition e = [] {
    fss::f2014::TImportEdition i = fss::f2014::ImportEdition("568000", NumRulesDigitsSigned);
    i.Payroll.KindsFile = "AccrualsDed.LXB";
    i.MonthBoxes = true;
    std::erase_if(i.Cleared, Row8);
    return i;
  }();
  return e;
}

const fss::f2014::TCheckEdition &CheckEdition() {
  static const fss::f2014::TCheckEdition e{
      .Year = 2013,
      .FirstPeriod = "06",
      .Before = "\rДанная форма применяется,\rначиная с отчетности за 2 квартал 2013 года!\r\r"
                "Приказ Министерства труда и социальной\rзащиты России от 19.03.2013 №107н.\r",
      .After = "\rНачиная с отчетности за 1 квартал 2014 года\rдолжна применяться новая "
               "форма!\r\rПриказ Министерства труда и социальной\rзащиты России от 11.02.2014 "
               "№94н.\r",
      .Table3Row8 = false,
      .Table45 = false,
      .Table10Harm = false,
      .Table44YearNo = " 1",
      .Table42Least = "30",
      .Table9Split = true};
  return e;
}

namespace {

// The report's headings as this form lays them out, by their first words ("S1", "S2": the
// sections' own).
const std::vector<std::pair<std::string, std::vector<std::string>>> &CheckHeadings() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> t = {
      {"Информационные",
       {"               Информационные показатели титульного листа                ¦"}},
      {"S1",
       {"      Раздел I. Расчет по начисленным, уплаченным страховым взносам      ¦",
        "        на обязательное социальное страхование на случай временной       ¦",
        "               нетрудоспособности и в связи с материнством               ¦",
        "                       и произведенными расходами                        ¦"}},
      {"Таблица 1.",
       {" Таблица 1. \"Расчеты по обязательному социальному страхованию на случай  ¦",
        "         временной нетрудоспособности и в связи с материнством\"          ¦"}},
      {"Таблица 2.",
       {" Таблица 2. \"Расходы по обязательному социальному страхованию на случай  ¦",
        "         временной нетрудоспособности и в связи с материнством\"          ¦"}},
      {"Таблица 3.",
       {"        Таблица 3. \"Расчет базы для начисления страховых взносов\"        ¦"}},
      {"Таблица 3.1.",
       {"    Таблица 3.1. \"Сведения, необходимые для применения плательщиками     ¦",
        " страховых взносов пониженного тарифа страховых взносов, установленного  ¦",
        "   частью 2 статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\"   ¦"}},
      {"Таблица 4.",
       {" Таблица 4. \"Расчет соответствия условий на право применения пониженного ¦",
        "  тарифа для уплаты страховых взносов плательщиками страховых взносов -  ¦",
        "  общественными организациями инвалидов,  указанными в пункте 3 части 1  ¦",
        "       статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\"        ¦"}},
      {"Таблица 4.1.",
       {"Таблица 4.1. \"Расчет соответствия условий на право применения пониженного¦",
        "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  ¦",
        "  указанными в пункте 3 части 1 статьи 58 Федерального закона от 24 июля ¦",
        "  2009 г. N 212-ФЗ. Для организаций, уставный капитал которых полностью  ¦",
        "         состоит из вкладов общественных организаций инвалидов\".         ¦"}},
      {"Таблица 4.2.",
       {"Таблица 4.2. \"Расчет соответствия условий на право применения пониженного¦",
        "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  ¦",
        "  указанными в пункте 6 части 1 статьи 58 Федерального закона от 24 июля ¦",
        "2009 г. N 212-ФЗ.  Для организаций, осуществляющих деятельность в области¦",
        "                       информационных технологий\".                       ¦"}},
      {"Таблица 4.3.",
       {"Таблица 4.3. \"Расчет соответствия условий на право применения пониженного¦",
        "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  ¦",
        "  указанными в пункте 8 части 1 статьи 58 Федерального закона от 24 июля ¦",
        "                           2009 г. N 212-ФЗ\".                            ¦"}},
      {"Таблица 4.4.",
       {"Таблица 4.4. \"Расчет соответствия условий на право применения пониженного¦",
        "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  ¦",
        " указанными в пункте 11 части 1 статьи 58 Федерального закона от 24 июля ¦",
        "           2009 г. N 212-ФЗ.  Для некоммерческих организаций\".           ¦"}},
      {"Таблица 5.",
       {"     Таблица 5. \"Расшифровка выплат, произведенных за счет средств,      ¦",
        "                 финансируемых из федерального бюджета\"                  ¦"}},
      {"S2",
       {"     Раздел II. Расчет по начисленным, уплаченным страховым взносам      ¦",
        "      на обязательное социальное страхование от несчастных случаев       ¦",
        "        на производстве и профессиональных заболеваний и расходов        ¦",
        "                   на выплату социального обеспечения                    ¦"}},
      {"Таблица 6.",
       {"           Таблица 6. \"База для начисления страховых взносов\"            ¦"}},
      {"Таблица 7.",
       {"      Таблица 7. \"Расчеты по обязательному социальному страхованию       ¦",
        "  от несчастных случаев на производстве и профессиональных заболеваний\"  ¦"}},
      {"Таблица 8.",
       {"      Таблица 8. \"Расходы по обязательному социальному страхованию       ¦",
        "  от несчастных случаев на производстве и профессиональных заболеваний   ¦",
        "                            с начала года\"                               ¦"}},
      {"Таблица 9.",
       {"   Таблица 9. \"Численность пострадавших (застрахованных) по страховым    ¦",
        "              случаям, произошедшим (впервые установленным)              ¦",
        "                      в отчетном периоде (человек)\"                       ¦"}},
      {"Таблица 10.",
       {"  Таблица 10. \"Сведения по аттестации рабочих мест по условиям труда и   ¦",
        " проведенным обязательным  предварительным и периодическим  медицинским  ¦",
        "                 осмотрам работников на начало года\"                     ¦"}},
  };
  return t;
}

const std::vector<std::string> &CheckHeading(const std::string &Text) {
  static const std::vector<std::string> none;
  for (const auto &[key, lines] : CheckHeadings())
    if (Text.starts_with(key + " ") || Text == key)
      return lines;
  return none;
}

// The form numbers the ratios from table 3.1 on flush left ("1 ", "10").
std::string NoLeft(const std::string &No) {
  return No.size() == 2 && No[0] == ' ' ? No.substr(1) + " " : No;
}
void NoLeftIn(fss::TRatioCheck &C) {
  C.No = NoLeft(C.No);
  if (!C.PreLabel.empty())
    C.PreLabel[0].replace(0, 2, NoLeft(C.PreLabel[0].substr(0, 2)));
}

std::string Joined(const std::vector<std::string> &Lines) {
  std::string t;
  for (const std::string &l : Lines)
    t += (t.empty() ? "" : "\r") + l;
  return t;
}

} // namespace

const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = [] {
    std::vector<fss::TRatioSection> sections = fss::f2014::RatiosOf(CheckEdition());
    bool left = false;
    for (fss::TRatioSection &t : sections) {
      left = left || (!t.Heading.empty() && t.Heading[0].starts_with("Таблица 3.1."));
      if (left)
        for (fss::TRatio &r : t.Ratios) {
          r.No = NoLeft(r.No);
          if (!r.PreLabel.empty())
            r.PreLabel[0].replace(0, 2, NoLeft(r.PreLabel[0].substr(0, 2)));
          if (r.Rule)
            r.Rule = [rule = r.Rule](const fss::TRatioValues &V, fss::TRatioCheck &C) {
              rule(V, C);
              NoLeftIn(C);
            };
          if (r.Each)
            r.Each = [each = r.Each](const fss::TRatioValues &V) {
              std::vector<fss::TRatioCheck> checks = each(V);
              for (fss::TRatioCheck &c : checks)
                NoLeftIn(c);
              return checks;
            };
        }
      if (!t.Heading.empty() && !CheckHeading(t.Heading[0]).empty()) {
        t.Heading = CheckHeading(t.Heading[0]);
        t.Centred = false;
      }
      if (t.Outer == fss::ratio::Section1 || t.Outer == fss::ratio::Section2)
        t.Outer = Joined(CheckHeading(t.Outer == fss::ratio::Section1 ? "S1" : "S2"));
      // Ratios 18 and 19 of table 1 print their previous period's row one blank wider.
      if (!t.Heading.empty() && t.Heading[0].starts_with(" Таблица 1. "))
        for (fss::TRatio &r : t.Ratios)
          if ((r.No == "18" || r.No == "19") && !r.Indicator.empty()) {
            r.PreLabel = fss::ratio::Described(r.No, {r.Rel}, r.Indicator, r.Label);
            if (r.PreLabel.size() > 1)
              r.PreLabel[1].insert(r.PreLabel[1].size() - 1, " ");
          }
    }
    return sections;
  }();
  return s;
}

const fss::f2014::TPrintFlags &PrintFlags() {
  static const fss::f2014::TPrintFlags flags{
      .Okato = true, .Table3Rows = 7, .Table45 = false, .Table10Note = false};
  return flags;
}

const fss::TF4Edition &F4Edition() {
  static const fss::TF4Edition e = fss::f2014::F4EditionOf({.Version = "0.5",
                                                            .NumRules = &NumRulesDigitsSigned,
                                                            .Okato = true,
                                                            .Table3Row8 = false,
                                                            .Patents = false});
  return e;
}

} // namespace fsscalc13a
