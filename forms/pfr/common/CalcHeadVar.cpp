#include "forms/pfr/common/CalcHeadVar.h"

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

TCalcModulesHold::TCalcModulesHold(TCalcHeadVar &Of) : Head(Of) {
  Head.DllAddrDir08aAlarm();
  TDllRefBooks10a *books = Head.DllRefBooks10aAlarm();
  if (books->Candidates.empty())
    books->CandidatesSysAdd(Head.PathSysDll, Head.PathApplication, "RefBooks10a.dll");
  if (books->Load(false)) {
    books->ParamSet("");
    books->PathSystemSet(Head.PathSystem);
    books->PathARusSet(Head.PathARus);
    books->PathSysDllSet(Head.PathSysDll);
  }
}

TCalcModulesHold::~TCalcModulesHold() {
  Head.DllRefBooks10aRetreat();
  Head.DllAddrDir08aRetreat();
}

TKindHooks CalcKindHooks(TKindTable Table, TCalcHeadVar &Head) {
  TKindHooks hooks = KindHooks(std::move(Table), Head);
  const TVeveChangeHook change = hooks.VeveChange;
  hooks.VeveChange = [&Head, change](const std::string &OldKind, const std::string &NewKind) {
    try {
      Head.CalcSystemFileNamesSet();
      Head.ARusFileNamesSet();
      Head.CalcFileNamesSet();
      return change(OldKind, NewKind);
    } catch (...) {
      return false;
    }
  };
  return hooks;
}

} // namespace pfr
