// PersRecords64_13a: the pension fund's personal records of 2013, packs of SZV-6-1, SZV-6-2 and
// SZV-6-4 forms with the ADV-6-2 inventory. A document of the 2010 edition may take this kind
// (both keep the same files, nothing is converted); the way back is switched off.
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"

namespace persrecords64_13a {

kit::THost &Host();

namespace {

const char *const Kind = "PersRecords64_13a";
const char *const Kind2010 = "PersRecords6_10a";

// The parameters window of 2013: that one year, the debts of the payments beside the remaining
// overpayment, one group of sums, the short requisites' captions with every requisite edit in
// capitals, the year and the numbers normalised whichever check refuses.
pfrpacks::TRekvPacksEdition Rekv2013() {
  return {
      .Year = 2013,
      .YearTooEarly = "\r\"Календарный год\" не может быть меньше \"2013\"!\r",
      .YearTooLate =
          "\rЗначение поля \"Календарный год\"\rне может быть больше \"2013\"!\r\rПостановлением\r"
          "Правления Пенсионного фонда России\rот 16.01.2014 №2п\rутверждена новая форма "
          "отчетности!\r",
      .Adv62 = true,
      .BaseLimit = pfr::PensionBaseLimit2013,
      .NumRules = NumRulesDigitsSigned,
      .YearFirst = 0,
      .LimitYear = "",
      .Counter = kit::TOrgCounter::Busy,
      .DebtSums = true,
      .PeriodCaption = "1. Отчетный период",
      .SumGroups = {"2. Платежи, 3. Долг на начало, 4. Текущий период"},
      .PartCaptions = true,
      .PaymentPlus = false,
      .EgrnAboveKpp = false,
      .SumColours = false,
      .ShownCaption = "",
      .NextHint = "",
      .NextButtonFirst = false,
      .Requisites = pfrpacks::RekvRequisitesShort(pfrrecords::RekvRequisiteEdits),
      .NormalisedAlways = true,
      .PachNormalised = true,
      .CurrentPercentsSkipped = false,
      .NextRefusesLaterYears = true,
      .ValuesTrimmed = true,
      .ShortNameWithName = true,
      .SelfModeOnlyOne = false,
      .SumsFocusNext = true,
  };
}

const pfrpacks::TPacksPlugin &Plugin() {
  static const pfrpacks::TRekvPacksEdition rekv = Rekv2013();
  static const pfrpacks::TPacksPlugin plugin{
      .Version = "20140331",
      .LogPrefix = "PersRecords64_13a: ",
      .ExecuteLogged = true,
      .XmlProgram = "ТОЛМ: PERSRECORDS64_13A",
      .XmlVersion = "2014.03.31",
      .Legacy =
          {
              .YearFirst = rekv.FirstYear(),
              .YearLast = rekv.Year,
              .InitialPacks = true,
              .CancelOnly62 = true,
              .XmlNamespace = false,
              .Adv62DebtStartsGroup = false,
              .Adv62UntypedInitial = false,
              // After each line its progress names the next one.
              .Adv62ProgressNext = true,
              .Szv64TypeBlank = true,
              // The records' SZV-6-4 form sets its approval note left in 5 points.
              .Szv64ApprovalAsSzv61 = false,
              .Szv64HeadingsAsSzv61 = false,
              .Szv64BlocksAsSzv61 = false,
              .Szv64NamesWhole = true,
              .HeadNameWhole = true,
              .HeadFontsMincho = false,
              .RenumClearedLast = false,
              .Szv61Gaps8 = true,
              .PersonListNextPeriod = true,
              // "След. период" stands in the register only.
              .PersonListNextButton = false,
              .NextPeriodNova = true,
              .UntypedPackSumsEmpty = false,
              .CancelInventoryNoSums = true,
              .Adv65DocumentsRow = "Сведения о начисленных и уплаченных страховых взносах на "
                                   "обязательное пенсионное страхование и страховом стаже "
                                   "застрахованного лица СЗВ-6-4",
              .AdvOwnRows = true,
              .AdvTypeLined = false,
              .AdvInitialLined = false,
              .SignatureNameCentred = true,
              .RegisterTitleBold = false,
              .RegisterAbbrevBlank = false,
              .PackForms = {"СЗВ-6-4", "СЗВ-6-2", "СЗВ-6-1"},
              .HeaderYearLastCheck = false,
              .HeaderSelfModeEarly = true,
              // The form checks of the year name no control.
              .HeaderFormChecksFocused = false,
              .RestorePeriodRefusals = false,
              // A cancelling SZV-6-4 pack stays SZV-6-4; an SZV-6-1 one becomes SZV-6-2.
              .RestoreCancelAnyForm = false,
              .PeriodLinePadded = false,
              // The debt list is a bordered table throughout.
              .DebtRowsFramed = true,
              .AdvNamesAsTyped = true,
              .SpisCalcOfReport = true,
              .NovaAutoCalc = true,
              .NumRules = rekv.NumRules,
              .FormsNumRules = NumRulesDigits,
              .Adv65NumRules = NumRulesDigitsSigned,
              .PreviousFromJanuary = true,
              // All 42 amounts of the card's calculation with two decimals once loaded.
              .CalcPreviousSumShown2 = true,
              // "=" adds the payment fields as they stand; a pack of an unknown form opens without
              // a form (the save's check asks for one).
              .PaymentTotalTrimmed = false,
              .PackFormOtherKept = false,
              // The card keeps its address parts as stored, and the address or periods module's
              // return runs the window's whole activation.
              .AddressPartsAsStored = true,
              .ModuleReturnActivates = true,
              // The type recomputes the current sums' shares only, not for a corrective pack.
              .TypeShares = pfrlegacy::TTypeShares::Current,
              // "=" then "=", "Стр.", "Нак." of the same page: the focus follows the buttons.
              .SumsFocusNext = true,
              .PeriodYearLabelFollows = true,
              .FormOpenIn2013FirstQuarter = true,
              .PeriodSaveByBound = true,
              .Szv64LogNamesAsStored = true,
              .Szv64FormLogAsStored = false,
              .Szv64EmptyEndLoggedFirst = true,
              // The SZV-6-4 form's unset information-type and contract marks are empty.
              .Szv64MarksBlank = false,
          },
      .ReportPeriodOwn = true,
      .RegisterOwnOrder = true,
      .Rekv = rekv,
      .Kinds = {.Lists = {{Kind2010, {Kind}}, {Kind, {Kind2010}}},
                .Pairs = {{.From = Kind,
                           .To = Kind2010,
                           .Work = TKindWork::Refuse,
                           .Notices = {{"Сообщение", "Отмена", "\rОтключено.\r"}}},
                          {.From = Kind2010,
                           .To = Kind,
                           .Work = TKindWork::KindOnly,
                           .Notices = {{"Сообщение", "Продолжить",
                                        "\rДанные не были преобразованы,\rно \"Вид документа\" "
                                        "изменен.\r\rПроверьте правильность заполнения "
                                        "документа!\r"}}}}},
      .TariffCheck = pfr::TariffOfCategoryCheck2013,
      .Rates = pfrlegacy::FindRatesOfCategory,
      .ListRun = pfrpacks::PacksRegisterRun,
      .Moves = pfrpacks::PackMoveRows,
      .Merge = pfrpacks::PackMergeSzv64,
      .Adv62PrintCaption = "Доку&мент (АДВ-6-2)",
      .Adv62PrintHint = "Формирование и печать документа (Формы АДВ-6-2)",
      .MergeHint = "Объединить данные всех пачек в одну",
      .EditPanelTops = {},
      .Window = nullptr,
  };
  return plugin;
}

} // namespace

// The entry points' rules of this edition over the packs' host: its own log writer without a
// version line, Orgs08a whatever DllFirmSet is given, the organisations module's loading
// logged, no module bound by Execute itself (the register and the person lists bind theirs),
// the parameters in Rekv.LXB and the six values given back.
kit::THostEdition Edition() {
  kit::THostEdition e = pfrpacks::PacksHostEdition(
      Plugin(),
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = true,
       .Orgs = kit::TOrgsGeneration::Current,
       .DllFirmDefault = "Orgs08a.dll",
       .DllFirmKept = true,
       .OrgsLoadLogged = true,
       .ModulesBeforeOrgs = false,
       .RecordFile = "Rekv.LXB",
       .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
      Host);
  e.Modules = {};
  return e;
}

kit::THost &Host() {
  static kit::THost host(Edition());
  return host;
}

} // namespace persrecords64_13a

// No templates folder: the register finds no PathShablSet.
KIT_HOST_EXPORTS_NO_TEMPLATES(persrecords64_13a::Host());
