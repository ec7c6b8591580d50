#pragma once
// The SZV-STAZH import: the persons marked in the picker of the personnel product's cards,
// each with its periods of service of the report year as its periods text.
#include "forms/pfr-records/common/szv/SzvImport.h"
#include "forms/pfr/common/ServicePeriodText.h"

class TLxBInfo;

namespace pfrrecords {

// A personnel card as a person of the SZV-STAZH list: the names and SNILS trimmed, then the
// card's periods that count for the year.
TPerson PersonWithPeriodsOfCard(TLxBInfo &Card, const TYearBounds &Year);

// "И&мпорт" of the SZV-STAZH window over the cards of the report's year.
void PersonsImportWithPeriods(const TSzvImportWindow &W, const THeadVarFss &Globals,
                              const std::string &Year);

} // namespace pfrrecords
