#pragma once
// The address lines of the older personal-records plug-ins (AddrDir07a generation), built from
// a card's 21 address parts: the flat file's line, with every position kept, and the printed
// form's line. The editor shows the suite's own line (AddressLine).
#include "framework/modules/DllAddrDir08a.h"

#include <functional>
#include <string>

namespace pfrrecords {

// The 21 parts of a card: the address keys (РС ... РК) with Prefix put in front ("" the
// registration address, "П" the actual one: ПРС ... ПРК).
TAddressParts AddressPartsOfCard(const std::function<std::string(const std::string &)> &Value,
                                 const std::string &Prefix);

// Ten positions joined by "," (nine commas always): nothing, the index, region, district,
// town, settlement and street as name and abbreviation, house, building, flat. A line of no
// part at all is empty.
std::string AddressFlatLine(const TAddressParts &Parts);
// The printed line, ", " between the parts present and no index: region and district as name
// and abbreviation, town, settlement and street as abbreviation and name, then "Д.", "КОРП."
// and "КВ." before their numbers.
std::string AddressPrintLine(const TAddressParts &Parts);
// The SZV-4 forms' printed line: as AddressPrintLine with the index first.
std::string AddressIndexedPrintLine(const TAddressParts &Parts);
// The SZV-4 card editor's line: ", " between the parts present: the country name, the index,
// region, district, town, settlement and street as name and abbreviation, then "ДОМ", "КОРП."
// and "КВ." before their numbers.
std::string AddressCardLine(const TAddressParts &Parts);

} // namespace pfrrecords
