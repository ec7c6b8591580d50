/*
 * Prints the imputed-tax declaration as one RTF document, and offers its title page, address and
 * indicator pieces for use outside it. D060DeclarationPrint builds a TPrint, whose Run writes the
 * document head, then the title, Section 1, Section 2, Section 3 and Section 3.1 pages, then the
 * document end. Values come from two places: the record, read by key, and the sheet lists, read
 * through D060Cell by column and row. The edition picks wording and layout, and its
 * AccountantSigns flag chooses between two different sets of signature blocks. The number of
 * Section 3.1 sheets also fixes the number of Section 1 pages, so the page loops, the printed page
 * count and the barcode list have to agree.
 */
#include "forms/envd/common/D060Rtf.h"

#include "forms/common/RowList.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace envd {

namespace {

using fns::DeclBoxesAdd;
using fns::DeclBoxesAt;
using fns::DeclValue;
using fns::TDeclCell;
using TRow = std::vector<TDeclCell>;

const char *const Form = "Форма по КНД 1152016";
// Font sizes in half-points, as RTF counts them: Caption 16 prints as 8 pt, Value 20 as 10 pt.
const int Label = 14, Caption = 16, Value = 20, Legend = 10;

// The Section 1 page runs to its foot: its empty lines exactly their size. The head of four rows,
// the barcode down all of them; one marker square or two, the form's text cell, the spacer above
// it and the foot's middle cell, as the edition has them.
fns::TDeclPageFrame FrameOf(const TD060RtfEdition &E) {
  // Edges are positions counted from the left margin, not widths, so each foot cell adds to the
  // one before: a FootMiddle of 9000 gives 256, 9256 and 9540. Designated initialisers must keep
  // the order in which the frame's members are declared.
  return {.Foot = {256, 256 + E.Layout.FootMiddle, 256 + E.Layout.FootMiddle + 284},
          .Markers = true,
          .SecondMarker = E.Layout.HeadSecondMarker,
          .KppSpacer = true,
          .BarcodeRows = 4,
          .BarcodeWide = false,
          .HeadLabelSize = E.Layout.HeadLabelSize,
          .FormTextBold = true,
          .FormRow = {E.Layout.FormTextLeft, 9611},
          .FormSpacer = E.Layout.HeadFormSpacer,
          .SpacerSize = 10,
          .NoteSize = 10,
          .ExactEmpty = true,
          .HeadKept = E.Layout.HeadKept};
}

// The page frame outlives the title writer that keeps a reference to it.
struct TFrameHeld {
  // Sits in a base class rather than in TPrint itself, because members are constructed after all
  // bases and the title writer needs the frame during its own construction.
  fns::TDeclPageFrame Frame;
};

// The page kinds' barcode lines.
const char *const BarcodeTitle = "!5201!6011!";
const char *const Barcode1 = "!5201!6028!";
const char *const Barcode2 = "!5201!6035!";
const char *const Barcode3 = "!5201!6042!";
const char *const Barcode31 = "!5201!6059!";

// Four OKATO groups fit on a page: 4 sheets give 1 page, 5 give 2. With no sheets, (0 - 1) / 4
// truncates to 0, so one page is still printed.
int Section1Pages(int T) { return (T - 1) / 4 + 1; }

// The order of the bases matters: TFrameHeld comes first, so Frame is filled before TD060Title
// receives it. Swapping them would hand over a frame not yet built.
class TPrint : TFrameHeld, TD060Title {
public:
  // Keeps references to the edition and the input, so both must live until Run returns.
  TPrint(TRtfPage &Page, const TD060RtfEdition &Edition, const TD060RtfInput &Input)
      : TFrameHeld{FrameOf(Edition)}, TD060Title(Page, Frame, Input.Record), E(Edition), In(Input) {
  }

