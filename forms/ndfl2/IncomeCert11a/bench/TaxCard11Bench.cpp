// The 2011 tax-card import of 2,000 persons over 200 through the 2011 list window, each person
// with the child deduction 108 of three children a month, split into the rows of the first,
// second and further children.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert11a/Edition.h"
#include "forms/ndfl2/IncomeCert11a/Tables.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/bench/TaxCardBench.h"

namespace {

kit::THost &BenchHost() {
  static kit::THost host(incomecert11a::Edition(BenchHost));
  return host;
}

const ndfl2::TBenchEdition BenchEdition{.Host = BenchHost,
                                        .Params = &incomecert11a::ParamsTable(),
                                        .Dictionary = &ndfl2::PeopleDictionary,
                                        .Editor = &incomecert11a::CertEditor(),
                                        .Year = "2011",
                                        .Date = "20120215",
                                        .Commands = incomecert11a::ListCommands,
                                        .ImportButtons = true,
                                        .ImportButtonHidden = false};

} // namespace

// The windows of the run answer themselves.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  return ndfl2::ImportModal(Dialog);
}

int main(int argc, char **argv) {
  return taxcardbench::TaxCardBenchMain(
      argc, argv, BenchEdition,
      {.Name = "taxcard11", .Deduction = "108", .Amount = "3000", .Protocol = "Детей=\"3\""});
}
