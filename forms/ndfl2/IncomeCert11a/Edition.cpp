/*
 * Builds the settings row by which the kit's host runs the 2011 certificates, with the list's
 * commands and the kind changes it points to. Edition hands the row of Document to
 * ndfl2::DocumentHostEdition. ListCommands and KindTable go into the row as functions, not as
 * results, so neither runs while it is built. The other tables come from Tables.cpp, mostly
 * through accessors that build them on first use, and the list columns from the 2013 form.
 */
#include "forms/ndfl2/IncomeCert11a/Edition.h"

#include "forms/ndfl2/IncomeCert11a/P050File.h"
#include "forms/ndfl2/IncomeCert11a/Tables.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/CertService.h"
#include "forms/ndfl2/common/Document.h"
#include "forms/ndfl2/common/Kinds.h"
#include "forms/ndfl2/common/P050Imp.h"

namespace incomecert11a {

// The list's commands of this form: the file of format 5.02, the print, the registers, both
// payroll imports after the notice of the 2011 child deductions, the zeroing and the
// exchange data file.
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params) {
  // Host and Params are captured by reference, so both must outlive the returned commands; the
  // list window arrives anew as the argument of each call.
  ndfl2::TP050Commands c;
  // The list held while the file is built, as the long commands hold it.
  c.File = [&Host, &Params](ndfl2::TFormP050 &List) {
    // The file window is a local of the inner lambda: it is shown and destroyed before ListHeldRun
    // gets control back.
    List.ListHeldRun([&] {
      TFormP050File file(Host, Params, List);
      file.ModalShow();
    });
  };
  c.Zero = ndfl2::P050ZeroRun;
  c.ServiceSave = ndfl2::P050ServiceSaveRun;
  c.ServiceLoad = ndfl2::P050ServiceLoadRun;
  c.Print = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050PrintAllWith(List, Params, PrintWriter());
  };
  c.Import = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050ImportRun(List, Params, ImportCommand());
  };
  c.TaxCardImport = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050TaxCardImportRun(List, Params, TaxCard11);
  };
  c.Reestr = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050ReestrMenu(List, Params, Reestr); };
  return c;
}

namespace {

// Built on the first call and kept, so its address stays valid. Designated initialisers must
// follow the order of the struct's members: a new setting goes in at its declared place, not at
// the end.
const ndfl2::TDocumentEdition &Document() {
  static const ndfl2::TDocumentEdition document = {
      .Version = "20140114",
      .LogPrefix = "IncomeCert11a: ",
      // LogEnable and LogDisable only count the log up and down: no version or closing line.
      .Host = {.VersionLine = kit::TVersionLine::None,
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
      .Params = &ParamsTable(),
      .ParamsWindow = &ParamsWindow(),
      .Editor = &CertEditor(),
      .Dictionary = &ndfl2::PeopleDictionary,
      .Words = &ndfl2::CardWordsLower,
      .AddressPanel = true,
      .AddressPanelHides = true,
      .AddressPanelDisabled = true,
      .AddressItemSeparated = true,
      .BornMoved = false,
      .DbfAccessRequired = true,
      .CodeTables = true,
      .Columns = &incomecert13a::ListColumns,
      .Commands = ListCommands,
      .Kinds = KindTable,
      .YearBack = true,
      .AnswerNewOnly = false,
      .ModulesNone = false,
      .RefBooksNone = false,
      .ImportButtons = true,
      .Renumber = true,
      .ImportButtonHidden = false,
      // The 2010 window's sizes.
      .ListSize = {640, 440},
      .ListMinSize = {600, 400},
      .ProductPathsLogged = true,
      .ValuesAtLevel0 = true,
      .WorkLine = "Работа с отчетом ...",
      .RenumberQuoted = true,
      .RenumberByLine = false,
      .ImpRurCaption = "Импорт &новый",
      .ListHints = true,
      .RenumberStartShown = true,
      .BoldBox = false,
      .RenumberBevel = true,
      .ZeroProgressCleared = true,
      .RefBooksLogName = "- LXB-Справочники",
      .ListFormTexts = ndfl2::ListTexts2010,
      .QuickSearch = true,
      .ResultButtonsPlaced = false,
      .ToolBarTexts = false,
      .ListSeparators = true,
      .ListPopupNames = {}};
  return document;
}

} // namespace

TKindTable KindTable() {
  TKindTable table;
  // Each target offered here has its pair below: 10a to 11a, 10a to 06a and 11a to 10a. A new
  // target needs an entry in both; 11a has no direct change to 06a.
  table.Lists = {{"IncomeCert10a", {"IncomeCert11a", "IncomeCert06a"}},
                 {"IncomeCert11a", {"IncomeCert10a"}}};
  table.Pairs = {ndfl2::Kind10aTo11a(),
                 ndfl2::Kind11aTo10a(),
                 {.From = "IncomeCert10a", .To = "IncomeCert06a", .Work = TKindWork::KindOnly}};
  return table;
}

// HostOf is passed on uncalled: Exports.cpp calls this while its static host is still being
// constructed, and asking for that host here would re-enter its initialisation.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return ndfl2::DocumentHostEdition(Document(), HostOf);
}

} // namespace incomecert11a
