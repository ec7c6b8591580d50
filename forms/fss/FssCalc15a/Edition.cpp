#include "forms/fss/FssCalc15a/Edition.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc15a/Print.h"
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssRowCalc.h"
#include "forms/fss/common/FssRun.h"

#include <algorithm>

namespace fsscalc15a {

namespace {

fss::TFssEdition EditionMake() {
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
      .ListKeysIdleWithMouseButton = false,
      .BottomOrder = fss::TBottomOrder::NextFirst,
      .NextShown = true,
      .LikvidShown = true,
      .SignerSenderOnly = true,   // the card's sender signs, nobody when it names none
      .RowCalcsAsComputed = true, // empty operands give "0"
      .MonthNamesReadOnly = true, // the import fills the months' names
      .MonthNamesShaded = false,
      .CellColours = true,
      .FixedShaded = false,
      .ListsYellow = false,
      .PrintTrimmed = false, // the print takes the fields as they show them
      .SignerShownOnLoad = true,
      .ChoicesAsStored = true, // the period and the signer as stored
      .IndexesAsStored = true, // "ULFL" and "УЧН" read as integers as they stand
      // the weekday rule from the opening
      .DateNotesUntilChanged = false,
      .OpenOnTabs = true, // the tabs take the focus on opening
      // the row buttons beside their rows; the headings above the scroll boxes
      .PageLayout = {.HeadingsBehindTick = false,
                     .HeadingsFixed = false,
                     .ColumnNumbers = false,
                     .ButtonsBesideCells = true,
                     .SideBySide = {},
                     .CodesPanels = {}},
      .AddressButtonLeads = true, // "Адрес по КЛАДР" captions the address line, no "Адрес"
      .PayerBesideRegNum = false,
      .CardOrder = fss::f2016::CardOrder, // the 2016 forms' order: table 6's tick after its cells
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
  // The headcounts of section II stand on the title page.
  fss::TitleWordsSet(e.Title, {{"ЧСЛ", "Численность работников"},
                               {"ЖЕН", "женщин"},
                               {"ИНВ", "работающих инвалидов"},
                               {"ВРУС", "работающих, занятых на работах с вредными и (или) "
                                        "опасными производственными факторами"},
                               {"НКР", "Номер корректиковки"}});
  for (fss::TTitleKey &k : e.Title)
    if (k.Key == "ИНВ" || k.Key == "ВРУС")
      k.Page.clear();
  // The registration number carries no hint on this form.
  e.Hints.push_back({"EditStrNum", ""});
  e.Cells = Cells();
  // Table 5 has the funeral benefit as its row 6; table 6 keeps the 2014 form's layout.
  std::vector<fss::f2016::TFormPage> tables = fss::f2016::FormTables(PrintPages());
  for (fss::f2016::TFormPage &t : tables)
    if (t.Name == "TabSheetR2T6")
      t = fss::f2014::Table6Page(Table6Form().ResultHead);
  e.Pages = fss::f2016::FormPages(Cells(), tables, e.PageLayout);
  // Table 6's tab titled as its page prints it.
  for (fss::THeading &h : e.Headings)
    if (h.Name == "LabelR2T6_Top1")
      h.Caption = fss::f2014::Table6Title;
  for (fss::TCellPage &p : e.Pages)
    if (p.Name == "TabSheetR2T6")
      p.Ticks = {"CheckBoxR2T6Inv", "Л&ьгота 60%", "CheckBoxR2T6Budjet",
                 "Частичное финансирование из б&юджета"};
  e.RowCalcs = RowCalcs();
  // Table 1's buttons "9" and "19" each fill their own debt, the differences as computed.
  for (fss::TFssEdition::TOwnButton &b : e.OwnButtons)
    if (b.Name == "ButtonR1T1s9c2" || b.Name == "ButtonR1T1s19c2")
      b.Run = [payer = b.Name == "ButtonR1T1s19c2"](fss::TFssReport &R) {
        for (const auto &[key, value] :
             Table1Debt([&R](const std::string &Key) { return R.Cell(Key); }, payer))
          fss::RowResultSet(&R, R.Edition.Cells, key, value, R.Edition.Num(),
                            R.Edition.RowCalcsAsComputed);
      };
  // Table 5's total is the form's row 9.
  e.RowCalcCaption = [](const std::string &Button) {
    return Button == "ButtonR1T5s9c2" ? std::string("9") : fss::f2016::RowCalcCaption(Button);
  };
  e.Check = [](fss::TFssReport &R, bool Show) { return fss::FssCheckRun(R, RunEdition(), Show); };
  e.Import = [](fss::TFssReport &R) { fss::f2016::ImportRun(R, RowCalcs(), Cells(), Import()); };
  // The budget tick is shown disabled and read by nothing: it is not stored.
  std::erase_if(e.Ticks, [](const fss::TTitleKey &K) { return K.Key == "T6Budjet"; });
  e.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
  e.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
  // The step only prepares the window: the report is not marked changed. "12" has no
  // successor and no newer form refuses one. The patents' totals are recounted and the list
  // sorted again.
  e.NextPeriod = [](fss::TFssReport &R, bool) {
    fss::FssNextPeriodRun2017(R, NextPeriod(), {}, false, false, fss::TNextRecount::All);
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
      // The listing's cells are cut into trimmed lines; a values row wraps a longer value, each
      // line with the verdict, and a values line under fixed description lines cuts it.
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
      .Cells = &Cells(),
      .PageCount = {},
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
      fss::FssHostEdition("20160329", "FssCalc15a: ",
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
  // The values are logged again after every run, saved or not.
  fss::FssHostLogBlockAdd(e, HostOf, true);
  return e;
}

} // namespace fsscalc15a
