#pragma once
// The module-wide state of Docs07a: one register per loaded copy of the module, with its
// folders, card files, filters, the folder of the document at hand, the counted card store
// and the shared wrappers of the older catalogues and the import module.
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "framework/modules/DllImporter06a.h"
#include "framework/modules/DllKinds07a.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/modules/LxDllLetGo.h"
#include "framework/modules/LxDllShared.h"
#include "framework/modules/LxModuleLog.h"

#include <cstdint>
#include <memory>
#include <string>

namespace docs07a {

struct THeadVar : docs::TDocFolderNames, TLxModuleLog {
  THeadVar() { LogWithoutFolder = true; }
  std::string PathApp;
  std::string PathData;
  std::string PathSystem;
  std::string PathARus;
  std::string PathSysDll;
  // The card files, as given; the register's has no default.
  std::string FileMain;
  std::string FileFirm;
  std::string FileVeve;
  std::string Param;
  // The organisations module of the current card, its parameter, and the module's own
  // parameter line from before the card window set it.
  std::string DllFirm;
  std::string DllFirmParam;
  std::string DllFirmParamSaved;
  // The filters of the list: references with their codes and groups, texts.
  std::string CardVeve, CardVeveCode, CardVeveGroup;
  std::string CardFirm, CardFirmCode, CardFirmGroup;
  std::string NameLeft;
  std::string NameMiddle;
  std::string YearMiddle;
  std::string PeriodMiddle;
  std::string StatusMiddle;
  std::string PNameMiddle;
  std::string PrintProgram;
  std::string PathShabl;
  // The card store while its use count is above 0.
  std::unique_ptr<docs::TMainUse> Use;
  int32_t UseCount = 0;
  TLxDllShared<TDllKinds07a> Kinds;
  TLxDllShared<TDllImporter06a> Importer;
};
THeadVar &HeadVar();

// The module's log with the module-wide folder and level; enabled also without a folder (then
// written into the process's current folder).
void LogDefine();
void LogEnable();
void LogDisable();

// Counted: the first creates the store on the register's card file, the last frees it.
void MainLxBCreate();
void MainLxBFree();

// The module's log on, and the store held, for one piece of work; let go again however the
// work ends.
struct TLogOn {
  TLogOn() {
    LogDefine();
    LogEnable();
  }
  ~TLogOn() { LogDisable(); }
  TLogOn(const TLogOn &) = delete;
  TLogOn &operator=(const TLogOn &) = delete;
};
struct TStoreHeld {
  TStoreHeld() { MainLxBCreate(); }
  ~TStoreHeld() { MainLxBFree(); }
  TStoreHeld(const TStoreHeld &) = delete;
  TStoreHeld &operator=(const TStoreHeld &) = delete;
};

// The document folder below the data folder: defined for opening (the user is asked before
// it is made), made (asking unless Quiet), or looked up.
bool DocFolderDefine(const std::string &FolderName);
bool DocFolderCreate(const std::string &FolderName, std::string &Path, bool Quiet);
bool DocFolderExists(const std::string &FolderName, std::string &Path);

// The shared kinds and organisations wrappers for one run of the register window or one
// automatic add: both catalogues loaded (a missing one is reported) and set up, their stores
// held; everything let go again in the reverse order when the run ends, whatever happened.
class TCataloguesRun {
public:
  TCataloguesRun();
  ~TCataloguesRun();
  TCataloguesRun(const TCataloguesRun &) = delete;
  TCataloguesRun &operator=(const TCataloguesRun &) = delete;
  // Both catalogues are loaded.
  bool Ready() const { return FKindsLoaded && FOrgsLoaded; }

private:
  bool FKindsLoaded = false;
  bool FOrgsLoaded = false;
};

// A filter of the list by a card reference: the reference, its code and its group. Code and
// group are taken trimmed: "\ \", which callers hand for no filter, would otherwise leave the
// root's one-blank code as the group and list only the documents whose organisation or kind
// lies directly in the root group.
void CardFilterSet(const std::string &Ref, std::string &Card, std::string &Code,
                   std::string &Group);

// The register's shared wrappers; unloaded stand-ins that answer nothing while no run holds
// them.
TDllKinds07a &Kinds();
TDllOrgs07a &Orgs();

// Adds a document card without a window; Code is its code on true.
struct TAutoValues {
  std::string Group, Name, Veve, Firm, Year, Period, Status, Number, Date;
};
bool CardAddAuto(const TAutoValues &Values, std::string &Code);

} // namespace docs07a
