#pragma once
// The section 2.1 tariff block of the 2013 form: rows 201 to 276 by person group, seven rates
// a code, the contribution rows 250, 251, 252 and 276 and the check of rows 201 to 203
// against the person count 260.
#include "forms/pfr/common/Razdel2Block.h"

#include <array>
#include <string>

namespace pfrcalc13a {

// The seven rates of a code: insurance and funded part of persons born 1966 and older, of
// persons born 1967 and younger, above the base limit, and the medical rate.
using TRates2013 = pfr::TBlockRates;
// The 2013 rates of a code; false, with the fallback set, for another year.
bool Rates2013Of(const std::string &Year, const std::string &Code, TRates2013 &Rates);

const pfr::TRazdel2Edition &Razdel2Edition();
// The block's rows in the form's words, for the dialog and the print.
const pfr::TCalcGroups21 &Groups21();

class TFormRazdel2 : public pfr::TFormRazdel2 {
public:
  explicit TFormRazdel2(const THeadVarFss *Head = nullptr)
      : pfr::TFormRazdel2(Razdel2Edition(), Head) {}
  // Rows 201 to 203 against row 260, columns 4, 5, 6 and 3.
  bool ValuesCheck() override;
};

} // namespace pfrcalc13a
