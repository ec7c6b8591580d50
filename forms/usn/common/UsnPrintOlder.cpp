/*
 * Writes the older simplified tax declaration as an RTF document: a title page, Section 1, Section
 * 2 on one page or two, and Section 2.1 when the edition lists lines for it. The edition table
 * decides wording, row sets and layout variants, while the input supplies the stored record, the
 * reporting year and the section lists. One printer object lives for one document and walks the
 * pages strictly in order, because a running counter gives each page both its barcode and its
 * number. The choice of taxation object is read from the record and steers the marks on the title
 * page as well as the columns of Section 2.
 */
#include "forms/usn/common/UsnPrintOlder.h"

#include "forms/common/RowList.h"
#include "forms/fns/common/DeclTitleRtf.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace usn {

namespace {

using fns::DeclBoxesAdd;
using fns::DeclBoxesAt;
using fns::DeclValue;
using fns::TDeclCell;
using TRow = std::vector<TDeclCell>;

const char *const Form = "Форма по КНД 1152017";
const int Label = 14, Caption = 16, Value = 20;
// Section 2's columns of 3955, 935, 2431 and 2431 twips; Section 2.1's of 5531, 1038 and 3183.
const int Section2Edges[] = {3927, 4862, 7293, 9724};
// Both tables hold right edges, not widths, accumulated from a start at -28: 5531 - 28 = 5503,
// 5503 + 1038 = 6541, 6541 + 3183 = 9724. Changing one width means shifting every edge after it,
// and both tables end at 9724 so that the sections are equally wide.
const int Section21Edges[] = {5503, 6541, 9724};

// In the section lists column 1 is read for the caption, column 2 for the line code and column 3
// for the value.
std::string Cell(const kit::TEFColLi_Rows &List, int Col, int Row) {
  std::string text;
  List.CellGet(Col, Row, "", text);
  return text;
}

// Keeps references to the edition and the input, so both must outlive it. Counter is never reset,
// so an object serves for one Run only.
class TPrint : fns::TDeclTitle {
public:
  TPrint(TRtfPage &Page, const TOlderPrintEdition &Edition, const TOlderPrintInput &Input)
      : TDeclTitle(Page, Edition.Frame, Input.Record), E(Edition), In(Input) {}
  void Run();

private:
  // Any stored value other than "1" counts as the second object, income less expenses.
  bool Object1() const { return Key("Д_О", "1") == "1"; }
  void PageHead(const std::string &Section, const std::string &Order = {}) {
    // The barcode is looked up with the counter before it is raised, the page number printed
    // after: the first page takes Barcodes[0] and shows 1. A page beyond the end of the list gets
    // an empty barcode instead of reading past it.
    const std::string barcode =
        size_t(Counter) < E.Barcodes.size() ? E.Barcodes[size_t(Counter)] : "";
    ++Counter;
    P.HeadWrite({barcode, Key("Ф_ИНН"), Key("Ф_КПП"), Counter, Form, Section, Order});
  }
  // The last page gets no break, which would otherwise open a further page after it.
  void PageEnd(bool Last) {
    P.EmptyWrite(3);
    P.FootWrite();
    if (!Last)
      P.BreakWrite();
  }
  void TitlePage();
  void SignRows();
  void Section1Page();
  void SignBlock(const std::string &Caption, const std::string &Date) {
    P.SignBlockWrite(Caption, Date, E.DateFill, 2);
    if (E.Section1Gaps)
      P.EmptyWrite(1);
  }
  void Section2Head(bool Full);
  void Section2Row(const TPrint2Line &Line);
  void Section21Page();

