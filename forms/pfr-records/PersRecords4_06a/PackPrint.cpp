/*
 * Writes the RTF print of one pack: the inventory, the list of persons with its signature, then
 * either one SZV-4-1 form per person or SZV-4-2 sheets that hold several. PackRtfWrite reads each
 * card into memory first and passes the cards to the writers, which append to the same page
 * object, so the order of calls is the order on paper. Tables grow row by row: RowDef sets the
 * cells, then CellsPut or a direct Put fills them and closes the row. Card values pass through T
 * before they join the markup, because a raw brace or backslash would be read as RTF.
 */
#include "forms/pfr-records/PersRecords4_06a/PackPrint.h"

#include "forms/pfr-records/PersRecords4_06a/Adv61Print.h"

#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/PersRecords4_06a/PrintRows.h"
#include "forms/pfr-records/common/older07/AddressLines07.h"
#include "forms/pfr-records/common/older07/Print07.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace persrecords4_06a {

namespace {

// The head the documents refer to: Times New Roman as the default font f0, TimesET f28 and
// Baltica f29 without a character set of their own, the text fonts f30 and f64, the script
// variants from f67 on, a 17th colour white again, and the styles heading 1, header and Body
// Text 2 that the inventory's and the forms' paragraphs name.
const TRtfHeadEdition &Head() {
  // Built once, at the first call; the reference handed out stays valid for the rest of the run.
  static const TRtfHeadEdition head{
      .DefaultFont = 0,
      .Fonts =
          [] {
            // The shared font list is copied and then changed: 28 and 29 are replaced in place, 64
            // and 67 are added. Styles and texts refer to fonts by number, so a number dropped
            // here would leave them pointing at nothing.
            std::vector<TRtfFont> fonts = pfrrecords::TimesHeadFontsFrom68();
            for (TRtfFont &f : fonts)
              if (f.Number == 28 || f.Number == 29)
                f = {f.Number, "fnil", 0, 2, "", f.Name, "Times New Roman"};
            for (int number : {64, 67})
              fonts.push_back({number, "froman", 204, 2, "", "Times New Roman Cyr"});
            return fonts;
          }(),
      .Page = {11906, 16838, 1134, 567, 567, 1134, 709, 709},
      .NormalSize = 20,
      .ExtraStyles =
          "{\\s1\\qj\\sa120\\keepn\\outlinelevel0 \\b\\f29\\fs32\\lang1049 \\sbasedon0 "
          "\\snext0 heading 1;}"
          "{\\s15\\qj\\fi567\\sb120\\tqc\\tx4677\\tqr\\tx9355 \\fs20\\lang1049 \\sbasedon0 "
          "\\snext15 header;}"
          "{\\s16\\ql\\ri567\\sb120\\rin567 \\f28\\fs22\\lang1049 \\sbasedon0 \\snext16 Body "
          "Text 2;}",
      .WhiteAgain = true,
      .Title = "",
      .TitleHex = false,
      .InfoStats = "",
      .WhiteOnly = false,
      .PageNumberSize = 0,
      .DefaultTab = 709,
      .ViewScale = 100,
      .ColumnGap = 708,
      .TextFont = -1,
      .Associated = false,
      .GeneratorVersion = "11.0.5604",
      .InfoVersion = 8249,
      .XmlNamespaces = ""};
  return head;
}

// A value by the prints' text rule: trimmed and escaped.
std::string T(const std::string &Text) {
  // Only plain values belong here. A text that already holds markup would have its braces and
  // backslashes escaped and would print them as characters.
  std::string r;
  RtfTextEscape(StrTrim(Text), r);
  return r;
}

// The cells of a row whose right edges are Edges, each aligned so, every side drawn unless Open
// says otherwise.
std::vector<TPrintCell> CellsAt(const std::vector<int> &Edges, char VAlign,
                                const std::vector<int> &Merges = {},
                                const std::vector<int> &Open = {}) {
  // Merges and Open may be shorter than Edges: the cells beyond their end get no merge and all
  // their sides. With five edges, an Open of just {RtfBottom} changes the first cell alone.
  std::vector<TPrintCell> cells;
  for (size_t i = 0; i < Edges.size(); ++i)
    cells.push_back({.Edge = Edges[i],
                     .Open = i < Open.size() ? Open[i] : RtfNoSides,
                     .Merge = i < Merges.size() ? Merges[i] : 0,
                     .Bottom = 0,
                     .VAlign = VAlign});
  return cells;
}

// The rows of the pack's tables: the list of persons and its signature (10-twip lines), the
// borderless insurer's block, the person's table and sheet rows, the periods of service; none
// sets a least height, each row is as high as its texts.
const TPrintRow ListRow{.Gap = 108, .Left = -108, .Line = 10};
// Each row type brings its own gap and left offset, so rows of one table must share a type, or the
// same edges would not line up.
const TPrintRow InsurerRow{.Gap = 70, .Left = -70, .Line = 0};
const TPrintRow PersonRow{.Gap = 28, .Left = -5, .Line = 15, .Keep = true};
const TPrintRow SheetRow{.Gap = 28, .Left = -5, .Line = 15, .Keep = true, .Width = 10211};
const TPrintRow PeriodRow{.Gap = 28, .Left = -28, .Line = 15, .Width = 10187};

void RowDef(TRtfPage &Page, const TPrintRow &Row, const std::vector<TPrintCell> &Cells) {
  Page.Put(PrintRowDef(Row, Cells));
}

// The cells of a defined row, their texts as RTF.
void CellsPut(TRtfPage &Page, const std::vector<std::string> &Cells, int Size = 14,
              const char *Align = "\\qc", int Font = 30) {
  // One text is written per cell and then the row is closed, so Cells needs an entry for each cell
  // of the row just defined, with "" for an empty one. Size, font and alignment hold for the whole
  // row; a text can override them inside its own group, as "{\\fs16 }" does.
  std::string r = "\\pard\\plain\\intbl" + std::string(Align) + "\\f" + StrOfInt(Font) + "\\fs" +
                  StrOfInt(Size) + " ";
  for (const std::string &c : Cells)
    r += c + "\\cell ";
  Page.Put(r);
  Page.Put("\\pard\\plain\\intbl\\row");
}

void Par(TRtfPage &Page, const std::string &Text, int Size = 20, int Font = 30) {
  // Text goes in as markup, so the caller escapes it. An empty Text leaves a blank line whose
  // height follows Size.
  Page.Put("\\pard\\plain\\f" + StrOfInt(Font) + "\\fs" + StrOfInt(Size) + "\\cf1 " + Text +
           "\\par");
}

// The break between two documents or forms: the page break alone, without an empty paragraph
// on either side.
void PageBreak(TRtfPage &Page) {
  Page.Put("\\pard \\ql \\li0\\ri0\\widctlpar\\faauto\\adjustright\\rin0\\lin0\\itap0 {\\page}");
}

// The form line, in the head's style (s15) on a form, in Body Text 2 (s16) on a sheet.
std::string FormLine(const char *Form, bool Sheet) {
  // In RTF the style number only names the style, so its paragraph settings are written out beside
  // it. Of the two tabs the first reaches the centred stop at 4677 and the second the
  // right-aligned stop at 9355, against which the code caption and its boxes end.
  return std::string("\\pard\\plain") + (Sheet ? "\\s16\\ri567\\rin567" : "\\s15\\qj\\fi567") +
         "\\sb120\\tqc\\tx4677\\tqr\\tx9355\\f30\\fs20\\cf1 {\\ul " + Form +
         "}\\tab\\tab Код по ОКУД " + pfrrecords::RtfEmptyBox(13) + "\\par";
}

// The head's signature block and the date line; a sheet's has blanks after the name, around
// the date and, in 8 pt, after "М.П.".
void HeadSignWrite(TRtfPage &Page, const TPackPrintInput &In, bool Sheet) {
  Par(Page, "", 16);
  Page.Put("\\pard\\plain\\tx4500\\tqr\\tx9923\\f30\\fs16 Наименование должности "
           "руководителя\\tab Подпись\\tab Расшифровка подписи\\par");
  // The captions above have two stops, this line only the right-aligned one at 9923. Its single
  // tab therefore passes over the place for the signature and sets the name flush right, under its
  // caption.
  Page.Put("\\pard\\plain\\ri-57\\rin-57\\tqr\\tx9923\\f30\\fs20 {\\b\\i  " + T(In.BossJob) +
           "\\tab " + pfrrecords::RtfSignShortName(In.Boss) + (Sheet ? "\\tab  " : "") + "}\\par");
  Par(Page, "", 20);
  const std::string date = T(PackPrintDate(In.DateYMD));
  Page.Put("\\pard\\plain\\tx4500\\tx6660\\f30\\fs20 Дата " +
           (Sheet ? " {\\b\\ul " + date + " } года\\tab М.П.{\\fs16  }"
                  : "{\\b\\ul " + date + "} года\\tab М.П.") +
           "\\par");
}

void InsurerTable(TRtfPage &Page, const TPackPrintInput &In, bool Sheet) {
  const TSzv4Requisites &r = In.Requisites;
  RowDef(Page, InsurerRow, {{.Edge = 10206}});
  Page.Put("\\pard\\plain\\intbl\\ri1701\\rin1701\\f30\\fs20 {\\b о страховом стаже и начисленных "
           "страховых взносах }\\par \\pard\\plain\\intbl\\f30\\fs20 {\\b на обязательное "
           "пенсионное страхование застрахованного лица}\\cell ");
  Page.Put("\\pard\\plain\\intbl\\row");
  RowDef(Page, InsurerRow, {{.Edge = 10206}});
  // The tab stop at which the three values of this cell line up: nearer on a sheet than on a form,
  // whose first label is longer.
  const std::string tab = Sheet ? "2268" : "2835";
  Page.Put(
      "\\pard\\plain\\intbl\\sb60\\f30\\fs20 {\\b Сведения о страхователе:}\\par "
      "\\pard\\plain\\intbl\\tx" +
      tab + "\\f30\\fs20 " +
      (Sheet ? "Регистрационный номер\\tab {\\b\\ul " + T(r.RegNumber) + "}"
             : "Регистрационный номер ПФР\\tab {\\ul  }{\\b\\ul " + T(r.RegNumber) + "}") +
      "\\par Наименование (краткое)\\tab {\\b\\ul " + T(r.Name) + "}" +
      (Sheet ? "" : "{\\ul    }") + "\\par Расчетный период:\\tab " +
      (Sheet ? "{\\b\\ul " + T(r.Year) + "} {\\ul  }год" : "{\\b\\ul  " + T(r.Year) + " }год") +
      "\\cell ");
  Page.Put("\\pard\\plain\\intbl\\row");
}

// One card as RTF text, already escaped. Name carries its own bold group; the others are plain, so
// the caller decides whether to make them bold.
struct TPersonValues {
  std::string Number, Name, Insurance, Savings, Sick, Leave, Address;
};

TPersonValues ValuesOf(TLxBInfo &Card) {
  // A field that is not there reads as empty text, so a card cleared because it could not be read
  // yields blank cells and does not stop the print.
  const auto get = [&Card](const char *Key) { return Card.FieldGet(Key, ""); };
  TPersonValues v;
  v.Number = T(get("СРН"));
  v.Name = "{\\b " + T(get("ФАМ")) + " " + T(get("ИМЯ")) + " " + T(get("ОТЧ")) + "}";
  v.Insurance = T(get("ССЧ"));
  v.Savings = T(get("СНЧ"));
  v.Sick = T(PackPrintDuration(get("ГБЛ"), get("МБЛ"), get("ДБЛ")));
  v.Leave = T(PackPrintDuration(get("ГОТ"), get("МОТ"), get("ДОТ")));
  // The address is joined from its parts first and escaped once as a whole.
  v.Address = T(pfrrecords::AddressIndexedPrintLine(pfrrecords::AddressPartsOfCard(
      [&Card](const std::string &Key) { return Card.FieldGet(Key, ""); }, "")));
  return v;
}

void ListWrite(TRtfPage &Page, const TPackPrintInput &In, std::vector<TLxBInfo> &Cards) {
  Page.Put("\\pard\\plain\\qc\\f64\\fs24 Список застрахованных лиц, на которых предоставляются "
           "сведения\\par Наименование организации:\\par {\\b\\ul " +
           T(In.Requisites.Name) + "}\\par");
  // A copy of the common row marked as the table's header, so that ListRow itself stays unmarked
  // for the person rows.
  TPrintRow header = ListRow;
  header.Header = true;
  RowDef(Page, header, CellsAt({426, 10081}, 'c'));
  CellsPut(Page, {"№", "Фамилия имя отчество"}, 20, "\\qc", 64);
  for (size_t i = 0; i < Cards.size(); ++i) {
    // The names come from LineNames, not from the card, and Cards gives only the number of rows. A
    // person whose card could not be read is therefore still listed by name; without LineNames the
    // row shows just its number.
    const std::array<std::string, 3> names =
        In.LineNames ? In.LineNames(int32_t(i)) : std::array<std::string, 3>{};
    RowDef(Page, ListRow, CellsAt({426, 10081}, 'c'));
    Page.Put("\\pard\\plain\\intbl\\qc\\f64\\fs20 " + StrOfInt(int32_t(i + 1)) +
             "\\cell \\pard\\plain\\intbl\\ql\\f64\\fs20 " + T(names[0]) + " " + T(names[1]) + " " +
             T(names[2]) + "\\cell ");
    Page.Put("\\pard\\plain\\intbl\\row");
  }
  Par(Page, "", 20, 64);
  // The signature table: this row of values is drawn without any sides, and the line to sign on
  // comes from the caption row below.
  RowDef(Page, ListRow, CellsAt({3544, 6521, 10065}, 'c', {}, {RtfSides, RtfSides, RtfSides}));
  Page.Put("\\pard\\plain\\intbl\\ql\\f64\\fs20 {\\b " + T(In.BossJob) +
           "}\\cell \\cell \\pard\\plain\\intbl\\qc\\f64\\fs20 {\\b " +
           pfrrecords::RtfSignShortName(In.Boss) + "}\\cell ");
  Page.Put("\\pard\\plain\\intbl\\row");
  // These are the sides left out, so of each caption cell only the top line is drawn.
  const int top = RtfLeft | RtfRight | RtfBottom;
  RowDef(Page, ListRow, CellsAt({3544, 6521, 10065}, 'c', {}, {top, top, top}));
  CellsPut(Page, {"наименование должности руководителя", "подпись", "расшифровка подписи"}, 16,
           "\\qc", 64);
  Par(Page, "", 20, 64);
}

// The periods a form prints: those reaching the report period, clipped to it. A period wholly
// outside it is left out and logged: clamping it would print the whole report period (or a
// start after its end) as service the person did not have. On a sheet the same holds for the
// card's first period, whose cells then stay empty.
std::vector<TServicePeriod> PrintedPeriods(TLxBInfo &Card, const TPackPrintInput &In,
                                           bool FirstOnly) {
  std::vector<TServicePeriod> printed;
  // The period is taken by value because PeriodTaken cuts it to the report period before it is
  // stored. In a report period of 20060101 to 20061231, one of 20051201 to 20060310 prints as
  // 20060101 to 20060310.
  for (TServicePeriod p : CardPeriodsRead(Card)) {
    if (FirstOnly && StrTrim(p[spStart]).empty())
      break;
    if (PeriodTaken(p, In.PeriodBegin, In.PeriodEnd, "не напечатан"))
      printed.push_back(p);
    // With FirstOnly the loop ends after one turn, so the result holds one period or none, even if
    // a later one would reach the report period.
    if (FirstOnly)
      break;
  }
  return printed;
}

const std::vector<int> PeriodEdges = {360, 1620, 2880, 3960, 4860, 5940, 7513, 8773, 10159};
// The period columns without the edges 4860 and 5940: the fifth cell spans three of them, from
// 3960 to 7513, and takes the note under a period.
const std::vector<int> NoteEdges = {360, 1620, 2880, 3960, 7513, 8773, 10159};

// "Индивидуальные сведения", the insurer's block and the caption before the persons.
void FormHeadWrite(TRtfPage &Page, const TPackPrintInput &In, bool Sheet) {
  Page.Put(FormLine(Sheet ? "Форма СЗВ-4-2" : "Форма СЗВ-4-1", Sheet));
  Page.Put(
      "\\pard\\plain\\ri1701\\rin1701\\f30\\fs20\\cf1 {\\b\\fs28 Индивидуальные сведения}\\par");
  InsurerTable(Page, In, Sheet);
  Page.Put("\\pard\\plain\\sb60\\f30\\fs20\\cf1 {\\b Сведения за расчетный период о " +
           std::string(Sheet ? "застрахованных лицах:" : "застрахованном лице:") + "}\\par");
}

void Szv41Write(TRtfPage &Page, const TPackPrintInput &In, TLxBInfo &Card) {
  const TPersonValues v = ValuesOf(Card);
  FormHeadWrite(Page, In, false);
  // Two grids for one table: four has separate cells for number and name, three joins them into
  // one wide cell for the address. The remaining edges agree, so the columns on the right run
  // straight down.
  const std::vector<int> four = {1985, 6311, 8222, 10206}, three = {6311, 8222, 10206};
  // In the merge lists 1 starts a cell that runs on into the row below, 2 continues it and 0
  // stands alone. The text belongs to the starting cell, and the continued one gets "".
  RowDef(Page, PersonRow, CellsAt(four, 'c', {1, 1, 0, 0}));
  CellsPut(Page, {"Страховой номер\\line ", "Фамилия, Имя, Отчество",
                  "Сумма начисленных страховых взносов", "Период работы\\line "});
  RowDef(Page, PersonRow, CellsAt(four, 'c', {2, 2, 0, 1}));
  CellsPut(Page, {"", "", "на страховую часть\\line трудовой пенсии",
                  "по временной нетрудоспособности\\line (мес.дн.)"});
  RowDef(Page, PersonRow, CellsAt(three, 'c', {1, 0, 2}));
  CellsPut(Page, {"Адрес для направления информации о состоянии\\line индивидуального лицевого "
                  "счета",
                  "на накопительную часть трудовой пенсии", ""});
  RowDef(Page, PersonRow, CellsAt(three, 'c', {2, 0, 0}));
  CellsPut(Page, {"", "по дополнительному\\line тарифу",
                  "отпуск без сохранения заработной платы (мес.дн.)"});
  RowDef(Page, PersonRow, CellsAt(four, 'c', {0, 0, 0, 1}, {0, 0, 0, RtfBottom}));
  CellsPut(Page, {"{\\b " + v.Number + "}", v.Name, v.Insurance, "{\\b " + v.Sick + "}"}, 20);
  // The last cell continues the one begun in the row above, while the address begins here and runs
  // on into the next row. That is why the texts are spread over three rows with empty cells
  // between them.
  RowDef(Page, PersonRow, CellsAt(three, 'c', {1, 0, 2}, {RtfBottom, RtfTop, 0}));
  CellsPut(Page, {v.Address, v.Savings, ""}, 20);
  RowDef(Page, PersonRow, CellsAt(three, 'c', {2, 0, 0}));
  CellsPut(Page, {"{\\fs16 }", "", "{\\b " + v.Leave + "}"}, 20);

  Page.Put(
      "\\pard\\plain\\s15\\qj\\fi567\\sb120\\tqc\\tx4677\\tqr\\tx9355\\f30\\fs18\\cf1 {\\b Стаж "
      "работы за расчетный период:}\\par");
  // One caption block: no line where a caption runs on into the row below; the third row
  // splits the last two columns into their codes and further data.
  const std::vector<int> seven = {360, 1620, 2880, 3960, 4860, 7513, 10159};
  RowDef(Page, PeriodRow, CellsAt(seven, 'c', {}, std::vector<int>(7, RtfBottom)));
  CellsPut(Page,
           {"№", "Начало", "Конец", "Террито-", "Особые", "Исчисление страхового ",
            "Условия для досрочного "},
           18);
  // The middle caption row drops its upper and lower lines in the first five columns, but keeps
  // the lower one in the last two, where the row below splits them.
  const int both = RtfTop | RtfBottom;
  RowDef(Page, PeriodRow, CellsAt(seven, 'c', {}, {both, both, both, both, both, RtfTop, RtfTop}));
  CellsPut(
      Page,
      {"п/п", "периода", "периода", "риальные", "условия", "стажа", "назначения трудовой пенсии"},
      18);
  RowDef(Page, PeriodRow, CellsAt(PeriodEdges, 'c', {}, std::vector<int>(5, RtfTop)));
  CellsPut(Page,
           {"", "с\\line (дд.мм.гггг)", "по\\line (дд.мм.гггг)", "условия\\line (код)",
            "труда\\line (код)", "основание\\line  (код)", "дополнительные\\line сведения ",
            "основание\\line (код)", "дополнительные\\line сведения"},
           18);
  // The column of the early pension's basis has no line of its own on its right.
  const std::vector<TPrintCell> periodCells =
      CellsAt(PeriodEdges, 't', {}, {0, 0, 0, 0, 0, 0, 0, RtfRight});
  const std::vector<TPrintCell> noteCells = CellsAt(NoteEdges, 't', {}, {0, 0, 0, 0, 0, RtfRight});
  // Counts the printed periods, so one left out by PrintedPeriods leaves no gap in the numbering.
  int32_t number = 0;
  for (const TServicePeriod &p : PrintedPeriods(Card, In, false)) {
    const auto t = [&p](int Index) { return StrTrim(p[size_t(Index)]); };
    RowDef(Page, PeriodRow, periodCells);
    // The comma is written only after a part that is there: "3" and "15" give "3,15", while an
    // empty first part gives "15".
    std::string stav = t(spStM).empty() ? "" : t(spStM) + ",";
    stav += t(spStD);
    // The two parts are escaped separately because the paragraph mark between them is markup. It
    // is put in only when both are present, so a single part gets no blank line.
    const std::string extra =
        T(stav) + (!stav.empty() && !t(spStPr).empty() ? "\\par " : "") + T(t(spStPr));
    // The same joining with three parts: "2", "5" and "10" give "2,5,10", and without the middle
    // one "2,10".
    std::string vys = t(spVysM).empty() ? "" : t(spVysM) + ",";
    vys += t(spVysD).empty() ? "" : t(spVysD) + ",";
    vys += t(spVysSt);
    CellsPut(Page,
             {StrOfInt(++number), "{\\b " + T(PackPrintDate(p[spStart])) + "}",
              "{\\b " + T(PackPrintDate(p[spFinish])) + "}", "{\\b " + T(t(spTer)) + "}",
              "{\\b " + T(t(spWork)) + "}", "{\\b " + T(t(spStav)) + "}", "{\\b " + extra + "}",
              "{\\b " + T(t(spVys)) + "}", "{\\b " + T(vys) + "}"},
             18);
    // The note gets a row of its own under its period and no number; without a note no row is
    // added.
    if (!t(spVysKod).empty()) {
      RowDef(Page, PeriodRow, noteCells);
      CellsPut(Page, {"", "", "", "", "{\\b " + T(t(spVysKod)) + "}", "", ""}, 18);
    }
  }
  HeadSignWrite(Page, In, false);
}

void Szv42HeadWrite(TRtfPage &Page, const TPackPrintInput &In) {
  FormHeadWrite(Page, In, true);
  // The caption rows are all marked as table header, on a copy so that the person rows made from
  // SheetRow are not.
  TPrintRow caption = SheetRow;
  caption.Header = true;
  // The number column runs through all four caption rows. The captions of insurance number and
  // name take the first two, and the address caption, one cell beneath both, takes the last two;
  // the persons' rows follow the same columns.
  RowDef(Page, caption, CellsAt({344, 1985, 6379, 8222, 10206}, 'c', {1, 1, 1, 0, 0}, {RtfBottom}));
  CellsPut(Page, {"№\\line п/п", "Страховой номер", "Фамилия, Имя, Отчество",
                  "Сумма начисленных страховых взносов ", "Период работы\\line "});
  RowDef(Page, caption, CellsAt({344, 1985, 6379, 8222, 9302, 10206}, 'c', {2, 2, 2, 0, 0, 0}));
  CellsPut(Page, {"", "", "", "на страховую часть\\line трудовой пенсии", "с \\line (дд.мм.гггг)",
                  "по (дд.мм.гггг)"});
  RowDef(Page, caption, CellsAt({344, 6379, 8222, 10206}, 'c', {2, 1, 0, 0}));
  CellsPut(Page,
           {"",
            "Адрес для направления информации о состоянии\\line Индивидуального "
            "лицевого счета",
            "на накопительную часть трудовой пенсии", "по временной нетрудоспособности (мес.дн.)"});
  RowDef(Page, caption, CellsAt({344, 6379, 8222, 10206}, 'c', {2, 2, 0, 0}));
  CellsPut(Page, {"", "", "по дополнительному тарифу",
                  "отпуск без сохранения заработной платы (мес.дн.)"});
}

void Szv42PersonWrite(TRtfPage &Page, const TPackPrintInput &In, TLxBInfo &Card, int32_t Number) {
  const TPersonValues v = ValuesOf(Card);
  // A sheet has room for one period per person. When that one is missing or lies outside the
  // report period, both date cells stay empty and the person is printed all the same.
  const std::vector<TServicePeriod> first = PrintedPeriods(Card, In, true);
  const std::string from = first.empty() ? "" : T(PackPrintDate(first[0][spStart]));
  const std::string to = first.empty() ? "" : T(PackPrintDate(first[0][spFinish]));
  // Puts each name part into a bold group of its own, which is why the ready Name of ValuesOf is
  // not used on a sheet.
  const auto get = [&Card](const char *Key) { return "{\\b " + T(Card.FieldGet(Key, "")) + "}"; };
  // A person takes three rows: number, name and first sum with the dates, then the address with
  // the second sum, then the last duration. The cell with the running number is joined through all
  // three.
  RowDef(Page, SheetRow, CellsAt({344, 1985, 6379, 8222, 9302, 10206}, 't', {1}, {RtfBottom}));
  CellsPut(Page,
           {"{\\fs16 " + StrOfInt(Number) + "}", "{\\b " + v.Number + "}",
            " " + get("ФАМ") + " " + get("ИМЯ") + " " + get("ОТЧ"), "{\\b " + v.Insurance + "}",
            "{\\b\\fs18 " + from + "}", "{\\b\\fs18 " + to + "}"},
           20);
  RowDef(Page, SheetRow, CellsAt({344, 6379, 8222, 10206}, 't', {2, 1}));
  CellsPut(Page, {"", v.Address, "{\\b " + v.Savings + "}", "{\\b " + v.Sick + "}"}, 20);
  // The line between two persons.
  std::vector<TPrintCell> last = CellsAt({344, 6379, 8222, 10206}, 't', {2, 2});
  for (TPrintCell &c : last)
    c.Bottom = 30;
  RowDef(Page, SheetRow, last);
  CellsPut(Page, {"", "", "", "{\\b " + v.Leave + "}"}, 20);
}

} // namespace

