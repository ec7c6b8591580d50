// The 2011 tax-card import of 2,000 persons over 200, each with the child deduction 108 of
// three children a month, split into the rows of the first, second and further children.
#include "forms/ndfl2/common/bench/TaxCardBench.h"

int main() {
  return taxcardbench::TaxCardBenchMain({.Name = "taxcard11",
                                         .Year = "2011",
                                         .Deduction = "108",
                                         .Amount = "3000",
                                         .DeductionRows = 3,
                                         .FirstLines = 15});
}
