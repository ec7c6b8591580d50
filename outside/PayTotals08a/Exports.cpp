// PayTotals08a: the payroll totals of the NDFL215 and NDFL2 sets.
#include "outside/PayTotals/PayTotals.h"

PAYTOTALS_EXPORTS("PayTotals08a: ");
PAYTOTALS_08A_EXPORTS;
