// The import of 2,000 persons over 200 through the older payroll totals module, from the click on
// the list's "Импорт" button until the list is shown again: "import15".
#include "forms/ndfl2/IncomeCert15a/bench/BenchEdition.h"

extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  return ndfl2::ImportModal(Dialog);
}

int main(int argc, char **argv) {
  return ndfl2::ImportBenchMain(argc, argv, BenchEdition, "import15");
}
