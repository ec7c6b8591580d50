#include "forms/fss/FssCalc12a/Tables.h"

#include "forms/common/PayrollReaders.h"
#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/FssKindOnly.h"

namespace fsscalc12a {

const fss::f2014::TImportEdition &Import() {
  static const fss::f2014::TImportEdition e = [] {
    // Row 3's count of maternity cases is emptied and left to the user.
    fss::f2014::TImportEdition i = fss::f2014::ImportEdition(
        {.Limit = "512000",
         .NumRules = &NumRulesDigitsSigned,
         .MaternityCases = false,
         .MonthBoxes = true,
         .PayrollAsMade = true,
         .KindsFile = AccrualKindsAccrualsDed,
         // With every list emptied, each entry of the code among the kinds tells it again.
         .UnlistedEachKind = true,
         .PersonLog = fss::TImportSections::TPersonLog::PlainAfter,
         .Rates = false, // the rate is the scale's, not the rates card's
         .RatesRequired = false,
         .ScaleOptional = true, // a missing scale is named, its contributions zero
         .PersonnelRequired = true,
         .SignedBase = false, // the scale's key, the base's absolute value, is charged
         .MissingText = "\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r",
         .MissingLog = " Нет БД программ \"Сотрин\" и \"Страхвес\""});
    return i;
  }();
  return e;
}

// The 2011 kind becomes this one as it stands; back to 2011 is refused.
const TKindTable &KindChanges() { return fss::FssKinds11a12a(); }

} // namespace fsscalc12a
