// The 2012 form's section 2 and 3.1 imports over a DedUzav.LXB of 10,000 persons, a personnel
// Main.LXB of 10,000 cards with birth dates and certificates, and a rate book. The cards are
// read once and found by code, the rate book read once per import, so 10,000 persons over 1,000
// should cost near 10 times, the two sizes imported by turns. A first argument sets the persons.
#include "forms/pfr/PfrCalc12a/Edition.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc12a/FormRazdel2.h"
#include "forms/pfr/bench/ImportBenchKit.h"

namespace pfrcalc12a::bench {
namespace {

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

pfrbench::TImport Make(int Persons, bool Section31) {
  // Each person passes the limit of 512000 by December.
  return pfrbench::CalcImportMake<TFormMain, TFormRazdel2>(
      BenchHost(), {"РСВ-1", "", "2012", "12", "0", "20130115", "1"}, "50000.00", Persons,
      Section31);
}

} // namespace
} // namespace pfrcalc12a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc12a::bench;
  return pfrbench::ImportBenchMain(argc, argv, "2012",
                                   {{"section 2", [](int N) { return Make(N, false); }},
                                    {"3.1", [](int N) { return Make(N, true); }}});
}
