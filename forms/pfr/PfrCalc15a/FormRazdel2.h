#pragma once
// The section 2.1 tariff block of the 2015 form: rows 200 to 216 (213 kept, not shown), the
// rates of 2015 and 2016, the codes given up in 2015 warned.
#include "forms/pfr/common/CalcPrint.h"
#include "forms/pfr/common/FormRazdel2.h"

#include <string>

class THeadVarFss;

namespace pfrcalc15a {

using pfr::TTariffRates;

// The category and rates of a tariff code in a year; false, with the table's text as the
// category, for a year the table does not cover.
bool TariffRatesOf(const std::string &Year, const std::string &Code, TTariffRates &Rates);
// Whether Code is one of the tariff list's codes.
bool TariffCodeKnown(const std::string &Code);

const pfr::TRazdel2Edition &Razdel2Edition();
// The rows of a tariff block under their groups as the form names them: the editor shows them
// beside its rows and the print prints them.
const pfr::TCalcGroups21 &Groups21();

class TFormRazdel2 : public pfr::TFormRazdel2 {
public:
  explicit TFormRazdel2(const THeadVarFss *Head = nullptr)
      : pfr::TFormRazdel2(Razdel2Edition(), Head) {}
};

} // namespace pfrcalc15a
