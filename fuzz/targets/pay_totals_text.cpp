// The payroll totals modules' data file PayTotals.txt of the payroll product's year folder, a
// text of tab-separated lines: the persons it names, their rates by month and the answers the
// income tax forms decode (the rates list, the 2015 and the older certificate figures, the
// 6-NDFL headers), and the suite's decoding of those answers, of the input itself too. Every
// person named is known, a rates list decodes back into its rates, the figures' monthly lists
// run in parallel, and nothing is written.
#include "framework/modules/DllPayTotals.h"
#include "framework/modules/LxExport.h"
#include "fuzz/FuzzKit.h"
#include "outside/PayTotals/PayTotalsData.h"

namespace {

using namespace fuzzkit;
using namespace paytotals;

// The lists that the editions read in parallel are of one length: the monthly lines' five, the
// deductions' two.
template <class TFigures> void ListsParallel(const TFigures &Figures, const std::string &What) {
  for (size_t k = 1; k < 7; ++k)
    if (k != 5)
      FUZZ_CHECK(Figures.Lists[k].size() == Figures.Lists[k < 5 ? 0 : 5].size(),
                 What + ": list " + std::to_string(k) + " does not run with its fellows");
}

// The answers of the module as the suite decodes them.
void Decode(const std::string &Text, const std::string &What) {
  PayTotalsRatesOf(Text);
  TNDFL215Figures f215;
  NDFL215FiguresOf(Text, f215);
  ListsParallel(f215, What + " as NDFL215");
  TNDFL2Figures f2;
  NDFL2FiguresOf(Text, f2);
  ListsParallel(f2, What + " as NDFL2");
  const TNDFL616Tables t = NDFL616Parse(Text);
  for (const auto &rate : t.Rates)
    FUZZ_CHECK(rate.Header >= 0 && size_t(rate.Header) < t.Headers.size(),
               What + ": a rate line of no header");
  for (const auto &date : t.Dates)
    FUZZ_CHECK(date.Header >= 0 && size_t(date.Header) < t.Headers.size(),
               What + ": a dates line of no header");
}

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
      if (!rates.empty() && !blank) {
        FUZZ_CHECK(LxListOfText(text) == rates, "the rates list does not split into its rates");
        FUZZ_CHECK(PayTotalsRatesOf(text) == rates, "the rates list decodes to other rates");
      }
      for (size_t i = 0; i < rates.size() && i < 3; ++i) {
        Decode(NDFL215Text(data, person, rates[i], month), "the NDFL215 answer");
        Decode(NDFL2Text(data, person, rates[i], month), "the NDFL2 answer");
      }
    }
  }
  for (const int32_t month : {0, 3, 6, 9, 12, 13})
    Decode(NDFL616Text(data, month), "the NDFL616 answer");
  Decode(input.Bytes, "the input");
  Unchanged(input.Name, input.Bytes, "the payroll totals' reader");
  return 0;
}
