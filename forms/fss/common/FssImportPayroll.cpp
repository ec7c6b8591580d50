// The payroll stage of the 2011-2014 forms' import: the benefits the fund pays, from the payroll
// product's month totals into table 2.
#include "forms/common/PayrollReaders.h"
#include "forms/fss/common/FssImport.h"
#include "framework/storage/LxStr.h"

#include <algorithm>
#include <set>

namespace fss {

namespace {

// The items of a comma-separated list as they are written (blanks count): the texts before the
// first comma, between the commas and after the last one, so "3,26," ends with an empty item.
std::vector<std::string> ListItems(const std::string &List) {
  std::vector<std::string> items;
  for (size_t from = 0; !List.empty();) {
    const size_t comma = List.find(',', from);
    items.push_back(List.substr(from, comma == std::string::npos ? comma : comma - from));
    if (comma == std::string::npos)
      break;
    from = comma + 1;
  }
  return items;
}

} // namespace

bool FssPayrollRead(const TPayrollEdition &E, const std::string &Folder, const std::string &Year,
                    int Months, const std::function<std::string(const std::string &Cell)> &Codes,
                    TPayrollResult &Out) {
  Out = {};
  TPayrollResult got;
  const auto refuse = [&Out](const std::string &File) {
    Out.Unopened = File;
    return false;
  };
  // The fund's benefits: the kinds of that class; without the file no total is one. A kinds
  // file or a month's totals that is not there is named with the other missing files rather
  // than met by the record engine's open error (house decision 7: a step that failed says so).
  std::vector<std::string> benefits;
  const std::string kinds = AccrualKindsFile(Folder, Year, E.KindsFile);
  if (!TForeignBase(kinds).Available())
    got.Missing.push_back(kinds.empty() ? E.KindsFile : kinds);
  else if (!AccrualCodesOfClass(kinds, AccrualClassFundBenefit, benefits))
    return refuse(kinds);
  // The rows' lists, read once.
  std::vector<std::vector<std::string>> lists;
  for (const TPayrollRow &r : E.Rows)
    lists.push_back(ListItems(Codes(r.Codes)));
  // Every cell's value; counts and integer sums are written as integers.
  std::map<std::string, long double> values;
  std::set<std::string> integers;
  const auto count = [&](const std::string &Key) {
    values[Key] += 1;
    integers.insert(Key);
  };
  // Each addition written with two decimals and read back, as the cells hold their sums.
  const auto add = [&E, &values](const std::string &Key, const std::string &Value) {
    values[Key] = E.NumRules->FloatOfStr(
        E.NumRules->StrOfFloat(2, values[Key] + E.NumRules->FloatOfStr(Value)));
  };
  std::vector<std::set<std::string>> paid(E.Rows.size());
  for (int month = 1; month <= std::min(Months, 12); ++month) {
    const std::string file = PayTotalsFile(Folder, Year, month);
    std::vector<TPayTotal> totals;
    if (!TForeignBase(file).Available()) {
      got.Missing.push_back(
          file.empty() ? MonthKey("PayTotals", month, TMonthKey::TwoDigits) + ".LXB" : file);
      continue;
    }
    if (!PayTotalsRead(file, totals))
      return refuse(file);
    for (const TPayTotal &t : totals) {
      const std::string code = StrTrim(t.Accrual);
      if (std::find(benefits.begin(), benefits.end(), code) == benefits.end())
        continue;
      bool matched = false;
      for (size_t i = 0; i < E.Rows.size() && !matched; ++i) {
        const TPayrollRow &r = E.Rows[i];
        for (const std::string &item : lists[i]) {
          if (item != code)
            continue;
          matched = true;
          if (!r.Count.empty() && !r.Recipients)
            count(r.Count);
          if (r.DaysCounted)
            count(r.Days);
          else
            add(r.Days, t.Days);
          add(r.Sum, t.Sum);
        }
        if (matched && r.Recipients && paid[i].insert(StrTrim(t.Person)).second)
          count(r.Count);
      }
      if (!matched) {
        const bool none = std::all_of(lists.begin(), lists.end(),
                                      [](const std::vector<std::string> &L) { return L.empty(); });
        const long times =
            E.UnlistedEachKind && none ? std::count(benefits.begin(), benefits.end(), code) : 1;
        for (long k = 0; k < times; ++k) {
          got.Unlisted.push_back(code);
          got.UnlistedMonth.push_back(month);
        }
      }
    }
  }
  for (const TPayrollDerived &d : E.Derived) {
    long double v = d.Replaced ? 0 : values[d.Target];
    for (const std::string &s : d.Sources)
      if (const auto i = values.find(s); i != values.end())
        v = d.Integer ? v + i->second
                      : E.NumRules->FloatOfStr(E.NumRules->StrOfFloat(2, v + i->second));
    values[d.Target] = v;
    if (d.Integer)
      integers.insert(d.Target);
    else
      integers.erase(d.Target);
  }
  for (const auto &[key, v] : values)
    got.Cells[key] = integers.count(key) ? StrOfInt(int(v)) : E.NumRules->StrOfFloat(2, v);
  Out = std::move(got);
  return true;
}

} // namespace fss
