/*
 * Builds the RTF print of the 2016 forms from values looked up by text keys such as "T3s1c3" and
 * from lists of rows. DocumentWrite drives it: the ticks select and order the pages, and a switch
 * hands each step to a page writer, which lays out rows of cells, passes them to the shared print
 * object and then writes foot and notes. The form's flags travel in TPrintPages and change row
 * reuse, widths and wording. Tables 6, 6.1, 7 and 10 go through the 2017 form's writers with a
 * description adjusted here. The 2014 pages and the window draw on the same texts, so a changed
 * caption can show in several places.
 */
#include "forms/fss/common/FssPages2016.h"

#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssPrintCells.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace fss::f2016 {

namespace {

using namespace cells;

// In the title rows a cell standing before a run of boxes is given R and the cell after it L, that
// is, the side it shares with the boxes; the KPP row shows the pattern.
const int L = RtfLeft, R = RtfRight, LR = RtfSideLines;

// The print's order of the 2016 forms.
const std::vector<TSequenceRow<TPrintPage>> Sequence = {
    {TPrintPage::Title, {}, TPrintLead::Nothing},
    {TPrintPage::Table1, {}, TPrintLead::Break},
    {TPrintPage::Table2, {"R1T2ok"}, TPrintLead::Break},
    {TPrintPage::Table3, {}, TPrintLead::Break},
    {TPrintPage::Table31, {"R1T31ok"}, TPrintLead::Break},
    {TPrintPage::Table4, {"R1T42ok"}, TPrintLead::Break},
    {TPrintPage::Table41, {"R1T43ok"}, TPrintLead::Break},
    {TPrintPage::Table42, {"R1T44ok"}, TPrintLead::Break},
    {TPrintPage::Table43, {"R1T45ok"}, TPrintLead::Break},
    {TPrintPage::Table5, {"R1T5ok"}, TPrintLead::Landscape},
    {TPrintPage::Table6, {}, TPrintLead::Nothing},
    {TPrintPage::Table61, {"R2T61ok"}, TPrintLead::Landscape},
    {TPrintPage::Table7, {}, TPrintLead::Nothing},
    {TPrintPage::Tables8And9, {"R2T8ok", "R2T9ok"}, TPrintLead::Break},
    {TPrintPage::Table10, {"R2T10ok"}, TPrintLead::Break},
};

// The title page's own values after the common ones.
enum TTitleValue : int { tvCipher = tcCommon, tvHeadcount, tvWomen, tvCount };

// Produces the array that the title rows address by number: a run names an index such as tvCipher,
// not a text. The indexes of the common values and of this page's own must therefore agree with
// the order of the two enums.
std::vector<std::string> TitleValuesOf(const TPrintValues &Values) {
  std::vector<std::string> v = TitleCommonValues(Values);
  // TTitleValue starts at tcCommon, so the resize keeps the common values in their places and
  // appends three empty slots, for the cipher, the headcount and the women. A new value belongs
  // before tvCount, or it gets no slot.
  v.resize(tvCount);
  // The address lines stand trimmed as a whole.
  // The city and the locality each trimmed as the region is, then joined by one blank.
  v[tcCity] = StrTrim(Joined(V(Values, "РГН"), V(Values, "РГС"))) + " " +
              StrTrim(Joined(V(Values, "РПН"), V(Values, "РПС")));
  // This trim has to follow the join above: with no city the joined text begins with the
  // separating blank, with no locality it ends with it, and with neither it is a single blank,
  // which becomes empty here.
  for (int line : {tcRegion, tcDistrict, tcCity, tcStreet})
    v[size_t(line)] = StrTrim(v[size_t(line)]);
  // These three overwrite the empty slots made by the resize, so they cannot be moved above it.
  v[tvCipher] = CipherOf(Values);
  v[tvHeadcount] = Int(Values, "ЧСЛ");
  v[tvWomen] = Int(Values, "ЖЕН");
  return v;
}

// Table 1's lines by their codes, as the window's labels name them.
const std::pair<const char *, const char *> Table1Rows[] = {
    {"1", "Задолженность за плательщиком страховых взносов (страхователем) на начало расчетного "
          "периода"},
    {"2", "Начислено к уплате страховых взносов"},
    {"3", "Начислено страховых взносов по актам проверок"},
    {"4", "Начислено страховых взносов плательщиком страховых взносов (страхователем) за прошлые "
          "расчетные периоды"},
    {"5", "Не принято к зачету расходов территориальным органом Фонда за прошлые расчетные "
          "периоды"},
    {"6", "Получено от территориального органа Фонда в возмещение произведенных расходов"},
    {"7", "Возврат (зачет) сумм излишне уплаченных (взысканных) страховых взносов"},
    {"8", "Всего (сумма стр.1+2+3+4+5+6+7)"},
    {"9", "Задолженность за территориальным органом Фонда на конец отчетного (расчетного) "
          "периода"},
    {"10", "за счет превышения расходов"},
    {"11", "за счет переплаты страховых взносов"},
    {"12", "Задолженность за территориальным органом Фонда на начало расчетного периода"},
    {"13", "за счет превышения расходов"},
    {"14", "за счет переплаты страховых взносов"},
    {"15", "Расходы на цели обязательного социального страхования"},
    {"16", "Уплачено страховых взносов"},
    {"17", "Списанная сумма задолженности страхователя"},
    {"18", "Всего (стр. 12+15+16+17)"},
    {"19", "Задолженность за плательщиком страховых взнсов (страхователем) на конец отчетного "
           "(расчетного) периода"},
    {"20", "в том числе недоимка"},
};
// Searches the list in order and compares whole codes, so "1" does not match "10". A code that is
// not listed gives an empty caption, not an error.
std::string T1(const std::string &Code) {
  for (const auto &[code, caption] : Table1Rows)
    if (Code == code)
      return caption;
  // Table1PageWrite would then print the code and the sum beside an empty name.
  return {};
}

// Both texts open a bracket that Table2LinesWrite closes after the underlined count. For a count
// of 5 the line reads "(число случаев", the underlined " 5 " and ")", so a bracket added here
// would be doubled.
const char *const Cases = "(число случаев ";
const char *const Recipients = "(количество получателей";
const std::vector<TTable2Line> Table2Rows = {
    {false,
     {"Пособия по временной нетрудоспособности (без учета пособий, выплаченных в пользу "
      "работающих иностранных граждан и лиц без гражданства, временно пребывающих в Российской "
      "Федерации, кроме лиц, являющихся гражданами государств-членов ЕАЭС*)"},
     Cases},
    {true, {"из них:", "по внешнему совместительству"}, Cases},
    {false,
     {"Пособия по временной нетрудоспособности работающим иностранным гражданам и лицам без "
      "гражданства, временно пребывающим в Российской Федерации, кроме лиц, являющихся "
      "гражданами государств - членов ЕАЭС"},
     Cases},
    {true, {"из них:", "по внешнему совместительству"}, Cases},
    {false, {"По беременности и родам"}, Cases},
    {true, {"из них:", "по внешнему совместительству"}, Cases},
    {false,
     {"Единовременное пособие женщинам, вставшим на учет в медицинских учреждениях в ранние "
      "сроки беременности"},
     nullptr},
    {false, {"Единовременное пособие при рождении ребенка"}, nullptr},
    {false, {"Ежемесячное пособие по уходу за ребенком"}, Recipients},
    {true, {"в том числе:", "по уходу за первым ребенком"}, Recipients},
    {true, {"по уходу за вторым и последующими детьми"}, Recipients},
    {false, {"Оплата дополнительных выходных дней для ухода за детьми-инвалидами"}, nullptr},
    {false,
     {"Страховые взносы в государственные внебюджетные фонды, начисленные на оплату "
      "дополнительных выходных дней для ухода за детьми-инвалидами"},
     nullptr},
    {false,
     {"Социальное пособие на погребение или возмещение стоимости гарантированного перечня услуг "
      "по погребению"},
     nullptr},
    {false, {"ИТОГО (сумма строк 1+3+5+7+8+9+12+13+14)"}, nullptr},
    {false, {"Справочно: начисленные и невыплаченные пособия "}, nullptr},
};

// A page of a plain table: its captions, columns, head, lines (name, indent, code) over the
// values keyed Key + line + "c" + column from 3 on, and the notes after the foot.
struct TPlainLine {
  // Borrowed, not copied: the characters must outlive the line. String literals do; the lines made
  // by LinesOf depend on the strings of the list they were made from.
  const char *Name;
  int Indent = 0;
};
// Describes a table whose lines differ just in name and indent, so that one writer serves tables
// 4, 4.1, 4.2, 8 and 9. A line's code is not stored: it is its position in Lines plus one, and it
// is also part of the value keys, so inserting a line shifts the codes and keys of those after it.
struct TPlainTable {
  // A null Subtitle leaves out both the subtitle and the empty paragraph after it. Number is
  // borrowed as well, which lets the page writers point it at their own argument.
  const char *Number, *Title, *Subtitle;
  // The units' line under the title, else an empty paragraph.
  bool Units = false;
  // The first two widths are the name and the code, the rest are value columns; index 2 is column
  // 3 of the keys.
  std::vector<int> Widths;
  // Read by the index of Widths, so it needs at least as many entries as there are widths.
  std::vector<const char *> Head;
  // Height of the lines below the head. The head and the number row are 284 high; a body of 284
  // too can share their definition when rows are reused, while one of 1134 opens its own at the
  // first line.
  int BodyHeight;
  // Prefix of the value keys, also the name under which TableTexts finds the table. Table 4 has
  // "T42s", so its third line's fourth column is read from "T42s3c4".
  std::string Key;
  std::vector<TPlainLine> Lines;
};

// The notes of table 4.1, as the tab's memo holds them.
// clang-format off
const char *const Table41Notes[] = {
    "* К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ относятся организации и индивидуальные предприниматели, применяющие упрощенную систему налогообложения, основным видом экономической деятельности (классифицируемым в соответствии с Общероссийским классификатором видов экономической деятельности ОК 029-2001 (КДЕС Ред. 1) которых являются:",
    "а) производство пищевых продуктов (код ОКВЭД 15.1 - 15.8); ",
    "б) производство минеральных вод и других безалкогольных напитков (код ОКВЭД 15.98); ",
    "в) текстильное и швейное производство (код ОКВЭД 17, 18); ",
    "г) производство кожи, изделий из кожи и производство обуви (код ОКВЭД 19); ",
    "д) обработка древесины и производство изделий из дерева (код ОКВЭД 20); ",
    "е) химическое производство (код ОКВЭД 24); ",
    "ж) производство резиновых и пластмассовых изделий (код ОКВЭД 25); ",
    "з) производство прочих неметаллических минеральных продуктов (код ОКВЭД 26); ",
    "и) производство готовых металлических изделий (код ОКВЭД 28); ",
    "к) производство машин и оборудования (код ОКВЭД 29); ",
    "л) производство электрооборудования, электронного и оптического оборудования (код ОКВЭД 30 - 33); ",
    "м) производство транспортных средств и оборудования (код ОКВЭД 34, 35); ",
    "н) производство мебели (код ОКВЭД 36.1); ",
    "о) производство спортивных товаров (код ОКВЭД 36.4); ",
    "п) производство игр и игрушек (код ОКВЭД 36.5); ",
    "р) научные исследования и разработки (код ОКВЭД 73); ",
    "с) образование (код ОКВЭД 80); ",
    "т) здравоохранение и предоставление социальных услуг (код ОКВЭД 85); ",
    "у) деятельность спортивных объектов (код ОКВЭД 92.61); ",
    "ф) прочая деятельность в области спорта (код ОКВЭД 92.62); ",
    "х) обработка вторичного сырья (код ОКВЭД 37); ",
    "ц) строительство (код ОКВЭД 45); ",
    "ч) техническое обслуживание и ремонт автотранспортных средств (код ОКВЭД 50.2); ",
    "ш) удаление сточных вод, отходов и аналогичная деятельность (код ОКВЭД 90); ",
    "щ) транспорт и связь (код ОКВЭД 60 - 64);\"",
    "ы) предоставление персональных услуг (код ОКВЭД 93); ",
    "э) производство целлюлозы, древесной массы, бумаги, картона и изделий из них (код ОКВЭД 21); ",
    "ю) производство музыкальных инструментов (код ОКВЭД 36.3); ",
    "я) производство различной продукции, не включенной в другие группировки (код ОКВЭД 36.6); ",
    "я.1) ремонт бытовых изделий и предметов личного пользования (код ОКВЭД 52.7); ",
    "я.2) управление недвижимым имуществом (код ОКВЭД 70.32); ",
    "я.3) деятельность, связанная с производством, прокатом и показом фильмов (код ОКВЭД 92.1); ",
    "я.4) деятельность библиотек, архивов, учреждений клубного типа (за исключением деятельности клубов) (код ОКВЭД 92.51); ",
    "я.5) деятельность музеев и охрана исторических мест и зданий (код ОКВЭД 92.52); ",
    "я.6) деятельность ботанических садов, зоопарков и заповедников (код ОКВЭД 92.53); ",
    "я.7) деятельность, связанная с использованием вычислительной техники и информационных технологий (код ОКВЭД 72), за исключением организаций и индивидуальных предпринимателей, указанных в пунктах 5 и 6 части 1 статьи 58 Федерального закона от 24 июля 2009 г.№ 212-ФЗ; ",
    "я.8) розничная торговля фармацевтическими и медицинскими товарами, ортопедическими изделиями (код ОКВЭД 52.31, 52.32); ",
    "я. 9) производство гнутых стальных профилей (код ОКВЭД 27.33); ",
    "я.10) производство стальной проволоки (код ОКВЭД 27.34). ",
    "** Собрание законодательства Российской Федерации, 2000, №32, ст.3340; 2005, №30, ст.3112; 2008, №30, ст.3611; 2014, №48, ст.6657.",
};
// clang-format on

const TPlainTable Table4{
    "Таблица 4",
    "ПРАВО ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА СТРАХОВЫХ ВЗНОСОВ ПЛАТЕЛЬЩИКАМИ СТРАХОВЫХ ВЗНОСОВ "
    "(СТРАХОВАТЕЛЯМИ), УКАЗАННЫМИ В ПУНКТЕ 6 ЧАСТИ 1 СТАТЬИ 58 ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ "
    "2009 Г. №212-ФЗ",
    "ДЛЯ ОРГАНИЗАЦИЙ, ОСУЩЕСТВЛЯЮЩИХ ДЕЯТЕЛЬНОСТЬ В ОБЛАСТИ ИНФОРМАЦИОННЫХ ТЕХНОЛОГИЙ (ЗА "
    "ИСКЛЮЧЕНИЕМ ОРГАНИЗАЦИЙ, ЗАКЛЮЧИВШИХ С ОРГАНАМИ УПРАВЛЕНИЯ ОСОБЫМИ ЭКОНОМИЧЕСКИМИ ЗОНАМИ "
    "СОГЛАШЕНИЯ ОБ ОСУЩЕСТВЛЕНИИ ТЕХНИКО-ВНЕДРЕНЧЕСКОЙ ДЕЯТЕЛЬНОСТИ И ПРОИЗВОДЯЩИХ ВЫПЛАТЫ "
    "ФИЗИЧЕСКИМ ЛИЦАМ, РАБОТАЮЩИМ В ТЕХНИКО-ВНЕДРЕНЧЕСКОЙ ОСОБОЙ ЭКОНОМИЧЕСКОЙ ЗОНЕ ИЛИ "
    "ПРОМЫШЛЕННО-ПРОИЗВОДСТВЕННОЙ ОСОБОЙ ЭКОНОМИЧЕСКОЙ ЗОНЕ)",
    false,
    {3430, 567, 2835, 2835},
    {"Наименование показателя", "Код строки",
     "По итогам 9-ти месяцев года, предшествующего текущему расчетному периоду",
     "По итогам текущего отчетного (расчетного) периода"},
    1134,
    "T42s",
    {{"Средняя численность работников / среднесписочная численность работников (чел.)"},
     {"Сумма доходов, определяемая в соответствии со статьей 248 Налогового кодекса Российской "
      "Федерации*, всего (руб.)"},
     {"из них: сумма доходов, определяемая исходя из критериев, указанных в пункте 2 части 2.1 "
      "или пункте 2 части 2.2 статьи 57 Федерального закона от 24 июля 2009 г. №212-ФЗ (руб.)"},
     // The caption's line feed runs on in the document.
     {"Доля доходов, определяемая в целях применения части 5 статьи 58 Федерального закона от 24 "
      "июля 2009 г. № 212-ФЗ (%) (стр.3 / стр.2) х 100"}}};

// The key's number runs ahead of the printed one: table 4.1 reads "T43s" and is printed for the
// tick "R1T43ok". With three columns its values are "T43s1c3" to "T43s3c3".
const TPlainTable Table41{
    "Таблица 4.1",
    "РАСЧЕТ СООТВЕТСТВИЯ УСЛОВИЙ НА ПРАВО ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА СТРАХОВЫХ ВЗНОСОВ "
    "ПЛАТЕЛЬЩИКАМИ СТРАХОВЫХ ВЗНОСОВ (СТРАХОВАТЕЛЯМИ), УКАЗАННЫМИ В ПУНКТЕ 8 ЧАСТИ 1 СТАТЬИ 58 "
    "ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 2009 Г. №212-ФЗ*",
    nullptr,
    false,
    {4564, 567, 4536},
    {"Наименование показателя", "Код строк", "С начала отчетного (расчетного) периода"},
    1134,
    "T43s",
    {{"Сумма доходов, определяемая в соответствии со статьей 346.15 Налогового кодекса "
      "Российской Федерации**, всего (руб.)"},
     {"из них: сумма доходов, определяемая в целях применения части 1.4 статьи 58 Федерального "
      "закона от 24 июля 2009 г. №212-ФЗ (руб.)",
      284},
     {"Доля доходов, определяемая в целях применения части 1.4 статьи 58 Федерального закона от "
      "24 июля 2009 г. №212-ФЗ (%) (стр.2 / стр.1) х 100"}}};

// The body height equals that of the two rows above it, so with reuse on, the rows from the number
// row down all stand under the head's definition.
const TPlainTable Table42{
    "Таблица 4.2",
    "РАСЧЕТ СООТВЕТСТВИЯ УСЛОВИЙ НА ПРАВО ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА СТРАХОВЫХ ВЗНОСОВ "
    "ПЛАТЕЛЬЩИКАМИ СТРАХОВЫХ ВЗНОСОВ (СТРАХОВАТЕЛЯМИ), УКАЗАННЫМИ В ПУНКТЕ 11 ЧАСТИ 1 СТАТЬИ 58 "
    "ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 2009 Г. №212-ФЗ",
    "ДЛЯ НЕКОММЕРЧЕСКИХ ОРГАНИЗАЦИЙ (ЗА ИСКЛЮЧЕНИЕМ ГОСУДАРСТВЕННЫХ (МУНИЦИПАЛЬНЫХ) "
    "УЧРЕЖДЕНИЙ), ЗАРЕГИСТРИРОВАННЫХ В УСТАНОВЛЕННОМ ПОРЯДКЕ, ПРИМЕНЯЮЩИХ УПРОЩЕННУЮ СИСТЕМУ "
    "НАЛОГООБЛОЖЕНИЯ И ОСУЩЕСТВЛЯЮЩИХ ДЕЯТЕЛЬНОСТЬ В ОБЛАСТИ СОЦИАЛЬНОГО ОБСЛУЖИВАНИЯ НАСЕЛЕНИЯ, "
    "НАУЧНЫХ ИССЛЕДОВАНИЙ И РАЗРАБОТОК, ОБРАЗОВАНИЯ, ЗДРАВООХРАНЕНИЯ, КУЛЬТУРЫ И ИСКУССТВА "
    "(ДЕЯТЕЛЬНОСТЬ ТЕАТРОВ, БИБЛИОТЕК, МУЗЕЕВ И АРХИВОВ) И МАССОВОГО СПОРТА (ЗА ИСКЛЮЧЕНИЕМ "
    "ПРОФЕССИОНАЛЬНОГО)",
    false,
    {5698, 567, 1701, 1701},
    {"Наименование показателя", "Код строки",
     "По итогам года, предшествующего текущему расчетному периоду",
     "По итогам текущего расчетного периода"},
    284,
    "T44s",
    {{"Сумма доходов*, всего (руб.)"},
     {"из них: сумма доходов в виде целевых поступлений на содержание некоммерческих организаций "
      "и ведение ими уставной деятельности, поименованной в пункте 11 части 1 статьи 58 "
      "Федерального закона от 24 июля 2009 г. №212-ФЗ, определяемых в соответствии с пунктом 2 "
      "статьи 251 Налогового кодекса Российской Федерации (руб.)"},
     {"сумма доходов в виде грантов, получаемых для осуществления деятельности, поименованной в "
      "пункте 11 части 1 статьи 58 Федерального закона от 24 июля 2009 г. №212-ФЗ, определяемых "
      "в соответствии с подпунктом 14 пункта 1 статьи 251 Налогового кодекса Российской "
      "Федерации** (руб.)"},
     {"сумма доходов от осуществления видов экономической деятельности, указанных в подпунктах "
      "р - ф, я.4 - я.6 пункта 8 части 1 статьи 58 Федерального закона от 24 июля 2009 г. "
      "№212-ФЗ (руб.)"},
     {"Доля доходов, определяемая в целях применения части 5.1 статьи 58 Федерального закона от "
      "24 июля 2009 г. №212-ФЗ (%) (с.2 + с.3 + с.4) / с.1) х 100"}}};

// The plain table's lines of a list of names (and whether each stands indented).
std::vector<TPlainLine> LinesOf(const std::vector<std::pair<std::string, bool>> &Names) {
  // The lines keep pointers into the strings of Names, so that list must stay alive and unchanged
  // as long as the lines are used.
  std::vector<TPlainLine> lines;
  // Binding by reference matters: a copied pair would end with its turn of the loop and leave the
  // pointer taken by c_str() dangling.
  for (const auto &[name, indented] : Names)
    lines.push_back({name.c_str(), indented ? 284 : 0});
  return lines;
}

// Its names come from the list that Table3NamesOf2016 gives, not from Table3Rows in this
// namespace, which belongs to section I. The list's order decides the line codes and the keys
// "T8s1c3", "T8s1c4" and so on.
const TPlainTable Table8{
    "Таблица 8",
    "РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И "
    "ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ",
    nullptr,
    true,
    {4848, 850, 1701, 2268},
    {"Наименование статей", "Код строки", "Количество дней", "Сумма (руб., коп.)"},
    284,
    "T8s",
    LinesOf(Table3NamesOf2016())};

// Tables8And9PageWrite writes this table's caption itself and then calls the body writer, so Units
// and Subtitle have no effect on that page; Number and Title are still read from here.
const TPlainTable Table9{
    "Таблица 9",
    "ЧИСЛЕННОСТЬ ПОСТРАДАВШИХ (ЗАСТРАХОВАННЫХ) ПО СТРАХОВЫМ СЛУЧАЯМ, ПРОИЗОШЕДШИМ (ВПЕРВЫЕ "
    "УСТАНОВЛЕННЫМ) В ОТЧЕТНОМ ПЕРИОДЕ ",
    nullptr,
    false,
    {4848, 850, 3969},
    {"Наименование показателя", "Код строк", "Численность пострадавших человек"},
    284,
    "T9s",
    LinesOf(Table4NamesOf2016())};

// Declared ahead because PlainTableWrite calls it before its definition. It is separate so that
// table 9 can be written under a caption of its own.
void PlainTableBodyWrite(TFssPrint &P, const TPlainTable &T, const TPrintValues &Values,
                         bool Reused);

// The captions and the table of a plain table, up to its last line; Reused: a line as high as
// the line before under its definition.
void PlainTableWrite(TFssPrint &P, const TPlainTable &T, const TPrintValues &Values,
                     bool Reused = false) {
  // The order of number, title, subtitle and grid on the page is the order of these calls; the
  // page head must already be written and the foot is left to the caller.
  P.CaptionWrite(T.Number, T.Title, T.Units);
  if (!T.Units)
    P.Page.ParWrite();
  if (T.Subtitle) {
    P.Page.TextParWrite(T.Subtitle, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
    P.Page.ParWrite();
  }
  PlainTableBodyWrite(P, T, Values, Reused);
}

// A plain table's head and lines.
void PlainTableBodyWrite(TFssPrint &P, const TPlainTable &T, const TPrintValues &Values,
                         bool Reused) {
  // The head and the number row are 284 high whatever the table; the body's height comes from T.
  TPrintRow head{284, {}};
  for (size_t c = 0; c < T.Widths.size(); ++c)
    head.Cells.push_back(Mid(T.Widths[c], T.Head[c], 12));
  // The body follows the number row at once, which lets the reuse pass below compare neighbouring
  // heights in one vector.
  std::vector<TPrintRow> rows = {head, Numbers(284, T.Widths, 12)};
  for (size_t r = 0; r < T.Lines.size(); ++r) {
    // One number serves twice, as the printed line code and as the line part of the key, so the
    // two cannot drift apart.
    const std::string n = StrOfInt(int(r + 1));
    TPrintRow row{T.BodyHeight,
                  {Name(T.Widths[0], T.Lines[r].Name, 16, T.Lines[r].Indent), Mid(T.Widths[1], n)}};
    // The value columns begin at index 2 while the keys count columns from 1, hence c + 1: for
    // table 4's first line, c = 2 reads "T42s1c3" and c = 3 reads "T42s1c4".
    for (size_t c = 2; c < T.Widths.size(); ++c)
      row.Cells.push_back(Mid(T.Widths[c], V(Values, T.Key + n + "c" + StrOfInt(int(c + 1))), 20));
    rows.push_back(row);
  }
  // A line as high as the line before takes its definition.
  for (size_t r = 1; r < rows.size(); ++r)
    rows[r].Reused = Reused && rows[r].Height == rows[r - 1].Height;
  // Written in one call after the reuse marks are set. For table 4 with reuse on, the heights 284,
  // 284, 1134, 1134, 1134, 1134 give new definitions at the first and third rows alone.
  P.RowsWrite(rows);
}

// The notes after a page's foot, 6 pt.
template <typename TNotes> void NotesWrite(TFssPrint &P, const TNotes &Notes) {
  // A template so that both a plain array of literals and a vector of strings can be passed; the
  // notes keep the order of the container.
  for (const auto &note : Notes)
    P.Page.TextParWrite(note, {.Size = 12});
}

// Table 3's lines by their codes.
const char *const Table3Rows[] = {
    "Суммы выплат и иных вознаграждений, начисленных в пользу физических лиц в соответствии со "
    "статьей 7 Федерального закона от 24 июля 2009 г. №212-ФЗ и в соответствии с международными "
    "договорами",
    "Суммы, не подлежащие обложению страховыми взносами в соответствии со статьей 9 Федерального "
    "закона от 24 июля 2009 г. №212-ФЗ и в соответствии с международными договорами",
    "Суммы, превышающие предельную величину базы для начисления страховых взносов, установленную "
    "в соответствии со статьей 8 Федерального закона от 24 июля 2009 г. №212-ФЗ",
    "Итого база для начисления страховых взносов (стр.1 - стр.2 - стр.3)",
    "сумма выплат и иных вознаграждений, производимых аптечными организациями и индивидуальными "
    "предпринимателями, имеющими лицензию на фармацевтическую деятельность, физическим лицам, "
    "которые в соответствии с Федеральным законом от 21 ноября 2011 года №323-ФЗ \"Об основах "
    "охраны здоровья граждан в Российской Федерации\"* имеют право на занятие фармацевтической "
    "деятельностью или допущены к ее осуществлению",
    "сумма выплат и иных вознаграждений членам экипажей судов, зарегистрированных в Российском "
    "международном реестре судов, за исключением судов, используемых для хранения и перевалки "
    "нефти, нефтепродуктов в морских портах Российской Федерации",
    "сумма выплат и иных вознаграждений, начисленных в пользу физических лиц, занятых в виде "
    "экономической деятельности, указанном в патенте за исключением индивидуальных "
    "предпринимателей, осуществляющих виды предпринимательской деятельности, указанные в "
    "подпунктах 19, 45 - 47 пункта 2 статьи 346.43 Налогового кодекса Российской Федерации",
    "сумма выплат и иных вознаграждений начисленных в пользу иностранных граждан и лиц без "
    "гражданства, временно пребывающих в Российской Федерации, кроме лиц, являющихся гражданами "
    "государств-членов ЕАЭС",
};

// Table 3's head: name, code, the total since the start and the quarter's three months.
const char *const Table3Head[] = {"Наименование показателя",
                                  "Код строки",
                                  "Всего с начала расчетного периода",
                                  "В том числе за последние три месяца отчетного периода",
                                  "1 месяц",
                                  "2 месяц",
                                  "3 месяц"};

// Table 5's groups after its total, whose three columns each the form heads alike.
const char *const Table5GroupNames[] = {
    "Чернобыльская АЭС", "ПО \"Маяк\"", "Семипалатинский полигон", "подразделения особого риска",
    "сведения о дополнительных выплатах в соответствии с Федеральным законом от 29 декабря 2006 "
    "г. №255-ФЗ* (зачет в страховой стаж нестраховых периодов)"};

// The 2016 forms' lines of table 5 by their names and the rows of the window that hold them.
const std::vector<TTable5Line> Lines2016 = {
    {"Пособие по временной нетрудоспособности", "1"},
    {"Пособие по беременности и родам", "2"},
    {"Ежемесячное пособие по уходу за ребенком, всего (стр. 4, 5)", "3"},
    {"в том числе: по уходу за первым ребенком", "4"},
    {"по уходу за вторым и последующими детьми", "5"},
    {"Оплата дополнительных выходных дней для ухода за детьми-инвалидами", "7"},
    {"Страховые взносы в государственные внебюджетные фонды, начисленные на оплату "
     "дополнительных выходных дней для ухода за детьми-инвалидами",
     "8"},
    {"ВСЕГО (строки 1 - 3, 6, 7)", "9"}};

} // namespace

// Gives code outside this unit the names of table 1, which are private here; an unknown code
// yields an empty string. A form's own names passed in TTable1Form are not considered.
std::string Table1Name(const std::string &Code) { return T1(Code); }

// Returns the list itself, not a copy; it lives as long as the program, so callers may keep the
// reference.
const std::vector<TTable2Line> &Table2Lines() { return Table2Rows; }

// Hands out the head and line names of a table by its key prefix, so that other users word them as
// the print does. It knows "T3s" and the five plain tables; another key gives two empty lists.
TTableTexts TableTexts(const std::string &Key) {
  const auto of = [](const TPlainTable &T) {
    TTableTexts t{{T.Head.begin(), T.Head.end()}, {}};
    // A line feed inside a name becomes a blank, so the caller gets the name as one running line.
    for (const TPlainLine &l : T.Lines)
      t.Names.push_back(StrCharReplace(l.Name, '\n', ' '));
    return t;
  };
  // Table 3 is kept as two bare arrays and not as a TPlainTable, so it is answered before the
  // search. Its head has seven texts for six columns, since one of them is the group above the
  // three months.
  if (Key == "T3s")
    return {{std::begin(Table3Head), std::end(Table3Head)},
            {std::begin(Table3Rows), std::end(Table3Rows)}};
  // The list holds pointers, so the tables are not copied for the search. A new plain table has to
  // be added here to be found.
  for (const TPlainTable *t : {&Table4, &Table41, &Table42, &Table8, &Table9})
    if (t->Key == Key)
      return of(*t);
  return {};
}

// An edition with lines of its own replaces the 2016 list as a whole; an empty list means the
// default. The result refers into E or to the constant, so it must not be kept longer than E.
const std::vector<TTable5Line> &Table5Lines(const TPrintPages &E) {
  return E.Table5Lines.empty() ? Lines2016 : E.Table5Lines;
}

// Five captions for the groups after the total, in print order. The total is not among them, so
// the first caption belongs to group 2 in the numbering of Table5Parts.
std::vector<std::string> Table5GroupCaptions() {
  return {std::begin(Table5GroupNames), std::end(Table5GroupNames)};
}

// Group counts from 1, the total, to 6. Groups 4 and 6 have a fixed heading for the days, with its
// word break, while 1, 2, 3 and 5 take the edition's text. The order of the three parts is the
// column order within a group.
std::vector<std::string> Table5Parts(const TPrintPages &E, int Group) {
  return {"число получа- телей", Group == 4 || Group == 6 ? "коли- чество дней" : E.Table5Days,
          "расходы (сумма)"};
}

const char *const Top1Order59 =
    "по начисленным и уплаченным страховым взносам на обязательное социальное страхование на "
    "случай временной нетркдоспособности и в связи с материнством  и по обязательному "
    "социальному страхованию от несчатсных случаев на производстве и профессиональных "
    "заболеваний, а также по расходам на выплату страхового обеспечения";

const char *const Table5TitleOfBudget =
    "РАСШИФРОВКА ВЫПЛАТ, ПРОИЗВЕДЕННЫХ ЗА СЧЕТ СРЕДСТВ, ФИНАНСИРУЕМЫХ ИЗ ФЕДЕРАЛЬНОГО БЮДЖЕТА";

// The file's table of steps carries the order, the keys and the leads; this adds the ticks. To
// move a page or tie it to another tick, change the table, since DocumentWrite follows whatever
// order comes back.
std::vector<TPrintStep> PrintSequence(const std::function<bool(const std::string &Key)> &Ticked) {
  return SequenceOf(Sequence, Ticked);
}

// The four values are matched by position to the members of TFssPageValues, so swapping two of
// them still compiles and prints wrong heads. The flag SeparateBoxed is not a value and is set by
// DocumentWrite.
TFssPageValues PageValuesOf(const TPrintValues &Values) {
  return {V(Values, "StrNum"), V(Values, "ОБСП"), V(Values, "Kod_Podch"), V(Values, "DocDate")};
}

// Writes the page from top to bottom as box rows over one array of values. The common top, address
// and signature blocks are separate writers that take the same array, so the indexes hold for the
// whole page.
void TitlePageWrite(TFssPrint &P, const TPrintPages &E, const TPrintValues &Values) {
  TRtfPage &page = P.Page;
  // Built before any row, because the rows refer to it by index and capture it by reference.
  std::vector<std::string> v = TitleValuesOf(Values);
  // The borderless cells after the KPP, OGRN and telephone boxes each hold a blank.
  v.push_back(std::string(10, ' '));
  // The index of the blank text just appended, so it must be taken after the push_back. It equals
  // tvCount, as the array held exactly that many values before.
  const int blanks = int(v.size()) - 1;
  TitleTopWrite(P, v, E.Order, E.Top0, E.Top1,
                "(03 - I кв.; 06 - полугодие; 09 - 9 месяцев; 12 - год/01, 02 и т.д. - при "
                "обращении за выделением необходимых средствна выплату страхового обеспечения)",
                true,
                {.Notice = Notice20th(),
                 .Underlined = false,
                 .AutoRows = false,
                 .Termination = true,
                 .EmptiesStyled = false});
  // ParAfter defaults to 0, which leaves two rows directly under one another; most calls pass
  // page.ParSize for a spacer after the row.
  const auto row = [&](int Height, std::vector<TRtfRun> Runs, int ParAfter = 0) {
    page.BoxRowWrite({Height, std::move(Runs), ParAfter}, v);
  };
  // Takes its text from the blanks slot and has no sides, so a run of these cells fills space
  // without showing as boxes.
  const auto blank = [blanks](int Count) {
    return TRtfRun{.Count = Count, .Sides = RtfNoSides, .Value = blanks};
  };
  // The gap after the boxes makes up for their number: 1135 after twelve, 1987 after nine, 283
  // after fifteen. Three boxes are worth 852, or 284 each, so the next gap starts at the same
  // place in all four rows.
  row(340,
      {Lab(1162, "ИНН", R, RtfAlignCentre), Box(12, tcINN), Gap(1135, L), Gap(850, R),
       Gap(3120, L)},
      page.ParSize);
  // Nine boxes, hence the widest gap of the four rows. The ten blank cells stand at the right,
  // where they show no frame.
  row(340,
      {Lab(1162, "КПП", R, RtfAlignCentre), Box(9, tcKPP), Gap(1987, L), Gap(850), blank(10),
       Gap(284)},
      page.ParSize);
  row(340,
      {Lab(1162, "ОГРН (ОГРНИП)", R, RtfAlignCentre), Box(15, tcOGRN), Gap(283, L), Gap(850),
       blank(2), Gap(2556)},
      page.ParSize);
  // The caption is longer than those of the rows above at the same width of 1162, so it is set at
  // 12 half-points, that is 6 pt.
  row(340,
      {Lab(1162, "Номер контактного телефона", R, RtfAlignCentre, 12), Box(15, tcPhone),
       Gap(283, L), Gap(850), blank(4), Gap(1988)},
      page.ParSize);
  // Height 0 lets the row grow with its text, unlike the boxed rows of a fixed 340 above. The
  // cipher's nine boxes read the slot filled by CipherOf.
  row(0,
      {Gap(595, R), Field(1701, tcPostal), Lab(3118, "Адрес регистрации", L, RtfAlignCentre),
       Gap(283), Lab(1417, "Шифр страхователя", R, RtfAlignCentre), Box(9, tvCipher)},
      page.ParSize);
  TitleAddressWrite(page, v, E.Address);
  // The three boxes are separate runs because the middle one has a width of its own, 283. The
  // headcount's caption comes from the edition and is trimmed before printing.
  row(284,
      {Lab(3997, StrTrim(E.Headcount), R), Field(1134, tvHeadcount), Gap(283, L),
       Lab(2835, "Расчет представлен на", R), Box(1, tcPages), Box(1, tcPages, 283),
       Box(1, tcPages), Lab(567, "стр.", L, RtfAlignLeft)},
      page.ParSize);
  // No spacer follows, so "из них:" stays joined to the women's row. The closing gap of 1418
  // covers what the neighbouring rows fill with boxes and a word: 284 + 283 + 284 + 567.
  row(0, {Lab(3997, "из них:"), Gap(1134), Gap(283), Lab(2835, "с приложением подтверждающих"),
          Gap(1418)});
  // Has the same widths as the row of the pages two rows above, so the boxes of both counts stand
  // under one another.
  row(284,
      {Lab(3997, "женщин", R), Field(1134, tvWomen), Gap(283, L),
       Lab(2835, "документов или их копий на", R), Box(1, tcSheets), Box(1, tcSheets, 283),
       Box(1, tcSheets), Lab(567, "листах", L, RtfAlignLeft)},
      page.ParSize);
  // Comes last, as the block closes the page; whether the fund's boxes are left blank is the
  // edition's choice.
  TitleSignWrite(page, v, RtfAlignRight, E.FundBoxesBlank, true);
}

void Table1PageWrite(TFssPrint &P, const TPrintValues &Values, const TTable1Form &F) {
  TRtfPage &page = P.Page;
  // A form may rename single lines: a code found in F.Names takes that name, the others fall back
  // to T1.
  const auto named = [&F](const std::string &Code) {
    const auto it = F.Names.find(Code);
    return it == F.Names.end() ? T1(Code) : it->second;
  };
  P.HeadWrite(true);
  page.TextParWrite(HeadingOf(Headings(), "LabelR1T1_Top0"),
                    {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  page.ParWrite();
  // The OKVED code as typed, one character a box.
  if (F.Band)
    BandWrite(page, 1729, "Код по ОКВЕД", V(Values, "OKVED"), 8, true, RtfAlignLeft);
  const std::string title = HeadingOf(Headings(), "LabelR1T1_Top1");
  // The 2014 layout puts the title above the line of unit and number; the other branch leaves the
  // order to CaptionWrite.
  if (F.Form2014) {
    if (F.Band)
      page.ParWrite();
    page.TextParWrite(title, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
    page.TextParWrite("(руб. коп.)    Таблица 1", {.Size = 16, .Align = RtfAlignRight});
  } else {
    P.CaptionWrite(HeadingOf(Headings(), "LabelR1T1_Top2"), title);
  }
  using TCells = std::vector<TPrintCell>;
  // The widths of a half: name, its sub-name and sub-value, code, sum.
  struct THalf {
    // Name must equal Label + Part, because a sub-line splits the name cell in two and its code
    // and sum have to stay under those of the line.
    int Name, Label, Part, Code, Sum;
  };
  // Left: 2013 + 1134 = 3147; right: 1985 + 1134 = 3119. With code and sum the halves are 4706 and
  // 4678 wide, and with the gap of 283 a row is 9667. The empty cell of 4961 used further down is
  // the gap plus the right half.
  const THalf left{3147, 2013, 1134, 425, 1134}, right{3119, 1985, 1134, 425, 1134};
  const auto val = [&Values](const std::string &Key) { return V(Values, Key); };
  // Merge 1 starts a vertical merge and 0 means none; the continued cells come from other helpers.
  // VAlign 5 puts the text at the foot of the cell.
  const auto cell = [](int W, const std::string &Text, int Merge = 0, int VAlign = 2) {
    return TPrintCell{W, Text, RtfAlignCentre, 16, false, RtfSides, Merge, VAlign};
  };
  // A line of the table: name, code, sum; Merge 1 starts merges of all three, Merge 3 of code
  // and sum only.
  const auto line = [&](const THalf &S, const std::string &Code, int Merge = 0) {
    return TCells{cell(S.Name, named(Code), Merge == 1 ? 1 : 0),
                  cell(S.Code, Code, Merge ? 1 : 0, 5),
                  cell(S.Sum, val("T1s" + Code + "c3"), Merge ? 1 : 0, 5)};
  };
  // The row below a line started with Merge 1: all three cells continue. Without that start above
  // there is nothing for them to continue.
  const auto merged = [&](const THalf &S) {
    return TCells{On(S.Name), OnFoot(S.Code), OnFoot(S.Sum)};
  };
  // A sub-line of a line: its sub-name and sub-value beside the merged code and sum; the values
  // of the left half stand at the foot of their cells but line 6's.
  const auto sub = [&](const THalf &S, const std::string &Label, const std::string &Key,
                       int Merge = 0) {
    const bool line6 = &S == &left && Key.starts_with("T1s6c");
    const bool foot = &S == &left && (F.Line6Foot || !line6);
    TPrintCell value = cell(S.Part, val(Key), Merge, foot ? 5 : 2);
    // Declared is set apart from the cell's width, which stays 1134, so the half still adds up
    // while the row states 1162 for this value.
    if (line6 && F.Line6Declared1162)
      value.Declared = 1162;
    // Code and sum are continued here, so a sub-line must follow a line started with Merge 1 or 3,
    // or another sub-line of it.
    return TCells{cell(S.Label, Label, Merge), value, OnFoot(S.Code), OnFoot(S.Sum)};
  };
  const std::string start = "на начало отчетного периода",
                    last = "за последние три месяца отчетного периода";
  const char *const months[] = {"1 месяц", "2 месяц", "3 месяц"};
  // "в том числе" beside the first of two lines and merged down to the second; the name of
  // line 10 stands at the foot of its cell, line 11's too where the form has it so.
  const auto among = [&](int Lead, int Name, int Merge, const std::string &Code) {
    const bool foot = Lead == 737 && (Code == "10" || F.Line11Foot);
    // Merge 2 continues the lead cell begun by the call before it with Merge 1. In the left half
    // 737 + 2410 = 3147, the width of a name; at the right 709 + F.AmongWidth has to fill the 3119
    // likewise.
    return TCells{Merge == 2 ? On(Lead) : cell(Lead, "в том числе", 1),
                  cell(Name, named(Code), 0, foot ? 5 : 2), cell(425, Code, 0, 5),
                  cell(1134, val("T1s" + Code + "c3"), 0, 5)};
  };
  const auto order = [&](int N) {
    const std::string n = StrOfInt(N);
    return TCells{cell(1134, val("T1s16c1pd" + n)), cell(851, val("T1s16c1pn" + n)),
                  cell(1134, val("T1s16c1Sym" + n)), OnFoot(right.Code), OnFoot(right.Sum)};
  };
  const auto head = [&](int Width, const std::string &A, const std::string &B,
                        const std::string &C) {
    return TCells{{Width, A, RtfAlignCentre, 12},
                  {425, B, RtfAlignCentre, 12},
                  {1134, C, RtfAlignCentre, 12}};
  };
  // One printed row as two halves, kept apart until the end so that the gap or the closing cell
  // can be added in one place.
  struct TLine {
    TCells Left, Right; // no right cells: the left half alone, without the gap
    // Set it just where widths, merges and alignment repeat the row above, since a reused row is
    // drawn under that row's definition. It takes effect when the form reuses rows and the line
    // has a right half.
    bool Same = false;  // the cells of the line before it
  };
  std::vector<TLine> lines = {
      {head(left.Name, "Наименование показателя", "Код строки", "Сумма"),
       head(right.Name, "Наименование показателя", "Код строки", "Сумма")},
      {head(left.Name, "1", "2", "3"), head(right.Name, "1", "2", "3"), true},
      {line(left, "1", 1), line(right, "12")},
      {merged(left), among(709, F.AmongWidth, 1, "13")},
      {merged(left), among(709, F.AmongWidth, 2, "14")},
      {line(left, "2", 3), line(right, "15", 3)},
      {sub(left, start, "T1s2c1d1"), sub(right, start, "T1s15c1d1")},
      {sub(left, last, "T1s2c1d2"), sub(right, last, "T1s15c1d2"), true},
  };
  // The months have the cells of the sub-line before them, so the marks run on from there;
  // months[] counts from 0 and the keys from 1.
  for (int m = 1; m <= 3; ++m)
    lines.push_back({sub(left, months[m - 1], "T1s2c1Sym" + StrOfInt(m)),
                     sub(right, months[m - 1], "T1s15c1Sym" + StrOfInt(m)), true});
  // Starts the merges of code and sum for both lines; at the right they run down through the head
  // of the payment orders to the third month.
  lines.push_back({line(left, "3", 3), line(right, "16", 3)});
  lines.push_back({sub(left, start, "T1s3c1d1"), sub(right, start, "T1s16c1d1")});
  // Merge 1 on the left sub-name and its value, as the right half needs one more row for the head
  // of the orders; the next row continues both cells.
  lines.push_back({sub(left, last, "T1s3c1d2", 1), sub(right, last, "T1s16c1d2")});
  // The head over the payment orders. Its second cell of 1985 covers the number and the sum below
  // it, 851 + 1134.
  lines.push_back(
      {{On(left.Label), OnFoot(left.Part), OnFoot(left.Code), OnFoot(left.Sum)},
       {cell(1134, "дата"), cell(1985, "№ платеж. поруч"), OnFoot(right.Code), OnFoot(right.Sum)}});
  // The first month splits the right half into other cells than the head above, so reuse starts
  // with the second.
  for (int m = 1; m <= 3; ++m)
    lines.push_back({sub(left, months[m - 1], "T1s3c1Sym" + StrOfInt(m)), order(m), m > 1});
  lines.push_back({line(left, "4", F.Line4Merged ? 3 : 0), line(right, "17")});
  lines.push_back({line(left, "5", 3), line(right, "18")});
  lines.push_back({sub(left, start, "T1s5c1d1"), line(right, "19", 1)});
  lines.push_back({sub(left, last, "T1s5c1d2"), merged(right)});
  lines.push_back({sub(left, months[0], "T1s5c1Sym1"), line(right, "20", 1)});
  for (int m = 2; m <= 3; ++m)
    lines.push_back({sub(left, months[m - 1], "T1s5c1Sym" + StrOfInt(m)), merged(right), m > 2});
  lines.push_back({line(left, "6", 3), {}});
  lines.push_back({sub(left, start, "T1s6c1d1"), {}});
  lines.push_back({sub(left, last, "T1s6c1d2"), {}, true});
  for (int m = 1; m <= 3; ++m)
    lines.push_back({sub(left, months[m - 1], "T1s6c1Sym" + StrOfInt(m)), {}, true});
  for (const char *code : {"7", "8", "9"})
    lines.push_back({line(left, code), {}, std::string(code) != "7"});
  lines.push_back({among(737, 2410, 1, "10"), {}});
  lines.push_back({among(737, 2410, 2, "11"), {}});
  std::vector<TPrintRow> rows;
  for (const TLine &l : lines) {
    // Height 0 leaves the rows as high as their text, which varies much from name to name.
    TPrintRow r{0, l.Left};
    // The left half alone defines each of its lines: a line without a definition of its own
    // below a narrower one LibreOffice stretches across the table's full width.
    r.Reused = F.RowsReused && l.Same && !l.Right.empty();
    if (!l.Right.empty()) {
      // The gap takes its line's size: 6 pt in the two head lines, 8 pt below them.
      r.Cells.push_back({283, "", RtfAlignCentre, l.Left.front().Size, false, RtfSideLines});
      r.Cells.insert(r.Cells.end(), l.Right.begin(), l.Right.end());
    } else {
      // The left half's lines below the right half end in an empty cell without lines to the
      // right edge: LibreOffice stretches a row that ends short across the table's width.
      r.Cells.push_back({4961, "", RtfAlignCentre, 16, false, RtfNoSides});
    }
    rows.push_back(r);
  }
  // Passed on as one table; merges run across many rows, so nothing may be written between them.
  P.RowsWrite(rows);
  PageClose(P);
}

// The head goes out as ordinary rows, the body through Table2LinesWrite, which needs several
// paragraphs in one cell. The same widths go to both, so the columns meet.
void Table2PageWrite(TFssPrint &P, const TPrintValues &Values, const TPrintPages &E) {
  TRtfPage &page = P.Page;
  P.HeadWrite(true);
  P.CaptionWrite(HeadingOf(Headings(), "LabelR1T2_Top1"), HeadingOf(Headings(), "LabelR1T2_Top0"));
  // Adds up to 9667, the width of table 1's grid. The last two columns together form the head cell
  // "Расходы", 3402 wide.
  const std::vector<int> w = {4564, 567, 1134, 1701, 1701};
  P.RowsWrite(
      {{0,
        {Down(w[0], "Наименование статей расходов", 12), Down(w[1], "Код строки", 12),
         Down(w[2], "Количество дней, выплат, пособий", 12), Mid(w[3] + w[4], "Расходы", 12)}},
       {0,
        {On(w[0]), On(w[1]), On(w[2]), Mid(w[3], "Всего", 12),
         Mid(w[4], "в т. ч. выплаты за счет средств, финансируемых из федерального бюджета", 12)}},
       // The column numbers under a row definition of their own (fault mended: under the head's,
       // whose first three cells continue its merges, LibreOffice drops the numbers 1 to 3).
       Numbers(0, w, 12)});
  Table2LinesWrite(page, w, Table2Rows, Values, E.Table2Format);
  // The edition sets how many empty paragraphs come before the foot; none are written for 0.
  for (int n = 0; n < E.Table2Format.FootSpacers; ++n)
    page.ParWrite();
  P.FootWrite(true);
}

// Writes RTF text directly: the first cell can hold a heading, several name paragraphs and a
// partly underlined count. The line's position gives its code and its keys. With
// UnderDefinitionBefore the first line has no definition unless F.EachRow is set, so a row of the
// same columns must come right before the call.
void Table2LinesWrite(TRtfPage &Page, const std::vector<int> &Widths,
                      const std::vector<TTable2Line> &Lines, const TPrintValues &Values,
                      const TTable2Format &F, bool UnderDefinitionBefore) {
  std::vector<TRtfCell> cells;
  for (int width : Widths)
    cells.push_back({width, RtfSides});
  // Text has to be escaped already, as it may carry RTF commands of its own. End closes the
  // paragraph's group: "\\par }" goes on in the same cell, "\\cell }" finishes it.
  const auto paragraph = [&F](int Align, bool Bold, int Indent, const std::string &Text,
                              const char *End) {
    std::string par, format;
    RtfParBegin(true, Align, Indent, 0, true, par);
    RtfCharFormat(Bold, Bold, false, 0, true, F.NameSize, format);
    return par + format + Text + End;
  };
  // The data must pass through here before it is joined with commands; a brace or backslash in it
  // would otherwise be read as RTF.
  const auto escaped = [](const std::string &Text) {
    std::string r;
    RtfTextEscape(Text, r);
    return r;
  };
  for (size_t r = 0; r < Lines.size(); ++r) {
    const TTable2Line &row = Lines[r];
    // For the fifth line the key is "T2s5c"; the count is read from "T2s5c1" and the three columns
    // from "T2s5c3" to "T2s5c5".
    const std::string n = StrOfInt(int(r + 1)), key = "T2s" + n + "c";
    // Without EachRow one definition covers all lines: RTF keeps the last row definition until
    // another replaces it.
    if (F.EachRow || (r == 0 && !UnderDefinitionBefore))
      Page.RowDefWrite(F.Height, cells);
    // Ends with "\\par", as the name still has to follow in this cell.
    if (row.Heading)
      Page.Put(paragraph(RtfAlignCentre, false, 0, escaped(row.Heading), "\\par }"));
    for (size_t i = 0; i < row.Name.size(); ++i) {
      // The first column must be closed exactly once, or the cells after it shift by one. The last
      // name closes it if there is no count, else the count does; a line therefore needs at least
      // one name or a count.
      const bool last = i + 1 == row.Name.size() && !row.Count;
      Page.Put(paragraph(RtfAlignLeft, !row.Sub, row.Sub ? 284 : 0, escaped(row.Name[i]),
                         last ? "\\cell }" : "\\par }"));
    }
    // The count underlined with a blank on each side.
    if (row.Count)
      Page.Put(paragraph(RtfAlignLeft, false, 284,
                         escaped(row.Count) + "{\\ul " + escaped(" " + V(Values, key + "1") + " ") +
                             "})",
                         "\\cell }"));
    // The other four columns: the line code at 8 pt and the three values at 10 pt. They come after
    // the "\\cell" of the name, as cells are filled from left to right.
    Page.TextCellsWrite({{RtfAlignCentre, 16, false, n},
                         {RtfAlignCentre, 20, false, V(Values, key + "3")},
                         {RtfAlignCentre, 20, false, V(Values, key + "4")},
                         {RtfAlignCentre, 20, false, V(Values, key + "5")}});
  }
}

// Without a footnote mark: Table4PageWrite puts "** " before it, and another user adds its own.
std::string AccreditationNote() {
  return "В соответствии с пунктом 9 Положения о государственной аккредитации организаций, "
         "осуществляющих деятельность в области информационных технологий, утвержденного "
         "постановлением Правительства Российской Федерации от 6 ноября 2007 г. №758 «О "
         "государственной аккредитации организаций, осуществляющих деятельность в области "
         "информационных технологий» (Собрание законодательства Российской Федерации, 2007, №46, "
         "ст.5597; 2009, №12, ст.1429; 2011, №3, ст.542).";
}

// Copies the notes of table 4.1 into strings for users outside this unit; the print itself passes
// the array directly.
std::vector<std::string> ActivityNotes() {
  return {std::begin(Table41Notes), std::end(Table41Notes)};
}

// The closing "**" refers to the accreditation note, so mark and note have to change together.
std::string RegisterName() {
  return "Сведения из реестра аккредитованных организаций, осуществляющих деятельность в области "
         "информационных технологий**";
}

void Table4PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused,
                     const std::string &Number) {
  P.HeadWrite(true);
  // A copy, as the shared constant must keep its own number for the other callers.
  TPlainTable table = Table4;
  // Points into the caller's string, which lives until this function returns, and the copy does
  // not outlast it.
  table.Number = Number.c_str();
  PlainTableWrite(P, table, Values, Reused);
  P.Page.ParWrite();
  // The accreditation's date and number, apart under the last two columns.
  const std::vector<int> &w = Table4.Widths;
  // The key prefix ends in "c", and the captions returned are used in the order date, then number,
  // matching columns 3 and 4.
  const std::vector<TCellCaption> heads = f2014::RegisterCaptions("T42s5c");
  // Uses table 4's widths so the register stands under its columns. The first two head cells are
  // left without a full frame, which makes the caption row begin at the third column. The code "5"
  // is written out because the line is not in Table4.Lines; a line added there would clash with
  // it.
  P.RowsWrite({{284,
                {{w[0], "", RtfAlignCentre, 12, false, RtfBottom},
                 {w[1], "", RtfAlignCentre, 12, false, RtfBottom | RtfRight},
                 Mid(w[2], heads[0].Caption, 12),
                 Mid(w[3], heads[1].Caption, 12)}},
               {1134,
                {Name(w[0], RegisterName()), Mid(w[1], "5"), Mid(w[2], V(Values, "T42s5c3"), 20),
                 Mid(w[3], V(Values, "T42s5c4"), 20)}}});
  // The foot comes before the notes, so the notes are the last thing on the page.
  PageClose(P);
  NotesWrite(P, std::vector<std::string>{
                    "* Собрание законодательства Российской Федерации, 2000, № 32, ст. 3340; "
                    "2002, № 22, ст. 2026.",
                    "** " + AccreditationNote()});
}

// Differs from table 4 in having no register; its long list of activities follows the foot in
// small type.
void Table41PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused,
                      const std::string &Number) {
  P.HeadWrite(true);
  TPlainTable table = Table41;
  table.Number = Number.c_str();
  PlainTableWrite(P, table, Values, Reused);
  PageClose(P);
  NotesWrite(P, Table41Notes);
}

// The body rows are as low as the head, so Reused covers more rows here than on the pages of
// tables 4 and 4.1.
void Table42PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused,
                      const std::string &Number) {
  P.HeadWrite(true);
  TPlainTable table = Table42;
  table.Number = Number.c_str();
  PlainTableWrite(P, table, Values, Reused);
  PageClose(P);
  NotesWrite(P, std::vector<std::string>{
                    "* При определении объема доходов организации для проверки соответствия "
                    "выполнению условий, установленных частью 5.1 статьи 58 Федерального закона "
                    "от 24 июля 2009 г. №212-ФЗ, учитываются целевые поступления и гранты, "
                    "поступившие и не использованные организацией по итогам предыдущих расчетных "
                    "периодов."});
}

// Prints a list of patents: Rows holds one vector of texts per patent, Totals one for the sum
// line, both read by the same column numbers. An empty list gives the head and the totals line
// alone.
void Table43PageWrite(TFssPrint &P, const std::vector<std::vector<std::string>> &Rows,
                      const std::vector<std::string> &Totals, bool Reused,
                      const std::string &Number, const TPatentTexts &Texts) {
  P.HeadWrite(true);
  P.Page.TextParWrite(Number, {.Size = 16, .Align = RtfAlignRight});
  P.Page.TextParWrite(Texts.Title, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  if (Texts.TitleLine)
    P.Page.TextParWrite("", {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  else
    P.Page.ParWrite();
  // Nine columns of 9667 in all. The head cells over several columns are written as sums of these
  // widths, so a changed width carries through.
  const std::vector<int> w = {312, 1560, 1701, 992, 992, 1134, 992, 992, 992};
  // Each head row one run at 6 pt, the continued cells of a merge too, as every form with this
  // page has it.
  const auto on = [](int Width) { return Mid(Width, "", 12, 2); };
  // Three head rows and the column numbers. The dates' heading fills the first two rows and splits
  // into two cells in the third; "всего" starts in the second row and is continued in the third.
  std::vector<TPrintRow> rows = {
      {284,
       {Down(w[0], "№ п/п", 12), Down(w[1], "№ патента", 12), Down(w[2], Texts.Kind, 12),
        Down(w[3] + w[4], "Сведения из патента", 12),
        Mid(w[5] + w[6] + w[7] + w[8], Texts.Payments, 12)}},
      {284,
       {on(w[0]), on(w[1]), on(w[2]), on(w[3] + w[4]),
        Down(w[5], "всего с начала расчетного периода", 12),
        Mid(w[6] + w[7] + w[8], "в том числе за последние три месяца отчетного периода", 12)}},
      {284,
       {on(w[0]), on(w[1]), on(w[2]), Mid(w[3], "дата начала действия", 12),
        Mid(w[4], "дата окончания действия", 12), on(w[5]), Mid(w[6], "1 месяц", 12),
        Mid(w[7], "2 месяц", 12), Mid(w[8], "3 месяц", 12)}},
      Numbers(284, w, 12)};
  const auto sum = [](int Width, const std::string &Text, bool Bold = false) {
    return TPrintCell{Width, Text, RtfAlignRight, 18, Bold};
  };
  // The payments' columns of the list: since the start and the three months.
  const size_t payments[] = {5, 7, 8, 9};
  for (size_t n = 0; n < Rows.size(); ++n) {
    // A row shorter than expected gives empty cells instead of a read past its end.
    const auto cell = [&](size_t C) {
      return C < Rows[n].size() ? StrTrim(Rows[n][C]) : std::string();
    };
    // A date is read as the list holds it: one with a blank round it is none, an empty cell.
    const auto date = [&](size_t C) {
      return StrTrim(YMDToDateText(C < Rows[n].size() ? Rows[n][C] : std::string(), ""));
    };
    // The list's order is not the table's: the third column joins text 2 and text 1 with " - ",
    // and the dates are texts 3 and 4. The first column is counted here, not read.
    TPrintRow row{284,
                  {Mid(w[0], StrOfInt(int(n + 1)), 18), Mid(w[1], cell(0), 18),
                   Name(w[2], cell(2) + " - " + cell(1), 18), Mid(w[3], date(3), 18),
                   Mid(w[4], date(4), 18)}};
    // Payment c goes under width 5 + c; list column 6 is passed over, so the second payment comes
    // from 7.
    for (size_t c = 0; c < 4; ++c)
      row.Cells.push_back(sum(w[5 + c], cell(payments[c])));
    // Applies to the first patent too: the number row above has the same nine columns and the same
    // height of 284.
    row.Reused = Reused;
    rows.push_back(row);
  }
  // One cell spans the first five columns, 312 + 1560 + 1701 + 992 + 992 = 5557. Its cells differ
  // from a patent's, so the line keeps a definition of its own even when rows are reused.
  TPrintRow total{284,
                  {{w[0] + w[1] + w[2] + w[3] + w[4], "Итого выплат", RtfAlignRight, 18, false,
                    RtfTop | RtfRight}}};
  // A missing total prints as an empty cell. The sums are not worked out from Rows here; they are
  // taken as given.
  for (size_t c = 0; c < 4; ++c)
    total.Cells.push_back(
        sum(w[5 + c], payments[c] < Totals.size() ? StrTrim(Totals[payments[c]]) : std::string(),
            true));
  rows.push_back(total);
  P.RowsWrite(rows);
  PageClose(P);
  P.Page.TextParWrite(Texts.Note, {.Size = 12});
}

// A wide table: two columns for name and code, then six groups of three. The edition decides the
// title, the lines, the days' heading and whether the head is the wide one.
void Table5PageWrite(TFssPrint &P, const TPrintValues &Values, const TPrintPages &E) {
  // A portrait page's head keeps its boxes where the portrait pages have them.
  P.HeadWrite(/*Portrait=*/!E.Table5HeadWide);
  P.CaptionWrite("Таблица 5", E.Table5Title);
  // The six groups of 567 + 567 + 1134 = 2268 make 13608, with the first two columns 15734. The
  // total is the first group; the other five lie under "В том числе", 5 x 2268 = 11340.
  std::vector<int> w = {1729, 397};
  for (int g = 0; g < 6; ++g)
    w.insert(w.end(), {567, 567, 1134});
  // The head rows below the first are each one 6-pt run, their continued cells too.
  const auto on = [](int Width) { return OnAt(Width, 12); };
  // The second and third rows are begun here with their continued cells and completed by the loops
  // below, so rows must not be written before those have run.
  std::vector<TPrintRow> rows = {
      {284,
       {Down(w[0], "Наименование статей", 12), Down(w[1], "Код строки", 10),
        Down(2268, "Всего", 12), Mid(11340, "В том числе", 12)}},
      {284, {on(w[0]), on(w[1]), on(2268)}},
      {284, {on(w[0]), on(w[1])}},
      Numbers(284, w, 12)};
  for (const char *group : Table5GroupNames)
    rows[1].Cells.push_back(Mid(2268, group, 12));
  // The third row has one cell per column, so the number of cells already in it is the index of
  // the next width: it starts at 2 and ends at 19.
  for (int g = 1; g <= 6; ++g)
    for (const std::string &part : Table5Parts(E, g))
      rows[2].Cells.push_back(Mid(w[rows[2].Cells.size()], part, 12));
  const std::vector<TTable5Line> &lines = Table5Lines(E);
  for (size_t l = 0; l < lines.size(); ++l) {
    // The printed code is the position, while the values are found by lines[l].Row. In the 2016
    // list the sixth line prints 6 but reads "T5s7c3" and on, since the rows of the window skip 6.
    TPrintRow row{425, {Name(w[0], lines[l].Name, 12), Mid(w[1], StrOfInt(int(l + 1)))}};
    // Columns 3 to 20 of the keys, eighteen values per line, in the order of the groups.
    for (size_t c = 2; c < w.size(); ++c)
      row.Cells.push_back(Mid(w[c], V(Values, "T5s" + lines[l].Row + "c" + StrOfInt(int(c + 1)))));
    // The first line is 425 high and follows a number row of 284, so it needs a definition of its
    // own.
    row.Reused = E.Table5LinesReused && l > 0;
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  P.Page.ParWrite();
  P.Page.ParWrite();
  // The foot is asked for with false, unlike table 2's portrait page; the two paragraphs before it
  // keep it off the grid.
  P.FootWrite(false);
  NotesWrite(P, std::vector<std::string>{
                    "* Собрание законодательства Российской Федерации, 2007, №1, ст.18; 2009, "
                    "№7, ст.781; №30, ст.3739; 2010, №40, ст.4969; №50, ст.6601; 2011, №9, "
                    "ст.1208; №27, ст.3880; №49, ст.7017; №49, ст.7057; 2012, №53, ст.7601; "
                    "2013, №14, ст.1644; №27, ст.3477; №30, ст.4076; №48, ст.6165; 2014, №14, "
                    "ст.1551; №26, ст.3394, 3398; №30, ст.4217; №49, ст.6915, 6916; 2015, №1, "
                    "ст.48."});
}

// The description under which the 2017 form's writers print section II of these forms. It is built
// once and shared; the page writers below copy it and set the edition's flags in the copy.
const TFss2017Pages &Section2Pages() {
  static const TFss2017Pages pages{
      // Section II's pages print no title page, so no budget box.
      .Budget = false,
      .Rows11 = false,
      .Headings = Headings(),
      .Table1Bands =
          [](TFssPrint &P, const TPrintValues &Values) {
            // Section II has its own activity code, "R2OKVED", apart from the "OKVED" above table
            // 1.
            BandWrite(P.Page, 4564, "Код по ОКВЕД", V(Values, "R2OKVED"), 8, true);
            P.Page.ParWrite();
            BandWrite(P.Page, 4564, "Численность работающих инвалидов", V(Values, "ИНВ"), 6, false);
            P.Page.ParWrite();
            // The two counts have six boxes each and the code eight; the empty paragraph after
            // every band separates it from the next block.
            BandWrite(P.Page, 4564,
                      "Численность работников, занятых на работах с вредными и (или) опасными "
                      "производственными факторами",
                      V(Values, "ВРУС"), 6, false);
            P.Page.ParWrite();
          },
      .Table1Names = Table1NamesOf2016(),
      .Table1Months = "В том числе за последние три месяца отчетного периода",
      // Table 7's names where they differ from the 2017 form's table 2.
      .Table2Names = Table2NamesOf2016(),
      .Table2OrderHeadAlign = RtfAlignLeft,
      // Set by each edition (TPrintPages::Table7HeadCodeVAlign).
      .Table2HeadCodeVAlign = 2,
      .Table2Among10Declared = 0,
      .Table3Names = {},
      .Table4Names = {},
      .ClosePars = 2,
      .Table5Head = {"Наименование показателя", "Код строки",
                     "Общее количество рабочих мест плательщика страховых взносов (страхователя)",
                     "Количество рабочих мест, в отношении условий труда на которых проведена "
                     "специальная оценка условий труда* на начало года",
                     "всего", "в том числе отнесенных к вредным и опасным условиям труда",
                     "Общее число работников, занятых на работах с вредными и (или) опасными "
                     "производственными факторами, подлежащих обязательным предварительным и "
                     "периодическим медицинским осмотрам (чел.)",
                     "Количество работников, занятых на работах с вредными и (или) опасными "
                     "производственными факторами, прошедших обязательные предварительные и "
                     "периодические медицинские осмотры на начало года (чел.)"},
      .Table5Names = {"Проведение специальной оценки условий труда*",
                      "Проведение обязательных предварительных и периодических медицинских "
                      "осмотров работников"},
      // Decided by each edition's print (TPrintPages.RowsReused).
      .Table5LineReused = false,
      .Table11RowsReused = false,
      // Tables 8 and 9 are these forms' own pages.
      .Table3RowsReused = false,
      .Table1RowsReused = false,
      .Table2RowsReused = false,
      .Order = {},
      // Section II's pages print no title page.
      .TopGap = false,
      // Section II's pages only: the title page is the 2016 forms' own.
      .AddressWhole = true,
      .DisabledCaption = {},
      .Address = {.LineHeight = 0, .HouseLed = false},
      .SignSheetsAlign = RtfAlignLeft,
      .HeadcountGaps = false,
      .PostcodeRowEnd = 7086,
      .LandscapeBreakJoined = false,
      .LandscapeEndSplit = false,
      // No empty line after a break: a blank sheet behind a full page otherwise.
      .ParAfterBreak = false,
  };
  // A reference to the one shared object, so a caller that wants other settings has to copy it
  // first.
  return pages;
}

// Table 6 is the 2017 form's table 1 under section II's headings, names and bands.
void Table6PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused) {
  // A copy: the flag set next must not reach the shared description, which the other pages and
  // later prints use.
  TFss2017Pages pages = Section2Pages();
  pages.Table1RowsReused = Reused;
  Fss2017Table1Write(P, pages, Values);
}

// Table 7 goes through the 2017 form's table 2. The two further arguments replace the values set
// in Section2Pages, so the defaults there do not count on this page.
void Table7PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused, int HeadCodeVAlign,
                     int Among10Declared) {
  TFss2017Pages pages = Section2Pages();
  pages.Table2RowsReused = Reused;
  pages.Table2HeadCodeVAlign = HeadCodeVAlign;
  pages.Table2Among10Declared = Among10Declared;
  Fss2017Table2Write(P, pages, Values);
}

// Table 6.1 goes through the writer of the 2017 form's table 1.1, with the rows of the list and
// not with keyed values. Landscape is switched on and off by DocumentWrite around the call.
void Table61PagesWrite(TFssPrint &P, const std::vector<std::vector<std::string>> &Rows,
                       bool Reused) {
  TFss2017Pages pages = Section2Pages();
  pages.Table11RowsReused = Reused;
  Fss2017Table11Write(P, pages, Rows);
}

// Two tables share a page with one head and one foot. The page is printed as a unit: its step
// names both ticks, and neither is asked for here.
void Tables8And9PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused) {
  P.HeadWrite(true);
  PlainTableWrite(P, Table8, Values, Reused);
  P.Page.ParWrite();
  P.Page.ParWrite();
  // Written here instead of through PlainTableWrite, which would add an empty paragraph for a
  // table without units.
  P.CaptionWrite(Table9.Number, Table9.Title, false);
  PlainTableBodyWrite(P, Table9, Values, Reused);
  PageClose(P);
}

// Table 10 is printed as the 2017 form's table 5, whose head and two names are given in
// Section2Pages.
void Table10PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused) {
  TFss2017Pages pages = Section2Pages();
  pages.Table5LineReused = Reused;
  Fss2017Table5Write(P, pages, Values);
}

// A grid of its own because the head has two levels, which the plain table cannot express. The
// texts are those that TableTexts gives for "T3s".
void Table3PageWrite(TFssPrint &P, const TPrintValues &Values, bool Reused) {
  P.HeadWrite(true);
  P.CaptionWrite(HeadingOf(Headings(), "LabelR1T3_Top1"), HeadingOf(Headings(), "LabelR1T3_Top0"));
  // Adds up to 9667; the months alternate between 1417 and 1418 to reach it.
  const std::vector<int> w = {3430, 567, 1417, 1418, 1417, 1418};
  // The first three cells run down through both head rows; the fourth text spans the three months,
  // 1418 + 1417 + 1418 = 4253.
  std::vector<TPrintRow> rows = {
      {0,
       {Down(w[0], Table3Head[0], 12), Down(w[1], Table3Head[1], 12), Down(w[2], Table3Head[2], 12),
        Mid(w[3] + w[4] + w[5], Table3Head[3], 12)}},
      {0,
       {On(w[0]), On(w[1]), On(w[2]), Mid(w[3], Table3Head[4], 12), Mid(w[4], Table3Head[5], 12),
        Mid(w[5], Table3Head[6], 12)}},
      Numbers(0, w, 12)};
  // The loop follows the size of Table3Rows, so a line added there is printed with the next code
  // and reads the next key, for instance "T3s9c3" for a ninth.
  for (size_t r = 0; r < std::size(Table3Rows); ++r) {
    const std::string n = StrOfInt(int(r + 1));
    TPrintRow row{1134, {Name(w[0], Table3Rows[r]), Mid(w[1], n)}};
    for (size_t c = 2; c < 6; ++c)
      row.Cells.push_back(Mid(w[c], V(Values, "T3s" + n + "c" + StrOfInt(int(c + 1))), 20));
    // The first line is 1134 high under a number row of height 0, so it opens the definition that
    // the others may share.
    row.Reused = Reused && r > 0;
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  PageClose(P);
}

// One line per person from the list; an empty list leaves the head alone. PartsTrimmed decides
// whether the three parts of the name lose their outer blanks before they are joined.
void Table31PageWrite(TFssPrint &P, const std::vector<std::vector<std::string>> &Rows, bool Reused,
                      bool PartsTrimmed) {
  P.HeadWrite(true);
  P.Page.TextParWrite("Таблица 3.1", {.Size = 16, .Align = RtfAlignRight});
  P.Page.TextParWrite("СВЕДЕНИЯ ОБ ИНОСТРАННЫХ ГРАЖДАНАХ И ЛИЦАХ БЕЗ ГРАЖДАНСТВА, ВРЕМЕННО "
                      "ПРЕБЫВАЮЩИХ В РОССИЙСКОЙ ФЕДЕРАЦИИ",
                      {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.Page.ParWrite();
  const std::vector<int> w = {595, 4536, 1701, 1701, 1134};
  std::vector<TPrintRow> rows = {
      {0,
       {Mid(w[0], "N п/п", 12),
        Mid(w[1],
            "ФИО (последнее при наличии) физического лица - "
            "иностранного гражданина или лица без гражданства",
            12),
        Mid(w[2], "ИНН", 12), Mid(w[3], "СНИЛС №", 12), Mid(w[4], "Гражданство", 12)}},
      Numbers(0, w, 12)};
  for (size_t n = 0; n < Rows.size(); ++n) {
    const auto cell = [&](size_t C) {
      return C < Rows[n].size() ? StrTrim(Rows[n][C]) : std::string();
    };
    // The text as it was entered, with its blanks; the length check is needed here as well, as a
    // short row may end before the name does.
    const auto typed = [&](size_t C) { return C < Rows[n].size() ? Rows[n][C] : std::string(); };
    const auto part = [&](size_t C) { return PartsTrimmed ? cell(C) : typed(C); };
    // Texts 0 to 2 are the parts of the name. INN, SNILS and citizenship, texts 3 to 5, are
    // trimmed in either case.
    const std::string name = NameJoined({part(0), part(1), part(2)});
    // The first person may take the definition of the number row, which has the same five columns
    // and height 0 as well.
    rows.push_back({0,
                    {Mid(w[0], StrOfInt(int(n + 1)), 20), Name(w[1], name, 20),
                     Mid(w[2], cell(3), 20), Mid(w[3], cell(4), 20), Mid(w[4], cell(5), 20)},
                    Reused});
  }
  P.RowsWrite(rows);
  PageClose(P);
}

// Runs the whole print in a fixed order: document head, then the pages in sequence, then the end.
// Values and Lists are read and not changed.
void DocumentWrite(TRtfPage &Page, const TPrintPages &E, const TPrintValues &Values,
                   const TPrintLists &Lists) {
  // A local set of page head values; the flag comes from the edition, not from the values, and is
  // filled in before the print object is made from it.
  TFssPageValues heads = PageValuesOf(Values);
  heads.SeparateBoxed = E.SeparateBoxed;
  TFssPrint p(Page, heads);
  // The empty paragraphs of the 2015 and 2016 forms are of 5 points.
  Page.ParSize = 10;
  // The RTF head has to precede any page, as the fonts and settings it declares apply to what
  // follows.
  Page.HeadWrite(FssRtfHead);
  // A tick counts as set when its value is not empty, whatever the text is; "0" would count as set
  // too.
  const auto ticked = [&Values](const std::string &Key) { return !V(Values, Key).empty(); };
  for (const TPrintStep &step : PrintSequence(ticked)) {
    // The lead comes before the page it belongs to, so the title page, which has none, starts
    // without a break.
    if (step.Lead == TPrintLead::Break)
      p.BreakWrite();
    // Opened before the page writer and closed after the switch, so everything the writer puts out
    // lies in the landscape part.
    if (step.Lead == TPrintLead::Landscape)
      Page.LandscapeBeginWrite();
    switch (step.Page) {
    case TPrintPage::None:
      break;
    case TPrintPage::Title:
      // An edition can supply its own title page; if it does not, the common one is used. Table 6
      // has the same kind of replacement.
      if (E.TitleWrite)
        E.TitleWrite(p, Values);
      else
        TitlePageWrite(p, E, Values);
      break;
    case TPrintPage::Table1:
      // The settings fixed here are the 2016 layout; those taken from E differ between editions.
      // Empty Names means that all lines take their names from Table1Rows.
      Table1PageWrite(p, Values,
                      {.Names = {},
                       .Form2014 = false,
                       .Band = true,
                       .AmongWidth = E.Table1AmongWidth,
                       .Line6Foot = false,
                       .Line11Foot = E.Table1Line11Foot,
                       .RowsReused = E.Table1RowsReused,
                       .Line4Merged = false,
                       .Line6Declared1162 = E.Table1Line6Declared1162});
      break;
    case TPrintPage::Table2:
      Table2PageWrite(p, Values, E);
      break;
    case TPrintPage::Table3:
      Table3PageWrite(p, Values, E.RowsReused);
      break;
    case TPrintPage::Table31:
      Table31PageWrite(p, Lists.Rows31, E.RowsReused, E.Table31PartsTrimmed);
      break;
    case TPrintPage::Table4:
      // Reused is the edition's general setting; tables 1, 2, 5, 6 and 7 have settings of their
      // own instead.
      Table4PageWrite(p, Values, E.RowsReused);
      break;
    case TPrintPage::Table41:
      Table41PageWrite(p, Values, E.RowsReused);
      break;
    case TPrintPage::Table42:
      Table42PageWrite(p, Values, E.RowsReused);
      break;
    case TPrintPage::Table43:
      // Together with tables 3.1 and 6.1 this is a page fed from the lists; the totals line comes
      // with it and is not summed up here.
      Table43PageWrite(p, Lists.Rows43, Lists.Totals43, E.RowsReused);
      break;
    case TPrintPage::Table5:
      Table5PageWrite(p, Values, E);
      break;
    case TPrintPage::Table6:
      if (E.Table6Write)
        E.Table6Write(p, Values);
      else
        Table6PageWrite(p, Values, E.Table6RowsReused);
      break;
    case TPrintPage::Table61:
      Table61PagesWrite(p, Lists.Rows61, E.RowsReused);
      break;
    case TPrintPage::Table7:
      Table7PageWrite(p, Values, E.Table7RowsReused, E.Table7HeadCodeVAlign,
                      E.Table7Among10Declared);
      break;
    case TPrintPage::Tables8And9:
      Tables8And9PageWrite(p, Values, E.RowsReused);
      break;
    case TPrintPage::Table10:
      Table10PageWrite(p, Values, E.RowsReused);
      break;
    }
    // Pairs with the begin above for the same step, so a page writer must not end the landscape
    // part itself.
    if (step.Lead == TPrintLead::Landscape)
      Page.LandscapeEndWrite();
  }
  // Closes the document after the last page; nothing may be written to Page after it.
  Page.EndWrite();
}

} // namespace fss::f2016
