#include "forms/common/PayrollReaders.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

std::string PayTotalsFile(const std::string &DataFolder, const std::string &Year, int Month) {
  return YearFile(DataFolder, Year, MonthKey("PayTotals", Month, TMonthKey::TwoDigits) + ".LXB");
}

bool PayTotalsRead(const std::string &FileName, std::vector<TPayTotal> &Out) {
  const size_t before = Out.size();
  const bool read = TForeignBase(FileName).ForEach([&](TLxBase &base) {
    Out.push_back({base.FieldGet("НАЧ", ""), base.FieldGet("КОД", ""), base.FieldGet("ПРМ", ""),
                   base.FieldGet("СУМ", "")});
    return true;
  });
  if (!read)
    Out.resize(before); // a part of a file is no month's totals
  return read;
}

std::string AccrualKindsFile(const std::string &DataFolder, const std::string &Year,
                             const std::string &EditionName) {
  // The edition's own name only: a file under the other name belongs to another edition's
  // payroll and is not read in its place.
  return YearFile(DataFolder, Year, EditionName);
}

bool AccrualCodesOfClass(const std::string &FileName, const std::string &Class,
                         std::vector<std::string> &Codes) {
  const size_t before = Codes.size();
  const bool read = TForeignBase(FileName).ForEach([&](TLxBase &base) {
    if (StrTrim(base.FieldGet("НУФС", "")) != Class)
      return true;
    Codes.push_back(StrTrim(base.FieldGet("КОД", "")));
    return true;
  });
  if (!read)
    Codes.resize(before);
  return read;
}
