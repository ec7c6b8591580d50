#include "forms/pfr-records/PersRecords63_11a/Plugin63.h"

#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "framework/ui/LxKeys.h"

namespace persrecords63_11a {

namespace {

// The names, the form of ownership and the head's and the chief accountant's lines in
// capitals; the numbers and the year as typed.
constexpr const char *Capitals63[] = {"EditName",      "EditShortName", "EditForma",
                                      "EditBossJob",   "EditBossName0", "EditBossName1",
                                      "EditBossName2", "EditBookJob",   "EditBookName0",
                                      "EditBookName1", "EditBookName2"};

// The parameters window of the SZV-6-3 records: a calendar year up to 2012 without the
// inventory's part, the requisites under their long captions.
pfrpacks::TRekvPacksEdition Rekv63() {
  return {
      .Year = 2012,
      .YearTooEarly = "",
      .YearTooLate = "\r\"Календарный год\" не может быть больше \"2012\"!\r\rПостановлением "
                     "Правления ПФР\rот 28.01.2013 №17п\rутверждена новая форма отчетности!\r",
      .Adv62 = false,
      .BaseLimit = pfr::PensionBaseLimit2012,
      .NumRules = NumRulesDigitsSigned,
      .YearFirst = 0,
      .LimitYear = "",
      .Counter = kit::TOrgCounter::Busy,
      .DebtSums = true,
      .PeriodCaption = "&1. Отчетный период:",
      .SumGroups = {"2. Платежи, 3. Долг на начало, 4. Текущий период"},
      .PartCaptions = false,
      .PaymentPlus = false,
      .EgrnAboveKpp = true,
      .SumColours = false,
      .ShownCaption = "",
      .NextHint = "",
      .NextButtonFirst = false,
      .Requisites = {.NameCaption = "Наименование организации / Ф.И.О. индивидуального "
                                    "предпринимателя",
                     .ShortNameCaption = "Краткое наименование предприятия",
                     .RnrCaption = "РНР",
                     .RnrHint = pfrpacks::RekvRnrHint,
                     .KppKeys = EditKeyKPP,
                     .KppCheck = pfrpacks::RekvKppShow,
                     .Capitals = Capitals63},
      .NormalisedAlways = true,
      // No pack number and no sums are shown.
      .PachNormalised = false,
      .CurrentPercentsSkipped = false,
      // Its next period is the next year, refused from 2012 on.
      .NextRefusesLaterYears = false,
      .ValuesTrimmed = true,
      .ShortNameWithName = true,
      .SelfModeOnlyOne = false,
      // No sums in this window.
      .SumsFocusNext = false,
  };
}

} // namespace

const pfrpacks::TPacksPlugin &Plugin63() {
  static const pfrpacks::TRekvPacksEdition rekv = Rekv63();
  static const pfrpacks::TPacksPlugin plugin{
      .Version = "20130329",
      .LogPrefix = "PersRecords63_11a: ",
      .ExecuteLogged = true,
      .XmlProgram = "ТОЛМ: PERSRECORDS63_11A",
      .XmlVersion = "2013.03.29",
      .Legacy =
          {
              .YearFirst = rekv.FirstYear(),
              .YearLast = rekv.Year,
              .InitialPacks = true,
              .CancelOnly62 = true,
              .XmlNamespace = false,
              // The packs hold SZV-6-3 only: no ADV-6-2, no SZV-6-1 or 6-2 rules.
              .Adv62DebtStartsGroup = false,
              .Adv62UntypedInitial = false,
              .Adv62ProgressNext = false,
              // No SZV-6-4 forms.
              .Szv64TypeBlank = false,
              // No SZV-6-4 forms here: the records' layout.
              .Szv64ApprovalAsSzv61 = false,
              .Szv64HeadingsAsSzv61 = false,
              .Szv64BlocksAsSzv61 = false,
              .Szv64NamesWhole = false,
              .HeadNameWhole = false,
              .HeadFontsMincho = false,
              .RenumClearedLast = true,
              // Its packs print no SZV-6-1 form.
              .Szv61Gaps8 = true,
              .PersonListNextPeriod = false,
              .PersonListNextButton = true,
              .NextPeriodNova = false,
              .UntypedPackSumsEmpty = false,
              .CancelInventoryNoSums = false,
              .Adv65DocumentsRow = "",
              .AdvOwnRows = false,
              .AdvTypeLined = true,
              .AdvInitialLined = false,
              .SignatureNameCentred = true,
              .RegisterTitleBold = true,
              .RegisterAbbrevBlank = true,
              .PackForms = {"СЗВ-6-3"},
              .HeaderYearLastCheck = true,
              .HeaderSelfModeEarly = false,
              .HeaderFormChecksFocused = true,
              // Its register restores no pack.
              .RestorePeriodRefusals = true,
              .RestoreCancelAnyForm = false,
              .PeriodLinePadded = true,
              .DebtRowsFramed = false,
              .AdvNamesAsTyped = false,
              .SpisCalcOfReport = false,
              .NovaAutoCalc = false,
              .NumRules = rekv.NumRules,
              .FormsNumRules = NumRulesStandard,
              .Adv65NumRules = NumRulesStandard,
              .PreviousFromJanuary = false,
              // No SZV-6-4 card here.
              .CalcPreviousSumShown2 = false,
              // The pack and card editors are the plug-in's own; the legacy ones' rules stay
              // unused.
              .PaymentTotalTrimmed = true,
              .PackFormOtherKept = true,
              .AddressPartsAsStored = false,
              .ModuleReturnActivates = false,
              // Its pack editor is its own.
              .TypeShares = pfrlegacy::TTypeShares::PageShown,
              .SumsFocusNext = true,
              .PeriodYearLabelFollows = true,
              .FormOpenIn2013FirstQuarter = true,
              .PeriodSaveByBound = false,
              .Szv64LogNamesAsStored = false,
              .Szv64FormLogAsStored = false,
              .Szv64EmptyEndLoggedFirst = false,
              .Szv64MarksBlank = false,
          },
      .ReportPeriodOwn = false,
      .RegisterOwnOrder = false,
      .Rekv = rekv,
      .Kinds = {},
      .TariffCheck = pfr::TariffOfCategoryCheck2012,
      .Rates = pfrlegacy::FindRatesOfCategory,
      .ListRun = PackListRun,
      // The pack list is the plug-in's own: the register's moves, forms and panel are unused.
      .Moves = pfrpacks::PackMoveRows,
      .Merge = pfrpacks::PackMergeSzv64,
      .Adv62PrintCaption = "",
      .Adv62PrintHint = "",
      .MergeHint = "",
      .EditPanelTops = {},
      .Window = nullptr,
  };
  return plugin;
}

} // namespace persrecords63_11a
