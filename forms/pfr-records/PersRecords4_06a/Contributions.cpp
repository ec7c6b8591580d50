#include "forms/pfr-records/PersRecords4_06a/Contributions.h"

#include "forms/pfr/common/legacy/Rates.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <algorithm>
#include <array>

namespace persrecords4_06a {

namespace {

const TLxNumRules &Num = NumRulesDigits;

long double F(const std::string &Text) { return Num.FloatOfStr(Text); }
std::string S(int32_t Decimals, long double X) { return Num.StrOfFloat(Decimals, X); }

// The year's total of a monthly key, month by month, two decimals at each step.
std::string YearTotal(const TDedUzavPerson &Person, const std::string &Key) {
  const std::array<std::string, 12> months = Person.Months(Key);
  // Empty texts add up to zero, written with its two decimals (most keys have no month).
  if (std::all_of(months.begin(), months.end(), [](const std::string &m) { return m.empty(); }))
    return "0.00";
  std::string total;
  for (const std::string &month : months)
    total = Num.NumStrSumAt(2, total, month);
  return total;
}

struct TRateRow {
  long double Ins = 0.1L, Sav = 0.04L, FixedIns = 0, FixedSav = 0, Threshold = 0;
};

// The first row of the book valid on the date for the birth year and category; Regressive
// also asks that its bounds hold Base. False, Row unchanged, without a book or a row.
bool RateFind(const TContributionsIn &In, const std::string *Base, TRateRow &Row) {
  const auto rows = pfrlegacy::VozPfBook(In.VozPfFile);
  if (!rows)
    return false;
  const auto fill = [](const std::string &Text, char C, size_t N) {
    return StrPadRight(Text, C, int32_t(N)).substr(0, N);
  };
  for (const pfrlegacy::TVozPfBookRow &r : *rows) {
    if (!r.Loaded)
      continue;
    bool found = fill(r.Start, '0', 8) <= In.PeriodBegin && In.PeriodBegin <= fill(r.End, '9', 8) &&
                 fill(r.BornFrom, '0', 4) <= In.BirthYear &&
                 In.BirthYear <= fill(r.BornTo, '9', 4) && r.Tariff == In.Category;
    if (found && Base) {
      const long double b = F(*Base);
      found = (r.Mins.empty() || F(r.Mins) <= b) && (r.Max.empty() || b <= F(r.Max));
    }
    if (!found)
      continue;
    Row.Ins = F(r.Shv) / 100;
    Row.Sav = F(r.Nak) / 100;
    if (Base) {
      Row.FixedIns = F(r.Sshv);
      Row.FixedSav = F(r.Snak);
      Row.Threshold = F(r.Mins) - 1;
    }
    return true;
  }
  return false;
}

} // namespace

std::string BirthYearOf(const std::string &BirthDate) {
  return StrPadLeft(StrTrim(BirthDate).substr(0, 4), '0', 4);
}

TContributions ContributionsCalc(const TContributionsIn &In, const TDedUzavPerson &Person) {
  const auto t = [&Person](const char *Key) { return F(YearTotal(Person, Key)); };
  TRateRow rate;
  RateFind(In, nullptr, rate);
  // The second deduction is none: "245П2" counts once, since taking its total off twice would
  // take the same sums off the base twice and lower both parts wrongly.
  const long double d = 0;
  const std::string b1 =
      S(2, t("ВС") - t("236П3") - t("П238") - t("ПОД") - t("МАТ") - t("ФСС") - t("245П2"));
  const std::string b2 = S(2, F(b1) - d);
  const std::string partIns = S(4, F(b2) * rate.Ins), partSav = S(4, F(b2) * rate.Sav);
  const std::string c = S(2, t("СП") - t("СП236") - t("СП238") - t("СПОД") - t("СМАТ") - t("СФСС"));
  const long double base = F(b2) + F(c);
  TContributions out;
  if (base > 280000) {
    const std::string baseText = S(2, base);
    TRateRow regressive = rate;
    regressive.FixedIns = regressive.FixedSav = regressive.Threshold = 0;
    RateFind(In, &baseText, regressive);
    const long double over = F(baseText) - regressive.Threshold;
    out.Insurance = S(2, over * regressive.Ins + regressive.FixedIns);
    out.Savings = regressive.Sav == 0 ? "0.00" : S(2, over * regressive.Sav + regressive.FixedSav);
  } else {
    out.Insurance = S(2, F(c) * rate.Ins + F(partIns));
    out.Savings = S(2, F(c) * rate.Sav + F(partSav));
  }
  return out;
}

} // namespace persrecords4_06a
