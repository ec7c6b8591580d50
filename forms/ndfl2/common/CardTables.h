#pragma once
// What the 2015 and 2017 forms keep: the report parameters' keys, the certificate file's
// dictionary and the keys of a rate section.
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/Sections.h"

#include <initializer_list>
#include <utility>
#include <vector>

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

// Runs of caption rows that the 2005 and 2010 forms' dictionaries share, each in its order;
// CaptionRowsJoin strings an edition's dictionary together from them and its own rows.
using TCaptionRows = std::vector<std::pair<const char *, const char *>>;
TCaptionRows CaptionRowsJoin(std::initializer_list<TCaptionRows> Parts);
// The parameters from К to Пт: the report and the payer.
const TCaptionRows &ParamsPayerCaptions();
// The parameters from ПОД to ХФС: the sender, the accountant, the person's name and status.
const TCaptionRows &ParamsSenderCaptions();
// The parameters from ХФМ to Ху: the person's document, birth, residence and one income.
const TCaptionRows &ParamsIncomeCaptions();
// The card's rows from ЖС to СИУи: the residence, the rate, the incomes and deductions.
const TCaptionRows &CardIncomeCaptions();

// The parameters' dictionary and keys, with an edition's own keys after ПОКТМО.
TI050Table ParamsTableWith(const std::vector<TI050Param> &Own);
extern const TP050Dictionary PeopleDictionary;
extern const TSectionTable SectionTable;
// Every key a section of any edition may hold; read through here by other units' tables.
const std::vector<const char *> &SectionKeysRemoved();

} // namespace ndfl2
