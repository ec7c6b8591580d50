#include "forms/pfr/PfrCalc12a/Print.h"

#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc12a/FormRazdel2.h"
#include "forms/pfr/common/CalcPrintEarly.h"
#include "forms/pfr/common/FormRazdel2.h"

namespace pfrcalc12a {

namespace {

using pfr::THeader;
using pfr::Under;

const char *CaptionOf(const std::string &Control) {
  return pfr::CalcCaptionIn(CalcEdition().Captions, Control);
}

// ---------------------------------------------------------------------------------------------
// Section 1: three columns; the rows of the last three months beside their shared name, 144
// among them.

// The rows' names are the window's labels: "k1", or "k1b" beside a group's.
std::vector<pfr::TCalcRow1> Rows1() {
  using R = pfr::TCalcRow1;
  const auto row = [](const char *Code, bool Month = false) {
    const std::string label = std::string("LabelR1s") + Code + (Month ? "k1b" : "k1");
    return R{Code, CaptionOf(label), Month ? R::Month : R::Plain, "MMM", "RRR"};
  };
  return {row("100"),       row("110"),       row("111", true), row("112", true), row("113", true),
          row("114"),       row("120"),       row("130"),       row("140"),       row("141", true),
          row("142", true), row("143", true), row("144", true), row("145"),       row("150")};
}

const THeader Header1{
    .Size = 16,
    .Rows = {{{3997, "Наименование показателя", 1},
              {567, "Код строки", 1},
              {3402, "Страховые взносы на обязательное пенсионное страхование"},
              {1701, "Страховые взносы на обязательное медицинское страхование", 1}},
             {Under(3997),
              Under(567),
              {1701, "страховая часть"},
              {1701, "накопительная часть"},
              Under(1701)}},
    .Columns = {3997, 567, 1701, 1701, 1701}};

bool TariffKnown(const std::string &Code) { return pfr::TariffCodeKnownIn(Razdel2Edition(), Code); }

// ---------------------------------------------------------------------------------------------
// Section 4 of 2012: year, month and three amounts.

const THeader Header4{
    .Size = 16,
    .Rows = {{{595, "№ п/п", 1},
              {2268, "Период, за который выявлены и доначислены страховые взносы"},
              {6804, "Сумма доначисленных страховых взносов (руб. коп.)"}},
             {Under(595),
              {1134, "год", 1},
              {1134, "месяц", 1},
              {4536, "страховые взносы на обязательное пенсионное страхование"},
              {2268, "страховые взносы на обязательное медицинское страхование", 1}},
             {Under(595),
              Under(1134),
              Under(1134),
              {2268, "страховая часть"},
              {2268, "накопительная часть"},
              Under(2268)}},
    .Columns = {595, 1134, 1134, 2268, 2268, 2268}};

// The heads and the register's captions 8 pt; the certificates as the row's cells; the total's
// first cell as section 4's.
pfr::TCalcLayout5 Layout5() {
  return {.HeadSize = 16,
          .CertificateAlign = RtfAlignCentre,
          .RegisterSize = 16,
          .Name501 = CaptionOf("LabelR5s501k1"),
          .Name501Size = 16,
          .RegisterLeadSides = RtfRight | RtfBottom,
          .TotalLeadSides = -1};
}

// The 8 pt names of 2012 run to the page's foot at the font's own spacing: 8.5 pt lines keep
// the page on its sheet.
const pfr::TCalcLayout21 Layout21 = {.UnitSize = 12,
                                     .NameSize = 16,
                                     .CodeSize = 16,
                                     .ValueSize = 20,
                                     .FootGap = 0,
                                     .NameLine = 170,
                                     .Title = "Раздел 2. Расчет страховых взносов по тарифу",
                                     .TitleLead = 1729,
                                     .TitleWidth = 6237,
                                     .CodeLabelWidth = 1134};

pfr::TCalcPrintEdition EditionMake() {
  pfr::TCalcPrintEdition r = pfr::CalcPrintEditionEarly({.Unit24 = true,
                                                         .Lead4Trimmed = true,
                                                         .PackName251Size = 18,
                                                         // The 2012 form has no section 2.5 (no
                                                         // tab, no pack registers): its writer
                                                         // prints nothing here.
                                                         .Persons252 = pfr::TForm::Count,
                                                         .Basis24FormEdges = false,
                                                         .Table36FormEdges = true,
                                                         .Code21FormEdges = true,
                                                         .Layout5 = Layout5(),
                                                         .Layout21 = Layout21,
                                                         .Rows4Bold = false,
                                                         .Size4 = 20,
                                                         .FootSpaced = false,
                                                         // The list pages' footnotes right
                                                         // under their foot.
                                                         .ListFootGap = 0,
                                                         // The register rows run on under
                                                         // the totals of 3.5 and 5.
                                                         .RegisterSpaced = false,
                                                         .Counts21Normalized = false},
                                                        {.SubmittedBoxes = 3,
                                                         .TelSize = 16,
                                                         .PointsApart = false,
                                                         .NamesUnderlined = true,
                                                         .Head = &pfr::PfrRtfPortrait2012,
                                                         .Rows57 = false,
                                                         .AddressSize = 20,
                                                         .OwnBreak = false});
  r.Rows1 = Rows1();
  r.Header1 = Header1;
  r.Layout1 = {.Name = 3997,
               .Common = 1729,
               .Month = 2268,
               .Code = 567,
               .Values = {1701, 1701, 1701},
               .NameSize = 16,
               .UnitSize = 16,
               .ValueSize = 20,
               .MonthAlign = RtfAlignLeft,
               .FootGap = 0,
               // The unit line right under the title, the foot's own spacer alone above it.
               .TitleSpaced = false};
  r.Header1.NumbersHeight = 0;
  r.TariffKnown = TariffKnown;
  r.Groups21 = Groups21();
  r.CountRows21 = {"260"};
  r.Caption21 = "";
  // The tariff page's heads and numbers in 6 pt, not the 8 pt of the form's captions: at 8 pt
  // the tariff page spills onto a second sheet (a plainly wrong print).
  r.Header21 = pfr::CalcHeader21Early;
  r.Footnotes21 = {};
  // One certificate a disabled person under 8 pt heads; the 3.5 footnotes without a gap, the
  // register's cells 2268 wide from 5103; the 3.6 table on the others' left edge, its values
  // bold 10 pt as every indicator's; the indicator pages without empty paragraphs of their own,
  // the register's rows under row 344 or 384, the footnote under the foot.
  r.Section3 = [](pfr::TCalcPrint &p) {
    pfr::CalcSection3Early(p, {.Certificates31 = false,
                               .HeadSize31 = 16,
                               .Gap35 = false,
                               .Register35Halves = true,
                               .Left36 = -28,
                               .ValueSize36 = 20,
                               .TotalLabel35Size = 20,
                               .IndicatorGaps = false});
  };
  r.Title4 = CaptionOf("LabelR4a");
  r.Header4 = Header4;
  r.Lead4 = {};
  r.Amounts4 = {"R4_ПФс", "R4_ПФн", "R4_ОМС"};
  // Section 4's rows regular 10 pt (Rows4Bold false), its total bold.
  r.Total4 = "Итого доначислено";
  r.Title5 = CaptionOf("LabelR5a");
  r.Footnotes5 = {CaptionOf("LabelR5down0"), CaptionOf("LabelR5down1")};
  return r;
}

} // namespace

const pfr::TCalcPrintEdition &PrintEdition() {
  static const pfr::TCalcPrintEdition e = EditionMake();
  return e;
}

void BitBtnPrintClick(TFormMain &F) { pfr::CalcPrintRun(F, PrintEdition()); }

} // namespace pfrcalc12a
