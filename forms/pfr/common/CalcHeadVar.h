#pragma once
// The globals of an RSV-1 calculation: the pension family's globals with the document folder's
// pack files, the reference books of the system folder and the outside modules' wrappers.
#include "forms/common/KindConverter.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/modules/LxDllShared.h"
#include "framework/output/HeadVar.h"

#include <string>

namespace kit {
class THost;
}

namespace pfr {

class TCalcHeadVar : public THeadVarFss {
public:
  TCalcHeadVar();

  // The document folder's registers of initial, legacy and corrective packs, beside Main.LXB.
  std::string FileIhod, FilePachki, FileKrkt;
  // FileMain and the pack registers from the document folder; always true.
  bool CalcFileNamesSet();
  // The reference books of the system folder.
  std::string FileCategory, FileKtrf;
  void CalcSystemFileNamesSet();

  // The outside modules' wrappers, shared by the windows that use them.
  void DllServicePeriods08aAlarm() { ServicePeriods08a.Alarm(); }
  void DllServicePeriods08aRetreat() { ServicePeriods08a.Retreat(); }
  TDllServicePeriods08a *DllServicePeriods08a() const { return ServicePeriods08a.Dll(); }
  // The reference books and the address directory that Execute bound, while a window runs;
  // null otherwise.
  TDllRefBooks10a *DllRefBooks10a() const { return RefBooks10a; }
  TDllAddrDir08a *DllAddrDir08a() const { return AddrDir08a; }

private:
  friend class TCalcModulesHold;
  TLxDllShared<TDllServicePeriods08a> ServicePeriods08a;
  TDllRefBooks10a *RefBooks10a = nullptr;
  TDllAddrDir08a *AddrDir08a = nullptr;
};

// The one wrapper of the reference books and of the address directory that Execute bound and
// set up, lent to the globals for one run of the window: the card editors' category chooser
// uses the books, the legacy person cards the directory; a window says when one is missing.
class TCalcModulesHold {
public:
  TCalcModulesHold(TCalcHeadVar &Head, const kit::THost &Host);
  TCalcModulesHold(TCalcHeadVar &Head, TDllRefBooks10a *Books, TDllAddrDir08a *Directory);
  ~TCalcModulesHold();
  TCalcModulesHold(const TCalcModulesHold &) = delete;
  TCalcModulesHold &operator=(const TCalcModulesHold &) = delete;

private:
  TCalcHeadVar &Head;
};

// The kind change of a calculation over its table: the file names of the document folder set
// last formed anew before each conversion; nothing thrown out.
TKindHooks CalcKindHooks(TKindTable Table, TCalcHeadVar &Head);

} // namespace pfr
