#pragma once
// The imputed income tax declaration of the 2006 form: what it differs in from the 2007 and 2008
// forms it shares the family's units with.
#include "forms/envd/common/D060FlatFile.h"
#include "forms/envd/common/D060Sheet0708.h"

namespace imputeddecl06a {

// The Section 2 sheet: the 2007 activities, K1 the user's ("1" when none is stored), no K2
// calculator.
extern const envd::TD060Sheet0708Edition Sheet2;
// The flat file 3.00004 saves "&На дискету" and writes the values as held.
extern const fns::TFlatFileEdition File;

} // namespace imputeddecl06a
