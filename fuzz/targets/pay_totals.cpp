// The payroll product's month totals PayTotals<MM>.LXB and its accrual kinds file, both record
// files of another program: every total in file order and the kinds of one class in file order,
// a code of two kinds twice. Nothing is written.
#include "forms/common/PayrollReaders.h"
#include "framework/storage/LxStr.h"
#include "fuzz/FuzzKit.h"

#include <algorithm>

using namespace fuzzkit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "PayTotals", ".LXB");
  const std::string &bytes = input.Bytes, &name = input.Name;
  std::vector<TPayTotal> totals;
  const bool read = PayTotalsRead(name, totals);
  FUZZ_CHECK(read || totals.empty(), "totals were given of a file that did not open");
  FUZZ_CHECK(!read || RecordListWhole(name),
             "the totals of a file whose list breaks off were read");
  Unchanged(name, bytes, "the month totals reader");
  std::vector<std::string> codes;
  AccrualCodesOfClass(name, AccrualClassFundBenefit, codes);
  std::vector<std::string> again;
  AccrualCodesOfClass(name, AccrualClassFundBenefit, again);
  FUZZ_CHECK(again == codes, "the kinds read twice differ");
  for (const std::string &code : codes)
    FUZZ_CHECK(StrTrim(code) == code, "a kind's code was not trimmed");
  Unchanged(name, bytes, "the accrual kinds reader");
  return 0;
}