  void Run();

private:
  // Counter goes up before it is written, so the title page is number 1. Call it exactly once a
  // page, or the numbers drift from the total that TitlePage prints.
  void PageHead(const char *Barcode, const std::string &Section, const std::string &Order = {}) {
    P.HeadWrite({Barcode, Key("Ф_ИНН"), Key("Ф_КПП"), ++Counter, Form, Section, Order});
  }
  void TitlePage();
  void Section1Page(int K);
  void SignBlock(const std::string &Caption, const std::string &Date) {
    P.SignBlockWrite(Caption, Date, E.Layout.SignDateFill, E.Layout.SignCaptionEmpty);
  }
  void LineHead() { P.IndicatorHeadWrite(); }
  void LineRow(const std::string &Caption, const std::string &Code, const std::string &Value) {
    P.IndicatorRowWrite(Caption, Code, Value);
  }
  void ListRow(const kit::TEFColLi_Rows &List, int Row) { D060ListRowWrite(P, List, Row); }
  void Section2Page(const kit::TEFColLi_Rows &L);
  void Section3Page();
  // Okato: the list whose row 0 holds the page's OKATO code.
  void Section31Page(const kit::TEFColLi_Rows &L, const kit::TEFColLi_Rows &Okato);

  const TD060RtfEdition &E;
  const TD060RtfInput &In;
  int Counter = 0;
};

// The order of pages here is repeated in D060PageBarcodes, and their number in TitlePage's page
// count; change all three together. Breaks follow the pages before Section 3 and precede those
// after it, so the document doesn't end in an empty page.
void TPrint::Run() {
  const int t = int(In.Sheets31.size());
  // The colour and information settings must be in place before the document head is written,
  // which happens once, ahead of the first page.
  TRtfHeadEdition head = fns::DeclRtfHead();
  head.WhiteAgain = E.ColoursWhiteAgain;
  // The imputed-tax forms of 2006 to 2008 leave the information group empty.
  head.InfoVersion = 0;
  P.Page.HeadWrite(head);
  PageHead(BarcodeTitle, {}, E.OrderText);
  TitlePage();
  P.EmptyWrite(3);
  P.FootWrite();
  P.BreakWrite();
  for (int k = 0; k < Section1Pages(t); ++k) {
    PageHead(Barcode1, "Раздел 00001");
    Section1Page(k);
    P.EmptyWrite(E.Section1Empty);
    P.FootWrite();
    P.BreakWrite();
  }
  // One page for each sheet, in the order of the list. The pointers are dereferenced without a
  // test, so none may be null.
  for (const kit::TEFColLi_Rows *sheet : In.Sheets2) {
    PageHead(Barcode2, "Раздел 00002");
    Section2Page(*sheet);
    P.EmptyWrite(3);
    P.FootWrite();
    P.BreakWrite();
  }
  PageHead(Barcode3, "Раздел 00003");
  Section3Page();
  P.EmptyWrite(3);
  P.FootWrite();
  for (int j = 0; j < t; ++j) {
    P.BreakWrite();
    PageHead(Barcode31, "Раздел 00031");
    // When the edition takes the OKATO code from Section 1, Sheets1 is indexed in parallel with
    // Sheets31 and must hold at least as many entries. Otherwise the sheet's own row 0 supplies
    // the code.
    Section31Page(*In.Sheets31[size_t(j)], E.Layout.Section31OkatoOfPart1
                                               ? *In.Sheets1[size_t(j)]
                                               : *In.Sheets31[size_t(j)]);
    P.EmptyWrite(3);
    P.FootWrite();
  }
  P.Page.EndWrite();
}

void TPrint::TitlePage() {
  // Decides who dates the form: the organisation's head or the entrepreneur gets the declaration
  // date, and the other one's date stays empty.
  const bool org = Organisation();
  const std::string date = Key("Д_Д");
  Heading("01", In.Year);
  Taxpayer();
  P.EmptyWrite(1, Label);
  if (E.Layout.AccountantSigns) {
    Numbers();
    P.EmptyWrite(1, Label);
    P.RowWrite({Text(4792, "Код города и номер контактного телефона налогоплательщика"),
                Text(9611, Key("Ф_Тел"), Value, RtfAlignCentre, true)});
  } else {
    TRow okved = {Text(5642, "Код вида экономической деятельности согласно Общероссийскому "
                             "классификатору видов экономической деятельности (ОКВЭД)")};
    // Eight boxes for eight characters. The code is padded with spaces first, so a short one such
    // as "52.11" fills five boxes and leaves three blank, while anything past the eighth character
    // is dropped.
    SeparatedBoxes(okved, {5926, 6210, 6494, 6778, 7062, 7346, 7630, 7914},
                   StrLeft(StrPadRight(Key("Ф_ОКВЭД"), ' ', 13), 8));
    okved.push_back({.Edge = 9639});
    P.RowWrite(okved, 284);
    P.EmptyWrite(1, Label);
    P.RowWrite({Text(4792, "Номер контактного телефона налогоплательщика"),
                Text(9611, Key("Ф_Тел"), Value, RtfAlignCentre, true)});
  }
  P.EmptyWrite(1, Label);
  // The total must equal the number of PageHead calls in Run. With 3 Section 2 sheets and 5
  // Section 3.1 sheets it is 1 + 2 + 3 + 1 + 5 = 12.
  PageCountWrite(1 + Section1Pages(int(In.Sheets31.size())) + int(In.Sheets2.size()) + 1 +
                     int(In.Sheets31.size()),
                 true);
  P.EmptyWrite(1, Label);
  if (E.Layout.AccountantSigns) {
    // In this layout the shared Signers block completes the page, hence the return; the signature
    // rows further down belong only to the layout without an accountant.
    Signers({.CaptionsLeft = E.Layout.CaptionsLeft,
             .AccountantTitle = "Главный\nбухгалтер",
             .AccountantNote = true,
             .CopiesOneText = false,
             .NameSize = Value});
    return;
  }
  const auto seal = [&] {
    P.RowWrite({{.Edge = 743},
                Text(2086, "М.П.", Caption, RtfAlignCentre),
                {.Edge = 4870},
                {.Edge = 9619}});
  };
  SignersHeadWrite();
  // The 2007 and 2008 forms name the signers in bold 8 pt.
  HeadSignWrite(Caption);
  seal();
  PagesOnWrite();
  P.TextWrite(RtfAlignLeft, true, Label, "Для индивидуального предпринимателя");
  TRow personSign = SignCells(org ? std::string() : date);
  personSign.push_back({.Edge = 4870});
  personSign.push_back(Text(7293, "с приложением подтверждающих", Label, RtfAlignRight));
  personSign.push_back({.Edge = 9619});
  P.RowWrite(personSign, 284);
  CopiesWrite();
  P.TextWrite(RtfAlignLeft, true, Label, "Представитель налогоплательщика");
  TRow agent = {Text(4875, Joined("Ф_ПФ", "Ф_ПИ", "Ф_ПО"), Caption, RtfAlignCentre, true),
                Text(7207, "Дата представления декларации", Label, RtfAlignRight)};
  // Ten empty boxes for the filing date: the empty text leaves them to be filled in by hand.
  DeclBoxesAt(agent, {7447, 7688, 7930, 8171, 8415, 8656, 8897, 9138, 9379, 9625}, {});
  P.RowWrite(agent, 284);
  P.RowWrite(
      {Text(4875, "Фамилия, Имя, Отчество (полностью)", Legend, RtfAlignCentre), {.Edge = 9625}});
  // The representative's date depends on a representative being named, not on whether the taxpayer
  // is an organisation, so it can appear beside the date of either.
  TRow agentSign = SignCells(AgentNamed() ? date : std::string());
  agentSign.push_back({.Edge = 4875});
  agentSign.push_back({.Edge = 9625});
  P.RowWrite(agentSign, 284);
  seal();
  RegisteredWrite();
  P.RowWrite({Text(4875, Key("Ф_ПМ"), Caption, RtfAlignCentre, true),
              {.Edge = 4951},
              {.Edge = 7503},
              {.Edge = 7667},
              {.Edge = 9625}});
  TRow authority = {Text(4875, "(наименование документа, подтверждающего полномочия представителя)",
                         Legend, RtfAlignCentre),
                    {.Edge = 4951}};
  // With CaptionsLeft the officer's cells stay without captions and the name and signature
  // captions get a row of their own below, on the left. Otherwise the officer's captions share
  // this row.
  if (E.Layout.CaptionsLeft)
    authority.insert(authority.end(), {{.Edge = 7503}, {.Edge = 7667}, {.Edge = 9625}});
  else
    authority.insert(
        authority.end(),
        {Text(7503, "Фамилия И.О.", Legend), {.Edge = 7667}, Text(9625, "Подпись", Legend)});
  P.RowWrite(authority);
  if (E.Layout.CaptionsLeft)
    P.RowWrite(NameSignCaptions(false, {{.Edge = 9625}}));
  P.EmptyWrite(1);
}

void TPrint::Section1Page(int K) {
  const bool org = Organisation();
  P.TextWrite(RtfAlignCentre, true, Value, E.Section1Title);
  P.SpacerWrite();
  P.BoxLineHeadWrite();
  P.SpacerWrite();
  P.BoxLineWrite(20, "Код бюджетной классификации", "010", Key("П1_10"));
  P.SpacerWrite();
  P.SpacerWrite();
  // Page K prints groups 4K to 4K + 3, so the second page (K = 1) reads "П1_4" to "П1_7". Four
  // groups are written even if fewer sheets exist; this 4 must match the divisor in Section1Pages.
  for (int i = 0; i < 4; ++i) {
    const std::string n = "П1_" + StrOfInt(4 * K + i);
    P.BoxLineWrite(11, "Код по ОКАТО", "020", Key(n + "_20"));
    P.SpacerWrite();
    P.BoxLineWrite(15, E.Section1Line030, "030", Key(n + "_30"));
    P.SpacerWrite();
    P.EmptyWrite(2);
  }
  P.EmptyWrite(5);
  P.TextWrite(RtfAlignLeft, false, 16,
              "Достоверность и полноту сведений, указанных на данной странице, подтверждаю:");
  P.EmptyWrite(1);
  const std::string date = Key("Д_Д");
  // The accountant layout puts the declaration date in all three blocks, whoever the taxpayer is.
  // The other layout dates only the signer that applies.
  if (E.Layout.AccountantSigns) {
    for (const char *signer :
         {"Руководитель организации", "Главный бухгалтер", "Индивидуальный предприниматель"}) {
      SignBlock(signer, date);
      P.EmptyWrite(1);
    }
    return;
  }
  SignBlock("Руководитель организации", org ? date : std::string());
  P.EmptyWrite(1);
  SignBlock("Индивидуальный предприниматель", org ? std::string() : date);
  P.EmptyWrite(1);
  SignBlock("Представитель налогоплательщика", AgentNamed() ? date : std::string());
  P.EmptyWrite(1);
}

void TPrint::Section2Page(const kit::TEFColLi_Rows &L) {
  // Column 3 of a sheet holds the value; columns 1 and 2 hold the caption and the line code.
  const auto v = [&L](int Row) { return D060Cell(L, 3, Row); };
  P.TextWrite(RtfAlignCentre, true, Value, "Раздел 2. Расчет единого налога на вмененный доход");
  P.TextWrite(RtfAlignCentre, true, Value, "для отдельных видов деятельности");
  P.SpacerWrite();
  D060CodeRowWrite(P, L, 0, E.Layout.ActivityBoxWidth);
  P.EmptyWrite(2, 10);
  D060AddressWrite(P, L, 3,
                   "Адрес места осуществления предпринимательской деятельности (код строки 020)",
                   Caption);
  P.SpacerWrite();
  P.EmptyWrite(1);
  TRow okato = {Text(5131, "Код по ОКАТО (код строки 030)", Caption)};
  // An OKATO code is filled with zeros on the right, so "4528" prints as "45280000000" and an
  // empty cell as eleven zeros.
  DeclBoxesAdd(okato, 5415, 284, 11, StrPadRight(v(12), '0', 11));
  P.RowWrite(okato, 284);
  P.EmptyWrite(1);
  P.SpacerWrite();
  LineHead();
  ListRow(L, 13);
  D060IndicatorMonthsWrite(P, L, "Величина физического показателя за", 14);
  // Rows 14 to 19 were used up by the monthly indicators just above, two a month, so the plain
  // rows resume at 20.
  for (int row : {20, 21, 22})
    ListRow(L, row);
  // Each month takes two rows, its number and then its amount. For m = 1 the month is in row 25,
  // the amount in row 26, the line code is 120 and the caption comes from MonthBaseCaptionRow + 2.
  for (int m = 0; m < 3; ++m)
    LineRow(fns::DeclMonthName(v(23 + 2 * m)) + " месяц. " +
                D060Cell(L, 1, E.MonthBaseCaptionRow + 2 * m),
            StrOfInt(110 + 10 * m), v(24 + 2 * m));
  ListRow(L, 29);
  P.SpacerWrite();
}

void TPrint::Section3Page() {
  P.TextWrite(RtfAlignCentre, true, Value,
              "Раздел 3. Расчет суммы единого налога на вмененный доход за налоговый период");
  if (E.Layout.Section3TitleLine)
    P.EmptyWrite(1);
  else
    P.SpacerWrite();
  P.TextWrite(RtfAlignRight, false, Label, "(в рублях)");
  LineHead();
  for (int row = 0; row <= 4; ++row)
    ListRow(In.Section3, row);
  P.SpacerWrite();
}

// L gives the amounts in rows 1 to 3. Row 0, the OKATO code, is read from Okato, which may be the
// same list or the matching Section 1 list.
void TPrint::Section31Page(const kit::TEFColLi_Rows &L, const kit::TEFColLi_Rows &Okato) {
  P.TextWrite(RtfAlignCentre, true, Value, E.Section31Title);
  P.EmptyWrite(2);
  TRow okato = {Text(5131, "по коду ОКАТО (код строки 010)", Caption)};
  DeclBoxesAdd(okato, 5415, 284, 11, StrPadRight(D060Cell(Okato, 3, 0), '0', 11));
  P.RowWrite(okato, 284);
  P.EmptyWrite(1);
  P.TextWrite(RtfAlignRight, false, Label, "(в рублях)");
  LineHead();
  for (int row = 1; row <= 3; ++row)
    ListRow(L, row);
  P.SpacerWrite();
}

} // namespace

