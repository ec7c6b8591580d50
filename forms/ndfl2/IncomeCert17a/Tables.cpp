#include "forms/ndfl2/IncomeCert17a/Tables.h"

namespace incomecert17a {

using ndfl2::TI050Kind;

// The form of reorganisation and the reorganised organisation's INN and KPP; a remembered line
// that is blank holds nothing and is passed over.
const ndfl2::TI050Table ParamsTable = ndfl2::ParamsTableWith(
    {.BlankLine = ndfl2::TI050BlankLine::Skipped}, {{"Ф_Ре", TI050Kind::Text, ""},
                                                    {"Ф_РеИНН", TI050Kind::Text, ""},
                                                    {"Ф_РеКПП", TI050Kind::Text, ""}});

// The registers name the order of 2011 with its amendment of 2014.
const ndfl2::TReestrRow &Reestr = ndfl2::ReestrRowAmended;

} // namespace incomecert17a
