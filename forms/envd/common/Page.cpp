#include "forms/envd/common/Page.h"

#include "framework/storage/D060Cnst.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <cmath>

namespace envd {

// Keys and values are matched by position, so a new value needs its key at the same place as in
// TPageValue. The first 20 are the page's lines and the last 21 the address parts. A key too few
// would compile and leave a null pointer at the end.
const std::array<const char *, pvCount> PageKeys = {
    "П2_КВ",  "П2_ОКТМО", "П2_БД", "П2_К1",  "П2_К2",  "П2_П1", "П2_П2",  "П2_П3",  "П2_Д1",
    "П2_Д2",  "П2_Д3",    "П2_М1", "П2_М2",  "П2_М3",  "П2_Б1", "П2_Б2",  "П2_Б3",  "П2_БУ",
    "П2_%",   "П2_ЕН",    "П2_РС", "П2_РСН", "П2_РИ",  "П2_РР", "П2_РРН", "П2_РРС", "П2_РЙ",
    "П2_РЙН", "П2_РЙС",   "П2_РГ", "П2_РГН", "П2_РГС", "П2_РП", "П2_РПН", "П2_РПС", "П2_РУ",
    "П2_РУН", "П2_РУС",   "П2_РД", "П2_РО",  "П2_РК"};

namespace {

// Roubles per unit of the physical indicator per month, by activity code from 01.
std::array<int, D060ActivityCount> BaseYields = {7500, 7500, 12000, 50,   6000, 1500, 1800, 9000,
                                                 1800, 4500, 1000,  4500, 3000, 4000, 5000, 10000,
                                                 1000, 6000, 1200,  5000, 1000, 4500};

} // namespace

TAddressParts PageAddress(const TPage &Page) {
  TAddressParts parts;
  for (int i = 0; i < AddressPartCount; ++i)
    parts[size_t(i)] = Page[size_t(pvAddress + i)];
  return parts;
}

void PageAddressSet(TPage &Page, const TAddressParts &Parts) {
  for (int i = 0; i < AddressPartCount; ++i)
    Page[size_t(pvAddress + i)] = Parts[size_t(i)];
}

// Code "03" reads as 3 and takes entry 2, which is 12000. Anything that reads as less than 1 or
// more than the table's length gives an empty text.
std::string BaseYieldOf(const std::string &Code) {
  const int n = IntOfStr(StrTrim(Code));
  if (n < 1 || n > D060ActivityCount)
    return "";
  return StrOfInt(BaseYields[size_t(n - 1)]);
}

void BaseYieldYearSet(const std::string &Year) {
  // Entry 19 belongs to code 20. The table starts with the 2012 value, and PageCompute does not
  // call this for the Year it is given.
  BaseYields[19] = IntOfStr(StrTrim(Year)) == 2012 ? 5000 : 10000;
}

std::string MonthDaysOrDefault(const std::string &Days, const std::string &Length) {
  // The result is used as a divisor and is never zero. Length "30" with Days "12" gives "30";
  // Length "0" with Days "12" gives "12", so the month counts in full; two zeros give "1".
  if (IntOfStr(Length) != 0)
    return Length;
  if (IntOfStr(Days) != 0)
    return Days;
  return "1";
}

std::string MonthlyTaxBase(const std::string &BaseYield, const std::string &K1,
                           const std::string &K2, const std::string &Indicator,
                           const std::string &Days, const std::string &Length) {
  const long double x = FloatOfStr(BaseYield) * FloatOfStr(K1) * FloatOfStr(K2) *
                        FloatOfStr(Indicator) * IntOfStr(Days) /
                        IntOfStr(MonthDaysOrDefault(Days, Length));
  return StrOfFloat(0, x);
}

std::string TaxOfBaseCompute(const std::string &Base, const std::string &Rate) {
  return StrOfFloat(0, FloatOfStr(Base) * FloatOfStr(Rate) / 100);
}

std::string QuarterOfPeriod(const std::string &Period) {
  switch (IntOfStr(StrTrim(Period))) {
  case 22:
  case 54:
    return "2";
  case 23:
  case 55:
    return "3";
  case 24:
  case 56:
    return "4";
  default:
    return "1";
  }
}

std::string RateShown(const std::string &Rate) { return StrOfFloat(1, FloatOfStr(Rate)); }

std::string PageRate(const TPageEdition &Edition, const TPage &Page) {
  // Without the rate line a rate held in the page is ignored.
  return Edition.RateLine ? Page[pvRate] : std::string("15");
}

std::string PageLine100(const TPage &Page) {
  return NumStrSum3(Page[pvBase1], Page[pvBase2], Page[pvBase3]);
}

std::string PageLine110(const TPageEdition &Edition, const TPage &Page) {
  return TaxOfBaseCompute(Page[pvBase], PageRate(Edition, Page));
}

void PageMonthsCompute(TPage &Page) {
  // The month is added to the first index of each group, which works only while the three months
  // stand side by side in TPageValue.
  for (int m = 0; m < 3; ++m)
    Page[size_t(pvBase1 + m)] =
        MonthlyTaxBase(Page[pvBaseYield], Page[pvK1], Page[pvK2], Page[size_t(pvInd1 + m)],
                       Page[size_t(pvDays1 + m)], Page[size_t(pvLen1 + m)]);
}

void PageDaysSet(TPage &Page, const std::string &Year, const std::string &Quarter, bool KeepDays) {
  const int q = IntOfStr(Quarter);
  for (int m = 0; m < 3; ++m) {
    // Quarter 2 gives the months 4, 5 and 6. The month's length is the last two characters of the
    // date, so "20130430" gives "30".
    const std::string end = MonthEndYMD(IntOfStr(Year), 3 * q - 2 + m, "31");
    const std::string length = end.substr(end.size() - 2);
    std::string &days = Page[size_t(pvDays1 + m)];
    Page[size_t(pvLen1 + m)] = length;
    // In a month of 30 days an entered "12" stays, while "31", "0" or an empty value becomes "30".
    // Since days refers into the page, the change is made there directly.
    const int d = IntOfStr(StrTrim(days));
    if (!KeepDays || d < 1 || d > IntOfStr(length))
      days = length;
  }
}

void PageCompute(const TPageEdition &Edition, TPage &Page, const std::string &Year,
                 const std::string &Quarter, const std::string &K1) {
  Page[pvBaseYield] = BaseYieldOf(Page[pvCode]);
  Page[pvK1] = K1;
  PageDaysSet(Page, Year, Quarter);
  PageMonthsCompute(Page);
  Page[pvBase] = PageLine100(Page);
  Page[pvTax] = PageLine110(Edition, Page);
}

// Works on a copy, so the page's own parts keep their case. From index 3 to 17 the parts run in
// threes of code, name and abbreviation, so each name index in the loop has its abbreviation right
// after it; 18, 19 and 20 are house, building and flat.
std::string PageListAddress(const TAddressParts &Parts, bool HouseAsName) {
  TAddressParts p = Parts;
  const auto name = [](const std::string &s) { return StrFirstUpper(StrToLower(s)); };
  p[1] = name(p[1]);
  for (int i : {4, 7, 10, 13, 16}) {
    p[size_t(i)] = name(p[size_t(i)]);
    p[size_t(i + 1)] = StrToLower(p[size_t(i + 1)]);
  }
  if (HouseAsName)
    for (int i : {18, 19, 20})
      p[size_t(i)] = name(p[size_t(i)]);
  static const TAddressLineRows rows = {{{0, 1, 0, 1, -1, ""},
                                         {1, 0, -1, 2, -1, ""},
                                         {2, 2, 3, 4, 5, ""},
                                         {3, 2, 6, 7, 8, ""},
                                         {4, 2, 9, 10, 11, ""},
                                         {5, 2, 12, 13, 14, ""},
                                         {6, 2, 15, 16, 17, ""},
                                         {7, -2, -1, 18, -1, "д."},
                                         {8, -2, -1, 19, -1, "корп."},
                                         {9, -2, -1, 20, -1, "кв."}}};
  return AddressLineOf(p, ", ", false, rows);
}

} // namespace envd
