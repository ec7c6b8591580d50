// PayTotals16a: the payroll totals of the NDFL215 and NDFL616 sets.
#include "outside/PayTotals/PayTotals.h"

PAYTOTALS_EXPORTS("PayTotals16a: ");
PAYTOTALS_16A_EXPORTS;
