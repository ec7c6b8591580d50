#pragma once
// The instances of a catalogue module (its clone table): a slot for every caller that took an
// instance with CloneCreate until it gives it back with CloneFree, activated by counted Alarm
// and Retreat. Each module keeps one table of its own slot type in its module-wide state
// (TCatalogueHeadVar); a slot type derives from TCloneSlot, what every catalogue's instance
// is given. CATALOGUE_CLONE_EXPORTS exports the protocol's entry points.
#include "framework/modules/LxExport.h"
#include "framework/modules/LxModuleLog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue {

struct TCloneSlot {
  // The card file's name without folder and extension until the caller sets one.
  explicit TCloneSlot(std::string Name) : MainName(std::move(Name)) {}

  std::string PathApp;
  std::string PathSystem;
  std::string PathARus;
  std::string PathSysDll;
  // The card file: folder (with its separator), name and extension (with its point).
  std::string MainFolder;
  std::string MainName;
  std::string MainExt = ".LXB";
  std::string Param;

  // The full name of the card file.
  std::string MainFile() const;
  // Splits a full file name into folder, name and extension.
  void MainFileSet(const std::string &Full);
};

// The counting and log lines of Alarm and Retreat for every slot type; Count is the slot's
// count, null for an unknown index. The module's first activation installs its message boxes
// (the store may ask the user from then on) before First runs.
int32_t CloneAlarmCount(int32_t Index, int32_t *Count, const std::function<void()> &First);
int32_t CloneRetreatCount(int32_t Index, int32_t *Count, const std::function<void()> &Last);

template <class TItem> class TCloneTable {
public:
  // The first free slot, else a new one at the end; the slot starts afresh and is taken.
  int32_t Take() {
    size_t index = 0;
    while (index < FEntries.size() && FEntries[index].Taken)
      ++index;
    if (index == FEntries.size())
      FEntries.push_back({false, 0, std::make_unique<TItem>()});
    else
      *FEntries[index].Item = TItem();
    FEntries[index].Taken = true;
    FEntries[index].AlarmCount = 0;
    return int32_t(index);
  }
  void Free(int32_t Index) {
    if (TEntry *entry = Entry(Index))
      entry->Taken = false;
  }
  // The slot of an index that Take handed out and Free has not taken back; null for any other.
  TItem *Slot(int32_t Index) {
    TEntry *entry = Entry(Index);
    return entry ? entry->Item.get() : nullptr;
  }
  // The first Alarm of a slot runs Activate on it, the last Retreat Deactivate. Alarm answers 1
  // for a taken slot and 0 for any other index; Retreat answers 1 for every index, as a Retreat
  // without an Alarm does nothing.
  template <class F> int32_t Alarm(int32_t Index, F &&Activate) {
    TEntry *entry = Entry(Index);
    return CloneAlarmCount(Index, entry ? &entry->AlarmCount : nullptr,
                           [&] { Activate(*entry->Item); });
  }
  template <class F> int32_t Retreat(int32_t Index, F &&Deactivate) {
    TEntry *entry = Entry(Index);
    return CloneRetreatCount(Index, entry ? &entry->AlarmCount : nullptr,
                             [&] { Deactivate(*entry->Item); });
  }

private:
  struct TEntry {
    bool Taken = false;
    int32_t AlarmCount = 0;
    // Held by pointer so that a slot stays where it is while the table grows.
    std::unique_ptr<TItem> Item;
  };
  std::vector<TEntry> FEntries;

  // An index the table never gave is refused: trusted, it would reach outside the table.
  TEntry *Entry(int32_t Index) {
    if (Index < 0 || size_t(Index) >= FEntries.size() || !FEntries[size_t(Index)].Taken)
      return nullptr;
    return &FEntries[size_t(Index)];
  }
};

// What every instance of the module shares: the log settings, the caller's icon and the table.
template <class TItem> struct TCatalogueHeadVar : TLxModuleLog { TCloneTable<TItem> CloneTable; };

} // namespace catalogue

// The module-wide state of a module whose slots are TItem and the functions over its clone
// table, declared in the module's namespace: HeadVar(); CloneSlotTake, the first free slot
// (else a new one at the end) started afresh and taken; CloneSlotFree; CloneSlot, the slot
// of an index that CloneCreate handed out and CloneFree has not taken back, null for any
// other index. CATALOGUE_HEADVAR_DEFINE defines them once in the module's HeadVar.cpp.
#define CATALOGUE_HEADVAR_DECLARE(TItem)                                                           \
  using THeadVar = catalogue::TCatalogueHeadVar<TItem>;                                            \
  THeadVar &HeadVar();                                                                             \
  int32_t CloneSlotTake();                                                                         \
  void CloneSlotFree(int32_t Index);                                                               \
  TItem *CloneSlot(int32_t Index);
