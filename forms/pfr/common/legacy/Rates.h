#pragma once
// The contribution rates of the legacy person cards: the tariff of a year and payer category
// that the editors' calculation applies, and the payroll contributions of a pack's period
// worked out over the rate rows of VozPf.LXB.
#include "forms/pfr/common/VozPfBook.h"
#include "forms/pfr/common/legacy/PackUse.h"

#include <memory>
#include <string>
#include <vector>

class TLxBInfo;

namespace pfrlegacy {

// An amount as the cards keep it: two decimals, no blanks.
std::string AmountText(long double X);

// Percent texts: the whole rate of persons born in 1966 or earlier, the insurance and funded
// rates of the younger ones; the tariff code of two digits.
struct TRates {
  std::string R66, S67, N67, Code;
};
// The rates of 2010 to 2013; any other year is refused with a box and Rates unchanged.
bool RatesGet(const std::string &Year, const std::string &Category, TRates &Rates);
// The same tables as the personal records of 2013 read them: Rates starts as the general 26,
// 20 and 6 without a code, which a year outside 2010 to 2013 keeps after its own box.
bool FindRatesOfCategory(const std::string &Year, const std::string &Category, TRates &Rates);

// The rates of the SZV-6 records of 2010 to 2012 by payer category: the insurance and
// accumulation parts of persons born in 1966 or earlier and of the younger ones, the federal
// and territorial medical rates, the rate group and the tariff code the cards carry. Rates
// starts as the general 26, 0, 20, 6, 5.1, 0 without codes, which a later year keeps after its
// box.
struct TCategoryRates {
  std::string InsuranceOld, AccumulationOld, InsuranceYoung, AccumulationYoung, Ffoms, Tfoms,
      RateGroup, TariffCode;
};
bool FindRatesOfCategory2012(const std::string &Year, const std::string &Category,
                             TCategoryRates &Rates);
// The same as the person cards' editor reads them, with the tariff code as Code.
bool RatesOfCategory2012(const std::string &Year, const std::string &Category, TRates &Rates);

// The first row of the rate book valid on Date (YYYYMMDD) for the year of birth, the base and
// the tariff code.
using TVozPfRow = pfr::TVozPfRow;
bool VozPfRowFind(const std::string &File, const std::string &Base, const std::string &BirthYear,
                  const std::string &Date, const std::string &Tariff, TVozPfRow &Row);
// The rows of a rate book in file order. Nothing when the book is missing or does not open.
// While a TVozPfHold of the file lives, the rows it read once; otherwise the file is read.
using TVozPfBookRow = pfr::TVozPfBookRow;
std::shared_ptr<const std::vector<TVozPfBookRow>> VozPfBook(const std::string &File);
// While one lives, the lookups of its book answer from the rows it read once (an import asks
// the book for every person); lookups of other files read their file as before.
class TVozPfHold {
public:
  explicit TVozPfHold(const std::string &File);
  ~TVozPfHold();
  TVozPfHold(const TVozPfHold &) = delete;
  TVozPfHold &operator=(const TVozPfHold &) = delete;

private:
  bool HeldOwner = false;
};
// The insurance and funded part on a base: the fixed sums of the row plus its rates on the
// base, the rates only for a row without a lower bound; "0" for both without a row.
void VozPfContrib(const std::string &File, const std::string &Date, const std::string &BirthYear,
                  const std::string &Base, const std::string &Tariff, std::string &Insurance,
                  std::string &Funded);

// The contributions of the pack's period from a person's payroll record: per month of the
// period its payments P, the payments under accrual codes E and the running base S from the
// period's first month, and the parts on the whole period's base; the year's months before
// the period summed the same way.
struct TPayrollContrib {
  std::vector<int> Months;
  std::vector<std::string> P, E, S;
  std::string BeforeP = "0.00", BeforeE = "0.00", BeforeS = "0.00";
  std::string Insurance = "0", Funded = "0";
};
TPayrollContrib PayrollContribCalc(const std::string &File, const TPackContext &Pack,
                                   TLxBInfo &Payroll, const std::string &BirthYear);

} // namespace pfrlegacy
