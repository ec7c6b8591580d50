#include "forms/envd/ImputedDecl17a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Host.h"
#include "forms/envd/common/K1Table.h"

namespace imputeddecl17a {

const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl17a",
    .Version = "20181005",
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
    .PrintFile = "Poyasn.rtf",
    .Program = "ТОЛМ: ImputedDecl17a (2018.10.05)",
    .Format = "5.07",
    .Knd = "1152016",
    .K1 = envd::K1Table1718(),
    .Page = {.RateLine = true},
    // The quarters follow each other and the fourth opens the next year; 2018 ends with its
    // third quarter, which the next form takes.
    .NextPeriods = {{"21", 2016, 2017, "22", 0},
                    {"22", 2016, 2017, "23", 0},
                    {"23", 2016, 2017, "24", 0},
                    {"24", 2016, 2017, "21", 1},
                    {"21", 2018, 2018, "22", 0},
                    {"22", 2018, 2018, "23", 0}},
    .Counter = kit::TOrgCounter::Claim,
    .KppEnvdFirst = true,
    .DateSteps = true,
    .YearFrom = 2017,
    .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2017\"!\r\rДанная форма "
                    "применяется,\rначиная с отчетности за 1 квартал 2017 года!\r",
    .YearTo = 0,
    .YearToText = {},
    // No place until one is chosen; the taxpayer's kind does not set it.
    .PlaceDefault = {},
    .PlaceByType = false,
    .UntickedRemoved = false,
    // The representative organisation's name whenever it is given, as it stands; a patronymic
    // whenever it is not empty.
    .AgentOrg = fns::TTaxAgentOrg::AsGiven,
    .PatronymicsTrimmed = false,
    .TitleNotices = true,
    .Kkt = true,
    .Line040Less030 = true,
    // Line 040 of feature 2 keeps a zero difference as computed; only below 0 it is "0".
    .Line040ZeroBelow = true,
    .Section4 = false,
    .ColumnHeads = false,
    .Notices = {},
    .Okato = false,
    .K1First = false,
    .YearSteps13 = nullptr,
    .AgentKindFirst = false,
    // The signer's names close only for a person: with no kind chosen they stay open.
    .NoKindSignerNames = true,
    // Section 3's colours are the style's.
    .Section3Green = false,
    // The lists sort their numbers as decimals.
    .ListNumbersAsText = false,
    .ListHouseAsName = true,
    // The sender's fill from the card ends with line 005's rule, its memo included.
    .FeatureMemo = envd::TFeatureMemo::SenderFill,
    // The check trims the title's fields only; Section 3 is read trimmed as it stands.
    .Section3Trimmed = false,
    // A title field is trimmed only as the check examines it: a stop leaves the rest as typed.
    .TitleTrimmedAfterStop = false,
    .AmountsSigned = true,
    .FileDaysSigned = true,
};

TKindTable KindChanges() {
  using envd::D060ChangePair;
  return {.Lists = {{"ImputedDecl16a", {"ImputedDecl17a", "ImputedDecl15a"}},
                    {"ImputedDecl17a", {"ImputedDecl16a"}}},
          .Pairs = {D060ChangePair("ImputedDecl16a", "ImputedDecl15a", {envd::D060RatesRemove()}),
                    D060ChangePair("ImputedDecl16a", "ImputedDecl17a", {}, envd::NoticeOkved2),
                    D060ChangePair("ImputedDecl17a", "ImputedDecl16a", {}, envd::NoticeOkved)}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf);
}

} // namespace imputeddecl17a
