// The 2013 tax-card import of 2,000 persons over 200 through the 2013 list window, whose import
// stands in its menu only, with a standard deduction each.
#include "forms/ndfl2/IncomeCert13a/bench/BenchEdition.h"
#include "forms/ndfl2/common/bench/TaxCardBench.h"

namespace {

ndfl2::TBenchEdition Edition2013() {
  ndfl2::TBenchEdition e = BenchEdition;
  e.Year = "2013";
  e.Date = "20140215";
  return e;
}

const ndfl2::TBenchEdition TaxCardEdition = Edition2013();

} // namespace

// The windows of the run answer themselves.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  return ndfl2::ImportModal(Dialog);
}

int main(int argc, char **argv) {
  return taxcardbench::TaxCardBenchMain(
      argc, argv, TaxCardEdition,
      {.Name = "taxcard13", .Deduction = "103", .Amount = "400", .Protocol = "по ставке 9%"});
}