#define CATALOGUE_HEADVAR_DEFINE(TItem)                                                            \
  THeadVar &HeadVar() {                                                                            \
    static THeadVar state;                                                                         \
    return state;                                                                                  \
  }                                                                                                \
  int32_t CloneSlotTake() { return HeadVar().CloneTable.Take(); }                                  \
  void CloneSlotFree(int32_t Index) { HeadVar().CloneTable.Free(Index); }                          \
  TItem *CloneSlot(int32_t Index) { return HeadVar().CloneTable.Slot(Index); }

namespace catalogue {

// The work of an entry point on what Find answers for the index (its slot, its store): its
// Boolean answer; false when Find answers null or anything was thrown.
template <class TFind, class F> TLxBool CloneDo(TFind &&Find, int32_t Clone, F &&Work) {
  return LxGuard<TLxBool>(0, [&] {
    auto *target = Find(Clone);
    return LxBool(target && Work(*target));
  });
}
// A text result of such work into a counted buffer, under the rule of LxBufResult.
template <class TFind, class F>
TLxBool CloneBufGet(TFind &&Find, int32_t Clone, char *Buf, int32_t *Len, F &&Work) {
  return LxGuard<TLxBool>(0, [&] {
    auto *target = Find(Clone);
    return target ? LxBufResult(Buf, Len, [&](std::string &value) { return Work(*target, value); })
                  : TLxBool(0);
  });
}
// A setter: Set runs on what Find answers, nothing happens when it answers null.
template <class TFind, class F> void CloneSet(TFind &&Find, int32_t Clone, F &&Set) {
  LxGuard([&] {
    if (auto *target = Find(Clone))
      Set(*target);
  });
}

} // namespace catalogue

// An entry point Name(index, text) that stores the text in the slot's Field; Module is the
// namespace of the module's CloneSlot.
#define CATALOGUE_SLOT_TEXT_SETTER(Module, Name, Field)                                            \
  LX_EXPORT void Name(int32_t Clone, const char *Text) {                                           \
    catalogue::CloneSet(Module::CloneSlot, Clone, [&](auto &slot) { slot.Field = LxText(Text); }); \
  }

// The entry points of the instance protocol and of what every instance is given, exported by
// the module that expands it once. Module is the namespace of the module's CloneSlotTake,
// CloneSlotFree, CloneSlot, CloneAlarm and CloneRetreat; RetreatFallback is what Retreat
// answers when anything was thrown.
#define CATALOGUE_CLONE_EXPORTS(Module, RetreatFallback)                                           \
  LX_EXPORT void CloneCreate(int32_t *Index) {                                                     \
    LxGuard([&] {                                                                                  \
      if (Index)                                                                                   \
        *Index = Module::CloneSlotTake();                                                          \
    });                                                                                            \
  }                                                                                                \
  LX_EXPORT void CloneFree(int32_t Clone) {                                                        \
    LxGuard([&] { Module::CloneSlotFree(Clone); });                                                \
  }                                                                                                \
  LX_EXPORT int32_t Alarm(int32_t Clone) {                                                         \
    return LxGuard<int32_t>(0, [&] { return Module::CloneAlarm(Clone); });                         \
  }                                                                                                \
  LX_EXPORT int32_t Retreat(int32_t Clone) {                                                       \
    return LxGuard<int32_t>(RetreatFallback, [&] { return Module::CloneRetreat(Clone); });         \
  }                                                                                                \
  CATALOGUE_SLOT_TEXT_SETTER(Module, PathAppSet, PathApp)                                          \
  CATALOGUE_SLOT_TEXT_SETTER(Module, PathSystemSet, PathSystem)                                    \
  CATALOGUE_SLOT_TEXT_SETTER(Module, PathARusSet, PathARus)                                        \
  CATALOGUE_SLOT_TEXT_SETTER(Module, PathSysDllSet, PathSysDll)                                    \
  LX_EXPORT void FileMainLxBSet(int32_t Clone, const char *File) {                                 \
    catalogue::CloneSet(Module::CloneSlot, Clone,                                                  \
                        [&](catalogue::TCloneSlot &slot) { slot.MainFileSet(LxText(File)); });     \
  }                                                                                                \
  LX_EXPORT void ParamGet(int32_t Clone, char *Buf, int32_t *Len) {                                \
    catalogue::CloneSet(Module::CloneSlot, Clone,                                                  \
                        [&](catalogue::TCloneSlot &slot) { LxBufPut(Buf, Len, slot.Param); });     \
  }
