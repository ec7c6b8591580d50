#include "forms/ndfl2/IncomeCert06a/Edition.h"

#include "forms/ndfl2/IncomeCert06a/P050File.h"
#include "forms/ndfl2/IncomeCert06a/Tables.h"
#include "forms/ndfl2/common/Document.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/P050Imp.h"
#include "framework/output/Peop.h"

namespace incomecert06a {

namespace {

// The personnel program as the 2006 form's picker names it.
TFormPeopDescriptor PickerDescriptor() {
  TFormPeopDescriptor d = PeopIncomeDescriptor();
  d.Caption = "Импорт из программы ОРДЕЛ (Vurirod ivured idoriz) %Y год";
  d.MissingText = "\rНет базы данных ОРДЕЛ (Varadiz ovezez urazad)!\r";
  d.ListHint = "Список личных карточек";
  return d;
}
const ndfl2::TPickerRow Picker = {.Descriptor = PickerDescriptor, .LogName = "ОРДЕЛа"};

// The payroll totals through the older module's NDFL2 set: a certificate for each rate under
// the person's own number, nothing for an unknown rate, the child codes as given, and a
// protocol that closes with its rules and the outcome alone.
const ndfl2::TImpEdition Import06 = {.WindowName = "FormImpNew",
                                     .Module = "PayTotals08a.dll",
                                     .Kind = ndfl2::TImpEdition::TKind::PayTotals08a,
                                     .Warning = "",
                                     .Dividends = false,
                                     .UnknownByNoIncomeLoad = true,
                                     .ZeroSkipped = false,
                                     .ChildCodes = false,
                                     .ChildRows = ndfl2::TChildCodeRows::Children,
                                     .Rates = ndfl2::ImpOneRateRates,
                                     .Ndfl2Set = true,
                                     .ChildQuestion = false,
                                     .EachRate = true,
                                     .OwnNumbers = true,
                                     .RatesRequired = false,
                                     .CountsShown = false,
                                     .CalculatedByLowByte = true};

const ndfl2::TImpEdition &ImportOf(int32_t) { return Import06; }

// The tax cards of any year: a certificate for each rate letter under the person's own number,
// the child codes as given.
const ndfl2::TTaxCardEdition TaxCard06 = {.ChildCodes = false,
                                          .EachRate = true,
                                          .SignSet = false,
                                          .NotDueZero = false,
                                          .OwnNumbers = true,
                                          .SumsCut = true,
                                          .DeductionsLogged = false,
                                          .Picker = Picker,
                                          .Notice = {}};

// The list's commands of this form: the file of format 4.00001 with its register, the tax
// cards' import and the new import of the payroll totals (2009 on).
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params) {
  ndfl2::TP050Commands c;
  c.File = [&Host, &Params](ndfl2::TFormP050 &List) {
    TFormP050File file(Host, Params, List);
    file.ModalShow();
  };
  c.Import = [&Params](ndfl2::TFormP050 &List) {
    static const ndfl2::TImportRun run = ndfl2::ImportRunNew(ImportOf, Picker, {});
    ndfl2::P050ImportRun(List, Params, run);
  };
  c.TaxCardImport = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050TaxCardImportRun(List, Params, TaxCard06);
  };
  return c;
}

// No kind changes from the 2006 form: the 2010 module turns its documents into its own.
TKindTable KindTable() { return {}; }

} // namespace

const ndfl2::TDocumentEdition Document = {
    .Version = "20111115",
    .LogPrefix = "IncomeCert06a: ",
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
    .Words = &ndfl2::CardWordsCapital,
    .AddressPanel = false,
    .AddressPanelHides = false,
    .AddressPanelDisabled = false,
    .AddressItemSeparated = false,
    .BornMoved = true,
    .DbfAccessRequired = true,
    .CodeTables = true,
    .Columns = &ListColumns,
    .Commands = ListCommands,
    .Kinds = KindTable,
    .YearBack = false,
    .AnswerNewOnly = false,
    .ModulesNone = false,
    .RefBooksNone = true,
    .ImportButtons = true,
    .Renumber = false,
    .ImportButtonHidden = false,
    // As the form lays it out, before it opens maximised.
    .ListSize = {640, 440},
    .ListMinSize = {600, 400},
    .ProductPathsLogged = false,
    .ValuesAtLevel0 = false,
    .WorkLine = "Работа с отчетом ...",
    .RenumberQuoted = true,
    .RenumberByLine = false,
    .ImpRurCaption = "И&мпорт новый",
    .ListHints = false,
    .RenumberStartShown = true,
    .BoldBox = false,
    .RenumberBevel = false,
    // No zeroing on this form.
    .ZeroProgressCleared = false,
    .RefBooksLogName = "- LxB-Справочники",
    .ListFormTexts = ListTexts,
    // The list has no quick search of its own.
    .QuickSearch = false,
    .ResultButtonsPlaced = false,
    .ToolBarTexts = false,
    .ListSeparators = true,
    // The pop-up items as the window names them.
    .ListPopupNames = {"N1", "N2", "N3"}};

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e = ndfl2::DocumentHostEdition(Document, HostOf);
  e.ChangeList = {};
  e.Change = {};
  return e;
}

} // namespace incomecert06a
