#include "forms/ndfl2/IncomeCert05a/Edition.h"

#include "forms/ndfl2/IncomeCert05a/P050File.h"
#include "forms/ndfl2/IncomeCert05a/Tables.h"
#include "forms/ndfl2/common/Document.h"
#include "forms/ndfl2/common/PeopleImport.h"

#include <algorithm>

namespace incomecert05a {

// The list's commands of this form: the НДФЛ2 file with its register and the import from the
// payroll product's tables. A certificate is printed from its editor only: the list has no
// print of them all.
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params) {
  ndfl2::TP050Commands c;
  c.File = [&Host, &Params](ndfl2::TFormP050 &List) {
    TFormP050File file(Host, Params, List);
    file.ModalShow();
  };
  // One import, on "И&мпорт".
  c.TaxCardImport = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050PeopleImportRun(List, Params); };
  return c;
}

namespace {

// The framework's messages call a card of this form an operation.
const ndfl2::TP050Words CardWords = {"операция", "операции",  "операции",
                                     "операцию", "операцией", "операции"};

// No kind changes to or from the 2005 form.
TKindTable KindTable() { return {}; }

} // namespace

const ndfl2::TDocumentEdition Document = {
    .Version = "20100629",
    .LogPrefix = "IncomeCert05a: ",
    // LogEnable and LogDisable only count the log up and down: no version or closing line.
    // The older catalogue, whatever name the register gives.
    .Host = {.VersionLine = kit::TVersionLine::None,
             .LogClosing = '~',
             .LogOwn = false,
             .Orgs = kit::TOrgsGeneration::Older,
             .DllFirmDefault = "Orgs07a.dll",
             .DllFirmKept = false,
             .OrgsLoadLogged = false,
             .ModulesBeforeOrgs = false,
             // The run opens Init.LXB itself, after its opening lines.
             .RecordFile = "",
             // The year is never given back.
             .SlotsBack = {dvFirm, dvPeriod, dvStatus, dvDate, dvNumber}},
    .Params = &ParamsTable,
    .ParamsWindow = &ParamsWindow,
    .Editor = &CertEditor,
    .Dictionary = &PeopleDictionary,
    .Words = &CardWords,
    .AddressPanel = false,
    .AddressPanelHides = false,
    .AddressPanelDisabled = false,
    .AddressItemSeparated = false,
    .BornMoved = false,
    .DbfAccessRequired = false,
    .CodeTables = true,
    .Columns = &ListColumns,
    .Commands = ListCommands,
    .Kinds = KindTable,
    .YearBack = false,
    .AnswerNewOnly = true,
    .ModulesNone = true,
    .RefBooksNone = false,
    .ImportButtons = true,
    .Renumber = false,
    .ImportButtonHidden = false,
    // As the form lays it out, before it opens maximised.
    .ListSize = {640, 440},
    .ListMinSize = {600, 400},
    .ProductPathsLogged = false,
    .ValuesAtLevel0 = false,
    .WorkLine = "Работа с отчетом...",
    .RenumberQuoted = true,
    .RenumberByLine = false,
    .ImpRurCaption = "И&мпорт новый",
    .ListHints = false,
    .RenumberStartShown = true,
    .BoldBox = true,
    .RenumberBevel = false,
    // No zeroing on this form.
    .ZeroProgressCleared = false,
    .RefBooksLogName = "- LxB-Справочники",
    .ListFormTexts = ListTexts,
    // The list has no quick search of its own.
    .QuickSearch = false,
    .ResultButtonsPlaced = false,
    // The form's tool bar is flat, with text.
    .ToolBarTexts = true,
    .ListSeparators = true,
    .ListPopupNames = {}};

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e = ndfl2::DocumentHostEdition(Document, HostOf);
  // The 2005 form reads the payroll product's folders alone.
  e.ProductFolders = {"Main", "People", "TaxCard"};
  e.ChangeList = {};
  e.Change = {};
  return e;
}

} // namespace incomecert05a
