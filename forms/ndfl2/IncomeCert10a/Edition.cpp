#include "forms/ndfl2/IncomeCert10a/Edition.h"

#include "forms/ndfl2/IncomeCert10a/P050File.h"
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/CertService.h"
#include "forms/ndfl2/common/Document.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/P050Imp.h"

namespace incomecert10a {

namespace {

// The import through the older module's NDFL2 set: a certificate for each rate ("П", "Д", "В";
// a non-resident only at 30% as "Б"), each keeping the person's own sign, the child codes as
// the payroll gives them.
const ndfl2::TImpEdition Import10 = {.WindowName = "FormImpNew",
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
                                     .OwnNumbers = false,
                                     .RatesRequired = false,
                                     // The protocol closes with its rules and the outcome alone.
                                     .CountsShown = false,
                                     .CalculatedByLowByte = true};

const ndfl2::TImpEdition &ImportOf(int32_t) { return Import10; }

// The imports' picker names the personnel program "ОРДЕЛ" in the log.
const ndfl2::TPickerRow Picker = {.Descriptor = nullptr, .LogName = "ОРДЕЛа"};

const ndfl2::TTaxCardEdition TaxCard10 = {.ChildCodes = false,
                                          .EachRate = true,
                                          .SignSet = false,
                                          .NotDueZero = false,
                                          .OwnNumbers = false,
                                          .SumsCut = true,
                                          .DeductionsLogged = false,
                                          .Picker = Picker,
                                          .Notice = {}};

// The list's commands of this form: the file of format 5.01, the print of every certificate
// and the zeroing of a card of one rate.
ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params) {
  ndfl2::TP050Commands c;
  // The list held while the file is built, as the long commands hold it.
  c.File = [&Host, &Params](ndfl2::TFormP050 &List) {
    List.ListHeldRun([&] {
      TFormP050File file(Host, Params, List);
      file.ModalShow();
    });
  };
  c.Print = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050PrintAllWith(List, Params, PrintWriter);
  };
  c.Import = [&Params](ndfl2::TFormP050 &List) {
    static const ndfl2::TImportRun run = ndfl2::ImportRunNew(ImportOf, Picker, {});
    ndfl2::P050ImportRun(List, Params, run);
  };
  c.TaxCardImport = [&Params](ndfl2::TFormP050 &List) {
    ndfl2::P050TaxCardImportRun(List, Params, TaxCard10);
  };
  c.Zero = [](ndfl2::TFormP050 &List) {
    ndfl2::P050ZeroRunWith(
        List, [](TLxBInfo &Card) { ndfl2::CertZeroWith(Card, ndfl2::CertZeroOneRate); });
  };
  return c;
}

} // namespace

TKindTable KindTable() {
  TKindTable table;
  table.Lists = {{"IncomeCert06a", {"IncomeCert10a"}}, {"IncomeCert10a", {"IncomeCert06a"}}};
  table.Pairs = {{.From = "IncomeCert06a", .To = "IncomeCert10a", .Work = TKindWork::KindOnly},
                 {.From = "IncomeCert10a", .To = "IncomeCert06a", .Work = TKindWork::KindOnly}};
  return table;
}

const ndfl2::TDocumentEdition Document = {
    .Version = "20120224",
    .LogPrefix = "IncomeCert10a: ",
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
    .RefBooksNone = false,
    .ImportButtons = true,
    .Renumber = true,
    .ImportButtonHidden = false,
    // As the form lays it out, before it opens maximised.
    .ListSize = {640, 440},
    .ListMinSize = {600, 400},
    .ProductPathsLogged = true,
    .ValuesAtLevel0 = true,
    .WorkLine = "Работа с отчетом ...",
    .RenumberQuoted = false,
    // One certificate a line: each line's number is the first number plus its place.
    .RenumberByLine = true,
    .ImpRurCaption = "Импорт &новый",
    .ListHints = true,
    .RenumberStartShown = false,
    .BoldBox = false,
    .RenumberBevel = false,
    .ZeroProgressCleared = true,
    .RefBooksLogName = "- LXB-Справочники",
    .ListFormTexts = ndfl2::ListTexts2010,
    // The list has no quick search of its own.
    .QuickSearch = false,
    .ResultButtonsPlaced = false,
    .ToolBarTexts = false,
    .ListSeparators = true,
    .ListPopupNames = {}};

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return ndfl2::DocumentHostEdition(Document, HostOf);
}

} // namespace incomecert10a
