/*
 * Gives the benchmark programs one host and one description of the run, passed on as it stands or
 * copied to change the year and date.
 */
#pragma once
// The 2014 document the edition's benchmarks run over.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert13a/Edition.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/bench/BenchRuns.h"

// Built on the first call and kept until exit; the edition receives the function itself, which
// must not be called again while the host is still being constructed.
inline kit::THost &BenchHost() {
  static kit::THost host(incomecert13a::Edition(BenchHost));
  return host;
}

// Holds BenchHost uncalled, so initialising or copying this builds no host.
inline const ndfl2::TBenchEdition BenchEdition{.Host = BenchHost,
                                               .Params = &incomecert13a::ParamsTable,
                                               .Dictionary = &ndfl2::PeopleDictionary,
                                               .Editor = &incomecert13a::CertEditor,
                                               .Year = "2014",
                                               .Date = "20150210",
                                               .Commands = incomecert13a::ListCommands,
                                               .ImportButtons = true,
                                               .ImportButtonHidden = true};