int32_t Szv42Sheets(int32_t Persons) {
  // Division rounded up: one person beyond a full sheet needs another sheet, and no persons need
  // none. It must agree with the paging loop in PackRtfWrite, which fills each sheet before it
  // starts the next.
  return (Persons + Szv42SheetPersons - 1) / Szv42SheetPersons;
}

std::string PackPrintDate(const std::string &YMD) {
  const auto part = [&YMD](size_t From, size_t Count) {
    // A text that is too short gives empty parts, where substr alone would throw for a start
    // beyond the end. "20060315" becomes "15/03/2006", "2006" becomes "//2006" and an empty text
    // "//".
    return From < YMD.size() ? YMD.substr(From, Count) : std::string();
  };
  return part(6, 2) + "/" + part(4, 2) + "/" + part(0, 4);
}

std::string PackPrintDuration(const std::string &Years, const std::string &Months,
                              const std::string &Days) {
  // Only empty parts are left out; a "0" is printed. "1", "" and "5" give "1 год. 5 дн.".
  std::string r = Years.empty() ? "" : Years + " год.";
  if (!Months.empty())
    r += " " + Months + " мес.";
  if (!Days.empty())
    r += " " + Days + " дн.";
  // Months and days bring a leading blank, which is cut off here when no years stand before them.
  return StrTrim(r);
}

