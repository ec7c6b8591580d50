#include "catalogues/docs/Docs10a/HeadVar.h"

#include "catalogues/common/CardRef.h"
#include "framework/storage/LxStr.h"

namespace docs10a {

CATALOGUE_HEADVAR_DEFINE(THeadVarItem)

// Code and group are taken trimmed: "\ \", which callers hand for no filter, would otherwise
// leave the root's one-blank code as the group and list only the documents whose card lies
// directly in the root group.
void CardFilterSet(const std::string &Ref, std::string &Card, std::string &Code,
                   std::string &Group) {
  Card = Ref;
  Code = StrTrim(CardRefCode(Ref));
  Group = StrTrim(CardRefGroup(Ref));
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
  HeadVar().HandOn(*dll);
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
  // Unloaded whether it loaded or not: a missing one logs its unload all the same.
  Dll->LogDisable();
  Dll->Unload();
  Dll.reset();
}

} // namespace

int32_t CloneAlarm(int32_t Index) {
  return HeadVar().CloneTable.Alarm(Index, [&](THeadVarItem &slot) {
    slot.Use = std::make_unique<docs::TMainUse>();
    slot.Use->CloneIndex = Index;
    slot.Use->FileNameSet(slot.MainFile());
    slot.KindsModule = CatalogueLoad<TDllKinds10a>(slot, "Kinds10a.dll", slot.FileVeve);
    slot.OrgsModule = CatalogueLoad<TDllOrgs08a>(slot, "Orgs08a.dll", slot.FileFirm);
  });
}

int32_t CloneRetreat(int32_t Index) {
  return HeadVar().CloneTable.Retreat(Index, [](THeadVarItem &slot) {
    slot.Use.reset();
    CatalogueFree(slot.KindsModule);
    CatalogueFree(slot.OrgsModule);
  });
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
