#pragma once
// One Section 2 page of an imputed income tax declaration: its 41 values in the order of
// their keys in the record, and the computations of its lines. The activity table gives each
// activity code its base yield; the code-20 entry follows the year (BaseYieldYearSet), one
// table per module, shared by every page opened.
#include "framework/modules/DllAddrDir08a.h"

#include <array>
#include <string>

namespace envd {

enum TPageValue {
  pvCode, // line 010, "01" ... "22"
  pvOktmo,
  pvBaseYield, // line 040
  pvK1,
  pvK2,
  pvInd1, // physical indicator of months 1-3
  pvInd2,
  pvInd3,
  pvDays1, // days of activity
  pvDays2,
  pvDays3,
  pvLen1, // days in the month
  pvLen2,
  pvLen3,
  pvBase1, // tax base of the month
  pvBase2,
  pvBase3,
  pvBase,    // line 100
  pvRate,    // line 105
  pvTax,     // line 110
  pvAddress, // the 21 address parts from here, in the address directory's order
  pvCount = pvAddress + AddressPartCount,
};

using TPage = std::array<std::string, pvCount>;

// The record keys of the page values, in the order above.
extern const std::array<const char *, pvCount> PageKeys;

TAddressParts PageAddress(const TPage &Page);
void PageAddressSet(TPage &Page, const TAddressParts &Parts);

// The activity table: the base yield of an activity code ("01" ... "22", read as an integer
// from 1) as an integer text; empty for a code outside the table.
std::string BaseYieldOf(const std::string &Code);
// Code 20 yields 5000 in 2012 and 10000 in every other year.
void BaseYieldYearSet(const std::string &Year);

// The days in the month when not 0, else the days of activity when not 0, else "1".
std::string MonthDaysOrDefault(const std::string &Days, const std::string &Length);
// Base yield x K1 x K2 x indicator x days of activity / MonthDaysOrDefault, whole roubles.
std::string MonthlyTaxBase(const std::string &BaseYield, const std::string &K1,
                           const std::string &K2, const std::string &Indicator,
                           const std::string &Days, const std::string &Length);
// Base x rate / 100, whole roubles.
std::string TaxOfBaseCompute(const std::string &Base, const std::string &Rate);
// The quarter "1" ... "4" of a period code: 21/51, 22/54, 23/55, 24/56; any other "1".
std::string QuarterOfPeriod(const std::string &Period);
// The rate as the field shows it on leaving: one decimal, "0.0" for none.
std::string RateShown(const std::string &Rate);

// Where an edition's page differs: the rate of line 105 is typed on the page, or the earlier
// build's fixed 15 %.
struct TPageEdition {
  bool RateLine;
};

// The rate the page's tax is computed with.
std::string PageRate(const TPageEdition &Edition, const TPage &Page);
// Line 100: the sum of the three monthly bases.
std::string PageLine100(const TPage &Page);
// Line 110 from line 100 as it stands.
std::string PageLine110(const TPageEdition &Edition, const TPage &Page);
// The monthly bases from the lines above them.
void PageMonthsCompute(TPage &Page);
// Days in each month of the quarter of Year, and the days of activity the same; with KeepDays
// the days of activity already entered (1 to the month's length) stay, so that a month worked
// in part is not taxed in full, and only empty or larger ones take the length.
void PageDaysSet(TPage &Page, const std::string &Year, const std::string &Quarter,
                 bool KeepDays = true);
// The page's "Расчет": the base yield of its code, K1, the days, the monthly bases, lines 100
// and 110.
void PageCompute(const TPageEdition &Edition, TPage &Page, const std::string &Year,
                 const std::string &Quarter, const std::string &K1);

// The address line of the page list: names with a capital first letter, abbreviations in
// lower case, "д.", "корп." and "кв." before the house, building and flat, which HouseAsName
// writes as the names (else as they are).
std::string PageListAddress(const TAddressParts &Parts, bool HouseAsName);

} // namespace envd
