#include "forms/pfr-records/PersRecords6_10a/Plugin2010.h"
#include "forms/pfr-records/PersRecords6_10a/Kard2010.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"

namespace persrecords6_10a {

const pfrpacks::TPacksPlugin &Plugin2010() {
  static const pfrpacks::TPacksPlugin plugin{
      .Version = "20130329",
      .LogPrefix = "PersRecords6_10a: ",
      .ExecuteLogged = true,
      .XmlProgram = "ТОЛМ: PERSRECORDS6_10A",
      .XmlVersion = "2013.03.29",
      // "<ФайлПФР>" without the fund's namespace.
      .XmlNamespace = false,
      .Adv62DebtStartsGroup = true,
      .Adv62UntypedInitial = true,
      .Adv62ProgressNext = false,
      // No SZV-6-4 forms.
      .Szv64TypeBlank = false,
      // Its SZV-6-1 form is the personal records' print.
      .Szv61Gaps8 = true,
      .PersonListNextPeriod = true,
      .PersonListNextButton = true,
      .NextPeriodNova = false,
      .UntypedPackSumsEmpty = true,
      .CancelInventoryNoSums = false,
      .RegisterTitleBold = false,
      .RegisterAbbrevBlank = false,
      // The legacy packs' rules.
      .HeaderYearLastCheck = true,
      .HeaderSelfModeEarly = false,
      // A saved pack of any period is restored.
      .RestorePeriodRefusals = false,
      .PeriodLinePadded = true,
      .SpisCalcOfReport = false,
      .NovaAutoCalc = false,
      .FormsNumRules = NumRulesStandard,
      .Adv65NumRules = NumRulesStandard,
      .AdvOwnRows = false,
      .ReportPeriodOwn = false,
      .RegisterOwnOrder = false,
      // No ADV-6-5 print.
      .Adv65DocumentsRow = "",
      .Rekv = pfrpacks::RekvPacks2010,
      // No kind is converted.
      .Kinds = {},
      .TariffCheck = pfr::TariffOfCategoryCheck2012,
      .Rates = pfrlegacy::RatesOfCategory2012,
      // No SZV-6-4 card here.
      .PreviousFromJanuary = false,
      .ListRun = pfrpacks::PacksRegisterRun,
      .Moves = pfrpacks::PackMoveRows2010,
      .Merge = {.Form = "СЗВ-6-1", .NoPacks = "\rНет пачек \"СЗВ-6-1\" или \"СЗВ-6-2\"!\r"},
      // The pack editor's list of forms in its order: СЗВ-6-1 first.
      .PackForms = {"СЗВ-6-1", "СЗВ-6-2"},
      .Adv62PrintCaption = "Доку&мент АДВ-6-2",
      // Сохранить, Корр. / Отм., then След. период, Объединить, Открыть папку and the
      // inventory's pack.
      .EditPanelTops = {{"BitBtnNext", 188},
                        {"BitBtnMerge", 216},
                        {"BitBtnOpen", 244},
                        {"LabelAdv", 280},
                        {"LabelPach", 300}},
      .Window = [] { return &KardWindow2010(); },
  };
  return plugin;
}

} // namespace persrecords6_10a
