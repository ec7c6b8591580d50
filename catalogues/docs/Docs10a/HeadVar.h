#pragma once
// The module-wide state of Docs10a and its clone table: one slot for every caller that took
// an instance, with its folders, card files, filters, the folder of the document at hand and,
// while it is active, its card store and the wrappers of the kinds and organisations
// catalogues.
#include "catalogues/common/CloneTable.h"
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/modules/DllOrgs08a.h"

#include <cstdint>
#include <memory>
#include <string>

namespace docs10a {

struct THeadVarItem : catalogue::TCloneSlot, docs::TDocFolderNames {
  THeadVarItem() : TCloneSlot("Main") {}
  std::string FileFirm;
  std::string FileVeve;
  std::unique_ptr<docs::TMainUse> Use;
  std::string PathData;
  // The filters of the list: references with their codes and groups, texts, date bounds.
  std::string CardVeve;
  std::string CardFirm;
  std::string CardVeveCode;
  std::string CardFirmCode;
  std::string CardVeveGroup;
  std::string CardFirmGroup;
  std::string NameLeft;
  std::string NameMiddle;
  std::string YearMiddle;
  std::string PeriodMiddle;
  std::string StatusMiddle;
  std::string PNameMiddle;
  std::string DateMiddle;
  std::string YMDStart;
  std::string YMDFinish;
  // The organisations module of the current card's kind and its parameter.
  std::string DllFirm;
  std::string DllFirmParam;
  std::string PrintProgram;
  std::string PathShabl;
  std::unique_ptr<TDllOrgs08a> OrgsModule;
  std::unique_ptr<TDllKinds10a> KindsModule;
};

// HeadVar, CloneSlotTake, CloneSlotFree, CloneSlot; the icon is handed on to the modules the
// register loads.
CATALOGUE_HEADVAR_DECLARE(THeadVarItem)

// A filter of the list by a card reference: the reference, its code and its group. The root
// group filters nothing, so "\ \" leaves both empty.
void CardFilterSet(const std::string &Ref, std::string &Card, std::string &Code,
                   std::string &Group);

// The slot while it is active; null otherwise.
THeadVarItem *CloneActive(int32_t Index);

// Counted activation: the first Alarm builds the store and loads the kinds and organisations
// catalogues, the last Retreat frees them. Alarm answers 0 for an unknown index, Retreat
// always 1.
int32_t CloneAlarm(int32_t Index);
int32_t CloneRetreat(int32_t Index);

// The document folder of the slot below its data folder: defined for opening (the user is
// asked before it is made), made (asking unless Quiet), or looked up.
bool DocFolderDefine(int32_t Index, const std::string &FolderName);
bool DocFolderCreate(int32_t Index, const std::string &FolderName, std::string &Path, bool Quiet);
bool DocFolderExists(int32_t Index, const std::string &FolderName, std::string &Path);

// The register window: shows the cards of the slot with the caption and answers whether it
// could be shown. The window installs itself here; until then Execute has nothing to show.
using TRegisterShow = bool (*)(int32_t Index, THeadVarItem &Slot, const std::string &Caption);
extern TRegisterShow RegisterShow;

} // namespace docs10a
