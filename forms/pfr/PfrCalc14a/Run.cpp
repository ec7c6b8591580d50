#include "forms/pfr/PfrCalc14a/Run.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc14a/Check.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/MainXml.h"
#include "forms/pfr/PfrCalc14a/NextPeriod.h"
#include "forms/pfr/PfrCalc14a/Print.h"
#include "forms/pfr/PfrCalc14a/Section6_14a.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/CalcLegacy.h"
#include "forms/pfr/common/section6/CalcRegisters.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

namespace pfrcalc14a {

namespace {

// The legacy packs of the 2014 calculation: corrective and cancelling ones of 2010 to 2013.
const pfrlegacy::TLegacyRules LegacyRules{
    .YearFirst = 2010,
    .YearLast = 2013,
    .InitialPacks = false,
    .CancelOnly62 = false,
    .XmlNamespace = true,
    .Adv62DebtStartsGroup = false,
    .Adv62UntypedInitial = false,
    .Adv62ProgressNext = false,
    // The SZV-6-4 form takes the SZV-6-1 form's information types.
    .Szv64TypeBlank = false,
    // Its approval note as the SZV-6-1 form's: right-aligned in 6 points.
    .Szv64ApprovalAsSzv61 = true,
    .Szv64HeadingsAsSzv61 = true,
    .Szv64BlocksAsSzv61 = true,
    .Szv64NamesWhole = false,
    .HeadNameWhole = false,
    .HeadFontsMincho = true,
    .RenumClearedLast = true,
    // The calculation's SZV-6-1 form: its empty paragraphs of 12 points.
    .Szv61Gaps8 = false,
    .PersonListNextPeriod = false,
    .PersonListNextButton = true,
    .NextPeriodNova = false,
    .UntypedPackSumsEmpty = false,
    .CancelInventoryNoSums = false,
    .Adv65DocumentsRow = "",
    .AdvOwnRows = false,
    .AdvTypeLined = true,
    .AdvInitialLined = false,
    .SignatureNameCentred = false,
    .RegisterTitleBold = true,
    .RegisterAbbrevBlank = true,
    .PackForms = {"СЗВ-6-4", "СЗВ-6-2", "СЗВ-6-1"},
    .HeaderYearLastCheck = true,
    .HeaderSelfModeEarly = false,
    .HeaderFormChecksFocused = true,
    .RestorePeriodRefusals = true,
    // Only a cancelling SZV-6-1 pack becomes SZV-6-2.
    .RestoreCancelAnyForm = false,
    .PeriodLinePadded = true,
    .DebtRowsFramed = false,
    .AdvNamesAsTyped = false,
    .SpisCalcOfReport = false,
    .NovaAutoCalc = false,
    .NumRules = NumRulesStandard,
    .FormsNumRules = NumRulesStandard,
    .Adv65NumRules = NumRulesStandard,
    .PreviousFromJanuary = false,
    // An imported SZV-6-4 card keeps its previous income empty; loaded by hand, every amount
    // of its calculation shows two decimals.
    .CalcPreviousSumShown2 = false,
    // The payment total adds the fields trimmed; an unknown form leaves the form list without
    // a choice; the card's address parts are trimmed when loaded, and a module's return
    // re-applies only the enabling.
    .PaymentTotalTrimmed = true,
    .PackFormOtherKept = false,
    .AddressPartsAsStored = false,
    .ModuleReturnActivates = false,
    .TypeShares = pfrlegacy::TTypeShares::PageShown,
    // "=" then "=", "Стр.", "Нак.": the focus follows the buttons.
    .SumsFocusNext = true,
    .PeriodYearLabelFollows = true,
    .FormOpenIn2013FirstQuarter = true,
    .PeriodSaveByBound = false,
    .Szv64LogNamesAsStored = false,
    .Szv64FormLogAsStored = false,
    .Szv64EmptyEndLoggedFirst = false,
    // The SZV-6-4 form's unset marks are blanks, as all its marks.
    .Szv64MarksBlank = true,
};

} // namespace

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  pfr::TCalcHeadVar &head = Host.GlobalsAs<pfr::TCalcHeadVar>();
  head.CalcFileNamesSet();
  head.CalcSystemFileNamesSet();
  // The products' folders are only looked up; the imports say which one is missing (house
  // decision 4).
  head.ProductFoldersSet();
  pfr::TCalcModulesHold modulesHold(head, Host);
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.setWindowTitle(CpToQt(CalcCaption));

  pfr::TCalcLegacy legacy(head, LegacyRules, LegacyProgram, LegacyVersion);
  legacy.BaseLimit = pfr::PensionBaseLimit2014;
  legacy.TariffCheck = pfr::TariffOfCategoryCheck2014;
  TSection6_14a section6(legacy);
  pfr::TCalcRegisters registers(section6, legacy, head);
  form.Registers = registers.Registers();
  form.Check = CheckReport;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  form.OnFile = BitBtnFileClick;
  form.OnPrint = BitBtnPrintClick;
  return form.CalcRun();
}

} // namespace pfrcalc14a
