// The 5.03 file of 10,000 certificates over 1,000: "xml503".
#include "forms/ndfl2/IncomeCert13a/P050File.h"
#include "forms/ndfl2/IncomeCert13a/bench/BenchEdition.h"

// The boxes at the end of the build are answered at once, unshown.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  static_cast<QDialog *>(Dialog)->setResult(mrOK);
  return mrOK;
}

int main(int argc, char **argv) {
  return ndfl2::XmlBenchMain(
      argc, argv, BenchEdition,
      [](ndfl2::TI050Use &Params, ndfl2::TFormP050 &List) {
        return std::make_unique<incomecert13a::TFormP050File>(BenchHost(), Params, List);
      },
      "2-NDFL 5.03 XML build", "xml503");
}
