/*
 * Turns the income and deduction rows of the tax card into the sections of a certificate.
 * RecordsOf scans a table and hands over each matching record with its trimmed key; RowOf makes a
 * row of it, completed from a TModRows that has to be built beforehand. TaxCardLetters then picks
 * the rate letters, and TaxCardSources builds a section for each through TaxCardLines and
 * TaxCardWithheld. The deduction rows are shared by all these sections and are emptied as they are
 * used, so a second pass over the same vector gives other lines.
 */
#include "forms/ndfl2/common/TaxCardRows.h"

#include "forms/common/Dbf.h"
#include "framework/storage/LxStr.h"

namespace ndfl2 {

// The order counts: RowOf takes these attributes by position, a[0] to a[2] for an income and a[0]
// and a[1] for a deduction.
const std::vector<std::string> ProfitModFields = {"NDFLRUS", "NDFLNOT", "NDFL2DED"},
                               DeductModFields = {"NDFLRUS", "NDFL2DED"};

// FEmpty is sized from FFields, which the class declares first and so is already filled. It gives
// an unknown code as many blank values as a known one, which keeps the indexing in RowOf within
// range.
TModRows::TModRows(TMOD_Use &Book, std::vector<std::string> Fields)
    : FFields(std::move(Fields)), FEmpty(FFields.size()) {
  // Without a file name nothing is scanned, and every code then gets the blank attributes.
  if (Book.FileName().empty())
    return;
  // The book's own handler is put back after the scan; the one set here refers to this
  // constructor's locals and must not outlive it.
  const auto saved = Book.OnScanRecord;
  Book.OnScanRecord = [this, &Book](TRERuve &Table) {
    if (!Book.ValidOn(Table))
      return;
    const std::string code = StrTrim(Table.FieldValue(Book.KeyField));
    // The first valid row of a code wins; later ones are ignored.
    if (FRows.count(code))
      return;
    std::vector<std::string> values;
    for (const std::string &f : FFields)
      values.push_back(StrTrim(Table.FieldValue(f)));
    FRows.emplace(code, std::move(values));
  };
  Book.Scan();
  Book.OnScanRecord = saved;
}

// The reference points into this object, so it may be used only while the object lives.
const std::vector<std::string> &TModRows::Of(const std::string &Code) const {
  const auto at = FRows.find(StrTrim(Code));
  return at == FRows.end() ? FEmpty : at->second;
}

namespace {

// The live records of Use whose YEAR (when given) matches, each through Take with its key.
void RecordsOf(TDBF_Use &Use, const std::string *Year,
               const std::function<void(const std::string &, TRERuve &)> &Take) {
  if (Use.FileName().empty())
    return;
  const auto saved = Use.OnScanRecord;
  Use.OnScanRecord = [&](TRERuve &Table) {
    // The table's year is trimmed, the caller's is compared as it stands and so must come without
    // blanks.
    if (Year && StrTrim(Table.FieldValue("YEAR")) != *Year)
      return;
    Take(StrTrim(Table.FieldValue(Use.KeyField)), Table);
  };
  Use.Scan();
  Use.OnScanRecord = saved;
}

// The columns count from 1 and the array from 0: with the prefix PROFIT, k = 0 reads PROFIT1 and k
// = 11 reads PROFIT12.
TMonthAmounts MonthsOf(const TRERuve &Table, const char *Prefix) {
  TMonthAmounts m;
  for (size_t k = 0; k < 12; ++k)
    m[k] = StrTrim(Table.FieldValue(Prefix + StrOfInt(int32_t(k + 1))));
  return m;
}

} // namespace

TZProRow TZProUse::RowOf(TRERuve &Table, const TModRows &Profit) {
  TZProRow r;
  r.Code = StrTrim(Table.FieldValue("PROFITC"));
  const std::vector<std::string> &a = Profit.Of(r.Code);
  r.Rus = a[0];
  r.Not = a[1];
  r.Ded2 = a[2];
  r.Months = MonthsOf(Table, "PROFIT");
  return r;
}

// Found rows are added to Rows, which is not emptied here: loading a second person without
// TableClear gives the rows of both.
void TZProUse::Load(const std::string &Key, const std::string *Year, const TModRows &Profit) {
  const std::string key = StrTrim(Key);
  RecordsOf(*this, Year, [&](const std::string &K, TRERuve &Table) {
    if (K == key)
      Rows.push_back(RowOf(Table, Profit));
  });
}

void TZProUse::TablesByKeyLoad(const std::string *Year, const TModRows &Profit,
                               std::map<std::string, std::vector<TZProRow>> &ByKey) {
  RecordsOf(*this, Year, [&](const std::string &K, TRERuve &Table) {
    ByKey[K].push_back(RowOf(Table, Profit));
  });
}

void TZProUse::TableLoad(const std::string &Key, const TModRows &Profit) {
  Load(Key, nullptr, Profit);
}

void TZProUse::TableOfYearLoad(const std::string &Key, const std::string &Year,
                               const TModRows &Profit) {
  Load(Key, &Year, Profit);
}

TZDedRow TZDedUse::RowOf(TRERuve &Table, const TModRows &Deduct) {
  TZDedRow r;
  r.Code = StrTrim(Table.FieldValue("DEDUCTC"));
  const std::vector<std::string> &a = Deduct.Of(r.Code);
  r.Rus = a[0];
  r.Ded2 = a[1];
  r.Months = MonthsOf(Table, "DEDUCT");
  return r;
}

void TZDedUse::Load(const std::string &Key, const std::string *Year, const TModRows &Deduct) {
  const std::string key = StrTrim(Key);
  RecordsOf(*this, Year, [&](const std::string &K, TRERuve &Table) {
    if (K == key)
      Rows.push_back(RowOf(Table, Deduct));
  });
}

void TZDedUse::TablesByKeyLoad(const std::string *Year, const TModRows &Deduct,
                               std::map<std::string, std::vector<TZDedRow>> &ByKey) {
  RecordsOf(*this, Year, [&](const std::string &K, TRERuve &Table) {
    ByKey[K].push_back(RowOf(Table, Deduct));
  });
}

void TZDedUse::TableLoad(const std::string &Key, const TModRows &Deduct) {
  Load(Key, nullptr, Deduct);
}

void TZDedUse::TableOfYearLoad(const std::string &Key, const std::string &Year,
                               const TModRows &Deduct) {
  Load(Key, &Year, Deduct);
}

// Order of first appearance is kept: incomes with Д, П, Д and a deduction with В give "ДПВ".
std::string TaxCardLetters(const std::vector<TZProRow> &Incomes,
                           const std::vector<TZDedRow> &Deductions) {
  std::string letters;
  const auto take = [&letters](const std::string &Rus) {
    if (!Rus.empty() && letters.find(Rus) == std::string::npos)
      letters += Rus;
  };
  for (const TZProRow &r : Incomes)
    take(r.Rus);
  for (const TZDedRow &d : Deductions)
    take(d.Rus);
  if (letters.empty() && !(Incomes.empty() && Deductions.empty()))
    letters = "П";
  return letters;
}

namespace {

// Blanks the row but leaves it in the vector, so pointers to and loops over its neighbours stay
// valid.
void UseUp(TZDedRow &Row) {
  Row.Code.clear();
  Row.Rus.clear();
  Row.Ded2.clear();
  Row.Months.fill(std::string());
}

} // namespace

std::vector<TSectionLine> TaxCardLines(const std::string &Rate, bool Resident,
                                       const std::vector<TZProRow> &Incomes,
                                       std::vector<TZDedRow> &Deductions, bool SumsCut,
                                       std::vector<std::string> *Log) {
  // With SumsCut both sides are compared as formatted money, so 0.004 equals zero; without it the
  // same sum counts.
  const auto counts = [SumsCut](const std::string &Sum) {
    return SumsCut ? StrOfMoney(MoneyOfStr(Sum)) != StrOfMoney(0) : NumStrNonZero(Sum);
  };
  std::vector<TSectionLine> lines;
  for (const TZProRow &r : Incomes) {
    TZDedRow *ded = nullptr;
    if (Resident) {
      // The "П" section also takes incomes whose letter is blank or is neither Д nor В, which is
      // why TaxCardLetters can fall back on "П".
      const bool belongs = r.Rus == Rate || (Rate == "П" && r.Rus != "Д" && r.Rus != "В");
      if (!belongs)
        continue;
      // The deduction is sought by the income's own letter, not by Rate: an income without a
      // letter in the "П" section pairs with a deduction without one.
      for (TZDedRow &d : Deductions)
        if (d.Rus == r.Rus && d.Ded2 == r.Ded2) {
          ded = &d;
          break;
        }
    } else if (r.Not != Rate) {
      continue;
    }
    for (size_t m = 0; m < 12; ++m) {
      // The income decides whether the month has a line; the paired deduction only adds to a line
      // that exists.
      if (!counts(r.Months[m]))
        continue;
      TSectionLine line{StrOfInt(int32_t(m + 1)), r.Code, r.Months[m], "", ""};
      if (ded && counts(ded->Months[m])) {
        line.DeductionCode = ded->Code;
        line.DeductionSum = ded->Months[m];
      }
      lines.push_back(line);
    }
    // Only after all twelve months, since the loop above still reads the row through ded.
    if (ded)
      UseUp(*ded);
  }
  if (!Resident || Rate != "П")
    return lines;
  for (TZDedRow &d : Deductions) {
    if (Log)
      Log->push_back("\"" + d.Code + "\"=" + d.Rus + " GSTax=" + Rate);
    // Rows used up above have a blank letter and drop out here, though the log has already named
    // them.
    if (d.Rus != Rate || (d.Ded2 != "С" && d.Ded2 != "И"))
      continue;
    // The whole year goes into one line: twelve months of 1400 give a single month-13 deduction of
    // 16800.
    long double sum = 0;
    for (const std::string &a : d.Months)
      sum += MoneyOfStr(a);
    lines.push_back({"13", "", "", d.Code, StrOfMoney(sum)});
    UseUp(d);
  }
  return lines;
}

std::string TaxCardWithheld(const std::string &Rate,
                            const std::function<std::string(const std::string &)> &Field) {
  static const std::map<std::string, const char *> columns = {
      {"П", "INCOME"}, {"Д", "INCINC"}, {"В", "INCDEP"}};
  const auto at = columns.find(Rate);
  if (at == columns.end())
    return "";
  // Each month is reduced to its whole part before adding: 130.75 and 20.50 give 150, not 151.
  int64_t sum = 0;
  for (int32_t m = 1; m <= 12; ++m)
    sum += IntOfStr(StrTrim(Field(at->second + StrOfInt(m))));
  return std::to_string(sum);
}

std::vector<TImportSource>
TaxCardSources(const std::string &Letters, bool Resident, const std::vector<TZProRow> &Incomes,
               std::vector<TZDedRow> &Deductions,
               const std::function<std::string(const std::string &)> &TaxField, bool SumsCut,
               std::vector<std::string> *Log) {
  std::vector<TImportSource> sources;
  for (const char letter : Letters) {
    const std::string rate(1, letter);
    TImportSource s;
    s.RateCode = rate;
    s.Lines = TaxCardLines(rate, Resident, Incomes, Deductions, SumsCut, Log);
    s.Withheld = TaxCardWithheld(rate, TaxField);
    sources.push_back(std::move(s));
  }
  return sources;
}

} // namespace ndfl2
