/*
 * Sets up section 6 for the 2015 form as a table of switches and texts over the shared edition.
 * The constructor hands the table to the base class, which holds the common behaviour, and then
 * supplies the maker of the pack window. A difference between years belongs in the table, where
 * the base can read it.
 */
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"

#include "forms/pfr/common/section6/Crim.h"

namespace pfrcalc15a {

// The saved packs are offered by their card files; a register copy is still taken when named.
const pfr::TSection6Table Section6Table2015 = {.CrimFields = pfr::CrimFields2015(),
                                               .Dismissed = true,
                                               .CountRight = false,
                                               .RateYearLast = 2016,
                                               .PersonMenus = true,
                                               .FileSeparator = true,
                                               .CorrectionsSplit = true,
                                               .TariffsParAfter = false,
                                               .TypeRowsApart = false,
                                               .AddressRequired = true,
                                               .PassTexts = pfr::PackPassTexts2015,
                                               .QuarterZeroRows = false,
                                               .UnreadPersonPassed = false,
                                               .XmlNamespace = true,
                                               .RestoreFilter = "(*s.LXB) Пачки|*s.LXB",
                                               .PrintTexts = pfr::Section6PrintTexts2015,
                                               .PrintRows = pfr::Section6PrintRows2015,
                                               .Statement = &pfr::PackStatement2015};

// The table is a global of this unit, so an edition has to be built after it has been initialised.
TSection6_15a::TSection6_15a(pfrlegacy::TLegacyEdition &Base)
    : TSection6Edition(Base, Section6Table2015) {
  // Each call makes a new window, owned by the caller. The lambda keeps this object's address, so
  // the edition must stay in place and outlive its use.
  PackWindowMake = [this] { return std::make_unique<pfr::TFormCrim>(*this); };
}

} // namespace pfrcalc15a
