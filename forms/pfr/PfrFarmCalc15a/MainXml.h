#pragma once
// The calculation file of the 2015 form.
#include "forms/pfr/common/farm/FarmXml.h"

namespace pfrfarmcalc15a {

const pfrfarm::TFarmXmlTable &MainXmlTable();

} // namespace pfrfarmcalc15a