void PackRtfWrite(TRtfPage &Page, const TPackPrintInput &In) {
  // Without LineCount the pack counts as empty: the inventory and the list are still written, the
  // list without persons, and no form follows.
  const int32_t n = In.LineCount ? In.LineCount() : 0;
  // Each card once; an unreadable one stays empty and prints so.
  std::vector<TLxBInfo> cards(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i)
    if (!In.LineRead || In.LineRead(i, cards[size_t(i)]) != TCardRead::Card)
      cards[size_t(i)].ItemsClear();
  // Progress is optional, so the writers' loops report through this wrapper and need no test of
  // their own.
  const auto progress = [&In](const std::string &Text) {
    if (In.Progress)
      In.Progress(Text);
  };

  // The head has to come before any text, since the fonts and styles used below are defined in it,
  // and EndWrite has to be the last call.
  Page.HeadWrite(Head());
  Adv61Write(Page, In, n);
  PageBreak(Page);
  ListWrite(Page, In, cards);
  PageBreak(Page);
  if (In.IsSzv41) {
    // The break stands before each form but the first, because the list of persons has already
    // been followed by one.
    for (int32_t i = 0; i < n; ++i) {
      progress(StrOfInt(i + 1) + " / " + StrOfInt(n));
      if (i > 0)
        PageBreak(Page);
      Szv41Write(Page, In, cards[size_t(i)]);
    }
  } else {
    // The outer loop has no step of its own: the inner one advances i, so Szv42SheetPersons must
    // be above zero or the loop would never end. The persons' numbers run on from sheet to sheet,
    // as they come from i and not from k.
    for (int32_t i = 0; i < n;) {
      if (i > 0)
        PageBreak(Page);
      Szv42HeadWrite(Page, In);
      for (int32_t k = 0; k < Szv42SheetPersons && i < n; ++k, ++i) {
        progress(StrOfInt(i + 1) + " / " + StrOfInt(n));
        Szv42PersonWrite(Page, In, cards[size_t(i)], i + 1);
      }
      // The signature closes each sheet, a partly filled last one included.
      HeadSignWrite(Page, In, true);
    }
  }
  progress("");
  Page.EndWrite();
}

} // namespace persrecords4_06a
