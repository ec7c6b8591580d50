#include "forms/fns/IncomeCalc16a/Edition.h"

#include "forms/fns/IncomeCalc16a/FormD060.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace incomecalc16a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return {
      .Version = "20180208",
      .LogPrefix = "IncomeCalc16a: ",
      // The calculation prints nothing of its own: its file window hands the barcode over.
      .PrintFile = "",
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
      // The address directory is never loaded.
      .Modules = {},
      // The payroll folders are looked up by the window (THeadVarIncome), never made: the
      // window opens without them and the import says what is missing (decision 4).
      .ProductFolders = {},
      .RecordMake = RecordMake,
      .GlobalsMake = [] { return std::make_unique<THeadVarIncome>(); },
      .Window = [HostOf](TLxBUse &Record,
                         TDocValues &Values) { return RunWindow(HostOf(), Record, Values); },
      // A calculation of this kind is converted to no other kind and from none.
      .ChangeList = {},
      .Change = {},
  };
}

} // namespace incomecalc16a
