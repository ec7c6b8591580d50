// The import from the payroll product of 200 and 2,000 persons, from the click on the list's
// "Импорт" button until the list is shown again: the picker loaded and shown, every person of
// the personnel product's cards chosen in it, computed by the payroll totals stand-in loaded
// from the payroll product's folder, added as a certificate of two rates through the edition's
// hidden editor, and the list read again. Prints the click over the plainest work on the same
// files (the personnel cards read once and as many certificate records appended in one hold),
// and the click at 2,000 over the click at 200: near 10 when it grows with the persons, near
// 100 when every person searched the certificates already added.
#include "forms/ndfl2/IncomeCert17a/bench/BenchDocument.h"

// The windows of the run answer themselves.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  return ndfl2::ImportModal(Dialog);
}

int main(int argc, char **argv) {
  return ndfl2::ImportBenchMain(argc, argv, BenchEdition, "2-NDFL import, 2000 persons over 200");
}
