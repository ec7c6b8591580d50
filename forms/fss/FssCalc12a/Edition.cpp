#include "forms/fss/FssCalc12a/Edition.h"

#include "forms/fss/FssCalc12a/Check.h"
#include "forms/fss/FssCalc12a/Print.h"
#include "forms/fss/FssCalc12a/Tables.h"
#include "forms/fss/FssCalc12a/Xml.h"
#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssRun.h"

namespace fsscalc12a {

namespace {

// A new card holds its items in the order the form writes them: the title page with the year
// after the OKVED code, the address, tables 1 to 3, the persons of table 3.1, tables 4 to 9 each
// in the form's own order, the presence marks last.
int CardOrder(const std::string &Key) {
  static const std::vector<std::vector<std::string>> title = {
      {"ULFL"}, {"StrNum"}, {"ОБСП"},  {"БОСС"},  {"Kod_Podch"}, {"INN"}, {"KPP"},
      {"OGRN"}, {"OKATO"},  {"OKVED"}, {"Year"},  {"НКР"},       {"ПЕР"}, {"МЕЖ"},
      {"ГОД"},  {"Шифр1"},  {"Шифр2"}, {"Шифр3"}, {"TelIsp"},    {"ЧСЛ"}, {"ЖЕН"},
      {"ИНВ"},  {"ВРУС"},   {"СТЦ"},   {"ДКУ"},   {"УЧН"},       {"УЛЧ"}};
  if (const int t = fss::KeyRank(title, Key); t >= 0)
    return t;
  if (Key.ends_with("ok"))
    return 1000000;
  // Between table 3 and table 4.
  if (Key.starts_with("П3_1_"))
    return 1000 + fss::f2012::CellCardRank("T4s1c3") - 1;
  const int cell = fss::f2012::CellCardRank(Key);
  return cell < 0 ? 100 : 1000 + cell;
}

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
      // The print button stays off while the file window is open.
      .XmlDisables = "BitBtnRtf",
      .PrintWrite = fss::f2014::PrintWriteOf(PrintFlags()),
  };
  return e;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = [] {
    fss::TFssEdition w = fss::f2012::WindowEdition({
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
        .ListKeysIdleWithMouseButton = true,
        .BottomOrder = fss::TBottomOrder::SaveFirst, // Сохранить and Отменить lead the row
        .NextShown = true,
        .LikvidShown = true,
        .SignerSenderOnly = true,
        .RowCalcsAsComputed = true, // decimal sums keep their own decimals ("120.5")
        .MonthNamesReadOnly = true,
        .MonthNamesShaded = false,
        .CellColours = true,   // the row buttons' totals on light green, the previous periods and
                               // the accrual codes grey
        .FixedShaded = true,   // the crossed-out cells in the scroll bar's grey
        .ListsYellow = true,   // the title page's lists on yellow
        .PrintTrimmed = false, // the print boxes the texts as the fields show them
        .SignerShownOnLoad = true,
        .ChoicesAsStored = false, // the document gives the period; the signer is an index
        .IndexesAsStored = false, // "ULFL" and "УЧН" trimmed first
        // the weekday rule from the opening
        .DateNotesUntilChanged = false,
        .OpenOnTabs = true, // the tabs take the focus on opening
        // the row buttons beside their rows; tables 5, 8 and 9 put their headings behind their
        // switches below
        .PageLayout = {.HeadingsBehindTick = false,
                       .HeadingsFixed = true, // the headings at the top, the notes at the bottom
                       .ColumnNumbers = true,
                       .ButtonsBesideCells = true,
                       .SideBySide = {{"TabSheetR1T1", "12"}, {"TabSheetR2T7", "10"}},
                       .CodesPanels = {{"TabSheetR1T2", "T2NS", "", "", true}}},
        .AddressButtonLeads = true, // "Адрес по КЛАДР" stands before the address line
        .PayerBesideRegNum = false,
        .CardOrder = CardOrder,
        .ImportFocused = true, // the import button has the focus at the end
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
        .ImportHint = "Импорт данных из программы \"Страхвес\"",
        .SignerDocLabel = "Label119",
    });
    fss::f2012::FormWordingSet(
        w, PrintFlags(),
        "РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ "
        "СТРАХОВАНИЕ НА СЛУЧАЙ ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ И "
        "ПРОИЗВЕДЕННЫМИ РАСХОДАМИ");
    // Tables 5 to 9 have their headings inside their tables' areas (5, 8 and 9 inside the area
    // their switches hide), at the tables' width.
    for (fss::TCellPage &p : w.Pages)
      if (p.Name == "TabSheetR1T5" || p.Name == "TabSheetR2T6" || p.Name == "TabSheetR2T7" ||
          p.Name == "TabSheetR2T8" || p.Name == "TabSheetR2T9")
        p.Layout.HeadingsBehindTick = true;
    w.FirmHint = "Наименование организации";
    w.ARusClearHint = "Стереть адрес по КЛАДР";
    // The name comes only from the card; the organisation's name, the address line and table
    // 4.3's memo grey.
    w.Grey.insert(w.Grey.end(), {"EditFirm", "EditARus", "MemoR1T43"});
    // Table 2's federal column has no value in rows 5 and 6: closed, as the form has them.
    w.Disabled.insert(w.Disabled.end(), {"EditR1T2s5c5", "EditR1T2s6c5"});
    // Table 2's total of days, read-only, grey.
    w.Grey.push_back("EditR1T2s12c3");
    // Table 1's "за три месяца" buttons have no hint.
    for (const char *row : {"2", "3", "5", "6", "15", "16"})
      w.Hints.push_back({std::string("ButtonR1T1s") + row + "c1d2", ""});
    w.Check = CheckRun;
    w.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
    w.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
    w.Import = [](fss::TFssReport &R) { fss::f2014::ImportRun(R, Import()); };
    return w;
  }();
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20130617", "FssCalc12a: ",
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
                          // The reference and address file names too.
                          fss::TRunFileNames::WithSystemAndAddress);
  // The payroll product's totals feed table 2.
  e.ProductFolders.push_back("Mirvan/Data");
  // The document's values and folders logged around the window.
  fss::FssHostLogBlockAdd(e, HostOf, true);
  return e;
}

} // namespace fsscalc12a
