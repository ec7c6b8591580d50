#pragma once
// What the 2015 and 2017 forms keep: the report parameters' keys, the certificate file's
// dictionary and the keys of a rate section.
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/Sections.h"

namespace ndfl2 {

// The 21 parts of the address in Russia that certificates and parameters of earlier editions
// hold, in the address directory's order, with their captions.
extern const std::vector<std::pair<const char *, const char *>> AddressCaptions;
// The same, safe to read while other units' tables are made.
const std::vector<std::pair<const char *, const char *>> &AddressCaptionRows();
// Before, the captions of the 21 parts of the address in Russia, After.
std::vector<std::pair<const char *, const char *>>
AddressCaptionsAround(std::vector<std::pair<const char *, const char *>> Before,
                      const std::vector<std::pair<const char *, const char *>> &After);
// The parameters' dictionary and keys, with an edition's own keys after ПОКТМО.
TI050Table ParamsTableWith(const std::vector<TI050Param> &Own);
extern const TP050Dictionary PeopleDictionary;
extern const TSectionTable SectionTable;
// Every key a section of any edition may hold; read through here by other units' tables.
const std::vector<const char *> &SectionKeysRemoved();

} // namespace ndfl2
