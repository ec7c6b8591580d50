#include "catalogues/kinds/Kinds10a/HeadVar.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"

namespace kinds10a {

THeadVar &HeadVar() {
  static THeadVar state;
  return state;
}

std::string THeadVarItem::MainFile() const {
  // A name set without an extension names the file without the lone point.
  return MainFolder + MainName + (MainExt == "." ? std::string() : MainExt);
}

void THeadVarItem::MainFileSet(const std::string &Full) {
  const size_t sep = Full.rfind(OsPathSep);
  MainFolder = sep == std::string::npos ? std::string() : Full.substr(0, sep + 1);
  const std::string file = Full.substr(MainFolder.size());
  const size_t dot = file.rfind('.');
  MainName = dot == std::string::npos ? file : file.substr(0, dot);
  MainExt = "." + (dot == std::string::npos ? std::string() : file.substr(dot + 1));
}

int32_t CloneSlotTake() {
  auto &table = HeadVar().CloneTable;
  size_t index = 0;
  while (index < table.size() && table[index]->Used)
    ++index;
  if (index == table.size())
    table.push_back(nullptr);
  table[index] = std::make_unique<THeadVarItem>();
  THeadVarItem &slot = *table[index];
  slot.MainName = "Veve";
  slot.MainExt = ".LXB";
  slot.Used = true;
  return int32_t(index);
}

void CloneSlotFree(int32_t Index) {
  if (THeadVarItem *slot = CloneSlot(Index))
    slot->Used = false;
}

THeadVarItem *CloneSlot(int32_t Index) {
  auto &table = HeadVar().CloneTable;
  if (Index < 0 || size_t(Index) >= table.size() || !table[size_t(Index)]->Used)
    return nullptr;
  return table[size_t(Index)].get();
}

kinds::TMainUse *CloneStore(int32_t Index) {
  THeadVarItem *slot = CloneSlot(Index);
  return slot ? slot->Use.get() : nullptr;
}

namespace {

std::string CountText(int32_t Index, bool Ok, int32_t Count) {
  const std::string index = StrOfInt(Index);
  return "(" + index + ")=" + (Ok ? "True" : "False") + " AlarmCount(" + index +
         ")=" + StrOfInt(Count);
}

} // namespace

int32_t CloneAlarm(int32_t Index) {
  LogWrite(11, "Alarm(" + StrOfInt(Index) + ")...");
  THeadVarItem *slot = CloneSlot(Index);
  if (slot && ++slot->AlarmCount == 1) {
    // The store and its jobs may ask the user things from here on.
    static bool boxes = false;
    if (!boxes) {
      LxMsgInstall();
      boxes = true;
    }
    slot->Use = std::make_unique<kinds::TMainUse>();
    slot->Use->CloneIndex = Index;
    slot->Use->FileNameSet(slot->MainFile());
  }
  LogWrite(10, "Alarm" + CountText(Index, slot != nullptr, slot ? slot->AlarmCount : 0));
  return slot ? 1 : 0;
}

int32_t CloneRetreat(int32_t Index) {
  LogWrite(11, "Retreat(" + StrOfInt(Index) + ")...");
  THeadVarItem *slot = CloneSlot(Index);
  if (slot && slot->AlarmCount > 0 && --slot->AlarmCount == 0)
    slot->Use.reset();
  LogWrite(10, "Retreat" + CountText(Index, slot != nullptr, slot ? slot->AlarmCount : 0));
  return slot ? 1 : 0;
}

} // namespace kinds10a
