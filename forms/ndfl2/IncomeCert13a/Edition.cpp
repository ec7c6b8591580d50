/*
 * Builds the constant description that the shared host and certificate list work from for this
 * form. Document joins this form's tables, by address, with its layout switches and with two
 * functions, ListCommands and KindTable, which are handed over uncalled. Edition passes Document
 * to the shared DocumentHostEdition, and Host in Exports.cpp builds its single host from the
 * result. The commands are mostly thin wrappers that add this form's own tables to shared P050
 * routines.
 */
#include "forms/ndfl2/IncomeCert13a/Edition.h"

#include "forms/ndfl2/IncomeCert13a/P050File.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/CertService.h"
#include "forms/ndfl2/common/Document.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/Kinds.h"
#include "forms/ndfl2/common/P050Imp.h"

namespace incomecert13a {

namespace {

const char *const Caution = "Внимание!";

} // namespace

// The list's commands of this form: the file of format 5.03, the print, the registers, the
// payroll totals and tax-card imports, the zeroing and the exchange data file.
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params) {
  // Host and Params are captured by reference, so both must outlive the returned commands.
  ndfl2::TP050Commands c;
  c.File = [&Host, &Params](ndfl2::TFormP050 &List) {
    // The window is a local of the callback: it is built, shown modally and destroyed before the
    // callback returns, so its destructor still runs inside ListHeldRun.
    List.ListHeldRun([&] {
      TFormP050File file(Host, Params, List);
      file.ModalShow();
    });
  };
  // These three need no table of this form and are assigned directly; the lambdas around them
  // exist to pass Params and a table or writer.
  c.Zero = ndfl2::P050ZeroRun;
  c.ServiceSave = ndfl2::P050ServiceSaveRun;
  c.ServiceLoad = ndfl2::P050ServiceLoadRun;
  c.Print = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050PrintAllWith(List, Params, PrintWriter);
  };
  c.Import = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050ImportRun(List, Params, ImportCommand);
  };
  c.TaxCardImport = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050TaxCardImportRun(List, Params, TaxCard13);
  };
  c.Reestr = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050ReestrMenu(List, Params, Reestr); };
  return c;
}

// Lists holds three directions, 11a to 13a, 11a to 10a and 13a to 11a, and Pairs has three
// entries. Both are written by hand, so a kind added to one calls for a look at the other.
TKindTable KindTable() {
  TKindTable table;
  table.Lists = {{"IncomeCert11a", {"IncomeCert13a", "IncomeCert10a"}},
                 {"IncomeCert13a", {"IncomeCert11a"}}};
  // The 11a to 13a entry is spelled out here, the other two come from shared functions. Its one
  // notice reminds the user to set the OKTMO code.
  table.Pairs = {
      ndfl2::Kind11aTo10a(),
      {.From = "IncomeCert11a",
       .To = "IncomeCert13a",
       .Work = TKindWork::KindOnly,
       .Notices = {{Caution, "Продолжить", "\rНе забудьте определить код \"ОКТМО\"!\r"}}},
      ndfl2::Kind13aTo11a()};
  return table;
}

// Designated initialisers must keep the order in which the fields are declared, and a field left
// out silently takes its default. The tables given by address may be constructed before or after
// this object.
const ndfl2::TDocumentEdition Document = {
    .Version = "20151216",
    .LogPrefix = "IncomeCert13a: ",
    .Host = {.VersionLine = kit::TVersionLine::Plain,
             .LogClosing = '~',
             .LogOwn = false,
             .Orgs = kit::TOrgsGeneration::Current,
             .DllFirmDefault = "Orgs08a.dll",
             .DllFirmKept = true,
             .OrgsLoadLogged = false,
             .ModulesBeforeOrgs = false,
             // The run opens Init.LXB itself, after its opening lines.
             .RecordFile = "",
             .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
    .Params = &ParamsTable,
    .ParamsWindow = &ParamsWindow,
    .Editor = &CertEditor,
    .Dictionary = &PeopleDictionary,
    .Words = &ndfl2::CardWordsLower,
    .AddressPanel = true,
    .AddressPanelHides = true,
    .AddressPanelDisabled = true,
    .AddressItemSeparated = false,
    .BornMoved = false,
    .DbfAccessRequired = true,
    .CodeTables = true,
    .Columns = &ListColumns,
    .Commands = ListCommands,
    .Kinds = KindTable,
    .YearBack = true,
    .AnswerNewOnly = false,
    .ModulesNone = false,
    .RefBooksNone = false,
    .ImportButtons = true,
    .Renumber = true,
    .ImportButtonHidden = true,
    .ListSize = {640, 440},
    .ListMinSize = {600, 400},
    .ProductPathsLogged = true,
    .ValuesAtLevel0 = false,
    .WorkLine = "Работа с отчетом...",
    .RenumberQuoted = true,
    .RenumberByLine = false,
    .ImpRurCaption = "И&мпорт новый",
    .ListHints = false,
    .RenumberStartShown = true,
    .BoldBox = false,
    .RenumberBevel = false,
    .ZeroProgressCleared = true,
    .RefBooksLogName = "- LxB-Справочники",
    // The close command is "Выход" in the menu and on the tool bar too.
    .ListFormTexts = ndfl2::ListTexts2017,
    .QuickSearch = true,
    .ResultButtonsPlaced = false,
    .ToolBarTexts = false,
    .ListSeparators = false,
    .ListPopupNames = {}};

// HostOf is passed on as a pointer and must not be called while the edition is being made: Host()
// is then still initialising its static host, and entering it again would be undefined behaviour.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return ndfl2::DocumentHostEdition(Document, HostOf);
}

} // namespace incomecert13a
