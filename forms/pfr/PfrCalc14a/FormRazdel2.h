#pragma once
// The section 2.1 tariff block of the 2014 form: rows 200 to 215 with the medical excess row
// 213, the rates of 2014 and 2015, the codes given up in 2015 warned.
#include "forms/pfr/common/CalcPrint.h"
#include "forms/pfr/common/FormRazdel2.h"

#include <string>

class THeadVarFss;

namespace pfrcalc14a {

// The rates of a code in 2014 or 2015; false, with the memo's notice as the category, for
// another year.
bool TariffRatesOf(const std::string &Year, const std::string &Code, pfr::TTariffRates &Rates);

const pfr::TRazdel2Edition &Razdel2Edition();
// The block's rows in the form's words by group, which its dialog shows and the print writes.
const pfr::TCalcGroups21 &Groups21();

class TFormRazdel2 : public pfr::TFormRazdel2 {
public:
  explicit TFormRazdel2(const THeadVarFss *Head = nullptr)
      : pfr::TFormRazdel2(Razdel2Edition(), Head) {}
};

} // namespace pfrcalc14a
