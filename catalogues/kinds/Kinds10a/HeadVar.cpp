#include "catalogues/kinds/Kinds10a/HeadVar.h"

namespace kinds10a {

THeadVar &HeadVar() {
  static THeadVar state;
  return state;
}

int32_t CloneSlotTake() { return HeadVar().CloneTable.Take(); }

void CloneSlotFree(int32_t Index) { HeadVar().CloneTable.Free(Index); }

THeadVarItem *CloneSlot(int32_t Index) { return HeadVar().CloneTable.Slot(Index); }

kinds::TMainUse *CloneStore(int32_t Index) {
  THeadVarItem *slot = CloneSlot(Index);
  return slot ? slot->Use.get() : nullptr;
}

int32_t CloneAlarm(int32_t Index) {
  return HeadVar().CloneTable.Alarm(Index, [&](THeadVarItem &slot) {
    slot.Use = std::make_unique<kinds::TMainUse>();
    slot.Use->CloneIndex = Index;
    slot.Use->FileNameSet(slot.MainFile());
  });
}

int32_t CloneRetreat(int32_t Index) {
  return HeadVar().CloneTable.Retreat(Index, [](THeadVarItem &slot) { slot.Use.reset(); });
}

} // namespace kinds10a
