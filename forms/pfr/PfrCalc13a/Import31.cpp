/*
 * Supplies what the shared 3.1 import needs for this form: the year 2013, the tariff check and a
 * function turning one person into a list row.
 */
#include "forms/pfr/PfrCalc13a/Import31.h"

#include "forms/pfr/common/CalcImport31.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxStr.h"

namespace pfrcalc13a {

void Section31Import(pfr::TCalcForm &F) {
  pfr::CalcImport31Run(
      F,
      {.Year = 2013, .Fits = pfr::RsvOfTariffCheck2013, .RowOf = [](const pfr::TDisabledPerson &P) {
         // Every certificate that counts, in ";"-led lists.
         std::string issues, ends;
         // Both lists grow in the same pass, so the second issue date always pairs with the second
         // end date; a person without certificates gets two empty lists.
         for (const auto &[issue, end] : P.Certificates) {
           issues += ";" + issue;
           ends += ";" + end;
         }
         TRowStore::TRow row = {P.Surname, P.Name, P.Patronymic, issues, ends};
         for (const std::string &v : P.Paid)
           row.push_back(NumRulesDigits.StrOfFloat(2, NumRulesDigits.FloatOfStr(v)));
         return row;
       }});
}

} // namespace pfrcalc13a
