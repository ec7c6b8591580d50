#include "forms/fss/common/FssHost.h"

#include "forms/common/Host.h"
#include "forms/fss/common/FssReport.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiApp.h"

#include <algorithm>
#include <utility>

namespace fss {

namespace {

// The kit's log block of the document under Head, its organisation named by the organisations
// module and its status at level 0.
void DocValuesLog(kit::THost &Host, const std::string &Head, const TDocValues &Values) {
  const std::string code = StrLastItem(Values[dvFirm]);
  std::string name;
  if (TDllOrgs08a *orgs = Host.Orgs08a())
    orgs->FindFirmNameOfCard(code, name);
  kit::DocValuesLog(Head, Values[dvFirm], code, Values, &name, 0);
}

} // namespace

std::unique_ptr<TLxBUse> FssRecordMake() {
  return kit::SettingsRecordMake("Основные",
                                 {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}});
}

bool FssReportRun(kit::THost &Host, const TFssEdition &Edition, TLxBUse &Record,
                  TDocValues &Values) {
  UiAppEnsure();
  TFssReport form(Host, Edition, static_cast<TLxIni &>(Record), Values);
  return form.RunReport();
}

kit::THostEdition FssHostEdition(const std::string &Version, const std::string &LogPrefix,
                                 const kit::THostRules &Rules, kit::THost &(*HostOf)(),
                                 const TFssEdition &(*Report)(), const TKindTable &Changes,
                                 TRunFileNames FileNames) {
  kit::THostEdition e{
      .Version = Version, .LogPrefix = LogPrefix, .PrintFile = "FSS4.RTF", .Rules = Rules};
  // The address directory is loaded quietly: the window works without address entry. It is
  // bound and handed its settings before the organisations catalogue, and let go after it.
  e.Modules = {kit::HostAddrDir08a(true, false)};
  e.ProductFolders = {"Ordel/Data", "Vesk10/Data"};
  e.RecordMake = FssRecordMake;
  e.GlobalsMake = [] { return std::make_unique<THeadVarFss>(); };
  e.Window = [HostOf, Report, FileNames](TLxBUse &Record, TDocValues &Values) {
    if (FileNames == TRunFileNames::WithSystemAndAddress) {
      auto &g = static_cast<THeadVarFss &>(HostOf().Globals());
      g.SystemFileNamesSet();
      g.ARusFileNamesSet();
    }
    return FssReportRun(HostOf(), Report(), Record, Values);
  };
  const TKindHooks hooks = KindHooks(Changes, [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

void FssHostLogBlockAdd(kit::THostEdition &Edition, kit::THost &(*HostOf)(), bool ClosedAlways) {
  // The folders the block names are looked up with the others, never made (house decision 4).
  std::vector<std::string> folders = {"Main", "People", "TaxCard", "Ordel"};
  for (const std::string &name : Edition.ProductFolders)
    if (std::find(folders.begin(), folders.end(), name) == folders.end())
      folders.push_back(name);
  Edition.ProductFolders = folders;
  // The block frames the record's check too: a document that cannot be opened is logged as
  // one the window left unsaved.
  Edition.Framed = [HostOf, ClosedAlways](TDocValues &Values, const kit::THostRun &Run) {
    kit::THost &host = HostOf();
    const THeadVar &g = host.Globals();
    DocValuesLog(host, "Отчет...", Values);
    const std::pair<const char *, std::string> paths[] = {
        {"PathApplication=", g.PathApplication},
        {"PathSystem=", g.PathSystem},
        {"PathARus=", g.PathARus},
        {"PathJob=", g.PathJob},
        {"PathLxsoft=", g.PathProducts},
        {"PathMirvMain=", g.ProductFolder("Main")},
        {"PathMirvPeople=", g.ProductFolder("People")},
        {"PathMirvTaxcard=", g.ProductFolder("TaxCard")},
        {"PathOrdel=", g.ProductFolder("Ordel")},
        {"PathOrdelData=", g.ProductFolder("Ordel/Data")},
    };
    for (const auto &[key, folder] : paths)
      LogWrite(1, key + folder);
    const bool saved = Run(Values);
    if (saved || ClosedAlways)
      DocValuesLog(host, "Отчет закрыт", Values);
    else
      LogWrite(0, "Отчет закрыт");
    return saved;
  };
}

kit::THostEdition FssHostEditionPayroll(const std::string &Version, const std::string &LogPrefix,
                                        const kit::THostRules &Rules, kit::THost &(*HostOf)(),
                                        const TFssEdition &(*Report)(), const TKindTable &Changes,
                                        TRunFileNames FileNames) {
  kit::THostEdition e =
      FssHostEdition(Version, LogPrefix, Rules, HostOf, Report, Changes, FileNames);
  e.ProductFolders.push_back("Mirvan/Data");
  return e;
}

} // namespace fss
