#include "forms/fss/FssCalc17a/Edition.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc17a/Tables.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssImport.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"

namespace fsscalc17a {

namespace {

// The balance buttons of table 2: "9" and "19" the balance, "10" and "11" its parts. As every
// row button, they leave the change mark as it was.
fss::TFssEdition::TOwnButton DebtButton(const std::string &Row, const std::string &Part,
                                        const std::string &Hint) {
  return {"ButtonR2T7s" + Row + "c2", Row, "TabSheetT2",
          [Part](fss::TFssReport &R) {
            fss::RowDebtRun(&R, Debt(), R.Edition.Cells, Part, R.Edition.Num(),
                            R.Edition.RowCalcsAsComputed);
          },
          Hint};
}

fss::TFssEdition EditionMake() {
  fss::TFssEdition e;
  e.Decide({
      .TitleWrapped = true,
      .LegacySignerSaved = false,
      .CellsNormalised = false, // only the three title exits run on opening; a cell stays as typed
      .TitleExitsOnOpen = true,
      .KppZerosRefused = true,
      .KppZerosWrongSum = true, // "Неверная контрольная сумма"
      .NameReadOnly = false,
      .BefOK = true,
      .CorrectionIsStatus = true,
      .Razdel61 = true,
      .Razdel61Normalised = true,
      .Razdel61SelectAdded = false,                  // the selection stays where it was
      .Razdel61Lead = fss::TListLead::PictureColumn, // the rows marked in a column 0 of the list
      .Razdel61FillerColumn = false,
      .ListKeysIdleWithMouseButton = false,
      .BottomOrder = fss::TBottomOrder::NextFirst,
      .NextShown = true,
      .LikvidShown = true,
      .SignerSenderOnly = true,   // the card's sender signs, nobody when it names none
      .RowCalcsAsComputed = true, // sums keep their operands' decimals, empty ones give "0"
      .MonthNamesReadOnly = true,
      .MonthNamesShaded = true,
      // The row buttons' totals on light green; the previous periods, the "X" cells and the
      // months' names grey.
      .CellColours = true,
      .FixedShaded = true,
      .ListsYellow = true,   // the lists on yellow
      .PrintTrimmed = false, // the page heads and the tables as the window shows them
      .SignerShownOnLoad = true,
      .ChoicesAsStored = false, // every stored title text is trimmed first
      .IndexesAsStored = false, // "ULFL" and "УЧН" trimmed first
      // the weekday rule from the opening
      .DateNotesUntilChanged = false,
      .OpenOnTabs = true, // the tabs take the focus on opening
      // the row buttons beside their rows; the headings above the area a presence mark hides
      .PageLayout = {.HeadingsBehindTick = false,
                     .HeadingsFixed = false,
                     .ColumnNumbers = false,
                     .ButtonsBesideCells = true,
                     .SideBySide = {},
                     .CodesPanels = {}},
      .AddressButtonLeads = false,
      .PayerBesideRegNum = false,
      .CardOrder = fss::f2017::CardOrder, // the title, the year, the address, then section II
      .ImportFocused = false,             // the focus goes back where it was
      .OkvedTopPanel = false,
  });
  e.Name({
      .TitleCaption = "Ти&тульный",
      .Razdel61Caption = "Таблица 1.1",
      .BefOKCaption = "Выполнять расчет полей \"Предыдущий период\" при автоматическом расчете",
      .PrintCaption = "Пе&чать",
      .ImportCaption = "И&мпорт",
      .CheckCaption = "Пров&ерить",
      .XmlCaption = "XML-Фа&йл",
      .ImportHint = "Импорт данных из программы \"Страхвес\"",
      .SignerDocLabel = "LabelDocUpoln",
  });
  e.Caption = "Форма-4 ФСС";
  e.Title = TitleKeys();
  e.Ticks = fss::f2017::TickKeys();
  e.Periods = {"", "03", "06", "09", "12"};
  e.Signers = Signers();
  fss::f2016::BottomRowSet(e);
  fss::f2017::WindowLookSet(e);
  e.CardFields = CardFields();
  e.Grey = {"EditStrNumObos"};
  e.Cells = Cells();
  // Table 5's stored counts are read as the integers they hold, an empty one as "0".
  e.WholeOnLoad = {"T10s1k3", "T10s1k4", "T10s1k5", "T10s1k6", "T10s2k7", "T10s2k8"};
  e.Pages = Pages(e.PageLayout);
  e.RowCalcs = RowCalcs();
  e.RowCalcCaption = fss::f2017::RowCalcCaption;
  // Table 1.1 sorts by any column, with the row count and the bases' sums below it.
  e.Razdel61Look = fss::f2016::List61Look();
  e.Headings = fss::f2017::Headings();
  e.OwnButtons = {
      DebtButton("9", "", "Расчет (стр.18-стр.8, если >=0)"),
      DebtButton("10", "T7s10c3", "(стр.18 - стр.8), если > 0"),
      DebtButton("11", "T7s11c3", "(стр.18 - стр.8), если > 0"),
      DebtButton("19", "", "Расчет (стр.8-стр.18, если >=0)"),
  };
  e.Check = [](fss::TFssReport &R, bool Show) { return fss::FssCheckRun(R, RunEdition(), Show); };
  e.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
  e.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
  e.Import = [](fss::TFssReport &R) { fss::FssImportRun(R, RunEdition()); };
  e.NextPeriod = [](fss::TFssReport &R, bool Automatic) {
    // The move is the user's edit and marks the report changed: unmarked, Отменить would drop
    // it without the closing question (lost edits, a fault mended); table 1.1's totals are
    // recounted.
    fss::FssNextPeriodRun2017(R, NextPeriod(), NewerForm(), Automatic, true,
                              fss::TNextRecount::All);
  };
  return e;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = EditionMake();
  return e;
}

const fss::TImportEdition ImportOfRates{
    .InitRule = TFundsSettingsRule::MainCard,
    .RatesRequired = false,
    .PersonnelRequired = true,
    .YearFromField = false, // the document's year, as the window opened it or the check set it
    .DisabledPreviousWhole = false, // row 4's previous period only from disabled persons
};

const fss::TFssRunEdition &RunEdition() {
  static const fss::TFssRunEdition e{
      .Gate = Gate(),
      .CorrectionNotice = false,
      .UpdateFromYear = 0,
      .Ratios = &Ratios(),
      // The listing's cells are cut into trimmed lines.
      .CheckLook = {.Passed = fss::CheckPassed,
                    .Failed = fss::CheckFailed,
                    .Ask600 = false,
                    .CutValues = false,
                    .Head = {},
                    .TrimPieces = true,
                    .WrapValues = false},
      .F4 = &F4Edition(),
      .Print = &PrintPages(),
      // The rates of the funds product's main card, none without it; the personnel file required.
      .Import = &ImportOfRates,
      .ImportText = "\rИмпорт данных выполняется частично!\r",
      .ImportPreviousCleared = ImportPreviousCleared(),
      .ImportStartAccrual = false, // the start of the period stands as it was
      .ImportPreviousCopies = ImportPreviousCopies(),
      .ImportClose = {},
      .ImportNormalised = false, // the cells stand as the import wrote them
      .RowCalcs = &RowCalcs(),
      .Cells = &Cells(),
      .PageCount = {},
      // The check sets the number of pages, with its box.
      .PageCountSet = true,
      // The print runs the check first and goes on only when it lets it.
      .PrintChecks = true,
      .PrintLogAlways = true,
      .XmlDisables = "BitBtnXml",
      .PrintWrite = {},
  };
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20170906", "FssCalc17a: ",
                          {.VersionLine = kit::TVersionLine::Quoted,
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
  fss::FssHostLogBlockAdd(e, HostOf);
  return e;
}

} // namespace fsscalc17a
