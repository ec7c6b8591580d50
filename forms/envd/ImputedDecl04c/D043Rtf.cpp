/*
 * Prints the declaration as one RTF document of six pages. D043DeclarationPrint builds a TPrint
 * for the length of a single call, and Run gives each page body the same surroundings: a break, a
 * head with barcode and section caption, then blank lines and a foot. Page bodies take values from
 * two sources, the keyed record and the rows of the section lists, and the head of each page takes
 * Ф_ИНН and Ф_КПП from the record too. The caller therefore has to fill the record first and keep
 * the lists alive until the call returns.
 */
#include "forms/envd/ImputedDecl04c/D043Rtf.h"

#include "forms/common/RowList.h"
#include "forms/envd/ImputedDecl04c/Lists.h"
#include "forms/envd/ImputedDecl04c/Section2.h"
#include "forms/envd/common/D060Lists10.h"
#include "forms/envd/common/D060Rtf.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace imputeddecl04c {

// Run indexes this table with the same i that picks the page body and the caption in Sections, so
// the three orders have to change together.
const char *const D043PageBarcodes[6] = {"!5201!6011!", "!5201!6035!", "!5201!6042!",
                                         "!5201!6059!", "!5201!6066!", "!5201!6073!"};

// Codes count from 1 and the table from 0, so "10" reads MonthNames[9]. The range test comes
// before the index, so "0" or "13" does not reach the table.
std::string D043MonthName(const std::string &Code) {
  const int m = IntOfStr(Code);
  return m >= 1 && m <= 12 ? envd::MonthNames[m - 1] : std::string();
}

namespace {

const char *const Form = "Форма по КНД 1152016";
// Sizes in half-points, as RTF counts them: Label 14 prints at 7 pt and Value 20 at 10 pt.
const int Label = 14, Caption = 16, Value = 20, Legend = 10;
// The two boxes of a section's number and activity code, of 284 twips as every box of the form.
const int CodeBox = 284;

// The 2004 form's pages have no black squares, and the form text is not bold; its head has three
// rows, the barcode over the first two, and its labels are 7 pt as every label of the form.
const fns::TDeclPageFrame Frame = {.Foot = {256, 9327, 9611},
                                   .Markers = false,
                                   .SecondMarker = false,
                                   .KppSpacer = false,
                                   .BarcodeRows = 2,
                                   .BarcodeWide = false,
                                   .HeadLabelSize = Label,
                                   .FormTextBold = false,
                                   .FormRow = {6778, 9611},
                                   .FormSpacer = true,
                                   .SpacerSize = 10,
                                   .NoteSize = 10,
                                   .ExactEmpty = false,
                                   .HeadKept = false};

// Captions by page index. The title page has none, and "Раздел 00002" stands twice because Section
// 2 fills pages 2 and 3 (indices 2 and 3).
const char *const Sections[6] = {
    "", "Раздел 00001", "Раздел 00002", "Раздел 00002", "Раздел 00021", "Раздел 00003"};

using envd::D060Cell;

// The base is private, so Run is the one member open to callers. In is a reference to the caller's
// input, which must outlive the object.
class TPrint : envd::TD060Title {
public:
  TPrint(TRtfPage &Page, const TD043RtfInput &Input)
      : TD060Title(Page, Frame, Input.Record), In(Input) {}

  // The order is fixed by the document: the RTF head once, then the pages one after another, then
  // EndWrite to close it. Page bodies write no head, break or foot of their own.
  void Run() {
    P.Page.HeadWrite(fns::DeclRtfHead());
    // The pages by number through a switch: g++'s bounds check misreads an index into an
    // array of member pointers.
    const auto page = [this](int I) {
      // The default branch stands for index 5, the last page. A seventh page needs its own case
      // here as well as a new loop bound and new entries in both tables.
      switch (I) {
      case 0:
        return TitlePage();
      case 1:
        return Section1Page();
      case 2:
        return Section2Page();
      case 3:
        return Section2Next();
      case 4:
        return Section21Page();
      default:
        return Section3Page();
      }
    };
    for (int i = 0; i < 6; ++i) {
      // The break goes before a page, not after it, so the document neither starts nor ends with a
      // blank page.
      if (i > 0)
        P.BreakWrite();
      // The printed page number is i + 1, and only the title page carries the reference to the
      // order; the others pass an empty text.
      P.HeadWrite({D043PageBarcodes[i], Key("Ф_ИНН"), Key("Ф_КПП"), i + 1, Form, Sections[i],
                   i == 0 ? "Приложение № 1 к приказу Министерства финансов Российской "
                            "Федерации от 01.11.2004 г. № 96н"
                          : ""});
      page(i);
      P.EmptyWrite(3);
      P.FootWrite();
    }
    P.Page.EndWrite();
  }

private:
  void TitlePage();
  void Section1Page();
  void Section2Page();
  void Section2Next();
  void Section21Page();
  void Section3Page();
  // Second may be an empty string but not null, since its first character is read. An empty one
  // writes no line, while the spacer follows in either case.
  void Titles(const char *First, const char *Second) {
    P.TextWrite(RtfAlignCentre, true, Value, First);
    if (*Second)
      P.TextWrite(RtfAlignCentre, true, Value, Second);
    P.SpacerWrite();
  }
  void ListRow(const kit::TEFColLi_Rows &List, int Row) { envd::D060ListRowWrite(P, List, Row); }

