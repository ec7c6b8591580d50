/*
 * Describes the 2009 form of the declaration as data for code shared with other years. Edition
 * builds the row from which a host is constructed; when a document is opened, the row's run lambda
 * passes Declaration to the common window code. KindChanges supplies the conversions the plug-in
 * offers between neighbouring years' kinds.
 */
#include "forms/envd/ImputedDecl09a/Edition.h"

#include "forms/envd/common/D060ChangeOlder.h"
#include "forms/envd/common/FormD060Of2010.h"
#include "forms/fns/common/TaxHost.h"

namespace imputeddecl09a {

// The 2009 form: 21 activities, K1 "1.148" whatever the year, lines 100 and 110 and the half of
// the tax rounded to even, the sender filled whole for a new record file, the period's step
// within the year; the window keeps its size.
const envd::TD060Of2010Edition Declaration = {
    .Program = "ТОЛМ: ImputedDecl09a (2011.10.04)",
    .Format = "5.01",
    .Activities = 21,
    .K1 = THeadVarDecl::TK1Table({}, "1.148"),
    .K1Empty = "1.148",
    .Round = envd::TD060Round::HalfEven,
    .Kbk = {{"18210502020021000110", "Единый налог на вмененный доход для отдельных видов "
                                     "деятельности (с 01.01.2011) за периоды до 01.01.2011"},
            {"18210502000021000110",
             "Единый налог на вмененный доход для отдельных видов деятельности (с 01.01.2006)"}},
    .Section3Row2 =
        "Сумма уплаченных за налоговый период страховых взносов на обязательное пенсионное "
        "страхование работников, занятых в сферах деятельности, по которым уплачивается единый "
        "налог на вмененный доход, и (или) страховых взносов в виде фиксированных платежей, "
        "уплаченных индивидуальным предпринимателем за свое страхование",
    .YearFrom = 2009,
    .YearTo = 0,
    .KbkOld = "18210502020021000110",
    .KbkNew = "",
    .KbkFrom = 0,
    .SheetsK1Checked = false,
    .PeriodIntoNextYear = false,
    .NewByFile = true,
    .FirmRefreshAsked = true,
    .Counter = kit::TOrgCounter::Busy,
    .BaseZeroUncounted = false,
    .Maximised = false,
    .ButtonsHalved = true,
};

// Each target offered in Lists needs its own entry in Pairs: a change without one is refused
// before the record file is opened.
TKindTable KindChanges() {
  using namespace envd;
  // The number in a pair is K1 of the target kind, put on the sheets. The step to 2007 also
  // renumbers activities, 06 becoming 05 and 12 becoming 10, and keeps Section 3, which the plain
  // changes drop to be computed anew.
  return {
      .Lists = {{"ImputedDecl08a", {"ImputedDecl09a", "ImputedDecl07a"}},
                {"ImputedDecl09a", {"ImputedDecl08a"}}},
      .Pairs = {D060OlderChange("ImputedDecl08a", "ImputedDecl09a", "1.148"),
                D060OlderChange("ImputedDecl09a", "ImputedDecl08a", "1.081"),
                D060OlderRenumber("ImputedDecl08a", "ImputedDecl07a", "1.096", Activities08To07)}};
}

// HostOf is passed on, not called here: the host is still being constructed from this result, and
// calling it would re-enter the initialisation of its own static.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return fns::TaxHostRowOlder(
      "20111004", "ImputedDecl09a: ",
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = false,
       .Orgs = kit::TOrgsGeneration::Older,
       .DllFirmDefault = "Orgs07a.dll",
       .DllFirmKept = false,
       .OrgsLoadLogged = false,
       .ModulesBeforeOrgs = false,
       .RecordFile = "Main.LXB",
       .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
      "ENVD.rtf", [] { return std::make_unique<THeadVarDecl>(Declaration.K1); },
      [HostOf](TLxBUse &Record, TDocValues &Values) {
        return envd::D060Of2010Run(HostOf(), Record, Values, Declaration);
      },
      KindChanges(), HostOf);
}

} // namespace imputeddecl09a
