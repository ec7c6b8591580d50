/*
 * Builds the rows and paragraphs of a declaration page as RTF: the head with its barcode, INN and
 * KPP boxes, the foot, the value lines and the signature block. Table parts are first described as
 * a row of cells, each giving its right edge, and then go through RowWrite, which turns edges into
 * widths and text into escaped pieces. Plain text, spacers and page breaks go straight to the
 * page. HeadWrite raises two keep flags that RowWrite reads and lowers them again, so rows written
 * after the head are not bound by them.
 */
#include "forms/fns/common/DeclPageRtf.h"

#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <tuple>

namespace fns {

// Evenly spaced boxes: First is the right edge of the first box, not its left. With First 4225,
// Step 284 and Count 3 the edges are 4225, 4509 and 4793.
void DeclBoxesAdd(std::vector<TDeclCell> &Row, int First, int Step, int Count,
                  const std::string &Value) {
  std::vector<int> edges;
  for (int i = 0; i < Count; ++i)
    edges.push_back(First + Step * i);
  DeclBoxesAt(Row, edges, Value);
}

// Appends one box per edge and puts one byte of Value in each, so the text must be in a
// single-byte code page. The number of edges decides the number of boxes: a shorter Value leaves
// the last ones empty, and what is longer is dropped. Callers that want a filler pad Value first.
void DeclBoxesAt(std::vector<TDeclCell> &Row, const std::vector<int> &Edges,
                 const std::string &Value) {
  for (size_t i = 0; i < Edges.size(); ++i)
    Row.push_back({.Edge = Edges[i],
                   .Text = i < Value.size() ? std::string(1, Value[i]) : std::string(),
                   .Align = RtfAlignCentre,
                   .Size = 20,
                   .Bold = true,
                   .Sides = RtfSides});
}

// An empty value alone becomes dashes; "0" or "0.00" is printed as it stands.
std::string DeclValue(const std::string &Value) { return Value.empty() ? "---" : Value; }

// Built once at the first call and shared from then on, which is why it is returned as a constant
// reference. DefaultFont is a font's number in the list, here 41 for Arial Cyr, not its position,
// so renumbering that entry means changing both.
const TRtfHeadEdition &DeclRtfHead() {
  static const TRtfHeadEdition head{
      .DefaultFont = 41,
      // The script variants of both faces follow the barcode font, Arial Cyr among them.
      .Fonts = {{0, "froman", 0, 2, "02020603050405020304", "Times New Roman"},
                {1, "fswiss", 0, 2, "020b0604020202020204", "Arial"},
                {87, "fnil", 0, 2, "00000000000000000000", "EanGnivc"},
                {32, "froman", 238, 2, "", "Times New Roman CE"},
                {33, "froman", 204, 2, "", "Times New Roman Cyr"},
                {35, "froman", 161, 2, "", "Times New Roman Greek"},
                {36, "froman", 162, 2, "", "Times New Roman Tur"},
                {37, "froman", 177, 2, "", "Times New Roman (Hebrew)"},
                {38, "froman", 178, 2, "", "Times New Roman (Arabic)"},
                {39, "froman", 186, 2, "", "Times New Roman Baltic"},
                {40, "fswiss", 238, 2, "", "Arial CE"},
                {41, "fswiss", 204, 2, "", "Arial Cyr"},
                {43, "fswiss", 161, 2, "", "Arial Greek"},
                {44, "fswiss", 162, 2, "", "Arial Tur"},
                {45, "fswiss", 177, 2, "", "Arial (Hebrew)"},
                {46, "fswiss", 178, 2, "", "Arial (Arabic)"},
                {47, "fswiss", 186, 2, "", "Arial Baltic"}},
      .Page = {11906, 16838, 1134, 1134, 567, 1134, 397, 397},
      .NormalSize = 24,
      .ExtraStyles = "{\\s15\\qc \\b\\fs24\\lang1049 \\sbasedon0 \\snext15 Title;}",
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

TDeclCell TDeclCells::Text(int Edge, const std::string &Text, int Size, int Align, bool Bold,
                           int Sides) {
  return {.Edge = Edge, .Text = Text, .Align = Align, .Size = Size, .Bold = Bold, .Sides = Sides};
}

TDeclCell TDeclCells::Box(int Edge, const std::string &Text) {
  return {.Edge = Edge,
          .Text = Text,
          .Align = RtfAlignCentre,
          .Size = 20,
          .Bold = true,
          .Sides = RtfSides};
}

// Boxes whose third and sixth cells have other borders than the rest, where a date such as
// 20.04.2017 has its dots. Edges must hold at least six entries, or the index below runs past the
// row.
void TDeclCells::SeparatedBoxes(std::vector<TDeclCell> &Row, const std::vector<int> &Edges,
                                const std::string &Text) {
  DeclBoxesAt(Row, Edges, Text);
  // Counted back from the end of the row, because Row may already hold cells before the boxes.
  // With three cells in front and ten boxes the row has 13, so the changed cells are 5 and 8.
  for (size_t i : {size_t(2), size_t(5)})
    Row[Row.size() - Edges.size() + i].Sides = RtfSideLines;
}

std::string DeclMonthName(const std::string &Code) {
  return StrToUpper(MonthNameOfNumber(IntOfStr(Code)));
}

namespace {

bool AsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Escaped text in pieces of at most 200 characters, as these forms write a long text, each on a
// line of the source of its own. A piece never ends inside an escape or a control word (fault
// mended: a cut between a backslash and what it escapes made a paragraph break of the line's end
// and left a brace unescaped, breaking the document).
std::vector<std::string> DeclPieces(const std::string &Escaped) {
  // Starting with one empty piece means that empty text still yields a piece, which RowWrite
  // relies on when it takes the front one.
  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < Escaped.size();) {
    // n is the length of the unit that must stay together: one plain character, a backslash with
    // the character after it, or a whole control word with its digits and the one space that ends
    // it.
    size_t n = 1;
    if (Escaped[i] == '\\' && i + 1 < Escaped.size()) {
      n = 2;
      if (AsciiLetter(Escaped[i + 1])) {
        while (i + n < Escaped.size() && AsciiLetter(Escaped[i + n]))
          ++n;
        while (i + n < Escaped.size() && Escaped[i + n] >= '0' && Escaped[i + n] <= '9')
          ++n;
        if (i + n < Escaped.size() && Escaped[i + n] == ' ')
          ++n;
      }
    }
    // A piece of 198 characters still takes a unit of 2, while one of 199 starts a new piece. The
    // test for an empty piece lets a unit longer than 200 stand alone instead of leaving an empty
    // piece before it.
    if (!pieces.back().empty() && pieces.back().size() + n > 200)
      pieces.emplace_back();
    pieces.back() += Escaped.substr(i, n);
    i += n;
  }
  return pieces;
}

} // namespace

TDeclPageRtf::TDeclPageRtf(TRtfPage &Page, const TDeclPageFrame &Frame)
    : Page(Page), Frame(Frame) {}

// Writes one table row: its definition, then each cell's paragraph, then the row's end. Cells must
// be in rising order of Edge, since each width is the distance from the edge before it.
void TDeclPageRtf::RowWrite(const std::vector<TDeclCell> &Cells, int Height, bool Centred,
                            int Left) {
  std::vector<TRtfCell> defs;
  int edge = Left;
  for (const TDeclCell &c : Cells) {
    // The first width is measured from Left, the others from the previous cell: edges 2920 and
    // 3771 give the second cell a width of 851.
    defs.push_back({.Width = c.Edge - edge,
                    .Sides = c.Sides,
                    .Merge = c.Merge,
                    .VAlign = 2,
                    .Shaded = c.Shaded});
    edge = c.Edge;
  }
  Page.RowDefWrite(Height, defs, Left,
                   std::string(Centred ? "\\trqc" : "") + (FRowKept ? "\\trkeep" : ""));
  for (const TDeclCell &c : Cells) {
    std::string par, format;
    RtfParBegin(true, c.Align, 0, 0, true, par);
    // The brace at the end of par opens the group of the cell's text. The keep-with-next word
    // belongs to the paragraph, so it goes in before that brace.
    if (FRowKeptNext && !par.empty() && par.back() == '{')
      par.insert(par.size() - 1, "\\keepn");
    RtfCharFormat(c.Bold, c.Bold, c.Font >= 0, c.Font, true, c.Size, format);
    const std::vector<std::string> pieces = DeclPieces(RtfLinesEscaped(c.Text));
    if (pieces.size() == 1) {
      Page.Put(par + format + pieces.front() + "\\cell }");
      continue;
    }
    Page.Put(par + format);
    for (const std::string &piece : pieces)
      Page.Put(piece);
    // This brace closes the group opened by par, so the pieces between them must not be written
    // with groups of their own left open.
    Page.Put("\\cell }");
  }
  std::string par;
  RtfParBegin(true, RtfAlignLeft, 0, 0, true, par);
  Page.Put(par + "\\row }");
}

void TDeclPageRtf::TextWrite(int Align, bool Bold, int Size, const std::string &Text) {
  Page.TextParWrite(Text, {.Size = Size, .Bold = Bold, .Align = Align});
}

// Frame.Head needs five edges. They must fit around the fixed ones here: the second below 3383 and
// the fourth above 7352, or a cell's width is not positive.
void TDeclPageRtf::HeadWrite(const TDeclPageHead &H) {
  const std::vector<int> &e = Frame.Head;
  // The barcode cell runs down its rows; the order cell down all rows of the head.
  int row = 0;
  // Reads row at the moment of the call, so row must be raised before the next row is built. With
  // BarcodeRows 3, rows 0, 1 and 2 get Merge 1, 2 and 2, and row 3 gets 0. The barcode text goes
  // into row 0; a wide barcode leaves this cell empty and stands in the fourth cell of the first
  // row.
  const auto merged = [&] {
    if (Frame.BarcodeWide)
      return TDeclCell{.Edge = e[1]};
    const bool spans = Frame.BarcodeRows > 1 && row < Frame.BarcodeRows;
    return TDeclCell{.Edge = e[1],
                     .Text = row == 0 ? H.Barcode : std::string(),
                     .Align = RtfAlignCentre,
                     .Size = 72,
                     .Merge = spans ? (row == 0 ? 1 : 2) : 0,
                     .Font = Frame.BarcodeFont};
  };
  const TDeclCell order{
      .Edge = e[4], .Text = H.OrderText, .Align = RtfAlignRight, .Size = 14, .Merge = 1};
  // The rows below continue the merged cell with the same edge and no text, so the order text is
  // written once.
  TDeclCell orderBelow = order;
  orderBelow.Text.clear();
  orderBelow.Merge = 2;

  FRowKept = FRowKeptNext = Frame.HeadKept;
  std::vector<TDeclCell> row1 = {{.Edge = e[0], .Shaded = Frame.Markers}, merged()};
  row1.push_back({.Edge = e[2], .Shaded = Frame.Markers && Frame.SecondMarker});
  if (Frame.BarcodeWide)
    row1.push_back({.Edge = e[3],
                    .Text = H.Barcode,
                    .Align = RtfAlignCentre,
                    .Size = 72,
                    .Font = Frame.BarcodeFont});
  else
    row1.push_back({.Edge = e[3]});
  row1.push_back(order);
  // The rows beside the barcode keep their heights exactly (a negative height): without the
  // barcode font its text would wrap in a wider one and push the page's foot onto another sheet.
  RowWrite(row1, -284);

  ++row;
  std::vector<TDeclCell> row2 = {{.Edge = e[0]}, merged()};
  row2.push_back(
      {.Edge = 3383, .Text = "ИНН", .Align = RtfAlignCentre, .Size = Frame.HeadLabelSize});
  // Twelve boxes, so a ten-digit INN is filled with two zeros in front: 7701234567 reads
  // 007701234567.
  DeclBoxesAt(row2, {3666, 3950, 4233, 4517, 4800, 5084, 5367, 5651, 5934, 6218, 6501, 6785},
              StrPadLeft(H.INN, '0', 12));
  row2.push_back({.Edge = e[3]});
  row2.push_back(orderBelow);
  RowWrite(row2, -284);

  if (Frame.KppSpacer) {
    ++row;
    RowWrite({{.Edge = e[0]}, merged(), {.Edge = e[3], .Size = 10}, orderBelow});
  }

  ++row;
  std::vector<TDeclCell> row4 = {{.Edge = e[0]}, merged()};
  row4.push_back(
      {.Edge = 3383, .Text = "КПП", .Align = RtfAlignCentre, .Size = Frame.HeadLabelSize});
  // The KPP is filled with spaces, not zeros, so a missing one leaves its nine boxes blank.
  DeclBoxesAt(row4, {3666, 3950, 4233, 4517, 4800, 5084, 5367, 5651, 5934},
              StrPadLeft(H.KPP, ' ', 9));
  row4.push_back(
      {.Edge = 6785, .Text = "Стр.", .Align = RtfAlignRight, .Size = Frame.HeadLabelSize});
  // Page 3 reads 003. The last box ends at the frame's own edge, so its width depends on the
  // frame.
  DeclBoxesAt(row4, {7068, 7352, e[3]}, StrPadLeft(StrOfInt(H.Page), '0', 3));
  row4.push_back(orderBelow);
  // Lowered before the last row of the head, so that this row is not tied to the text after it,
  // yet still is not split between pages.
  FRowKeptNext = false;
  RowWrite(row4, -284);
  FRowKept = false;

  if (Frame.FormSpacer)
    SpacerWrite();
  for (const auto &[text, bold] :
       {std::pair{H.FormText, Frame.FormTextBold}, std::pair{H.SectionText, true}})
    RowWrite({{.Edge = Frame.FormRow[0]},
              {.Edge = Frame.FormRow[1],
               .Text = text,
               .Align = RtfAlignRight,
               .Size = 20,
               .Bold = bold}});
  SpacerWrite();
}

void TDeclPageRtf::FootWrite() {
  const std::vector<int> &f = Frame.Foot;
  RowWrite({{.Edge = f[0], .Shaded = Frame.Markers},
            {.Edge = f[1]},
            {.Edge = f[2], .Shaded = Frame.Markers}},
           284);
  SpacerWrite();
}

void TDeclPageRtf::BreakWrite() { Page.PageWrite(10); }

void TDeclPageRtf::SpacerWrite() { Page.ParWrite(Frame.SpacerSize, Frame.ExactEmpty); }

void TDeclPageRtf::EmptyWrite(int Count, int Size) {
  for (int i = 0; i < Count; ++i)
    Page.ParWrite(Size, Frame.ExactEmpty);
}

void TDeclPageRtf::BoxLineHeadWrite() {
  RowWrite({TDeclCells::Text(2920, "Показатели", 14, RtfAlignCentre),
            TDeclCells::Text(3771, "Код строки", 14, RtfAlignCentre),
            {.Edge = 3941},
            TDeclCells::Text(9621, "Значения показателей", 14, RtfAlignCentre)});
}

// The boxes start at 4225, one step of 284 after the gap cell, whose right border serves as the
// first box's left line. Twenty boxes end at 4225 + 19 * 284 = 9621, the edge of the heading in
// BoxLineHeadWrite; another Count ends elsewhere. The value 1250 is followed by sixteen dashes,
// and an empty one is all dashes.
void TDeclPageRtf::BoxLineWrite(int Count, const std::string &Caption, const std::string &Code,
                                const std::string &Value) {
  std::vector<TDeclCell> row = {TDeclCells::Text(2920, Caption, 16, RtfAlignLeft, false, RtfSides),
                                TDeclCells::Text(3771, Code, 16, RtfAlignCentre, false, RtfSides),
                                {.Edge = 3941, .Sides = RtfRight}};
  DeclBoxesAdd(row, 4225, 284, Count, StrPadRight(Value, '-', Count));
  RowWrite(row, 284);
}

// Fill takes the places that Date leaves free, so an empty Date shows ten of them, the separator
// cells included.
void TDeclPageRtf::SignBlockWrite(const std::string &Caption, const std::string &Date, char Fill,
                                  int Empty) {
  TextWrite(RtfAlignLeft, false, 16, Caption);
  EmptyWrite(Empty, 16);
  // The row starts at -57, a twip left of the others, so that "Подпись" is 851 wide; then the
  // signature 3402, "Дата" 737, ten date cells of 284.
  std::vector<TDeclCell> row = {TDeclCells::Text(794, "Подпись", 16, RtfAlignCentre),
                                {.Edge = 4196, .Sides = RtfBottom},
                                TDeclCells::Text(4933, "Дата", 16, RtfAlignLeft, false, RtfRight)};
  TDeclCells::SeparatedBoxes(row, {5217, 5501, 5785, 6069, 6353, 6637, 6921, 7205, 7489, 7773},
                             StrPadRight(Date, Fill, 10));
  RowWrite(row, 284, false, -29);
}

// Two heading rows, the titles and then the column numbers. Their edges 5503, 6541 and 9639 are
// repeated in IndicatorRowWrite and must change together with them, or the columns no longer line
// up.
void TDeclPageRtf::IndicatorHeadWrite() {
  for (const auto &[a, b, c] :
       {std::tuple{"Наименование показателей", "Код строки", "Значение показателей"},
        {"1", "2", "3"}})
    RowWrite({TDeclCells::Text(5503, a, 14, RtfAlignCentre, false, RtfSides),
              TDeclCells::Text(6541, b, 14, RtfAlignCentre, false, RtfSides),
              TDeclCells::Text(9639, c, 14, RtfAlignCentre, false, RtfSides)});
}

void TDeclPageRtf::IndicatorRowWrite(const std::string &Caption, const std::string &Code,
                                     const std::string &Value) {
  RowWrite({TDeclCells::Text(5503, Caption, 16, RtfAlignLeft, false, RtfSides),
            TDeclCells::Text(6541, Code, 16, RtfAlignCentre, false, RtfSides),
            TDeclCells::Text(9639, DeclValue(Value), 20, RtfAlignCentre, true, RtfSides)});
}

} // namespace fns
