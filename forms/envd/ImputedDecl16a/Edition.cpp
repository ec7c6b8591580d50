#include "forms/envd/ImputedDecl16a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Host.h"

namespace imputeddecl16a {

// The 2016 form: the 2015 one with line 105, the rate of each page; K1 "1.798" whatever the
// year, the year 2016 only.
const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl16a",
    .Version = "20161220",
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
    .Program = "ТОЛМ: ImputedDecl16a (2016.12.20)",
    .Format = "5.06",
    .Knd = "1152016",
    .K1 = THeadVarDecl::TK1Table({}, "1.798"),
    .Page = {.RateLine = true},
    // The quarters of 2016 follow each other; the fourth opens no next one.
    .NextPeriods = {{"21", 2016, 2016, "22", 0},
                    {"22", 2016, 2016, "23", 0},
                    {"23", 2016, 2016, "24", 0}},
    .Counter = kit::TOrgCounter::Busy,
    .KppEnvdFirst = false,
    .DateSteps = false,
    .YearFrom = 2016,
    .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2016\"!\r\rДанная форма "
                    "применяется,\rначиная с отчетности за 1 квартал 2016 года!\r",
    .YearTo = 2016,
    .YearToText = "\r\"Отчетный год\" не может быть больше \"2016\"!\r\rНачиная с отчетности за "
                  "1 квартал 2017 года\rприменяется новая форма декларации!\r\rПриказ ФНС России "
                  "от 19.10.2016 №ММВ-7-3/574@.\r",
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
    // Section 3's lines 010 and 040 green, as in the 2015 form.
    .Section3Green = true,
    // A header click compares the lists' numbers as raw text, as the 2015 form does.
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
    // The 2017 writer makes the 2015 file with the rate added, its short month found as there.
    .FileDaysSigned = false,
};

TKindTable KindChanges() {
  using envd::D060ChangePair;
  return {.Lists = {{"ImputedDecl15a", {"ImputedDecl16a", "ImputedDecl13a"}},
                    {"ImputedDecl16a", {"ImputedDecl15a"}}},
          .Pairs = {D060ChangePair("ImputedDecl15a", "ImputedDecl16a", {envd::D060RateDefault()}),
                    D060ChangePair("ImputedDecl16a", "ImputedDecl15a", {envd::D060RatesRemove()}),
                    envd::D060Change15To13()}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf);
}

} // namespace imputeddecl16a
