#pragma once
// A packs plug-in for the family's own tests: the legacy packs' rules, the 2013 parameters.
// A test that needs one rule of another edition changes that one.
#include "forms/pfr-records/PersRecords63_11a/Plugin63.h"
#include "forms/pfr-records/common/packs/PacksHost.h"

namespace pfrpacks::test {

// A parameters window for the family's tests: one reporting year (2013) with the inventory's
// part, one group of sums, every requisite in capitals. A test of an edition's own choice goes
// through that edition's module.
inline TRekvPacksEdition RekvTestEdition() {
  return {
      .Year = 2013,
      .YearTooEarly = "\rEarly\r",
      .YearTooLate = "\rLate\r",
      .Adv62 = true,
      .BaseLimit = [](const std::string &) { return std::string("568000"); },
      .NumRules = NumRulesDigitsSigned,
      .YearFirst = 0,
      .LimitYear = "",
      .Counter = kit::TOrgCounter::Busy,
      .DebtSums = true,
      .PeriodCaption = "1. Отчетный период",
      .SumGroups = {"Суммы"},
      .PartCaptions = true,
      .PaymentPlus = false,
      .EgrnAboveKpp = false,
      .SumColours = false,
      .ShownCaption = "",
      .NextHint = "",
      .NextButtonFirst = false,
      .Requisites = RekvRequisitesShort(pfrrecords::RekvRequisiteEdits),
      .NormalisedAlways = true,
      .PachNormalised = true,
      .CurrentPercentsSkipped = false,
      .NextRefusesLaterYears = true,
      .ValuesTrimmed = true,
      .ShortNameWithName = false,
      .SelfModeOnlyOne = false,
      .SumsFocusNext = true,
  };
}

// The legacy packs' rules as the SZV-6-3 records set them, over the test's years and with the
// forms of every legacy pack.
inline pfrlegacy::TLegacyRules LegacyTestRules(const TRekvPacksEdition &Rekv) {
  pfrlegacy::TLegacyRules rules = persrecords63_11a::Plugin63().Legacy;
  rules.YearFirst = Rekv.FirstYear();
  rules.YearLast = Rekv.Year;
  rules.NumRules = Rekv.NumRules;
  rules.PackForms = {"СЗВ-6-4", "СЗВ-6-2", "СЗВ-6-1"};
  return rules;
}

inline TPacksPlugin LegacyTestPlugin() {
  const TRekvPacksEdition rekv = RekvTestEdition();
  return {
      .Version = "1",
      .LogPrefix = "Packs: ",
      .ExecuteLogged = false,
      .Legacy = LegacyTestRules(rekv),
      .ReportPeriodOwn = false,
      .RegisterOwnOrder = false,
      .Rekv = rekv,
      .Kinds = {},
      .TariffCheck = nullptr,
      .Rates = nullptr,
      .ListRun = nullptr,
      .Moves = PackMoveRows,
      .Merge = PackMergeSzv64,
      .Adv62PrintCaption = "Доку&мент (АДВ-6-2)",
      .Adv62PrintHint = "Формирование и печать документа (Формы АДВ-6-2)",
      .MergeHint = "Объединить данные всех пачек в одну",
      .EditPanelTops = {},
      .Window = nullptr,
  };
}

// The rules of the 2013 records over the legacy packs', as PersRecords64_13a sets them.
inline TPacksPlugin Records2013TestPlugin() {
  TPacksPlugin p = LegacyTestPlugin();
  p.Legacy.PersonListNextPeriod = true;
  p.Legacy.PersonListNextButton = false;
  p.Legacy.NextPeriodNova = true;
  p.Legacy.RegisterTitleBold = false;
  p.Legacy.RegisterAbbrevBlank = false;
  p.Legacy.HeaderYearLastCheck = false;
  p.Legacy.HeaderSelfModeEarly = true;
  p.Legacy.HeaderFormChecksFocused = false;
  p.Legacy.RestorePeriodRefusals = false;
  p.Legacy.PeriodLinePadded = false;
  p.Legacy.DebtRowsFramed = true;
  p.Legacy.AdvNamesAsTyped = true;
  p.Legacy.SpisCalcOfReport = true;
  p.Legacy.NovaAutoCalc = true;
  p.Legacy.PeriodSaveByBound = true;
  p.Legacy.Szv64LogNamesAsStored = false;
  p.Legacy.Szv64FormLogAsStored = false;
  p.Legacy.Szv64EmptyEndLoggedFirst = false;
  p.Legacy.FormsNumRules = NumRulesDigits;
  p.Legacy.Adv65NumRules = NumRulesDigitsSigned;
  p.Legacy.AdvOwnRows = true;
  p.Legacy.AdvTypeLined = false;
  p.ReportPeriodOwn = true;
  p.RegisterOwnOrder = true;
  return p;
}

} // namespace pfrpacks::test
