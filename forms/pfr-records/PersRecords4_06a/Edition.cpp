#include "forms/pfr-records/PersRecords4_06a/Edition.h"

#include "forms/pfr-records/PersRecords4_06a/PackList.h"
#include "forms/pfr-records/PersRecords4_06a/Packs.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "framework/modules/DllAddrDir07a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/modules/LxDllShared.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace persrecords4_06a {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return {
      .Version = "20100629",
      .LogPrefix = "PersRecords4_06a: ",
      .PrintFile = "",
      // LogEnable and LogDisable write no lines of their own.
      .Rules = {.VersionLine = kit::TVersionLine::None,
                .LogClosing = '~',
                .LogOwn = true,
                .Orgs = kit::TOrgsGeneration::Older,
                .DllFirmDefault = "Orgs07a.dll",
                .DllFirmKept = false,
                .OrgsLoadLogged = true,
                .ModulesBeforeOrgs = false,
                .RecordFile = "Rekv.LXB",
                // The parameters never change status and date: they go back as they came.
                .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
      // The address directory and the periods of service are the person list's.
      .Modules = {},
      // Only looked up: the import says when the personnel data are missing.
      .ProductFolders = {"Ordel/Data", "Pomvar/Data"},
      .RecordMake = pfrrecords::RekvRecordMake,
      .GlobalsMake = {},
      .Window = [HostOf](TLxBUse &Record,
                         TDocValues &Values) { return RunReport(HostOf(), Record, Values); },
      // The report's opening and closing are logged around the settings file's check too.
      .Framed = pfrrecords::RekvRunLogged,
      // No kind changes into or out of this one.
      .ChangeList = {},
      .Change = {},
  };
}

TDllServicePeriods07a *DllServicePeriods07aAlarm() {
  return LxDllSharedOf<TDllServicePeriods07a>().Alarm();
}
void DllServicePeriods07aRetreat() { LxDllSharedOf<TDllServicePeriods07a>().Retreat(); }
TDllServicePeriods07a *DllServicePeriods07a() {
  return LxDllSharedOf<TDllServicePeriods07a>().Dll();
}
TDllAddrDir07a *DllAddrDir07aAlarm() { return LxDllSharedOf<TDllAddrDir07a>().Alarm(); }
void DllAddrDir07aRetreat() { LxDllSharedOf<TDllAddrDir07a>().Retreat(); }
TDllAddrDir07a *DllAddrDir07a() { return LxDllSharedOf<TDllAddrDir07a>().Dll(); }

std::string TSzv4Doc::OrdelData() const { return G().ProductFolder("Ordel/Data"); }
std::string TSzv4Doc::PomvarData() const { return G().ProductFolder("Pomvar/Data"); }
std::string TSzv4Doc::VozPfFile() const { return G().PathSystem + "VozPf.LXB"; }

void DocPeriodTake(TSzv4Doc &Doc) {
  Doc.PeriodBegin = DateTextToYMD(Doc.Rekv.Text("EditStag1"), "");
  Doc.PeriodEnd = DateTextToYMD(Doc.Rekv.Text("EditStag2"), "");
}

bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfrrecords::TFormRekv rekv(Host, static_cast<TLxIni &>(Record), Values, {.Period = true});
  rekv.OnListRun = [&Host, &Values](pfrrecords::TFormRekv &Rekv) {
    TSzv4Doc doc{Host, Rekv, Values, {}, {}};
    DocPeriodTake(doc);
    KardUseAlarm();
    KardUse()->FileNameSet(Host.Globals().PathJob + "Pachki.LXB");
    {
      TFormKard list(doc);
      list.setWindowTitle(QStringLiteral("Пачки"));
      list.ExecuteChoose(true, true, true);
    }
    KardUseRetreat();
  };
  return rekv.Execute();
}

} // namespace persrecords4_06a