// The two code boxes end at the right margin and the caption takes the rest: a BoxWidth of 284
// puts the edges at 9071, 9355 and 9639. A one-digit code "7" is shown as "07".
void D060CodeRowWrite(fns::TDeclPageRtf &P, const kit::TEFColLi_Rows &Sheet, int Row,
                      int BoxWidth) {
  TRow row = {fns::TDeclCells::Text(
      9639 - 2 * BoxWidth,
      D060Cell(Sheet, 1, Row) + " (код строки " + D060Cell(Sheet, 2, Row) + ")", Caption)};
  DeclBoxesAt(row, {9639 - BoxWidth, 9639}, StrPadLeft(D060Cell(Sheet, 3, Row), '0', 2));
  P.RowWrite(row, 284);
}

// Expects nine consecutive rows: the postal index at Index, the region code next, then seven plain
// lines. Section 2 passes 3, which covers rows 3 to 11 and stops just short of its OKATO code in
// row 12.
void D060AddressWrite(fns::TDeclPageRtf &P, const kit::TEFColLi_Rows &Sheet, int Index,
                      const std::string &Heading, int HeadingSize) {
  using C = fns::TDeclCells;
  const auto v = [&Sheet](int Row) { return D060Cell(Sheet, 3, Row); };
  P.RowWrite({C::Text(9639, Heading, HeadingSize, RtfAlignCentre, false, RtfSides)});
  TRow index = {C::Text(4820, "Почтовый индекс", Caption)};
  // The postal index is padded on the right, unlike the region code, which is padded on the left:
  // "1234" becomes "123400", while region "5" becomes "05".
  DeclBoxesAdd(index, 5104, 284, 6, StrPadRight(v(Index), '0', 6));
  index.push_back({.Edge = 9639});
  P.RowWrite(index, 284);
  TRow region = {C::Text(4820, "Субъект Российской Федерации", Caption),
                 C::Text(9071, "Код", Caption, RtfAlignRight)};
  DeclBoxesAt(region, {9355, 9639}, StrPadLeft(v(Index + 1), '0', 2));
  P.RowWrite(region, 284);
  for (int row = Index + 2; row <= Index + 8; ++row)
    P.RowWrite({C::Text(4820, D060Cell(Sheet, 1, row), Caption),
                C::Text(9639, DeclValue(v(row)), Value, RtfAlignCentre, true)},
               284);
}

