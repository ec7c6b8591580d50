// SimpleBook17a: the income and expense book, 2017 form, with Section 5 (trade fee); it
// changes a document between the two book kinds, converting nothing.
#include "forms/common/Host.h"
#include "forms/usn-book/common/BookMain.h"

namespace simplebook17a {

kit::THost &Host();

namespace {

const usnbook::TBookEdition Book{
    .Module = "SimpleBook17a",
    .Caption = "Книга учета доходов и расходов (2017) (Версия 2017.05.30)",
    .YearLabel = true,
    .Gate = usnbook::TYearGate::RefuseBefore2017,
    .Section5 = true,
    .StepSelects = true,
};

// Twenty "." and the quoted version after enabling, twenty "~" before disabling, no lines
// around the organisations module's loading.
const kit::THostRules Rules = {
    .VersionLine = kit::TVersionLine::Quoted,
    .LogClosing = '~',
    .LogOwn = false,
    .Orgs = kit::TOrgsGeneration::Current,
    .DllFirmDefault = "Orgs08a.dll",
    .DllFirmKept = true,
    .OrgsLoadLogged = false,
    .ModulesBeforeOrgs = false,
    // Every part of the book opens its own record file; the document itself has none.
    .RecordFile = "",
    .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}};

kit::THostEdition Edition() {
  kit::THostEdition e = usnbook::HostEditionOf(Book, Rules, Host);
  const TKindHooks hooks =
      KindHooks(usnbook::BookKindTable(), [] { return Host().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace

kit::THost &Host() {
  static kit::THost host(Edition());
  return host;
}

} // namespace simplebook17a

// The system folders' setters are kept: the organisations card opened from the book
// finds its reference books and address data through them, which empty folders would lose.
KIT_HOST_EXPORTS(simplebook17a::Host());
