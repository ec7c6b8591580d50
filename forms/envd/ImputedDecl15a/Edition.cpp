#include "forms/envd/ImputedDecl15a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Host.h"

namespace imputeddecl15a {

// The 2015 form: no line 105 (every page at 15 %), no cash-register deduction, line 040 of
// feature 1 without line 030, the year 2015 only.
const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl15a",
    .Version = "20160325",
    .LogPrefix = {},
    // The register names the organisations module; without it the older name stands.
    .Host = {.VersionLine = kit::TVersionLine::Quoted,
             .LogClosing = '~',
             .LogOwn = false,
             .Orgs = kit::TOrgsGeneration::Current,
             .DllFirmDefault = "Orgs07a.dll",
             .DllFirmKept = false,
             .OrgsLoadLogged = false,
             .ModulesBeforeOrgs = false,
             .RecordFile = "Main.LXB",
             // The correction number travels in the status slot; the number goes back as it came.
             .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate}},
    .PrintFile = "ENVD.rtf",
    .Program = "ТОЛМ: ImputedDecl15a (2016.03.25)",
    .Format = "5.05",
    .Knd = "1152016",
    .K1 = THeadVarDecl::TK1Table({{2013, "1.569"}, {2014, "1.672"}}, "1.798"),
    .Page = {.RateLine = false},
    // The quarters of 2015 follow each other; the fourth opens no next one.
    .NextPeriods = {{"21", 2015, 2015, "22", 0},
                    {"22", 2015, 2015, "23", 0},
                    {"23", 2015, 2015, "24", 0}},
    .Counter = kit::TOrgCounter::Busy,
    .KppEnvdFirst = false,
    .DateSteps = false,
    .YearFrom = 2015,
    .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2015\"!\r\rДанная форма "
                    "применяется\rТОЛЬКО для отчетности 2015 года!\r",
    .YearTo = 2015,
    .YearToText = "\r\"Отчетный год\" не может быть больше \"2015\"!\r\rНачиная с отчетности за "
                  "1 квартал 2016 года,\rданная форма декларации НЕ ПРИМЕНЯЕТСЯ.\r\rПриказ ФНС "
                  "России от 22.12.2015 №ММВ-7-3/590@.\r",
    // The place starts on the first entry and follows the taxpayer's kind, the card's too.
    .PlaceDefault = "120",
    .PlaceByType = true,
    .UntickedRemoved = false,
    // The representative organisation's name whenever it is given, as it stands; a patronymic
    // whenever it is not empty.
    .AgentOrg = fns::TTaxAgentOrg::AsGiven,
    .PatronymicsTrimmed = false,
    .TitleNotices = false,
    .Kkt = false,
    .Line040Less030 = false,
    .Line040ZeroBelow = false,
    .Section4 = false,
    .ColumnHeads = true,
    .Notices = {},
    .Okato = false,
    .K1First = false,
    .YearSteps13 = nullptr,
    .AgentKindFirst = true,
    .NoKindSignerNames = false,
    // Section 3's lines 010 and 040 green, as the form has them.
    .Section3Green = true,
    // A header click compares the lists' numbers as raw text.
    .ListNumbersAsText = true,
    // The list writes the house, block and flat as stored; only the names get their capital.
    .ListHouseAsName = false,
    // Section 3's memo shows line 005's item only as line 005 is entered or changed.
    .FeatureMemo = envd::TFeatureMemo::Line005,
    // The check trims Section 3's lines in place before it tests them.
    .Section3Trimmed = true,
    // A group's fields are trimmed also when an earlier test stopped the check.
    .TitleTrimmedAfterStop = true,
    .AmountsSigned = false,
    .FileDaysSigned = false,
};

TKindTable KindChanges() {
  using envd::D060ChangePair;
  return {.Lists = {{"ImputedDecl13a", {"ImputedDecl15a", "ImputedDecl12a"}},
                    {"ImputedDecl15a", {"ImputedDecl13a"}}},
          .Pairs = {D060ChangePair("ImputedDecl13a", "ImputedDecl15a", envd::D060Steps13To15()),
                    envd::D060Change15To13(), envd::D060Change13To12()}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf);
}

} // namespace imputeddecl15a
