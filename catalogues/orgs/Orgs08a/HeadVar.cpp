/*
 * Holds the clone table and builds or frees what an active slot owns. CloneAlarm makes the store
 * and then the wrappers of the two outside modules; CloneRetreat drops the store first and the
 * wrappers after it. The entry points reach a store through CloneStore, which gives null once the
 * slot has been released.
 */
#include "catalogues/orgs/Orgs08a/HeadVar.h"

namespace orgs08a {

TCardChooser CardChooser = nullptr;

CATALOGUE_HEADVAR_DEFINE(THeadVarItem)

TMainUse *CloneStore(int32_t Index) {
  THeadVarItem *slot = CloneSlot(Index);
  return slot ? slot->Store.get() : nullptr;
}

namespace {

// What the catalogue hands an outside module once it is loaded; nothing when it is not.
template <class TDll> void OutsideSetUp(TDll &Dll, const THeadVarItem &Slot) {
  HeadVar().HandOn(Dll);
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

// Unload runs while the wrapper still exists, and the reset leaves a null pointer, so a second
// call does nothing.
template <class TDll> void OutsideFree(std::unique_ptr<TDll> &Dll) {
  if (!Dll)
    return;
  Dll->LogDisable();
  Dll->Unload();
  Dll.reset();
}

} // namespace

int32_t CloneAlarm(int32_t Index) {
  return HeadVar().CloneTable.Alarm(Index, [&](THeadVarItem &slot) {
    slot.Store = std::make_unique<TMainUse>();
    slot.Store->CloneIndex = Index;
    slot.Store->FileNameSet(slot.MainFile());
    slot.AddrDir = OutsideMake<TDllAddrDir08a>(slot, "AddrDir08a.dll");
    slot.RefBooks = OutsideMake<TDllRefBooks10a>(slot, "RefBooks10a.dll");
    // Loading comes before OutsideSetUp, whose icon and folders reach only a module already
    // loaded.
    slot.AddrDir->LoadQuiet();
    slot.RefBooks->LoadQuiet();
    OutsideSetUp(*slot.AddrDir, slot);
    OutsideSetUp(*slot.RefBooks, slot);
  });
}

int32_t CloneRetreat(int32_t Index) {
  return HeadVar().CloneTable.Retreat(Index, [](THeadVarItem &slot) {
    slot.Store.reset();
    OutsideFree(slot.AddrDir);
    OutsideFree(slot.RefBooks);
  });
}

} // namespace orgs08a
