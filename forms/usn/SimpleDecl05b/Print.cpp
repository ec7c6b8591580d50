/*
 * Holds the constant data that TFormD051::DocumentPrint passes to usn::OlderPrintRun along with
 * the record and the section lists. It sets the wording, the barcodes and which blocks appear, and
 * describes Section 2 row by row as a row index and two cells.
 */
#include "forms/usn/SimpleDecl05b/Print.h"

namespace simpledecl05b {

namespace {

using usn::TPrint2Cell;
// O is a default cell and X one of kind None. The X marks agree with the rows FlatTable leaves
// out: row 1 is {1, X, O}, and index 1 is absent from its first column list but present in the
// second. Keep the two in step.
const TPrint2Cell O = {}, X = {TPrint2Cell::None};

} // namespace

// The place of submission, OGRN and OGRNIP, the chief accountant, no telephone; Section 2 on
// two pages (010-110, 120-190), then Section 2.1.
const usn::TOlderPrintEdition Print = {
    .Barcodes = {"!5201!7018!", "!5201!7032!", "!5201!7049!", "!5201!7056!", "!5201!7063!"},
    .OrderText = "Приложение № 1 к приказу Министерства финансов Российской Федерации от "
                 "03.03.2005 г. № 30н",
    .Title = "по единому налогу, уплачиваемому в связи с применением упрощенной системы "
             "налогообложения.",
    .PeriodLegend = "за месяц – 1, квартального – 3, за полугодие – 6, за 9 месяцев – 9, за год "
                    "– 0, иное – 2.",
    .Place = true,
    .Ogrn = true,
    .Telephone = false,
    .Agent = false,
    .Section1Title = "Раздел 1. Сумма единого (минимального) налога, уплачиваемого в связи с "
                     "применением упрощенной системы налогообложения, подлежащая уплате, по "
                     "данным налогоплательщика.",
    .Section2 = {{0, O, O},  {1, X, O},
                 {2, X, O},  {3, O, O},
                 {4, X, O},  {5, X, O},
                 {6, O, O},  {7, {TPrint2Cell::Fixed, "6"}, {TPrint2Cell::Fixed, "15"}},
                 {8, O, O},  {9, X, {TPrint2Cell::Fixed, "1"}},
                 {10, X, O}, {11, O, X},
                 {12, O, X}, {13, O, X},
                 {14, O, X}, {15, O, O},
                 {16, O, O}, {17, O, O},
                 {18, O, O}, {19, X, O}},
    .Section2Break = 11,
    .Section21 = true,
};

} // namespace simpledecl05b
