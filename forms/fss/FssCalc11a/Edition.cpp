#include "forms/fss/FssCalc11a/Edition.h"

#include "forms/fss/FssCalc11a/Check.h"
#include "forms/fss/FssCalc11a/Print.h"
#include "forms/fss/FssCalc11a/Tables.h"
#include "forms/fss/FssCalc11a/Xml.h"
#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssRun.h"

namespace fsscalc11a {

namespace {

// The runs of the print button and XML-Файл.
const fss::TFssRunEdition &RunEdition() {
  static const fss::TFssRunEdition e{
      .Gate = {},
      .CorrectionNotice = false, // the form's own check tells no correction report apart
      .UpdateFromYear = 0,
      .Ratios = nullptr,
      .CheckLook = fss::f2014::CheckLook(),
      .F4 = &F4Edition(),
      .Print = nullptr,
      .Import = nullptr, // the form's import is its own
      .ImportText = {},
      .ImportPreviousCleared = {},
      .ImportStartAccrual = false,
      .ImportPreviousCopies = {},
      .ImportClose = {},
      .ImportNormalised = false,
      .RowCalcs = nullptr,
      .Cells = nullptr,
      .PageCount = {},
      .PageCountSet = false, // the number of pages stands as typed
      .PrintChecks = false,  // the print takes the window as it stands, unchecked
      // "Печать..." and the closing line frame every print.
      .PrintLogAlways = true,
      // Nothing but the XML button itself is off while the file window is open.
      .XmlDisables = {},
      .PrintWrite = fss::f2014::PrintWriteOf(PrintFlags()),
  };
  return e;
}

// The rank of a key among a new card's writes: the organisation's codes, then the OKVED code
// and the year, then the rest as the family writes them, the tables each row by row as the form
// lists their keys, the persons and marks after them.
int CardOrder(const std::string &Key) {
  static const std::vector<std::vector<std::string>> order = {
      {"ULFL", "StrNum", "ОБСП", "БОСС", "Kod_Podch", "INN", "KPP", "OGRN", "OKOPF", "OKATO",
       "OKPO", "OKFS"},
      {"OKVED"},
      {"Year"},
  };
  if (const int rank = fss::KeyRank(order, Key); rank >= 0)
    return rank;
  if (Key.starts_with("П3_1_") || Key.ends_with("ok"))
    return 1000000;
  const int cell = fss::f2012::CellCardRank(Key);
  return cell < 0 ? int(order.size()) : 10 + cell;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = [] {
    fss::TFssEdition w = WindowEdition({
        .TitleWrapped = false,
        .LegacySignerSaved = false,
        .CellsNormalised = false,  // a cell stays as typed until the user leaves it
        .TitleExitsOnOpen = false, // the period, its number and the year stand as given
        .KppZerosRefused = false,  // a code beginning with "00" passes
        .KppZerosWrongSum = false, // never asked: "00" passes
        .NameReadOnly = true,      // the name comes only from the card
        .BefOK = false,
        .CorrectionIsStatus = false,
        .Razdel61 = false,
        .Razdel61Normalised = true,
        .Razdel61SelectAdded = true,
        .Razdel61Lead = fss::TListLead::SideHead,
        .Razdel61FillerColumn = false,
        .ListKeysIdleWithMouseButton = false,
        .BottomOrder = fss::TBottomOrder::SaveFirst, // Сохранить and Отменить lead the row
        .NextShown = false,                          // no step into the next period
        .LikvidShown = false,                        // no termination mark
        .SignerSenderOnly = true,
        .RowCalcsAsComputed = true, // decimal sums keep their own decimals ("120.5")
        .MonthNamesReadOnly = true,
        .MonthNamesShaded = false,
        .CellColours = true,   // the row buttons' totals on light green, the accrual codes grey
        .FixedShaded = true,   // the crossed-out cells grey
        .ListsYellow = true,   // the title page's lists on yellow
        .PrintTrimmed = false, // the page heads and the cells as the fields show them
        .SignerShownOnLoad = false, // the window opens with the line shown, a load leaves it
        .ChoicesAsStored = true,    // the period as stored; the signer is an index
        .IndexesAsStored = true,    // "ULFL" and "УЧН" read as integers as they stand
        // the weekday rule from the opening
        .DateNotesUntilChanged = false,
        .OpenOnTabs = false, // the registration number takes the focus on opening
        // the row buttons stand next to their rows; the headings above the area a switch hides
        .PageLayout = {.HeadingsBehindTick = false,
                       .HeadingsFixed = false,
                       .ColumnNumbers = false,
                       .ButtonsBesideCells = true,
                       .SideBySide = {{"TabSheetR1T1", "12"}, {"TabSheetR2T7", "10"}},
                       .CodesPanels = {{"TabSheetR1T2", "T2NS", "", "Label86", false}}},
        .AddressButtonLeads = true, // "Адрес по КЛАДР" stands before the address line
        .PayerBesideRegNum = false,
        .CardOrder = CardOrder, // the OKVED code and the year after the organisation's codes
        .ImportFocused = true,  // the import button has the focus at the end
        .OkvedTopPanel = false,
    });
    w.Name({
        .TitleCaption = "Ти&тульный",
        .Razdel61Caption = {}, // no table 1.1 page
        .BefOKCaption = {},    // no previous-period tick
        .PrintCaption = "Доку&мент",
        .ImportCaption = "&Импорт",
        .CheckCaption = "Про&верить",
        .XmlCaption = "XML-Фа&йл",
        .ImportHint = "Импорт данных из программы \"Карточки ВЕСК\"",
        .SignerDocLabel = "Label119",
    });
    w.ARusClearHint = "Стереть адрес по КЛАДР";
    w.Hints.push_back({"PanelDown", "Кнопки завершения"});
    // The title page from the top as the form lays it: the codes, the cipher and the name, then
    // the period's lines, the address, the counts, the signer, the telephone last.
    w.TitleOrder = {"RadioButtonUL", "EditStrNum",   "EditKod_Podch",  "EditINN",
                    "EditKPP",       "EditOGRN",     "EditOKOPF",      "EditOKATO",
                    "EditOKPO",      "EditOKFS",     "EditOKVED",      "EditShifr1",
                    "EditName",      "EditNomKorr",  "ComboBoxPeriod", "EditYear",
                    "EditARus",      "EditKolRab",   "EditWomen",      "EditInval",
                    "EditRabVred",   "EditStr",      "EditKopDoc",     "ComboBoxUpoln",
                    "EditNameRuk",   "EditDocUpoln", "EditTelIsp"};
    // The name comes only from the card; the organisation's name and the address line grey.
    w.Grey.insert(w.Grey.end(), {"EditFirm", "EditARus"});
    // Tab passes over the crossed-out cells of table 2, its total of days too, which stands
    // grey as they do.
    w.TabSkipped = {"EditR1T2s5c5", "EditR1T2s6c5", "EditR1T2s12c3"};
    w.Grey.push_back("EditR1T2s12c3");
    w.Check = CheckRun;
    w.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
    w.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
    w.Import = [](fss::TFssReport &R) { fss::f2014::ImportRun(R, Import()); };
    return w;
  }();
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return fss::FssHostEditionPayroll(
      "20120331", "FssCalc11a: ",
      // LogEnable and LogDisable are counted without lines of their own.
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = false,
       .Orgs = kit::TOrgsGeneration::Current,
       .DllFirmDefault = "Orgs08a.dll",
       .DllFirmKept = true,
       .OrgsLoadLogged = false,
       .ModulesBeforeOrgs = true,
       .RecordFile = "Main.LXB",
       .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
      HostOf, ReportEdition, KindChanges(),
      // The document's file names alone.
      fss::TRunFileNames::Document);
}

} // namespace fsscalc11a
