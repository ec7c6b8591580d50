#include "forms/fss/FssCalc14a/Edition.h"

#include "forms/fss/FssCalc14a/Print.h"
#include "forms/fss/FssCalc14a/Tables.h"
#include "forms/fss/FssCalc14a/Xml.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssRun.h"

namespace fsscalc14a {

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
      // The print button stays off while the file window is open.
      .XmlDisables = "BitBtnRtf",
      .PrintWrite = fss::f2014::PrintWriteOf(PrintFlags()),
  };
  return e;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = [] {
    const fss::TFssSwitches switches{
        .TitleWrapped = false,
        .LegacySignerSaved = false,
        .CellsNormalised = false,  // a cell stays as typed until the user leaves it
        .TitleExitsOnOpen = false, // the period, its number and the year stand as given
        .KppZerosRefused = true,   // "Не может начинаться с \"00\""
        .KppZerosWrongSum = false, // nor told as a wrong sum
        .NameReadOnly = true,      // the names come only from the card
        .BefOK = false,
        .CorrectionIsStatus = false,
        .Razdel61 = false,
        .Razdel61Normalised = true,
        .Razdel61SelectAdded = true,
        .Razdel61Lead = fss::TListLead::SideHead,
        .Razdel61FillerColumn = false,
        .ListKeysIdleWithMouseButton = false,
        .BottomOrder = fss::TBottomOrder::NextFirst,
        .NextShown = true,
        .LikvidShown = true,
        .SignerSenderOnly = true,
        .RowCalcsAsComputed = true, // decimal sums keep their own decimals ("120.5")
        .MonthNamesReadOnly = true,
        .MonthNamesShaded = false,
        .CellColours = false,
        .FixedShaded = false,
        .ListsYellow = true,   // the title page's lists on yellow
        .PrintTrimmed = false, // the print boxes the texts as the fields show them
        .SignerShownOnLoad = true,
        .ChoicesAsStored = false, // the document gives the period; the signer is an index
        .IndexesAsStored = true,  // "ULFL" and "УЧН" read as integers as they stand
        // "___" beside a date until it changes
        .DateNotesUntilChanged = true,
        .OpenOnTabs = true, // the tabs take the focus on opening
        // the row buttons beside their rows; the headings above the scroll boxes
        .PageLayout = {.HeadingsBehindTick = false,
                       .HeadingsFixed = false,
                       .ColumnNumbers = false,
                       .ButtonsBesideCells = true,
                       .SideBySide = {{"TabSheetR1T1", "12"}, {"TabSheetR2T7", "10"}},
                       .CodesPanels = {{"TabSheetR1T2", "T2NS", "Panel1", "", false}}},
        .AddressButtonLeads = true, // "Адрес по КЛАДР" stands before the address line
        .PayerBesideRegNum = true,  // to the right of the registration number
        // The 2016 forms' order: "Year" after the registration numbers, each list after the
        // table before its tab, section II's OKVED after table 5; this form's marks all last.
        .CardOrder = fss::f2016::CardOrder,
        .ImportFocused = true, // the import button has the focus at the end
        .OkvedTopPanel = true, // table 1's OKVED on its top panel, above the scroll box
    };
    fss::TFssEdition w = fss::f2014::WindowEdition(Cells(), switches);
    // Every "за три месяца" button of this form carries its hint, table 1's too.
    for (fss::TRowCalc &c : w.RowCalcs)
      if (c.Button.ends_with("c1d2"))
        c.Hint = "Рассчитать сумму за отчетный квартал";
    w.Name({
        .TitleCaption = "Ти&тульный",
        .Razdel61Caption = {}, // no table 1.1 page
        .BefOKCaption = {},    // no previous-period tick
        .PrintCaption = "Пе&чать",
        .ImportCaption = "И&мпорт",
        .CheckCaption = "Пров&ерить",
        .XmlCaption = "XML-Фа&йл",
        .ImportHint = "Импорт данных из программы \"Страхвес\"",
        .SignerDocLabel = "LabelDocUpoln",
    });
    w.Pages = fss::f2014::FormPagesOf(Cells(), PrintFlags(), w.PageLayout);
    // The payment rows (table 1's 16, table 7's 12) have their months' boxes beside the orders,
    // as the other rows of their blocks; nothing names those months or keeps them.
    for (fss::TCellPage &p : w.Pages)
      for (fss::TCellRow &row : p.Rows)
        for (const std::string paid : {"T1s16c1", "T7s12c1"})
          for (const char *m : {"1", "2", "3"})
            if (std::ranges::find(row.CaptionKeys, paid + "pd" + m) != row.CaptionKeys.end())
              row.CaptionKeys.push_back(paid + "m" + m);
    // Tables 1 and 6 are headed by their sections' titles: section I's as the printed page has
    // it, section II's in the words of the 2012 to 2014 forms ("Раздел II.").
    w.Headings =
        fss::f2014::SectionHeadings(fss::HeadingOf(fss::f2016::Headings(), "LabelR1T1_Top0"),
                                    fss::f2014::Table6Of(PrintFlags()).Section);
    for (fss::THeading &h : fss::f2014::FormHeadings(PrintFlags()))
      w.Headings.push_back(std::move(h));
    // The lists of tables 3.1 and 4.5 are headed and noted as the print has them.
    for (fss::THeading &h : fss::f2014::List31Headings(PrintFlags()))
      w.Headings.push_back(std::move(h));
    for (fss::THeading &h : fss::f2014::List45Headings())
      w.Headings.push_back(std::move(h));
    // The bottom row as this form has it: the next period and the import first, then the
    // check, the print and the file.
    fss::f2014::TitleOfTheForm(w.Title);
    // " из них :" and "женщин" are two labels before the women's count.
    for (fss::TTitleKey &k : w.Title)
      if (k.Key == "ЖЕН") {
        k.Caption = " из них :";
        k.Before = "женщин";
      }
    fss::TitlePlacesSet(w.Title, {{.Key = "StrNum", .Hint = "Регистрационный номер страхователя"},
                                  {.Key = "ОБСП", .Hint = "Регистрационный номер страхователя"}});
    // The title page from the top as the form lays it: the period's line with the year and the
    // termination mark, the name under it, the telephone before the cipher.
    w.TitleOrder = {"EditStrNum",     "RadioButtonUL", "EditKod_Podch",  "EditNomKorr",
                    "ComboBoxPeriod", "EditYear",      "ComboBoxLikvid", "EditName",
                    "EditINN",        "EditKPP",       "EditOGRN",       "EditTelIsp",
                    "EditShifr1",     "EditARus",      "EditKolRab",     "EditWomen",
                    "EditInval",      "EditRabVred",   "EditStr",        "EditKopDoc",
                    "ComboBoxUpoln",  "EditNameRuk",   "EditDocUpoln"};
    // The correction number's line carries the period with its number, the year and the
    // termination mark, each after its caption; the headcount's line its three parts, the pages'
    // line the documents' sheets.
    w.TitleLines = {{"EditNomKorr", "ComboBoxPeriod", "EditYear", "ComboBoxLikvid"},
                    {"EditKolRab", "EditWomen", "EditInval", "EditRabVred"},
                    {"EditStr", "EditKopDoc"}};
    w.FirmHint = "Наименование организации";
    w.ARusClearHint = "Стереть адрес по КЛАДР";
    // The names come only from the card; the organisation's and the address line stand grey, as
    // table 4.3's note.
    w.Grey.insert(w.Grey.end(), {"EditFirm", "EditARus", "MemoR1T43"});
    // Table 2's federal column has no value in rows 5 and 6: closed, as the form has them.
    w.Disabled.insert(w.Disabled.end(), {"EditR1T2s5c5", "EditR1T2s6c5"});
    w.PrintButton = "BitBtnRtf";
    w.PrintHint = "Формирование и просмотр документа";
    w.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
    w.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
    w.Import = [](fss::TFssReport &R) { fss::f2014::ImportRun(R, Import()); };
    // The step only prepares the window: the report is not marked changed; "12" has none. The
    // lists' totals are counted again, so an empty list's line reads its zeros.
    w.NextPeriod = [](fss::TFssReport &R, bool) {
      fss::FssNextPeriodRun2017(R, fss::f2014::NextPeriod(), {}, false, false,
                                fss::TNextRecount::All);
    };
    return w;
  }();
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20150403", "FssCalc14a: ",
                          {.VersionLine = kit::TVersionLine::TwoLines,
                           .LogClosing = ':',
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

} // namespace fsscalc14a
