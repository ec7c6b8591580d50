#pragma once
// The plug-in's host edition (the older generation: Orgs07a, no templates folder), the shared
// wrappers of the two outside modules the person list holds, and what the windows of an open
// document share.
#include "forms/common/Host.h"

#include <string>

class TDllAddrDir07a;
class TDllServicePeriods07a;
class TLxBUse;

namespace pfrrecords {
class TFormRekv;
}

namespace persrecords4_06a {

kit::THostEdition Edition(kit::THost &(*HostOf)());

// The shared wrappers: the first alarm makes one, the last retreat frees it.
TDllServicePeriods07a *DllServicePeriods07aAlarm();
void DllServicePeriods07aRetreat();
TDllServicePeriods07a *DllServicePeriods07a();
TDllAddrDir07a *DllAddrDir07aAlarm();
void DllAddrDir07aRetreat();
TDllAddrDir07a *DllAddrDir07a();

// An open document: its host, its parameters window (whose edits the files and prints read),
// its values (the number is the pack number counter) and the report's period of service.
struct TSzv4Doc {
  kit::THost &Host;
  pfrrecords::TFormRekv &Rekv;
  TDocValues &Values;
  // YYYYMMDD from the parameters' service dates; empty when a date is not valid.
  std::string PeriodBegin, PeriodEnd;

  THeadVar &G() const { return Host.Globals(); }
  const std::string &ReportYear() const { return Values[dvYear]; }
  std::string &LastPackNumber() { return Values[dvNumber]; }
  // The personnel and funds products' data folders; empty when not there.
  std::string OrdelData() const;
  std::string PomvarData() const;
  // The rates book of the system folder.
  std::string VozPfFile() const;
};

// The period of service from the parameters window's two dates.
void DocPeriodTake(TSzv4Doc &Doc);

// The host's window: the parameters, and from them the pack list.
bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace persrecords4_06a
