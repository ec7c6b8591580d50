#include "forms/pfr-records/PersRecords6_10a/Plugin2010.h"
#include "forms/pfr-records/PersRecords6_10a/Kard2010.h"
#include "forms/pfr-records/PersRecords6_10a/Moves2010.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"

namespace persrecords6_10a {

namespace {

// The name, number and year edits in capitals; the form of ownership, the posts and the KPP as
// typed.
constexpr const char *Capitals2010[] = {
    "EditName",      "EditShortName", "EditBossName0", "EditBossName1", "EditBossName2",
    "EditBookName0", "EditBookName1", "EditBookName2", "EditRNR",       "EditINN",
    "EditEGRN",      "EditPach",      "EditYear"};

// The parameters window of the 2010 form: 2010 to 2012 with the half-years of 2010, the claim
// counter of the organisation card, the 2012 limit in the opening warning, three groups of
// sums with their money-green and grey edits, no debts of the payments; the pack number as
// typed, and only the values the checks reach are rewritten.
pfrpacks::TRekvPacksEdition Rekv2010() {
  return {
      .Year = 2012,
      .YearTooEarly = "",
      .YearTooLate = "\rЗначение поля \"Календарный год\"\rне может быть больше \"2012\"!\r\r"
                     "Постановлением Правления ПФР\rот 28.01.2013 №17п\rутверждена новая форма "
                     "отчетности!\r",
      .Adv62 = true,
      .BaseLimit = [](const std::string &) { return std::string("512000"); },
      .NumRules = NumRulesDigitsSigned,
      .YearFirst = 2010,
      .LimitYear = "2012",
      .Counter = kit::TOrgCounter::Claim,
      .DebtSums = false,
      .PeriodCaption = "&1. Отчетный период:",
      .SumGroups = {"&2. Платежи текущие", "&3. Долг на начало", "&4. Текущий период"},
      .PartCaptions = true,
      // "Переплата" + "Уплачено" = the payment.
      .PaymentPlus = true,
      // The requisites read ИНН, ЕГРЮЛ / ЕГРИП, КПП.
      .EgrnAboveKpp = true,
      .SumColours = true,
      .ShownCaption = "Параметры отчета",
      .NextHint = "Установить следующий отчетный период",
      // The buttons: "&След. период", "Открыть отчет", "Отменить".
      .NextButtonFirst = true,
      .Requisites = pfrpacks::RekvRequisitesShort(Capitals2010),
      .NormalisedAlways = false,
      .PachNormalised = false,
      .CurrentPercentsSkipped = true,
      // Only the year report of 2012 has no next period.
      .NextRefusesLaterYears = false,
      .ValuesTrimmed = false,
      // The short name is copied as a step of the name's own fill.
      .ShortNameWithName = true,
      .SelfModeOnlyOne = true,
      // The sums' buttons leave the focus where it is.
      .SumsFocusNext = false,
  };
}

} // namespace

const pfrpacks::TPacksPlugin &Plugin2010() {
  static const pfrpacks::TRekvPacksEdition rekv = Rekv2010();
  static const pfrpacks::TPacksPlugin plugin{
      .Version = "20130329",
      .LogPrefix = "PersRecords6_10a: ",
      .ExecuteLogged = true,
      .XmlProgram = "ТОЛМ: PERSRECORDS6_10A",
      .XmlVersion = "2013.03.29",
      .Legacy =
          {
              .YearFirst = rekv.FirstYear(),
              .YearLast = rekv.Year,
              .InitialPacks = true,
              .CancelOnly62 = true,
              // "<ФайлПФР>" without the fund's namespace.
              .XmlNamespace = false,
              .Adv62DebtStartsGroup = true,
              .Adv62UntypedInitial = true,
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
              .RenumClearedLast = false,
              // Its SZV-6-1 form is the personal records' print.
              .Szv61Gaps8 = true,
              .PersonListNextPeriod = true,
              .PersonListNextButton = true,
              .NextPeriodNova = false,
              .UntypedPackSumsEmpty = true,
              .CancelInventoryNoSums = false,
              // No ADV-6-5 print.
              .Adv65DocumentsRow = "",
              .AdvOwnRows = false,
              .AdvTypeLined = true,
              .AdvInitialLined = false,
              .SignatureNameCentred = true,
              .RegisterTitleBold = false,
              .RegisterAbbrevBlank = false,
              // The pack editor's list of forms in its order: СЗВ-6-1 first.
              .PackForms = {"СЗВ-6-1", "СЗВ-6-2"},
              // The legacy packs' header checks.
              .HeaderYearLastCheck = true,
              .HeaderSelfModeEarly = false,
              .HeaderFormChecksFocused = true,
              // A saved pack of any period is restored.
              .RestorePeriodRefusals = false,
              // A cancelling pack is restored as SZV-6-2 whatever the saved pack's form.
              .RestoreCancelAnyForm = true,
              .PeriodLinePadded = true,
              .DebtRowsFramed = false,
              .AdvNamesAsTyped = false,
              .SpisCalcOfReport = false,
              .NovaAutoCalc = false,
              .NumRules = rekv.NumRules,
              .FormsNumRules = NumRulesStandard,
              .Adv65NumRules = NumRulesStandard,
              // No SZV-6-4 card here.
              .PreviousFromJanuary = false,
              .CalcPreviousSumShown2 = false,
              // "=" adds the payment fields trimmed; the pack editor has no form check, so a pack
              // of another form (a restored SZV-6-4 pack) keeps its own (fault mended: left
              // without a choice, the save dropped the pack's form silently).
              .PaymentTotalTrimmed = true,
              .PackFormOtherKept = true,
              // The person card editor of the 2013 records: address parts as stored, a module's
              // return runs the whole activation.
              .AddressPartsAsStored = true,
              .ModuleReturnActivates = true,
              // The type recomputes the current sums' shares, and where it zeroes the previous
              // report's theirs too; a corrective pack keeps what it holds.
              .TypeShares = pfrlegacy::TTypeShares::CurrentAndOld,
              // The sums' buttons leave the focus where it is.
              .SumsFocusNext = false,
              // The type opens and closes the period boxes and the year, not its label.
              .PeriodYearLabelFollows = false,
              // The form list opens only for a new pack or with "Разрешить исправление".
              .FormOpenIn2013FirstQuarter = false,
              .PeriodSaveByBound = true,
              .Szv64LogNamesAsStored = false,
              .Szv64FormLogAsStored = false,
              .Szv64EmptyEndLoggedFirst = false,
              .Szv64MarksBlank = false,
          },
      .ReportPeriodOwn = false,
      // "Копировать", "Неоплаченные долги", "СЗВ-6-2", "по 200", then the inventory's file and
      // print; the edit panel's places below.
      .RegisterOwnOrder = true,
      .Rekv = rekv,
      // No kind is converted.
      .Kinds = {},
      // In 2012 every "ВЖ" or "ВП" category expects its "И", listed or not.
      .TariffCheck = pfr::TariffOfCategoryCheck2010Form,
      .Rates = pfrlegacy::RatesOfCategory2012,
      .ListRun = pfrpacks::PacksRegisterRun,
      .Moves = PackMoveRows2010,
      // Refused for corrective packs, the merge logs nothing more.
      .Merge = {.Form = "СЗВ-6-1",
                .NoPacks = "\rНет пачек \"СЗВ-6-1\" или \"СЗВ-6-2\"!\r",
                .RefusalEndLogged = false},
      .Adv62PrintCaption = "Доку&мент АДВ-6-2",
      // Neither the print nor the merge has a hint here.
      .Adv62PrintHint = "",
      .MergeHint = "",
      // Сохранить, Корр. / Отм., then След. период, Объединить, Открыть папку and the
      // inventory's pack.
      .EditPanelTops = {{"BitBtnNext", 188},
                        {"BitBtnMerge", 216},
                        {"BitBtnOpen", 244},
                        {"LabelADV62", 280},
                        {"LabelPach", 300}},
      .Window = [] { return &KardWindow2010(); },
  };
  return plugin;
}

} // namespace persrecords6_10a
