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
  kit::THostEdition e;
  e.Version = "20140918";
  e.LogPrefix = "Receipts09a: ";
  e.LogOwn = true;
  e.OrgsLoadLogged = true;
  e.VersionLine = kit::TVersionLine::None;
  e.PrintFile = "Kvit.rtf";
  e.Orgs = kit::TOrgsGeneration::Current;
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  e.ProductFolders = {"Ordel/Data", "Pomvar/Data"};
  e.RecordMake = RecordMake;
  e.SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvNumber};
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
