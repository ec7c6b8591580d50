#include "forms/usn/SimpleDecl07a/Print.h"

namespace simpledecl07a {

// OKVED, the taxpayer's telephone, the representative instead of the chief accountant; Section
// 1's signatures dated by who signs, "-" in empty date boxes.
const usn::TOlderPrintEdition Print = {
    .Head = nullptr,
    .Frame = {.Foot = {256, 9328, 9612},
              .Markers = true,
              .SecondMarker = true,
              .KppSpacer = true,
              .BarcodeRows = 4,
              .BarcodeWide = false,
              .HeadLabelSize = 20,
              .FormTextBold = true,
              .FormRow = {6785, 9621},
              .FormSpacer = true,
              .SpacerSize = 14,
              .NoteSize = 10,
              .ExactEmpty = false,
              .HeadKept = false},
    .Barcodes = {"!5201!7018!", "!5201!7025!", "!5201!7032!"},
    .OrderText = "Приложение № 1 к приказу Минфина России от 17.01.2006 г. №7н (в ред. приказа "
                 "Минфина России от 19.12.2006 г. №176н)",
    .Title = "по налогу, уплачиваемому в связи с применением упрощенной системы налогообложения.",
    .TitleBold = false,
    .PeriodLegend =
        "за месяц – 1, квартального – 3, за полугодие – 6, за 9 месяцев – 9, за год – 0.",
    .Place = false,
    .Ogrn = false,
    .Telephone = true,
    .Agent = true,
    .ObjectAfterNumbers = false,
    .ObjectLabelsUnder = true,
    .CopiesBroken = true,
    .AccountantTitle = "",
    .AccountantNote = false, // no accountant signs the 2007 title
    .EntrepreneurTitle = "Для индивидуального предпринимателя",
    .NameSignPlace = usn::TNameSignPlace::BesideAuthority,
    .Section1Title = "Раздел 1. Сумма налога (минимального налога), уплачиваемого в связи с "
                     "применением упрощенной системы налогообложения, подлежащая уплате в "
                     "бюджет, по данным налогоплательщика",
    .Section1TitleSpacer = true,
    .DateFill = '-',
    .Section1Gaps = true,
    .Section2 = usn::Print2LinesOf2006(),
    .Section2Break = -1,
    .Section21 = {},
};

} // namespace simpledecl07a
