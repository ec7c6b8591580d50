#include "catalogues/kinds/Kinds10a/HeadVar.h"

namespace kinds10a {

CATALOGUE_HEADVAR_DEFINE(THeadVarItem)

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
