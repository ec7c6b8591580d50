/*
 * Lays out the 2011 to 2014 forms twice from the same texts: as an RTF print and as the pages and
 * headings of the window. For the print, PrintWrite collects the report's values and row lists,
 * and DocumentWrite walks the steps of PrintSequence and calls one writer for each page. For the
 * window, FormTablesOf turns the same grids and row tables into page descriptions, and
 * FormHeadings names their labels. TPrintFlags carries the differences between the years, so most
 * writers take their wording through a function of the flags. A text changed in a shared table
 * changes both outputs.
 */
#include "forms/fss/common/FssPages2014.h"

#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssPrintCells.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRowList.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace fss::f2014 {

namespace {

using namespace cells;

const int L = RtfLeft, R = RtfRight;

// The print's order; an absent table 5 leaves its break for tables 6 and 7.
const std::vector<f2016::TSequenceRow<TPrintPage>> Sequence = {
    {TPrintPage::Title, {}, TPrintLead::Nothing},
    {TPrintPage::Table1, {}, TPrintLead::Break},
    {TPrintPage::Table2, {"R1T2ok"}, TPrintLead::Break},
    {TPrintPage::Table3, {}, TPrintLead::Break},
    {TPrintPage::Table31, {"R1T31ok"}, TPrintLead::Break},
    {TPrintPage::Table4, {"R1T4ok"}, TPrintLead::Break},
    {TPrintPage::Table41, {"R1T41ok"}, TPrintLead::Break},
    {TPrintPage::Table42, {"R1T42ok"}, TPrintLead::Break},
    {TPrintPage::Table43, {"R1T43ok"}, TPrintLead::Break},
    {TPrintPage::Table44, {"R1T44ok"}, TPrintLead::Break},
    {TPrintPage::Table45, {"R1T45ok"}, TPrintLead::Break},
    {TPrintPage::Table5, {"R1T5ok"}, TPrintLead::Landscape},
    {TPrintPage::Tables6And7, {}, TPrintLead::Nothing},
    {TPrintPage::Tables8And9, {"R2T8ok", "R2T9ok"}, TPrintLead::Break},
    {TPrintPage::Table10, {"R2T10ok"}, TPrintLead::Break},
};

// The title page's own values after the common ones.
enum TTitleValue : int {
  // Numbering starts where the common title values end, so both sets share one vector.
  // TitleValuesOf sizes that vector by tvCount, which therefore has to stay last.
  tvCipher = tcCommon,
  tvOKVED,
  tvHeadcount,
  tvWomen,
  tvDisabled,
  tvHazard,
  tvSettlement,
  tvOkato,
  tvOkpo,
  tvOkopf,
  tvOkfs,
  tvCount
};

// Starts from the common title values and then overwrites those that these forms show otherwise,
// so the overrides have to come after the call.
std::vector<std::string> TitleValuesOf(const TPrintValues &Values) {
  std::vector<std::string> v = TitleCommonValues(Values);
  // The common vector has no places for the tv values; without this growth the assignments below
  // would write past its end.
  v.resize(tvCount);
  // These forms keep the signer as the chosen item's index: the box shows its place, 0 when
  // none is chosen, as the file's Upoln does.
  if (Values.find("Upoln") == Values.end()) {
    // The index is zero-based with -1 for no choice. An empty text gives 0, "0" gives 1 and "-1"
    // gives 0; anything lower is first raised to -1, so the box never shows a negative number.
    const std::string index = Trim(Values, "УЧН");
    v[tcSigner] = StrOfInt(index.empty() ? 0 : std::max(IntOfStr(index), -1) + 1);
    // The representative's document stands in its box whoever signs.
    v[tcAuthority] = Trim(Values, "УЛЧ");
  }
  // The region line holds the region's part as it stands; the city and the settlement have
  // lines of their own.
  v[tcRegion] = Trim(Values, "РР");
  // The two halves are joined first and trimmed afterwards, so blanks at either end of the line
  // go, whichever half is empty.
  v[tcDistrict] = StrTrim(Joined(V(Values, "РЙН"), V(Values, "РЙС")));
  v[tcCity] = StrTrim(Joined(V(Values, "РГН"), V(Values, "РГС")));
  v[tvSettlement] = StrTrim(Joined(V(Values, "РПН"), V(Values, "РПС")));
  v[tcStreet] = StrTrim(Joined(V(Values, "РУН"), V(Values, "РУС")));
  v[tvCipher] = CipherOf(Values);
  // The code is filled with blanks or cut to exactly 8 characters, so every place on the printed
  // line has one: "15.8" becomes "15.8" and four blanks.
  v[tvOKVED] = (Trim(Values, "OKVED") + std::string(8, ' ')).substr(0, 8);
  v[tvHeadcount] = Int(Values, "ЧСЛ");
  v[tvWomen] = Int(Values, "ЖЕН");
  v[tvDisabled] = Int(Values, "ИНВ");
  v[tvHazard] = Int(Values, "ВРУС");
  // The 2013 form's OKATO code: the trimmed text filled with "0" or cut to its 11 boxes.
  v[tvOkato] = (Trim(Values, "OKATO") + std::string(11, '0')).substr(0, 11);
  // The 2011 form's classifier codes, filled with blanks or cut to their boxes.
  const auto blanked = [&Values](const char *Key, size_t Boxes) {
    // Padding by the full box count before cutting makes the result exactly Boxes long for any
    // input. With 2 boxes, "5" becomes "5" and a blank, and an empty field becomes two blanks.
    return (Trim(Values, Key) + std::string(Boxes, ' ')).substr(0, Boxes);
  };
  v[tvOkpo] = blanked("OKPO", 10);
  v[tvOkopf] = blanked("OKOPF", 2);
  v[tvOkfs] = blanked("OKFS", 4);
  return v;
}

// Table 6's texts, as the tab's labels have them.
const char *const Table6Head[] = {
    "Наименование показателя",
    "Код строки",
    "Выплаты и иные вознаграждения в пользу работников",
    "на которые начисляются страховые взносы",
    "всего",
    "в т.ч. выплаты в пользу работающих инвалидов",
    "на которые не начисляются страховые взносы",
    "Размер страхового тарифа в соответстии с классом профессио- нального риска (%)",
    "Скидка к страхо- вому тарифу",
    "Надбавка к страховому тарифу",
    "дата установ- ления",
    "процент (%)",
    "Размер страхового тарифа с учетом скидки (надбавки) (%) (заполняется в рублях с двумя "
    "десятичными знаками после запятой)",
};
// These are places in Table6Head, so the two lists must keep the same order and length. hResult
// has to stay the last, because Table6Texts replaces the last head when a form words it
// differently.
enum TTable6Head : int {
  hName,
  hCode,
  hPaid,
  hCharged,
  hAll,
  hDisabled,
  hFree,
  hRate,
  hDiscount,
  hSurcharge,
  hSince,
  hPercent,
  hResult
};

// The code in the second half is also the row part of the value keys: code "3" reads T6s3c3 to
// T6s3c10. Table6Write treats the first two rows and the three months by position, so the order
// here is part of the layout.
const std::pair<const char *, const char *> Table6Rows[] = {
    {"Всего с начала расчетного периода", "1"},
    {"В том числе за последние три месяца отчетного периода", "2"},
    {"за 1 месяц", "3"},
    {"за 2 месяц", "4"},
    {"за 3 месяц", "5"},
};

const char *const Months[] = {"1 месяц", "2 месяц", "3 месяц"};
const char *const SinceStart = "Всего с начала расчетного периода";
const char *const LastQuarter = "В том числе за последние три месяца отчетного периода";

// A head row's continued cell: 6 pt like the row's texts where the edition's form has each head
// row one run (an 8-pt empty mark makes a head row of one 6-pt line taller), else 8 pt.
TPrintCell HeadOn(bool Small, int Width) { return Small ? Mid(Width, "", 12, 2) : On(Width); }

// Writes one grid from its title down to its last row, without the page's head and foot, which
// GridPageWrite puts around it. All rows are gathered first and written in one call, because the
// reuse of row definitions is settled by comparing neighbours. More holds rows to stand below the
// grid's own, as for the register of table 4.2.
void GridWrite(TFssPrint &P, bool Small, const TGrid &G, const TPrintValues &Values,
               const std::vector<TPrintRow> &More) {
  for (const char *t : G.Title)
    P.Page.TextParWrite(t, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  // The unit is put in front of the table's number only where the grid asks for it, so UnitText
  // has to bring its own blanks as a separator.
  P.Page.TextParWrite(std::string(G.Units ? G.UnitText : "") + G.Number,
                      {.Size = 16, .Align = RtfAlignRight});
  // Edges are right edges measured from the margin, and Spans gives the widths between them. With
  // edges 4536, 5103 and 9639 the last column is 9639 - 5103 = 4536 wide.
  const std::vector<int> w = Spans(G.Edges);
  const int h = G.HeadHeight;
  std::vector<TPrintRow> rows;
  if (G.Group) {
    // A grid with a group has a head of two rows: the first three columns are merged down, and the
    // others stand under the group's caption.
    TPrintRow first{h,
                    {Down(w[0], "Наименование показателя", 12), Down(w[1], "Код строки", 12),
                     Down(w[2], G.Head[0], 12)}};
    TPrintRow second{h, {HeadOn(Small, w[0]), HeadOn(Small, w[1]), HeadOn(Small, w[2])}};
    int rest = 0;
    // Columns from the fourth on take their heads from G.Head[1] on, as G.Head[0] stands in the
    // merged third column. For table 3 that is three months of 1701 each, so rest becomes 5103.
    for (size_t c = 3; c < w.size(); ++c) {
      rest += w[c];
      second.Cells.push_back(Mid(w[c], G.Head[c - 2], 12));
    }
    // This cell can be added only now, because its width is the sum that the loop above has just
    // made.
    first.Cells.push_back(Mid(rest, G.Group, 12));
    rows = {first, second};
  } else {
    // Without a group one head row is enough. Only this branch prints G.CodeHead; a grouped grid
    // has a fixed caption over its codes, so setting CodeHead on such a grid leaves its print as
    // it was.
    TPrintRow head{h, {Mid(w[0], "Наименование показателя", 12), Mid(w[1], G.CodeHead, 12)}};
    for (size_t c = 2; c < w.size(); ++c)
      head.Cells.push_back(Mid(w[c], G.Head[c - 2], 12));
    rows = {head};
  }
  rows.push_back(Numbers(h, w, 12));
  // The line's number is its place in G.Lines plus one. It is printed as the code and is also part
  // of the value keys, so a line put in the middle renumbers all that follow.
  for (size_t r = 0; r < G.Lines.size(); ++r) {
    const int line = int(r + 1);
    // A group names the line it stands before, and its caption is one cell across the table. The
    // added 28 makes up for the rows starting 28 twips left of the margin.
    for (const auto &[before, text] : G.Groups)
      if (before == line)
        rows.push_back({567,
                        {{.Width = G.Edges.back() + 28,
                          .Text = text,
                          .Align = RtfAlignCentre,
                          .Size = 20,
                          .Bold = true}}});
    const std::string n = StrOfInt(line), key = G.Key + n + G.Col;
    const bool indented = std::ranges::find(G.Indented, line) != G.Indented.end();
    TPrintRow row{
        G.LineHeight,
        {Name(w[0], G.Lines[r], G.NameSize, indented ? 284 : 0), Mid(w[1], n, G.NameSize)}};
    for (size_t c = 2; c < w.size(); ++c) {
      // Index c is zero-based and the printed column number is c + 1. Columns 1 and 2 are the name
      // and the code, which is why values begin at 3.
      const std::string v = V(Values, key + StrOfInt(int(c + 1)));
      row.Cells.push_back(Mid(w[c], G.Trimmed ? StrTrim(v) : v, 20));
    }
    rows.push_back(row);
  }
  // A row of the cells of the row before it goes under that row's definition; the rows added
  // below the table's own open a definition of their own again.
  const size_t own = rows.size();
  // own is the index of the first added row, and the loop below refuses reuse at just that place.
  // With no added rows own equals the row count and is never met. The loop also sets Reused anew
  // for the added rows, whatever the caller gave them.
  rows.insert(rows.end(), More.begin(), More.end());
  for (size_t r = 1; r < rows.size(); ++r)
    rows[r].Reused = r != own && SameLayout(rows[r - 1], rows[r]);
  P.RowsWrite(rows);
}

// Right edges shared by tables 4 and 4.1: name, code and four columns of figures. It has to stand
// above these tables, since objects of one source file are initialised in the order they are
// written.
const std::vector<int> MonthEdges = {3402, 3969, 5387, 6804, 8222, 9639};

// Table 2's lines, the first under the heading of the payments.
const std::vector<f2016::TTable2Line> Table2Lines = {
    {false, {"По временной нетрудоспособности"}, "(число случаев ", "ВЫПЛАТА ПОСОБИЙ"},
    {true, {"из них:", "по внешнему совместительству"}, "(число случаев "},
    {false, {"По беременности и родам"}, "(число случаев "},
    {true, {"из них:", "по внешнему совместительству"}, "(число случаев "},
    {false,
     {"Единовременное пособие женщинам, вставшим на учет в медицинских учреждениях в ранние "
      "сроки беременности"},
     nullptr},
    {false, {"Единовременное пособие при рождении ребенка"}, nullptr},
    {false, {"Ежемесячное пособие по уходу за ребенком"}, "(количество получателей"},
    {true, {"в том числе:", "по уходу за первым ребенком"}, "(количество получателей"},
    {true, {"по уходу за вторым и последующими детьми"}, "(количество получателей"},
    {false, {"Оплата 4-х дополнительных выходных дней для ухода за детьми - инвалидами"}, nullptr},
    {false,
     {"Социальное пособие на погребение или возмещение стоимости гарантированного перечня услуг "
      "по погребению"},
     nullptr},
    {false, {"Итого (сумма строк 1+3+5+6+7+10+11)"}, nullptr}};

const char *const Table2Title = "РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ НА СЛУЧАЙ "
                                "ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ";

// Line 3 without its count of cases on the 2011 form (Line3Count false); the lines under the
// numbers' definition (LinesUnderNumbers) or under one of their own.
void Table2PageWrite(TFssPrint &P, bool Small, const TPrintValues &Values, bool Line3Count,
                     bool LinesUnderNumbers) {
  // The page is written from top to bottom: head, title, number, column heads, then the twelve
  // lines by the shared 2016 writer, then the foot. The heads are built here because their wording
  // and empty marks belong to these forms.
  TRtfPage &page = P.Page;
  P.HeadWrite(true);
  page.TextParWrite(Table2Title, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  page.TextParWrite("(руб. коп.)    Таблица 2", {.Size = 16, .Align = RtfAlignRight});
  const std::vector<int> w = Spans({4536, 5103, 6237, 7938, 9639});
  P.RowsWrite(
      {{0,
        {Down(w[0], "Наименование статей", 12), Down(w[1], "Код строки", 12),
         Down(w[2], "Количество дней, выплат, пособий", 12), Mid(w[3] + w[4], "Расходы", 12)}},
       {0,
        {HeadOn(Small, w[0]), HeadOn(Small, w[1]), HeadOn(Small, w[2]), Mid(w[3], "всего", 12),
         Mid(w[4], "в т. ч. выплаты за счет средств, финансируемых из федерального бюджета", 12)}},
       Numbers(0, w, 12)});
  std::vector<f2016::TTable2Line> lines = Table2Lines;
  if (!Line3Count)
    lines[2].Count = nullptr;
  // The page closes below the lines itself.
  f2016::Table2LinesWrite(page, w, lines, Values, {0, 20, false, 0}, LinesUnderNumbers);
  PageClose(P);
}

// Builds the grid anew on every call, since the number of lines differs between forms. The caller
// gets a copy that it may change, as Table3Of2012 does with the unit.
TGrid Table3(int Rows) {
  TGrid g{"Таблица 3",
          {"РАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
          true,
          {2268, 2835, 4536, 6237, 7938, 9639},
          {SinceStart, Months[0], Months[1], Months[2]},
          LastQuarter,
          "T3s",
          "c",
          {"Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц, в "
           "соответствии со ст.7 Федерального закона от 24 июля 2009 г. N 212-ФЗ",
           "Суммы, не подлежащие обложению в соответствии со ст. 9 Федерального закона от 24 "
           "июля 2009 г. N 212-ФЗ",
           "Суммы, превышающие предельную величину базы для начисления страховых взносов, "
           "установленную в соответствии со ст. 8 Федерального закона от 24 июля 2009 г.N 212-ФЗ",
           "Итого база для начисления страховых взносов (стр.1-стр.2-стр.3)",
           "сумма выплат и иных вознаграждений физическим лицам, являющимся инвалидами I, II, III "
           "группы",
           "сумма выплат и иных вознаграждений, производимых физическим лицам в связи с "
           "осуществлением фармацевтической деятельности аптечными организациями и "
           "индивидуальными предпринимателями, имеющими лицензию на фармацевтическую деятельность",
           "сумма выплат и иных вознаграждений членам экипажей судов, зарегистрированных в "
           "Российском международном реестре судов, за исполнение трудовых обязанностей члена "
           "экипажа судна",
           "сумма выплат и иных вознаграждений, производимых физическим лицам индивидуальными "
           "предпринимателями, применяющими патентную систему налогообложения, за исключением "
           "индивидуальных предпринимателей, осуществляющих виды предпринимательской "
           "деятельности, указанные в подпунктах 19, 45 - 47 пункта 2 статьи 346.43 Налогового "
           "кодекса Российской Федерации"}};
  // Eight line texts stand above. A form with 7 rows loses the last one, on the patent system.
  // Rows should not go above 8, as resize would then add lines without a text.
  g.Lines.resize(size_t(Rows));
  // Height 0 sets no height of its own for head and lines, so the long texts decide how tall each
  // row is.
  g.HeadHeight = g.LineHeight = 0;
  return g;
}

// Tables 4 and 4.1 of the headcounts: lines at least 567 high, names and codes in 9 pt.
TGrid Headcounts(TGrid G) {
  G.LineHeight = 567;
  G.NameSize = 18;
  return G;
}

const TGrid Table4 = Headcounts(
    {"Таблица 4",
     {"Расчет соответствия условий на право применения пониженного тарифа для уплаты страховых "
      "взносов плательщиками страховых взносов-общественными организациями инвалидов, указанными в "
      "пункте 3 части 1 статьи 58 Федерального закона от 24 июля 2009 г. №212-ФЗ <*>"},
     false,
     MonthEdges,
     {SinceStart, Months[0], Months[1], Months[2]},
     LastQuarter,
     "T4s",
     "c",
     {"Численность членов организации, всего (чел.)",
      "из них: численность ивалидов и их законных представителей (чел.)",
      "Удельный вес численности инвалидов и их законных представителей в численности членов "
      "организации (%) (стр.2/стр.1)*100"},
     {2},
     true,
     "<*> Представляется общественными организациями инвалидов (их региональными и местными "
     "отделениями), в том числе созданными как союзы общественных организаций инвалидов, среди "
     "членов которых инвалиды и их законные представители составляют не менее 80 процентов."});

// The empty string in the title is a blank paragraph of the print. FormHeadings drops it, but
// numbers the labels of this tab as if a caption still stood there, so the title's parts and that
// numbering belong together.
const TGrid Table41 = Headcounts(
    {"Таблица 4.1",
     {"Расчет соответствия условий на право применения пониженного тарифа для уплаты страховых "
      "взносов плательщиками страховых взносов, указанными в пункте 3 части 1 статьи 58 "
      "Федерального закона от 24 июля 2009 г. №212-ФЗ <*>",
      "",
      "Для организаций, уставной капитал которых полностью состоит из вкладов общественных "
      "организаций инвалидов"},
     false,
     MonthEdges,
     {SinceStart, Months[0], Months[1], Months[2]},
     LastQuarter,
     "T41s",
     "c",
     {"Среднесписочная численность, всего (чел.)",
      "из них: среднесписочная численность ивалидов (чел.)",
      "Удельный вес инвалидов в среднесписочной численности (%) (стр.2 / стр.1) x 100",
      "Фонд оплаты труда, всего (руб.)", "из него: заработная плата инвалидов (руб.)",
      "Удельный вес зарплаты инвалидов, % (стр.5 / стр.4) x 100"},
     {2, 5},
     true,
     "<*> Представляется организациями, уставной капитал которых полностью состоит из вкладов "
     "общественных организаций инвалидов и в которых среднесписочная численность инвалидов "
     "составляет не менее 50 процентов, а доля заработной платы инвалидов в фонде оплаты труда "
     "составляет не менее 25 процентов."});

// Row 5, the register's date and number, is not among the lines here, because its two cells have
// heads of their own. The print gets it from Table42Register, and FormTablesOf adds it to the
// window's page by hand.
const TGrid Table42{
    "Таблица 4.2",
    {"Расчет соответствия условий на право применения пониженного тарифа для уплаты страховых "
     "взносов плательщиками страховых взносов, указанными в пункте 6 части 1 статьи 58 "
     "Федерального закона от 24 июля 2009 г. №212-ФЗ",
     "",
     "Для организаций, осуществляющих деятельность в области информационных технологий (за "
     "исключением организаций, заключивших с органами управления особыми экономическими зонами "
     "соглашения об осуществлении технико-внедренческой деятельности и производящих выплаты "
     "физическим лицам, работающим в технико-внедренческой особой экономической зоне или "
     "промышленно-производственной особой экономической зоне)"},
    false,
    {3402, 3969, 6804, 9639},
    {"По итогам 9-ти месяцев года, предшествующего текущему расчетному периоду",
     "По итогам текущего отчетного (расчетного) периода"},
    nullptr,
    "T42s",
    "c",
    {"Средняя численность работников / среднесписочная численность работников (чел.)",
     "Сумма доходов, определяемая в соответствии со статьей 248 Налогового кодекса РФ, всего "
     "(руб.)",
     "из них: сумма доходов, определяемая исходя из критериев, указанных в пункте 2 части 2.1 или "
     "пункте 2 части 2.2 статьи 57 Федерального закона от 24 июля 2009 г. №212-ФЗ (руб.)",
     "Доля доходов, определяемая в целях применения части 5 статьи 58 Федерального закона от 24 "
     "июля 2009 г. № 212-ФЗ (%) (стр.3 / стр.2) х 100"},
    {},
    false,
    nullptr,
    {"<*> " + f2016::AccreditationNote()}};

const char *const Table42RegisterName = "Сведения из реестра аккредитованных организаций, "
                                        "осуществляющих деятельность в области информационных "
                                        "технологий <*>";

// The accreditation's date and number under their own heads: row 5 of table 4.2.
std::vector<TPrintRow> Table42Register(const TPrintValues &Values) {
  // The edges are those of table 4.2 itself, so the added rows line up with the grid above. The
  // key stem "T42s5c" is completed to T42s5c3 for the date and T42s5c4 for the number.
  return RegisterRows(Table42.Edges, Table42RegisterName, "T42s5c", Values);
}

// The note of table 4.3 as the box of the 2012 to 2014 forms holds it, one line a paragraph (some
// end with a blank). The print takes these lines whatever the box's width: taking the lines the
// box shows would break the printed note wherever the screen wrapped it, a plainly wrong print.
const char *const Table43Lines[] = {
    "<*> К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58 Федерального закона "
    "от 24 июля 2009 г. № ",
    "212-ФЗ относятся организации и индивидуальные предприниматели, применяющие упрощенную систему "
    "налогообложения, ",
    "основным видом экономической деятельности (классифицируемым в соответствии с Общероссийским "
    "классификатором ",
    "видов экономической деятельности ОК 029-2001 (КДЕС Ред.1) которых являются:",
    "а) производство пищевых продуктов (код ОКВЭД 15.1 - 15.8);",
    "б) производство минеральных вод и других безалкогольных напитков (код ОКВЭД 15.98);",
    "в) текстильное и швейное производство (код ОКВЭД 17, 18);",
    "г) производство кожи, изделий из кожи и производство обуви (код ОКВЭД 19);",
    "д) обработка древесины и производство изделий из дерева (код ОКВЭД 20);",
    "е) химическое производство (код ОКВЭД 24);",
    "ж) производство резиновых и пластмассовых изделий (код ОКВЭД 25);",
    "з) производство прочих неметаллических минеральных продуктов (код ОКВЭД 26);",
    "и) производство готовых металлических изделий (код ОКВЭД 28);",
    "к) производство машин и оборудования (код ОКВЭД 29);",
    "л) производство электрооборудования, электронного и оптического оборудования (код ОКВЭД 30 - "
    "33);",
    "м) производство транспортных средств и оборудования (код ОКВЭД 34, 35);",
    "н) производство мебели (код ОКВЭД 36.1);",
    "о) производство спортивных товаров (код ОКВЭД 36.4);",
    "п) производство игр и игрушек (код ОКВЭД 36.5);",
    "р) научные исследования и разработки (код ОКВЭД 73);",
    "с) образование (код ОКВЭД 80);",
    "т) здравоохранение и предоставление социальных услуг (код ОКВЭД 85);",
    "у) деятельность спортивных объектов (код ОКВЭД 92.61);",
    "ф) прочая деятельность в области спорта (код ОКВЭД 92.62);",
    "х) обработка вторичного сырья (код ОКВЭД 37);",
    "ц) строительство (код ОКВЭД 45);",
    "ч) техническое обслуживание и ремонт автотранспортных средств (код ОКВЭД 50.2);",
    "ш) удаление сточных вод, отходов и аналогичная деятельность (код ОКВЭД 90);",
    "щ) транспорт и связь (код ОКВЭД 60 - 64);",
    "ы) предоставление персональных услуг (код ОКВЭД 93);",
    "э) производство целлюлозы, древесной массы, бумаги, картона и изделий из них (код ОКВЭД 21);",
    "ю) производство музыкальных инструментов (код ОКВЭД 36.3);",
    "я) производство различной продукции, не включенной в другие группировки (код ОКВЭД 36.6);",
    "я.1) ремонт бытовых изделий и предметов личного пользования (код ОКВЭД 52.7);",
    "я.2) управление недвижимым имуществом (код ОКВЭД 70.32);",
    "я.3) деятельность, связанная с производством, прокатом и показом фильмов (код ОКВЭД 92.1);",
    "я.4) деятельность библиотек, архивов, учреждений клубного типа (за исключением деятельности "
    "клубов) (код ОКВЭД ",
    "92.51);",
    "я.5) деятельность музеев и охрана исторических мест и зданий (код ОКВЭД 92.52);",
    "я.6) деятельность ботанических садов, зоопарков и заповедников (код ОКВЭД 92.53);",
    "я.7) деятельность, связанная с использованием вычислительной техники и информационных "
    "технологий (код ОКВЭД 72), ",
    "за исключением организаций и индивидуальных предпринимателей, указанных в пунктах 5 и 6 части "
    "1 статьи 58 ",
    "Федерального закона от 24 июля 2009 г. № 212-ФЗ;",
    "я.8) розничная торговля фармацевтическими и медицинскими товарами, ортопедическими изделиями "
    "(код ОКВЭД 52.31, ",
    "52.32);",
    "я. 9) производство гнутых стальных профилей (код ОКВЭД 27.33);",
    "я.10) производство стальной проволоки (код ОКВЭД 27.34).",
};

TGrid Table43Of(const TPrintFlags &F) {
  // Made by a function and not kept as a constant, because the caption over the codes comes from
  // the flags. The grid has no group, so that caption does reach the print.
  TGrid g{"Таблица 4.3",
          {"Расчет соответствия условий на право применения пониженного тарифа страховых взносов "
           "плательщиками страховых взносов, указанными в пункте 8 части 1 статьи 58 Федерального "
           "закона от 24 июля 2009 г. №212-ФЗ <*>"},
          false,
          {4536, 5103, 9639},
          {"С начала отчетного (расчетного) периода"},
          nullptr,
          "T43s",
          "c",
          {"Сумма доходов, определяемая в соответствии со ст. 346.15 Налогового кодекса Российской "
           "Федерации, всего (руб.)",
           "из них: сумма доходов, определяемая в целях применения части 1.4 статьи 58 "
           "Федерального закона от 24 июля 2009 г. №212-ФЗ (руб.)",
           "Доля доходов, определяемая в целях применения части 1.4 статьи 58 Федерального закона "
           "от 24 июля 2009 г. № 212-ФЗ (%) (стр. 2 / стр. 1) х 100"}};
  g.CodeHead = F.Table43CodeHead;
  g.Indented = {2};
  // Each text becomes one note. The print writes every note as a paragraph, while the window gets
  // them joined by line feeds into a single memo.
  g.Notes = {std::begin(Table43Lines), std::end(Table43Lines)};
  return g;
}

// The title has two texts and an empty last one, which prints as a blank paragraph before the
// table's number. For the window the empty one is dropped, and the remaining three captions,
// number included, fall under the shifted label numbering in FormHeadings.
const TGrid Table44{
    "Таблица 4.4",
    {"Расчет соответствия условий на право применения пониженного тарифа для уплаты страховых "
     "взносов плательщиками страховых взносов, указанными в пункте 11 части 1 статьи 58 "
     "Федерального закона от 24 июля 2009 г. №212-ФЗ",
     "Для некоммерческих организаций (за исключением государственных (муниципальных) "
     "учреждений), зарегистрированных в установленном порядке, применяющих упрощенную систему "
     "налогообложения и осуществляющих деятельность в области социального обслуживания "
     "населения, научных исследований и разработок, образования, здравоохранения, культуры и "
     "искусства (деятельность театров, библиотек, музеев и архивов) и массового спорта (за "
     "исключением профессионального)",
     ""},
    false,
    {5670, 6237, 7938, 9639},
    {"По итогам года, предшествующего текущему расчетному периоду",
     "По итогам текущего расчетного периода"},
    nullptr,
    "T44s",
    "c",
    {"Сумма доходов<*>, всего (руб.)",
     "из них: сумма доходов в виде целевых поступлений на содержание некоммерческих организаций и "
     "ведение ими уставной деятельности, поименованной в пункте 11 части 1 статьи 58 Федерального "
     "закона от 24 июля 2009 г. №212-ФЗ, определяемых в соответствии с пунктом 2 статьи 251 "
     "Налогового кодекса Российской Федерации (руб.)",
     "сумма доходов в виде грантов, получаемых для осуществления деятельности, поименованной в "
     "пункте 11 части 1 статьи 58 Федерального закона от 24 июля 2009 г. №212-ФЗ, определяемых в "
     "соответствии с подпунктом 14 пункта 1 статьи 251 Налогового кодекса Российской Федерации "
     "(руб.)",
     "сумма доходов от осуществления видов экономической деятельности, указанных в подпунктах р - "
     "ф, я.4 - я.6 пункта 8 части 1 статьи 58 Федерального закона от 24 июля 2009 г. №212-ФЗ "
     "(руб.)",
     "Доля доходов, определяемая в целях применения части 5.1 статьи 58 Федерального закона от 24 "
     "июля 2009 г. № 212-ФЗ (%) (с.2 + с.3 + с.4) / с.1) х 100"},
    {},
    false,
    "<*> При определении объема доходов организации для проверки соответствия выполнению "
    "условий, установленных частью 5.1 статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ, "
    "учитываются целевые поступления и гранты, поступившие и не использованные организацией по "
    "итогам предыдущих расчетных периодов."};

// One set of texts for table 4.5, read by the print through Table43PageWrite and by the window's
// list through List45Headings, so that the two cannot drift apart.
const f2016::TPatentTexts &PatentTexts() {
  static const f2016::TPatentTexts texts{
      .Title = "Сведения, необходимые для применения пониженного тарифа страховых взносов "
               "плательщиками страховых взносов, указанными в пункте 14 части 1 статьи 58 "
               "Федерального закона от 24 июля 2009 г. №212-ФЗ<*>",
      .Kind = "Вид предпринимательской деятельности, установленный законом субъекта Российской "
              "Федерации",
      .Payments = "Суммы выплат и иных вознаграждений, начисленных индивидуальными "
                  "предпринимателями, осуществляющими вид деятельности, указанный в патенте, в "
                  "пользу физических лиц в соответствии частью 1 статьи 7 и пунктом 14 части 1 "
                  "статьи 58 Федерального закона от 24 июля 2009 г. №212-ФЗ (руб. коп.)",
      .Note = "<*> Представляется плательщиками страховых взносов – индивидуальными "
              "предпринимателями, применяющими патентную систему налогообложения, за исключением "
              "индивидуальных предпринимателей, осуществляющих виды предпринимательской "
              "деятельности, указанные в подпунктах 19, 45 - 47 пункта 2 статьи 346.43 "
              "Налогового кодекса Российской Федерации, производящими выплаты и иные "
              "вознаграждения физическим лицам.",
      .TitleLine = true};
  return texts;
}

// A table of section II over the values keyed Key + row + "c" + column from 3 on: its title
// and number, the right edges and heads of its columns, and its rows (indent, name, a name's
// first line of its own, the code); every row 284 high.
struct TTable2Rows {
  // The rows hold no code of their own: a row's place plus one is both the printed code and the
  // number in its keys. Edges and Head must be equally long, as the head is read by the index of
  // each width.
  const char *Number, *Title;
  std::vector<int> Edges;
  std::vector<const char *> Head;
  std::string Key;
  struct TRow {
    int Indent;
    // Above is for captions such as "из них:". The print puts it on a line of its own inside the
    // same cell; the window joins it to the name with a blank.
    const char *Name, *Above = nullptr;
  };
  std::vector<TRow> Rows;
};

// The total's text names the rows it adds by number (1, 4, 7, 9), and these are their places in
// this list. Moving a row means changing that text as well as the keys that the values are stored
// under.
const TTable2Rows Table8{
    "Таблица 8",
    "РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И "
    "ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ",
    {4820, 5670, 7371, 9639},
    {"Наименование статей", "Код строки", "Количество дней", "Сумма (руб., коп.)"},
    "T8s",
    {{0, "Пособия по временной нетрудоспособности в связи с несчастными случаями на производстве, "
         "всего"},
     {284, "по внешнему совместительству", "из них:"},
     {284, "пострадавшим в другой организации"},
     {0, "Пособия по временной нетрудоспособности в связи с профессиональными заболеваниями, "
         "всего"},
     {284, "по внешнему совместительству", "из них:"},
     {284, "пострадавшим в другой организации"},
     {0, "Оплата отпуска для санаторно-курортного лечения застрахованным (сверх ежегодного "
         "оплачиваемого отпуска, установленного законодательством Российской Федерации)"},
     {284, "пострадавшим в другой организации", "из них:"},
     {0, "Финансирование предупредительных мер по сокращению производственного травматизма и "
         "профзаболеваний"},
     {0, "Всего расходов (сумма стр. 1, 4, 7, 9)"}}};

const TTable2Rows Table9{
    "Таблица 9",
    "ЧИСЛЕННОСТЬ ПОСТРАДАВШИХ (ЗАСТРАХОВАННЫХ) ПО СТРАХОВЫМ СЛУЧАЯМ, ПРОИЗОШЕДШИМ (ВПЕРВЫЕ "
    "УСТАНОВЛЕННЫМ) В ОТЧЕТНОМ ПЕРИОДЕ ",
    {4820, 5670, 9639},
    {"Наименование показателя", "Код строк", "Численность пострадавших человек"},
    "T9s",
    {{0, "По несчастным случаям"},
     {284, "из них: со смертельным исходом"},
     {0, "По профессиональным заболеваниям"},
     {0, "ВСЕГО пострадавших (стр.1+3)"},
     {284, "в том числе пострадавших (застрахованных) по случаям, закончившимся только временной "
           "нетрудоспособностью"}}};

// The title above the table's number, as the pages of section II have them.
void TitleNumberWrite(TFssPrint &P, const std::string &Title, const std::string &Number) {
  P.Page.TextParWrite(Title, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.Page.TextParWrite(Number, {.Size = 16, .Align = RtfAlignRight});
}

// Writes tables 8 and 9, which differ only in their data. The first two columns are the name and
// the code; a column at index c from 2 on reads Key + row + "c" + (c + 1), so row 1 of table 8
// reads T8s1c3 and T8s1c4.
void Table2RowsWrite(TFssPrint &P, const TTable2Rows &T, const TPrintValues &Values) {
  TitleNumberWrite(P, T.Title, T.Number);
  const std::vector<int> w = Spans(T.Edges);
  TPrintRow head{284, {}};
  for (size_t c = 0; c < w.size(); ++c)
    head.Cells.push_back(Mid(w[c], T.Head[c], 12));
  std::vector<TPrintRow> rows = {head, Numbers(284, w, 12)};
  for (size_t r = 0; r < T.Rows.size(); ++r) {
    const TTable2Rows::TRow &l = T.Rows[r];
    const std::string n = StrOfInt(int(r + 1));
    // The line feed is part of the cell's text. It keeps the caption and the name in one cell, so
    // the row still has as many cells as the others and can share their definition.
    const std::string name = l.Above ? std::string(l.Above) + "\n" + l.Name : l.Name;
    TPrintRow row{284, {Name(w[0], name, 16, l.Indent), Mid(w[1], n)}};
    for (size_t c = 2; c < w.size(); ++c)
      row.Cells.push_back(Mid(w[c], V(Values, T.Key + n + "c" + StrOfInt(int(c + 1))), 20));
    rows.push_back(row);
  }
  // One definition serves the whole table: every row has its cells.
  for (size_t r = 1; r < rows.size(); ++r)
    rows[r].Reused = SameLayout(rows[r - 1], rows[r]);
  P.RowsWrite(rows);
}

// Table 7's rows by number.
const char *const Table7Names[] = {
    "Задолженность за страхователем на начало расчетного периода",
    "Начислено страховых взносов",
    "Начислено взносов по результатам проверок",
    "Не принято к зачету расходов территориальным органом Фонда за прошлые расчетные периоды",
    "Начислено взносов страхователем за прошлые расчетные периоды",
    "Получено от территориального органа Фонда на банковский счет",
    "Возврат сумм излишне уплаченных (взысканных) страховых взносов",
    "Всего (сумма стр.1+2+3+4+5+6+7)",
    "Задолженность за территориальным органом Фонда на конец отчетного периода",
    "Задолженность за территориальным органом Фонда на начало расчетного периода",
    "Расходы по обязательному социальному страхованию",
    "Уплачено страховых взносов",
    "Списанная сумма задолженности страхователя",
    "Всего (сумма строк 10+11+12+13)",
    "Задолженность за страхователем на конец отчетного периода",
    "в том числе недоимка"};

// Table 7 in its two halves of name, code and sum with a spacer between them: a row whole (its
// code and sum merged down over the sub-lines that follow with Merge), a sub-line splitting the
// name cell, or a continued row. With Reused, a line whose cells repeat the line before it takes
// that line's row definition.
const char *const Table7Title = "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ "
                                "СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ";

// Table 7 is two tables side by side that share their printed rows. Each half is put together as a
// list of three or more cells, the halves are paired line by line, and both() joins a pair around
// the spacer. A merged cell in one half therefore has to last exactly as many lines as the other
// half needs beside it.
void Table7Write(TFssPrint &P, const TPrintValues &Values, bool Reused, bool MergesAtFoot) {
  TitleNumberWrite(P, Table7Title, "Таблица 7");
  // Half a table is 3119 + 425 + 1134 = 4678 wide; twice that and the spacer of 283 make 9639, the
  // right edge of the other portrait tables.
  const int name = 3119, code = 425, sum = 1134, spacer = 283;
  using TCells = std::vector<TPrintCell>;
  // Takes the cell by value and returns it changed, so it can be wrapped around a cell while a row
  // is being built.
  const auto bottom = [](TPrintCell C) {
    C.VAlign = 5;
    return C;
  };
  // Row is the number as printed, so the name is found at Row - 1. Merge 1 opens a downward merge
  // of the code and the sum, and then every following sub-line must bring continued cells for
  // these two. The name is not merged, since sub-lines use its space.
  const auto whole = [&](int Row, int Merge = 0) -> TCells {
    const std::string n = StrOfInt(Row);
    return {Name(name, Table7Names[Row - 1]), bottom(Mid(code, n, 16, Merge)),
            bottom(Mid(sum, V(Values, "T7s" + n + "c3"), 16, Merge))};
  };
  // A row merged whole down over the lines that follow.
  const auto block = [&](int Row) -> TCells {
    // Used for rows 5 and 6 of the left half, which have no sub-lines but stand beside three lines
    // of the right half. Here the name is merged as well, and two held lines follow each.
    TCells c = whole(Row, 1);
    c[0].Merge = 1;
    return c;
  };
  // A continued cell repeats the bottom alignment of the merged one only for forms with
  // MergesAtFoot. This also decides whether two neighbouring rows count as the same layout and may
  // share a definition.
  const auto on = [&](int Width) { return MergesAtFoot ? bottom(On(Width)) : On(Width); };
  const TCells held = {On(name), on(code), on(sum)};
  // A sub-line: its name parts (a caption and the value, or the given texts) before the merged
  // code and sum.
  const auto sub = [&](std::vector<TPrintCell> Parts) {
    // The parts replace the name cell, so their widths have to add up to 3119. The two cells added
    // here continue the code and the sum opened by whole() with Merge 1.
    Parts.insert(Parts.end(), {on(code), on(sum)});
    return Parts;
  };
  // A caption of 1985 and a value of 1134 fill the name's 3119.
  const auto line = [&](const std::string &Caption, const std::string &Key, int Indent = 0) {
    TPrintCell label = Mid(1985, Caption);
    label.Align = RtfAlignLeft;
    label.Indent = Indent;
    return sub({label, Mid(1134, V(Values, Key))});
  };
  // Five sub-lines for a row: two for the sums over a period and three for the months. For row 2
  // the keys are T7s2c1d1, T7s2c1d2 and T7s2c1Sym1 to T7s2c1Sym3.
  const auto months = [&](int Row) {
    const std::string p = "T7s" + StrOfInt(Row) + "c1";
    std::vector<TCells> l = {line("на начало отчетного периода", p + "d1"),
                             line("за последние три месяца отчетного периода", p + "d2")};
    for (int m = 1; m <= 3; ++m)
      l.push_back(line(Months[m - 1], p + "Sym" + StrOfInt(m), 284));
    return l;
  };
  // One payment order of row 12: date, number and sum, 1134 + 851 + 1134 = 3119 wide. M runs from
  // 1 to 3, so the first order reads T7s12c1pd1, T7s12c1pn1 and T7s12c1Sym1.
  const auto order = [&](int M) {
    const std::string k = StrOfInt(M);
    return sub({Mid(1134, V(Values, "T7s12c1pd" + k)), Mid(851, V(Values, "T7s12c1pn" + k)),
                Mid(1134, V(Values, "T7s12c1Sym" + k))});
  };
  // The head over the orders has only two parts, 1134 and 1985, so the number's cell reaches over
  // the sum's column and the whole is still 3119.
  TPrintCell date = Mid(1134, "дата"), number = Mid(1985, "№ плат. поруч.");
  date.Align = number.Align = RtfAlignLeft;
  // Only the first two lines of months(12) are used below. Row 12 shows its three monthly sums
  // inside the payment orders instead, and these read the same Sym keys.
  const std::vector<TCells> m2 = months(2), m11 = months(11), m12 = months(12);
  // Eighteen printed lines. Rows 2 and 11 run side by side with five sub-lines each. Row 12 needs
  // seven lines, against which the left half sets row 4, three lines of row 5 and two of row 6;
  // the third line of row 6 stands beside row 13. A line added to one half needs a partner in the
  // other.
  const std::pair<TCells, TCells> lines[] = {{whole(1), whole(10)},
                                             {whole(2, 1), whole(11, 1)},
                                             {m2[0], m11[0]},
                                             {m2[1], m11[1]},
                                             {m2[2], m11[2]},
                                             {m2[3], m11[3]},
                                             {m2[4], m11[4]},
                                             {whole(3), whole(12, 1)},
                                             {whole(4), m12[0]},
                                             {block(5), m12[1]},
                                             {held, sub({date, number})},
                                             {held, order(1)},
                                             {block(6), order(2)},
                                             {held, order(3)},
                                             {held, whole(13)},
                                             {whole(7), whole(14)},
                                             {whole(8), whole(15)},
                                             {whole(9), whole(16)}};
  // The gap takes its line's size: 6 pt in the head and number lines, 8 pt below them.
  const auto both = [&](TCells Left, const TCells &Right, int GapSize = 16) {
    // The row starts 28 twips left of the margin.
    Left.front().Width += 28;
    // The spacer has only its left and right borders, so the two halves look like separate tables
    // although they are one row in the print.
    Left.push_back({spacer, "", RtfAlignCentre, GapSize, false, RtfLeft | RtfRight});
    Left.insert(Left.end(), Right.begin(), Right.end());
    return TPrintRow{284, Left};
  };
  const TCells head = {Mid(name, "Наименование показателя", 12), Mid(code, "Код строки", 12),
                       Mid(sum, "Сумма (руб. коп.)", 12)};
  const TCells numbers = {Mid(name, "1", 12), Mid(code, "2", 12), Mid(sum, "3", 12)};
  std::vector<TPrintRow> rows = {both(head, head, 12), both(numbers, numbers, 12)};
  for (const auto &[left, right] : lines)
    rows.push_back(both(left, right));
  // A line may take the definition of the line before it only if the cells agree, and only for
  // forms whose print does so; otherwise each line brings a definition of its own. The first row
  // has no predecessor and is skipped.
  for (size_t r = 1; r < rows.size(); ++r)
    rows[r].Reused = Reused && SameLayout(rows[r - 1], rows[r]);
  P.RowsWrite(rows);
}

// Table 3.1's title and footnote: the form's own, or the 2012 to 2014 forms' words.
std::string Table31TitleOf(const std::string &Title) {
  return !Title.empty() ? Title
                        : "Сведения, необходимые для применения пониженного тарифа для уплаты "
                          "страховых взносов плательщиками страховых взносов, указанными в пункте "
                          "3 части 1 статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ <*>";
}
std::string Table31NoteOf(const std::string &Note) {
  return !Note.empty() ? Note
                       : "<*> Представляется плательщиками страховых взносов, производящими "
                         "выплаты и иные вознаграждения физическим лицам, являющимся инвалидами "
                         "I, II или III группы.";
}

// Table 3.1: one row per disabled person in the list's order, and the list's totals; the
// persons' amounts in two decimals by the rules Num, or as the list holds them (AsHeld, the 2011
// form).
void Table31PageWrite(TFssPrint &P, bool Small, const std::vector<std::vector<std::string>> &Rows,
                      const std::vector<std::string> &Totals, const std::string &Unit,
                      const std::string &Title, const std::string &Note, bool AsHeld,
                      const TLxNumRules &Num) {
  // The head takes three rows, since the certificate splits into two dates and the payments into a
  // total and three months. Then come the numbers row, the persons and the total. The footnote is
  // written after PageClose and so stands below the page's foot.
  P.HeadWrite(true);
  P.Page.TextParWrite(Table31TitleOf(Title), {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.Page.TextParWrite("Таблица 3.1", {.Size = 16, .Align = RtfAlignRight});
  const std::vector<int> w = Spans({567, 3402, 4253, 5103, 6237, 7371, 8505, 9639});
  // Reads an amount and writes it back with two decimals by the same rules, so that differently
  // typed amounts look alike in the column.
  const auto money = [&Num](const std::string &T) {
    return Num.StrOfFloat(2, Num.FloatOfStr(StrTrim(T)));
  };
  // The certificate's head merges down over the second row and splits under it into its dates.
  std::vector<TPrintRow> rows = {
      {0,
       {Down(w[0], "N п/п", 12), Down(w[1], "Фамилия, имя, отчество физического лица-инвалида", 12),
        Down(w[2] + w[3], "Справка учреждения медико-социальной экспертизы, ВТЭК", 12),
        Mid(w[4] + w[5] + w[6] + w[7],
            "Суммы выплат и иных вознаграждений в пользу физического лица-инвалида " + Unit, 12)}},
      {0,
       {HeadOn(Small, w[0]), HeadOn(Small, w[1]), HeadOn(Small, w[2] + w[3]),
        Down(w[4], "всего с начала расчетного периода", 12),
        Mid(w[5] + w[6] + w[7], "в том числе за последние три месяца отчетного периода", 12)}},
      {0,
       {HeadOn(Small, w[0]), HeadOn(Small, w[1]), Mid(w[2], "дата выдачи", 12),
        Mid(w[3], "дата окончания действия", 12), HeadOn(Small, w[4]), Mid(w[5], Months[0], 12),
        Mid(w[6], Months[1], 12), Mid(w[7], Months[2], 12)}},
      Numbers(0, w, 12)};
  // Places in a person's row: 5 is the sum since the start of the period, and 7, 8 and 9 are the
  // months. Place 6 is passed over. The totals are read at the same places, so the two lists must
  // have the same layout.
  const size_t payments[] = {5, 7, 8, 9};
  for (size_t n = 0; n < Rows.size(); ++n) {
    // A row shorter than expected gives empty cells and is not read past its end.
    const auto cell = [&](size_t C) {
      return C < Rows[n].size() ? StrTrim(Rows[n][C]) : std::string();
    };
    // The three parts of the name go to NameJoined as they were typed, without the trimming that
    // cell does for dates and sums.
    const auto typed = [&](size_t C) { return C < Rows[n].size() ? Rows[n][C] : std::string(); };
    const std::string name = NameJoined({typed(0), typed(1), typed(2)});
    TPrintRow row{0,
                  {Mid(w[0], StrOfInt(int(n + 1))), Name(w[1], name),
                   Mid(w[2], YMDToDateText(cell(3), "")), Mid(w[3], YMDToDateText(cell(4), ""))}};
    // The four sums fill columns 5 to 8, hence w[4 + c]. With AsHeld the trimmed text is printed
    // as it is, so a sum typed without decimals stays that way.
    for (size_t c = 0; c < 4; ++c)
      row.Cells.push_back(
          {w[4 + c], AsHeld ? cell(payments[c]) : money(cell(payments[c])), RtfAlignRight});
    // A person's line takes the cells of the numbers row.
    row.Reused = true;
    rows.push_back(row);
  }
  // The caption fills the first four columns, so this row has five cells where the persons' rows
  // have eight, and it cannot take their definition.
  TPrintRow total{0, {{w[0] + w[1] + w[2] + w[3], "Итого выплат", RtfAlignRight, 16, true}}};
  // Unlike the persons' sums, the totals are written with two decimals even with AsHeld. A totals
  // list that is too short or empty gives the text that the rules make of an empty amount.
  for (size_t c = 0; c < 4; ++c)
    total.Cells.push_back({w[4 + c], money(payments[c] < Totals.size() ? Totals[payments[c]] : ""),
                           RtfAlignRight, 16, true});
  rows.push_back(total);
  P.RowsWrite(rows);
  PageClose(P);
  P.Page.TextParWrite(Table31NoteOf(Note), {.Size = 12});
}

// Table 1's rows that the 2014 form words otherwise than the 2016 form.
const std::map<std::string, std::string> Table1Names = {
    {"1", "Задолженность за страхователем на начало расчетного периода"},
    {"2", "Начислено страховых взносов"},
    {"4", "Начислено страховых взносов страхователем за прошлые расчетные периоды"},
    {"6", "Получено от территориального органа Фонда на банковский счет в возмещение "
          "произведенных расходов"},
    {"7", "Возврат сумм излишне уплаченных (взысканных) страховых взносов"},
    {"19", "Задолженность за страхователем на конец отчетного (расчетного) периода"}};

// Table 5 on its landscape page: name, code, then six groups of recipients, days (or payments)
// and amount: all of them, and the five kinds of payment.
const char *const Table5Title =
    "РАСШИФРОВКА ВЫПЛАТ, ПРОИЗВЕДЕННЫХ ЗА СЧЕТ СРЕДСТВ ФЕДЕРАЛЬНОГО БЮДЖЕТА";
const std::vector<std::string> Table5Notes = {
    "<*> Дополнительные выплаты в соответствии с Федеральным законом от 29 декабря 2006 г. N "
    "255-ФЗ (зачет в страховой стаж нестраховых периодов)",
    "<**> Социальное пособие на погребение или возмещение стоимости гарантированного перечня "
    "услуг по погребению"};
const char *const Table5Kinds[] = {"Чернобыльская АЭС", "ПО \"Маяк\"", "Семипалатинский полигон",
                                   "Подразделения особого риска", "Дополнительные выплаты <*>"};
// Part is 0 for recipients, 1 for days and 2 for the sum; Group counts from 1. Only the sixth
// group, the additional payments, counts plain days and so has a shorter second head. The texts
// are literals, so the returned pointer outlives the local array.
const char *Table5Part(int Group, int Part) {
  const char *const parts[] = {
      "число получа- телей",
      Group == 6 ? "коли- чество дней" : "коли- чество дней, выплат, пособий", "расходы (сумма)"};
  return parts[Part];
}
const char *const Table5Names[] = {"Пособие по временной нетрудоспособности",
                                   "Пособие по беременности и родам",
                                   "Ежемесячное пособие по уходу за ребенком, всего (стр. 4, 5)",
                                   "в том числе: по уходу за первым ребенком",
                                   "по уходу за вторым и последующими детьми",
                                   "Социальное пособие на погребение <**>",
                                   "ВСЕГО (1+2+3+6)"};

void Table5PageWrite(TFssPrint &P, bool Small, const TPrintValues &Values) {
  // The page head stands as on the portrait pages; only the foot spans the landscape page.
  P.HeadWrite(true);
  // The unit and the number are one text here, whereas the window's heading has the number alone.
  TitleNumberWrite(P, Table5Title, "(руб. коп.)       Таблица 5");
  // Two edges for the name and the code, then three for each of six groups that are 2268 wide. The
  // first group ends at 2098 + 2268 = 4366 and the last at 15706, which gives 20 columns with
  // values in 3 to 20.
  std::vector<int> edges = {1701, 2098};
  for (int g = 0; g < 6; ++g)
    for (int part : {567, 1134, 2268})
      edges.push_back(2098 + g * 2268 + part);
  const std::vector<int> w = Spans(edges);
  const int group = 2268;
  // Rows 1 and 2 start with their continued cells only; the loops below append the rest. Those
  // loops find the rows by index, so a head row put in front would shift them.
  std::vector<TPrintRow> rows = {
      {284,
       {Down(w[0], "Наименование статей", 12), Down(w[1], "Код строки", 10),
        Down(group, "Всего", 12), Mid(5 * group, "В том числе", 12)}},
      {284, {HeadOn(Small, w[0]), HeadOn(Small, w[1]), HeadOn(Small, group)}},
      {284, {HeadOn(Small, w[0]), HeadOn(Small, w[1])}},
      Numbers(284, w, 12)};
  for (const char *kind : Table5Kinds)
    rows[1].Cells.push_back(Mid(group, kind, 12));
  // The row already holds two cells, so its size is the index of the next width: the first head
  // uses w[2], the eighteenth w[19].
  for (int g = 1; g <= 6; ++g)
    for (int part = 0; part < 3; ++part)
      rows[2].Cells.push_back(Mid(w[rows[2].Cells.size()], Table5Part(g, part), 12));
  for (size_t l = 0; l < std::size(Table5Names); ++l) {
    const std::string n = StrOfInt(int(l + 1));
    TPrintRow row{567, {Name(w[0], Table5Names[l]), Mid(w[1], n)}};
    for (size_t c = 2; c < w.size(); ++c)
      row.Cells.push_back(Mid(w[c], V(Values, "T5s" + n + "c" + StrOfInt(int(c + 1)))));
    // Line 1's definition serves the six lines under it.
    row.Reused = l > 0;
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  // This page does not use PageClose. Two empty paragraphs and FootWrite(false) take its place,
  // and the notes come after the foot.
  P.Page.ParWrite();
  P.Page.ParWrite();
  P.FootWrite(false);
  for (const std::string &note : Table5Notes)
    P.Page.TextParWrite(note, {.Size = 12});
}

// Table 10's heads: name, code, the workplaces, those assessed (all, in harmful classes 3 and 4),
// the workers to examine and those examined; and its lines.
const TTable10Words Table10Of2014 = {
    "Сведения о результатах проведенной специальной оценки условий труда* и проведенных "
    "обязательных предварительных и периодических медицинских осмотров работников на начало года",
    {"Наименование показателя", "Код строки", "Общее количество рабочих мест страхователя",
     "Количество рабочих мест, в отношении условий труда на которых проведена специальная оценка "
     "условий труда* на начало года",
     "всего", "в том числе отнесенных к вредным и опасным условиям труда", "3 класс", "4 класс",
     "Общее число работников, занятых на работах с вредными и (или) опасными производственными "
     "факторами, подлежащих обязательным предварительным и периодическим медицинским осмотрам "
     "(чел.)",
     "Количество работников, занятых на работах с вредными и (или) опасными производственными "
     "факторами, прошедших обязательные предварительные и периодические медицинские осмотры на "
     "начало года (чел.)"},
    {"Проведение специальной оценки условий труда*",
     "Проведение обязательных предварительных и периодических медицинских осмотров работников"},
    true};

// A form without words of its own gets those of 2014. The result is a reference, either into the
// flags' object or to the constant above, so nothing is copied.
const TTable10Words &Table10Of(const TPrintFlags &F) {
  return F.Table10 ? *F.Table10 : Table10Of2014;
}

// Table 10 of the assessment of working conditions, its values as the window holds them, and
// its footnote after the foot where the form has one.
// Table 10's footnote, under its tab's cells and its printed table alike.
constexpr const char *Table10Note =
    "* и (или) в соответствии со статьей 27 Федерального закона от 28 декабря 2013 г. №426-ФЗ "
    "(\"Российская газета\" от 30 декабря 2013 г. №295) результаты аттестации рабочих мест по "
    "условиям труда.";

// Ten head texts fill three rows. Texts 0, 1, 2, 8 and 9 are merged down over all three. Text 3
// spans three columns, with 4 merged under it and 5 over the two classes 6 and 7. A different
// order in TTable10Words would put captions over the wrong columns.
void Table10PageWrite(TFssPrint &P, const TPrintValues &Values, const TTable10Words &W, bool Note) {
  P.HeadWrite(true);
  P.Page.TextParWrite(W.Title, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.Page.TextParWrite("Таблица 10", {.Size = 16, .Align = RtfAlignRight});
  const std::vector<int> w = Spans({2268, 2835, 3827, 4819, 5811, 6804, 8222, 9639});
  // An empty continued cell may carry its own text size, and an empty mark larger than the row's
  // text makes the row taller. So forms whose head has one size throughout get 7 pt here, given as
  // 14 half-points.
  const auto on = [&W](int Width) {
    return W.HeadsSmallThroughout ? Mid(Width, "", 14, 2) : On(Width);
  };
  std::vector<TPrintRow> rows = {
      {284,
       {Down(w[0], W.Head[0], 14), Down(w[1], W.Head[1], 14), Down(w[2], W.Head[2], 14),
        Mid(w[3] + w[4] + w[5], W.Head[3], 14), Down(w[6], W.Head[8], 14),
        Down(w[7], W.Head[9], 14)}},
      {284,
       {on(w[0]), on(w[1]), on(w[2]), Down(w[3], W.Head[4], 14), Mid(w[4] + w[5], W.Head[5], 14),
        on(w[6]), on(w[7])}},
      {284,
       {on(w[0]), on(w[1]), on(w[2]), on(w[3]), Mid(w[4], W.Head[6], 14), Mid(w[5], W.Head[7], 14),
        on(w[6]), on(w[7])}},
      Numbers(284, w, 14)};
  // The keys use "k" where other tables have "c": row 1 reads T10s1k3 to T10s1k8. Here c is the
  // printed column number, so the width is found at c - 1.
  for (int r = 1; r <= 2; ++r) {
    TPrintRow row{1701, {Name(w[0], W.Names[size_t(r) - 1]), Mid(w[1], StrOfInt(r))}};
    for (int c = 3; c <= 8; ++c)
      row.Cells.push_back(
          Mid(w[size_t(c) - 1], V(Values, "T10s" + StrOfInt(r) + "k" + StrOfInt(c)), 20));
    // One definition serves both data lines.
    row.Reused = r > 1;
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  PageClose(P);
  // The footnote follows the page's foot, after an empty paragraph. The flag comes from the form
  // and not from W, so a form may change the words and the note independently.
  if (!Note)
    return;
  P.Page.ParWrite();
  P.Page.TextParWrite(Table10Note, {.Size = 12});
}

} // namespace

// The captions of the name, the code and the two columns on medical examinations are taken from
// the 2014 words, so a change there appears in both forms. The rest is this form's own.
const TTable10Words &Table10Of2013() {
  static const TTable10Words w = {
      "СВЕДЕНИЯ О РЕЗУЛЬТАТАХ АТТЕСТАЦИИ РАБОЧИХ МЕСТ ПО УСЛОВИЯМ ТРУДА И ПРОВЕДЕННЫХ ОБЯЗАТЕЛЬНЫХ "
      "ПРЕДВАРИТЕЛЬНЫХ И ПЕРИОДИЧЕСКИХ МЕДИЦИНСКИХ ОСМОТРОВ РАБОТНИКОВ НА НАЧАЛО ГОДА",
      {Table10Of2014.Head[0], Table10Of2014.Head[1],
       "Общее количество рабочих мест страхователя, подлежащих аттестации",
       "Количество рабочих мест, на которых проведена аттестация рабочих мест по условиям труда на "
       "начало года",
       "всего", "в том числе к вредным и опасным классам условий труда", "3 класс", "4 класс",
       Table10Of2014.Head[8], Table10Of2014.Head[9]},
      {"Аттестация рабочих мест по условиям труда",
       "Проведение обязательных предварительных и периодических медицинских осмотров "
       "(обследований) работников"},
      // Laid out as the 2014 form's: each head row one run, its continued cells too.
      true};
  return w;
}

// Used twice: RegisterRows prints the captions as column heads, and FormTablesOf gives them to the
// window as captions of the cells. The order matters to the print, which takes the first as the
// date and the second as the number.
std::vector<TCellCaption> RegisterCaptions(const std::string &Key) {
  return {{Key + "3", "Дата записи в реестре акредитованных организаций"},
          {Key + "4", "№ записи в реестре акредитованных организаций"}};
}

// Makes two rows, a head and a line, for a grid of four columns; with fewer edges the fourth width
// would be missing. The row code is fixed at "5", so Key has to belong to row 5 as well.
std::vector<TPrintRow> RegisterRows(const std::vector<int> &Edges, const std::string &Name,
                                    const std::string &Key, const TPrintValues &Values) {
  // The parameter Name hides the cell function of the same name in this body, which is why the
  // call below is written cells::Name.
  const std::vector<int> w = Spans(Edges);
  const std::vector<TCellCaption> heads = RegisterCaptions(Key);
  // The head opens a definition of its own, which the line under it takes.
  return {{284,
           {Mid(w[0], "", 12), Mid(w[1], "", 12), Mid(w[2], heads[0].Caption, 12),
            Mid(w[3], heads[1].Caption, 12)}},
          {284,
           {cells::Name(w[0], Name), Mid(w[1], "5"), Mid(w[2], V(Values, Key + "3"), 20),
            Mid(w[3], V(Values, Key + "4"), 20)},
           true}};
}

// Order matters: the grid, then the foot, then the notes. G.Note comes before G.Notes, and
// FormHeadings numbers its labels in the same order, so the window and the print agree on which
// note is first.
void GridPageWrite(TFssPrint &P, bool HeadsSmall, const TGrid &G, const TPrintValues &Values,
                   const std::vector<TPrintRow> &More) {
  P.HeadWrite(true);
  GridWrite(P, HeadsSmall, G, Values, More);
  PageClose(P);
  if (G.Note)
    P.Page.TextParWrite(G.Note, {.Size = 12});
  for (const std::string &note : G.Notes)
    P.Page.TextParWrite(note, {.Size = 12});
}

// Gives the pages with what each is led by. A form with F.Always prints that list in its order,
// whatever is ticked; for the others the common sequence is filtered by the ticks.
std::vector<TPrintStep> PrintSequence(const std::function<bool(const std::string &Key)> &Ticked,
                                      const TPrintFlags &F) {
  std::vector<f2016::TSequenceRow<TPrintPage>> rows = Sequence;
  if (!F.Always.empty()) {
    // Every page on every print: the first and the one after the landscape section lead
    // with nothing, table 5 with its section, the others with a break.
    std::vector<TPrintStep> steps;
    // The list Title, Table1, Table5, Tables6And7 gets Nothing, Break, Landscape, Nothing. Table 5
    // is tested last, so it opens its landscape section even if it is the first page. The page
    // after it needs no break, because the section's end already separates the two.
    for (TPrintPage page : F.Always) {
      TPrintLead lead = TPrintLead::Break;
      if (steps.empty() || steps.back().Page == TPrintPage::Table5)
        lead = TPrintLead::Nothing;
      if (page == TPrintPage::Table5)
        lead = TPrintLead::Landscape;
      steps.push_back({lead, page});
    }
    return steps;
  }
  // rows is a copy, so removing table 4.5 for one form leaves the shared sequence whole. A list in
  // F.Always does not come this far, so the Table45 flag has no effect on it.
  if (!F.Table45)
    std::erase_if(rows, [](const auto &Row) { return Row.Page == TPrintPage::Table45; });
  return f2016::SequenceOf(rows, Ticked);
}

// The title page is a stack of box rows. All values are prepared once in v, and each run in a row
// names its value by index, so runs and values can be changed separately as long as the enum holds
// them together.
void TitlePageWrite(TFssPrint &P, const f2016::TPrintPages &E, const TPrintValues &Values,
                    const TTitleForm &F) {
  TRtfPage &page = P.Page;
  const std::vector<std::string> v = TitleValuesOf(Values);
  const TTitleTop top{
      .Notice = F.Form2014 ? std::vector<std::string>{"Представляется не позднее 15-го числа "
                                                      "календарного месяца,",
                                                      "следующего за отчетным периодом, в "
                                                      "территориальный орган",
                                                      "Фонда социального страхования Российской "
                                                      "Федерации"}
                           : Notice20th(),
      .Underlined = F.Form2014,
      .AutoRows = F.AutoRows,
      .Termination = F.Termination,
      .EmptiesStyled = F.EmptiesStyled};
  TitleTopWrite(P, v, E.Order, E.Top0, E.Top1,
                "(03 - I кв.; 06 - полугодие; 09 - 9 месяцев; 12 - год/01, 02 и т.д. - при "
                "обращении за выделением необходимых средствна выплату страхового обеспечения)",
                true, top);
  // The forms of the 2014 layout have a wider space after each row, no set height for the text
  // lines and right-aligned units; the other layout has fixed lines of 284.
  const int spacer = F.Form2014 ? 12 : 10, lines = F.Form2014 ? 0 : 284,
            unitAlign = F.Form2014 ? RtfAlignRight : RtfAlignLeft;
  // A negative ParAfter stands for the usual spacer. An explicit 0 joins a row to the one below,
  // which is needed where a caption runs over two printed rows.
  const auto row = [&](int Height, std::vector<TRtfRun> Runs, int ParAfter = -1) {
    page.BoxRowWrite({Height, std::move(Runs), ParAfter < 0 ? spacer : ParAfter}, v);
  };
  const int boxes = F.AutoRows ? 0 : 340;
  const int C = RtfAlignCentre, Rt = RtfAlignRight;
  // Every styled empty cell goes through this one place, so the form's flag has to be passed on
  // only once.
  const auto gap = [&F](int Width, int Sides, int Align, int Size) {
    return GapAs(F.EmptiesStyled, Width, Sides, Align, Size);
  };
  // Three cases: the 2012 layout has the code in the right half, behind a gap of 5705; other forms
  // with the code have it at the left; forms without it get no row at all, and the rows below move
  // up.
  if (F.Okato && F.Form2012)
    row(boxes,
        {gap(5705, 0, C, 16), Lab(850, "Код по ОКАТО", R, RtfAlignCentre), Box(11, tvOkato)});
  else if (F.Okato)
    row(boxes, {Lab(1162, "Код по ОКАТО", R, RtfAlignCentre), Box(11, tvOkato)});
  // Boxes without sides print nothing but keep their width, so the right half stays aligned where
  // the codes are missing.
  const auto blank = [](int Count) { return TRtfRun{.Count = Count, .Sides = RtfNoSides}; };
  const TRtfRun okvedOpen{.Sides = RtfSideLines, .Value = tvOKVED};
  row(boxes, {Lab(1162, "ИНН", R, RtfAlignCentre), Box(12, tcINN), gap(1135, L, C, 16),
              Lab(850, "Код по ОКВЭД", R, RtfAlignCentre), Box(2, tvOKVED), okvedOpen,
              Box(2, tvOKVED), okvedOpen, Box(2, tvOKVED), Gap(852, L)});
  // The 2011 form's codes, or the blanks that stand in their place.
  const auto code = [&](const char *Caption, int Boxes, int Value, int After) {
    // After fills the line up to a common right edge, and every box fewer adds 284 to it: 10 boxes
    // go with 284, 4 with 1988 and 2 with 2556. A changed number of boxes needs the matching
    // After.
    if (F.Codes2011)
      return std::vector<TRtfRun>{Lab(850, Caption, R, RtfAlignCentre), Box(Boxes, Value),
                                  Gap(After, L)};
    // When the rest is exactly one box wide it becomes one more blank box and no gap, so the first
    // code's line takes 11 blanks and a single run after its caption space.
    return After == 284 ? std::vector<TRtfRun>{Gap(850), blank(Boxes + 1)}
                        : std::vector<TRtfRun>{Gap(850), blank(Boxes), Gap(After)};
  };
  // Runs is a copy to which the code's runs are appended, so each call gives a complete row.
  const auto joined = [](std::vector<TRtfRun> Runs, const std::vector<TRtfRun> &More) {
    Runs.insert(Runs.end(), More.begin(), More.end());
    return Runs;
  };
  row(boxes, joined({Lab(1162, "КПП", R, RtfAlignCentre), Box(9, tcKPP), gap(1987, L, C, 16)},
                    code("Код по ОКПО", 10, tvOkpo, 284)));
  row(boxes,
      joined({Lab(1162, "ОГРН (ОГРНИП)", R, RtfAlignCentre), Box(15, tcOGRN), gap(283, L, C, 16)},
             code("Код по ОКОПФ", 2, tvOkopf, 2556)));
  row(boxes, joined({Lab(1162, "Номер контактного телефона", R, RtfAlignCentre, F.PhoneSize),
                     Box(15, tcPhone), gap(283, L, C, 16)},
                    code("Код по ОКФС", 4, tvOkfs, 1988)));
  row(0, {Gap(595, R), Field(1701, tcPostal), Lab(3118, "Адрес регистрации", L, RtfAlignCentre),
          gap(283, 0, C, 16), Lab(1417, "Шифр страхователя", R, RtfAlignCentre), Box(9, tvCipher)});
  // Region, district, city, settlement and street, each in a framed line without a caption.
  for (int line : {int(tcRegion), int(tcDistrict), int(tcCity), int(tvSettlement), int(tcStreet)})
    row(lines, {Gap(595, R), Field(9072, line)});
  row(0,
      {Gap(595, R), Field(1701, tcHouse), Lab(1984, "корпус (строение)", RtfSideLines),
       Field(1701, tcBuilding), Lab(1984, "квартира (офис)", RtfSideLines), Field(1701, tcFlat)});
  row(lines, {Lab(3997, "Численность работников", R), Field(1134, tvHeadcount), gap(283, L, Rt, 16),
              Lab(2835, "Расчет представлен на", R), Box(1, tcPages), Box(1, tcPages, 283),
              Box(1, tcPages), Lab(567, "стр.", L, unitAlign)});
  // First half of a caption that goes on in the next row, on both sides of the page. The trailing
  // 0 keeps any space out between the two, and the value box stands only in the second row.
  row(0,
      {Lab(3997, "из них:"), gap(1134, 0, Rt, 16), gap(283, 0, Rt, 16),
       Lab(2835, "с приложением подтверждающих"), gap(1418, 0, Rt, 16)},
      0);
  row(lines, {Lab(3997, "женщин", R), Field(1134, tvWomen), gap(283, L, Rt, 16),
              Lab(2835, "документов или их копий на", R), Box(1, tcSheets), Box(1, tcSheets, 283),
              Box(1, tcSheets), Lab(567, "листах", L, unitAlign)});
  row(lines,
      {Lab(3997, "работающих инвалидов", R), Field(1134, tvDisabled), Gap(283, L), Gap(4252)});
  // Again a caption over two rows: this one is joined to the next by the 0, and only the next
  // holds the number.
  row(0,
      {Lab(3997, "работающих, занятых на работах с вредными и"), gap(1134, 0, Rt, 16),
       gap(283, 0, Rt, 16), gap(4252, 0, Rt, 16)},
      0);
  row(lines, {Lab(3997, "(или) опасными производственными факторами", R), Field(1134, tvHazard),
              Gap(283, L), Gap(4252)});
  // Pairs of date boxes are asked for by the 2012 layout as well as by a flag of their own, so a
  // form can have them without the rest of that layout.
  TitleSignWrite(page, v, RtfAlignRight, E.FundBoxesBlank, F.Form2012 || F.DatePairs, F.TwoSigners,
                 F.SheetBoxesAlign, F.EmptiesStyled);
}

// The heads are copied from Table6Head, and a form's own wording replaces only the last of them,
// the resulting tariff. An empty ResultHead keeps the common text.
f2016::TTableTexts Table6Texts(const std::string &ResultHead) {
  f2016::TTableTexts t{{std::begin(Table6Head), std::end(Table6Head)}, {}};
  if (!ResultHead.empty())
    t.Head.back() = ResultHead;
  // Only the names are taken. The codes stay in Table6Rows, so the names must be matched to codes
  // by their order.
  for (const auto &[name, code] : Table6Rows)
    t.Names.push_back(name);
  return t;
}

// Serves forms with and without a line for the table's number, and with or without the band of the
// activity code. It writes no page head or foot, since table 7 follows on the same page in
// DocumentWrite.
void Table6Write(TFssPrint &P, const TPrintValues &Values, bool NumberLine, const TTable6Form &F,
                 bool Band) {
  // An empty section title falls back to the 2016 form's heading. The forms printed by
  // DocumentWrite do not get there, as Table6Of has filled the title before.
  P.Page.TextParWrite(F.Section.empty() ? fss::HeadingOf(fss::f2016::Headings(), "LabelR2T6_Top0")
                                        : F.Section,
                      {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.Page.ParWrite();
  // The band brings an empty paragraph after it. Without the band both are left out, so no double
  // space remains under the section's title.
  if (Band) {
    BandWrite(P.Page, 1729, "Код по ОКВЕД", V(Values, "R2OKVED"), 8, true,
              NumberLine || F.BandLeft ? RtfAlignLeft : RtfAlignRight);
    P.Page.ParWrite();
  }
  if (NumberLine)
    TitleNumberWrite(P, Table6Title, F.Unit + "       Таблица 6");
  else
    P.CaptionWrite("Таблица 6", Table6Title);
  // Name, code, the payments (all, to the disabled, not charged), the tariff, the discount,
  // the surcharge's date and percent, the resulting tariff.
  const std::vector<int> w = {1729, 425, 1134, 1134, 1134, 851, 709, 709, 708, 1134};
  const std::vector<std::string> heads = Table6Texts(F.ResultHead).Head;
  // Three short forms for the head's cells: head() is a plain cell, first() opens a downward
  // merge, and on() continues one. Each first() in a row needs an on() of equal width in the rows
  // below.
  const auto head = [&heads](int Width, int Text) { return Mid(Width, heads[size_t(Text)], 12); };
  const auto first = [&heads](int Width, int Text) { return Down(Width, heads[size_t(Text)], 12); };
  const auto on = [&F](int Width) {
    return F.HeadsSmallThroughout ? Mid(Width, "", 12, 2) : On(Width);
  };
  std::vector<TPrintRow> rows = {
      {284,
       {first(w[0], hName), first(w[1], hCode), head(w[2] + w[3] + w[4], hPaid), first(w[5], hRate),
        first(w[6], hDiscount), first(w[7] + w[8], hSurcharge), first(w[9], hResult)}},
      {284,
       {on(w[0]), on(w[1]), head(w[2] + w[3], hCharged), first(w[4], hFree), on(w[5]), on(w[6]),
        on(w[7] + w[8]), on(w[9])}},
      {284,
       {on(w[0]), on(w[1]), head(w[2], hAll), head(w[3], hDisabled), on(w[4]), on(w[5]), on(w[6]),
        head(w[7], hSince), head(w[8], hPercent), on(w[9])}},
      Numbers(284, w, 12)};
  // The key ends in "c", so row 1 reads T6s1c3 to T6s1c10. The other rows read only columns 3 to
  // 5, as their rates are covered by the merged cells of row 1.
  for (size_t r = 0; r < std::size(Table6Rows); ++r) {
    const std::string key = std::string("T6s") + Table6Rows[r].second + "c";
    TPrintRow row{284, {}};
    // The first two rows have one name cell of 1729. The months split it into 595 and 1134, so
    // that "В том числе:" can stand beside all three; row 3 opens that merge and rows 4 and 5
    // continue it.
    if (r < 2) {
      row.Cells.push_back(Mid(w[0], Table6Rows[r].first));
    } else {
      // "В том числе:" beside the three months, merged down over them.
      row.Cells.push_back(r == 2 ? Mid(595, "В том числе:", 16, 1) : On(595));
      row.Cells.push_back(Mid(w[0] - 595, Table6Rows[r].first));
    }
    row.Cells.push_back(Mid(w[1], Table6Rows[r].second));
    for (int c = 3; c <= 5; ++c)
      row.Cells.push_back(Mid(w[size_t(c - 1)], V(Values, key + StrOfInt(c))));
    // Row 1's rates stand merged down over all five rows.
    for (int c = 6; c <= 10; ++c)
      row.Cells.push_back(r == 0 ? Mid(w[size_t(c - 1)], V(Values, key + StrOfInt(c)), 16, 1)
                                 : On(w[size_t(c - 1)]));
    // Only row 5 can share a definition here: it has the same cells as row 4, both continuing the
    // merges, while row 3 opens one and rows 1 and 2 have one cell fewer.
    row.Reused = F.Row5Reused && r == 4;
    rows.push_back(row);
  }
  P.RowsWrite(rows);
}

namespace {

// The 2012 form's wording where it differs from the 2014 form's: table 3's unit, the third
// line of tables 4 and 4.1, table 8's injured "на другом предприятии".
TGrid Table3Of2012(int Rows) {
  TGrid g = Table3(Rows);
  g.UnitText = "(руб. )    ";
  return g;
}

// Index 2 is the third line, the share in per cent, in both tables this is used for. The grid
// comes by value, so the shared constants keep the common wording.
TGrid Of2012(TGrid G, const char *Share) {
  G.Lines[2] = Share;
  return G;
}

// A table with the notes after its foot that its form words otherwise.
TGrid Noted(TGrid G, std::vector<std::string> Notes) {
  // Both fields have to be set, because GridPageWrite prints Note and then Notes. If Note stayed,
  // the common footnote would appear above the form's own.
  G.Note = nullptr;
  G.Notes = std::move(Notes);
  return G;
}

TTable2Rows Table8Of2012() {
  // Rows 3, 6 and 8 are found by their text, compared as strings because comparing the pointers
  // would not compare the words. If that text changes in Table8, it has to change here too;
  // otherwise no row matches, and nothing reports it.
  TTable2Rows t = Table8;
  for (TTable2Rows::TRow &r : t.Rows)
    if (std::string(r.Name) == "пострадавшим в другой организации")
      r.Name = "пострадавшим на другом предприятии";
  return t;
}

// The grids of tables 3 to 4.3 and table 8 as the form of F words them.
TGrid Table3Of(const TPrintFlags &F) {
  // The print and the window both ask these functions for a grid, so a form's wording is chosen in
  // one place. Each gives a copy that the caller may alter.
  return F.Wording2012 ? Table3Of2012(F.Table3Rows) : Table3(F.Table3Rows);
}

TGrid Table4Of(const TPrintFlags &F) {
  // A grid given by the form wins over everything; then the 2012 wording is looked at, and last
  // comes the common table. A form with its own grid therefore gets no 2012 share line from here.
  // Table41Of decides in the same order.
  if (F.Table4Grid)
    return *F.Table4Grid;
  return F.Wording2012 ? Of2012(Table4, "Удельный вес, % (стр.2/стр.1)*100") : Table4;
}

TGrid Table41Of(const TPrintFlags &F) {
  if (F.Table41Grid)
    return *F.Table41Grid;
  return F.Wording2012 ? Of2012(Table41, "Удельный вес, % (стр.2 / стр.1) x 100") : Table41;
}

TGrid Table42Of(const TPrintFlags &F) {
  // A note in the flags replaces the table's notes and leaves the grid as it is. FormTablesOf uses
  // the plain Table42, as its pages hold no notes.
  return F.Table42Note.empty() ? Table42 : Noted(Table42, {F.Table42Note});
}

// The 2012 variant is built once and kept, since a reference is returned and both callers read
// names and titles through it.
const TTable2Rows &Table8Of(const TPrintFlags &F) {
  static const TTable2Rows of2012 = Table8Of2012();
  return F.Wording2012 ? of2012 : Table8;
}

} // namespace

// Kept for the whole run, because DocumentWrite and FormHeadings hold references to it. A form
// with another title page sets F.Title, which is used in its place by both.
const f2016::TPrintPages &TitlePages() {
  static const f2016::TPrintPages pages{
      .Order = {"Приложение 1 к Приказу Министерства труда и социльной защиты России от "
                "19.03.2013 №107н"},
      .Top0 = "РАСЧЕТ",
      .Top1 = f2016::Top1Order59,
      // Only the title page is taken from here: these forms' tables have their own layouts, so
      // the fields of tables 1, 2 and 5 and the pages' own writers go unread.
      .Table1Line11Foot = true,
      .Table1AmongWidth = 2409,
      .Table1Line6Declared1162 = false,
      .Table1RowsReused = false,
      .Table6RowsReused = false,
      .Table7RowsReused = false,
      .Table7HeadCodeVAlign = 2,
      .Table7Among10Declared = 0,
      .Headcount = "Численность работников",
      .SeparateBoxed = true,
      .Table5HeadWide = false,
      .Table5Lines = {},
      .Table5Days = {},
      .Table5Title = {},
      .Table5LinesReused = false,
      .Table2Format = {.Height = 0, .NameSize = 0, .EachRow = false, .FootSpacers = 0},
      .RowsReused = false,
      .TitleWrite = {},
      .Table6Write = {},
      .Address = {.LineHeight = 0, .HouseLed = false},
      // The 2012 to 2014 forms put a blank in each of the fund's two code boxes.
      .FundBoxesBlank = true,
      // Their table 3.1 is their own page.
      .Table31PartsTrimmed = false};
  return pages;
}

const char *const Table6Title = "БАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ";

const char *const Table42NoteOf2012 =
    "<*> В соответствии с пунктом 9 Положения о государственной аккредитации организаций, "
    "осуществляющих деятельность в области информационных технологий, утвержденного постановлением "
    "Правительства Российской Федерации от 6 ноября 2007 г.№ 758 «О государственной аккредитации "
    "организаций, осуществляющих деятельность в области информационных технологий» (Собрание "
    "законодательства Российской Федерации, 2007, № 46, ст.5597; 2009, № 12, ст. 1429; 2001, №3, "
    "ст.542).";

// The order of 28.02.2011 at the top of the title page, its wording as the form prints it.
const f2016::TPrintPages &TitlePages2012() {
  // Starts from the common title pages and changes only the order's text, so every other setting
  // follows TitlePages.
  static const f2016::TPrintPages pages = [] {
    f2016::TPrintPages p = TitlePages();
    p.Order = {"Приложение 1 к Приказу Минздавсоцпазвития России от 28.02.2011 №156н"};
    return p;
  }();
  return pages;
}

namespace {

// Section II's title as the 2011 to 2014 forms word it.
const char *const Section2Title =
    "Раздел II. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ "
    "СТРАХОВАНИЕ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ И РАСХОДОВ "
    "НА ВЫПЛАТУ СТРАХОВОГО ОБЕСПЕЧЕНИЯ";

} // namespace

// Fills an empty section title in a copy, so the flags stay unchanged. The later forms' heading in
// Table6Write is thereby kept out of these prints.
TTable6Form Table6Of(const TPrintFlags &F) {
  TTable6Form t = F.Table6;
  if (t.Section.empty())
    t.Section = Section2Title;
  return t;
}

// Writes the whole document: the RTF head, the chosen pages in order, and the end. Each case of
// the switch writes a complete page with its own head and foot; the lead before it and the end of
// the landscape section are handled here and not in the writers.
void DocumentWrite(TRtfPage &Page, const TPrintFlags &F, const TPrintValues &Values,
                   const TPrintLists &Lists) {
  // The values for the page heads are adjusted before p is made from them, so that the first page
  // already has these forms' boxes and frame.
  TFssPageValues heads = f2016::PageValuesOf(Values);
  heads.SeparateBoxed = true;
  heads.Frame2011 = F.Form2011;
  TFssPrint p(Page, heads);
  // Each page after a break opens with its empty 1-pt line, as these forms' break writes it.
  p.ParAfterBreak = true;
  Page.HeadWrite(FssRtfHead);
  const bool Wording = F.Wording2012;
  // Any text that is not empty counts as a tick.
  const auto ticked = [&Values](const std::string &Key) { return !V(Values, Key).empty(); };
  for (const TPrintStep &step : PrintSequence(ticked, F)) {
    if (step.Lead == TPrintLead::Break)
      p.BreakWrite();
    if (step.Lead == TPrintLead::Landscape)
      Page.LandscapeBeginWrite();
    switch (step.Page) {
    case TPrintPage::None:
      break;
    case TPrintPage::Title:
      // A form's own title page is used if there is one. Form2014 is set for every form that comes
      // through here; what sets the 2011 and 2012 forms apart is carried by the other fields.
      TitlePageWrite(p, F.Title ? *F.Title : TitlePages(), Values,
                     {.Form2014 = true,
                      .Okato = F.Okato,
                      .Form2012 = F.Layout2012,
                      .DatePairs = F.DatePairs,
                      .Codes2011 = F.TitleCodes,
                      .AutoRows = F.TitleAutoRows,
                      .TwoSigners = F.Form2011,
                      .Termination = !F.Form2011,
                      .PhoneSize = F.Form2011 ? 16 : 12,
                      .SheetBoxesAlign = F.TitleSheetBoxesAlign,
                      .EmptiesStyled = F.TitleEmptiesStyled});
      break;
    case TPrintPage::Table1:
      // As on the title page, Form2014 is set for all these forms, and the names replace only the
      // rows listed in Table1Names.
      f2016::Table1PageWrite(p, Values,
                             {.Names = Table1Names,
                              .Form2014 = true,
                              .Band = F.OkvedBands,
                              .AmongWidth = F.Layout2012 ? 2410 : 2409,
                              .Line6Foot = F.Form2011,
                              .Line11Foot = true,
                              .RowsReused = F.Table1RowsReused,
                              .Line4Merged = F.Table1Line4Merged,
                              .Line6Declared1162 = F.Table1Line6Declared1162});
      break;
    case TPrintPage::Table2:
      Table2PageWrite(p, F.HeadsSmall, Values, !F.Form2011, F.Table2LinesUnderNumbers);
      break;
    case TPrintPage::Table3:
      GridPageWrite(p, F.HeadsSmall, Table3Of(F), Values);
      break;
    case TPrintPage::Table31:
      // Table31Num has to be set for any form that can print this page, the 2011 form included:
      // there the persons' sums are printed as held, but the totals are still written by these
      // rules.
      Table31PageWrite(p, F.HeadsSmall, Lists.Rows31, Lists.Totals31,
                       Wording ? "(руб.)" : "(руб. коп.)", F.Table31Title, F.Table31Note,
                       F.Form2011, *F.Table31Num);
      break;
    case TPrintPage::Table4:
      // A form's own writer takes the place of GridPageWrite as a whole, so it has to write the
      // page's head and foot itself. Table 4.1 has the same choice.
      if (F.Table4Page) {
        F.Table4Page(p, F, Values);
        break;
      }
      GridPageWrite(p, F.HeadsSmall, Table4Of(F), Values);
      break;
    case TPrintPage::Table41:
      if (F.Table41Page) {
        F.Table41Page(p, F, Values);
        break;
      }
      GridPageWrite(p, F.HeadsSmall, Table41Of(F), Values);
      break;
    case TPrintPage::Table42:
      // Row 5 comes in as added rows and is built afresh from the values, while the grid supplies
      // rows 1 to 4.
      GridPageWrite(p, F.HeadsSmall, Table42Of(F), Values, Table42Register(Values));
      break;
    case TPrintPage::Table43:
      GridPageWrite(p, F.HeadsSmall, Table43Of(F), Values);
      break;
    case TPrintPage::Table44:
      GridPageWrite(p, F.HeadsSmall, Table44, Values);
      break;
    case TPrintPage::Table45:
      // Only the 2014 form prints table 4.5: its lines take the cells of the numbers row.
      f2016::Table43PageWrite(p, Lists.Rows45, Lists.Totals45, true, "Таблица 4.5", PatentTexts());
      break;
    case TPrintPage::Table5:
      Table5PageWrite(p, F.HeadsSmall, Values);
      break;
    case TPrintPage::Tables6And7:
      // Two tables on one page: the head and PageClose stand around both, and an empty paragraph
      // parts them. Tables 8 and 9 below are put together in the same way.
      p.HeadWrite(true);
      Table6Write(p, Values, true, Table6Of(F), F.OkvedBands);
      p.Page.ParWrite();
      Table7Write(p, Values, F.Table7RowsReused, F.Table7MergesAtFoot);
      PageClose(p);
      break;
    case TPrintPage::Tables8And9:
      p.HeadWrite(true);
      Table2RowsWrite(p, Table8Of(F), Values);
      p.Page.ParWrite();
      p.Page.ParWrite();
      Table2RowsWrite(p, Table9, Values);
      PageClose(p);
      break;
    case TPrintPage::Table10:
      Table10PageWrite(p, Values, Table10Of(F), F.Table10Note);
      break;
    }
    // The section is closed only after its page is written. The page that follows table 5 has
    // Nothing as its lead, so this closing is what separates them.
    if (step.Lead == TPrintLead::Landscape)
      Page.LandscapeEndWrite();
  }
  Page.EndWrite();
}

// Gathers what the print needs from the report. A form without one of the row lists leaves that
// list empty; table 3.1 would then print its heads and a total row with no persons.
void PrintWrite(TRtfPage &Page, const TPrintFlags &F, const TFssReport &R) {
  TPrintLists lists;
  if (const TFssRowList *l = R.RowList("R1T31")) {
    lists.Rows31 = l->Rows();
    lists.Totals31 = l->TotalsShown();
  }
  if (const TFssRowList *l = R.RowList("R1T45")) {
    lists.Rows45 = l->Rows();
    lists.Totals45 = l->TotalsShown();
  }
  DocumentWrite(Page, F, R.PrintValues(), lists);
}

namespace {

// A print text as the window shows it: its words whole where the print breaks them ("- ").
std::string Unbroken(std::string Text) {
  // "коли- чество дней" becomes "количество дней". A dash with a blank before it, as in "а - б",
  // is kept, and the search steps over it so as not to find it for ever. After a removal the
  // search goes on from the same place.
  for (size_t at = Text.find("- "); at != std::string::npos; at = Text.find("- ", at))
    if (at > 0 && Text[at - 1] != ' ')
      Text.erase(at, 2);
    else
      at += 2;
  return Text;
}

// The star stands for the row: prefix "T2s" and column "c1" give "T2s*c1". FormPagesOver puts each
// line's row in its place to look the cell up.
std::vector<std::string> Patterns(const std::string &Prefix, std::vector<std::string> Columns) {
  for (std::string &c : Columns)
    c = Prefix + "*" + c;
  return Columns;
}

// Columns count from 3, as in the print, because 1 and 2 are the name and the code. "T3s" and "c"
// with a count of 4 give T3s*c3 to T3s*c6.
std::vector<std::string> ValueColumns(const std::string &Prefix, const std::string &Col,
                                      size_t Count) {
  std::vector<std::string> v;
  for (size_t c = 0; c < Count; ++c)
    v.push_back(Prefix + "*" + Col + StrOfInt(int(c + 3)));
  return v;
}

// Turns tables 8 and 9 into window pages. Two heads belong to the name and the code, so the value
// columns are two fewer than the heads; a table with fewer than two heads would make that count
// wrap round.
f2016::TFormPage RowsPage(const char *Name, const char *Caption, const char *Tick,
                          const TTable2Rows &T) {
  f2016::TFormPage p{Name, Caption, Tick, {}, ValueColumns(T.Key, "c", T.Head.size() - 2), {}};
  for (const char *h : T.Head)
    p.Heads.push_back(h);
  for (size_t r = 0; r < T.Rows.size(); ++r) {
    const TTable2Rows::TRow &l = T.Rows[r];
    const std::string n = StrOfInt(int(r + 1));
    // A caption above the name is joined with a blank here, where the print breaks the line. Any
    // indent marks the line as a sub-line.
    p.Lines.push_back({n, l.Above ? std::string(l.Above) + " " + l.Name : l.Name, n, l.Indent > 0});
  }
  return p;
}

} // namespace

// The window's counterpart of GridWrite: the same heads, groups and line numbers, but with the
// print's word breaks removed from the heads and with key patterns in place of values.
f2016::TFormPage GridFormPage(const char *Name, const char *Caption, const char *Tick,
                              const TGrid &G) {
  f2016::TFormPage p{Name, Caption, Tick, {"Наименование показателя", G.CodeHead}, {}, {}};
  for (const char *h : G.Head)
    p.Heads.push_back(Unbroken(h));
  // The group starts at head 3, as the name, the code and the first value column stand before it.
  // Table 3 has four value heads, so the group spans 4 - 1 = 3, the months.
  if (G.Group)
    p.Groups.push_back({G.Group, 3, int(G.Head.size()) - 1});
  // One pattern for each value head, in the same order. The head of pattern c is at c + 2, and
  // FormPagesOver relies on that.
  p.Columns = ValueColumns(G.Key, G.Col, G.Head.size());
  for (size_t l = 0; l < G.Lines.size(); ++l) {
    const int n = int(l + 1);
    // The groups' captions across the table before the lines they name.
    for (const auto &[before, text] : G.Groups)
      if (before == n)
        p.Lines.push_back({"", text, "", false, true});
    const bool sub = std::ranges::find(G.Indented, n) != G.Indented.end();
    // The number is given twice, as the code shown and as the row put into the key patterns. A
    // group's caption line has both empty, so it belongs to no cell.
    p.Lines.push_back({StrOfInt(n), G.Lines[l], StrOfInt(n), sub});
  }
  return p;
}

namespace {

// These forms name table 3's area ScrollBox4.
std::vector<TCellPage> ScrollNamed(std::vector<TCellPage> Pages) {
  for (TCellPage &p : Pages)
    if (p.Name == "TabSheetR1T3")
      p.ScrollName = "ScrollBox4";
  return Pages;
}

} // namespace

std::vector<TCellPage> FormPagesOf(const TCellTable &Cells, const TPrintFlags &F,
                                   const TPageLayout &Layout) {
  return ScrollNamed(f2016::FormPages(Cells, FormTablesOf(F), Layout));
}

// Fits page descriptions to the cells that a form really has: a column with no cell in any line is
// taken out with its head, and a page left without columns is dropped. Pages comes by value and is
// changed in place.
std::vector<TCellPage> FormPagesOver(const TCellTable &Cells, std::vector<f2016::TFormPage> Pages,
                                     const TPageLayout &Layout) {
  // Puts the row in place of the star and looks for that key among the form's cells: "T2s*c1" with
  // row "3" looks for T2s3c1. A pattern without a star is looked up as it stands.
  const auto has = [&Cells](std::string Pattern, const std::string &Row) {
    if (const size_t at = Pattern.find('*'); at != std::string::npos)
      Pattern.replace(at, 1, Row);
    return std::ranges::any_of(Cells, [&Pattern](const TCellKey &C) { return C.Key == Pattern; });
  };
  for (f2016::TFormPage &p : Pages)
    // A value column's head stands after those of the names and the codes.
    for (size_t c = p.Columns.size(); c-- > 0;) {
      // One line with a cell is enough to keep the column. Columns are visited from the last to
      // the first, so a removal does not shift those still to come.
      if (std::ranges::any_of(p.Lines,
                              [&](const f2016::TFormLine &L) { return has(p.Columns[c], L.Row); }))
        continue;
      // The column and its head go together. The test on the size allows for a page with fewer
      // heads than columns.
      const int head = int(c) + 2;
      p.Columns.erase(p.Columns.begin() + std::ptrdiff_t(c));
      if (size_t(head) < p.Heads.size())
        p.Heads.erase(p.Heads.begin() + head);
      // A group to the right of the removed head moves one place left; a group that covers it gets
      // narrower. For a group at 3 with span 3, removing head 4 leaves span 2, and removing head 2
      // moves it to column 2.
      for (TCellPage::TGroup &g : p.Groups)
        if (head < g.Column)
          --g.Column;
        else if (head < g.Column + g.Span)
          --g.Span;
      // A group whose last column went has nothing left to stand over. Dropping it at once keeps
      // it out of the shifts for the remaining columns.
      std::erase_if(p.Groups, [](const TCellPage::TGroup &G) { return G.Span <= 0; });
    }
  // Done after the loop over the pages, since removing a page inside it would disturb the
  // iteration.
  std::erase_if(Pages, [](const f2016::TFormPage &P) { return P.Columns.empty(); });
  return ScrollNamed(f2016::FormPages(Cells, Pages, Layout));
}

// Describes the window's table pages in the order of the tabs, up to table 10. Tables 1 and 7
// start from the later form's pages and get these forms' words; the others are built from the data
// that the print uses. Heads and Columns must be extended together, as a column is matched to its
// head by place.
std::vector<f2016::TFormPage> FormTablesOf(const TPrintFlags &F) {
  // Tables 1 and 7 keep the months' lines of the later form under their rows.
  const std::vector<f2016::TFormPage> later = f2016::FormTables();
  // The name has to be among the later form's pages, because the result of the search is used
  // without a check. A copy is returned, so the changes below stay in this form.
  const auto laterPage = [&later](const std::string &Name) {
    return *std::ranges::find(later, Name, &f2016::TFormPage::Name);
  };
  std::vector<f2016::TFormPage> pages;
  f2016::TFormPage t1 = laterPage("TabSheetR1T1");
  // Lines are matched by code, and those not listed in Table1Names keep the later form's wording.
  for (f2016::TFormLine &l : t1.Lines)
    if (const auto it = Table1Names.find(l.Code); it != Table1Names.end())
      l.Name = it->second;
  // Lines 10 and 13 have "в том числе" as a caption of its own above theirs.
  for (const char *code : {"10", "13"}) {
    // The line is searched anew for each code, since the insert below makes earlier iterators
    // invalid. A line that is missing or worded otherwise is passed over.
    const auto at = std::ranges::find(t1.Lines, std::string(code), &f2016::TFormLine::Code);
    const std::string among = "в том числе: ";
    if (at == t1.Lines.end() || !at->Name.starts_with(among))
      continue;
    // The name is shortened before the insert, because at no longer points to a usable place
    // afterwards. The new line goes in front of it, without a code or row.
    at->Name.erase(0, among.size());
    t1.Lines.insert(at, {"", "в том числе", "", true, true});
  }
  // Only sub-lines that already have a caption of their own are reworded; the others keep an empty
  // one.
  for (f2016::TFormSub &sub : t1.Subs)
    if (!sub.OwnCaption.empty())
      sub.OwnCaption = "дата, N платеж. поруч.";
  if (F.Wording2012)
    t1.Heads[1] = "Код строк";
  pages.push_back(t1);
  // Seven heads stand for the name, the code and five value columns. Four columns come from the
  // patterns and the fifth, the accrual codes, is appended below, so the last head belongs to it.
  f2016::TFormPage t2{
      "TabSheetR1T2",
      "Таб.&2",
      "CheckBoxR1T2ok",
      {"Наименование статей", "Код строки", "Число случаев (количество получателей)",
       "Количество дней, выплат, пособий", "Расходы: всего",
       "в т. ч. выплаты за счет средств, финансируемых из федерального бюджета", "Коды начислений"},
      Patterns("T2s", {"c1", "c3", "c4", "c5"}),
      {}};
  t2.Columns.push_back("T2NS*");
  // The codes are headed as the import's panel: the payroll product they are taken from.
  t2.Heads.back() = "Начисления, по которым импортируются данные из программы \"Мирван\"";
  // The parts of a name, which the print sets on separate lines, are joined with blanks, giving
  // "из них: по внешнему совместительству". A heading goes in first as a caption line without a
  // code.
  for (size_t i = 0; i < Table2Lines.size(); ++i) {
    std::string name;
    for (const char *part : Table2Lines[i].Name)
      name += (name.empty() ? "" : " ") + std::string(part);
    const std::string n = StrOfInt(int(i + 1));
    if (Table2Lines[i].Heading)
      t2.Lines.push_back({"", Table2Lines[i].Heading, "", false, true});
    t2.Lines.push_back({n, name, n, Table2Lines[i].Sub});
  }
  if (F.CellsCaptioned)
    f2016::Table2CountsBesideNames(t2, Table2Lines);
  pages.push_back(t2);
  f2016::TFormPage t3 = GridFormPage("TabSheetR1T3", "Таб.&3", "", Table3Of(F));
  // Rows 5 on stand under "из них:", a word of the window the print leaves out.
  for (size_t l = 4; l < t3.Lines.size(); ++l) {
    // Index 4 is row 5. All rows from there on are indented, but only the first one gets the words
    // "из них:". A form with fewer than five rows does not enter the loop.
    t3.Lines[l].Sub = true;
    if (l == 4)
      t3.Lines[l].Name = "из них: " + t3.Lines[l].Name;
  }
  // The previous period is a column of the window that the printed grid lacks. The head and the
  // pattern are added as a pair, after the grid's own.
  t3.Heads.push_back("Предыдущий период");
  t3.Columns.push_back("T3s*B");
  pages.push_back(t3);
  pages.push_back(GridFormPage("TabSheetR1T4", "Таб.&4", "CheckBoxR1T4ok", Table4Of(F)));
  pages.push_back(GridFormPage("TabSheetR1T41", "Таб.4.1", "CheckBoxR1T41ok", Table41Of(F)));
  f2016::TFormPage t42 = GridFormPage("TabSheetR1T42", "Таб.4.2", "CheckBoxR1T42ok", Table42);
  // The window breaks row 4's name before its formula; the print runs it on (a line feed is no
  // break in RTF).
  for (f2016::TFormLine &l : t42.Lines)
    if (const size_t at = l.Name.find("(%) (стр.3"); l.Code == "4" && at != std::string::npos)
      l.Name.replace(at + 3, 1, "\n ");
  // Row 5 is not among the grid's lines and is added in either case. With captions over its two
  // cells the name can stay short; without them the name has to say itself that the cells are the
  // date and the number.
  if (F.RegisterCaptioned) {
    t42.Lines.push_back({"5", Table42RegisterName, "5"});
    t42.CellCaptions = RegisterCaptions("T42s5c");
  } else
    t42.Lines.push_back({"5",
                         "Сведения из реестра аккредитованных организаций, осуществляющих "
                         "деятельность в области информационных технологий <*> (дата и № записи "
                         "в реестре)",
                         "5"});
  pages.push_back(t42);
  pages.push_back(GridFormPage("TabSheetR1T43", "Таб.4.3", "CheckBoxR1T43ok", Table43Of(F)));
  pages.push_back(GridFormPage("TabSheetR1T44", "Таб.4.4", "CheckBoxR1T44ok", Table44));
  // Table 5: six groups of recipients, days and sums.
  f2016::TFormPage t5{
      "TabSheetR1T5", "Таб.&5", "CheckBoxR1T5ok", {"Наименование статей", "Код строки"}, {}, {}};
  // This group lies over the five kinds: with two leading heads and three for "Всего", it starts
  // at 5 and covers the remaining 15 of the 20 heads.
  if (F.Table5AsLabelled)
    t5.Groups.push_back({"В том числе", 5, 15});
  for (int g = 1; g <= 6; ++g) {
    // Group g starts at head 3g - 1: the first at 2, the sixth at 17. Table5Kinds has no entry for
    // the overall group, so the second group takes its element 0.
    t5.Groups.push_back({g == 1 ? std::string("Всего") : Table5Kinds[g - 2], 3 * g - 1, 3});
    for (int part = 0; part < 3; ++part) {
      const std::string head = Table5Part(g, part);
      t5.Heads.push_back(F.Table5AsLabelled ? head : Unbroken(head));
      // The number of patterns already there gives the next column, so the keys run from T5s*c3 to
      // T5s*c20 over all groups without a count of their own.
      t5.Columns.push_back("T5s*c" + StrOfInt(int(t5.Columns.size()) + 3));
    }
  }
  for (size_t l = 0; l < std::size(Table5Names); ++l) {
    const std::string n = StrOfInt(int(l + 1));
    // Places 3 and 4 are rows 4 and 5, the two parts of the child-care benefit in row 3.
    t5.Lines.push_back({n, Table5Names[l], n, l == 3 || l == 4});
  }
  pages.push_back(t5);
  // Table 6's heads keep the form's word breaks ("профессио- нального").
  f2016::TFormPage t6 = Table6Page();
  if (F.Table6Grouped) {
    // The payments' head over the charged ones' head and the surcharge's over its date and
    // percent, each column under its own word.
    const std::vector<std::string> &head = Table6Texts().Head;
    // Heads that span several columns become groups, so the columns under them need their own
    // words: column 2 gets "всего" and column 7 the date. The numbers are places in Table6Head.
    t6.Heads[2] = head[4];
    t6.Heads[7] = head[10];
    t6.Groups.push_back({head[2], 2, 3});
    t6.Groups.push_back({head[3], 2, 2});
    t6.Groups.push_back({head[9], 7, 2});
    t6.Lines.insert(t6.Lines.begin() + 3, {"", "В том числе:", "", false, true});
  }
  pages.push_back(t6);
  // Taken from the later form for its sub-lines and columns; only the lines are replaced by these
  // forms' sixteen rows. The last one, the arrears, is a part of row 15 and so is marked as a
  // sub-line.
  f2016::TFormPage t7 = laterPage("TabSheetR2T7");
  t7.Lines.clear();
  for (size_t l = 0; l < std::size(Table7Names); ++l) {
    const std::string n = StrOfInt(int(l + 1));
    t7.Lines.push_back({n, Table7Names[l], n, l == 15});
  }
  if (F.Table7OrdersAsTable1)
    for (f2016::TFormSub &sub : t7.Subs)
      if (!sub.OwnCaption.empty())
        sub.OwnCaption = "дата, N платеж. поруч.";
  pages.push_back(t7);
  // The window captions table 8's sums without their unit (the print adds it).
  pages.push_back(RowsPage("TabSheetR2T8", "Таб.&8", "CheckBoxR2T8ok", Table8Of(F)));
  // Head 3 is the sum's column, after the name, the code and the days. Only the page is changed,
  // so the print keeps the unit.
  pages.back().Heads[3] = "Сумма";
  pages.push_back(RowsPage("TabSheetR2T9", "Таб.&9", "CheckBoxR2T9ok", Table9));
  // Of the ten texts, eight are column heads. Texts 3 and 5 span several columns and are added as
  // groups below, where the second lies inside the first.
  const auto &head = Table10Of(F).Head;
  f2016::TFormPage t10{"TabSheetR2T10",
                       "Таб.1&0",
                       "CheckBoxR2T10ok",
                       {head[0], head[1], head[2], head[4], head[6], head[7], head[8], head[9]},
                       Patterns("T10s", {"k3", "k4", "k5", "k6", "k7", "k8"}),
                       {}};
  // The classes 3 and 4 under their own head, within the attested workplaces' head.
  t10.Groups.push_back({head[3], 3, 3});
  // Heads 4 and 5 are the two classes; with head 3, the number of all assessed workplaces, they
  // make up the three columns of the wider group.
  t10.Groups.push_back({head[5], 4, 2});
  for (int r = 1; r <= 2; ++r)
    t10.Lines.push_back({StrOfInt(r), Table10Of(F).Names[size_t(r) - 1], StrOfInt(r)});
  pages.push_back(t10);
  return pages;
}

// The texts come from the same functions as the printed page, so a form that sets its own title or
// note for table 3.1 gets it in both places.
std::vector<THeading> List31Headings(const TPrintFlags &F) {
  return {{"TabSheetR1T31", "LabelR1T31_Top0", Table31TitleOf(F.Table31Title)},
          {"TabSheetR1T31", "LabelR1T31_Top1", "Таблица 3.1"},
          {"TabSheetR1T31", "LabelR1T31_Down0", Table31NoteOf(F.Table31Note)}};
}

std::vector<THeading> List45Headings() {
  return {{"TabSheetR1T45", "LabelR1T45_Top0", "Таблица 4.5"},
          {"TabSheetR1T45", "LabelR1T45_Top1", PatentTexts().Title},
          {"TabSheetR1T45", "LabelR1T45_Down0", PatentTexts().Note}};
}

// Collects label texts for the tabs from the grids and titles that the print uses. The label names
// are derived from the tab names, and the numbers at their ends from the order of the texts, so a
// title line added to a grid also shifts the label for the table's number.
std::vector<THeading> FormHeadings(const TPrintFlags &F) {
  const f2016::TPrintPages &title = F.Title ? *F.Title : TitlePages();
  std::vector<THeading> h = {{TitlePageName, "LabelTop0", title.Top0},
                             {TitlePageName, "LabelTop1", title.Top1}};
  // A tab's title lines, its number and its notes, as the print has them.
  const auto add = [&h](const std::string &Page, std::vector<std::string> Tops,
                        const std::string &Number, const std::vector<std::string> &Notes = {},
                        bool Memo = false, int FirstNote = 0) {
    // Nine characters, "TabSheetR", are cut off: "TabSheetR1T41" gives the stem "LabelR1T41". The
    // page names passed in must therefore all begin in this way.
    const std::string stem = "LabelR" + Page.substr(9);
    // Blank paragraphs of the print have no label, so they go before the numbering. The table's
    // number is always the last of the top labels.
    std::erase(Tops, std::string());
    Tops.push_back(Number);
    // Tables 4.1, 4.2 and 4.4 under a sub-heading keep "_Top1" for an empty caption: their
    // sub-headings are "_Top2", their numbers "_Top3", as their printed pages take them.
    const bool subHeaded = Tops.size() > 2 && (Page == "TabSheetR1T41" || Page == "TabSheetR1T42" ||
                                               Page == "TabSheetR1T44");
    // Table 4.1 has two title texts and its number, so its labels are _Top0, _Top2 and _Top3. A
    // form's own grid with a single title text has only two entries and keeps the plain _Top0 and
    // _Top1.
    for (size_t i = 0; i < Tops.size(); ++i)
      h.push_back({Page, stem + "_Top" + StrOfInt(int(i) + (subHeaded && i > 0 ? 1 : 0)), Tops[i]});
    if (Memo) {
      // All notes become one text with a line feed between them. Here only eight characters are
      // cut, so "TabSheetR1T43" gives "MemoR1T43". The return keeps the same notes from being
      // listed as labels too.
      std::string memo;
      for (const std::string &n : Notes)
        memo += (memo.empty() ? "" : "\n") + n;
      h.push_back({Page, "Memo" + Page.substr(8), memo});
      return;
    }
    // FirstNote shifts the numbering for tabs whose first note label is not _Down0: with 1, the
    // first note goes to _Down1.
    for (size_t i = 0; i < Notes.size(); ++i)
      h.push_back({Page, stem + "_Down" + StrOfInt(FirstNote + int(i)), Notes[i]});
  };
  const auto grid = [&add](const std::string &Page, const TGrid &G, bool Memo = false) {
    std::vector<std::string> notes = G.Notes;
    // The single note is put in front of the list, as GridPageWrite prints it first. notes is a
    // copy, so the grid is not changed.
    if (G.Note)
      notes.insert(notes.begin(), G.Note);
    add(Page, {G.Title.begin(), G.Title.end()}, G.Number, notes, Memo, G.FirstNote);
  };
  add("TabSheetR1T2", {Table2Title}, "Таблица 2");
  grid("TabSheetR1T3", Table3Of(F));
  grid("TabSheetR1T4", Table4Of(F));
  grid("TabSheetR1T41", Table41Of(F));
  grid("TabSheetR1T42", Table42Of(F));
  grid("TabSheetR1T43", Table43Of(F), true);
  grid("TabSheetR1T44", Table44);
  add("TabSheetR1T5", {Table5Title}, "Таблица 5", Table5Notes);
  add("TabSheetR2T7", {Table7Title}, "Таблица 7");
  add("TabSheetR2T8", {Table8Of(F).Title}, Table8Of(F).Number);
  add("TabSheetR2T9", {Table9.Title}, Table9.Number);
  add("TabSheetR2T10", {Table10Of(F).Title}, "Таблица 10");
  // The flag of the form decides and the constant of the same name gives the text; the print uses
  // the same pair. This label's name is written out, since it does not follow the pattern that add
  // builds.
  if (F.Table10Note)
    h.push_back({"TabSheetR2T10", "LabelR2T10down0", Table10Note});
  return h;
}

} // namespace fss::f2014
