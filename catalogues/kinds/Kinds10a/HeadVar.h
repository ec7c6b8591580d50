#pragma once
// The module-wide state of Kinds10a and its clone table: one slot for every caller that took
// an instance, with its folders, card file, parameter line and, while it is active, its card
// store.
#include "catalogues/common/CloneTable.h"
#include "catalogues/kinds/common/MainUse.h"

#include <cstdint>
#include <memory>

namespace kinds10a {

struct THeadVarItem : catalogue::TCloneSlot {
  THeadVarItem() : TCloneSlot("Veve") {}
  std::unique_ptr<kinds::TMainUse> Use;
};

// HeadVar, CloneSlotTake, CloneSlotFree, CloneSlot; the module's windows show the caller's
// icon.
CATALOGUE_HEADVAR_DECLARE(THeadVarItem)

// The store of an active slot; null when the slot is unknown or not active.
kinds::TMainUse *CloneStore(int32_t Index);

// Counted activation: the first Alarm builds the store, the last Retreat frees it. Alarm
// answers 0 for an unknown index, Retreat always 1.
int32_t CloneAlarm(int32_t Index);
int32_t CloneRetreat(int32_t Index);

} // namespace kinds10a