// A heading row without code or value, then three months from pairs of rows starting at Row: month
// number first, indicator second. With Row 14 the pairs are 14/15, 16/17 and 18/19, under line
// codes "050", "060" and "070".
void D060IndicatorMonthsWrite(fns::TDeclPageRtf &P, const kit::TEFColLi_Rows &Sheet,
                              const std::string &Label, int Row) {
  P.IndicatorRowWrite(Label, " ", " ");
  for (int m = 0; m < 3; ++m)
    P.IndicatorRowWrite(fns::DeclMonthName(D060Cell(Sheet, 3, Row + 2 * m)) + " месяц. ",
                        StrPadLeft(StrOfInt(50 + 10 * m), '0', 3),
                        D060Cell(Sheet, 3, Row + 1 + 2 * m));
}

void D060ListRowWrite(fns::TDeclPageRtf &P, const kit::TEFColLi_Rows &List, int Row) {
  P.IndicatorRowWrite(D060Cell(List, 1, Row), D060Cell(List, 2, Row), D060Cell(List, 3, Row));
}

// The text starts empty, so a cell for which CellGet stores nothing reads as an empty string.
std::string D060Cell(const kit::TEFColLi_Rows &List, int Col, int Row) {
  std::string text;
  List.CellGet(Col, Row, "", text);
  return text;
}

