#pragma once
// The pieces the 2010 pages are made of: tables given by the right edges of their cells, as
// the form measures them from the margin, and the rows of a section's lines under shared
// names merged down their groups.
#include "forms/pfr/common/CalcPrint.h"

#include <array>
#include <string>
#include <vector>

namespace pfrcalc10a {

// Cells whose Width holds the right edge from the margin, made into widths.
pfr::TCells Edged(pfr::TCells Cells);
// A row of cells by their right edges.
void EdgedRowWrite(TRtfPage &P, int Height, const pfr::TCells &Cells, int Size = 16);

// The names that sections 2 and 3 share, the tables' outer and inner names.
inline constexpr char NameOlder[] = "1966 г. р. и старше";
inline constexpr char NameYounger[] = "1967 г. р. и моложе";
inline constexpr char NameExempt[] = "Суммы, не подлежащие обложению страховыми взносами:";
inline constexpr char NamePension[] =
    "Начислено страховых взносов на обязательное пенсионное страхование";
inline constexpr char NameMedical[] =
    "Начислено страховых взносов на обязательное медицинское страхование";
inline constexpr char NamePaid[] =
    "Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц, в соответствии со "
    "ст. 7 Федерального закона от 24 июля 2009 г. N 212-ФЗ";
inline constexpr char NameParts9[] =
    "В соответствии с ч. 1,2 ст. 9 Федерального закона от 24 июля 2009 г. N 212-ФЗ";
inline constexpr char NameBase[] =
    "База для начисления страховых взносов на обязательное пенсионное страхование";

// The texts pages 4.3, 4.4 and 5 show in the window and the print writes: the headings, the
// heads over the columns (4.3's row 434 under heads of its own), the rows by their codes.
inline constexpr char Heading4[] = "Раздел 4. Основания для применения пониженного тарифа";
inline constexpr char Title43[] =
    "4.3. Расчет соответствия условий на право применения пониженного тарифа для уплаты "
    "страховых взносов,  установленного пунктом 4 части 2 статьи 57 Федерального закона от 24 "
    "июля 2009 г. № 212-ФЗ";
inline constexpr char Title44[] =
    "4.4. Расчет соответствия условия на право применения плательщиками страховых взносов <*> "
    "пониженного тарифа для уплаты страховых взносов, установленного частью 3.2 статьи 58 "
    "Федерального закона от 24 июля 2009 г. № 212-ФЗ";
// 4.3's footnotes.
inline constexpr const char *Notes43[] = {
    "*Представляется за расчетный период 2010 года организациями, соответствующими требованиям "
    "части 2.1 статьи 57 Федерального закона от 24 июля 2009 г. № 212-ФЗ.",
    "** Представляется за расчетный период 2010 года организациями, соответствующими "
    "требованиям части 2.2 статьи 57 Федерального закона от  24 июля 2009 г. № 212-ФЗ.",
    "*** В соответствии с пунктом 9 Положения о государственной аккредитации организаций, "
    "осуществляющих деятельность в области информационных технологий, утвержденного "
    "постановлением Правительства Российской Федерации от 6 ноября 2007г. № 758. (Собрание "
    "законодательства Российской Федерации, 2007, № 46, ст. 5597)."};
// Section 5's title in the pieces the print writes.
inline constexpr const char *Title5[] = {
    "Раздел 5. Сведения о состоянии задолженности (переплаты) на ",
    "обязательное пенсионное страхование, образовавшейся по ",
    "состоянию на 31 декабря 2009 года <*>"};
inline constexpr const char *Heads43[] = {
    "Наименование показателя", "Код строк",
    "По итогам 9-ти месяцев года, предшествующего текущему расчетному периоду* /по итогам "
    "текущего отчетного (расчетного) периода**"};
inline constexpr const char *Heads434[] = {"Дата записи в реестре аккредитованных организаций",
                                           "№ записи в реестре аккредитованных организаций"};
inline constexpr const char *Heads44[] = {"Наименование показателя", "Код строк",
                                          "С начала отчетного (расчетного) периода"};
inline constexpr const char *Heads5[] = {"Наименование показателя", "Код строки",
                                         "На страховую часть пенсии",
                                         "На накопительную часть пенсии"};
struct TCodeName {
  const char *Code, *Name;
};
inline constexpr TCodeName Rows43[] = {
    {"430", "Сумма доходов, определяемая в соответствии со ст. 248 Налогового кодекса "
            "Российской Федерации, всего"},
    {"431", "из них: сумма доходов, определяемая в целях применения п.2 ч. 2.1. или п. 2 ч. "
            "2.2. ст. 57 Федерального закона от 24 июля 2009 г. № 212-ФЗ"},
    {"432", "доля доходов, определяемая в целях применения п.2 ч. 2.1. или п.2 ч. 2.2. ст. 57 "
            "Федерального закона от 24 июля 2009 г. № 212-ФЗ (стр.431 / стр. 430)х100 (%)"},
    {"433", "Средняя численность работников*/среднесписочная численность работников** (чел.)"},
    {"434", "Сведения о выписке из реестра аккредитованных организаций, осуществляющих "
            "деятельность в области информационных технологий***"}};
inline constexpr TCodeName Rows44[] = {
    {"435", "Сумма доходов, определяемая в соответствии со ст. 346.15 Налогового кодекса "
            "Российской Федерации, всего (руб.)"},
    {"436", "из них: сумма доходов, определяемая в целях применения ч. 1.4 ст. 58 Федерального "
            "закона от 24 июля 2009 г. № 212-ФЗ (руб.)"},
    {"437", "Доля доходов, определяемая в целях применения ч. 1.4 ст. 58 Федерального закона от "
            "24 июля 2009 г. № 212-ФЗ (стр.436 / стр. 435)х100 (%)"}};
inline constexpr TCodeName Rows5[] = {
    {"510", "Остаток задолженности на начало расчетного периода (+) задолженность, (-) "
            "переплата"},
    {"520", "Уплачено с начала расчетного периода"},
    {"530", "Остаток задолженности на конец отчетного периода (+) задолженность, (-) переплата"}};
// The footnote of 4.4 and its activities, a memo line each, as the window's memo holds them.
std::string Memo44Text();

// A line of a section: its code, the names it shares with the lines around it (outer, inner;
// null: none) and its own text.
struct TLine {
  const char *Code, *Outer, *Inner, *Text;
};
// Where a section's lines stand: the right edges of the outer and inner names, the line's
// text, its code and the four values; the sizes of names, codes and values.
struct TLineGrid {
  int Outer, Inner, Text, Code;
  std::array<int, 4> Values;
  int NameSize, CodeSize, ValueSize;
};
// A line's name as the window shows it beside its code: the names it shares with the lines
// before it where its run of them starts, then its own text, on one line; empty: no such line.
std::string LineName(const std::vector<TLine> &Lines, const std::string &Code);
// The names of the lines of section 3 and of 4.2 by their codes.
std::string Section3LineName(const std::string &Code);
std::string Section42LineName(const std::string &Code);
// The lines of a section with the values of "Edit" + Section + code + "_" + 3 to 6 as typed.
void LinesWrite(pfr::TCalcPrint &p, const TLineGrid &G, const std::vector<TLine> &Lines,
                const std::string &Section);
// A full-width row of one text.
void SpanRowWrite(pfr::TCalcPrint &p, int Right, const std::string &Text, int Size, bool Bold,
                  int Align = RtfAlignCentre);

// The text of the edit Name as it stands.
std::string Raw(const pfr::TCalcPrint &p, const std::string &Name);
// The next page: the counter up, its head.
void PageNext(pfr::TCalcPrint &p);
// The confirmation under a page with the title page's date.
void SignWrite(pfr::TCalcPrint &p);
// A page break: a left-aligned paragraph holding only the break, of 6 points.
void BreakWrite(pfr::TCalcPrint &p);
// The pages' common break: the same paragraph in Arial of 1 point.
void PageBreakWrite(pfr::TCalcPrint &p);

void Razdel3RtfWrite(pfr::TCalcPrint &p);
void Razdel4RtfWrite(pfr::TCalcPrint &p);
void Razdel43RtfWrite(pfr::TCalcPrint &p);
void Razdel44RtfWrite(pfr::TCalcPrint &p);
void Razdel5RtfWrite(pfr::TCalcPrint &p);

} // namespace pfrcalc10a
