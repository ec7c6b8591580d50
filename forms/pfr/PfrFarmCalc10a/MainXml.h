#pragma once
// The calculation file of the 2010 form: its document inside the fund's frame.
#include "forms/pfr/common/farm/FarmXml.h"

namespace pfrfarmcalc10a {

extern const pfr::TPfrEnvelope MainXmlEnvelope;
const pfrfarm::TFarmXmlTable &MainXmlTable();

} // namespace pfrfarmcalc10a
