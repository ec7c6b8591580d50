#include "forms/usn/SimpleDecl06a/Print.h"

namespace simpledecl06a {

namespace {

// Arial of the Cyrillic set by default, Times New Roman and the barcode font; white the one
// colour, so the head's and foot's corner cells print white.
const TRtfHeadEdition Head{
    .DefaultFont = 1,
    .Fonts = {{0, "froman", 204, 2, "02020603050405020304", "Times New Roman"},
              {1, "fswiss", 204, 2, "020b0604020202020204", "Arial"},
              {87, "fnil", 0, 2, "00000000000000000000", "EanGnivc"}},
    .Page = {11906, 16838, 1134, 1134, 567, 1134, 397, 397},
    .NormalSize = 24,
    .ExtraStyles = "{\\s15\\qc \\b\\fs24\\lang1049 \\sbasedon0 \\snext15 Title;}",
    .WhiteAgain = false,
    .Title = "",
    .TitleHex = false,
    .InfoStats = "",
    .WhiteOnly = true,
    .PageNumberSize = 0,
    .DefaultTab = 708,
    .ViewScale = 100,
    .ColumnGap = 708,
    .TextFont = -1,
    .Associated = false,
    .GeneratorVersion = "11.0.5604",
    .InfoVersion = 24689,
    .XmlNamespaces = ""};

} // namespace

// OGRN and OGRNIP, the taxpayer's telephone, the chief accountant; every signature of Section 1
// dated.
const usn::TOlderPrintEdition Print = {
    .Head = &Head,
    .Frame = {.Foot = {256, 9328, 9612},
              .Markers = true,
              .SecondMarker = true,
              .KppSpacer = false,
              .BarcodeRows = 3,
              .BarcodeWide = false,
              .HeadLabelSize = 14,
              .FormTextBold = true,
              .FormRow = {6778, 9611},
              .FormSpacer = false,
              .SpacerSize = 10,
              .NoteSize = 10,
              .ExactEmpty = false,
              .HeadKept = false},
    .Barcodes = {"!5201!7011!", "!5201!7025!", "!5201!7032!"},
    .OrderText = "Приложение № 1 к приказу Министерства финансов Российской Федерации от "
                 "17.01.2006 г. № 7н",
    .Title = "по единому налогу, уплачиваемому в связи с применением упрощенной системы "
             "налогообложения.",
    .TitleBold = true,
    .PeriodLegend = "за месяц – 1, квартального – 3, за полугодие – 6, за 9 месяцев – 9, за год "
                    "– 0, иное – 2.",
    .Place = false,
    .Ogrn = true,
    .Telephone = true,
    .Agent = false,
    .ObjectAfterNumbers = false,
    .ObjectLabelsUnder = true,
    .CopiesBroken = false,
    .AccountantTitle = "Главный\nбухгалтер",
    .AccountantNote = true,
    .EntrepreneurTitle = "Индивидуальный предприниматель",
    .NameSignPlace = usn::TNameSignPlace::TaxpayerUnderLine,
    .Section1Title = "Раздел 1. Сумма налога (минимального налога), уплачиваемого в связи с "
                     "применением упрощенной системы налогообложения, подлежащая уплате в "
                     "бюджет, по данным налогоплательщика",
    .Section1TitleSpacer = false,
    .DateFill = ' ',
    .Section1Gaps = true,
    .Section2 = usn::Print2LinesOf2006(),
    .Section2Break = -1,
    .Section21 = {},
};

} // namespace simpledecl06a
