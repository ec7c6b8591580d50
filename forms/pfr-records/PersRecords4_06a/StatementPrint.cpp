/*
 * Writes the printed ADV-11 statement as RTF onto a page object: the head, the form caption, the
 * framed requisites, the counts, four tables and the signatures. StatementRtfWrite sets the order
 * and calls SectionWrite once for each entry of Sections. Much of the text goes out as raw RTF
 * through Put, so values have to be escaped before they are joined to the control words. Zero sums
 * are printed as empty cells, decided by the same formatting the exchange files use.
 */
#include "forms/pfr-records/PersRecords4_06a/StatementPrint.h"

#include "forms/pfr-records/common/older07/Print07.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace persrecords4_06a {

namespace {

// Every text of the statement is set in Times New Roman CYR.
const int TextFont = 30;

// The head's default font is f0; every text names f30 itself. The statement's own head numbers
// the script variants of Times New Roman f68 to f75 and carries the styles header, footer and
// Body Text 2 beside Normal.
const TRtfHeadEdition &Head() {
  // Built once and shared by later calls. Designated initialisers must keep the order in which
  // TRtfHeadEdition declares its fields, so a new one cannot simply go at the end.
  static const TRtfHeadEdition head{
      .DefaultFont = 0,
      .Fonts = pfrrecords::TimesHeadFontsFrom68(),
      .Page = {11906, 16838, 1134, 851, 1134, 1418, 709, 709},
      .NormalSize = 20,
      .ExtraStyles = "{\\s15\\tqc\\tx4677\\tqr\\tx9355 \\sbasedon0\\snext15 header;}"
                     "{\\s16\\tqc\\tx4677\\tqr\\tx9355 \\sbasedon0\\snext16 footer;}"
                     "{\\s17\\sa120\\sl480\\slmult1 \\sbasedon0\\snext17 Body Text 2;}",
      .WhiteAgain = false,
      .Title = "",
      .TitleHex = false,
      .InfoStats = "",
      .WhiteOnly = false,
      .PageNumberSize = 0,
      .DefaultTab = 708,
      .ViewScale = 100,
      .ColumnGap = 708,
      .TextFont = -1,
      .Associated = false,
      .GeneratorVersion = "11.0.5604",
      .InfoVersion = 24689,
      .XmlNamespaces = ""};
  return head;
}

// Gives RtfTextEscape a form that fits into a string expression. Without the escape a brace or
// backslash in an entered name would be read as RTF markup and upset the groups around it.
std::string Escaped(const std::string &Text) {
  std::string r;
  RtfTextEscape(Text, r);
  return r;
}

// A value after its caption: bold, underlined, escaped.
std::string Value(const std::string &Text) { return "{\\b\\ul " + Escaped(StrTrim(Text)) + "}"; }

// The four sections: table, heading, the first column's header, whether a total row follows.
struct TSection {
  // Index into the Lists of the print data, so the order of Sections can differ from that of the
  // lists.
  int Table;
  const char *Heading, *KeyHeader;
  bool Total;
};
// The array order is the printed order. The charges print every row they have but no total, while
// the exchange files take only their first row.
const TSection Sections[] = {
    {AdvStart, "Задолженность по уплате страховых взносов на начало расчетного периода:", "год",
     true},
    {AdvAccrued, "Начислено страховых взносов за расчетный период:", "Признак тарифа", false},
    {AdvPaid, "Уплачено страховых взносов в расчетном периоде:", "за год", true},
    {AdvEnd, "Задолженность по уплате страховых взносов на конец расчетного периода:", "Год", true},
};
// The cells reach the edges 993, 4111, 7655 and 10348.
const std::vector<TRtfCell> SectionCells = {
    {1021, RtfSides}, {3118, RtfSides}, {3544, RtfSides}, {2693, RtfSides}};

// An empty list still prints its heading and column header, followed by the ИТОГО row where the
// section has one.
void SectionWrite(TRtfPage &Page, const TSection &Section, const TAdvList &List) {
  Page.TextParWrite(Section.Heading, {.Size = 22, .Bold = true, .Font = TextFont});
  Page.RowDefWrite(400, SectionCells);
  // Four header cells in all, the key and three sums, to match the four entries of SectionCells;
  // the rows below must keep the same number.
  std::vector<TRtfCellText> header = {{RtfAlignCentre, 20, false, Section.KeyHeader, TextFont}};
  for (const char *h : {"на страховую часть трудовой пенсии",
                        "на накопительную часть трудовой пенсии", "по дополнительному тарифу"})
    header.push_back({RtfAlignCentre, 20, false, h, TextFont});
  Page.TextCellsWrite(header);
  // Detail and total rows share this one layout. The row definition is written anew before the
  // cells of each row, with a lower height value than the header's: 300 against 400.
  const auto sumRow = [&Page](const std::string &Key, const std::array<std::string, 3> &Sums) {
    Page.RowDefWrite(300, SectionCells);
    std::vector<TRtfCellText> cells = {{RtfAlignLeft, 20, true, Key, TextFont}};
    for (const std::string &s : Sums)
      cells.push_back({RtfAlignRight, 20, true, StatementSumText(s), TextFont});
    Page.TextCellsWrite(cells);
  };
  for (const TAdvRow &row : List.Rows)
    sumRow(StrTrim(row.Key), row.Sums);
  if (Section.Total)
    sumRow("ИТОГО", List.Totals);
  Page.ParWrite(20);
}

void SignWrite(TRtfPage &Page, const char *Caption, const std::string &Job,
               const std::array<std::string, 3> &Person) {
  // Two tab stops for two tabs: the signature caption starts at 4500 and the name caption ends at
  // the right-aligned stop 9923.
  Page.Put("\\pard\\plain\\tx4500\\tqr\\tx9923\\f30\\fs16\\cf1 " + std::string(Caption) +
           "\\tab Подпись\\tab Расшифровка подписи\\par");
  // Only the right-aligned stop is set here, so the single tab carries the name straight under its
  // caption. Adding the 4500 stop would pull the name into the signature column.
  Page.Put("\\pard\\plain\\tqr\\tx9923\\f30\\fs22\\cf1 {\\b\\i " + Escaped(StrTrim(Job)) +
           "}\\tab {\\b\\i " + pfrrecords::RtfSignShortName(Person) + "}\\par");
}

} // namespace

