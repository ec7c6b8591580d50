#include "catalogues/orgs/Orgs08a/HeadVar.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"

namespace orgs08a {

TCardChooser CardChooser = nullptr;

THeadVar &HeadVar() {
  static THeadVar state;
  return state;
}

std::string THeadVarItem::MainFile() const {
  // Windows drops a trailing point of a file name, so "Firm" set without an extension still
  // names the file Firm.
  return FileFolder + FileName + (FileExt == "." ? std::string() : FileExt);
}

void THeadVarItem::MainFileSet(const std::string &Full) {
  const size_t sep = Full.rfind(OsPathSep);
  FileFolder = sep == std::string::npos ? std::string() : Full.substr(0, sep + 1);
  const std::string file = Full.substr(FileFolder.size());
  const size_t dot = file.rfind('.');
  FileName = dot == std::string::npos ? file : file.substr(0, dot);
  FileExt = "." + (dot == std::string::npos ? std::string() : file.substr(dot + 1));
}

void CloneSlotReset(THeadVarItem &Slot) {
  Slot.AlarmCount = 0;
  Slot.PathApp.clear();
  Slot.PathSystem.clear();
  Slot.PathARus.clear();
  Slot.PathSysDll.clear();
  Slot.FileFolder.clear();
  Slot.FileName = "Firm";
  Slot.FileExt = ".LXB";
  Slot.Store.reset();
  Slot.Param.clear();
  Slot.NumberSuffix.clear();
  Slot.AddrDir.reset();
  Slot.RefBooks.reset();
}

int32_t CloneSlotTake() {
  auto &table = HeadVar().CloneTable;
  size_t index = 0;
  while (index < table.size() && table[index]->Taken)
    ++index;
  if (index == table.size())
    table.push_back(std::make_unique<THeadVarItem>());
  THeadVarItem &slot = *table[index];
  CloneSlotReset(slot);
  slot.Taken = true;
  return int32_t(index);
}

void CloneSlotFree(int32_t Index) {
  if (THeadVarItem *slot = CloneSlot(Index))
    slot->Taken = false;
}

THeadVarItem *CloneSlot(int32_t Index) {
  auto &table = HeadVar().CloneTable;
  if (Index < 0 || size_t(Index) >= table.size() || !table[size_t(Index)]->Taken)
    return nullptr;
  return table[size_t(Index)].get();
}

TMainUse *CloneStore(int32_t Index) {
  THeadVarItem *slot = CloneSlot(Index);
  return slot ? slot->Store.get() : nullptr;
}

namespace {

// What the catalogue hands an outside module once it is loaded; nothing when it is not.
template <class TDll> void OutsideSetUp(TDll &Dll, const THeadVarItem &Slot) {
  const THeadVar &state = HeadVar();
  Dll.LogPathSet(state.LogPath);
  Dll.LogLevelSet(state.LogLevel);
  Dll.LogDefine();
  Dll.LogEnable();
  Dll.AppIconDefine(state.IconPng);
  Dll.PathSystemSet(Slot.PathSystem);
  Dll.PathARusSet(Slot.PathARus);
  Dll.PathSysDllSet(Slot.PathSysDll);
}

template <class TDll>
std::unique_ptr<TDll> OutsideMake(const THeadVarItem &Slot, const char *File) {
  auto dll = std::make_unique<TDll>();
  dll->CandidatesSysAdd(Slot.PathSysDll, Slot.PathApp, File);
  return dll;
}

template <class TDll> void OutsideFree(std::unique_ptr<TDll> &Dll) {
  if (!Dll)
    return;
  Dll->LogDisable();
  Dll->Unload();
  Dll.reset();
}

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
    // The store may ask the user about its file from here on.
    static bool boxes = false;
    if (!boxes) {
      LxMsgInstall();
      boxes = true;
    }
    slot->Store = std::make_unique<TMainUse>();
    slot->Store->CloneIndex = Index;
    slot->Store->FileNameSet(slot->MainFile());
    slot->AddrDir = OutsideMake<TDllAddrDir08a>(*slot, "AddrDir08a.dll");
    slot->RefBooks = OutsideMake<TDllRefBooks10a>(*slot, "RefBooks10a.dll");
    slot->AddrDir->LoadQuiet();
    slot->RefBooks->LoadQuiet();
    OutsideSetUp(*slot->AddrDir, *slot);
    OutsideSetUp(*slot->RefBooks, *slot);
  }
  const bool ok = slot && slot->AlarmCount >= 1;
  LogWrite(10, "Alarm" + CountText(Index, ok, slot ? slot->AlarmCount : 0));
  return ok ? 1 : 0;
}

int32_t CloneRetreat(int32_t Index) {
  LogWrite(11, "Retreat(" + StrOfInt(Index) + ")...");
  THeadVarItem *slot = CloneSlot(Index);
  if (!slot) {
    LogWrite(10, "Retreat" + CountText(Index, false, 0));
    return 0;
  }
  if (slot->AlarmCount > 0 && --slot->AlarmCount == 0) {
    slot->Store.reset();
    OutsideFree(slot->AddrDir);
    OutsideFree(slot->RefBooks);
  }
  LogWrite(10, "Retreat" + CountText(Index, true, slot->AlarmCount));
  return 1;
}

} // namespace orgs08a
