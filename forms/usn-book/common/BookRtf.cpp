/*
 * Writes the printed parts of the book as RTF into a TRtfPage. Each part's writer puts a document
 * head, then its headings and table rows, and closes with EndWrite. A row is a definition with the
 * cells' widths and borders, then one text per defined cell, then the row end, so widths and texts
 * must agree in number and order. The period sections read the rows of their list window as
 * displayed, Section 2 takes the order from its list but the values from the card file, and the
 * remaining parts ask a callback for their fields by name. Captions go out as escapes through
 * Fixed, values through TextPut.
 */
#include "forms/usn-book/common/BookRtf.h"

#include "forms/common/RtfPage.h"
#include "forms/usn-book/common/BookSectionWindow.h"
#include "forms/usn-book/common/PeriodTotalsView.h"
#include "forms/usn-book/common/RashCard.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <QPushButton>
#include <vector>

namespace usnbook {

// The focus is noted before the button is disabled, because Qt takes the focus away from a
// disabled widget. The guard's destructor brings both back when Print returns or throws, enabling
// first, since a disabled button cannot take the focus. The button must still exist when Print
// ends.
void PrintButtonRun(QPushButton *Button, const std::function<void()> &Print) {
  const bool focused = Button->hasFocus();
  Button->setEnabled(false);
  struct TOn {
    QPushButton *Button;
    bool Focused;
    ~TOn() {
      Button->setEnabled(true);
      if (Focused)
        Button->setFocus();
    }
  } on{Button, focused};
  Print();
}

namespace {

// A fixed caption of the document: Cyrillic as \'xx escapes.
std::string Fixed(const std::string &Text) {
  std::string r;
  RtfTextHexEscape(Text, r);
  return r;
}

// The text of one cell: fixed (a caption of the form) or a value (escaped, raw cp1251).
struct TCellText {
  std::string Text;
  int Align = RtfAlignLeft;
  bool Bold = false;
  // Chooses the way out in CellWrite: a value goes through TextPut, a caption through FixedLines,
  // where "\n" breaks the line. The defaults suit values, so {text, align, total} is a value that
  // is bold in total rows only, while a caption has to pass false here.
  bool Value = true;
};

// Anything but right or centre comes out as left. The space after the word ends the RTF control
// word and is not printed.
const char *AlignWord(int Align) {
  return Align == RtfAlignRight ? "\\qr " : Align == RtfAlignCentre ? "\\qc " : "\\ql ";
}

// Fixed text whose lines (broken by "\n") are kept apart with line breaks.
std::string FixedLines(const std::string &Text) {
  // The last piece is added before the loop is left, so text without "\n" comes back as one
  // escaped line. "№\nп/п" gives the escaped "№", then \line, then "п/п".
  std::string r, rest = Text, line;
  while (true) {
    const bool more = StrSplitChar(line, rest, '\n');
    r += Fixed(line);
    if (!more)
      return r;
    r += "\\line ";
  }
}

// \pard clears the paragraph's table mark, so \intbl has to follow it in each cell; without it the
// text would fall out of the table. Size is in half-points (18 prints as 9 pt), and Font must be a
// number of the head's font table: 41 in the period prints, 1 in the others.
void CellWrite(TRtfPage &Page, const TCellText &Cell, int Font, int Size) {
  Page.Put(std::string("\\pard\\plain ") + AlignWord(Cell.Align) + "\\intbl{\\f" + StrOfInt(Font) +
           "\\fs" + StrOfInt(Size) + (Cell.Bold ? "\\b " : " "));
  if (Cell.Value)
    Page.TextPut(Cell.Text);
  else
    Page.Put(FixedLines(Cell.Text));
  Page.Put("}\\cell ");
}

// \pard drops the table mark here too, hence the second \intbl before \row closes the row. The row
// definition stays in force afterwards, which BookR4Write relies on.
void RowEnd(TRtfPage &Page) { Page.Put("\\pard\\intbl\\row"); }

// A row of a list kept whole on its sheet (fault mended: a line split over two sheets, its
// date on one and its number on the next), or one of the heads repeated on every sheet.
const char *const KeptRow = "\\trkeep", *const HeadRow = "\\trhdr\\trkeep";

// Where the rows of a table stand: the row's left edge, from which the cells' right edges run
// on, and the gap inside each cell. None: the list prints' rows, edges from -28.
struct TRowPlace {
  // Both are in twips. A negative Left starts the row outside the left margin, so that the text
  // inside the cell gap lines up with it.
  int Left, Gap;
};

// Without a Place the page writes its own definition from -28; with one the definition is built
// here. Height 0 lets a row fit its text, and a positive height is the least it takes, so long
// text still makes the row grow.
void RowDefWrite(TRtfPage &Page, int Height, const std::vector<TRtfCell> &Cells,
                 const TRowPlace *Place, const std::string &Extra = "") {
  if (!Place) {
    Page.RowDefWrite(Height, Cells, -28, Extra);
    return;
  }
  // The same gap serves as \trgaph and as the left and right padding. The words \trpaddfl3 and
  // \trpaddfr3 say that the paddings are in twips; a reader ignores the paddings without a unit.
  const std::string gap = StrOfInt(Place->Gap);
  std::string text = "\\trowd \\trgaph" + gap + "\\trrh" + StrOfInt(Height) + "\\trleft" +
                     StrOfInt(Place->Left) + "\\trftsWidth3\\trpaddl" + gap + "\\trpaddr" + gap +
                     "\\trpaddfl3\\trpaddfr3 " + Extra;
  // RTF places a cell by its right edge, so the widths are summed from the row's left edge: from
  // -57, widths of 340 and 2268 give edges at 283 and 2551.
  int edge = Place->Left;
  for (const TRtfCell &c : Cells) {
    edge += c.Width;
    // A side named in the cell's Sides gets a line of width 10, the others 0; a cell with Sides 0
    // has no lines.
    const auto side = [&c](int s) { return (c.Sides & s) != 0 ? 10 : 0; };
    RtfCellDefAppend(c.Merge, c.VAlign, side(RtfTop), side(RtfLeft), side(RtfBottom),
                     side(RtfRight), c.Width, edge, text, RtfNoSides);
  }
  Page.Put(text);
}

// A row under its own definition.
void RowWrite(TRtfPage &Page, int Height, const std::vector<TRtfCell> &Cells,
              const std::vector<TCellText> &Texts, int Font, int Size, bool Header = false,
              const TRowPlace *Place = nullptr) {
  // Texts needs one entry for each of Cells, empty ones included: a missing \cell would leave the
  // row short of its definition. Header makes the row repeat on every sheet, which works for rows
  // at the very top of a table, so the header rows have to be written first and without a gap.
  RowDefWrite(Page, Height, Cells, Place, Header ? HeadRow : KeptRow);
  for (const TCellText &t : Texts)
    CellWrite(Page, t, Font, Size);
  RowEnd(Page);
}

// A centred paragraph of fixed text.
void ParWrite(TRtfPage &Page, const std::vector<std::string> &Pieces, int Size, bool Bold,
              int Font = 41) {
  // The pieces share one group and one paragraph, so they run on without breaks unless a piece
  // holds "\n". The default font 41 exists in the heads of the period prints; a caller with
  // another head passes its own number.
  Page.Put("\\pard\\plain \\qc {\\f" + StrOfInt(Font) + "\\fs" + StrOfInt(Size) +
           (Bold ? "\\b " : " "));
  for (const std::string &p : Pieces)
    Page.Put(FixedLines(p));
  Page.Put("\\par }");
}

// Cells with all four sides drawn. Merge applies to the whole row: 0 stands alone, 1 starts a cell
// that runs down into the next row, 2 continues it.
std::vector<TRtfCell> Boxed(const std::vector<int> &Widths, int Merge = 0) {
  std::vector<TRtfCell> cells;
  for (int w : Widths)
    cells.push_back({.Width = w, .Sides = RtfSides, .Merge = Merge});
  return cells;
}

// The list's lines in display order: each line's row.
std::vector<int> RowsInOrder(TLxColLi &View) {
  // The row number is read out of the line's text, because a line's place in the list need not be
  // its row. The callers then read the cells by that row, which makes the print follow the order
  // on the screen.
  std::vector<int> rows;
  const int lines = View.ListBox->Lines.Count();
  for (int line = 0; line < lines; ++line)
    rows.push_back(LxRowOfLineText(View.ListBox->Lines[line]));
  return rows;
}

std::string Cell(TLxColLi &View, int Col, int Row) {
  std::string text;
  View.CellGet(Col, Row, "", text);
  return text;
}

// The number 41 is the one the period prints ask for with \f41, so it must stay the same as in
// ParWrite's default and in PeriodHeadingWrite.
const TRtfFont ArialCyr{41, "fswiss", 204, 2, "", "Arial Cyr"};

// The styles the title page and Section 3 carry beside Normal.
const char *const Heading3 =
    "{\\s3\\ql \\keepn\\outlinelevel2\\b\\fs24 \\sbasedon0 \\snext0 heading 3;}";
// The leading \* lets a reader that does not know table styles skip the whole group. The lines are
// half a point wide, around the table and between its cells.
const char *const TableGrid = "{\\*\\ts15\\tsrowd\\trbrdrt\\brdrs\\brdrw10 "
                              "\\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
                              "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 "
                              "\\trbrdrv\\brdrs\\brdrw10 \\sbasedon11 \\snext15 Table "
                              "Grid;}";

// The heading of the period prints: the title in its pieces (line ends between them, which
// RTF ignores), "за ____ " + the year + " год", and the line naming the period under it.
void PeriodHeadingWrite(TRtfPage &Page, const std::vector<std::string> &Title,
                        const std::string &Year) {
  // The group opened here stays open until the "\par }" after the year, which keeps the title, the
  // blank for the period and the year in the same bold 9 pt. The year goes through TextPut as a
  // value, between two escaped captions.
  Page.Put("\\pard\\plain \\qc {\\f41\\fs18\\b ");
  for (const std::string &piece : Title)
    Page.Put(Fixed(piece));
  Page.Put("\\par " + Fixed("за __________________________ "));
  Page.TextPut(Year);
  Page.Put(Fixed(" год") + "\\par }");
  ParWrite(Page, {"отчетный (налоговый) период"}, 18, false);
}

} // namespace

// The shared head of Sections 1, 4 and 5. Section 4 asks for landscape because its columns add up
// to 15733 twips, more than the 11906 of an upright A4 sheet; the other two keep to 9667 or less.
void BookListHeadWrite(TRtfPage &Page, bool Landscape) {
  const TRtfHeadEdition e{
      .DefaultFont = 41,
      .Fonts = {{0, "froman", 204, 2, "", "Times New Roman"}, ArialCyr},
      .Page = Landscape ? TRtfPageSize{16838, 11906, 567, 567, 1134, 567, 709, 709} : RtfA4Portrait,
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
  Page.HeadWrite(e);
}

// Three repeated heads, then one row per list line. Of the list's six columns, 2 and 3 are joined
// into the printed second one, so list columns 4 to 6 become the sheet's 3 to 5.
void BookR1Write(TRtfPage &Page, TFormPeriod &Window) {
  TPeriodTotalsView &v = *Window.View;
  BookListHeadWrite(Page, false);
  ParWrite(Page, {"I. Доходы и расходы."}, 18, true);
  const std::vector<int> five = {595, 992, 5528, 1275, 1276};
  auto fixed = [](const char *t) { return TCellText{t, RtfAlignCentre, false, false}; };
  // The upper head spans groups of the columns below: 7116 lies over the first three (595 + 992 +
  // 5528, to within a twip) and 2551 over the two amounts (1275 + 1276).
  RowWrite(Page, 0, Boxed({7116, 2551}), {fixed("Регистрация"), fixed("Сумма")}, 41, 10, true);
  RowWrite(Page, 0, Boxed(five),
           {fixed("№\nп/п"), fixed("Дата и номер первичного документа"),
            fixed("Содержание операции"),
            fixed("Доходы, учитываемые при исчислении налоговой базы"),
            fixed("Расходы, учитываемые при исчислении налоговой базы")},
           41, 10, true);
  RowWrite(Page, 0, Boxed(five), {fixed("1"), fixed("2"), fixed("3"), fixed("4"), fixed("5")}, 41,
           10, true);
  for (int row : RowsInOrder(v)) {
    // A total row is known by the key standing in its date column. That key is for the program and
    // not for the reader, so the printed cell stays empty in a total row; an entry prints its date
    // and number, as "01.02.2018 15". The same flag turns the row bold.
    const bool total = IsTotalKey(Cell(v, 2, row));
    const std::string second = total ? "" : Cell(v, 2, row) + " " + Cell(v, 3, row);
    RowWrite(Page, 0, Boxed(five),
             {{Cell(v, 1, row), RtfAlignRight, total},
              {second, RtfAlignCentre, total},
              {Cell(v, 4, row), RtfAlignLeft, total},
              {Cell(v, 5, row), RtfAlignRight, total},
              {Cell(v, 6, row), RtfAlignRight, total}},
             41, 18);
  }
  Page.EndWrite();
}

// Built like Section 1, but under the heading with the year and with a single row of captions
// before the row of numbers. List column 4 is the period paid for and 5 the amount.
void BookR5Write(TRtfPage &Page, TFormPeriod &Window) {
  TPeriodTotalsView &v = *Window.View;
  BookListHeadWrite(Page, false);
  PeriodHeadingWrite(Page,
                     {"Раздел V. Сумма торгового сбора, уменьшающая сумму налога, ",
                      "уплачиваемого в связи с применением упрощенной системы налогообложения ",
                      "(авансовых платежей по налогу), исчисленного по объекту налогообложения ",
                      "от вида предпринимательской деятельности, в отношении которого ",
                      "установлен торговый сбор"},
                     Window.Doc.Year());
  const std::vector<int> four = {595, 2268, 5103, 1701};
  auto fixed = [](const char *t) { return TCellText{t, RtfAlignCentre, false, false}; };
  RowWrite(Page, 0, Boxed(four),
           {fixed("№\nп/п"), fixed("Дата и номер первичного документа"),
            fixed("Период, за который произведена уплата торгового сбора"),
            fixed("Сумма уплаченного торгового сбора")},
           41, 10, true);
  RowWrite(Page, 0, Boxed(four), {fixed("1"), fixed("2"), fixed("3"), fixed("4")}, 41, 10, true);
  for (int row : RowsInOrder(v)) {
    const bool total = IsTotalKey(Cell(v, 2, row));
    // A total row leaves out only the key of column 2 and still prints column 3, unlike Section 1,
    // where both are dropped.
    const std::string second = (total ? "" : Cell(v, 2, row) + " ") + Cell(v, 3, row);
    RowWrite(Page, 0, Boxed(four),
             {{Cell(v, 1, row), RtfAlignRight, total},
              {second, RtfAlignLeft, total},
              {Cell(v, 4, row), RtfAlignLeft, total},
              {Cell(v, 5, row), RtfAlignRight, total}},
             41, 18);
  }
  Page.EndWrite();
}

// The widest of the period prints: a head of two levels, ten columns for a document and eight for
// a total. Its data rows are written piece by piece instead of through RowWrite, because a
// definition is shared by the rows that follow it.
void BookR4Write(TRtfPage &Page, TFormPeriod &Window) {
  TPeriodTotalsView &v = *Window.View;
  BookListHeadWrite(Page, true);
  PeriodHeadingWrite(Page,
                     {"IV", ". ", "Расходы, предусмотренные пунктом 3.1 статьи 346.21 Налогового ",
                      "кодекса Российской Федерации, уменьшающие сумму налога, ",
                      "уплачиваемого в связи с применением упрощенной системы ",
                      "налогообложения (авансовых платежей по налогу)"},
                     Window.Doc.Year());
  auto fixed = [](const char *t) { return TCellText{t, RtfAlignCentre, false, false}; };
  const std::vector<int> seven(7, 1701);
  // Merge 1 starts the cells that run down through both head rows; the 10206 of "Сумма" is six
  // columns of 1701, which the second row splits up. The widths must add up as in the data rows,
  // or the vertical lines would not meet.
  std::vector<TRtfCell> head1 = {{595, RtfSides, 1},
                                 {1134, RtfSides, 1},
                                 {2097, RtfSides, 1},
                                 {10206, RtfSides, 0},
                                 {1701, RtfSides, 1}};
  RowWrite(Page, 0, head1,
           {fixed("N п/п"), fixed("Дата и номер первичного документа"),
            fixed("Период, за который произведена уплата страховых взносов, выплата пособия по "
                  "временной нетрудоспособности, предусмотренных в графах 4-9"),
            fixed("Сумма"), fixed("Итого (руб.)")},
           41, 10, true);
  // The cells continued from above carry Merge 2 and keep the widths of the first row. They still
  // take a text each, since every defined cell needs its \cell.
  std::vector<TRtfCell> head2 = {{595, RtfSides, 2}, {1134, RtfSides, 2}, {2097, RtfSides, 2}};
  for (int i = 0; i < 6; ++i)
    head2.push_back({1701, RtfSides, 0});
  head2.push_back({1701, RtfSides, 2});
  RowWrite(Page, 0, head2,
           {fixed(""), fixed(""), fixed(""),
            fixed("Страховые взносы на обязательное пенсионное страхование (руб.)"),
            fixed("Страховые взносы на обязательное социальное страхование на случай временной "
                  "нетрудоспособности и в связи с материнством (руб.)"),
            fixed("Страховые взносы на обязательное медицинское страхование (руб.)"),
            fixed("Страховые взносы на обязательное социальное страхование от несчастных случаев "
                  "на производстве и профессиональных заболеваний (руб.)"),
            fixed("Расходы по выплате пособия по временной нетрудоспособности (руб.)"),
            fixed("Платежи (взносы) по договорам добровольного личного страхования (руб.)"),
            fixed("Итого (руб.)")},
           41, 10, true);
  std::vector<int> data = {595, 1134, 2097};
  data.insert(data.end(), seven.begin(), seven.end());
  std::vector<TCellText> numbers;
  // The temporary string lives until the end of the statement and the cell keeps its own copy, so
  // passing c_str() here is sound. The ten numbers match the ten widths in data.
  for (int i = 1; i <= 10; ++i)
    numbers.push_back(fixed(StrOfInt(i).c_str()));
  RowWrite(Page, 0, Boxed(data), numbers, 41, 10, true);
  // In a total row one cell takes the place of the first three: 595 + 1134 + 2097 = 3826. The
  // seven amounts therefore keep their edges under those of the document rows.
  std::vector<int> totals = {3826};
  totals.insert(totals.end(), seven.begin(), seven.end());
  // A row definition is written at each change between document and total rows.
  int previous = -1, number = 0;
  // The first definition is written ahead of the loop, as for a document row, and previous is set
  // to match. A list that starts with documents then needs no further definition until its first
  // total.
  Page.RowDefWrite(0, Boxed(data), -28, KeptRow);
  previous = 0;
  for (int row : RowsInOrder(v)) {
    const bool total = IsTotalKey(Cell(v, 2, row));
    // For the rows document, document, total, document a new definition comes before the third and
    // the fourth; the second uses the one already in force. Without this check's write, a total's
    // eight cells would be laid out on the ten of a document.
    if (int(total) != previous)
      Page.RowDefWrite(0, Boxed(total ? totals : data), -28, KeptRow);
    previous = int(total);
    // One caption cell here, or three cells in the other branch, then the seven amounts: 8 and 10
    // cells, as in totals and data. A cell added to either branch needs its width there as well.
    if (total)
      CellWrite(Page, {Cell(v, 4, row), RtfAlignLeft, true}, 41, 18);
    else {
      // The number is counted here and not read from the list. Totals do not advance it, so a
      // document after a total goes on from the one before it: 1, 2, total, 3.
      CellWrite(Page, {StrOfInt(++number), RtfAlignRight}, 41, 18);
      CellWrite(Page, {Cell(v, 2, row) + " " + Cell(v, 3, row), RtfAlignCentre}, 41, 18);
      CellWrite(Page, {Cell(v, 4, row), RtfAlignLeft}, 41, 18);
    }
    // List columns 5 to 11 are the six kinds of expense and their sum, in the order of the
    // captions in the second head row.
    for (int c = 5; c <= 11; ++c)
      CellWrite(Page, {Cell(v, c, row), RtfAlignRight, total}, 41, 18);
    RowEnd(Page);
  }
  Page.EndWrite();
}

// ---- Section 2 ----------------------------------------------------------------------------

namespace {

// One printed column of Section 2, in sheet order. Key names the card value to print, and Align is
// for the values, as the headings are centred. The sixteen widths add up to 14458 twips, within
// the 14570 that a 16838 sheet leaves between margins of 1134. BookR2Write refers to the columns
// at indexes 11 and 12 by position, so inserting a column before them means changing it too.
struct TRashColumn {
  int Width;
  const char *Header, *Key;
  int Align;
};
// clang-format off
const TRashColumn RashColumns[] = {
    {340, "№ п/п", "НП", RtfAlignCentre},
    {2268, "Наименование объекта основных средств или нематериальных активов", "НО", RtfAlignLeft},
    {964, "Дата оплаты объекта основных средств или нематериальных активов", "ДО", RtfAlignCentre},
    {964, "Дата подачи документов на государственную регистрацию объектов основных средств", "ДП",
     RtfAlignCentre},
    {964, "Дата ввода в эксплуатацию (принятия к бухгалтерскому учету) объекта основных средств "
          "или нематериальных активов", "ДВ", RtfAlignCentre},
    {964, "Первоначальная стоимость объекта основных средств или нематериальных активов (руб.)",
     "ПС", RtfAlignRight},
    {454, "Срок полезного использования объекта основных средств или нематериальных активов "
          "(количество лет)", "СИ", RtfAlignCentre},
    {964, "Остаточная стоимость объекта основных средств или нематериальных активов (руб.)", "ОС",
     RtfAlignRight},
    {510, "Количество кварталов эксплуатации объекта основных средств или нематериальных активов "
          "в налоговом периоде", "КК", RtfAlignRight},
    {737, "Доля стоимости объекта основных средств или нематериальных активов, принимаемая в "
          "расходы за налоговый период (%)", "ДСП", RtfAlignCentre},
    {737, "Доля стоимости объекта основных средств или нематериальных активов, принимаемая в "
          "расходы за каждый квартал налогового периода (%) (гр. 10 / гр. 9)", "ДСК",
     RtfAlignCentre},
    {907, "Сумма расходов, учитываемая при исчислении налоговой базы (руб.), в т. ч.", "СРК",
     RtfAlignRight},
    {907, "", "СРП", RtfAlignRight},
    {907, "Включено в расходы за предыдущие налоговые периоды применения УСНО (руб.) (гр. 13 "
          "Расчета за предыдущие налоговые периоды)", "ВВ", RtfAlignRight},
    {907, "Оставшаяся часть расходов, подлежащая списанию в последующих отчетных (налоговых) "
          "периодах (руб.) (гр. 8 - гр. 13 - гр. 14)", "ОР", RtfAlignRight},
    {964, "Дата прибытия (реализации) объекта основных средств или нематериальных активов",
     RashKeyDisposal, RtfAlignLeft},
};
// clang-format on

} // namespace

// The view gives the order and the codes of the objects; the values are read from its card file by
// code, so the print does not depend on which columns the list shows.
void BookR2Write(TRtfPage &Page, TRashView &View, const std::string &Year) {
  const TRtfHeadEdition e{.DefaultFont = 1,
                          .Fonts = RtfFontsTimesArial(),
                          .Page = {16838, 11906, 1134, 1134, 1134, 1134, 709, 709},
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
  Page.HeadWrite(e);
  // No font is named here, so \plain leaves the head's default font, 1. The year has a group of
  // its own to be bold and underlined without passing that on to the words around it.
  Page.Put("\\pard\\plain \\qc {\\fs16 " +
           Fixed("II. Расчет расходов на приобретение (сооружение, изготовление) основных средств "
                 "и на приобретение (создание самим налогоплательщиком) нематериальных активов, "
                 "учитываемых при исчислении налоговой базы по налогу за ") +
           "}{\\fs16\\b\\ul ");
  Page.TextPut(StrTrim(Year));
  Page.Put("}{\\fs16 " + Fixed(" года") + "\\par \\par }");
  // The table stands 57 twips left of the margin with cell margins of 57.
  const TRowPlace place{-57, 57};
  // row1 and h1 end up with 15 entries, the others with 16, because the upper heading over columns
  // 12 and 13 is one cell.
  std::vector<TRtfCell> row1, row2, plain;
  std::vector<TCellText> h1, h2, numbers;
  for (size_t i = 0; i < std::size(RashColumns); ++i) {
    const TRashColumn &c = RashColumns[i];
    // Indexes 11 and 12 are the sheet's columns 12 and 13. They share an upper cell of 907 + 907 =
    // 1814 twips and have separate captions below it; the other columns run down through both
    // rows, with Merge 1 in the first and 2 in the second.
    const bool split = i == 11 || i == 12;
    // Row 1's heading of columns 12 and 13 is one cell over both.
    if (i == 11)
      row1.push_back({c.Width + RashColumns[12].Width, RtfSides});
    else if (i != 12)
      row1.push_back({c.Width, RtfSides, 1});
    row2.push_back({c.Width, RtfSides, split ? 0 : 2});
    plain.push_back({c.Width, RtfSides});
    // Index 12 is skipped as in row1, which keeps each heading over its own cell; its Header is
    // empty, since the caption at index 11 speaks for both.
    if (i != 12)
      h1.push_back({c.Header, RtfAlignCentre, false, false});
    h2.push_back({i == 11   ? "за каждый квартал налогового периода (гр. 6 или гр. 8 * гр.11/100)"
                  : i == 12 ? "за налоговый период (гр. 12 * гр. 9)"
                            : "",
                  RtfAlignCentre, false, false});
    numbers.push_back({StrOfInt(int32_t(i + 1)), RtfAlignCentre, false, false});
  }
  // Its heads stand once, on the first sheet: unlike the period prints' they are not repeated.
  RowWrite(Page, 1047, row1, h1, 1, 12, false, &place);
  RowWrite(Page, 0, row2, h2, 1, 12, false, &place);
  RowWrite(Page, 0, plain, numbers, 1, 12, false, &place);
  for (int row : RowsInOrder(View)) {
    int32_t kind = -1;
    std::string code;
    // A list line with no entry behind it is skipped, so it leaves no empty row in the table.
    if (!View.ItemCode.EntryGet(row, kind, code))
      continue;
    std::vector<TCellText> values;
    for (const TRashColumn &c : RashColumns) {
      std::string value;
      // Keys are looked up one by one with an empty default, so a value missing from the card
      // prints as an empty cell and the columns after it stay in place.
      View.RashUse->CardValueDefGet(0, code, c.Key, "", value);
      values.push_back({StrTrim(value), c.Align});
    }
    RowWrite(Page, 0, plain, values, 1, 16, false, &place);
  }
  Page.EndWrite();
}

// ---- The reference to Section 1 -----------------------------------------------------------

void BookSpravWrite(TRtfPage &Page, const TFieldText &Field) {
  const TRtfHeadEdition e{.DefaultFont = 1,
                          .Fonts = RtfFontsTimesArial(),
                          .Page = {11906, 16838, 1134, 1134, 1134, 1134, 709, 709},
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
  Page.HeadWrite(e);
  // These must add up to the 9810 of the title row below, which is one cell across the three
  // columns.
  const std::vector<int> widths = {851, 7258, 1701};
  const struct {
    // Field is the name handed to the callback; a null one marks a line of words without an
    // amount, which also gets no box.
    const char *Code, *Text, *Field;
  } rows[] = {
      {"010", "Сумма полученных доходов за налоговый период", "Edit010"},
      {"020", "Сумма произведенных расходов за налоговый период", "Edit020"},
      {"030",
       "Сумма разницы между суммой уплаченного минимального налога и сумой исчисленного в общем "
       "порядке налога за предыдущий налоговый период",
       "Edit030"},
      {"", "Итого получено:", nullptr},
      {"040", "- доходов", "Edit040"},
      {"", "(код стр. 010 - код стр. 020 - код стр. 030)", nullptr},
      {"041", "- убытка", "Edit041"},
      {"", "(код стр. 020 + код стр. 030) - код стр. 010", nullptr},
  };
  // The cells end at 794, 8052 and 9753.
  const TRowPlace place{-57, 28};
  RowWrite(Page, 0, {{9810}}, {{"Справка по разделу I:", RtfAlignLeft, false, false}}, 1, 18, false,
           &place);
  for (const auto &r : rows) {
    // Only the amount cell can have lines, and only in rows with a field; the code and the text
    // stand without borders.
    std::vector<TRtfCell> cells = {{widths[0]}, {widths[1]}, {widths[2], r.Field ? RtfSides : 0}};
    RowWrite(Page, 0, cells,
             {{r.Code, RtfAlignLeft, false, false},
              {r.Text, RtfAlignLeft, false, false},
              {r.Field ? Field(r.Field) : "", RtfAlignRight, true}},
             1, 18, false, &place);
  }
  Page.ParWrite();
  Page.EndWrite();
}

// ---- Section 3 ----------------------------------------------------------------------------

namespace {

// Pads the line code to three digits: 20 gives "020". The field names are built from it, as
// "Edit020" and "Edit020Year", so another width would miss the fields.
std::string LineCode(int n) { return StrPadLeft(StrOfInt(n), '0', 3); }

} // namespace

const char *const BookLossHeads[3] = {"Наименование показателя", "Код строки",
                                      "Значения показателей"};

// The table is built on the first call and kept, so the reference stays good until the program
// ends. Code 0 marks a row of words alone, and a null Caption a by-year row, whose text is made
// from a year field. BookUbbItkiWrite tells its three layouts apart by these two.
const std::vector<TBookLossRow> &BookLossRows() {
  static const std::vector<TBookLossRow> rows = [] {
    std::vector<TBookLossRow> r = {
        {10, "Сумма убытков, полученных в предыдущих налоговых периодах, которые не были "
             "перенесены на начало истекшего налогового периода - всего"},
        {0, "(сумма по кодам строк 020 - 110) в том числе за:"}};
    // Ten by-year rows, codes 020 to 110, the ones the caption above sums up; the loop further
    // down adds ten more, 160 to 250.
    for (int n = 20; n <= 110; n += 10)
      r.push_back({n, nullptr});
    r.push_back({120, "Налоговая база за истекший налоговый период, которая может быть уменьшена "
                      "на убытки предыдущих налоговых периодов"});
    r.push_back({130, "Сумма убытков, на которую налогоплательщик фактически уменьшил налоговую "
                      "базу за истекший налоговый период (в пределах суммы убытков, указанных по "
                      "коду стр. 010)"});
    r.push_back({140, "Сумма убытка за истекший налоговый период"});
    r.push_back({150, "Сумма убытков на начало следующего налогового периода, которые "
                      "налогоплательщик вправе перенести на будущие налоговые периоды (код стр. "
                      "010 - код стр. 130 + код стр. 140) - всего"});
    r.push_back({0, "в том числе за:"});
    for (int n = 160; n <= 250; n += 10)
      r.push_back({n, nullptr});
    return r;
  }();
  return rows;
}

void BookUbbItkiWrite(TRtfPage &Page, const TFieldText &Field) {
  const TRtfHeadEdition e{.DefaultFont = 1,
                          .Fonts = RtfFontsTimesArial(),
                          .Page = {11906, 16838, 1134, 1134, 1134, 1134, 709, 709},
                          .NormalSize = 24,
                          .ExtraStyles = std::string(Heading3) + TableGrid,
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
  Page.HeadWrite(e);
  Page.Put("\\pard\\plain \\qc {\\fs18 " +
           Fixed("III. Расчет суммы убытка, уменьшающей налоговую базу по налогу, уплачиваемому в "
                 "связи с применением упрощенной системы налогообложения, за ") +
           "}{\\fs18\\b }{\\fs18 " + Fixed(" год") + "\\par \\par }");
  // Rows from -108 with a cell gap of 108: the cells end at 6299, 7433 and 9701.
  const TRowPlace place{-108, 108};
  const std::vector<TRtfCell> cells = Boxed({6407, 1134, 2268});
  auto fixed = [](const std::string &t, int a = RtfAlignLeft) {
    return TCellText{t, a, false, false};
  };
  RowWrite(Page, 0, cells,
           {fixed(BookLossHeads[0], RtfAlignCentre), fixed(BookLossHeads[1], RtfAlignCentre),
            fixed(BookLossHeads[2], RtfAlignCentre)},
           1, 12, false, &place);
  RowWrite(Page, 0, cells,
           {fixed("1", RtfAlignCentre), fixed("2", RtfAlignCentre), fixed("3", RtfAlignCentre)}, 1,
           12, false, &place);
  // The amount of a line comes from the field with its code: 120 asks for "Edit120". It prints
  // bold and centred.
  auto amount = [&](int n) { return TCellText{Field("Edit" + LineCode(n)), RtfAlignCentre, true}; };
  for (const TBookLossRow &row : BookLossRows()) {
    // Code is tested first because a row of words has a caption as well; taken as an ordinary
    // line, it would print the code "000" and ask for the field "Edit000".
    if (!row.Code) {
      RowWrite(Page, 0, cells, {fixed(row.Caption), fixed(""), fixed("")}, 1, 18, false, &place);
    } else if (row.Caption) {
      RowWrite(Page, 0, cells,
               {fixed(row.Caption), fixed(LineCode(row.Code), RtfAlignCentre), amount(row.Code)}, 1,
               18, false, &place);
    } else {
      // A by-year row: "за", the year in bold, "год".
      RowDefWrite(Page, 0, cells, &place);
      // Put together by hand because CellWrite gives a cell one style, and here plain words stand
      // around a bold year. The two CellWrite calls after it fill the other cells of the
      // definition.
      Page.Put("\\pard\\plain \\ql \\intbl{\\f1\\fs18 " + Fixed("за ") + "}{\\f1\\fs18\\b ");
      Page.TextPut(Field("Edit" + LineCode(row.Code) + "Year"));
      Page.Put("}{\\f1\\fs18 " + Fixed(" год") + "}\\cell ");
      CellWrite(Page, fixed(LineCode(row.Code), RtfAlignCentre), 1, 18);
      CellWrite(Page, amount(row.Code), 1, 18);
      RowEnd(Page);
    }
  }
  Page.ParWrite();
  Page.EndWrite();
}

// ---- The title page -----------------------------------------------------------------------

void BookTitulWrite(TRtfPage &Page, const TFieldText &Field, const std::string &Year) {
  // The page is one table of rows 9752 twips wide, with the boxed codes column at the right,
  // followed by plain paragraphs and the closing lines. Cells that mix plain and bold text are put
  // together by hand between RowDefWrite and RowEnd, the others go through CellWrite or RowWrite.
  const TRtfHeadEdition e{.DefaultFont = 1,
                          .Fonts = RtfFontsTimesArial(),
                          .Page = {11906, 16838, 1134, 1134, 1134, 1134, 709, 709},
                          .NormalSize = 24,
                          .ExtraStyles = Heading3,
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
  Page.HeadWrite(e);
  Page.Put("\\pard\\plain \\qr {\\fs12 " + Fixed("Приложение 1") + "\\par \\par \\par }");
  ParWrite(Page, {"КНИГА"}, 24, true, 1);
  // The "\n" that ends the first piece becomes the line break between the two halves of the
  // subtitle.
  ParWrite(Page,
           {"учета доходов и расходов организаций и индивидуальных предпринимателей,\n",
            "применяющих упрощенную систему налогообложения"},
           18, true, 1);
  const std::string d = DateTextToYMD(Field("EditDateDoc"), YMDToday(""));
  auto fixed = [](const std::string &t, int a = RtfAlignLeft) {
    return TCellText{t, a, false, false};
  };
  auto value = [](const std::string &t, int a = RtfAlignCentre) { return TCellText{t, a, true}; };
  // Draws the codes column alone: the last cell is boxed, the one before it gets a right line, the
  // rest none. With more than three widths the cells from the third on are boxed, which is the
  // date row: 5451 and 2618 have no lines, and the three of 561 for year, month and day are boxed.
  // With three widths, 6386 is bare, the first 1683 has its right line and the last is boxed.
  auto cells = [](const std::vector<int> &widths) {
    std::vector<TRtfCell> c;
    for (size_t i = 0; i < widths.size(); ++i)
      c.push_back({widths[i], i + 1 == widths.size() || (widths.size() > 3 && i >= 2)
                                  ? RtfSides
                                  : (i + 2 == widths.size() ? RtfRight : 0)});
    return c;
  };
  // Rows from -28 with a cell gap of 28.
  const TRowPlace place{-28, 28};
  RowWrite(Page, 0, cells({8069, 1683}), {fixed(""), fixed("Коды", RtfAlignCentre)}, 1, 18, false,
           &place);
  RowWrite(Page, 340, cells({6386, 1683, 1683}),
           {fixed(""), fixed("Форма по ОКУД", RtfAlignRight), value(Field("EditOKUD"))}, 1, 18,
           false, &place);
  // The three date cells share the codes column of the other rows: 3 * 561 = 1683.
  RowDefWrite(Page, 340, cells({5451, 2618, 561, 561, 561}), &place);
  Page.Put("\\pard\\plain \\qc \\intbl{\\f1\\fs18 " + Fixed("на ") + "}{\\f1\\fs18\\b\\ul ");
  Page.TextPut(StrPadLeft(Year, '0', 4));
  Page.Put("}{\\f1\\fs18 " + Fixed(" год") + "}\\cell ");
  CellWrite(Page, fixed("Дата (год, месяц, число)", RtfAlignRight), 1, 18);
  // The date is cut by position: "20180315" gives 2018, 03 and 15. The month and the day are cut
  // only when the text is long enough, because substr throws when its start lies past the end; for
  // an empty date the three boxes print empty.
  CellWrite(Page, value(d.substr(0, 4)), 1, 18);
  CellWrite(Page, value(d.size() >= 6 ? d.substr(4, 2) : ""), 1, 18);
  CellWrite(Page, value(d.size() >= 8 ? d.substr(6, 2) : ""), 1, 18);
  RowEnd(Page);
  // The rows from here on share these widths: the caption, the name of the code, the code.
  const std::vector<int> three = {6947, 1122, 1683};
  RowDefWrite(Page, 1134, cells(three), &place);
  // The caption, then the name centred under it.
  Page.Put("\\pard\\plain \\ql \\intbl{\\f1\\fs18 " +
           Fixed("Налогоплательщик (наименование организации/фамилия, имя, отчество "
                 "индивидуального предпринимателя) ") +
           "\\par }\\pard\\plain \\qc \\intbl{\\f1\\fs18\\b\\ul ");
  Page.TextPut(Field("EditName"));
  Page.Put("}\\cell ");
  CellWrite(Page, fixed("по ОКПО", RtfAlignRight), 1, 18);
  // The box stays empty on the sheet, but the cell must still be written to complete the row.
  CellWrite(Page, value(""), 1, 18);
  RowEnd(Page);
  RowDefWrite(Page, 1021, cells(three), &place);
  CellWrite(Page,
            fixed("Идентификационный номер налогоплательщика-организации/код причины постановки "
                  "на учет в налоговом органе (ИНН/КПП)"),
            1, 18);
  CellWrite(Page, fixed("ИНН / КПП", RtfAlignRight), 1, 18);
  // Both numbers stand in one cell: \par starts a second line inside it, and only \cell ends it.
  Page.Put("\\pard\\plain \\qc \\intbl{\\f1\\fs18\\b ");
  Page.TextPut(Field("EditINNOrgPay"));
  Page.Put("\\par ");
  Page.TextPut(Field("EditKPPOrgPay"));
  Page.Put("}\\cell ");
  RowEnd(Page);
  RowWrite(Page, 680, cells(three),
           {fixed("Идентификационный номер налогоплательщика - индивидуального предпринимателя "
                  "(ИНН)"),
            fixed("ИНН", RtfAlignRight), value(Field("EditINNPay"))},
           1, 18, false, &place);
  RowDefWrite(Page, 1134, cells(three), &place);
  Page.Put("\\pard\\plain \\ql \\intbl{\\f1\\fs18 " +
           Fixed("Объект налогообложения (наименование выбранного объекта налогообложения) ") +
           "}{\\f1\\fs18\\b\\ul ");
  Page.TextPut(Field("EditObject"));
  Page.Put("}\\cell ");
  CellWrite(Page, fixed(""), 1, 18);
  CellWrite(Page, fixed(""), 1, 18);
  RowEnd(Page);
  RowWrite(Page, 340, cells(three),
           {fixed("Единица измерения: руб."), fixed("по ОКЕИ", RtfAlignRight),
            fixed("383", RtfAlignCentre)},
           1, 18, false, &place);
  // \pard without \intbl ends the table here. \sl360\slmult1 sets one and a half line spacing, and
  // the paragraphs that follow keep it, as they are split by \par alone up to the last "\par }".
  Page.Put("\\pard\\plain \\ql \\sl360\\slmult1 {\\f1\\fs18 " +
           Fixed("Адрес места нахождения организации (места жительства индивидуального "
                 "предпринимателя) ") +
           "}{\\f1\\fs18\\b\\ul ");
  Page.TextPut(Field("EditAddress"));
  Page.Put("}{\\f1\\fs18 \\par " +
           Fixed("Номера расчетных и иных счетов, открытых в учреждениях банков (наименование "
                 "банков) ") +
           "}{\\f1\\fs18\\b ");
  Page.TextPut(Field("EditNum"));
  Page.Put("}{\\f1\\fs18 \\par " +
           Fixed("Уведомление о возможности применения упрощенной системы налогообложения от ") +
           "}{\\f1\\fs18\\b\\ul             }{\\f1\\fs18 " + Fixed(" г.") + "\\par " +
           Fixed("Должностное лицо налогового органа ____________________") + "\\par }");
  Page.PageWrite();
  Page.Put("\\pard\\plain \\ql {\\f1\\fs18 " +
           Fixed("В настоящей книге прошнуровано и пронумеровано ______ страниц") + "\\par }");
  Page.Put("\\pard\\plain \\qr {\\f1\\fs18 " + Fixed("М.П.   \"____\" ______________ 20__ г.") +
           "\\par }");
  Page.Put("\\pard\\plain \\ql \\li1683 {\\f1\\fs18 " +
           Fixed("Руководитель организации (индивидуальный предприниматель) ____________") +
           "\\par }");
  Page.EndWrite();
}

} // namespace usnbook
