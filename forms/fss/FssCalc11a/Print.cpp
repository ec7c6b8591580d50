#include "forms/fss/FssCalc11a/Print.h"

namespace fsscalc11a {

namespace {

using fss::f2014::TGrid;
using fss::f2014::TPrintPage;

// Table 4 of the reduced tariff of part 2: nine lines in two groups, the organisations of
// disabled persons and those whose capital is theirs.
const TGrid &Table4() {
  static const TGrid g = [] {
    TGrid t{"Таблица 4",
            {"Расчет соответствия условий на право применения плательщиками страховых взносов "
             "пониженного тарифа страховых взносов, установленного частью 2 ст. 58 ФЗ от 24 июля "
             "2009г. №212-ФЗ"},
            false,
            {3402, 3969, 5387, 6804, 8222, 9639},
            {"Всего с начала расчетного периода", "1 месяц", "2 месяц", "3 месяц"},
            "В том числе за последние три месяца отчетного периода",
            "T4s",
            "c",
            {"Численность членов организации, всего (чел.)",
             "из них: численность ивалидов и их законных представителей (чел.)",
             "Удельный вес, % (стр.2/стр.1)*100", "Среднесписочная численность, всего (чел.)",
             "из них: среднесписочная численность ивалидов (чел.)",
             "Удельный вес, % (стр.5/стр.4)*100", "Фонд оплаты труда, всего (руб.)",
             "из него: заработная плата инвалидов (руб.)",
             "Удельный вес зарплаты инвалидов, % (стр.8/стр.7)*100"},
            {2, 5, 8},
            true};
    t.LineHeight = 567;
    t.NameSize = 18;
    t.Groups = {{1, "I. Для общественных организация инвалидов (в том числе созданных как союзы "
                    "общественных организаций инвалидов)"},
                {4, "II. Для организаций, уставной капитал которых полностью состоит из вкладов "
                    "общественных организаций инвалидов"}};
    return t;
  }();
  return g;
}

// Table 4.1 of the information technologies: four lines of one value, then the register's
// date and number, and three footnotes.
const TGrid &Table41() {
  static const TGrid g = [] {
    TGrid t{"Таблица 4.1",
            {"Расчет соответствия условий на право применения пониженного тарифа страховых "
             "взносов, установленного  частью 3 ст. 58 ФЗ от 24 июля 2009г. №212-ФЗ для "
             "плательщиков страховых взносов- организаций, осуществляющих деятельность в области "
             "информационных технологий (за исключением организаций, имеющих статус резидента "
             "технико-внедренческой особой экономической зоны)"},
            false,
            {3402, 3969, 9639},
            {"По итогам 9-ти месяцев года, предшедствующему расчетному периоду <*>/ по итогам "
             "текущего отчетного (расчетного) периода <**>"},
            nullptr,
            "T41s",
            "c",
            {"Средняя численность работников / среднесписочная численность работников (чел.)",
             "Сумма доходов, определяемая в соответствии со статьей 248 Налогового кодекса РФ, "
             "всего (руб.)",
             "из них: сумма доходов, определяемая в целях применения части 5 статьи 58 ФЗ от 24 "
             "июля 2009г. №212-ФЗ, исходя из критериев, указанных в п.2 ч.2.1 или п.2 ч.2.2 ст.57 "
             "ФЗ от 24 июля 2009г. №212-ФЗ (руб.)",
             "доля доходов, определяемая в целях применения части 5 статьи 58 ФЗ от 24 июля "
             "2009г. №212-ФЗ, исходя из критериев, указанных в п.2 ч.2.1 или п.2 ч.2.2 ст.57 ФЗ "
             "от 24 июля 2009г. №212-ФЗ (стр.3 / стр.2)*100"}};
    // The form numbers its three notes from 1.
    t.FirstNote = 1;
    t.Notes = {
        "<*>  Представляется за расчетный период организациями, соответствующими требованиям  "
        "части  5  статьи  58  Федерального закона от 24 июля 2009 г. N 212-ФЗ,  исходя  из "
        "критериев, указанных в части 2.1 статьи 57 Федерального закона от 24 июля 2009 г. N "
        "212-ФЗ.",
        "<**> Представляется за расчетный период организациями, соответствующими требованиям  "
        "части  5  статьи  58  Федерального закона от 24 июля 2009 г. N 212-ФЗ,  исходя  из "
        "критериев, указанных в части 2.2 статьи 57 Федерального закона от 24 июля 2009 г. N "
        "212-ФЗ.",
        "<***>  В  соответствии  с  Положением  о  государственной  аккредитации организаций,   "
        "осуществляющих   деятельность   в   области   информационных технологий,  "
        "утвержденным Постановлением Правительства Российской Федерации от  6 ноября 2007 г. N "
        "758 (Собрание законодательства Российской Федерации, 2007, N 46, ст. 5597)."};
    return t;
  }();
  return g;
}

} // namespace

const char *RegisterName() {
  return "Сведения о выписке из реестра аккредитованных организаций, осуществляющих деятельность "
         "в области информационных технологий (***)";
}

namespace {

// Line 5: the register entry's date and number in two cells under their own head.
void Table41PageWrite(fss::TFssPrint &P, const fss::f2014::TPrintFlags &F,
                      const fss::f2014::TPrintValues &Values) {
  GridPageWrite(
      P, F.HeadsSmall, Table41(), Values,
      fss::f2014::RegisterRows({3402, 3969, 6804, 9639}, RegisterName(), "T41s5c", Values));
}

} // namespace

// The 2012 form's pages but for the title's codes, table 3 to its row 5 and the 2011 tables 4
// and 4.1; every page printed whatever it holds.
const fss::f2014::TPrintFlags &PrintFlags() {
  static const fss::f2014::TPrintFlags flags{
      .Okato = true,
      .Table3Rows = 5,
      .Table45 = false,
      .Table10Note = false,
      .Table10 = nullptr,
      .Title = &fss::f2014::TitlePages2012(),
      .OkvedBands = false,
      .Table6 = {.Unit = "(руб.)",
                 .Section = {},
                 .ResultHead = {},
                 .BandLeft = false,
                 .Row5Reused = true,
                 .HeadsSmallThroughout = true},
      .Wording2012 = true,
      .Table43CodeHead = "Код строк",
      .Table7OrdersAsTable1 = true,
      .Table6Grouped = true,
      .Layout2012 = true,
      .DatePairs = false,
      // Table 1's lines laid out as the line before them under its row definition.
      .Table1RowsReused = true,
      .Table1Line4Merged = false,
      .Table1Line6Declared1162 = false,
      // And table 7's: a row definition only where the cells differ from the line before.
      .Table7RowsReused = true,
      .Table7MergesAtFoot = true,
      // Table 2's lines under its numbers' row definition.
      .Table2LinesUnderNumbers = true,
      .Table42Note = {},
      .Always = {TPrintPage::Title, TPrintPage::Table1, TPrintPage::Table2, TPrintPage::Table3,
                 TPrintPage::Table31, TPrintPage::Table4, TPrintPage::Table41, TPrintPage::Table5,
                 TPrintPage::Tables6And7, TPrintPage::Tables8And9},
      .TitleCodes = true,
      .TitleAutoRows = true,
      .Form2011 = true,
      .Table31Title = "Сведения, необходимые для применения плательщиками страховых взносов "
                      "пониженного тарифа  страховых взносов, установленного частью 2 статьи 58 "
                      "федеральгог закона от 24 июля 2009г № 212-ФЗ <*>",
      .Table31Note = "<*> Представляется плательщиками страховых взносов, производящими выплаты "
                     "инвалидам, облагаемые по пониженному тарифу.",
      // The totals read digit by digit, halves up; the persons' amounts print as held.
      .Table31Num = &NumRulesDigits,
      .Table4Page = {},
      .Table41Page = Table41PageWrite,
      .Table4Grid = &Table4(),
      .Table41Grid = &Table41(),
      .Table5AsLabelled = true,
      // Table 2's counts captioned in their rows, as the form has them.
      .CellsCaptioned = true,
      .RegisterCaptioned = true,
      .TitleSheetBoxesAlign = RtfAlignLeft,
      .TitleEmptiesStyled = true,
      // The 2011 form's head rows are each one 6-pt run, their continued cells too.
      .HeadsSmall = true};
  return flags;
}

} // namespace fsscalc11a
