// Receipts09a: the tax payment receipt over the kit's host. It keeps its own log writer for
// the whole of Execute, calls the current organisations catalogue and gives the date back as
// it came.
#include "forms/common/Host.h"
#include "forms/receipts/Receipts09a/FormMain.h"
#include "framework/storage/LxBUse.h"

namespace receipts09a {

kit::THost &Host();

namespace {

kit::THostEdition Edition() {
  kit::THostEdition e{
      .Version = "20140918",
      .LogPrefix = "Receipts09a: ",
      .PrintFile = "Kvit.rtf",
      .Rules = {.VersionLine = kit::TVersionLine::None,
                .LogClosing = '~',
                .LogOwn = true,
                .Orgs = kit::TOrgsGeneration::Current,
                .DllFirmDefault = "Orgs08a.dll",
                .DllFirmKept = true,
                .OrgsLoadLogged = true,
                .ModulesBeforeOrgs = false,
                .RecordFile = "Main.LXB",
                .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvNumber}},
  };
  e.ProductFolders = {"Ordel/Data", "Pomvar/Data"};
  e.RecordMake = RecordMake;
  e.Window = [](TLxBUse &Record, TDocValues &Values) { return RunReport(Host(), Record, Values); };
  return e;
}

} // namespace

kit::THost &Host() {
  static kit::THost host(Edition());
  return host;
}

} // namespace receipts09a

KIT_HOST_EXPORTS(receipts09a::Host());
