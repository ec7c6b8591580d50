#pragma once
// The 2015 document the edition's benchmarks run over: a 2015 report, so that the import goes
// through the older payroll totals module.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert15a/Edition.h"
#include "forms/ndfl2/IncomeCert15a/Tables.h"
#include "forms/ndfl2/common/bench/BenchRuns.h"

inline kit::THost &BenchHost() {
  static kit::THost host(incomecert15a::Edition(BenchHost));
  return host;
}

inline const ndfl2::TBenchEdition BenchEdition{.Host = BenchHost,
                                               .Params = &incomecert15a::ParamsTable,
                                               .Dictionary = &ndfl2::PeopleDictionary,
                                               .Editor = &incomecert15a::CertEditor,
                                               .Year = "2015",
                                               .Date = "20160215",
                                               .Commands = incomecert15a::ListCommands};
