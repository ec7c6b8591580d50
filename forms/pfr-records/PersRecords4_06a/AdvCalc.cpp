/*
 * Works on tables whose sums stay texts: each sum is parsed, changed and written back as text, and
 * nothing is kept between calls. DebtEndCalc builds a new table and leaves its inputs alone, while
 * the accrual take-over, sorting and zero-row removal change the table they are given. The check
 * only reads, and points to rows by their index. Years are matched as text when sums are gathered
 * but compared as integers when rows are sorted or checked.
 */
#include "forms/pfr-records/PersRecords4_06a/AdvCalc.h"

#include "framework/storage/LxStr.h"

#include <algorithm>
#include <optional>

namespace persrecords4_06a {

namespace {

const std::string CR = "\r";

TAdvRow ZeroRow(const std::string &Year) { return {Year, {"0", "0", "0"}}; }

// A new row goes to the end, so the table needs sorting afterwards. The reference lasts only until
// the next row is added, and with duplicate years the first row is the one found.
TAdvRow &YearRow(TAdvTable &Table, const std::string &Year) {
  for (TAdvRow &r : Table)
    if (r.Key == Year)
      return r;
  Table.push_back(ZeroRow(Year));
  return Table.back();
}

// Every sum below 1 as a whole number.
bool AllBelowOne(const TAdvRow &Row) {
  return std::all_of(Row.Sums.begin(), Row.Sums.end(),
                     [](const std::string &s) { return IntOfStr(s) < 1; });
}

std::string Period(int32_t Year) { return CR + "Отчетный период: " + StrOfInt(Year) + " год" + CR; }

} // namespace

// The outer order follows TAdvTableIndex, so the two must be changed together.
const std::array<std::array<const char *, 4>, AdvTableCount> AdvTableKeys = {{
    {"Т1Г", "Т1С", "Т1Н", "Т1Д"},
    {"Т2П", "Т2С", "Т2Н", "Т2Д"},
    {"Т3Г", "Т3С", "Т3Н", "Т3Д"},
    {"Т4Г", "Т4С", "Т4Н", "Т4Д"},
}};

// "1234.50" becomes "1235" and "1234.49" becomes "1234". An existing first row keeps its key, and
// rows after it are left as they are.
void AccruedTake(TAdvTable &Accrued, const std::array<std::string, 3> &Sums) {
  std::array<std::string, 3> whole;
  for (size_t i = 0; i < 3; ++i)
    whole[i] = StrOfFloatHalfUp(0, FloatOfStrDigits(Sums[i]));
  if (Accrued.empty())
    Accrued.push_back({"Р", whole});
  else
    Accrued[0].Sums = whole;
}

void TableSort(TAdvTable &Table) {
  std::stable_sort(Table.begin(), Table.end(), [](const TAdvRow &a, const TAdvRow &b) {
    return IntOfStr(a.Key) < IntOfStr(b.Key);
  });
}

TAdvTable DebtEndCalc(const TAdvTable &Start, const TAdvTable &Accrued, const TAdvTable &Paid,
                      const std::string &ReportYear) {
  TAdvTable end;
  for (const TAdvRow &r : Start) {
    TAdvRow copy = r;
    for (std::string &s : copy.Sums)
      s = StrOfInt(IntOfStr(s));
    end.push_back(copy);
  }
  // A year without a row starts from zeros, so a payment of 300 for it gives -300, which the carry
  // below treats as an overpayment.
  const auto apply = [&end](const std::string &Year, const TAdvRow &From, int Sign) {
    TAdvRow &to = YearRow(end, Year);
    for (size_t i = 0; i < 3; ++i)
      to.Sums[i] = StrOfInt(IntOfStr(to.Sums[i]) + Sign * IntOfStr(From.Sums[i]));
  };
  // Accrued keys are signs, not years, so every accrued row is added to the report year.
  for (const TAdvRow &r : Accrued)
    apply(ReportYear, r, 1);
  for (const TAdvRow &r : Paid)
    apply(r.Key, r, -1);
  // The carry goes from row to row, so years appended above must be in place first, or an
  // overpayment would pass to the wrong year.
  TableSort(end);
  std::array<std::optional<int32_t>, 3> carry;
  for (TAdvRow &r : end)
    for (size_t i = 0; i < 3; ++i) {
      // Each of the three sums carries on its own, into the next row present even if years are
      // skipped. With -50 in 2009 and 100 in 2010, 2009 becomes 0 and 2010 becomes 50; with 20 in
      // 2010 instead, 2010 becomes 0 and -30 goes on.
      const int32_t value = IntOfStr(r.Sums[i]) + carry[i].value_or(0);
      carry[i].reset();
      if (value < 0)
        carry[i] = value;
      r.Sums[i] = StrOfInt(value < 0 ? 0 : value);
    }
  int32_t last = end.empty() ? IntOfStr(ReportYear) : IntOfStr(end.back().Key);
  // For report year 2010 and a last row of 2008 that leaves -30, zero rows are added for 2009 and
  // 2010, and 2011 gets -30. This added row is the only one that can hold a negative sum.
  if (std::any_of(carry.begin(), carry.end(), [](const auto &c) { return c.has_value(); })) {
    while (IntOfStr(ReportYear) > last)
      end.push_back(ZeroRow(StrOfInt(++last)));
    TAdvRow over{StrOfInt(last + 1), {}};
    for (size_t i = 0; i < 3; ++i)
      over.Sums[i] = StrOfInt(carry[i].value_or(0));
    end.push_back(over);
  }
  TableSort(end);
  return end;
}

void TableNormalize(TAdvTable &Table) {
  // The comparison is between texts at two decimals, so "0" and "0.00" both count as zero, while a
  // row with one sum of "0.01" or "-5" stays.
  std::erase_if(Table, [](const TAdvRow &r) {
    return std::all_of(r.Sums.begin(), r.Sums.end(), [](const std::string &s) {
      return StrOfFloat(2, FloatOfStr(s)) == StrOfFloat(2, 0);
    });
  });
}

std::vector<TAdvQuestion> StatementQuestions(const std::array<TAdvTable, AdvTableCount> &Tables,
                                             const std::string &ReportYear) {
  const int32_t y = IntOfStr(ReportYear);
  std::vector<TAdvQuestion> out;
  // An empty text from Ask means no question, so a row raises at most one. The index is the row's
  // place in the table as passed, so it holds only while that order is unchanged.
  const auto rows = [&](int Table, const auto &Ask) {
    for (size_t i = 0; i < Tables[size_t(Table)].size(); ++i) {
      const std::string text = Ask(Tables[size_t(Table)][i]);
      if (!text.empty())
        out.push_back({Table, int(i), text});
    }
  };
  // For report year 2010, a 2011 row is questioned, and so is a 2010 row with any sum of 1 or
  // more; a 2010 row of "-100", "0", "0" passes.
  rows(AdvStart, [y](const TAdvRow &r) -> std::string {
    const int32_t year = IntOfStr(r.Key);
    if (year > y)
      return Period(y) + "Задолженность на начало отчетного периода" + CR + "за " + r.Key +
             " год не может быть!" + CR;
    if (year == y && !AllBelowOne(r))
      return Period(y) + "Задолженность на начало отчетного периода" + CR +
             "за этот же год может быть только отрицательной" + CR +
             "(перешедшая с предыдущего периода переплата)!" + CR;
    return "";
  });
  rows(AdvPaid, [y](const TAdvRow &r) -> std::string {
    if (IntOfStr(r.Key) > y)
      return Period(y) + "Уплачено может быть только за текущий" + CR + "или предыдущий периоды!" +
             CR;
    return "";
  });
  // The limit is one year later than for the opening debt, because DebtEndCalc may put a remaining
  // overpayment in the year after the report year. For 2010, a 2011 row with -30 passes, one with
  // 30 is questioned, and so is any 2012 row.
  rows(AdvEnd, [y](const TAdvRow &r) -> std::string {
    const int32_t year = IntOfStr(r.Key);
    if (year > y + 1)
      return Period(y) + "Задолженность на конец отчетного периода" + CR + "за " + r.Key +
             " год не может быть!" + CR;
    if (year == y + 1 && !AllBelowOne(r))
      return Period(y) + "Задолженность на конец отчетного периода" + CR +
             "за следующий год может быть только отрицательной" + CR +
             "(переходящая на следующий период переплата)!" + CR;
    return "";
  });
  return out;
}

} // namespace persrecords4_06a