  const TD043RtfInput &In;
};

void TPrint::TitlePage() {
  Heading("04", In.Year);
  // The place of submission: a "V" in the box of its code.
  const std::string place = Key("Д_М", "310");
  // Each box compares the one stored code with its own, so at most one is marked: "320" puts the V
  // beside the entrepreneur, and a code other than these three leaves all the boxes blank.
  const auto mark = [&place](const char *Code) { return place == Code ? "V" : ""; };
  P.SpacerWrite();
  P.RowWrite({Text(3402, "По месту осуществления деятельности"),
              Text(6237, "Российской организации", Label, RtfAlignRight), Box(6521, mark("310")),
              Text(9327, "Индивидуального предпринимателя", Label, RtfAlignRight),
              Box(9611, mark("320"))},
             284);
  P.RowWrite({Text(6237, "По месту осуществления деятельности иностранной организации через:"),
              Text(9327, "Отделение иностранной организации", Label, RtfAlignRight),
              Box(9611, mark("331"))},
             284);
  P.TextWrite(RtfAlignRight, false, Legend, "(нужное отметить знаком V)");
  Taxpayer();
  P.EmptyWrite(1, Label);
  Numbers();
  P.EmptyWrite(1, Label);
  // This 6 is the number of pages Run writes. It is a separate literal, so a change to the loop
  // there has to be repeated here.
  PageCountWrite(6, false);
  P.EmptyWrite(1, Label);
  Signers({.CaptionsLeft = false,
           .AccountantTitle = "Главный бухгалтер",
           .AccountantNote = false,
           .CopiesOneText = true,
           .NameSize = Value});
}

void TPrint::Section1Page() {
  Titles("Раздел 1. Сумма единого налога на вмененный доход для отдельных видов деятельности, "
         "подлежащая уплате в бюджет.",
         "");
  P.BoxLineHeadWrite();
  P.SpacerWrite();
  // The 20 equals the length of the budget codes offered in Section1Rows. The keys are the ones
  // that table stores under, so a renamed key must change in both places.
  P.BoxLineWrite(20, "Код бюджетной классификации", "010", Key("П1_10"));
  P.SpacerWrite();
  P.BoxLineWrite(11, "Код по ОКАТО", "020", Key("П1_20"));
  P.SpacerWrite();
  P.BoxLineWrite(15, "Сумма единого (минимального) налога, подлежащая уплате (руб.)", "030",
                 Key("П1_30"));
  P.EmptyWrite(5);
  P.TextWrite(RtfAlignLeft, false, Caption,
              "Достоверность и полноту сведений, указанных на данной странице, подтверждаю:");
  // Every signer's date, whoever the taxpayer is.
  for (const char *signer :
       {"Руководитель организации", "Главный бухгалтер", "Индивидуальный предприниматель"})
    P.SignBlockWrite(signer, Key("Д_Д"), ' ', 2);
}

void TPrint::Section2Page() {
  const kit::TEFColLi_Rows &L = In.Section2;
  Titles("Раздел 2. Расчет единого налога на вмененный доход", "для отдельных видов деятельности");
  envd::D060CodeRowWrite(P, L, s2Number, CodeBox);
  envd::D060CodeRowWrite(P, L, s2Activity, CodeBox);
  P.EmptyWrite(1, 10);
  // The country (row 3) is not printed.
  envd::D060AddressWrite(
      P, L, 4, "Адрес места осуществления предпринимательской деятельности (код строки 030)",
      Label);
  P.EmptyWrite(1);
  P.IndicatorHeadWrite();
  ListRow(L, s2Base);
  envd::D060IndicatorMonthsWrite(P, L, "Физический показатель за", s2Month1);
  // The rows print in the order listed here, whatever their order in the list.
  for (int row : {s2K1, s2K2, s2K3, s2TaxBase})
    ListRow(L, row);
}

// The second page of Section 2 prints the tax base of each month of the quarter, then the tax.
void TPrint::Section2Next() {
  const kit::TEFColLi_Rows &L = In.Section2;
  P.IndicatorHeadWrite();
  for (int m = 0; m < 3; ++m) {
    // Months and bases alternate in the list: a base row has its month's code in the row just
    // above. For m = 1 the base is row s2Base1 + 2, its month is read from s2Base1 + 1, and the
    // line code is 120 + 10 = "130".
    const int row = s2Base1 + 2 * m;
    P.IndicatorRowWrite(D043MonthName(D060Cell(L, 3, row - 1)) + " месяц. " + D060Cell(L, 1, row),
                        StrOfInt(120 + 10 * m), D060Cell(L, 3, row));
  }
  ListRow(L, s2Tax);
}

void TPrint::Section21Page() {
  const kit::TEFColLi_Rows &L = In.Section21;
  Titles("Раздел 2.1. Расчет корректирующего коэффициента К1",
         "(код строки 080 раздела 2 декларации)");
  envd::D060CodeRowWrite(P, L, s21Number, CodeBox);
  envd::D060CodeRowWrite(P, L, s21Activity, CodeBox);
  P.EmptyWrite(1);
  P.IndicatorHeadWrite();
  for (int row : {s21Land, s21LandMax, s21K1})
    ListRow(L, row);
}

void TPrint::Section3Page() {
  Titles("Раздел 3. Расчет суммы единого налога на вмененный доход, подлежащей уплате в бюджет "
         "за налоговый период.",
         "");
  P.TextWrite(RtfAlignRight, false, Label, "(в рублях)");
  P.IndicatorHeadWrite();
  // Runs over the whole of TSection3Row, 0 to 5, so it relies on the enum staying contiguous with
  // t4Payable last.
  for (int row = t4Tax; row <= t4Payable; ++row)
    ListRow(In.Section3, row);
}

} // namespace

void D043DeclarationPrint(TRtfPage &Page, const TD043RtfInput &Input) { TPrint(Page, Input).Run(); }

} // namespace imputeddecl04c