std::string StatementDateInWords(const std::string &Entered) {
  return DateTextMonthName(Entered, " ", Entered);
}

// Only the zero test uses the formatted text; another sum prints as entered, trimmed. So "0", ""
// and "0.00" give an empty cell, while "1500.5" prints unchanged although the files write
// "1500.50".
std::string StatementSumText(const std::string &Text) {
  return AdvSumText(Text) == "0.00" ? "" : StrTrim(Text);
}

void StatementRtfWrite(TRtfPage &Page, const TStatementPrint &S) {
  // Text is taken as ready RTF, so captions may carry groups and tabs, and callers must escape
  // entered values first. Size is in half-points: 22 prints at 11 points.
  const auto par = [&Page](const std::string &Text, int Size = 22) {
    Page.Put("\\pard\\plain\\tx4500\\tx6660\\f30\\fs" + StrOfInt(Size) + "\\cf1 " + Text + "\\par");
  };
  // Has to come first, because the font f30 and the colour cf1 named in the paragraphs below are
  // looked up in the head's tables.
  Page.HeadWrite(Head());
  par("{\\ul Форма АДВ-11}\\tab Код по ОКУД " + pfrrecords::RtfEmptyBox(13) + "\\tab Код по ОКПО " +
          pfrrecords::RtfEmptyBox(13),
      20);
  Page.Put("\\pard\\plain\\qc\\f30\\fs24\\cf1 {\\b Ведомость уплаты страховых взносов на "
           "обязательное пенсионное страхование}\\par\\par");

  // The requisites in a framed box of one cell.
  Page.RowDefWrite(400, {{9928, RtfSides}});
  Page.Put("\\pard\\plain\\intbl\\tx3119\\tx5103\\tx5670\\f30\\fs22\\cf1 "
           "{\\b Реквизиты страхователя (работодателя), передающего документы:}\\par");
  // No \pard from here to the end of the box: each line inherits the table flag, tab stops and
  // font set by the paragraph above, so a reset in between would drop the text out of the cell.
  Page.Put("Регистрационный номер ПФР\\tab " + Value(S.RegNumber) + "\\par");
  Page.Put("ИНН\\tab " + Value(S.Inn) + "\\tab КПП\\tab " + Value(S.Kpp) + "\\par");
  Page.Put("Наименование организации (краткое)\\tab " + Value(S.Name) + "\\par");
  Page.Put("Расчетный период:\\tab " + Value(S.Year) + " год\\par\\par");
  Page.Put("Ведомость составлена по состоянию на дату: {\\b " +
           Escaped(StatementDateInWords(StrTrim(S.StatementDate))) + " года}\\par");
  // Right alignment starts with this last paragraph only. The \cell ends the one cell holding all
  // the lines above, and the \row that follows closes the frame.
  Page.Put("\\qr Пачка: {\\b " + Escaped(StrTrim(S.Pack)) + "}\\cell");
  Page.Put("\\pard\\plain\\intbl\\row");
  Page.ParWrite(20);

  // The tab separates caption and value; par supplies the stops at 4500 and 6660, and a caption
  // that runs past the first moves its value to the next.
  const auto count = [&par](const char *Caption, const std::string &Text) {
    par(std::string(Caption) + "\\tab " + Value(Text));
  };
  count("Количество пачек с документами СЗВ-4-1 и СЗВ-4-2:", S.PackCount);
  count("Число застрахованных лиц, представленных в формах СЗВ-4-1 и СЗВ-4-2:", S.PersonCount);
  count("Код основного тарифа:", S.TariffCode);
  // Fixed dots, not a value: the print data is not consulted for an additional tariff code.
  par("Код дополнительного тарифа:\\tab {\\ul .  .  .  .  .  .}");
  Page.ParWrite(20);

  for (const TSection &s : Sections)
    SectionWrite(Page, s, S.Lists[size_t(s.Table)]);

  Page.ParWrite(16);
  SignWrite(Page, "Наименование должности", S.BookJob, S.Book);
  Page.ParWrite(16);
  SignWrite(Page, "Наименование должности руководителя", S.BossJob, S.Boss);
  Page.ParWrite(20);
  par("Дата {\\b\\i\\ul " + YMDToDateTextSep(S.DateYMD, "/", "") + "} года\\tab М.П.");
  // Ends the document, so further content has to be added above this call.
  Page.EndWrite();
}

} // namespace persrecords4_06a