void TD060Title::Heading(const std::string &QuarterDefault, const std::string &Year) {
  P.TextWrite(RtfAlignCentre, true, 22, "Налоговая декларация");
  P.TextWrite(RtfAlignCentre, true, 18,
              "по единому налогу на вмененный доход для отдельных видов деятельности.");
  P.SpacerWrite();
  P.TextWrite(RtfAlignLeft, false, Legend,
              "Вид документа: 1 - первичный, 3 - корректирующий (через дробь номер "
              "корректировки)");
  P.TextWrite(RtfAlignLeft, false, Legend, "Налоговый период - квартал, указывается - 3.");
  P.SpacerWrite();
  TRow kind = KindCells();
  kind.push_back(Text(3520, "Налоговый период", Label, RtfAlignRight));
  // The keys "Д_П" here and "Д_п" below differ only in the case of the last letter: the first is
  // the kind of period, "3" by default, the second the number of the quarter.
  kind.push_back(Box(3804, Key("Д_П", "3")));
  kind.push_back(Text(5649, "N квартала", Label, RtfAlignRight));
  DeclBoxesAt(kind, {5935, 6221}, StrPadLeft(Key("Д_п", QuarterDefault), '0', 2));
  kind.push_back(Text(8489, "Отчетный год", Label, RtfAlignRight));
  // Four boxes need four characters, so a shorter year is filled with zeros on the left.
  DeclBoxesAt(kind, {8773, 9057, 9341, 9625}, StrPadLeft(Year, '0', 4));
  P.RowWrite(kind, 284);

  P.EmptyWrite(1, Label);
  OfficeWrite();
}

