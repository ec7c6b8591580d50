#pragma once
// PfrCalc15a's edition of the legacy packs: the report values and pack counters of the
// module's report holder, the folders and viewer of its globals and its shared wrappers of the
// outside modules.
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"

namespace pfrcalc15a {

class TLegacy15a : public pfrlegacy::TLegacyEdition {
public:
  explicit TLegacy15a(THeadVar &Head);
  THeadVar &Head;

  pfr::TPfrReport &Report() override;
  std::string PathJob() const override { return Head.PathJob; }
  std::string PathSystem() const override { return Head.PathSystem; }
  std::string PathLog() const override { return Head.PathLog; }
  std::string Print() const override { return Head.Print; }
  std::string OrdelData() const override { return Head.PathOrdelData; }
  std::string Vesk10Data() const override { return Head.PathVesk10Data; }
  TDllRefBooks10a *RefBooks() override { return Head.DllRefBooks10a(); }
  void ServicePeriodsAlarm() override { Head.DllServicePeriods08aAlarm(); }
  void ServicePeriodsRetreat() override { Head.DllServicePeriods08aRetreat(); }
  TDllServicePeriods08a *ServicePeriods() override { return Head.DllServicePeriods08a(); }
  TDllAddrDir08a *AddrDir() override { return Head.DllAddrDir08a(); }
  const ::THeadVar &Globals() const override { return Head; }
};

} // namespace pfrcalc15a
