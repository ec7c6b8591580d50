#include "catalogues/docs/Docs07a/HeadVar.h"

#include "catalogues/common/CardRef.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"

namespace docs07a {

THeadVar &HeadVar() {
  static THeadVar state;
  return state;
}

void LogDefine() { HeadVar().TLxModuleLog::LogDefine("Docs07a: "); }
void LogEnable() { HeadVar().TLxModuleLog::LogEnable(); }
void LogDisable() { HeadVar().TLxModuleLog::LogDisable(); }

void MainLxBCreate() {
  THeadVar &state = HeadVar();
  if (state.UseCount == 0) {
    // The store may ask the user things from here on (the retries of a card file another
    // program holds, the counters' failures): without the module's own boxes an automatic
    // add would wait on such a file for ever, and a window's questions would answer
    // themselves unseen.
    static bool boxes = false;
    if (!boxes) {
      LxMsgInstall();
      boxes = true;
    }
    LogWrite(10, "MainUse: MainLxB.Create...");
    state.Use = std::make_unique<docs::TMainUse>();
    LogWrite(10, "MainUse: MainLxB.Create Done");
    state.Use->FileNameSet(state.FileMain);
  }
  ++state.UseCount;
}

void MainLxBFree() {
  THeadVar &state = HeadVar();
  if (state.UseCount == 0 || --state.UseCount != 0)
    return;
  LogWrite(10, "MainUse: MainLxB.Free...");
  state.Use.reset();
  LogWrite(10, "MainUse: MainLxB.Free Done");
}

bool DocFolderDefine(const std::string &FolderName) {
  return docs::DocFolderDefine(HeadVar().PathData, FolderName, HeadVar());
}

bool DocFolderCreate(const std::string &FolderName, std::string &Path, bool Quiet) {
  return docs::DocFolderResolve(HeadVar().PathData, FolderName, true, Quiet, Path);
}

bool DocFolderExists(const std::string &FolderName, std::string &Path) {
  return docs::DocFolderResolve(HeadVar().PathData, FolderName, false, true, Path);
}

void CardFilterSet(const std::string &Ref, std::string &Card, std::string &Code,
                   std::string &Group) {
  Card = Ref;
  Code = StrTrim(CardRefCode(Ref));
  Group = StrTrim(CardRefGroup(Ref));
}

TDllKinds07a &Kinds() {
  static TDllKinds07a none;
  TDllKinds07a *dll = HeadVar().Kinds.Dll();
  return dll ? *dll : none;
}

TDllOrgs07a &Orgs() {
  static TDllOrgs07a none;
  TDllOrgs07a *dll = DllOrgs07aShared();
  return dll ? *dll : none;
}

namespace {

// A catalogue of this generation under the application folder, loaded with its message and
// set up loaded or not (the calls do nothing then). Only the kinds catalogue (Full) gets an
// empty parameter line and the icon.
bool CatalogueLoad(TDllCard &Dll, const char *File, const std::string &CardFile, bool Full) {
  const THeadVar &state = HeadVar();
  Dll.CandidatesAppAdd(state.PathApp, File);
  const bool loaded = Dll.LoadWarn();
  if (Full)
    Dll.ParamSet("");
  Dll.LogPathSet(state.LogPath);
  Dll.LogLevelSet(state.LogLevel);
  Dll.LogDefine();
  Dll.LogEnable();
  if (Full)
    Dll.AppIconDefine(state.IconPng);
  Dll.FileMainLxBSet(CardFile);
  return loaded;
}

void CatalogueUnload(TDllCard &Dll) {
  Dll.MainLxBFree();
  Dll.LogDisable();
  Dll.Unload();
}

} // namespace

TCataloguesRun::TCataloguesRun() {
  THeadVar &state = HeadVar();
  TDllKinds07a &kinds = *state.Kinds.Alarm();
  TDllOrgs07a &orgs = *DllOrgs07aAlarm();
  LogWrite(0, "Загрузка основных модулей...");
  FKindsLoaded = CatalogueLoad(kinds, "Kinds07a.dll", state.FileVeve, true);
  if (!FKindsLoaded)
    return;
  kinds.MainLxBCreate();
  FOrgsLoaded = CatalogueLoad(orgs, "Orgs07a.dll", state.FileFirm, false);
  if (!FOrgsLoaded)
    return;
  orgs.MainLxBCreate();
  LogWrite(0, "Загрузка основных модулей выполнена");
}

TCataloguesRun::~TCataloguesRun() {
  THeadVar &state = HeadVar();
  if (FOrgsLoaded) {
    LogWrite(0, "Выгрузка основных модулей...");
    CatalogueUnload(Orgs());
  }
  if (FKindsLoaded)
    CatalogueUnload(Kinds());
  LogWrite(0, "Выгрузка основных модулей выполнена");
  DllOrgs07aRetreat();
  state.Kinds.Retreat();
}

} // namespace docs07a
