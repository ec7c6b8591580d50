#include "forms/pfr-records/PersRecords63_11a/Plugin63.h"

#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"

namespace persrecords63_11a {

const pfrpacks::TPacksPlugin &Plugin63() {
  static const pfrpacks::TPacksPlugin plugin{
      .Version = "20130329",
      .LogPrefix = "PersRecords63_11a: ",
      .ExecuteLogged = true,
      .XmlProgram = "ТОЛМ: PERSRECORDS63_11A",
      .XmlVersion = "2013.03.29",
      .XmlNamespace = false,
      // The packs hold SZV-6-3 only: no ADV-6-2, no SZV-6-1 or 6-2 rules.
      .Adv62DebtStartsGroup = false,
      .Adv62UntypedInitial = false,
      .Adv62ProgressNext = false,
      // No SZV-6-4 forms.
      .Szv64TypeBlank = false,
      // Its packs print no SZV-6-1 form.
      .Szv61Gaps8 = true,
      .PersonListNextPeriod = false,
      .PersonListNextButton = true,
      .NextPeriodNova = false,
      .UntypedPackSumsEmpty = false,
      .CancelInventoryNoSums = false,
      .RegisterTitleBold = true,
      .RegisterAbbrevBlank = true,
      .HeaderYearLastCheck = true,
      .HeaderSelfModeEarly = false,
      // Its register restores no pack.
      .RestorePeriodRefusals = true,
      .PeriodLinePadded = true,
      .SpisCalcOfReport = false,
      .NovaAutoCalc = false,
      .FormsNumRules = NumRulesStandard,
      .Adv65NumRules = NumRulesStandard,
      .AdvOwnRows = false,
      .ReportPeriodOwn = false,
      .RegisterOwnOrder = false,
      .Adv65DocumentsRow = "",
      .Rekv = pfrpacks::RekvPacks2012,
      .Kinds = {},
      .TariffCheck = pfr::TariffOfCategoryCheck2012,
      .Rates = pfrlegacy::FindRatesOfCategory,
      .PreviousFromJanuary = false,
      .ListRun = PackListRun,
      // The pack list is the plug-in's own: the register's moves, forms and panel are unused.
      .Moves = pfrpacks::PackMoveRows,
      .Merge = pfrpacks::PackMergeSzv64,
      .PackForms = {"СЗВ-6-3"},
      .Adv62PrintCaption = "",
      .EditPanelTops = {},
      .Window = nullptr,
  };
  return plugin;
}

} // namespace persrecords63_11a
