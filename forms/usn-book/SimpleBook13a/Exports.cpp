// SimpleBook13a: the income and expense book, 2013 form, without Section 5; it warns for a
// working year after 2017 and changes no kind.
#include "forms/common/Host.h"
#include "forms/usn-book/common/BookMain.h"

namespace simplebook13a {

kit::THost &Host();

namespace {

const usnbook::TBookEdition Book{
    .Module = "SimpleBook13a",
    .Caption = "Книга учета доходов и расходов (2013) (Версия 2017.05.30)",
    .YearLabel = false,
    .Gate = usnbook::TYearGate::AskAbove2017,
    .Section5 = false,
    .StepSelects = false,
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

} // namespace

kit::THost &Host() {
  static kit::THost host(usnbook::HostEditionOf(Book, Rules, Host));
  return host;
}

} // namespace simplebook13a

// The system folders' setters are kept: the organisations card opened from the book
// finds its reference books and address data through them, which empty folders would lose.
KIT_HOST_EXPORTS_NO_CHANGE(simplebook13a::Host());
