// The kit's test plug-in: the host over a tiny edition table, in both generations. KitForm
// calls the current organisations catalogue, counts its card's claim and exports the current
// names of the log folder and icon setters; KitFormOld calls the older catalogue, counts the
// card's busy counter, exports the older names and gives the year back as it came.
#include "forms/common/Host.h"
#include "forms/common/tests/KitForm/FormKitForm.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"

namespace kitform {

kit::THost &Host();

namespace {

#ifdef KITFORM_OLD
const char *const Kind = "KitFormOld";
const char *const Other = "KitForm";
const kit::TOrgCounter Counter = kit::TOrgCounter::Busy;
#else
const char *const Kind = "KitForm";
const char *const Other = "KitFormOld";
const kit::TOrgCounter Counter = kit::TOrgCounter::Claim;
#endif

// The one conversion: a document of the other kind becomes one of this kind, marked so.
bool Change(const std::string &OldKind, const std::string &NewKind) {
  if (OldKind != Other || NewKind != Kind)
    return false;
  TD060Use record;
  record.FileNameSet(Host().Globals().FileMain);
  if (!record.BaseControl(true, true, true) || !record.MainLoad())
    return false;
  record.MainRecord->FieldSet("Д_ВИД", NewKind);
  return record.MainSave();
}

kit::THostEdition Edition() {
  kit::THostEdition e;
  e.LogPrefix = std::string(Kind) + ": ";
  e.PrintFile = "KitForm.rtf";
  e.Window = [](TLxBUse &Record, TDocValues &Values) {
    return EditRun(Host(), Counter, Record, Values);
  };
  e.ChangeList = [](const std::string &Kind_, const std::string &, std::string &List) {
    if (Kind_ != Other)
      return false;
    List = Kind;
    return true;
  };
  e.Change = Change;
#ifdef KITFORM_OLD
  e.Version = "20100629";
  e.VersionLine = kit::TVersionLine::Plain;
  e.Orgs = kit::TOrgsGeneration::Older;
  e.DllFirmDefault = "Orgs07a.dll";
  e.DllFirmKept = false;
  e.Modules = {kit::HostAddrDir08a(false, true)};
  e.ProductFolders = {"Ordel/Data", "Pomvar/Data"};
  e.SlotsBack = {dvFirm, dvPeriod, dvStatus, dvDate, dvNumber};
#else
  e.Version = "20181005";
  e.VersionLine = kit::TVersionLine::Quoted;
  e.Modules = {kit::HostAddrDir08a(true, false)};
  e.ProductFolders = {"Ordel/Data", "Mirvan"};
#endif
  return e;
}

} // namespace

kit::THost &Host() {
  static kit::THost host(Edition());
  return host;
}

} // namespace kitform

#ifdef KITFORM_OLD
KIT_HOST_EXPORTS(kitform::Host());
#else
KIT_HOST_EXPORTS_AS(kitform::Host(), LogPathSet, AppIconDefine);
#endif
