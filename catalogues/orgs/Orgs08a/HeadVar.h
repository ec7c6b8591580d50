#pragma once
// The module-wide state of Orgs08a and its clone table: one slot for every caller that took
// an instance, with its folders, card file, parameter line and, while it is active, its card
// store and the wrappers of the outside modules it binds.
#include "catalogues/orgs/common/DllRefBooks10a.h"
#include "catalogues/orgs/common/MainUse.h"
#include "framework/modules/DllAddrDir08a.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orgs08a {

using orgs::TMainUse;

struct THeadVarItem {
  bool Taken = false;
  int32_t AlarmCount = 0;
  std::string PathApp;
  std::string PathSystem;
  std::string PathARus;
  std::string PathSysDll;
  // The card file: folder (with its separator), name and extension (with its point).
  std::string FileFolder;
  std::string FileName;
  std::string FileExt;
  std::unique_ptr<TMainUse> Store;
  std::string Param;
  std::string NumberSuffix;
  std::unique_ptr<TDllAddrDir08a> AddrDir;
  std::unique_ptr<TDllRefBooks10a> RefBooks;

  // The full name of the card file.
  std::string MainFile() const;
  // Splits a full file name into folder, name and extension.
  void MainFileSet(const std::string &Full);
  // The field that holds this clone's document numbers.
  std::string NumberKey() const { return orgs::MainNumberKey(NumberSuffix); }
};

// What every clone shares.
struct THeadVar {
  std::string LogPath;
  int32_t LogLevel = 0;
  // The application icon as PNG bytes, handed on to the outside modules.
  std::string IconPng;
  // Slots are held by pointer so that a slot stays where it is while the table grows.
  std::vector<std::unique_ptr<THeadVarItem>> CloneTable;
};
THeadVar &HeadVar();

void CloneSlotReset(THeadVarItem &Slot);
// The first free slot, else a new one at the end; the slot is reset and taken.
int32_t CloneSlotTake();
void CloneSlotFree(int32_t Index);
// The slot of an index that CloneCreate handed out and CloneFree has not taken back; null
// for any other index.
THeadVarItem *CloneSlot(int32_t Index);
// The store of an active slot; null when the slot is unknown or not active.
TMainUse *CloneStore(int32_t Index);

// Counted activation: the first Alarm builds the store and binds the outside modules, the
// last Retreat frees them. Both answer 0 for an unknown index.
int32_t CloneAlarm(int32_t Index);
int32_t CloneRetreat(int32_t Index);

// The card chooser of the catalogue window: runs with the caption and may change Ref; true
// when a card was chosen. Until a window installs itself here there is no chooser.
using TCardChooser = bool (*)(int32_t Index, THeadVarItem &Slot, const std::string &Caption,
                              std::string &Ref);
extern TCardChooser CardChooser;

} // namespace orgs08a
