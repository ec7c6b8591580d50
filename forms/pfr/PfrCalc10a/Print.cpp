/*
 * Writes the 2010 calculation as RTF pages and supplies the captions of its table lines.
 * PagesWrite calls the section writers in the order of the form; they share one TCalcPrint, which
 * gives them the output page with its counter and the form whose edits are read by name while
 * writing. SignerWrite leaves the title page inside an open table cell and FundWrite finishes it,
 * so TitleRtfWrite and Razdel12RtfWrite must run back to back. RowCaption takes its texts for
 * sections 1 and 2 from the same line tables that are printed.
 */
#include "forms/pfr/PfrCalc10a/Print.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/PrintPages.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcPrintEarly.h"
#include "forms/pfr/common/PfrRtf.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>

namespace pfrcalc10a {

using pfr::TBlock;
using pfr::TCell;
using pfr::TCells;

// ---------------------------------------------------------------------------------------------
// The pieces of the pages.

TCells Edged(TCells Cells) {
  // On entry Width holds a cell's right edge, counted from the margin; on return it holds the real
  // width. The row begins 28 twips left of the margin, so the edges 1436, 3078 and 3475 become the
  // widths 1464, 1642 and 397. The edges must rise from left to right, or a width comes out
  // negative.
  int left = -28;
  for (TCell &c : Cells) {
    const int edge = c.Width;
    c.Width = edge - left;
    left = edge;
  }
  return Cells;
}

// Width means a right edge for callers of this function, whereas Header1 and Header2 below give
// real widths.
void EdgedRowWrite(TRtfPage &P, int Height, const TCells &Cells, int Size) {
  pfr::RowWrite(P, Height, Edged(Cells), Size);
}

// Right is an edge too: 9748 makes a single cell 9776 twips wide.
void SpanRowWrite(pfr::TCalcPrint &p, int Right, const std::string &Text, int Size, bool Bold,
                  int Align) {
  EdgedRowWrite(p.P, 0, {{.Width = Right, .Text = Text, .Align = Align, .Bold = Bold}}, Size);
}

std::string Raw(const pfr::TCalcPrint &p, const std::string &Name) {
  return TextOf(p.F.Edit(Name));
}

// The counter goes up first, so the head carries the number of the page it opens. No break is
// written here; the caller has to put one out before.
void PageNext(pfr::TCalcPrint &p) {
  ++p.P.PageCounter;
  p.PageHeadWrite(p.P.PageCounter);
}

void SignWrite(pfr::TCalcPrint &p) { pfr::RtfPageSignWrite(p.P, Raw(p, "EditDate")); }

// No empty paragraph before the break: one at a full page's foot would spill onto a sheet
// of its own.
void BreakWrite(pfr::TCalcPrint &p) {
  p.P.Put(RtfParBeginOf(true, RtfAlignLeft, false) + "\\fs12 \\page \\par}");
}

// RTF counts \fs in half-points, so this break stands in a paragraph of 1 point against 6 points
// in BreakWrite, and takes hardly any room below a table that fills the page.
void PageBreakWrite(pfr::TCalcPrint &p) {
  p.P.Put(RtfParBeginOf(true, RtfAlignLeft, false) + "\\f1\\fs2 \\page \\par}");
}

void LinesWrite(pfr::TCalcPrint &p, const TLineGrid &G, const std::vector<TLine> &Lines,
                const std::string &Section) {
  // Only the line directly above is compared, so a name that returns after other lines opens a new
  // merged cell: LastThree does so at 111 and again at 141.
  const TLine *before = nullptr;
  // Two null names do not count as equal, so lines without a group never join a merge.
  const auto same = [](const char *A, const char *B) {
    return A && B && std::string(A) == std::string(B);
  };
  for (const TLine &l : Lines) {
    TCells cells;
    const bool outer = l.Outer != nullptr, inner = l.Inner != nullptr;
    // A shared name starts its merge on the first line of its group.
    const bool outerOn = before && same(before->Outer, l.Outer);
    const bool innerOn = before && outerOn == outer && same(before->Inner, l.Inner);
    if (outer)
      cells.push_back({.Width = G.Outer,
                       .Text = outerOn ? "" : l.Outer,
                       .Merge = outerOn ? 2 : 1,
                       .Align = RtfAlignLeft,
                       .Size = G.NameSize});
    if (inner)
      cells.push_back({.Width = G.Inner,
                       .Text = innerOn ? "" : l.Inner,
                       .Merge = innerOn ? 2 : 1,
                       .Align = RtfAlignLeft,
                       .Size = G.NameSize});
    cells.push_back({.Width = G.Text,
                     .Text = l.Text,
                     .Align = RtfAlignLeft,
                     .Size = G.NameSize,
                     .Lines = true});
    cells.push_back({.Width = G.Code, .Text = l.Code, .Size = G.CodeSize});
    for (int c = 0; c < 4; ++c)
      cells.push_back({.Width = G.Values[size_t(c)],
                       .Text = Raw(p, "Edit" + Section + l.Code + "_" + StrOfInt(c + 3)),
                       .Align = RtfAlignRight,
                       .Size = G.ValueSize});
    // Section 1's paid total keeps room for its two lines.
    EdgedRowWrite(p.P, Section == "1_" && std::string(l.Code) == "144" ? 750 : 0, cells);
    before = &l;
  }
}

namespace {

// ---------------------------------------------------------------------------------------------
// The title page: label cells, one-character boxes 227 wide, values whole in a cell; every row
// 57 twips left of the margin with a gap of 57.

enum : int {
  // These are indexes into the list that TitleValues fills and that the boxes refer to. The nine
  // from vIndex to vFlat must stay together and in the order of TCalcTitleAddress, because they
  // are copied as one block. vCount must stay last, as it sizes the list.
  vKorrect,
  vPeriod,
  vYear,
  vFirmName,
  vTFOMS,
  vOKATO,
  vINN,
  vOKVED,
  vKPP,
  vOKPO,
  vOGRN,
  vOKOPF,
  vTel,
  vOKFS,
  vIndex,
  vRegion,
  vDistrict,
  vCity,
  vSettlement,
  vStreet,
  vHouse,
  vBuilding,
  vFlat,
  vZFace,
  vSrChisl,
  vTarif,
  vPage,
  vList,
  vPlat,
  vFIO1,
  vDate,
  vDoc,
  vEmpty,
  vCount
};
// This checks the number of address slots, not their order: two swapped slots would still compile
// and print under each other's labels.
static_assert(vFlat - vIndex + 1 == std::tuple_size_v<pfr::TCalcTitleAddress>);

constexpr int R = RtfRight, L = RtfLeft, T = RtfTop, B = RtfBottom, LR = RtfSideLines;

TRtfRun Lab(int Width, const char *Text, int Sides = RtfNoSides, int Align = RtfAlignLeft,
            int Size = 16, bool Bold = false) {
  return pfr::Label(Width, Text, Size, Align, Sides, Bold);
}
TRtfRun Empty(int Width, int Sides = RtfNoSides) { return Lab(Width, "", Sides); }
// Value is an index into the values list, not a text; Width is that of one box, not of the whole
// run.
TRtfRun Box(int Count, int Value, int Width = 227, int Sides = RtfSides) {
  return {.Count = Count, .Width = Width, .Sides = Sides, .Value = Value, .Size = 16};
}
TRtfRun Whole(int Width, int Value, int Sides = RtfSides, int Size = 16,
              int Align = RtfAlignCentre) {
  return {
      .Width = Width, .Sides = Sides, .Value = Value, .Whole = true, .Align = Align, .Size = Size};
}
// A row of the page, 57 left of the margin. The widths below are counted from 28 left of it;
// the first cell reaches on to the row's own edge, as wide as from there to its right edge.
TBlock Row(int Height, std::vector<TRtfRun> Runs, int ParAfter = 0) {
  // The first width grows by 29: a label of 2069 becomes 2098 and, starting at -57, ends at 2041,
  // just where 2069 counted from -28 ends. Runs must not be empty, and its first run should be a
  // single cell, since the 29 is added to the width of one box.
  constexpr int left = -57, widthsFrom = -28;
  Runs.front().Width += widthsFrom - left;
  TRtfBoxRow r = pfr::RowOf(Height, std::move(Runs));
  r.Left = left;
  r.EdgesFrom = left;
  r.Extra = "\\trgaph57";
  r.ParAfter = ParAfter;
  return pfr::BlockRow(std::move(r));
}
TBlock Par(const char *Text, int Size, bool Bold = false, int Align = RtfAlignLeft) {
  return pfr::BlockPar(Text, {.Size = Size, .Bold = Bold, .Align = Align});
}
TBlock Gap6() { return pfr::Gap; }

// The column of eleven cells right of the codes' labels (edges 7374 to 9699): "B" a box of the
// value, "O" an open cell of it (side lines only), "l" empty with a left line, "." empty.
std::vector<TRtfRun> Column11(const char *Pattern, int Value) {
  // The widths add up to 2552. After a label of 2069, fifteen boxes of 227 and a label of 1701,
  // all counted from -28, the column begins at 7147 and ends at 9699. Pattern needs at least
  // eleven characters, because the loop reads that many.
  static const int widths[] = {227, 227, 236, 232, 231, 239, 229, 232, 231, 232, 236};
  std::vector<TRtfRun> r;
  for (int i = 0; i < 11; ++i) {
    const char c = Pattern[i];
    if (c == 'B' || c == 'O')
      r.push_back(Box(1, Value, widths[i], c == 'B' ? RtfSides : LR));
    else
      r.push_back(Empty(widths[i], c == 'l' ? L : RtfNoSides));
  }
  return r;
}

std::vector<TBlock> TitleBlocks() {
  // Block K is not in this list: SignerWrite and FundWrite put it out after these blocks, and the
  // footnotes follow from TitleEndBlocks.
  std::vector<TBlock> b = {
      // A, B, C, D.
      Row(0, {Lab(5315,
                  "Составляется и представляется ежеквартально (нарастающим итогом) до 1-го "
                  "числа второго календарного месяца, следующего за отчетным периодом, в "
                  "территориальный орган Пенсионного фонда Российской Федерации (далее - ПФР) по "
                  "месту регистрации"),
              Lab(4510,
                  "Приложение\nк Приказу Минздравсоцразвития России\nот 12 ноября 2009 г. N 894н",
                  RtfNoSides, RtfAlignRight)}),
      Par("Форма РСВ-1 ПФР", 16, false, RtfAlignRight),
      {.Kind = TBlock::Head},
      Gap6(),
      Par("РАСЧЕТ", 20, true, RtfAlignCentre),
      Par("по начисленным и уплаченным страховым взносам на обязательное пенсионное страхование "
          "в Пенсионный фонд Российской Федерации, страховым взносам на обязательное медицинское "
          "страхование в Федеральный фонд обязательного медицинского страхования <*> и "
          "территориальные фонды обязательного медицинского страхования<**> плательщиками "
          "страховых взносов, производящими выплаты и иные вознаграждения физическим лицам",
          16, true, RtfAlignCentre),
      // E.
      Row(397, {Lab(2409, "Номер корректировки", R, RtfAlignCentre), Box(3, vKorrect),
                Lab(2552, "Отчетный период (код)", LR, RtfAlignCentre, 16, true), Box(2, vPeriod),
                Lab(2722, "Календарный год", LR, RtfAlignCentre, 16, true), Box(4, vYear)}),
      Row(174,
          {Lab(3090, "(000 - исходная, 001-999 - номер корректировки)", 0, RtfAlignLeft, 12),
           Lab(3006, "(03 - 1 кв., 06 - полугодие, 09 - 9 месяцев, 12 - год)", 0, RtfAlignLeft, 12),
           Empty(2722), Empty(908)}),
      // F.
      Gap6(),
      Row(0, {Whole(9726, vFirmName, RtfSides, 18)}),
      Par("(наименование организации, обособленного подразделения/ фамилия, имя, отчество "
          "физического лица)",
          12, false, RtfAlignCentre),
  };
  // G: a label, 15 boxes, a label, 11 cells; each row followed by a 2-point paragraph.
  const auto codes = [&b](int Height, const char *Label, std::vector<TRtfRun> Left,
                          const char *Label2, std::vector<TRtfRun> Right) {
    // Left has to fill 3405 twips, the width of fifteen boxes, or the second label and the right
    // column shift against the other rows. That is why the ИНН row sets three empty cells before
    // its twelve boxes and the КПП row six before its nine.
    std::vector<TRtfRun> runs = {Lab(2069, Label, R)};
    runs.insert(runs.end(), Left.begin(), Left.end());
    runs.push_back(Lab(1701, Label2, LR));
    runs.insert(runs.end(), Right.begin(), Right.end());
    b.push_back(Row(Height, runs, 4));
  };
  codes(397, "Регистрационный\nномер в ТФОМС", {Box(15, vTFOMS)}, "Код по ОКАТО",
        Column11("BBBBBBBBBBB", vOKATO));
  // The open cells are the third and the sixth, where a code written like 45.21.11 has its dots.
  codes(473, "ИНН", {Empty(227), Empty(227), Empty(227), Box(12, vINN)}, "Код по ОКВЭД",
        Column11("BBOBBOBBl..", vOKVED));
  codes(397, "КПП",
        {Empty(227), Empty(227), Empty(227), Empty(227), Empty(227), Empty(227), Box(9, vKPP)},
        "Код по ОКПО", Column11("BBBBBBBBBBl", vOKPO));
  codes(397, "ОГРН (ОГРНИП)", {Box(15, vOGRN)}, "Код по ОКОПФ", Column11("BBl........", vOKOPF));
  codes(0, "Номер контактного телефона", {Box(15, vTel)}, "Код по ОКФС",
        Column11("BBl........", vOKFS));
  // H: the address.
  b.push_back(Row(397,
                  {Lab(2069, "Почтовый индекс", R), Whole(2634, vIndex),
                   Lab(2057, "Адрес регистрации", L, RtfAlignCentre), Empty(2967)},
                  4));
  const std::pair<const char *, int> places[] = {{"Регион", vRegion},
                                                 {"Район", vDistrict},
                                                 {"Город", vCity},
                                                 {"Населенный пункт", vSettlement},
                                                 {"Улица", vStreet}};
  for (const auto &[label, value] : places)
    b.push_back(Row(0, {Lab(2085, label, R), Whole(7638, value)}, 4));
  b.push_back(Row(0, {Lab(963, "Дом", 0, RtfAlignCentre), Whole(1496, vHouse),
                      Lab(2244, "Корпус (строение)", 0, RtfAlignCentre), Whole(1309, vBuilding),
                      Lab(2091, "Квартира (офис)", 0, RtfAlignCentre), Whole(1620, vFlat)}));
  // I, J.
  b.push_back(Gap6());
  b.push_back(
      Row(441, {Lab(2523, "Количество застрахованных лиц"), Box(6, vZFace),
                Lab(2013, "Среднесписочная численность", 0, RtfAlignRight), Box(6, vSrChisl),
                Lab(1985, "Код тарифа", 0, RtfAlignRight), Box(1, vTarif), Box(1, vTarif, 229)}));
  b.push_back(Gap6());
  b.push_back(Row(397, {Lab(368, "На", 0, RtfAlignCentre), Box(3, vPage),
                        Lab(1173, "страницах", 0, RtfAlignCentre, 16, true), Empty(2098),
                        Lab(3714, "с приложением подтверждающих документов или их копий на", 0,
                            RtfAlignCentre, 16, true),
                        Box(3, vList), Lab(986, "листах", 0, RtfAlignCentre)}));
  b.push_back(Gap6());
  return b;
}

// ---------------------------------------------------------------------------------------------
// Block K: a table of the signer's and the fund's columns under one head, each column's body
// tables nested in its cell. The signer's half in 7 points, the fund's in the table's centred 8,
// the fund's boxes left empty.

const int SignerEdge = 4706, FundEdge = 9667;

// A row of a table nested in a cell of block K, Left from the cell's edge.
void NestWrite(pfr::TCalcPrint &p, const std::vector<std::string> &Values, int Height,
               std::vector<TRtfRun> Runs, int Left = -57) {
  // Unlike Row, this adds nothing to the first width. The call belongs between the definition of
  // the outer row and the \cell that closes the cell the nested table stands in.
  TRtfBoxRow r = pfr::RowOf(Height, std::move(Runs));
  r.Left = Left;
  r.EdgesFrom = Left;
  r.Extra = "\\trgaph57";
  r.Nested = true;
  p.P.BoxRowWrite(r, Values);
}

// A paragraph of the cell itself, its fixed text in escapes; empty: a 6-point gap.
void CellParWrite(pfr::TCalcPrint &p, const char *Text, int Size = 12, int Align = RtfAlignCentre) {
  // Put is given ready RTF, so the text has to be escaped before it is joined to the control
  // words.
  p.P.Put(RtfParBeginOf(true, Align, true) + "\\f1\\fs" + StrOfInt(Size) + " " +
          pfr::RtfHexEscaped(Text) + "\\par}");
}

void CellEndWrite(pfr::TCalcPrint &p) {
  // Closes the current cell of the outer row. SignerWrite defines that row with two cells, so this
  // must run exactly twice before \row, and both calls are in FundWrite.
  p.P.Put(RtfParBeginOf(true, RtfAlignCentre, true) + "\\cell}");
}

// The head row, the body row's definition and its signer's cell down to the date.
void SignerWrite(pfr::TCalcPrint &p, const std::vector<std::string> &Values) {
  // The head's edges must meet those of the body row: the first label, 4734 plus the 29 added by
  // Row, runs from -57 to 4706, which is SignerEdge, and 4961 more reach 9667, which is FundEdge.
  p.P.BoxRowWrite(
      Row(0,
          {Lab(4734, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
               RtfSides, RtfAlignCentre),
           Lab(4961, "Заполняется работником ПФР\nСведения о предоставлении расчета", RtfSides,
               RtfAlignCentre)})
          .Boxes,
      Values);
  // The row starts at -57, so its first cell is 4706 + 57 = 4763 wide and the second 9667 - 4706 =
  // 4961. Whatever is written from here up to the \row in FundWrite lands inside this row.
  p.P.RowDefWrite(0,
                  {{.Width = SignerEdge + 57, .Sides = L | B | R, .VAlign = 4},
                   {.Width = FundEdge - SignerEdge, .Sides = L | B | R, .VAlign = 4}},
                  -57, "\\trgaph57", true, -57);
  // The category box beside its two lines.
  TRtfRun box = Whole(369, vPlat, RtfSides, 20);
  // Merge 1 opens a vertically merged cell and 2 continues it in the next row, so a single box
  // stands beside both captions.
  box.Merge = 1;
  NestWrite(p, Values, 227,
            {box, Lab(4252, "1 - плательщик страховых взносов", L, RtfAlignLeft, 14)}, 5);
  box.Merge = 2;
  NestWrite(
      p, Values, 227,
      {box, Lab(4252, "2 - представитель плательщика страховых взносов", L, RtfAlignLeft, 14)}, 5);
  CellParWrite(p, "");
  NestWrite(p, Values, 284, {Whole(4691, vFIO1, B)});
  CellParWrite(p, "(фамилия, имя, отчество полностью)", 14);
  NestWrite(p, Values, 397,
            {Lab(992, "Подпись", 0, RtfAlignCentre, 14), Empty(681, B),
             Lab(737, "Дата", R, RtfAlignCentre, 14), Box(10, vDate)});
  // This row repeats the widths of the one above, which keeps the stamp's mark under the signature
  // line; the ten cells under the date have a top line and no text.
  NestWrite(p, Values, 0,
            {Empty(992),
             Lab(681, "МП", 0, RtfAlignCentre, 14),
             Empty(737),
             {.Count = 10, .Width = 227, .Sides = T, .Text = ""}});
}

// The rest of block K: the representative's document, the end of the signer's cell, and the
// fund's cell with its boxes empty.
void FundWrite(pfr::TCalcPrint &p, const std::vector<std::string> &Values) {
  // The output is still inside the signer's cell here, so anything written between SignerWrite and
  // this call would appear in that cell.
  CellParWrite(p, "");
  CellParWrite(p, "Документ, подтверждающий полномочия представителя", 14);
  NestWrite(p, Values, 284, {Whole(4691, vDoc, B)});
  CellEndWrite(p);
  // From here on the nested tables belong to the fund's cell, the previous one being closed.
  NestWrite(p, Values, 397,
            {Lab(2042, "Данный расчет представлен (код)", R, RtfAlignCentre), Box(2, vEmpty),
             Lab(397, "на", LR, RtfAlignCentre), Box(3, vEmpty),
             Lab(1247, "страницах", L, RtfAlignCentre)});
  NestWrite(
      p, Values, 397,
      {Lab(3346, "с приложением подтверждающих документов или их копий на", 0, RtfAlignCentre),
       Box(3, vEmpty), Lab(794, "листах", 0, RtfAlignCentre)});
  NestWrite(p, Values, 397,
            {Lab(2552, "Дата представления расчета <***>", 0, RtfAlignCentre), Box(10, vEmpty)});
  NestWrite(p, Values, 397, {Empty(2949, B), Empty(284), Empty(1600, B)});
  NestWrite(p, Values, 0,
            {Lab(2949, "(Ф. И. О.)", T, RtfAlignCentre), Empty(284),
             Lab(1600, "(Подпись)", T, RtfAlignCentre)});
  CellEndWrite(p);
  p.P.Put(RtfParBeginOf(true, RtfAlignCentre, true) + "\\row}");
}

// The footnotes under block K.
std::vector<TBlock> TitleEndBlocks() {
  return {
      Gap6(),
      Par("<*>  Далее - ФФОМС.", 14),
      Par("<**> Далее - ТФОМС.", 14),
      Par("<***> Указывается дата представления расчета лично или через представителя, при "
          "отправке по почте - дата отправки почтового отправления с описью вложения, при "
          "представлении в электронном виде - дата отправки, зафиксированная транспортным "
          "(почтовым) сервером удостоверяющего центра.",
          14),
  };
}

std::vector<std::string> TitleValues(const pfr::TCalcPrint &p) {
  const pfr::TCalcForm &F = p.F;
  // A missing combo box gives an empty text rather than stopping the print.
  const auto item = [](const QComboBox *C) { return C ? QtToCp(C->currentText()) : ""; };
  // All slots start empty. vEmpty is never assigned below, which is what keeps the fund's boxes
  // blank.
  std::vector<std::string> v(vCount);
  v[vKorrect] = Raw(p, "EditNumKorrect");
  v[vPeriod] = item(F.ComboBoxPeriod);
  v[vYear] = Raw(p, "EditYear");
  v[vFirmName] = Raw(p, "EditFirmName");
  v[vTFOMS] = Raw(p, "EditNumTFOMS");
  v[vOKATO] = Raw(p, "EditOKATO");
  v[vINN] = Raw(p, "EditINN");
  v[vOKVED] = Raw(p, "EditOKVED");
  v[vKPP] = Raw(p, "EditKPP");
  v[vOKPO] = Raw(p, "EditOKPO");
  v[vOGRN] = Raw(p, "EditOGRN");
  v[vOKOPF] = Raw(p, "EditOKOPF");
  v[vTel] = Raw(p, "EditTel");
  v[vOKFS] = Raw(p, "EditOKFS");
  const pfr::TCalcTitleAddress address = pfr::CalcTitleAddressOf(F);
  std::copy(address.begin(), address.end(), v.begin() + vIndex);
  v[vZFace] = Raw(p, "EditZ_Face");
  v[vSrChisl] = Raw(p, "EditSr_Chisl");
  v[vTarif] = item(F.Combo("ComboBoxTarif"));
  v[vPage] = Raw(p, "EditPage");
  v[vList] = Raw(p, "EditList");
  // The number answers to the captions in SignerWrite: the first item prints 1, the payer, and the
  // second 2, the representative. With nothing selected Qt reports -1, and 0 is printed.
  v[vPlat] = StrOfInt(F.ComboBoxPlat->currentIndex() + 1);
  v[vFIO1] = Raw(p, "EditFIO1");
  v[vDate] = Raw(p, "EditDate");
  v[vDoc] = Raw(p, "EditDoc");
  return v;
}

// The title page's fixed texts stand in the file as hexadecimal escapes, its values as bytes.
void TitleRtfWrite(pfr::TCalcPrint &p) {
  // The switch covers SignerWrite as well and is put back before returning, since the later
  // sections share the same page object. Razdel12RtfWrite turns it on again for the rest of block
  // K.
  p.P.HexText = true;
  const std::vector<std::string> values = TitleValues(p);
  p.Title(TitleBlocks(), values, &pfr::PfrRtfPortrait2010);
  SignerWrite(p, values);
  p.P.HexText = false;
}

// ---------------------------------------------------------------------------------------------
// Sections 1 and 2.

const char *const LastThree = "В том числе за последние три месяца отчетного периода";

// A line holds its code, outer name, inner name and text, with nullptr where it has no such name.
// Lines of one group must use the same constant, because LineName compares the names by address
// while LinesWrite compares their text.
const std::vector<TLine> Lines1 = {
    {"100", nullptr, nullptr,
     "Остаток страховых взносов, подлежащих уплате на начало отчетного периода (+) "
     "задолженность, (-) переплата"},
    {"110", nullptr, nullptr, "Начислено страховых взносов с начала расчетного периода"},
    {"111", LastThree, nullptr, "1 месяц"},
    {"112", LastThree, nullptr, "2 месяц"},
    {"113", LastThree, nullptr, "3 месяц"},
    {"114", LastThree, nullptr, "Итого (с.111+с.112+ с.113)"},
    {"120", nullptr, nullptr, "Доначислено страховых взносов с начала расчетного периода"},
    {"130", nullptr, nullptr, "Всего к уплате (с.100+с.110+с.120)"},
    {"140", nullptr, nullptr, "Уплачено с начала расчетного периода"},
    {"141", LastThree, nullptr, "1 месяц"},
    {"142", LastThree, nullptr, "2 месяц"},
    {"143", LastThree, nullptr, "3 месяц"},
    {"144", LastThree, nullptr, "Итого (с.141+с.142+\nс.143)"},
    {"150", nullptr, nullptr,
     "Остаток страховых взносов, подлежащих уплате на конец отчетного периода (+) "
     "задолженность, (-) переплата"},
};

const char *const Item1 = "В соответствии с п.1 ч. 3 ст. 9 Федерального закона от 24 июля 2009 г. "
                          "N 212-ФЗ";
const char *const Above2 = "Суммы, превышающие предельную величину базы для начисления страховых "
                           "взносов, установленную ст. 8 Федерального закона от 24 июля 2009 г. N "
                           "212-ФЗ";

const std::vector<TLine> Lines2 = {
    {"200", nullptr, NamePaid, "Всего (с.201\n+с.202)"},
    {"201", nullptr, NamePaid, NameOlder},
    {"202", nullptr, NamePaid, NameYounger},
    {"210", NameExempt, NameParts9, "Всего (с.211 +с.212)"},
    {"211", NameExempt, NameParts9, NameOlder},
    {"212", NameExempt, NameParts9, NameYounger},
    {"214", NameExempt, Item1, NameOlder},
    {"215", NameExempt, Item1, NameYounger},
    {"216", nullptr, Above2, "Всего (с.217 +с.218)"},
    {"217", nullptr, Above2, NameOlder},
    {"218", nullptr, Above2, NameYounger},
    {"220", nullptr, NameBase, "1966 г. р. и старше (с.201-с.211- с.214-с.217)"},
    {"221", nullptr, NameBase, "1967 г. р. и моложе (с.202-с.212- с.215-с.218)"},
    {"230", nullptr, nullptr,
     "База для начисления страховых взносов на обязательное медицинское страхование (с.200- "
     "с.210-с.216)"},
    {"241", nullptr, NamePension, "Страховая часть"},
    {"242", nullptr, NamePension, "Накопительная часть"},
    {"243", nullptr, NameMedical, "ФФОМС"},
    {"244", nullptr, NameMedical, "ТФОМС"},
};

// These are real widths and must agree with the edges given to LinesWrite for section 1: 5103 -
// 3475 = 1628 for the first value column. The upper cells span the lower ones, 3259 = 1628 + 1631
// and 3014 = 1465 + 1549, so a change to one width has to be carried through all three places.
const pfr::THeader Header1{
    .Size = 12,
    .Rows = {{{3106, "Наименование показателя", 1},
              {397, "Код строки", 1, RtfAlignCentre, 10},
              {3259, "Страховые взносы на обязательное пенсионное страхование"},
              {3014, "Страховые взносы на обязательное медицинское страхование"}},
             {pfr::Under(3106),
              pfr::Under(397),
              {1628, "Страховая часть"},
              {1631, "Накопительная часть"},
              {1465, "ФФОМС"},
              {1549, "ТФОМС"}}},
    .Columns = {3106, 397, 1628, 1631, 1465, 1549},
    .Height = 0};

// The same agreement holds with the edges of section 2: 3107 is the edge 3079 plus the 28 left of
// the margin, and 4617 = 1693 + 1485 + 1439 spans the three months.
const pfr::THeader Header2{
    .Size = 12,
    .Rows =
        {{{3107, "Наименование показателя", 1},
          {.Width = 454, .Text = "Код\nстроки", .Merge = 1, .Size = 10, .Lines = true},
          {.Width = 1607, .Text = "Всего с начала\nрасчетного периода", .Merge = 1, .Lines = true},
          {4617, "В том числе за последние три месяца отчетного периода"}},
         {pfr::Under(3107),
          pfr::Under(454),
          pfr::Under(1607),
          {1693, "1 месяц"},
          {1485, "2 месяц"},
          {1439, "3 месяц"}}},
    .Columns = {3107, 454, 1607, 1693, 1485, 1439},
    .Height = 0};

void Razdel12RtfWrite(pfr::TCalcPrint &p) {
  // The values are read from the form again, as TitleRtfWrite keeps its list to itself; FundWrite
  // needs them for the representative's document.
  const std::vector<std::string> values = TitleValues(p);
  p.P.HexText = true;
  FundWrite(p, values);
  // These blocks come after block K and so cannot go through p.Title with the others. The last
  // branch serves the gap.
  for (const TBlock &b : TitleEndBlocks())
    if (b.Kind == TBlock::Row)
      p.P.BoxRowWrite(b.Boxes, values);
    else if (b.Kind == TBlock::Par)
      p.P.TextParWrite(b.Text, b.Format);
    else
      pfr::RtfParWrite(p.P);
  p.P.HexText = false;
  BreakWrite(p);
  // Section 1.
  PageNext(p);
  p.Par("Раздел 1. Расчет по начисленным и уплаченным страховым взносам (в рублях)", 16, true,
        RtfAlignCentre);
  p.P.TextParWrite("", {.Size = 12, .Bold = true});
  pfr::HeaderWrite(p.P, Header1);
  // The outer and inner edges are equal because no line of section 1 has an inner name; one set
  // beside an outer name would get a cell of zero width.
  LinesWrite(p, {1436, 1436, 3078, 3475, {5103, 6734, 8199, 9748}, 16, 14, 18}, Lines1, "1_");
  p.P.ParWrite(16);
  // When ticked, section 2 gets a page of its own: the signature closes the page of section 1 and
  // the page number goes up by one. Otherwise both sections share a page, signed once after
  // section 2.
  if (p.F.Ticked("2")) {
    SignWrite(p);
    PageBreakWrite(p);
    PageNext(p);
  }
  // Section 2.
  p.Par("Раздел 2. Расчет страховых взносов по тарифу, установленному для плательщика страховых "
        "взносов",
        16, true, RtfAlignCentre);
  QComboBox *kod = p.F.Combo("ComboBoxKod");
  // RowOf is called directly, so the first width is not enlarged as in Row. The values list has a
  // single item here, hence index 0 instead of one of the title's constants.
  p.P.BoxRowWrite(
      pfr::RowOf(384, {Empty(7682), Lab(1607, "Код тарифа:", R, RtfAlignCentre), Box(2, 0, 236)}),
      {kod ? QtToCp(kod->currentText()) : ""});
  p.Par("(без учета данных, отраженных в Разделе 3)" + std::string(72, ' ') + "(в рублях)", 14,
        false, RtfAlignRight);
  pfr::HeaderWrite(p.P, Header2);
  LinesWrite(p, {747, 1770, 3079, 3533, {5140, 6833, 8318, 9757}, 12, 12, 16}, Lines2, "2_");
  SignWrite(p);
  // No PageNext follows: the next section's writer starts on a fresh page whose head is still to
  // be written.
  BreakWrite(p);
}

} // namespace

void PagesWrite(TRtfPage &Page, pfr::TCalcForm &Form) {
  pfr::TCalcPrint p(Page, Form);
  // Each table's left edge where its row says: the sections' 28 left of the margin.
  Page.RowsAtLeft = true;
  // The head's writer has to be set before the first page is put out, as the page heads are
  // written through p.
  p.PageHead = pfr::RtfPageHeadWrite2010;
  TitleRtfWrite(p);
  Razdel12RtfWrite(p);
  Razdel3RtfWrite(p);
  Razdel4RtfWrite(p);
  Razdel43RtfWrite(p);
  Razdel44RtfWrite(p);
  Razdel5RtfWrite(p);
}

void BitBtnPrintClick(TFormMain &F) { pfr::CalcPrintRun(F, PagesWrite, "RSV1.RTF"); }

// The caption joins the group names that start at this line with the line's own text. In section
// 1, 111 gives LastThree and "1 месяц", 112 gives just "2 месяц", and 141 gives LastThree again,
// because the lines between have no outer name. A code that is not in the table gives an empty
// text.
std::string LineName(const std::vector<TLine> &Lines, const std::string &Code) {
  const char *outer = nullptr, *inner = nullptr;
  for (const TLine &l : Lines) {
    // A shared name shows where its run starts.
    const bool newOuter = l.Outer && l.Outer != outer, newInner = l.Inner && l.Inner != inner;
    outer = l.Outer;
    inner = l.Inner;
    if (Code != l.Code)
      continue;
    std::string name;
    for (const char *part : {newOuter ? l.Outer : nullptr, newInner ? l.Inner : nullptr, l.Text})
      if (part)
        name += (name.empty() ? "" : " ") + std::string(part);
    // The texts carry line breaks meant for the printed cell; in a caption "Итого
    // (с.141+с.142+\nс.143)" has to read as one line.
    for (char &c : name)
      if (c == '\n')
        c = ' ';
    return name;
  }
  return "";
}

// The page keys are not the section numbers: "5" is section 4.2, "7" is 4.3, "8" is 4.4 and "6" is
// section 5. An unknown page or row gives an empty caption, so callers have to expect one.
std::string RowCaption(const std::string &Page, const std::string &Row) {
  if (Page == "R1")
    return LineName(Lines1, Row);
  if (Page == "2")
    return LineName(Lines2, Row);
  if (Page == "3")
    return Section3LineName(Row);
  if (Page == "5")
    return Section42LineName(Row);
  // The parameter is generic, so tables of different kinds can be passed as long as their items
  // read as TCodeName; the first row with a matching code wins.
  const auto named = [&Row](const auto &Rows) -> std::string {
    for (const TCodeName &r : Rows)
      if (Row == r.Code)
        return r.Name;
    return "";
  };
  if (Page == "7")
    return named(Rows43);
  if (Page == "8")
    return named(Rows44);
  if (Page == "6")
    return named(Rows5);
  return "";
}

} // namespace pfrcalc10a
