#include "forms/pfr-records/common/dsv3/Dsv3Edition.h"

namespace pfrrecords {

// The program names end in the Cyrillic capital "А".
const TDsv3Edition Dsv3Edition16a{
    "ExtraContrib16a",
    "20161028",
    "ТОЛМ: ExtraContrib16А",
    "2016.10.28",
    true,
    TDsv3Print::Layout2016,
    {{"ExtraContrib16a", "ExtraContrib13a"}, {"ExtraContrib13a", "ExtraContrib16a"}}};

const TDsv3Edition Dsv3Edition13a{
    "ExtraContrib13a",      "20161010", "ТОЛМ: ExtraContrib13А", "2016.10.10", false,
    TDsv3Print::Layout2011, {}};

} // namespace pfrrecords
