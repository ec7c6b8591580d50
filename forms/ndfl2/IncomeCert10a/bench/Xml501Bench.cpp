// The 5.01 file of 10,000 certificates of one rate over 1,000: "xml501".
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert10a/Edition.h"
#include "forms/ndfl2/IncomeCert10a/P050File.h"
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/common/bench/BenchRuns.h"

namespace {

// The host is built at the first call. Its edition receives this very function as a pointer, which
// may be called only once the host is complete: a call during construction would enter the
// static's initialisation again.
kit::THost &BenchHost() {
  static kit::THost host(incomecert10a::Edition(BenchHost));
  return host;
}

const ndfl2::TBenchEdition BenchEdition{.Host = BenchHost,
                                        .Params = &incomecert10a::ParamsTable,
                                        .Dictionary = &incomecert10a::PeopleDictionary,
                                        .Editor = &incomecert10a::CertEditor,
                                        .Year = "2010",
                                        .Date = "20110210"};

} // namespace

// The boxes at the end of the build are answered at once, unshown.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  // The cast from void* holds only if the caller passed the address of the QDialog itself.
  static_cast<QDialog *>(Dialog)->setResult(mrOK);
  return mrOK;
}

int main(int argc, char **argv) {
  return ndfl2::XmlBenchMain(
      argc, argv, BenchEdition,
      [](ndfl2::TI050Use &Params, ndfl2::TFormP050 &List) {
        // The file uses the same host as BenchEdition, so both work with one set of globals.
        return std::make_unique<incomecert10a::TFormP050File>(BenchHost(), Params, List);
      },
      "2-NDFL 5.01 XML build", "xml501", ndfl2::BenchCardsOfOneRate("  <Документ"));
}
