#include "forms/envd/ImputedDecl18a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Host.h"
#include "forms/envd/common/K1Table.h"

namespace imputeddecl18a {

const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl18a",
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
    .Program = "ТОЛМ: ImputedDecl18a (2018.10.05)",
    .Format = "5.09",
    .Knd = "1152016",
    .K1 = envd::K1Table1718(),
    .Page = {.RateLine = true},
    // The quarters follow each other and the fourth opens the next year, with no last year.
    .NextPeriods = {{"21", 2016, 0, "22", 0},
                    {"22", 2016, 0, "23", 0},
                    {"23", 2016, 0, "24", 0},
                    {"24", 2016, 0, "21", 1}},
    .Counter = kit::TOrgCounter::Claim,
    .KppEnvdFirst = true,
    .DateSteps = true,
    .YearFrom = 2018,
    .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2018\"!\r\rДанная форма "
                    "применяется,\rначиная с отчетности за 3 квартал 2018 года!\r",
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
    // Line 040 holds the cash-register expenses; the tax payable is line 050.
    .Line040ZeroBelow = false,
    .Section4 = true,
    .ColumnHeads = false,
    // The order names the format 5.08 while the service asks for 5.09; both stay as they are.
    .Notices = {"Приказ, утверждающий данную форму, зарегистрирован в Минюсте России 24.09.2018.",
                "В зарегистрированном приказе указан формат 5.08, а ФНС требует указания 5.09!"},
    .Okato = false,
    .K1First = false,
    .YearSteps13 = nullptr,
    .AgentKindFirst = false,
    // The signer's names close only for a person: with no kind chosen they stay open.
    .NoKindSignerNames = true,
    // Section 3 colours its lines by the 2018 rule.
    .Section3Green = false,
    // The lists sort their numbers as decimals.
    .ListNumbersAsText = false,
    .ListHouseAsName = true,
    // The taxpayer's kind rule ends with line 005's rule, its memo included, and so does the
    // sender's fill from the card.
    .FeatureMemo = envd::TFeatureMemo::KindRule,
    // The check trims the title's fields only; Section 3 is read trimmed as it stands.
    .Section3Trimmed = false,
    // A title field is trimmed only as the check examines it: a stop leaves the rest as typed.
    .TitleTrimmedAfterStop = false,
    .AmountsSigned = true,
    .FileDaysSigned = true,
};

TKindTable KindChanges() {
  using envd::D060ChangePair;
  return {.Lists = {{"ImputedDecl17a", {"ImputedDecl18a", "ImputedDecl16a"}},
                    {"ImputedDecl18a", {"ImputedDecl17a"}}},
          .Pairs = {D060ChangePair("ImputedDecl17a", "ImputedDecl16a", {}, envd::NoticeOkved),
                    D060ChangePair("ImputedDecl17a", "ImputedDecl18a", {envd::D060KktRemove()},
                                   envd::NoticeSection3),
                    D060ChangePair("ImputedDecl18a", "ImputedDecl17a", {envd::D060KktRemove()},
                                   envd::NoticeSection3)}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf);
}

} // namespace imputeddecl18a
