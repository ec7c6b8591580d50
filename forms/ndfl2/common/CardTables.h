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

// Runs of caption rows that the editions' dictionaries share, each in its order;
// CaptionRowsJoin strings an edition's dictionary together from them and its own rows.
using TCaptionRows = std::vector<std::pair<const char *, const char *>>;
TCaptionRows CaptionRowsJoin(std::initializer_list<TCaptionRows> Parts);
// The parameters from К to НС: the report.
const TCaptionRows &ParamsReportCaptions();
// From ПТ to Пт: the payer.
const TCaptionRows &ParamsPayerCaptions();
// From ПОД to ХФС: the sender, the accountant, the person's name and status.
const TCaptionRows &ParamsSenderCaptions();
// From ХФМ to ХЖС: the person's document, birth, citizenship and country.
const TCaptionRows &ParamsPersonCaptions();
// A certificate card's person from ФН to ФГ: number, names, INN, status, document, birth.
const TCaptionRows &CardPersonCaptions();
// From ХМ to Ху: one income line.
const TCaptionRows &ParamsIncomeCaptions();
// The card's rows from ДВМ to УО: the incomes and deductions and their totals.
const TCaptionRows &CardLineCaptions();
// The one-rate card's rows of 2005 and 2010 from ЖС to СИУи: the residence, the rate, the lines
// and the notice of the deductions.
const TCaptionRows &CardIncomeCaptions();

// The parameters' dictionary and keys, with an edition's own keys after ПОКТМО, read by the
// edition's Rules.
TI050Table ParamsTableWith(const TI050Rules &Rules, const std::vector<TI050Param> &Own);
extern const TP050Dictionary PeopleDictionary;
extern const TSectionTable SectionTable;
// Every key a section of any edition may hold; read through here by other units' tables.
const std::vector<const char *> &SectionKeysRemoved();

} // namespace ndfl2
