#include "forms/eskhn/AgriDecl13a/Edition.h"

#include "forms/common/Host.h"
#include "forms/eskhn/AgriDecl13a/Editor13.h"
#include "forms/eskhn/common/EshnKinds.h"
#include "forms/fns/common/TaxHost.h"

namespace agridecl13a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // "USN.rtf" is the print file's name only: this edition prints nothing.
  return fns::TaxHostRow(
      "20141226", "AgriDecl13a (20141226): ",
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = false,
       .Orgs = kit::TOrgsGeneration::Current,
       .DllFirmDefault = "Orgs08a.dll",
       .DllFirmKept = true,
       .OrgsLoadLogged = false,
       .ModulesBeforeOrgs = false,
       .RecordFile = "Main.LXB",
       // The correction number travels in the status slot; the number goes back as it came.
       .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate}},
      "USN.rtf", eskhn::EshnDictionary13(),
      [HostOf](TLxBUse &Record, TDocValues &Values) { return Run13(HostOf(), Record, Values); },
      eskhn::EshnKinds13(), HostOf);
}

} // namespace agridecl13a
