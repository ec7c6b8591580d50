#include "catalogues/docs/Docs10a/HeadVar.h"

#include "catalogues/orgs/common/CardRef.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"

namespace docs10a {

THeadVar &HeadVar() {
  static THeadVar state;
  return state;
}

std::string THeadVarItem::MainFile() const {
  // Windows drops a trailing point of a file name: "Main" set without an extension is Main.
  return MainFolder + MainName + (MainExt == "." ? std::string() : MainExt);
}

void THeadVarItem::MainFileSet(const std::string &Full) {
  const size_t sep = Full.rfind(OsPathSep);
  MainFolder = sep == std::string::npos ? std::string() : Full.substr(0, sep + 1);
  const std::string file = Full.substr(MainFolder.size());
  const size_t dot = file.rfind('.');
  MainName = file.substr(0, dot);
  MainExt = "." + (dot == std::string::npos ? std::string() : file.substr(dot + 1));
}

void CardFilterSet(const std::string &Ref, std::string &Card, std::string &Code,
                   std::string &Group) {
  Card = Ref;
  Code = StrTrim(CardRefCode(Ref));
  Group = StrTrim(CardRefGroup(Ref));
}

int32_t CloneSlotTake() {
  auto &table = HeadVar().CloneTable;
  size_t index = 0;
  while (index < table.size() && table[index]->Used)
    ++index;
  if (index == table.size())
    table.push_back(nullptr);
  table[index] = std::make_unique<THeadVarItem>();
  table[index]->Used = true;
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

THeadVarItem *CloneActive(int32_t Index) {
  THeadVarItem *slot = CloneSlot(Index);
  return slot && slot->Use ? slot : nullptr;
}

namespace {

// A catalogue module of the slot, looked for under the application folder only.
template <class TDll>
std::unique_ptr<TDll> CatalogueLoad(const THeadVarItem &Slot, const char *File,
                                    const std::string &CardFile) {
  auto dll = std::make_unique<TDll>();
  dll->CandidatesAppAdd(Slot.PathApp, File);
  // A missing catalogue is reported when the window needs it.
  dll->LoadQuiet();
  const THeadVar &state = HeadVar();
  dll->LogPathSet(state.LogPath);
  dll->LogLevelSet(state.LogLevel);
  dll->LogDefine();
  dll->LogEnable();
  dll->AppIconDefine(state.IconPng);
  dll->CloneParamSet("");
  dll->PathAppSet(Slot.PathApp);
  dll->PathSystemSet(Slot.PathSystem);
  dll->PathARusSet(Slot.PathARus);
  dll->PathSysDllSet(Slot.PathSysDll);
  dll->FileMainLxBSet(CardFile);
  return dll;
}

template <class TDll> void CatalogueFree(std::unique_ptr<TDll> &Dll) {
  if (!Dll)
    return;
  Dll->LogDisable();
  if (!Dll->NotLoaded())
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
    // The store and the card window may ask the user things from here on.
    static bool boxes = false;
    if (!boxes) {
      LxMsgInstall();
      boxes = true;
    }
    slot->Use = std::make_unique<docs::TMainUse>();
    slot->Use->CloneIndex = Index;
    slot->Use->FileNameSet(slot->MainFile());
    slot->KindsModule = CatalogueLoad<TDllKinds10a>(*slot, "Kinds10a.dll", slot->FileVeve);
    slot->OrgsModule = CatalogueLoad<TDllOrgs08a>(*slot, "Orgs08a.dll", slot->FileFirm);
  }
  const bool ok = slot != nullptr;
  LogWrite(10, "Alarm" + CountText(Index, ok, slot ? slot->AlarmCount : 0));
  return ok ? 1 : 0;
}

int32_t CloneRetreat(int32_t Index) {
  LogWrite(11, "Retreat(" + StrOfInt(Index) + ")...");
  THeadVarItem *slot = CloneSlot(Index);
  if (slot && slot->AlarmCount > 0 && --slot->AlarmCount == 0) {
    slot->Use.reset();
    CatalogueFree(slot->KindsModule);
    CatalogueFree(slot->OrgsModule);
  }
  LogWrite(10, "Retreat" + CountText(Index, true, slot ? slot->AlarmCount : 0));
  return 1;
}

bool DocFolderDefine(int32_t Index, const std::string &FolderName) {
  THeadVarItem *slot = CloneSlot(Index);
  return slot && docs::DocFolderDefine(slot->PathData, FolderName, *slot);
}

bool DocFolderCreate(int32_t Index, const std::string &FolderName, std::string &Path, bool Quiet) {
  THeadVarItem *slot = CloneSlot(Index);
  return slot && docs::DocFolderResolve(slot->PathData, FolderName, true, Quiet, Path);
}

bool DocFolderExists(int32_t Index, const std::string &FolderName, std::string &Path) {
  THeadVarItem *slot = CloneSlot(Index);
  return slot && docs::DocFolderResolve(slot->PathData, FolderName, false, true, Path);
}

} // namespace docs10a
