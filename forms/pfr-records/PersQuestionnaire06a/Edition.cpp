#include "forms/pfr-records/PersQuestionnaire06a/Edition.h"

#include "forms/pfr-records/PersQuestionnaire06a/FormKard.h"
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "framework/modules/DllAddrDir07a.h"
#include "framework/modules/DllDbfAccess08a.h"
#include "framework/modules/LxDllShared.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

namespace adv1 {

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e{
      .Version = "20090915",
      .LogPrefix = "PersQuestionnaire06a: ",
      .PrintFile = {},
      .Rules =
          {.VersionLine = kit::TVersionLine::None,
           .LogClosing = '~',
           .LogOwn = true,
           .Orgs = kit::TOrgsGeneration::Older,
           .DllFirmDefault = "Orgs07a.dll",
           .DllFirmKept = false,
           .OrgsLoadLogged = true,
           .ModulesBeforeOrgs = false,
           .RecordFile = "Rekv.LXB",
           // Of the document values only the organisation, the year and the pack number change.
           .SlotsBack = {dvFirm, dvYear, dvNumber}},
  };
  // The questionnaire list binds its own modules.
  e.Modules = {};
  // Only looked up (house decision 4): the import says when the personnel data are missing.
  e.ProductFolders = {"Ordel/Data"};
  e.RecordMake = pfrrecords::RekvRecordMake;
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return RunReport(HostOf(), Record, Values);
  };
  // The report's opening and closing are logged around the settings file's check too.
  e.Framed = pfrrecords::RekvRunLogged;
  return e;
}

void TDCznUse::FindKeyOfField(const std::string &Field, const std::string &Value, std::string &Key,
                              const std::string &Default) {
  Key = Default;
  TRERuve table;
  if (FileName().empty() || !TableOpen(table))
    return;
  const int32_t field = table.FieldNumberFind(Field), key = table.FieldNumberFind(KeyField);
  const std::string wanted = StrToUpper(Value);
  // A row that cannot be read ends the search, as in every lookup of the tables: it may be the
  // row looked for, and a later row's code would be a wrong answer (fault mended).
  LiveRecords(table, [&] {
    std::string value;
    table.FieldValueGet(field, value);
    if (StrToUpper(value) != wanted)
      return true;
    table.FieldValueGet(key, Key);
    return false;
  });
  table.DbfClose();
}

std::string FileDocumentCod(const THeadVar &Globals) { return Globals.PathSystem + "Document.cod"; }
std::string FileCountryCod(const THeadVar &Globals) { return Globals.PathSystem + "Country.cod"; }
std::string OrdelDataFolder(const THeadVar &Globals) { return Globals.ProductFolder("Ordel/Data"); }

TDllAddrDir07a *DllAddrDir07aAlarm() { return LxDllSharedOf<TDllAddrDir07a>().Alarm(); }
void DllAddrDir07aRetreat() { LxDllSharedOf<TDllAddrDir07a>().Retreat(); }
TDllAddrDir07a *DllAddrDir07a() { return LxDllSharedOf<TDllAddrDir07a>().Dll(); }
TDllDbfAccess07a *DllDbfAccess07aAlarm() { return LxDllSharedOf<TDllDbfAccess07a>().Alarm(); }
void DllDbfAccess07aRetreat() { LxDllSharedOf<TDllDbfAccess07a>().Retreat(); }
TDllDbfAccess07a *DllDbfAccess07a() { return LxDllSharedOf<TDllDbfAccess07a>().Dll(); }

bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfrrecords::TFormRekv rekv(Host, static_cast<TLxIni &>(Record), Values, {.Period = false});
  rekv.OnListRun = [&Host, &Values](pfrrecords::TFormRekv &Rekv) {
    TAdvDoc doc{Host, Rekv, Values, {}, {}};
    KardUseAlarm();
    KardUse()->FileNameSet(Host.Globals().PathJob + "Pachki.LXB");
    {
      TFormKard list(doc);
      list.setWindowTitle(CpToQt(StrFirstUpper(KardUse()->WordFormGetCall(0, 256))));
      list.ExecuteChoose(true, true, true);
    }
    KardUseRetreat();
  };
  return rekv.Execute();
}

} // namespace adv1
