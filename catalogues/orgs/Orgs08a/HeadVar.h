#pragma once
// The module-wide state of Orgs08a and its clone table: one slot for every caller that took
// an instance, with its folders, card file, parameter line and, while it is active, its card
// store and the wrappers of the outside modules it binds.
#include "catalogues/common/CloneTable.h"
#include "catalogues/orgs/common/MainUse.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllRefBooks10a.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orgs08a {

using orgs::TMainUse;

struct THeadVarItem : catalogue::TCloneSlot {
  THeadVarItem() : TCloneSlot("Firm") {}
  std::unique_ptr<TMainUse> Store;
  std::string NumberSuffix;
  std::unique_ptr<TDllAddrDir08a> AddrDir;
  std::unique_ptr<TDllRefBooks10a> RefBooks;

  // The field that holds this clone's document numbers.
  std::string NumberKey() const { return orgs::MainNumberKey(NumberSuffix); }
};

// HeadVar, CloneSlotTake, CloneSlotFree, CloneSlot; the icon is handed on to the outside
// modules.
CATALOGUE_HEADVAR_DECLARE(THeadVarItem)

// The store of an active slot; null when the slot is unknown or not active.
TMainUse *CloneStore(int32_t Index);

// Counted activation: the first Alarm builds the store and binds the outside modules, the
// last Retreat frees them. Alarm answers 0 for an unknown index, Retreat always 1.
int32_t CloneAlarm(int32_t Index);
int32_t CloneRetreat(int32_t Index);

// The card chooser of the catalogue window: runs with the caption and may change Ref; true
// when a card was chosen. Until a window installs itself here there is no chooser.
using TCardChooser = bool (*)(int32_t Index, THeadVarItem &Slot, const std::string &Caption,
                              std::string &Ref);
extern TCardChooser CardChooser;

} // namespace orgs08a
