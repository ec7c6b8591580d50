/*
 * Supplies the benchmarks with one shared host and one description of the 2017 edition.
 */
#pragma once
// The 2017 document the edition's benchmarks run over.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert17a/Edition.h"
#include "forms/ndfl2/IncomeCert17a/FormP050Job.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/common/bench/BenchRuns.h"

// Built on the first call and shared afterwards. Edition receives the function itself; calling it
// there would re-enter the unfinished initialisation.
inline kit::THost &BenchHost() {
  static kit::THost host(incomecert17a::Edition(BenchHost));
  return host;
}

// Tables go in by address, so their initialisation order does not matter here.
inline const ndfl2::TBenchEdition BenchEdition{.Host = BenchHost,
                                               .Params = &incomecert17a::ParamsTable,
                                               .Dictionary = &incomecert17a::PeopleDictionary,
                                               .Editor = &incomecert17a::CertEditor,
                                               .Year = "2017",
                                               .Date = "20180215",
                                               .Commands = incomecert17a::ListCommands};
