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
  TDllRefBooks10a *DllRefBooks10aAlarm() { return RefBooks10a.Alarm(); }
  void DllRefBooks10aRetreat() { RefBooks10a.Retreat(); }
  TDllRefBooks10a *DllRefBooks10a() const { return RefBooks10a.Dll(); }
  // The address directory lives as long as a document is open.
  void DllAddrDir08aAlarm() { AddrDir08a.Alarm(); }
  void DllAddrDir08aRetreat() { AddrDir08a.Retreat(); }
  TDllAddrDir08a *DllAddrDir08a() const { return AddrDir08a.Dll(); }

private:
  TLxDllShared<TDllServicePeriods08a> ServicePeriods08a;
  TLxDllShared<TDllRefBooks10a> RefBooks10a;
  TLxDllShared<TDllAddrDir08a> AddrDir08a;
};

// The reference books and the address directory held for one run of the window: the card
// editors' category chooser uses the books, the legacy person cards the directory; loaded
// quietly like the host's own copies, the windows say when a module is missing.
class TCalcModulesHold {
public:
  explicit TCalcModulesHold(TCalcHeadVar &Head);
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