  const TOlderPrintEdition &E;
  const TOlderPrintInput &In;
  int Counter = 0;
};

// Every PageHead is paired with one PageEnd, and the document head and end enclose them all. A
// page added here also needs its barcode in the edition's list, at the same position, since the
// title page prints that list's size as the number of pages.
void TPrint::Run() {
  P.Page.HeadWrite(E.Head ? *E.Head : fns::DeclRtfHead());
  PageHead({}, E.OrderText);
  TitlePage();
  PageEnd(false);
  PageHead("Раздел 00001");
  Section1Page();
  PageEnd(false);
  PageHead("Раздел 00002");
  P.TextWrite(RtfAlignCentre, true, Value, "Раздел 2. Расчет единого и минимального налогов.");
  Section2Head(true);
  for (const TPrint2Line &line : E.Section2) {
    Section2Row(line);
    // The break is matched against the list row, not the position in the table, and comes after
    // that row. The continuation page repeats only the line of column numbers. When no line
    // carries the break row, Section 2 stays on one page.
    if (line.Row == E.Section2Break) {
      P.SpacerWrite();
      PageEnd(false);
      PageHead("Раздел 00002");
      Section2Head(false);
    }
  }
  // Section 2 closes the document unless Section 2.1 follows, so the same test decides the break
  // here and the extra page below.
  PageEnd(E.Section21.empty());
  if (!E.Section21.empty()) {
    PageHead("Раздел 00021");
    Section21Page();
    PageEnd(true);
  }
  P.Page.EndWrite();
}

void TPrint::TitlePage() {
  P.TextWrite(RtfAlignCentre, true, 22, "Налоговая декларация");
  P.TextWrite(RtfAlignCentre, E.TitleBold, 18, E.Title);
  P.SpacerWrite();
  P.TextWrite(RtfAlignLeft, false, P.Frame.NoteSize,
              "Вид документа: 1 – первичный, 3 – корректирующий (через дробь номер "
              "корректировки)");
  P.TextWrite(RtfAlignLeft, false, P.Frame.NoteSize,
              "Налоговый (отчетный) период заполняется при сдаче отчета:");
  P.TextWrite(RtfAlignLeft, false, P.Frame.NoteSize, E.PeriodLegend);
  P.SpacerWrite();
  TRow kind = KindCells();
  kind.push_back(Text(5649, "Налоговый (отчетный) период", Label, RtfAlignRight));
  kind.push_back(Box(5933, Key("Д_П", "3")));
  kind.push_back(Text(8489, "Отчетный год", Label, RtfAlignRight));
  // The year fills exactly four boxes; a shorter text is filled up with zeros on the left.
  DeclBoxesAt(kind, {8773, 9057, 9341, 9625}, StrPadLeft(In.Year, '0', 4));
  P.RowWrite(kind, 284);
  P.EmptyWrite(1, Label);
  OfficeWrite();
  P.SpacerWrite();
  if (E.Place) {
    const std::string place = Key("Д_М", "210");
    // The code must match exactly: "120" marks the second box alone, and a code that is none of
    // the three leaves all boxes empty.
    const auto mark = [&place](const char *Code) { return place == Code ? "V" : ""; };
    P.RowWrite({Text(2835, "Российской организации", Label, RtfAlignRight), Box(3119, mark("210")),
                Text(6237, "Индивидуального предпринимателя", Label, RtfAlignRight),
                Box(6521, mark("120")),
                Text(9327, "Отделение иностранной организации", Label, RtfAlignRight),
                Box(9611, mark("331"))},
               284);
    P.TextWrite(RtfAlignCentre, false, P.Frame.NoteSize, "(нужное отметить знаком V)");
    P.SpacerWrite();
  }
  TaxpayerWrite();
  P.EmptyWrite(1, Label);
  // The block is built once and called from one of two places, before or after the registration
  // numbers. The two calls test the same flag in opposite senses, so it is printed exactly once.
  const auto objectRows = [&] {
    const bool income = Object1();
    const char *const spent = "Доходы, уменьшенные на величину расходов";
    if (E.ObjectLabelsUnder) {
      // Each label centred under its box.
      P.RowWrite({Text(3402, "Объект налогообложения", Label, RtfAlignRight),
                  Box(3686, income ? "V" : ""),
                  {.Edge = 6237},
                  Box(6521, income ? "" : "V"),
                  {.Edge = 9611}},
                 284);
      P.RowWrite({{.Edge = 2844},
                  Text(4244, "Доходы", Label, RtfAlignCentre),
                  {.Edge = 4779},
                  Text(7979, spent, Label, RtfAlignCentre),
                  {.Edge = 9611}});
    } else
      P.RowWrite({Text(3402, "Объект налогообложения", Label, RtfAlignRight),
                  Box(3686, income ? "V" : ""), Text(5386, "Доходы", Label, RtfAlignLeft),
                  Box(5670, income ? "" : "V"), Text(9611, spent, Label, RtfAlignLeft)},
                 284);
    P.TextWrite(RtfAlignCentre, false, P.Frame.NoteSize, "(нужное отметить знаком V)");
    P.EmptyWrite(1, Label);
  };
  if (!E.ObjectAfterNumbers)
    objectRows();
  if (E.Ogrn) {
    TRow ogrn = {
        Text(5642, "Основной государственный регистрационный номер (ОГРН)\nдля организации")};
    // Padding and then cutting gives exactly 13 characters: a shorter number leaves blank boxes at
    // its end, a longer one loses its tail. The start 5926 is the label's edge 5642 plus one box
    // of 284.
    DeclBoxesAdd(ogrn, 5926, 284, 13, StrLeft(StrPadRight(Key("Ф_ОГРНЮЛ"), ' ', 13), 13));
    P.RowWrite(ogrn, 284);
    TRow ogrnip = {Text(5358, "Основной государственный регистрационный номер (ОГРНИП)\nдля "
                              "индивидуального предпринимателя")};
    DeclBoxesAdd(ogrnip, 5642, 284, 15, StrLeft(StrPadRight(Key("Ф_ОГРНИП"), ' ', 15), 15));
    P.RowWrite(ogrnip, 284);
  } else {
    TRow okved = {Text(5642, "Код вида экономической деятельности согласно Общероссийскому "
                             "классификатору видов экономической деятельности (ОКВЭД)")};
    // Eight positions, counting the separators: "51.70" is filled up with three blanks.
    SeparatedBoxes(okved, {5926, 6210, 6494, 6778, 7062, 7346, 7630, 7914},
                   StrLeft(StrPadRight(Key("Ф_ОКВЭД"), ' ', 8), 8));
    P.RowWrite(okved, 284);
  }
  P.EmptyWrite(1, Label);
  if (E.ObjectAfterNumbers)
    objectRows();
  if (E.Telephone) {
    P.RowWrite({Text(4792, "Код города и номер контактного телефона налогоплательщика"),
                Text(9611, Key("Ф_Тел"), Value, RtfAlignCentre, true)});
    P.EmptyWrite(1, Label);
  }
  // The page count is the number of barcodes, not a count of the pages written, because the title
  // page is printed before the others.
  PageCountWrite(int(E.Barcodes.size()), E.CopiesBroken);
  P.EmptyWrite(1, Label);
  SignRows();
}

// The taxpayer's signatures on the left, the tax office's part on the right.
void TPrint::SignRows() {
  // Organisation or entrepreneur decides whose line is dated: the date goes to the organisation's
  // signers or to the entrepreneur, and the other side receives an empty string.
  const bool org = Organisation();
  const std::string date = Key("Д_Д");
  // Joins the taxpayer's cells on the left with the tax office's on the right into one row. The
  // cell ending at 4870 is the gap between the halves, so edges in Right must lie beyond it.
  const auto signRow = [&](const std::string &Date, TRow Right) {
    TRow row = SignCells(Date);
    row.push_back({.Edge = 4870});
    row.insert(row.end(), Right.begin(), Right.end());
    P.RowWrite(row, 284);
  };
  SignersHeadWrite();
  HeadSignWrite(Caption);
  // Editions without a representative's part have an accountant's line instead; for an
  // entrepreneur it is still printed, but with neither name nor date.
  if (!E.Agent) {
    PersonWrite(E.AccountantTitle, org ? Joined("Ф_БФ", "Ф_БИ", "Ф_БО") : std::string(), {},
                E.AccountantNote, Caption);
    signRow(org ? date : std::string(), {{.Edge = 9619}});
  }
  // The 2007 form marks the seal's place under the head's and the representative's dates.
  const std::string seal = E.Agent ? "М.П." : "";
  PagesOnWrite(seal);
  P.TextWrite(RtfAlignLeft, true, Label, E.EntrepreneurTitle);
  signRow(org ? std::string() : date,
          {Text(7293, "с приложением подтверждающих", Label, RtfAlignRight), {.Edge = 9619}});
  CopiesWrite();
  if (E.Agent) {
    // The tax office's date and number stand beside the representative's name and signature.
    P.TextWrite(RtfAlignLeft, true, Label, "Представитель налогоплательщика");
    PersonWrite("", Joined("Ф_ПФ", "Ф_ПИ", "Ф_ПО"), "Дата представления декларации", true, Caption);
    // The ten boxes under their caption, each as narrow as the registration number's.
    TRow submitted = {{.Edge = 4875}, {.Edge = 7143}};
    DeclBoxesAt(submitted, {7370, 7597, 7824, 8051, 8278, 8505, 8732, 8959, 9186, 9413}, {});
    P.RowWrite(submitted, 284);
    // The representative's line is dated only when a representative is named.
    signRow(AgentNamed() ? date : std::string(), RegisteredCells(12));
    P.RowWrite({Text(4875, seal), {.Edge = 9625}});
    P.RowWrite({Text(4875, Key("Ф_ПМ"), Caption, RtfAlignCentre, true), {.Edge = 9625}});
    TRow authority = {Text(4875,
                           "(наименование документа, подтверждающего полномочия представителя)",
                           P.Frame.NoteSize, RtfAlignCentre)};
    // The captions for name and signature have several possible places, and each edition picks
    // one: in this row, under the entrepreneur's line, or in a row of their own at the very end.
    if (E.NameSignPlace == TNameSignPlace::BesideAuthority)
      authority.insert(authority.end(), {Text(7503, "Фамилия И.О.", P.Frame.NoteSize),
                                         Text(9625, "Подпись", P.Frame.NoteSize)});
    else
      authority.push_back({.Edge = 9625});
    P.RowWrite(authority);
  } else {
    // The 2006 form's captions under the entrepreneur's signature, each under its line.
    SubmittedWrite(E.NameSignPlace == TNameSignPlace::TaxpayerUnderLine ? NameSignCaptions(true, {})
                                                                        : TRow{{.Edge = 4875}});
    RegisteredWrite();
  }
  if (E.NameSignPlace == TNameSignPlace::OfficeLast)
    P.RowWrite({{.Edge = 4875},
                Text(7503, "Фамилия И.О.", P.Frame.NoteSize),
                Text(9625, "Подпись", P.Frame.NoteSize)});
}

void TPrint::Section1Page() {
  const auto &s1 = In.Section1;
  P.TextWrite(RtfAlignCentre, true, Value, E.Section1Title);
  if (E.Section1TitleSpacer)
    P.SpacerWrite();
  P.BoxLineHeadWrite();
  // The order follows the rows of the Section 1 list, since the index serves both. A null caption
  // or code is taken from the list itself, which happens for the third and sixth rows, the ones of
  // 15 boxes; the others have fixed texts.
  const struct {
    int Count;
    const char *Caption, *Code;
  } rows[] = {{20, "Код бюджетной классификации", "010"},
              {11, "Код по ОКАТО", "020"},
              {15, nullptr, nullptr},
              {20, "Код бюджетной классификации", "040"},
              {11, "Код по ОКАТО", "050"},
              {15, nullptr, nullptr}};
  for (int r = 0; r < 6; ++r) {
    P.SpacerWrite();
    const auto &row = rows[r];
    P.BoxLineWrite(row.Count, row.Caption ? row.Caption : Cell(s1, 1, r),
                   row.Code ? row.Code : Cell(s1, 2, r), Cell(s1, 3, r));
  }
  P.EmptyWrite(5);
  P.TextWrite(RtfAlignLeft, false, 16,
              "Достоверность и полноту сведений, указанных на данной странице, подтверждаю:");
  if (E.Section1Gaps)
    P.EmptyWrite(1);
  const std::string date = Key("Д_Д");
  const bool org = Organisation();
  // With a representative's part only those who sign get the date; without it all three blocks
  // carry the same date.
  if (E.Agent) {
    SignBlock("Руководитель организации", org ? date : std::string());
    SignBlock("Индивидуальный предприниматель", org ? std::string() : date);
    SignBlock("Представитель налогоплательщика", AgentNamed() ? date : std::string());
  } else {
    for (const char *caption :
         {"Руководитель организации", "Главный бухгалтер", "Индивидуальный предприниматель"})
      SignBlock(caption, date);
  }
}

void TPrint::Section2Head(bool Full) {
  P.TextWrite(RtfAlignRight, false, Label, "(в рублях)");
  const auto &e = Section2Edges;
  const auto row = [this, &e](const char *A, const char *B, const char *C, const char *D) {
    P.RowWrite({Text(e[0], A, Label, RtfAlignCentre, false, RtfSides),
                Text(e[1], B, Label, RtfAlignCentre, false, RtfSides),
                Text(e[2], C, Label, RtfAlignCentre, false, RtfSides),
                Text(e[3], D, Label, RtfAlignCentre, false, RtfSides)});
  };
  if (Full) {
    // The third cell runs from the second edge straight to the fourth, so it spans both value
    // columns.
    P.RowWrite({Text(e[0], "Наименование показателей", Label, RtfAlignCentre, false, RtfSides),
                Text(e[1], "Код строки", Label, RtfAlignCentre, false, RtfSides),
                Text(e[3], "Значения показателей", Label, RtfAlignCentre, false, RtfSides)});
    P.RowWrite({{.Edge = e[0], .Sides = RtfSides},
                {.Edge = e[1], .Sides = RtfSides},
                Text(e[3], "Объекты налогообложения", Label, RtfAlignCentre, false, RtfSides)});
    row("", "", "Доходы", "Доходы, уменьшенные на величину расходов");
  }
  row("1", "2", "3", "4");
}

void TPrint::Section2Row(const TPrint2Line &Line) {
  const auto &s2 = In.Section2;
  const auto &e = Section2Edges;
  const std::string value = Cell(s2, 3, Line.Row);
  const bool income = Object1();
  const auto cell = [&](const TPrint2Cell &C, bool Chosen) -> std::string {
    switch (C.Kind) {
    case TPrint2Cell::None:
      return "Х";
    case TPrint2Cell::Fixed:
      return C.Text;
    case TPrint2Cell::Object:
      break;
    }
    return Chosen ? DeclValue(value) : "---";
  };
  std::string caption = Line.Caption ? Line.Caption : Cell(s2, 1, Line.Row);
  if (Line.SubCaption)
    caption += std::string("\n") + Line.SubCaption;
  P.RowWrite({Text(e[0], caption, Caption, RtfAlignLeft, false, RtfSides),
              Text(e[1], Cell(s2, 2, Line.Row), Caption, RtfAlignCentre, false, RtfSides),
              Text(e[2], cell(Line.Income, income), Value, RtfAlignCentre, true, RtfSides),
              Text(e[3], cell(Line.Spent, !income), Value, RtfAlignCentre, true, RtfSides)});
}

// Dereferences the Section 2.1 list, so the input must supply it whenever the edition has lines
// for that section.
void TPrint::Section21Page() {
  P.TextWrite(RtfAlignCentre, true, Value,
              "Раздел 2.1. Расчет суммы убытка, уменьшающей налоговую базу по единому налогу за "
              "налоговый период.");
  P.TextWrite(RtfAlignCentre, false, 18,
              "(код строки 050 графа 4  раздела 2 налоговой декларации)");
  P.TextWrite(RtfAlignRight, false, Label, "(в рублях)");
  const auto row = [this](const std::string &A, const std::string &B, const std::string &C,
                          int Size, bool Bold) {
    const auto &e = Section21Edges;
    P.RowWrite({Text(e[0], A, Caption, RtfAlignLeft, false, RtfSides),
                Text(e[1], B, Caption, RtfAlignCentre, false, RtfSides),
                Text(e[2], C, Size, RtfAlignCentre, Bold, RtfSides)});
  };
  row("Наименование показателей", "Код строки", "Сумма", Label, false);
  row("1", "2", "3", Label, false);
  const kit::TEFColLi_Rows &l = *In.Section21;
  // The line code is computed from the list row: row 0 gives 010, row 6 gives 070.
  for (const TPrint21Line &line : E.Section21)
    row(line.SubCaption ? std::string(line.Caption) + "\n" + line.SubCaption : line.Caption,
        StrPadLeft(StrOfInt(10 * (line.Row + 1)), '0', 3), DeclValue(Cell(l, 3, line.Row)), Value,
        true);
  // Ten pairs of list rows follow, the year first and its amount in the next row. For i = 1 these
  // are rows 7 and 8 under code 080, for i = 10 rows 25 and 26 under code 170.
  for (int i = 1; i <= 10; ++i) {
    const int year = 7 + 2 * (i - 1);
    row("на " + Cell(l, 3, year) + " год", StrPadLeft(StrOfInt(i + 7), '0', 2) + "0",
        DeclValue(Cell(l, 3, year + 1)), Value, true);
  }
}

} // namespace

std::vector<TPrint2Line> Print2LinesOf2006() {
  const TPrint2Cell o = {}, x = {TPrint2Cell::None};
  return {{0, o, o},  {1, x, o},
          {2, x, o},  {3, x, o},
          {4, x, o},  {5, x, o},
          {6, o, o},  {7, {TPrint2Cell::Fixed, "6"}, {TPrint2Cell::Fixed, "15"}},
          {8, o, o},  {9, x, {TPrint2Cell::Fixed, "1"}},
          {10, x, o}, {11, o, x},
          {12, o, o}, {13, o, o},
          {14, o, o}, {15, x, o}};
}

// A fresh printer for each call starts the page numbers from 1 again.
void OlderDeclarationPrint(TRtfPage &Page, const TOlderPrintEdition &Edition,
                           const TOlderPrintInput &Input) {
  TPrint(Page, Edition, Input).Run();
}

bool OlderPrintRun(const THeadVar &Globals, const TOlderPrintEdition &Edition,
                   const TOlderPrintInput &Input) {
  return RtfPrintRun({.FileName = Globals.FilePrint, .Viewer = Globals.Print},
                     [&](TRtfPage &Page) { OlderDeclarationPrint(Page, Edition, Input); });
}

} // namespace usn
