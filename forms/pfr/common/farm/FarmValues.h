#pragma once
// The register's document values in the editions whose status is the correction number and
// whose number is the pack: shown before the card loads so that stored values win, the date
// always the register's, and on a save the largest of the three pack numbers given back.
namespace pfrfarm {

struct TFarmEdition;

void FarmRegisterValuesSet(TFarmEdition &E);

} // namespace pfrfarm
