/*
 * Describes the 2010 form, which also serves 2011, through the same three pieces as the 2009 one:
 * a constant of form rules, a table of kind changes and the row a host is built from. The shared
 * window code gets the constant each time a document is run, so differences between the years
 * belong in the data here.
 */
#include "forms/envd/ImputedDecl10a/Edition.h"

#include "forms/envd/common/D060ChangeOlder.h"
#include "forms/envd/common/FormD060Of2010.h"
#include "forms/fns/common/TaxHost.h"

namespace imputeddecl10a {

// K1 goes by year: 1.295 for 2010, 1.372 for 2011, 1.4942 for others. HalfUp makes the tax on a
// base of 30 (15% is 4.5) 5, where the 2009 form gives 4. Stepping on from period 24 of 2010 gives
// 21 of 2011 and sets 1.372 on the sheets. Designated initialisers must keep the order of the
// struct's members.
const envd::TD060Of2010Edition Declaration = {
    .Program = "ТОЛМ: ImputedDecl10a (2012.03.30)",
    .Format = "5.02",
    .Activities = 22,
    .K1 = THeadVarDecl::TK1Table({{2010, "1.295"}, {2011, "1.372"}}, "1.4942"),
    .K1Empty = "1.295",
    .Round = envd::TD060Round::HalfUp,
    .Kbk = {{"18210502010021000110",
             "Единый налог на вмененный доход для отдельных видов деятельности (с 01.01.2011)"},
            {"18210502020021000110", "Единый налог на вмененный доход для отдельных видов "
                                     "деятельности (с 01.01.2011) за периоды до 01.01.2011"},
            {"18210502000021000110",
             "Единый налог на вмененный доход для отдельных видов деятельности (с 01.01.2006)"}},
    .Section3Row2 =
        "Сумма страховых взносов на обязательное пенсионное страхование, обязательное социальное "
        "страхование на случай временной нетрудоспособности и в связи с материнством, "
        "обязательное медицинское страхование, обязательное социальное страхование от "
        "несчастных случаев на производстве и профессиональных заболеваний, уплаченных (в "
        "пределах исчисленных сумм) за налоговый период в соответствии с законодательством "
        "Российской Федерации при выплате налогоплательщиками вознаграждений работникам, "
        "занятым в тех сферах деятельности налогоплательщика, по которым уплачивается единый "
        "налог, а также сумма страховых взносов в виде фиксированных платежей, уплаченных "
        "индивидуальными предпринимателями за свое страхование",
    .YearFrom = 2010,
    .YearTo = 2011,
    .KbkOld = "18210502020021000110",
    .KbkNew = "18210502010021000110",
    .KbkFrom = 2011,
    .SheetsK1Checked = true,
    .PeriodIntoNextYear = true,
    .NewByFile = false,
    .FirmRefreshAsked = false,
    .Counter = kit::TOrgCounter::Busy,
    .BaseZeroUncounted = true,
    .Maximised = true,
    .ButtonsHalved = false,
};

TKindTable KindChanges() {
  using namespace envd;
  // The order in Lists is the order in which targets are offered. ImputedDecl09a also converts to
  // 2008, so 1.081 must match there, or the result would depend on the plug-in used.
  return {.Lists = {{"ImputedDecl09a", {"ImputedDecl10a", "ImputedDecl08a"}},
                    {"ImputedDecl10a", {"ImputedDecl09a"}}},
          .Pairs = {D060OlderChange("ImputedDecl09a", "ImputedDecl08a", "1.081"),
                    D060OlderChange("ImputedDecl09a", "ImputedDecl10a", "1.295"),
                    D060OlderChange("ImputedDecl10a", "ImputedDecl09a", "1.148")}};
}

// Declaration is read only inside the lambdas, so this body does not need that constant to be
// initialised already when another source file builds its host.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return fns::TaxHostRowOlder(
      "20120330", "ImputedDecl10a: ",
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
        // The host is fetched at each run, when its construction is complete.
        return envd::D060Of2010Run(HostOf(), Record, Values, Declaration);
      },
      KindChanges(), HostOf);
}

} // namespace imputeddecl10a
