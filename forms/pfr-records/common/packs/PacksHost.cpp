/*
 * Ties one edition's pack settings to the host that runs the report. PacksHostEdition fills in the
 * callbacks the host calls; the window callback builds the edition object and the requisites
 * window for a single run and writes the chosen payer back. PacksRegisterRun copies that window's
 * fields into the report and shows the pack register while the reference books library is loaded.
 * The callbacks hold the plugin by reference, so it must outlive the host edition made from it.
 */
#include "forms/pfr-records/common/packs/PacksHost.h"

#include "forms/pfr-records/common/packs/PacksKard.h"

#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QLabel>

namespace pfrpacks {

// Only Plugin.Legacy goes through the base constructor. The other settings are assigned after it,
// so code run by that constructor cannot count on them yet.
TPacksLegacy::TPacksLegacy(TPfrRecordsHead &Head, const TPacksPlugin &Plugin)
    : TLegacyEdition(Plugin.Legacy), Head(Head), Plugin(Plugin) {
  BaseLimit = Plugin.Rekv.BaseLimit;
  TariffCheck = Plugin.TariffCheck;
  Rates = Plugin.Rates;
  XmlProgram = Plugin.XmlProgram;
  XmlVersion = Plugin.XmlVersion;
}

// When it returns false the three strings are left untouched, so the caller must not read them as
// a period.
bool TPacksLegacy::ReportPeriodOf(std::string &Number, std::string &Begin, std::string &End) const {
  if (!Plugin.ReportPeriodOwn || Head.PeriodBegin.empty())
    return false;
  Number = Head.PeriodNumber;
  Begin = Head.PeriodBegin;
  End = Head.PeriodEnd;
  return true;
}

// The person lists hold the periods of service, then the address directory.
void TPacksLegacy::ServicePeriodsAlarm() {
  Head.DllServicePeriods08aAlarm();
  Head.DllAddrDir08aAlarm();
}

// Releases in the reverse order of ServicePeriodsAlarm; a library added there belongs at the
// mirrored place here.
void TPacksLegacy::ServicePeriodsRetreat() {
  Head.DllAddrDir08aRetreat();
  Head.DllServicePeriods08aRetreat();
}

void PacksReportSet(pfr::TPfrReport &Report, const TFormRekv &Rekv) {
  Report.ReportYearSet(Rekv.Text("EditYear"));
  Report.ReportPeriodSet(StrOfInt(Rekv.PeriodMonths()));
  TLxDate date;
  // A date text that cannot be parsed gives the report an empty date instead of a partly read one.
  Report.ReportDateSet(date.TextSet(Rekv.Text("EditDate")) ? date.YMDGet() : "");
  Report.ReportRegNumber = StrTrim(Rekv.Text("EditRNR"));
  Report.ReportINN = StrTrim(Rekv.Text("EditINN"));
  Report.ReportKPP = StrTrim(Rekv.Text("EditKPP"));
  Report.ReportFirmName = Rekv.Text("EditName");
  Report.ReportNameShort = Rekv.Text("EditShortName");
  Report.ReportForma = Rekv.Text("EditForma");
  Report.ReportBossJob = Rekv.Text("EditBossJob");
  Report.ReportBossName0 = Rekv.Text("EditBossName0");
  Report.ReportBossName1 = Rekv.Text("EditBossName1");
  Report.ReportBossName2 = Rekv.Text("EditBossName2");
}

// Show runs only when the library loads and its use becomes active; otherwise the call returns
// without showing anything. The alarm at the start is matched by one retreat on either way out.
void PacksWithBooks(kit::THost &Host, TPacksLegacy &Edition, const std::function<void()> &Show) {
  TPfrRecordsHead &head = Edition.Head;
  head.DllRefBooks10aAlarm();
  try {
    TDllRefBooks10a *books = head.DllRefBooks10a();
    LogWrite(1, "Загрузка модулей...");
    // The candidates stay with the library object, so a second call does not add the same path
    // again.
    if (books->Candidates.empty())
      books->CandidatesSysAdd(head.PathSysDll, head.PathApplication, "RefBooks10a.dll");
    if (books->LoadWarn()) {
      books->ParamSet("");
      Host.ModuleLogHandOn(*books);
      books->PathSystemSet(head.PathSystem);
      books->PathARusSet(head.PathARus);
      books->PathSysDllSet(head.PathSysDll);
      {
        // The inner block ends the library's use before Unload is called below.
        TLxDllUse active(books);
        LogWrite(0, "Загрузка модулей завершена");
        if (active)
          Show();
        LogWrite(1, "Выгрузка модулей...");
      }
      books->LogDisable();
      books->Unload();
    }
    LogWrite(0, "Выгрузка модулей завершена");
  } catch (...) {
    // An exception from Show would otherwise skip the retreat and leave the alarm without its
    // match.
    head.DllRefBooks10aRetreat();
    throw;
  }
  head.DllRefBooks10aRetreat();
}

void PacksRegisterRun(kit::THost &Host, TPacksLegacy &Edition, TFormRekv &Rekv) {
  // The report is filled before the register opens, so the register works with the fields as they
  // now stand in the window.
  PacksReportSet(Edition.Report(), Rekv);
  PacksWithBooks(Host, Edition, [&] {
    const TPacksPlugin &plugin = Edition.Plugin;
    TPacksKard kard(Edition, plugin.Moves(), plugin.Merge, nullptr,
                    plugin.Window ? *plugin.Window() : pfrlegacy::LegacyKardWindow());
    kard.Rekv = &Rekv;
    if (plugin.RegisterOwnOrder)
      kard.OwnOrderApply();
    pfrlegacy::TKardUse &use = *kard.View->Use;
    // The register file and the captions have to be set before ExecuteChoose, which shows the
    // window and comes last.
    use.FileNameSet(Edition.Head.PathJob + "Pachki.LXB");
    kard.setWindowTitle(CpToQt(StrFirstUpper(use.WordFormGet(0, 256))));
    kard.LabelPach->setText(CpToQt("№ " + Rekv.Text("EditPach")));
    kard.BitBtnAdvRtf->setText(CpToQt(plugin.Adv62PrintCaption));
    HintSet(kard.BitBtnAdvRtf, plugin.Adv62PrintHint);
    HintSet(kard.BitBtnMerge, plugin.MergeHint);
    // An edition may name a panel control that is not there; such an entry is skipped.
    for (const auto &[name, top] : plugin.EditPanelTops)
      if (auto *w = kard.PanelEdit->findChild<QWidget *>(QString::fromLatin1(name)))
        w->move(4, top);
    kard.ExecuteChoose(true, true, true);
  });
}

kit::THostEdition PacksHostEdition(const TPacksPlugin &Plugin, const kit::THostRules &Rules,
                                   kit::THost &(*HostOf)()) {
  kit::THostEdition e{.Version = Plugin.Version,
                      .LogPrefix = Plugin.LogPrefix,
                      .PrintFile = "ADV62.rtf",
                      .Rules = Rules};
  // Only looked up, and Execute goes on without them: the person imports say when a
  // product's data are missing (house decision 4).
  e.ProductFolders = PfrRecordsProductFolders();
  e.RecordMake = [&Plugin] { return RekvPacksRecordMake(Plugin.Rekv); };
  e.GlobalsMake = PfrRecordsHeadMake;
  e.Window = [&Plugin, HostOf](TLxBUse &Record, TDocValues &Values) {
    UiAppEnsure();
    // The host is asked for when the window opens, not when the edition is built, so HostOf need
    // not be ready earlier.
    kit::THost &host = HostOf();
    auto &head = host.GlobalsAs<TPfrRecordsHead>();
    // The list callback keeps a reference to this local object. It is declared before rekv and so
    // outlives it.
    TPacksLegacy edition(head, Plugin);
    TFormRekv rekv(host, static_cast<TLxIni &>(Record), Values, head, Plugin.Rekv);
    if (Plugin.ListRun)
      rekv.OnListRun = [&host, &edition, run = Plugin.ListRun](TFormRekv &Rekv) {
        run(host, edition, Rekv);
      };
    const bool ok = rekv.Execute();
    // The payer as the window left it, chosen or cleared: the report's closing line names it
    // also when the window was cancelled (the caller's buffers stay as they were).
    Values[dvFirm] = rekv.Firm.Ref();
    return ok;
  };
  // The report's opening and closing are logged around the settings file's check too.
  if (Plugin.ExecuteLogged)
    e.Framed = [HostOf](TDocValues &Values, const kit::THostRun &Run) {
      auto &head = HostOf().GlobalsAs<TPfrRecordsHead>();
      const auto logged = [&](const char *Head) {
        // The payer is set again before each of the two lines, because Run may have changed
        // Values[dvFirm] in between.
        head.FirmRefSet(Values[dvFirm]);
        kit::DocValuesLog(Head, head.FirmRef, head.FirmCode, Values);
      };
      logged("Отчет...");
      const bool ok = Run(Values);
      logged("Отчет закрыт");
      return ok;
    };
  e.ChangeList = [&Plugin, HostOf](const std::string &Kind, const std::string &Separator,
                                   std::string &List) {
    // The hooks are built on the first call and kept, so the plugin and globals of that call also
    // serve later ones. Change has a static of its own.
    static const TKindHooks hooks = KindHooks(Plugin.Kinds, HostOf().Globals());
    return hooks.VeveChangePossible(Kind, Separator, List);
  };
  e.Change = [&Plugin, HostOf](const std::string &OldKind, const std::string &NewKind) {
    static const TKindHooks hooks = KindHooks(Plugin.Kinds, HostOf().Globals());
    return hooks.VeveChange(OldKind, NewKind);
  };
  return e;
}

} // namespace pfrpacks
