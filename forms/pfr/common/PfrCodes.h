#pragma once
// The pension fund's code tables and formats that every calculation and pack plug-in shares:
// the pension base limit of a year, which RSV-1 tariff codes fit an insured person's category
// and the tariff codes of the extra-budgetary funds product, the lookups of that product's
// tariff table (Ktrf.LXB of the system folder), the pack numbers and names and the period
// code of the fund's files. An edition whose rules differ gets a variant of its own name here.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class THeadVar;

namespace pfr {

// The warning of the years the tables do not cover.
inline constexpr char PfrUpdateCaption[] = "Внимание!";
inline constexpr char PfrUpdateButton[] = "Продолжить";
inline constexpr char PfrUpdateText[] = "\rДля 2017 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r";

// The yearly limits of the pension contribution base of an edition, what a year outside them
// gives, and the warning shown first for such a year (empty: none).
struct TPensionBaseLimits {
  std::vector<std::pair<int32_t, std::string>> Limits;
  std::string Otherwise;
  std::string Warning;
};
extern const TPensionBaseLimits PensionBaseLimits2015;
// The limit of Year (its integer value) by the edition's table, as a decimal text.
std::string PensionBaseLimitOf(const TPensionBaseLimits &Table, const std::string &Year);
// The 2015 calculation's: 2012 to 2016, "0" after the warning for any other year.
std::string PensionBaseLimit(const std::string &Year);
// The 2014 calculation's: 2012 to 2015, "0" after the warning of 2016 for any other year.
inline constexpr char PfrUpdateText2016[] =
    "\rДля 2016 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r";
extern const TPensionBaseLimits PensionBaseLimits2014;
std::string PensionBaseLimit2014(const std::string &Year);
// The personal records of 2013: 2012 to 2014, "0" after the warning of 2015 for any other year.
extern const TPensionBaseLimits PensionBaseLimits2013;
std::string PensionBaseLimit2013(const std::string &Year);
// The SZV-6-3 records of 2010 to 2012: 2010 to 2013, "568000" without a warning otherwise.
extern const TPensionBaseLimits PensionBaseLimits2012;
std::string PensionBaseLimit2012(const std::string &Year);
// The payer categories whose contribution base has no yearly limit ("НР", "ВЖНР", "ВПНР").
bool BaseUnlimitedCategory(const std::string &Category);

// The years an edition's tariff check knows; any other year answers false, after the warning
// when Warn is set. With PrefixMarked every category that begins "ВЖ" or "ВП" carries the
// foreign workers' mark, listed or not (one that is not listed takes the general number 1);
// otherwise only the listed ones do.
struct TTariffCheckYears {
  int32_t First, Last;
  bool Warn;
  bool PrefixMarked;
  const char *Warning;
};
inline constexpr TTariffCheckYears TariffCheckYears2015{
    .First = 2010, .Last = 2016, .Warn = true, .PrefixMarked = false, .Warning = PfrUpdateText};
// Whether the RSV-1 tariff code Tariff fits the insured-person category Category in Year.
bool TariffOfCategoryCheckIn(const TTariffCheckYears &Years, const std::string &Year,
                             const std::string &Tariff, const std::string &Category);
// The 2015 calculation's check: 2010 to 2016.
bool TariffOfCategoryCheck(const std::string &Year, const std::string &Tariff,
                           const std::string &Category);
// The 2014 calculation's check: 2010 to 2015, the warning of 2016 for any other year.
inline constexpr TTariffCheckYears TariffCheckYears2014{
    .First = 2010, .Last = 2015, .Warn = true, .PrefixMarked = false, .Warning = PfrUpdateText2016};
bool TariffOfCategoryCheck2014(const std::string &Year, const std::string &Tariff,
                               const std::string &Category);
// The check of the SZV-6-3 records: 2010 to 2012, silently false for any other year.
bool TariffOfCategoryCheck2012(const std::string &Year, const std::string &Tariff,
                               const std::string &Category);
// The check of the SZV-6 records of the 2010 form: as the SZV-6-3 records', but in 2012 every
// category that begins "ВЖ" or "ВП" expects the "И".
bool TariffOfCategoryCheck2010Form(const std::string &Year, const std::string &Tariff,
                                   const std::string &Category);
// The tariff code a card of the 2010 form carries for the category in 2010 to 2012: two digits,
// followed in 2012 by "И" for every category that begins "ВЖ" or "ВП"; empty for any other
// year.
std::string TariffCodeOfCategory2012(const std::string &Year, const std::string &Category);
// The check of the personal records of 2013: 2010 to 2013, silently false for any other year.
bool TariffOfCategoryCheck2013(const std::string &Year, const std::string &Tariff,
                               const std::string &Category);

// The RSV-1 code (РСВ) or the category (КАТ) of the product's tariff code Code in force on Date
// (YYYYMMDD), from the first record of Ktrf.LXB in the globals' system folder that holds it.
// False, the value unchanged, when none does or the book cannot be read.
bool FindRsvOfTariff(const THeadVar &Head, const std::string &Date, const std::string &Code,
                     std::string &Rsv);
bool FindCategoryOfTariff(const THeadVar &Head, const std::string &Date, const std::string &Code,
                          std::string &Category);

// Whether the RSV-1 tariff code Rsv fits the product's tariff code Code in Year: by the table
// for 2013 to 2015, by Ktrf.LXB from 2016 on (other years after the warning).
bool RsvOfTariffCheck(const THeadVar &Head, const std::string &Year, const std::string &Code,
                      const std::string &Rsv);

// The 2014 calculation's: by the table for 2013 to 2015, false after the warning of 2016 for
// any other year; the tariff book is not read.
bool RsvOfTariffCheck2014(const THeadVar &Head, const std::string &Year, const std::string &Code,
                          const std::string &Rsv);

// The 2013 calculation's: 2013 and 2014, "568000" after the warning of 2015 for any other year.
extern const TPensionBaseLimits PensionBaseLimitsCalc2013;
std::string PensionBaseLimitCalc2013(const std::string &Year);
// The 2010 calculation's: 2010 to 2012, "0" without a warning for any other year.
extern const TPensionBaseLimits PensionBaseLimitsCalc2010;
std::string PensionBaseLimitCalc2010(const std::string &Year);
// The 2012 calculation's fit of a product's tariff code Code to the RSV-1 code Rsv by the
// integer values of both (a trailing "И" of the product's code does not count): the table's rows
// of 2012, any other year silently false.
bool RsvOfTariffCheck2012(const THeadVar &Head, const std::string &Year, const std::string &Code,
                          const std::string &Rsv);
// The 2013 calculation's fit of a product's tariff code Code to the RSV-1 code Rsv: the table's
// rows of 2013, any other year silently false.
bool RsvOfTariffCheck2013(const THeadVar &Head, const std::string &Year, const std::string &Code,
                          const std::string &Rsv);

// The period code of the fund's files: half-years in 2010, quarters in 2011 to 2013, the
// month count of the quarter (0 for the year) otherwise.
std::string PfrPeriodCode(const std::string &Year, const std::string &Months);

// Pack numbers: five characters filled on the left with "0", a longer text keeping its last
// five; of a number; of the integer value of a text (none gives 0).
std::string PackNumberPad(const std::string &Text);
std::string PackNumberFormat(int32_t N);
std::string PackNumberTextFormat(const std::string &Text);

// Debt packs are named "Dolg" + N; a name beginning with "dolg" in any case is written anew
// with the integer value of its rest, any other name stays.
inline constexpr char DebtPackPrefix[] = "Dolg";
std::string DebtPackNameOfText(const std::string &Text);
std::string DebtPackName(int32_t N);
std::string DebtPackNameNormalize(const std::string &Name);

// A code trimmed and filled on the left with "0" to two characters (a longer keeps its last
// two).
std::string CodeTwoDigits(const std::string &Code);

} // namespace pfr
