#include "forms/usn/SimpleDecl06a/Print.h"

namespace simpledecl06a {

// OGRN and OGRNIP, the taxpayer's telephone, the chief accountant; every signature of Section 1
// dated.
const usn::TOlderPrintEdition Print = {
    .Barcodes = {"!5201!7011!", "!5201!7025!", "!5201!7032!"},
    .OrderText = "Приложение № 1 к приказу Министерства финансов Российской Федерации от "
                 "17.01.2006 г. № 7н",
    .Title = "по единому налогу, уплачиваемому в связи с применением упрощенной системы "
             "налогообложения.",
    .PeriodLegend = "за месяц – 1, квартального – 3, за полугодие – 6, за 9 месяцев – 9, за год "
                    "– 0, иное – 2.",
    .Place = false,
    .Ogrn = true,
    .Telephone = true,
    .Agent = false,
    .Section1Title = "Раздел 1. Сумма налога (минимального налога), уплачиваемого в связи с "
                     "применением упрощенной системы налогообложения, подлежащая уплате в "
                     "бюджет, по данным налогоплательщика",
    .Section2 = usn::Print2LinesOf2006(),
};

} // namespace simpledecl06a
