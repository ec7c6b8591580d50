#pragma once
// A packs plug-in for the family's own tests: the legacy packs' rules, the 2013 parameters.
// A test that needs one rule of another edition changes that one.
#include "forms/pfr-records/common/packs/PacksHost.h"

namespace pfrpacks::test {

inline TPacksPlugin LegacyTestPlugin() {
  return {
      .Version = "1",
      .LogPrefix = "Packs: ",
      .ExecuteLogged = false,
      .XmlNamespace = false,
      .Adv62DebtStartsGroup = false,
      .Adv62UntypedInitial = false,
      .Adv62ProgressNext = false,
      .Szv64TypeBlank = false,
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
      .Rekv = RekvPacks2013,
      .Kinds = {},
      .TariffCheck = nullptr,
      .Rates = nullptr,
      .PreviousFromJanuary = false,
      .ListRun = nullptr,
      .Moves = PackMoveRows,
      .Merge = PackMergeSzv64,
      .PackForms = {"СЗВ-6-4", "СЗВ-6-2", "СЗВ-6-1"},
      .Adv62PrintCaption = "Доку&мент (АДВ-6-2)",
      .EditPanelTops = {},
      .Window = nullptr,
  };
}

// The rules of the 2013 records over the legacy packs', as PersRecords64_13a sets them.
inline TPacksPlugin Records2013TestPlugin() {
  TPacksPlugin p = LegacyTestPlugin();
  p.PersonListNextPeriod = true;
  p.PersonListNextButton = false;
  p.NextPeriodNova = true;
  p.RegisterTitleBold = false;
  p.RegisterAbbrevBlank = false;
  p.HeaderYearLastCheck = false;
  p.HeaderSelfModeEarly = true;
  p.RestorePeriodRefusals = false;
  p.PeriodLinePadded = false;
  p.SpisCalcOfReport = true;
  p.NovaAutoCalc = true;
  p.FormsNumRules = NumRulesDigits;
  p.Adv65NumRules = NumRulesDigitsSigned;
  p.AdvOwnRows = true;
  p.ReportPeriodOwn = true;
  p.RegisterOwnOrder = true;
  return p;
}

} // namespace pfrpacks::test
