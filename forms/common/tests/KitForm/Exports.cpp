// The kit's test plug-in: the host over a tiny edition table, in both generations. KitForm
// calls the current organisations catalogue, counts its card's claim and exports the current
// names of the log folder and icon setters; KitFormOld calls the older catalogue, counts the
// card's busy counter, exports the older names and gives the year back as it came. Both change
// a document of one into the other through one kind table.
#include "forms/common/Host.h"
#include "forms/common/KindConverter.h"
#include "forms/common/tests/KitForm/FormKitForm.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"

namespace kitform {

kit::THost &Host();

namespace {

#ifdef KITFORM_OLD
const char *const Kind = "KitFormOld";
const kit::TOrgCounter Counter = kit::TOrgCounter::Busy;
#else
const char *const Kind = "KitForm";
const kit::TOrgCounter Counter = kit::TOrgCounter::Claim;
#endif

// The kind changes between the two generations: the name moves to the key of the new kind's
// editor and the record says its kind. A document converted into the older kind is marked
// for recalculation; until its editor saved it, it cannot change back.
bool NotMarked(TLxBInfo &Record) { return Record.FieldGet(D060RecalcKey, "") != "1"; }

const TKindTable Kinds = {
    .Lists = {{"KitFormOld", {"KitForm"}}, {"KitForm", {"KitFormOld"}}},
    .Pairs = {
        {.From = "KitFormOld",
         .To = "KitForm",
         .Steps = {KindEdit(NotMarked), KindRename({{"Ф_НАЗВ", "Ф_НАИМ"}}),
                   KindSet({"Д_ВИД"}, "KitForm")}},
        {.From = "KitForm",
         .To = "KitFormOld",
         .Steps = {KindRename({{"Ф_НАИМ", "Ф_НАЗВ"}}), KindSet({"Д_ВИД"}, "KitFormOld")},
         .Recalc = true},
    }};

kit::THostEdition Edition() {
#ifdef KITFORM_OLD
  kit::THostEdition e{.Version = "20100629",
                      .LogPrefix = std::string(Kind) + ": ",
                      .PrintFile = "KitForm.rtf",
                      .Rules = {.VersionLine = kit::TVersionLine::Plain,
                                .LogClosing = '~',
                                .LogOwn = false,
                                .Orgs = kit::TOrgsGeneration::Older,
                                .DllFirmDefault = "Orgs07a.dll",
                                .DllFirmKept = false,
                                .OrgsLoadLogged = false,
                                .ModulesBeforeOrgs = false,
                                .RecordFile = "Main.LXB",
                                .SlotsBack = {dvFirm, dvPeriod, dvStatus, dvDate, dvNumber}}};
  e.Modules = {kit::HostAddrDir08a(false, true)};
  e.ProductFolders = {"Ordel/Data", "Pomvar/Data"};
#else
  kit::THostEdition e{
      .Version = "20181005",
      .LogPrefix = std::string(Kind) + ": ",
      .PrintFile = "KitForm.rtf",
      .Rules = {.VersionLine = kit::TVersionLine::Quoted,
                .LogClosing = '~',
                .LogOwn = false,
                .Orgs = kit::TOrgsGeneration::Current,
                .DllFirmDefault = "Orgs08a.dll",
                .DllFirmKept = true,
                .OrgsLoadLogged = false,
                .ModulesBeforeOrgs = false,
                .RecordFile = "Main.LXB",
                .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}}};
  e.Modules = {kit::HostAddrDir08a(true, false), kit::HostRefBooks10a(true, false)};
  e.ProductFolders = {"Ordel/Data", "Mirvan"};
#endif
  e.Window = [](TLxBUse &Record, TDocValues &Values) {
    return EditRun(Host(), Counter, Record, Values);
  };
  const TKindHooks hooks = KindHooks(Kinds, [] { return Host().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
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
