/*
 * Puts together what the shared 2-NDFL code needs to run as this edition: the kinds it converts
 * between, the commands of the list window and a long record of switches. Document refers to
 * KindTable and ListCommands without calling them, and Edition turns the record into the
 * description from which the host is built. The parameters window it points to is defined in
 * FormI050Job.cpp.
 */
#include "forms/ndfl2/IncomeCert17a/Edition.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert17a/FormI050Job.h"
#include "forms/ndfl2/IncomeCert17a/FormP050Job.h"
#include "forms/ndfl2/IncomeCert17a/P050File.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/CertService.h"
#include "forms/ndfl2/common/Document.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/Kinds.h"
#include "forms/ndfl2/common/Reestr.h"

namespace incomecert17a {

// The three links in Lists, 15a with 17a and 13a and 17a with 15a, have one entry each in Pairs. A
// name added to Lists needs its conversion there too.
TKindTable KindTable() {
  TKindTable table;
  table.Lists = {{"IncomeCert15a", {"IncomeCert17a", "IncomeCert13a"}},
                 {"IncomeCert17a", {"IncomeCert15a"}}};
  table.Pairs = {ndfl2::Kind15aTo13a(), ndfl2::Kind15aTo17a(), ndfl2::Kind17aTo15a()};
  return table;
}

// The commands keep references to Host and Params, so both must outlive the returned object.
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params) {
  ndfl2::TP050Commands c;
  c.File = [&Host, &Params](ndfl2::TFormP050 &List) {
    // The file window lives on the stack of the held run; ModalShow returns before it is
    // destroyed.
    List.ListHeldRun([&] {
      TFormP050File file(Host, Params, List);
      file.ModalShow();
    });
  };
  c.Zero = ndfl2::P050ZeroRun;
  // This and the next command share one routine and differ only in the flag.
  c.TaxPerechZero = [](ndfl2::TFormP050 &List) { ndfl2::P050TaxPerechRun(List, false); };
  c.TaxPerechStuff = [](ndfl2::TFormP050 &List) { ndfl2::P050TaxPerechRun(List, true); };
  c.ServiceSave = ndfl2::P050ServiceSaveRun;
  c.ServiceLoad = ndfl2::P050ServiceLoadRun;
  c.Print = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050PrintAll(List, Params); };
  c.Reestr = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050ReestrMenu(List, Params, Reestr); };
  c.Import = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050ImportRun(List, Params, "2017"); };
  return c;
}

// The tables and windows are given by address, so it does not matter which source file's constants
// are initialised first. Designated initialisers must follow the order of the fields' declaration.
const ndfl2::TDocumentEdition Document = {
    .Version = "20180404",
    .LogPrefix = "IncomeCert17a: ",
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
    .AddressPanel = false,
    .AddressPanelHides = false,
    .AddressPanelDisabled = false,
    .AddressItemSeparated = false,
    .BornMoved = false,
    .DbfAccessRequired = true,
    .CodeTables = false,
    .Columns = nullptr,
    .Commands = ListCommands,
    .Kinds = KindTable,
    .YearBack = true,
    .AnswerNewOnly = false,
    .ModulesNone = false,
    .RefBooksNone = false,
    .ImportButtons = false,
    .Renumber = true,
    .ImportButtonHidden = false,
    .ListSize = {},
    .ListMinSize = {},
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
    .ZeroProgressCleared = false,
    .RefBooksLogName = "- LxB-Справочники",
    .ListFormTexts = ndfl2::ListTexts2017,
    .QuickSearch = true,
    .ResultButtonsPlaced = true,
    .ToolBarTexts = false,
    .ListSeparators = false,
    .ListPopupNames = {}};

// HostOf is passed on as a function and must not be called here: Host() calls Edition while
// initialising its own static object, and entering it again at that point is undefined.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return ndfl2::DocumentHostEdition(Document, HostOf);
}

} // namespace incomecert17a
