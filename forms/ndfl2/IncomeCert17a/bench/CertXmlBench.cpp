// The XML file over 1,000 and 10,000 certificates of two rates each: every certificate loaded
// into the edition's hidden editor and checked (its number looked up among the numbers of the
// file), then written, beside the plainest work on the same file, every record read once.
// Prints how many times the baseline's time the build takes at each count, and the build's
// time at 10,000 over its time at 1,000: near 10 when it grows with the count, near 100 when
// the check searched the whole file for every certificate.
#include "forms/ndfl2/IncomeCert17a/P050File.h"
#include "forms/ndfl2/IncomeCert17a/bench/BenchDocument.h"

// The boxes at the end of the build (the warnings and the list of findings) are answered at
// once, unshown.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  static_cast<QDialog *>(Dialog)->setResult(mrOK);
  return mrOK;
}

int main(int argc, char **argv) {
  return ndfl2::XmlBenchMain(
      argc, argv, BenchEdition,
      [](ndfl2::TI050Use &Params, ndfl2::TFormP050 &List) {
        return std::make_unique<incomecert17a::TFormP050File>(BenchHost(), Params, List);
      },
      "2-NDFL XML build", "2-NDFL XML build, 10000 certificates over 1000");
}
