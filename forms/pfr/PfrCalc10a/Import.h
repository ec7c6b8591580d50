#pragma once
// "&Импорт" of the 2010 form: sections 2 and 3, the 4.1 list of disabled employees and section
// 1's accruals from the funds product's person cards (payments and exempt sums by month) and
// the personnel product's cards (birth date, names, disability) of the report year, with the
// pension rates of the rate book. Each person's bases, excess over the year's limit and
// contributions are worked out to the kopeck and added into the cells.
#include <string>

namespace pfrcalc10a {

class TFormMain;

// The medical rates of a year and category (the ТРФ's number): the territorial and the federal
// fund's percent; false for a category 2010 and 2011 do not know (both "0" then).
struct TMedicalRates {
  std::string TF = "0", FF = "0";
};
bool MedicalRatesOf(int Year, int Category, TMedicalRates &Rates);

// The import; true when it went over every person and said it was done.
bool BitBtnImportClick(TFormMain &Form);

} // namespace pfrcalc10a
