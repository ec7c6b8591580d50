// The import of 2,000 persons over 200 through the older payroll totals module: "import15".
#include "forms/ndfl2/IncomeCert15a/bench/BenchEdition.h"

extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  return ndfl2::ImportModal(Dialog);
}

int main(int argc, char **argv) {
  return ndfl2::ImportBenchMain(
      argc, argv, BenchEdition,
      [](ndfl2::TFormP050 &List, ndfl2::TI050Use &Params) {
        ndfl2::P050ImportRun(List, Params, incomecert15a::ImportCommand);
      },
      "import15");
}
