// The 2013 tax-card import of 2,000 persons over 200 with a standard deduction each.
#include "forms/ndfl2/common/bench/TaxCardBench.h"

int main() {
  return taxcardbench::TaxCardBenchMain({.Name = "taxcard13",
                                         .Year = "2013",
                                         .Deduction = "103",
                                         .Amount = "400",
                                         .DeductionRows = 1,
                                         .FirstLines = 13});
}
