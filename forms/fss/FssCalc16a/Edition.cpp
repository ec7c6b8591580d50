#include "forms/fss/FssCalc16a/Edition.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc16a/Print.h"
#include "forms/fss/FssCalc16a/Tables.h"
#include "forms/fss/common/FssHost.h"

namespace fsscalc16a {

namespace {

fss::TFssEdition EditionMake() {
  // No period is offered on opening.
  const fss::TFssSwitches switches{
      .TitleWrapped = false,
      .LegacySignerSaved = true, // the signer's place is stored beside its code
      .CellsNormalised = false,  // only the three title exits run on opening; a cell stays as typed
      .TitleExitsOnOpen = true,
      .KppZerosRefused = true,
      .KppZerosWrongSum = false, // "Не может начинаться с \"00\""
      .NameReadOnly = true,
      .BefOK = false,
      .CorrectionIsStatus = true,
      .Razdel61 = false,
      .Razdel61Normalised = false,
      .Razdel61SelectAdded = false,
      .Razdel61Lead = fss::TListLead::SideHead,
      .Razdel61FillerColumn = false,
      .ListKeysIdleWithMouseButton = true,
      .BottomOrder = fss::TBottomOrder::NextFirst,
      .NextShown = true,
      .LikvidShown = true,
      .SignerSenderOnly = true,   // the card's sender signs, nobody when it names none
      .RowCalcsAsComputed = true, // empty operands give "0"
      .MonthNamesReadOnly = true,
      .MonthNamesShaded = false,
      .CellColours = true,
      .FixedShaded = false,
      .ListsYellow = false,
      .PrintTrimmed = false, // the print boxes the texts as the fields show them
      .SignerShownOnLoad = true,
      .ChoicesAsStored = true, // the period and the signer as stored
      .IndexesAsStored = true, // "ULFL" and "УЧН" read as integers as they stand
      // the weekday rule from the opening
      .DateNotesUntilChanged = false,
      .OpenOnTabs = true, // the tabs take the focus on opening
      // the row buttons beside their rows; every heading stays when a table is unticked
      .PageLayout = {.HeadingsBehindTick = false,
                     .HeadingsFixed = false,
                     .ColumnNumbers = false,
                     .ButtonsBesideCells = true,
                     .SideBySide = {},
                     .CodesPanels = {}},
      .AddressButtonLeads = true, // "Адрес по КЛАДР" alone captions the address line
      .PayerBesideRegNum = false,
      .CardOrder = fss::f2016::CardOrder, // the title, then each table with its list
      .ImportFocused = false,             // the focus goes back where it was
      .OkvedTopPanel = false,
  };
  fss::TFssEdition e = fss::f2016::WindowEdition(false, switches);
  e.Name({
      .TitleCaption = "Ти&тульный",
      .Razdel61Caption = {}, // no table 1.1 page
      .BefOKCaption = {},    // no previous-period tick
      .PrintCaption = "Пе&чать",
      .ImportCaption = "И&мпорт",
      .CheckCaption = "Пров&ерить",
      .XmlCaption = "XML-Ф&айл",
      .ImportHint = "Импорт данных из программы \"Страхвес\"",
      .SignerDocLabel = "LabelDocUpoln",
  });
  fss::TitleWordsSet(e.Title, {{"ЖЕН", "женщин"}, {"НКР", "Номер корректиковки"}});
  // Table 3.1's totals line counts the people and sums nothing.
  for (fss::TFssEdition::TRowListPage &l : e.RowLists)
    if (l.Columns.Name == "R1T31")
      for (fss::TFssListColumn &c : l.Columns.Look)
        if (c.Total == TLxTotalMode::DecimalSum)
          c.Total = TLxTotalMode::None;
  // The budget's partial financing is the user's to tick on this form.
  std::erase(e.Disabled, "CheckBoxR2T6Budjet");
  // Table 1's "10" and "11" carry no hint on this form.
  for (const char *b : {"ButtonR1T1s10c2", "ButtonR1T1s11c2"})
    e.Hints.push_back({b, ""});
  // Nor does the registration number.
  e.Hints.push_back({"EditStrNum", ""});
  e.RowCalcs = RowCalcs();
  e.Check = [](fss::TFssReport &R, bool Show) { return fss::FssCheckRun(R, RunEdition(), Show); };
  e.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
  e.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
  e.Import = [](fss::TFssReport &R) {
    fss::f2016::ImportRun(R, RowCalcs(), fss::f2016::WindowCells(), Import());
  };
  e.NextPeriod = [](fss::TFssReport &R, bool) {
    // The step only prepares the window: the report is not marked changed. The patents' list,
    // which carries its totals, counts and sorts again; table 3.1's is only shown.
    fss::FssNextPeriodRun2017(R, fss::f2016::NextPeriod(), NewerForm(), false, false,
                              fss::TNextRecount::Carrying);
  };
  return e;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = EditionMake();
  return e;
}

const fss::TFssRunEdition &RunEdition() {
  static const fss::TFssRunEdition e{
      .Gate = Gate(),
      .CorrectionNotice = false,
      .UpdateFromYear = 0,
      .Ratios = &Ratios(),
      // The listing's cells are cut into trimmed lines, long values too.
      .CheckLook = {.Passed = fss::CheckPassed,
                    .Failed = fss::CheckFailed,
                    .Ask600 = false,
                    .CutValues = false,
                    .Head = {},
                    .TrimPieces = true,
                    .WrapValues = true},
      .F4 = &F4Edition(),
      .Print = nullptr,
      .Import = nullptr,
      .ImportText = {},
      .ImportPreviousCleared = {},
      .ImportStartAccrual = false,
      .ImportPreviousCopies = {},
      .ImportClose = {},
      .ImportNormalised = false, // the 2016 forms' import is their own
      .RowCalcs = &RowCalcs(),
      .Cells = &fss::f2016::WindowCells(),
      .PageCount = {},
      // The check leaves the number of pages as typed.
      .PageCountSet = false,
      // The print takes the window as it stands, unchecked.
      .PrintChecks = false,
      .PrintLogAlways = true,
      // The XML button stays off while the file window is open.
      .XmlDisables = "BitBtnXml",
      .PrintWrite = [](TRtfPage &Page,
                       const fss::TFssReport &R) { fss::f2016::PrintWrite(Page, PrintPages(), R); },
  };
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20161006", "FssCalc16a: ",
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

} // namespace fsscalc16a
