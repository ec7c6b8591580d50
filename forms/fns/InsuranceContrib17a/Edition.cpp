#include "forms/fns/InsuranceContrib17a/Edition.h"

#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace insurancecontrib17a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return {
      .Version = "20180726",
      .LogPrefix = "InsuranceContrib17a: ",
      // Named, never written: the calculation has no printed form.
      .PrintFile = "USN.rtf",
      // The plug-in logs into the host's writer; Execute writes no lines of its own.
      .Rules =
          {.VersionLine = kit::TVersionLine::Plain,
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
      // Only the organisations module is bound here; the person editors bind the address
      // directory and the reference books for their own time.
      .Modules = {},
      // The products' folders are looked up by the import when it needs them, never offered
      // for creation before the window (house decision 4).
      .ProductFolders = {},
      .RecordMake = RecordMake,
      .GlobalsMake = [] { return std::make_unique<THeadVar>(); },
      .Window = [HostOf](TLxBUse &Record,
                         TDocValues &Values) { return RunWindow(HostOf(), Record, Values); },
      // Converted into no other kind and from none.
      .ChangeList = {},
      .Change = {},
  };
}

} // namespace insurancecontrib17a
