#pragma once
// The calculation file of the 2012 form: its document inside the fund's frame.
#include "forms/pfr/common/farm/FarmXml.h"

namespace pfrfarmcalc12a {

extern const pfr::TPfrEnvelope MainXmlEnvelope;
const pfrfarm::TFarmXmlTable &MainXmlTable();

} // namespace pfrfarmcalc12a
