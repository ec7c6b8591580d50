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

// What every clone shares; the module's windows show the caller's icon.
using THeadVar = catalogue::TCatalogueHeadVar<THeadVarItem>;
THeadVar &HeadVar();

// The first free slot, else a new one at the end; the slot starts afresh and is taken.
int32_t CloneSlotTake();
void CloneSlotFree(int32_t Index);
// The slot of an index that CloneCreate handed out and CloneFree has not taken back; null
// for any other index.
THeadVarItem *CloneSlot(int32_t Index);
// The store of an active slot; null when the slot is unknown or not active.
kinds::TMainUse *CloneStore(int32_t Index);

// Counted activation: the first Alarm builds the store, the last Retreat frees it. Both
// answer 0 for an unknown index.
int32_t CloneAlarm(int32_t Index);
int32_t CloneRetreat(int32_t Index);

} // namespace kinds10a