void TD060Title::Taxpayer() {
  P.SpacerWrite();
  TaxpayerWrite();
}

void TD060Title::Numbers() {
  TRow ogrn = {
      Text(5919, "Основной государственный регистрационный номер (ОГРН)\nдля организации")};
  // Padding and then cutting gives exactly one character a box, blank where the number is short or
  // missing. Thirteen boxes of 284 from 6203 end at 9611; the fifteen of the entrepreneur's number
  // start at 5635 to end at the same edge.
  DeclBoxesAdd(ogrn, 6203, 284, 13, StrLeft(StrPadRight(Key("Ф_ОГРНЮЛ"), ' ', 13), 13));
  P.RowWrite(ogrn, 284);
  P.EmptyWrite(1, Label);
  TRow ogrnip = {Text(5351, "Основной государственный регистрационный номер (ОГРНИП)\nдля "
                            "индивидуального предпринимателя")};
  DeclBoxesAdd(ogrnip, 5635, 284, 15, StrLeft(StrPadRight(Key("Ф_ОГРНИП"), ' ', 15), 15));
  P.RowWrite(ogrnip, 284);
}

// Writes the head, the accountant and the entrepreneur in turn, then the filing date and the
// registration. An organisation's date goes to the accountant's row, otherwise to the
// entrepreneur's, so only one of these two rows is dated.
void TD060Title::Signers(const TD060Signers &How) {
  const bool org = Organisation();
  const std::string date = Key("Д_Д");
  const auto signRow = [](const std::string &Date) {
    TRow row = SignCells(Date);
    row.push_back({.Edge = 4870});
    return row;
  };
  SignersHeadWrite();
  HeadSignWrite(How.NameSize);
  P.EmptyWrite(1, Label);
  // The accountant's name is printed for an organisation only; an entrepreneur's form keeps the
  // row with an empty name.
  PersonWrite(How.AccountantTitle, org ? Joined("Ф_БФ", "Ф_БИ", "Ф_БО") : std::string(), {},
              How.AccountantNote, How.NameSize);
  TRow accountant = signRow(org ? date : std::string());
  accountant.push_back(Text(5985, "на", Label, RtfAlignRight));
  DeclBoxesAt(accountant, {6234, 6483, 6733}, {});
  accountant.push_back(Text(9619, "страницах"));
  P.RowWrite(accountant, 284);
  // The phrase about enclosed copies is either split between this row and the next or, with
  // CopiesOneText, written whole in the next one, leaving this cell empty.
  P.RowWrite(
      {Text(4870, "Для индивидуального предпринимателя", Label, RtfAlignLeft, true),
       Text(9619, How.CopiesOneText ? "" : "с приложением подтверждающих", Label, RtfAlignCentre)});
  TRow person = signRow(org ? std::string() : date);
  person.push_back(Text(7293,
                        How.CopiesOneText
                            ? "с приложением подтверждающих документов или их копий на"
                            : "документов или их копий на",
                        Label, RtfAlignRight));
  DeclBoxesAt(person, {7520, 7747, 7974}, {});
  person.push_back(Text(9619, "листах"));
  P.RowWrite(person, 284);
  // The 2006 form captions the taxpayer's column last, under the entrepreneur's signature.
  TRow filed = How.CaptionsLeft ? NameSignCaptions(false, {}) : TRow{{.Edge = 4875}};
  filed.push_back(Text(7207, "Дата представления декларации", Label, RtfAlignRight));
  DeclBoxesAt(filed, {7447, 7688, 7930, 8171, 8415, 8656, 8897, 9138, 9379, 9625}, {});
  P.RowWrite(filed, 284);
  RegisteredWrite();
  if (!How.CaptionsLeft) {
    // The 2004 form's captions for the tax officer.
    P.RowWrite({{.Edge = 4951}, {.Edge = 7503}, {.Edge = 7667}, {.Edge = 9625}});
    P.RowWrite({{.Edge = 4951},
                Text(7503, "Фамилия И.О.", Legend),
                {.Edge = 7667},
                Text(9625, "Подпись", Legend)});
  }
  P.EmptyWrite(1);
}

// Gives one barcode line a page, in Run's order, for S Section 2 sheets and T Section 3.1 sheets.
// S = 3 and T = 5 give 12 entries, of which two are for Section 1.
std::vector<std::string> D060PageBarcodes(int S, int T) {
  std::vector<std::string> codes = {BarcodeTitle};
  codes.insert(codes.end(), size_t(Section1Pages(T)), Barcode1);
  codes.insert(codes.end(), size_t(S), Barcode2);
  codes.push_back(Barcode3);
  codes.insert(codes.end(), size_t(T), Barcode31);
  return codes;
}

// The printer lives only for this call, so the page, edition and input need not outlast it.
void D060DeclarationPrint(TRtfPage &Page, const TD060RtfEdition &Edition,
                          const TD060RtfInput &Input) {
  TPrint(Page, Edition, Input).Run();
}

} // namespace envd
