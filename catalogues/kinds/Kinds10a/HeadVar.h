#pragma once
// The module-wide state of Kinds10a and its clone table: one slot for every caller that took
// an instance, with its folders, card file, parameter line and, while it is active, its card
// store.
#include "catalogues/kinds/common/MainUse.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kinds10a {

struct THeadVarItem {
  bool Used = false;
  int32_t AlarmCount = 0;
  std::string PathApp;
  std::string PathSystem;
  std::string PathARus;
  std::string PathSysDll;
  // The card file: folder (with its separator), name and extension (with its point).
  std::string MainFolder;
  std::string MainName;
  std::string MainExt;
  std::unique_ptr<kinds::TMainUse> Use;
  std::string Param;

  // The full name of the card file.
  std::string MainFile() const;
  // Splits a full file name into folder, name and extension.
  void MainFileSet(const std::string &Full);
};

// What every clone shares.
struct THeadVar {
  std::string LogPath;
  int32_t LogLevel = 0;
  // The caller's application icon as PNG bytes; the module's windows show it.
  std::string IconPng;
  // Slots are held by pointer so that a slot stays where it is while the table grows.
  std::vector<std::unique_ptr<THeadVarItem>> CloneTable;
};
THeadVar &HeadVar();

// The first free slot, else a new one at the end; the slot is reset and taken.
int32_t CloneSlotTake();
void CloneSlotFree(int32_t Index);
// The slot of an index that CloneCreate handed out and CloneFree has not taken back; null
// for any other index.
THeadVarItem *CloneSlot(int32_t Index);
// The store of an active slot; null when the slot is unknown or not active.
kinds::TMainUse *CloneStore(int32_t Index);

// Counted activation: the first Alarm builds the store, the last Retreat frees it. Both
// answer 0 for an unknown index.
int32_t CloneAlarm(int32_t Index);
int32_t CloneRetreat(int32_t Index);

} // namespace kinds10a
