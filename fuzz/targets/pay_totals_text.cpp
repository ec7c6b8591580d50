// The payroll totals modules' data file PayTotals.txt of the payroll product's year folder, a
// text of tab-separated lines: the persons it names, their rates by month and the answers the
// income tax forms decode (the rates list, the 2015 and the older certificate figures, the
// 6-NDFL headers). Every person named is known, a rates list splits back into its rates, and
// nothing is written.
#include "framework/modules/LxExport.h"
#include "fuzz/FuzzKit.h"
#include "outside/PayTotals/PayTotalsData.h"

namespace {

using namespace fuzzkit;
using namespace paytotals;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  BoxesClear();
  const TInputFile input(Bytes(Data, Size), "PayTotals", ".txt");
  TPayData data;
  FUZZ_CHECK(DataRead(input.Name, data), "the file was there and was not read");

  size_t persons = 0;
  for (const auto &[person, lines] : data.PersonLines) {
    if (++persons > 6)
      break;
    FUZZ_CHECK(person.empty() || PersonKnown(data, person), "person " + person + " is not known");
    PersonUnder(data, person, "", "");
    PersonUnder(data, person, "45000000", "770101001");
    for (const int32_t month : {0, 3, 12, 13}) {
      const std::vector<std::string> rates = RatesOf(data, person, month);
      const std::string text = RatesText(rates);
      bool blank = false;
      for (const std::string &rate : rates)
        blank = blank || rate.empty();
      if (!rates.empty() && !blank)
        FUZZ_CHECK(LxListOfText(text) == rates, "the rates list does not split into its rates");
      for (size_t i = 0; i < rates.size() && i < 3; ++i) {
        NDFL215Text(data, person, rates[i], month);
        NDFL2Text(data, person, rates[i], month);
      }
    }
  }
  for (const int32_t month : {0, 3, 6, 9, 12, 13})
    NDFL616Text(data, month);
  Unchanged(input.Name, input.Bytes, "the payroll totals' reader");
  return 0;
}
