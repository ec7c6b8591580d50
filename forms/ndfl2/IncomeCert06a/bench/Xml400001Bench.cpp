// The 4.00001 file of 10,000 certificates over 1,000, each checked in the hidden editor:
// "xml400001".
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert06a/Edition.h"
#include "forms/ndfl2/IncomeCert06a/P050File.h"
#include "forms/ndfl2/IncomeCert06a/Tables.h"
#include "forms/ndfl2/common/bench/BenchRuns.h"

namespace {

kit::THost &BenchHost() {
  static kit::THost host(incomecert06a::Edition(BenchHost));
  return host;
}

const ndfl2::TBenchEdition BenchEdition{.Host = BenchHost,
                                        .Params = &incomecert06a::ParamsTable,
                                        .Dictionary = &incomecert06a::PeopleDictionary,
                                        .Editor = &incomecert06a::CertEditor,
                                        .Year = "2008",
                                        .Date = "20090210"};

} // namespace

// The boxes at the end of the build are answered at once, unshown.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  static_cast<QDialog *>(Dialog)->setResult(mrOK);
  return mrOK;
}

int main(int argc, char **argv) {
  return ndfl2::XmlBenchMain(
      argc, argv, BenchEdition,
      [](ndfl2::TI050Use &Params, ndfl2::TFormP050 &List) {
        return std::make_unique<incomecert06a::TFormP050File>(BenchHost(), Params, List);
      },
      "2-NDFL 4.00001 XML build", "xml400001", ndfl2::BenchCardsOfOneRate("<Справка>"));
}
