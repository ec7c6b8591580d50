#include "forms/envd/ImputedDecl12a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Form13.h"
#include "forms/envd/common/D060Host.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace imputeddecl12a {

namespace {

int YearOf(TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")); }

// The fourth quarter of 2013 dated in 2014 is asked about, and so is a year after 2013.
std::vector<fns::TTaxTitleStep> YearSteps() {
  using K = TCheckKind;
  return {
      {.Field = "ComboBoxPeriod",
       .Cond = fns::TTaxCond::Test,
       .Kind = K::Warning,
       .Text = "\rДля отчетного периода \"2013 год, 4 квартал\"\rс 01.01.2014 применяется\rдругая "
               "форма декларации!\r",
       .Page = "TabSheetForm",
       .Test =
           [](TCheckRun &Run) {
             const std::string p = Run.Code("ComboBoxPeriod");
             return YearOf(Run) == 2013 && (p == "24" || p == "56") &&
                    IntOfStr(DateTextToYMD(Run.Text("EditDate"), "").substr(0, 4)) > 2013;
           }},
      {.Field = "EditYear",
       .Cond = fns::TTaxCond::Test,
       .Kind = K::Warning,
       .Text = "\r\"Отчетный год\" не может быть больше 2013!\r\rНачиная с 2014 года,\rприменяется "
               "другая форма декларации!\r",
       .Page = "TabSheetForm",
       .Test = [](TCheckRun &Run) { return YearOf(Run) > 2013; }},
  };
}

} // namespace

// The 2012 form: its log lines name the build, no version line; the quarters follow each other
// from 2012 on without an end.
const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl12a",
    .Version = "20140111",
    .LogPrefix = "ImputedDecl12a (20140111): ",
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
    .Program = "ТОЛМ: ImputedDecl12a (2014.01.11)",
    .Format = "5.03",
    .Knd = "1152016",
    .K1 = THeadVarDecl::TK1Table({{2012, "1.4942"}, {2013, "1.569"}}, "1.672"),
    .Page = {.RateLine = false},
    .NextPeriods = {{"21", 2012, 0, "22", 0},
                    {"22", 2012, 0, "23", 0},
                    {"23", 2012, 0, "24", 0},
                    {"24", 2012, 0, "21", 1}},
    // The 2013 sender's options: the card busy while the window is open, the ordinary KPP, only
    // the date keys.
    .Counter = kit::TOrgCounter::Busy,
    .KppEnvdFirst = false,
    .DateSteps = false,
    .YearFrom = 2012,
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
    .Okato = true,
    .K1First = true,
    .YearSteps13 = YearSteps,
    .AgentKindFirst = false,
    .NoKindSignerNames = false,
    // The 2013 editor colours its own Section 3.
    .Section3Green = false,
    // The 2012 form's lists sort their numbers as decimals.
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
  using envd::D060ChangePair;
  return {
      .Lists = {{"ImputedDecl10a", {"ImputedDecl12a", "ImputedDecl09a"}},
                {"ImputedDecl12a", {"ImputedDecl10a"}}},
      .Pairs = {D060ChangePair("ImputedDecl10a", "ImputedDecl09a",
                               {envd::D060SheetsK1Set("1.148"), envd::D060Section3Of10Remove()}),
                envd::D060Change10To12(), envd::D060Refuse12To10()}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf,
                               [HostOf](TLxBUse &Record, TDocValues &Values) {
                                 return envd::D060Run13(HostOf(), Declaration, Record, Values);
                               });
}

} // namespace imputeddecl12a
