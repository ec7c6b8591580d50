#pragma once
// The legacy packs of an RSV-1 calculation: the report values and pack counters of the
// module's report holder, the folders and viewer of its globals and its shared wrappers of the
// outside modules; the program and version its pack files name are the edition's values.
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"

namespace pfr {

class TCalcLegacy : public pfrlegacy::TLegacyEdition {
public:
  TCalcLegacy(TCalcHeadVar &Head, const pfrlegacy::TLegacyRules &Rules, const std::string &Program,
              const std::string &Version);
  TCalcHeadVar &Head;

  TPfrReport &Report() override;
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

} // namespace pfr
