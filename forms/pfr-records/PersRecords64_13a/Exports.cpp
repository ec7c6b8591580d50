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

const pfrpacks::TPacksPlugin &Plugin() {
  static const pfrpacks::TPacksPlugin plugin{
      .Version = "20140331",
      .LogPrefix = "PersRecords64_13a: ",
      .ExecuteLogged = true,
      .XmlProgram = "ТОЛМ: PERSRECORDS64_13A",
      .XmlVersion = "2014.03.31",
      .XmlNamespace = false,
      .Adv62DebtStartsGroup = false,
      .Adv62UntypedInitial = false,
      // After each line its progress names the next one.
      .Adv62ProgressNext = true,
      .Szv64TypeBlank = true,
      .Szv61Gaps8 = true,
      .PersonListNextPeriod = true,
      // "След. период" stands in the register only.
      .PersonListNextButton = false,
      .NextPeriodNova = true,
      .UntypedPackSumsEmpty = false,
      .CancelInventoryNoSums = true,
      .RegisterTitleBold = false,
      .RegisterAbbrevBlank = false,
      .HeaderYearLastCheck = false,
      .HeaderSelfModeEarly = true,
      .RestorePeriodRefusals = false,
      .PeriodLinePadded = false,
      .SpisCalcOfReport = true,
      .NovaAutoCalc = true,
      .FormsNumRules = NumRulesDigits,
      .Adv65NumRules = NumRulesDigitsSigned,
      .AdvOwnRows = true,
      .ReportPeriodOwn = true,
      .RegisterOwnOrder = true,
      .Adv65DocumentsRow = "Сведения о начисленных и уплаченных страховых взносах на "
                           "обязательное пенсионное страхование и страховом стаже "
                           "застрахованного лица СЗВ-6-4",
      .Rekv = pfrpacks::RekvPacks2013,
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
      .PreviousFromJanuary = true,
      .ListRun = pfrpacks::PacksRegisterRun,
      .Moves = pfrpacks::PackMoveRows,
      .Merge = pfrpacks::PackMergeSzv64,
      .PackForms = {"СЗВ-6-4", "СЗВ-6-2", "СЗВ-6-1"},
      .Adv62PrintCaption = "Доку&мент (АДВ-6-2)",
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
  kit::THostEdition e = pfrpacks::PacksHostEdition(Plugin(), Host);
  e.VersionLine = kit::TVersionLine::None;
  e.LogOwn = true;
  e.Orgs = kit::TOrgsGeneration::Current;
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  e.OrgsLoadLogged = true;
  e.Modules = {};
  e.RecordFile = "Rekv.LXB";
  e.SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber};
  return e;
}

kit::THost &Host() {
  static kit::THost host(Edition());
  return host;
}

} // namespace persrecords64_13a

// No templates folder: the register finds no PathShablSet.
KIT_HOST_EXPORTS_NO_TEMPLATES(persrecords64_13a::Host());
