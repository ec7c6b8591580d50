// The 2013 form's section 2.1 and 3.1 imports over a DedUzav.LXB of 10,000 persons, a
// personnel Main.LXB of 10,000 cards with birth dates and certificates, and a rate book. The
// cards are read once and found by code, the rate book read once per import, so 10,000
// persons over 1,000, imported by turns, should cost near 10 times. A first argument sets the
// persons.
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"
#include "forms/pfr/bench/ImportBenchKit.h"

namespace pfrcalc13a::bench {
namespace {

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

pfrbench::TImport Make(int Persons, bool Section31) {
  return pfrbench::CalcImportMake<TFormMain, TFormRazdel2>(
      BenchHost(), {"РСВ-1", "", "2013", "12", "0", "20140115", "1"}, "30000.00", Persons,
      Section31);
}

} // namespace
} // namespace pfrcalc13a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc13a::bench;
  return pfrbench::ImportBenchMain(argc, argv, "2013",
                                   {{"2.1", [](int N) { return Make(N, false); }},
                                    {"3.1", [](int N) { return Make(N, true); }}});
}
