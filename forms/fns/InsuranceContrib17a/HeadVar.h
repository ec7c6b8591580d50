#pragma once
// The globals of the 2017 contributions calculation: the social insurance family's globals
// with the yearly base limits, the quarter-end month of a period, the tariff codes of the form
// with their rates and payer categories, the lookups of the funds product's tariff book and
// the other products' folders. The person editors bind the outside modules they call.
#include "framework/output/HeadVar.h"

#include <string>

namespace insurancecontrib17a {

// The rates of one tariff code in a year, percent as decimal texts written as the table has
// them ("2.0", "0"), and its three payer categories, each led by a comma.
struct TTariffRates {
  std::string Description, Categories;
  std::string RateOPS, RateOPSOver, RateOMS, RateOSS, RateOSSForeign;
};

class THeadVar : public THeadVarFss {
public:
  THeadVar();

  // The yearly limit of the pension (and of the social insurance) contribution base; "0"
  // after the update notice for a year the table does not know.
  static void PensionBaseLimit(const std::string &Year, std::string &Limit);
  static void SocialBaseLimit(const std::string &Year, std::string &Limit);
  // The last month ("03", "06", "09", "12") of a period code; empty after the error notice
  // for an unknown code.
  static void PeriodEndMonth(const std::string &Period, std::string &Month);
  // The quarter index (0 the first quarter .. 3 the year) of a period code; -1 for a code the
  // table does not know, without a notice.
  static int PeriodIndexOf(const std::string &Period);
  // Why the form does not serve Year (before 2017, after 2018); empty for 2017 and 2018.
  static std::string YearRefusal(const std::string &Year);
  // The rates of a tariff code of the form in Year. False only for a year outside 2017-2018
  // (the description then says why, and ShowMessage shows it); a code the year does not list
  // answers true with "НЕИЗВЕСТНЫЙ КОД ТАРИФА!" and empty rates.
  static bool TariffRatesOfCode(const std::string &Year, const std::string &Code,
                                TTariffRates &Rates, bool ShowMessage);

  // The payer category (КАТ) and the tariff code (СВЗ) of the funds product's contribution
  // code Code in force on Date, from Ktrf.LXB of the system folder; false, the value unchanged,
  // when no record holds it or the book cannot be read.
  bool FindCategoryOfTariff(const std::string &Date, const std::string &Code,
                            std::string &Category) const {
    return FindFieldOfTariff(Date, Code, "КАТ", Category);
  }
  bool FindSvzOfTariff(const std::string &Date, const std::string &Code,
                       std::string &Tariff) const {
    return FindFieldOfTariff(Date, Code, "СВЗ", Tariff);
  }

  // The other products' folders, each only looked up (house decision 4): the data folders
  // below the system folder's parent, as the family finds them, and the products' own folders
  // (PathProducts, PathMirvan, PathOrdel, PathVesk10) below the program folder's parent. A
  // missing one is left empty, for the import to name it, and stops none of the others. True
  // only when every one was found.
  bool ProductFoldersSet();
};

} // namespace insurancecontrib17a
