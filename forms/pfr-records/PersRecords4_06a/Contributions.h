#pragma once
// The accrued insurance and savings parts of an imported person: the year's monthly totals of
// the person's DedUzav.LXB record (the personnel product's layout, bare month numbers), with
// the rates of VozPf.LXB looked up by date, birth year and payer category. Numbers are read
// leniently (sign, digits, point; other characters skipped) and written rounded half up.
#include "forms/common/FundsReaders.h"

#include <string>

namespace persrecords4_06a {

struct TContributionsIn {
  std::string VozPfFile;   // the rates book; missing: 10% and 4%
  std::string PeriodBegin; // YYYYMMDD, the date the rate row must cover
  std::string BirthYear;   // four characters
  std::string Category;    // the pack's payer category, ПРД of the row
};
struct TContributions {
  std::string Insurance, Savings;
};

// The base of the year is the payments less their deductions ("245П2" taken once; the totals of
// "238П3" and "П239" take part in nothing) plus the special payments less theirs; a base
// above 280000 is taken on the regressive row that holds it.
TContributions ContributionsCalc(const TContributionsIn &In, const TDedUzavPerson &Person);

// The person's birth year: the first four characters of the trimmed birth date, filled on the
// left with "0".
std::string BirthYearOf(const std::string &BirthDate);

} // namespace persrecords4_06a
