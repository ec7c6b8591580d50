/*
 * Prints the return as one RTF page, written from top to bottom into a TRtfPage. SredRtf takes the
 * values of the three lists and emits the head, the recipient, the taxpayer, the date and
 * headcount, and the signature blocks, as table rows with paragraphs between them. Small helpers
 * build the cells; a boxed cell names its text by an index into the values passed with its row.
 * The value vectors are indexed by the row enums without a check, so they must have an entry for
 * each row, as TLists::Values makes them. HeadWrite must come first and EndWrite last.
 */
#include "forms/headcount/Headcount07a/SredRtf.h"

#include "forms/common/RtfPage.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace headcount07a {

namespace {

const int Body = 539;      // the left edge of the body's tables
const int DateLeft = 1106; // of the date and headcount rows
const int Barcode = 37;    // EanGnivc in the font table

// The page is A4 in twips, 11906 by 16838, with margins of 567, which is 1 cm. The font list has
// to include EanGnivc, since the barcode cell selects it by number.
const TRtfHeadEdition Head{.DefaultFont = 1,
                           .Fonts = RtfFontsTimesArial({RtfFontEanGnivc}),
                           .Page = {11906, 16838, 567, 567, 567, 567, 397, 397},
                           .NormalSize = 20,
                           .ExtraStyles = "",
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

std::string Or(const std::string &Value, const char *Default) {
  return Value.empty() ? Default : Value;
}

// Empty parts keep their spaces, so three empty names give two blanks and not an empty string.
std::string Joined(const std::string &A, const std::string &B, const std::string &C) {
  return A + " " + B + " " + C;
}

// Cells without borders.
TRtfRun Label(int Width, const std::string &Text, int Size, int Align = RtfAlignLeft,
              bool Bold = false, int Sides = RtfNoSides) {
  return {.Width = Width, .Sides = Sides, .Text = Text, .Align = Align, .Size = Size, .Bold = Bold};
}
TRtfRun Empty(int Width, int Merge = 0) {
  return {.Width = Width, .Sides = RtfNoSides, .Merge = Merge};
}
// Count boxes of value Value, widths alternating.
TRtfRun Boxes(int Count, int Value, int Size = 20, int Width = 283, int Second = 0,
              int Sides = RtfSides) {
  // Value is an index into the vector given to BoxRowWrite with the row: Boxes(3, 2) in the page
  // head shows "001".
  return {.Count = Count,
          .Width = Width,
          .Pairs = true,
          .Second = Second,
          .Sides = Sides,
          .Value = Value,
          .Size = Size};
}

// The barcode cell of the head, merged downwards through its four rows.
TRtfRun BarcodeCell(int Merge) {
  TRtfRun r = Empty(1985, Merge);
  // Merge 1 opens the merged cell and 2 continues it, so the text and its font belong to the first
  // row alone.
  if (Merge == 1) {
    r.Text = "!1110!0188!";
    r.Font = Barcode;
    r.Size = 80;
    r.Bold = false;
    r.Align = RtfAlignCentre;
  }
  return r;
}

// The numbers are padded to the count of their boxes and so stand at the right. A ten-digit INN
// gets two leading zeros for its 12 boxes; a missing KPP leaves 9 blanks. In the KPP row 9 boxes,
// the 851 label and 3 boxes are as wide as the 12 boxes and 851 gap of the INN row, 4247, which
// keeps the right edges in line.
void PageHeadWrite(TRtfPage &Page, const std::vector<std::string> &F) {
  const std::vector<std::string> values = {StrPadLeft(F[fINN], '0', 12),
                                           StrPadLeft(F[fKPP], ' ', 9), "001"};
  // The rows beside the barcode keep their heights exactly (a negative height): without the
  // barcode font its text would wrap in a wider font and push the page onto a second sheet.
  const TRtfBoxRow rows[] = {
      {-284, {RtfMarker(312), BarcodeCell(1), RtfMarker(284), Empty(5387), Empty(2835, 1)}},
      {-340,
       {Empty(312), BarcodeCell(2), Empty(284),
        Label(1134, "ИНН", 20, RtfAlignCentre, false, RtfRight), Boxes(12, 0), Empty(851),
        Empty(2835, 2)}},
      {-340, {Empty(312), BarcodeCell(2), Empty(284), Empty(5387), Empty(2835, 2)}},
      {-340,
       {Empty(312), BarcodeCell(2), Empty(284),
        Label(1134, "КПП", 20, RtfAlignCentre, false, RtfRight), Boxes(9, 1),
        Label(851, "Стр.", 20, RtfAlignRight, false, RtfSideLines), Boxes(3, 2), Empty(2835, 2)}},
      {340, {Empty(6832), Label(3969, "Форма по КНД 1110018", 20, RtfAlignRight, true)}},
  };
  for (const TRtfBoxRow &row : rows)
    Page.BoxRowWrite(row, values);
  Page.TextParWrite("Приложение № 1 к приказу ФНС России от 23.03.2007 г. №ММ-3-25/174@",
                    {.Size = 14});
  Page.BoxRowWrite({340, {Empty(6832), Label(3969, "", 20, RtfAlignLeft, true)}}, {});
  Page.ParWrite(14);
}

// A signature row: the ten date cells hold Date (one character each) or blanks.
void SignatureWrite(TRtfPage &Page, const std::string &Date) {
  // The points are cells of the same value as the digits: 2 + 1 + 2 + 1 + 4 cells take the ten
  // characters in turn, so the third and sixth must be the separators. The cells up to the 170 gap
  // add up to 5131, and with the last 4536 to 9667, the width of the taxpayer's box.
  const TRtfRun point = {.Width = 198, .Sides = RtfSideLines, .Value = 0, .Size = 16};
  Page.BoxRowWrite({284,
                    {Label(708, "Подпись", 14),
                     Label(1701, "", 14, RtfAlignLeft, false, RtfBottom),
                     Label(567, "Дата", 14, RtfAlignRight),
                     Boxes(2, 0, 16, 198, 199),
                     point,
                     Boxes(2, 0, 16, 199, 198),
                     {.Width = 199, .Sides = RtfSideLines, .Value = 0, .Size = 16},
                     Boxes(4, 0, 16, 198, 199),
                     Empty(170),
                     Empty(4536)},
                    0,
                    Body},
                   {StrPadRight(Date, ' ', 10)});
  // The 2722 gap equals the cells from "Дата" to the 170 gap in the row above, so both rows end at
  // the same edge.
  Page.BoxRowWrite({284,
                    {Empty(708), Label(1701, "М.П.", 16, RtfAlignCentre), Empty(2722), Empty(4536)},
                    0,
                    Body},
                   {});
}

} // namespace

std::string SredDateBoxes(const std::string &Date) {
  // The length is tested first, which makes the two index reads valid. "01/01/2014" passes and
  // comes back as "01.01.2014"; "2014-01-01" has different characters at the two places and gives
  // blanks. Both results are ten characters long, as the boxes need.
  if (Date.size() == 10 && Date[2] == Date[5]) {
    TLxDate d;
    if (d.TextSet(Date)) {
      d.Separator = ".";
      return d.TextGet();
    }
  }
  return "  .  .    ";
}

void SredRtf(TRtfPage &Page, const TReportValues &Values) {
  const std::vector<std::string> &F = Values.F, &S = Values.S, &I = Values.I;
  // An empty type counts as an organisation, the same reading as in TLists::FileIdMake.
  const bool organisation = Or(F[fType], "1") == "1";
  Page.HeadWrite(Head);
  // Each table starts where its cells do: the page head at -28, the body at 539 or 1106.
  Page.RowsAtLeft = true;
  PageHeadWrite(Page, F);

  for (const char *line : {"Сведения", "о среднесписочной численности работников за",
                           "предшествующий календарный год"})
    Page.TextParWrite(line, {.Size = 22, .Bold = true, .Align = RtfAlignCentre});
  Page.ParWrite(20);
  // The office printed is the one of fOfficeCode and fOfficeName; fOfficeTo does not appear on the
  // page. A code shorter than four characters is padded with blanks on the left.
  Page.BoxRowWrite({340,
                    {Label(1445, "Представляется в", 14),
                     Label(6520, F[fOfficeName], 20, RtfAlignCentre, true, RtfBottom),
                     Label(567, "Код", 14, RtfAlignRight), Boxes(4, 0)},
                    0,
                    Body},
                   {StrPadLeft(F[fOfficeCode], ' ', 4)});
  Page.TextParWrite("(наименование налогового органа)", {.Size = 10, .Align = RtfAlignCentre});
  Page.ParWrite(20);

  const std::string payer =
      organisation ? F[fOrgName] : Joined(F[fSurname], F[fName], F[fPatronymic]);
  Page.BoxRowWrite({340, {Label(9667, payer, 20, RtfAlignCentre, true, RtfSides)}, 0, Body}, {});
  Page.TextParWrite("(полное наименование организации / Фамилия, Имя, Отчество индивидуального "
                    "предпринимателя)",
                    {.Size = 10, .Align = RtfAlignCentre});
  Page.BoxRowWrite({340, {Label(9667, "", 20, RtfAlignCentre, true, RtfSides)}, 0, Body}, {});
  for (int i = 0; i < 3; ++i)
    Page.ParWrite(20);

  // As in the signature rows, the points take their characters from the date itself. SredDateBoxes
  // keeps both points even for a missing date, so the form still shows them between empty boxes.
  const TRtfRun datePoint = {.Width = 113, .Sides = RtfSideLines, .Value = 0, .Size = 22};
  Page.BoxRowWrite({340,
                    {Label(5131, "Среднесписочная численность по состоянию на", 20),
                     Boxes(2, 0, 22), datePoint, Boxes(2, 0, 22), datePoint, Boxes(4, 0, 22)},
                    0,
                    DateLeft},
                   {SredDateBoxes(I[iDate])});
  // In RTF a row height of 0 lets the row fit its text, which suits the small captions under the
  // boxes.
  Page.BoxRowWrite(
      {0, {Empty(5131), Label(2494, "(число, месяц, год)*", 14, RtfAlignCentre)}, 0, DateLeft}, {});
  Page.ParWrite(20);
  // Unused boxes are filled with dashes: "25" prints as "----25", and an empty headcount as six
  // dashes.
  Page.BoxRowWrite(
      {340, {Label(1446, "составляет", 20), Boxes(6, 0), Label(1418, "человек", 20)}, 0, DateLeft},
      {StrPadLeft(I[iHeadcount], '-', 6)});
  Page.ParWrite(20);
  Page.ParWrite(20);
  Page.TextParWrite(
      "* В случае представления сведений о среднесписочной численности работников за "
      "предшествующий календарный год, отражается дата - 1 января текущего года, а в случае "
      "создания (реорганизации) организации, отражается первое число месяца, следующего за "
      "месяцем, в котором организация была создана (реорганизована).",
      {.Size = 14, .Left = 567, .Right = 567, .First = 567});
  Page.ParWrite(20);

  const int top = RtfTop;
  TRtfRun attest = Label(5131,
                         "Достоверность и полноту сведений, указанных в настоящей декларации, "
                         "подтверждаю:",
                         14, RtfAlignLeft, true, top);
  attest.VAlign = 4;
  TRtfRun office =
      Label(4536, "Заполняется работником налогового органа", 14, RtfAlignCentre, true, top);
  office.VAlign = 4;
  Page.BoxRowWrite({340, {attest, office}, 0, Body}, {});
  Page.TextParWrite("Для организации", {.Size = 14, .Bold = true});
  // The head's name is printed for an organisation only. An entrepreneur leaves the line empty for
  // this block.
  Page.BoxRowWrite(
      {227,
       {Label(1020, "Руководитель", 14),
        Label(4111, organisation ? Joined(F[fHeadSurname], F[fHeadName], F[fHeadPatronymic]) : "",
              16, RtfAlignCentre, true, RtfBottom),
        Empty(4536)},
       0,
       Body},
      {});
  Page.BoxRowWrite(
      {0,
       {Empty(1020), Label(4111, "(Фамилия, Имя, Отчество (полностью))", 10, RtfAlignCentre),
        Empty(4536)},
       0,
       Body},
      {});
  // The service date goes into one of the two blocks, this one or the entrepreneur's below; the
  // other gets ten blanks, without points.
  SignatureWrite(Page, organisation ? S[sDate] : "");
  Page.ParWrite(20);

  Page.TextParWrite("Для индивидуального предпринимателя",
                    {.Size = 14, .Bold = true, .Left = 567, .Right = 567});
  SignatureWrite(Page, organisation ? "" : S[sDate]);
  Page.ParWrite(20);

  Page.TextParWrite("Представитель налогоплательщика",
                    {.Size = 14, .Bold = true, .Left = 567, .Right = 567});
  // A type other than "1" is printed as a person, and an empty one as an organisation, matching
  // AgentOrganisation in the file identifier.
  const bool agentPerson = Or(F[fAgentType], "1") != "1";
  const TRtfRun side = {.Width = 227, .Sides = RtfSideLines};
  // The ten narrow cells for the office's date are left without a value. With 5131 and 2266 before
  // them, 10 times 227 brings the row to 9667 like the signature rows.
  Page.BoxRowWrite(
      {340,
       {Label(5131,
              agentPerson ? Joined(F[fAgentSurname], F[fAgentName], F[fAgentPatronymic])
                          : F[fAgentFirm],
              16, RtfAlignCentre, true),
        Label(2266, "Дата представления", 14, RtfAlignCentre, false, RtfRight),
        {.Count = 2, .Width = 227},
        side,
        {.Count = 2, .Width = 227},
        side,
        {.Count = 4, .Width = 227}},
       0,
       Body},
      {});
  Page.BoxRowWrite({0,
                    {Label(5131, "(Полное наименование организации)/(Фамилия, Имя, Отчество)", 10,
                           RtfAlignCentre, false, RtfTop)},
                    0,
                    Body},
                   {});
  // The representative's block is dated only when one of the rows from fAgentFirm to fAgentDoc is
  // filled. fAgentType is left out of the test because its default "1" would date the block in
  // every return.
  bool agentData = false;
  for (int r = fAgentFirm; r <= fAgentDoc; ++r)
    agentData = agentData || !F[r].empty();
  SignatureWrite(Page, agentData ? S[sDate] : "");
  Page.BoxRowWrite({340,
                    {Empty(5131),
                     Label(2039, "Зарегистрирована за №", 14, RtfAlignCentre, false, RtfRight),
                     {.Count = 11, .Width = 227}},
                    0,
                    Body},
                   {});
  // The document's name goes on the left line; the two empty lines on the right are for the
  // office's worker. The gaps of 114 and 170 must match those in the caption row below, or the
  // captions shift from their lines.
  Page.BoxRowWrite({340,
                    {Label(5131, F[fAgentDoc], 16, RtfAlignCentre, true, RtfBottom), Empty(114),
                     Label(2438, "", 16, RtfAlignCentre, false, RtfBottom), Empty(170),
                     Label(1814, "", 16, RtfAlignCentre, false, RtfBottom)},
                    0,
                    Body},
                   {});
  Page.BoxRowWrite({0,
                    {Label(5131,
                           "(наименование документа, подтверждающего полномочия представителя, "
                           "копия прилагается)",
                           10, RtfAlignCentre),
                     Empty(114), Label(2438, "Фамилия И.О.", 10, RtfAlignCentre), Empty(170),
                     Label(1814, "Подпись", 10, RtfAlignCentre)},
                    0,
                    Body},
                   {});
  Page.ParWrite(20);
  // The lower markers are placed by page position, not by the text flow, so that they stay put
  // when the rows above grow. A top of 15989 and a height of 284 end at 16273, next to the bottom
  // margin at 16838 - 567 = 16271.
  TRtfBoxRow markers{284, {RtfMarker(312), Empty(10205), RtfMarker(284)}};
  markers.PageX = 567;
  markers.PageY = 15989;
  Page.BoxRowWrite(markers, {});
  Page.EndWrite();
}

} // namespace headcount07a
