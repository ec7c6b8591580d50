#pragma once
// What the 2017 form keeps: the report parameters' keys and the certificate file's dictionary.
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/Sections.h"

namespace incomecert17a {

// The 21 parts of the address in Russia that certificates and parameters of earlier editions
// hold, in the address directory's order, with their captions.
extern const std::vector<std::pair<const char *, const char *>> AddressCaptions;
extern const ndfl2::TI050Table ParamsTable;
extern const ndfl2::TP050Dictionary PeopleDictionary;
extern const ndfl2::TSectionTable SectionTable;

} // namespace incomecert17a
