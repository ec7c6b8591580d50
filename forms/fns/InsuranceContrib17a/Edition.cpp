#include "forms/fns/InsuranceContrib17a/Edition.h"

#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace insurancecontrib17a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e;
  e.Version = "20180726";
  e.LogPrefix = "InsuranceContrib17a: ";
  e.VersionLine = kit::TVersionLine::Plain;
  // Named, never written: the calculation has no printed form.
  e.PrintFile = "USN.rtf";
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  // Only the organisations module is bound here; the person editors bind the address
  // directory and the reference books for their own time.
  e.GlobalsMake = [] { return std::make_unique<THeadVar>(); };
  e.RecordMake = RecordMake;
  // The correction number travels in the status slot; the number goes back as it came.
  e.SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate};
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunWindow(HostOf(), Record, Values);
  };
  return e;
}

} // namespace insurancecontrib17a
