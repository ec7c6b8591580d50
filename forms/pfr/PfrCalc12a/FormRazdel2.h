#pragma once
// The section 2 tariff record of the 2012 form: rows 201 to 276 without row 261, seven rates a
// code for 2012 and the family's fallback for other years, and no check of its own.
#include "forms/pfr/common/Razdel2Block.h"

#include <string>

namespace pfrcalc12a {

// The 2012 rates of a code; false, with the fallback set, for another year.
bool Rates2012Of(const std::string &Year, const std::string &Code, pfr::TBlockRates &Rates);

const pfr::TRazdel2Edition &Razdel2Edition();
// The record's rows in the form's words, for the dialog and the print.
const pfr::TCalcGroups21 &Groups21();

class TFormRazdel2 : public pfr::TFormRazdel2 {
public:
  // The rates' memo 72 high in the button face, scrolling its lines upright.
  explicit TFormRazdel2(const THeadVarFss *Head = nullptr);
  // "Сохранить" takes the record as it stands.
  bool ValuesCheck() override { return true; }
};

} // namespace pfrcalc12a
