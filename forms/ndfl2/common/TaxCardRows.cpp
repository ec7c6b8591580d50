#include "forms/ndfl2/common/TaxCardRows.h"

#include "forms/common/Dbf.h"
#include "framework/storage/LxStr.h"

namespace ndfl2 {

const std::vector<std::string> ProfitModFields = {"NDFLRUS", "NDFLNOT", "NDFL2DED"},
                               DeductModFields = {"NDFLRUS", "NDFL2DED"};

TModRows::TModRows(TMOD_Use &Book, std::vector<std::string> Fields)
    : FFields(std::move(Fields)), FEmpty(FFields.size()) {
  if (Book.FileName().empty())
    return;
  const auto saved = Book.OnScanRecord;
  Book.OnScanRecord = [this, &Book](TRERuve &Table) {
    if (!Book.ValidOn(Table))
      return;
    const std::string code = StrTrim(Table.FieldValue(Book.KeyField));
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

const std::vector<std::string> &TModRows::Of(const std::string &Code) const {
  const auto at = FRows.find(StrTrim(Code));
  return at == FRows.end() ? FEmpty : at->second;
}

namespace {

// The live records of Use whose key (and, when given, YEAR) match, each through Take.
void RecordsOf(TDBF_Use &Use, const std::string &Key, const std::string *Year,
               const std::function<void(TRERuve &)> &Take) {
  if (Use.FileName().empty())
    return;
  const auto saved = Use.OnScanRecord;
  Use.OnScanRecord = [&](TRERuve &Table) {
    if (StrTrim(Table.FieldValue(Use.KeyField)) != StrTrim(Key))
      return;
    if (Year && StrTrim(Table.FieldValue("YEAR")) != *Year)
      return;
    Take(Table);
  };
  Use.Scan();
  Use.OnScanRecord = saved;
}

TMonthAmounts MonthsOf(const TRERuve &Table, const char *Prefix) {
  TMonthAmounts m;
  for (size_t k = 0; k < 12; ++k)
    m[k] = StrTrim(Table.FieldValue(Prefix + StrOfInt(int32_t(k + 1))));
  return m;
}

} // namespace

void TZProUse::Load(const std::string &Key, const std::string *Year, const TModRows &Profit) {
  RecordsOf(*this, Key, Year, [&](TRERuve &Table) {
    TZProRow r;
    r.Code = StrTrim(Table.FieldValue("PROFITC"));
    const std::vector<std::string> &a = Profit.Of(r.Code);
    r.Rus = a[0];
    r.Not = a[1];
    r.Ded2 = a[2];
    r.Months = MonthsOf(Table, "PROFIT");
    Rows.push_back(r);
  });
}

void TZProUse::TableLoad(const std::string &Key, const TModRows &Profit) {
  Load(Key, nullptr, Profit);
}

void TZProUse::TableOfYearLoad(const std::string &Key, const std::string &Year,
                               const TModRows &Profit) {
  Load(Key, &Year, Profit);
}

void TZDedUse::Load(const std::string &Key, const std::string *Year, const TModRows &Deduct) {
  RecordsOf(*this, Key, Year, [&](TRERuve &Table) {
    TZDedRow r;
    r.Code = StrTrim(Table.FieldValue("DEDUCTC"));
    const std::vector<std::string> &a = Deduct.Of(r.Code);
    r.Rus = a[0];
    r.Ded2 = a[1];
    r.Months = MonthsOf(Table, "DEDUCT");
    Rows.push_back(r);
  });
}

void TZDedUse::TableLoad(const std::string &Key, const TModRows &Deduct) {
  Load(Key, nullptr, Deduct);
}

void TZDedUse::TableOfYearLoad(const std::string &Key, const std::string &Year,
                               const TModRows &Deduct) {
  Load(Key, &Year, Deduct);
}

} // namespace ndfl2
