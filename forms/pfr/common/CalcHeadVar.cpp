/*
 * Forms the file names an RSV-1 calculation works with and lends it the outside modules. The pack
 * registers are joined to PathJob after JobFileNamesSet has run, the reference books to PathSystem
 * after SystemFileNamesSet. A TCalcModulesHold fills the head's two module pointers for its own
 * lifetime, and the hook made by CalcKindHooks forms the names anew before it calls the change it
 * wraps.
 */
#include "forms/pfr/common/CalcHeadVar.h"

#include "forms/common/Host.h"

namespace pfr {

TCalcHeadVar::TCalcHeadVar() { PrintFileNameSet("RSV1.RTF"); }

bool TCalcHeadVar::CalcFileNamesSet() {
  JobFileNamesSet();
  FileIhod = PathJob + "Ihod.LXB";
  FilePachki = PathJob + "Pachki.LXB";
  FileKrkt = PathJob + "Krkt.LXB";
  return true;
}

void TCalcHeadVar::CalcSystemFileNamesSet() {
  SystemFileNamesSet();
  FileCategory = PathSystem + "Category.LXB";
  FileKtrf = PathSystem + "Ktrf.LXB";
}

TCalcModulesHold::TCalcModulesHold(TCalcHeadVar &Of, const kit::THost &Host)
    : TCalcModulesHold(Of, dynamic_cast<TDllRefBooks10a *>(Host.ModuleBound("RefBooks10a.dll")),
                       dynamic_cast<TDllAddrDir08a *>(Host.ModuleBound("AddrDir08a.dll"))) {}

TCalcModulesHold::TCalcModulesHold(TCalcHeadVar &Of, TDllRefBooks10a *Books,
                                   TDllAddrDir08a *Directory)
    : Head(Of) {
  Head.RefBooks10a = Books;
  Head.AddrDir08a = Directory;
}

// Clears the pointers without deleting the wrappers. Two holds on one head must not overlap, since
// the first to end would clear the pointers for both.
TCalcModulesHold::~TCalcModulesHold() {
  Head.RefBooks10a = nullptr;
  Head.AddrDir08a = nullptr;
}

TKindHooks CalcKindHooks(TKindTable Table, TCalcHeadVar &Head) {
  TKindHooks hooks = KindHooks(std::move(Table), Head);
  const TVeveChangeHook change = hooks.VeveChange;
  hooks.VeveChange = [&Head, change](const std::string &OldKind, const std::string &NewKind) {
    try {
      Head.CalcSystemFileNamesSet();
      Head.ARusFileNamesSet();
      // The products' folders are only looked up, never created, so none can stop the
      // conversion (house decision 4).
      Head.CalcFileNamesSet();
      return change(OldKind, NewKind);
    } catch (...) {
      return false;
    }
  };
  return hooks;
}

} // namespace pfr
