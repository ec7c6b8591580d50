#include "forms/envd/ImputedDecl13a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Form13.h"
#include "forms/envd/common/D060Host.h"
#include "framework/storage/LxStr.h"

namespace imputeddecl13a {

namespace {

int YearOf(TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")); }

// 2013 only in its fourth quarter, no year after 2014.
std::vector<fns::TTaxTitleStep> YearSteps() {
  return {
      {.Field = "ComboBoxPeriod",
       .Cond = fns::TTaxCond::Test,
       .Text = "\rДля \"2013\" года можно указать \rТОЛЬКО \"4 квартал\"!\r",
       .Page = "TabSheetForm",
       .Test =
           [](TCheckRun &Run) {
             const std::string p = Run.Code("ComboBoxPeriod");
             return YearOf(Run) == 2013 && p != "24" && p != "56";
           }},
      {.Field = "EditYear",
       .Cond = fns::TTaxCond::Test,
       .Text = "\r\"Отчетный год\" не может быть больше 2014!\r\rНачиная с 2015 года,\rприменяется "
               "другая форма декларации.\r\rПриказ ФНС России от 04.07.2014 №ММВ-7-3/353@.\r",
       .Page = "TabSheetForm",
       .Test = [](TCheckRun &Run) { return YearOf(Run) > 2014; }},
  };
}

} // namespace

// The 2013 form: its log lines name the build, no version line; a next period only in 2013 and
// 2014, the year turning only after 2013.
const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl13a",
    .Version = "20150206",
    .LogPrefix = "ImputedDecl13a (20150206): ",
    // The register names the organisations module; without it the older name stands.
    .Host = {.VersionLine = kit::TVersionLine::None,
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
    .Program = "ТОЛМ: ImputedDecl13a (2015.02.06)",
    .Format = "5.04",
    .Knd = "1152016",
    .K1 = THeadVarDecl::TK1Table({{2013, "1.569"}}, "1.672"),
    .Page = {.RateLine = false},
    .NextPeriods = {{"21", 2013, 2014, "22", 0},
                    {"22", 2013, 2014, "23", 0},
                    {"23", 2013, 2014, "24", 0},
                    {"24", 2013, 2013, "21", 1}},
    // The 2013 sender's options: the card busy while the window is open, the ordinary KPP, only
    // the date keys.
    .Counter = kit::TOrgCounter::Busy,
    .KppEnvdFirst = false,
    .DateSteps = false,
    .YearFrom = 2013,
    .YearFromText = {},
    .YearTo = 0,
    .YearToText = {},
    // The place starts as an organisation's and follows the taxpayer's kind through the 2013
    // sender's own rule.
    .PlaceDefault = "214",
    .PlaceByType = false,
    .UntickedRemoved = true,
    .AgentOrg = fns::TTaxAgentOrg::AsGiven,
    .PatronymicsTrimmed = false,
    .TitleNotices = false,
    .Kkt = false,
    .Line040Less030 = false,
    // Section 3 pays on line 060; its line 040 is not the tax payable.
    .Line040ZeroBelow = false,
    .Section4 = false,
    .ColumnHeads = true,
    .Notices = {},
    .Okato = false,
    .K1First = false,
    .YearSteps13 = YearSteps,
    .AgentKindFirst = false,
    .NoKindSignerNames = false,
    // The 2013 editor colours its own Section 3.
    .Section3Green = false,
    // The lists sort their numbers as decimals.
    .ListNumbersAsText = false,
    .ListHouseAsName = true,
    // Section 3's memo shows line 005's item only as line 005 is entered or changed.
    .FeatureMemo = envd::TFeatureMemo::Line005,
    // The 2013 check walks Section 3 on its own and trims no line of it.
    .Section3Trimmed = false,
    // The 2013 check walks its own title steps and trims by them.
    .TitleTrimmedAfterStop = true,
    // Their own check compares amounts as unsigned texts.
    .AmountsSigned = false,
    // Their own file writer does not read it.
    .FileDaysSigned = false,
};

TKindTable KindChanges() {
  const auto kindOnly = [](const char *From, const char *To) {
    return TKindPair{.From = From, .To = To, .Work = TKindWork::KindOnly};
  };
  return {.Lists = {{"ImputedDecl12a", {"ImputedDecl13a", "ImputedDecl10a"}},
                    {"ImputedDecl13a", {"ImputedDecl12a"}}},
          .Pairs = {kindOnly("ImputedDecl12a", "ImputedDecl13a"), envd::D060Change13To12(),
                    envd::D060Refuse12To10()}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf,
                               [HostOf](TLxBUse &Record, TDocValues &Values) {
                                 return envd::D060Run13(HostOf(), Declaration, Record, Values);
                               });
}

} // namespace imputeddecl13a
