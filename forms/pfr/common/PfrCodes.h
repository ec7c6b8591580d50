#pragma once
// The pension fund's code tables and formats that every calculation and pack plug-in shares:
// the pension base limit of a year, which RSV-1 tariff codes fit an insured person's category
// and the tariff codes of the extra-budgetary funds product, the lookups of that product's
// tariff table (Ktrf.LXB of the system folder), the pack numbers and names and the period
// code of the fund's files. An edition whose rules differ gets a variant of its own name here.
#include <cstdint>
#include <string>

class THeadVar;

namespace pfr {

// The warning of the years the tables do not cover.
inline constexpr char PfrUpdateCaption[] = "Внимание!";
inline constexpr char PfrUpdateButton[] = "Продолжить";
inline constexpr char PfrUpdateText[] = "\rДля 2017 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r";

// The limit of the pension contribution base of Year as a decimal text; "0" after the warning
// for a year the table does not know.
std::string PensionBaseLimit(const std::string &Year);

// Whether the RSV-1 tariff code Tariff fits the insured-person category Category in Year
// (2010 to 2016; any other year: the warning, false).
bool TariffOfCategoryCheck(const std::string &Year, const std::string &Tariff,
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
