/*
 * Builds the tables that drive the early RSV-1 plug-ins: callbacks for the host, rules for
 * changing the document kind, and the shared part of a window's edition. Little runs while these
 * tables are filled; the callbacks fetch the host, the globals and the row rules when they are
 * called, so they capture function pointers and shared state by value. An edition adds its own
 * first pages before CalcEditionEarlyFinish appends the rest. CalcRunPrepare and the converter
 * both expect the host's globals to be the TCalcHeadVar made here.
 */
#include "forms/pfr/common/CalcEditionEarly.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/CalcRows.h"
#include "forms/pfr/common/CalcTables.h"
#include "forms/pfr/common/PfrRunLog.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxCheck.h"
#include "platform/ui/UiApp.h"

#include <memory>
#include <optional>

namespace pfr {

// HostOf is only stored here and is called inside the callbacks, so the table can be built before
// the host is ready. Hooks may be null; RunLog and PeriodPadded matter only for the log.
kit::THostEdition CalcHostEditionEarly(const std::string &Version, const std::string &LogPrefix,
                                       const kit::THostRules &Rules, kit::THost &(*HostOf)(),
                                       bool (*Run)(kit::THost &, TLxBUse &, TDocValues &),
                                       TKindHooks (*Hooks)(TCalcHeadVar &), bool RunLog,
                                       bool PeriodPadded) {
  kit::THostEdition e{
      .Version = Version, .LogPrefix = LogPrefix, .PrintFile = "RSV1.RTF", .Rules = Rules};
  e.Modules = {kit::HostRefBooks10a(true, false), kit::HostAddrDir08a(true, false)};
  // The calculation is the one settings card "Основные" of Main.LXB.
  e.RecordMake = [] {
    return kit::SettingsRecordMake("Основные",
                                   {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}});
  };
  e.GlobalsMake = [] { return std::make_unique<TCalcHeadVar>(); };
  e.Window = [HostOf, Run](TLxBUse &Record, TDocValues &Values) {
    return Run(HostOf(), Record, Values);
  };
  // Stands before the early return below, so a plug-in without a converter still gets its run log.
  if (RunLog)
    PfrRunLogFramed(e, HostOf, PeriodPadded);
  // A plug-in that converts no kind exports no change entries.
  if (!Hooks)
    return e;
  // One converter over the plug-in's globals, made at its first use.
  const auto kept = std::make_shared<std::optional<TKindHooks>>();
  // ChangeList and Change each hold a copy of this lambda, and the shared pointer makes all copies
  // use one converter. The optional stays empty until the first call, when Hooks receives the
  // globals; it is not called again afterwards, so a globals object put in place later would not
  // be passed to it.
  const auto hooks = [HostOf, Hooks, kept]() -> const TKindHooks & {
    if (!*kept)
      kept->emplace(Hooks(HostOf().GlobalsAs<TCalcHeadVar>()));
    return **kept;
  };
  e.ChangeList = [hooks](const std::string &Kind, const std::string &Separator, std::string &List) {
    return hooks().VeveChangePossible(Kind, Separator, List);
  };
  e.Change = [hooks](const std::string &OldKind, const std::string &NewKind) {
    return hooks().VeveChange(OldKind, NewKind);
  };
  return e;
}

void CalcRunPrepare(kit::THost &Host) {
  UiAppEnsure();
  // The type must match what GlobalsMake creates in the host table.
  TCalcHeadVar &head = Host.GlobalsAs<TCalcHeadVar>();
  head.CalcFileNamesSet();
  head.CalcSystemFileNamesSet();
  // The products' folders are only looked up; the imports say which one is missing (house
  // decision 4).
  head.ProductFoldersSet();
}

TKindPair CalcKindRefusedEarly(const std::string &From, const std::string &To,
                               const std::string &Text) {
  // No steps are given, since a refused pair converts nothing and only shows its notice.
  return {.From = From,
          .To = To,
          .Work = TKindWork::Refuse,
          .Notices = {{"Сообщение", "Отмена", Text}}};
}

TKindPair CalcKindConvertedEarly(const std::string &From, const std::string &To,
                                 std::vector<TKindStep> Steps) {
  // The two texts must stay in step with NoCardKindOnly: the failure text says the kind was not
  // changed, while the no-card text says it was changed although no data were converted.
  return {.From = From,
          .To = To,
          .Steps = std::move(Steps),
          .Failures = {{"Сообщение", "Продолжить",
                        "\rДанные не были преобразованы,\r\"Вид документа\" не изменен.\r"}},
          .NoCardKindOnly = true,
          .NoCardNotices = {{"Сообщение", "Продолжить",
                             "\rДанные не были преобразованы,\rно \"Вид документа\" "
                             "изменен.\r\rПроверьте правильность заполнения документа!\r"}}};
}

// Sets its fields by plain assignment, and CalcEditionEarlyFinish calls it, so an edition that
// wants other title settings must make them after that call.
void CalcTitleOfAddress(TCalcEdition &E) {
  E.TitleKeys = CalcTitleKeysOfAddress();
  E.TitleSaveOrder = CalcTitleSaveOrderOfAddress();
  E.PeriodItems = CalcPeriodItems();
  E.LikvidItems = CalcLikvidItems();
  E.PlatItems = CalcPlatItems();
  E.NumKorrectCaption = "Номер корректировки";
  E.CodeEdits = {{"EditOGRN", "ОГРН (ОГРНИП)", &TDllOrgs08a::FindOGRNOfCard, true},
                 {"EditOKATO", "Код по ОКАТО", &TDllOrgs08a::FindOKATOOfCard, true}};
  // The check and its message belong together; replacing one alone would show a text that does not
  // fit the rule.
  E.KppCheck = KPPCheckChars;
  E.KppMessage = KPPCheckCharsMessage;
}

// Parts is taken by value and emptied by moves, but its Rows1 and Columns1 are references, so the
// caller's vectors must still exist during this call.
void CalcEditionEarlyFinish(TCalcEdition &E, TCalcEarlyParts Parts) {
  // Pages are appended, so those up to section 3.1 must already be in E.Pages or the sections
  // would stand out of order.
  for (TCalcPage &p : CalcPagesFrom32To5())
    E.Pages.push_back(std::move(p));
  CalcTitleOfAddress(E);
  E.Order = std::move(Parts.Order);
  E.Section1Rows = Parts.Rows1;
  E.Section1Columns = Parts.Columns1;
  E.Section1Fixed = Parts.Fixed1;
  E.RowButtons = Parts.RowButtons;
  // Captures the function pointer and not Parts, which is gone when a button is pressed. The row
  // rules are fetched by rows() at each press.
  E.RowButtonRun = [rows = Parts.Rows](TCalcForm &F, const std::string &Name) {
    return RowButtonRun(F, rows(), Name);
  };
  E.Razdel1FromRazdel2Click = [rows = Parts.Rows](TCalcForm &F) { ButtonR1_R2Click(F, rows()); };
  E.ListsMake = std::move(Parts.ListsMake);
  E.Captions = std::move(Parts.Captions);
  E.NumKorrectNote = "(000 - исходная, 001-999-номер\nкорректировки)";
  E.PeriodNote = "(03 - 1 кв., 06 - полугодие,\n09 -9 месяцев, 12 - год)";
}

std::vector<TCalcPage> CalcPagesFrom32To5() {
  using P = TCalcPage;
  // The six captions stand for sections 3.2 to 3.7 in that order; section 3.8 is added below as a
  // grid of its own, followed by sections 4 and 5. The & marks the shortcut character of a
  // caption.
  std::vector<TCalcPage> pages = CalcPagesOfSection3(
      {"Раздел 3.2", "Раздел 3.3", "Раздел 3.4", "Раздел 3.5", "Раздел 3.&6", "Раздел 3.&7"},
      CalcMemoR36Text);
  // Counts in 384, the date of 385 in its column 3, amounts in the other rows.
  pages.push_back({.Kind = P::Grid,
                   .Name = "R38",
                   .Caption = "Раздел 3.&8",
                   .Rows = {"381", "382", "383", "384", "385"},
                   .Columns = {"3", "4"},
                   .Mid = "c",
                   .Cells = CellSection38});
  for (TCalcPage &p : CalcPagesOf4And5())
    pages.push_back(std::move(p));
  return pages;
}

// Two pages are fixed and each section 2 record adds one, as does each ticked section whatever its
// number of rows. With one record, sections 3.4 and 4 ticked and Extra 0 the result is 2 + 1 + 0 +
// 2 = 5. A section added to the form needs its key in this list, or the count falls short.
int CalcPageCountEarly(TCalcForm &F, int Extra) {
  int pages = 2 + F.List21->Store().Count() + Extra;
  for (const char *ok :
       {"R31ok", "R32ok", "R33ok", "R34ok", "R35ok", "R36ok", "R37ok", "R38ok", "R4ok", "R5ok"})
    if (F.Ticked(ok))
      ++pages;
  return pages;
}

} // namespace pfr
