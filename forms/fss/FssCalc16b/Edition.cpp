#include "forms/fss/FssCalc16b/Edition.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc16b/Print.h"
#include "forms/fss/FssCalc16b/Tables.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssHost.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"

#include <QComboBox>

namespace fsscalc16b {

namespace {

fss::TFssEdition EditionMake() {
  const fss::TFssSwitches switches{
      .TitleWrapped = false,
      .LegacySignerSaved = false,
      .CellsNormalised = false, // only the three title exits run on opening; a cell stays as typed
      .TitleExitsOnOpen = true,
      .KppZerosRefused = true,
      .KppZerosWrongSum = false, // "Не может начинаться с \"00\""
      .NameReadOnly = true,
      .BefOK = true,
      .CorrectionIsStatus = true,
      .Razdel61 = true,
      .Razdel61Normalised = false,
      .Razdel61SelectAdded = false,
      // The rows marked in a 16-pixel column 0 of the list, a 10-pixel empty column after the last.
      .Razdel61Lead = fss::TListLead::PictureColumn,
      .Razdel61FillerColumn = true,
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
      .ListsYellow = true,
      .PrintTrimmed = false, // the print boxes the texts as the fields show them
      .SignerShownOnLoad = true,
      .ChoicesAsStored = true, // the period and the signer as stored
      .IndexesAsStored = true, // "ULFL" and "УЧН" read as integers as they stand
      // the weekday rule from the opening
      .DateNotesUntilChanged = false,
      .OpenOnTabs = true, // the tabs take the focus on opening
      // the row buttons next to the row codes, "<" beside its cell; every heading stays
      // when a table is unticked
      .PageLayout = {.HeadingsBehindTick = false,
                     .HeadingsFixed = false,
                     .ColumnNumbers = false,
                     .ButtonsBesideCells = true,
                     .SideBySide = {},
                     .CodesPanels = {}},
      .AddressButtonLeads = true, // "Адрес по КЛАДР" captions the address line
      .PayerBesideRegNum = false,
      .CardOrder = fss::f2016::CardOrder, // the title, then each table with its list
      .ImportFocused = false,             // the focus goes back where it was
      .OkvedTopPanel = false,
  };
  fss::TFssEdition e = fss::f2016::WindowEdition(true, switches);
  e.Name({
      .TitleCaption = "Ти&тульный",
      .Razdel61Caption = "Таб.6.1",
      .BefOKCaption = "Выполнять расчет полей \"Предыдущий период\" при автоматическом расчете",
      .PrintCaption = "Пе&чать",
      .ImportCaption = "И&мпорт",
      .CheckCaption = "Пров&ерить",
      .XmlCaption = "XML-Фа&йл",
      .ImportHint = "Импорт данных из программы \"Страхвес\"",
      .SignerDocLabel = "LabelDocUpoln",
  });
  // The organisation's name above the title page stands grey too.
  e.Grey.push_back("EditFirm");
  // "из них" and "женщин" are two labels before the count.
  for (fss::TTitleKey &k : e.Title)
    if (k.Key == "ЖЕН") {
      k.Caption = " из них :";
      k.Before = "женщин";
    }
  // The title page from the top as the form lays it.
  e.TitleOrder = {
      "EditStrNum",    "RadioButtonUL",  "EditKod_Podch", "EditNomKorr",   "ComboBoxPeriod",
      "EditYear",      "ComboBoxLikvid", "EditName",      "EditINN",       "EditKPP",
      "EditOGRN",      "EditTelIsp",     "EditEmail",     "EditShifr1",    "EditARus",
      "ButtonARus",    "EditKolRab",     "EditWomen",     "EditStr",       "EditKopDoc",
      "ComboBoxUpoln", "EditNameRuk",    "EditDocUpoln",  "CheckBoxBefOK", "LabelBefOK"};
  e.PeriodGate = [](fss::TFssReport &R) {
    if (IntOfStr(R.Title("ГОД")) != 2016 || IntOfStr(R.PeriodCode()) != 6)
      return false;
    return MsgOKCancelTextLast("Внимание!", "Выполнить", "Отмена",
                               PeriodOfferText(R.PeriodCode(), R.Title("ГОД"))) == mrOK;
  };
  e.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
  e.Import = [](fss::TFssReport &R) {
    // Without the rates card the rate stays empty and the import goes on.
    static const fss::f2016::TImportEdition import{
        // The months of tables 1 and 7 read "1 месяц" to "3 месяц"; table 3 rows 1 to 6.
        .MonthNames = false,
        .Table3Rows = 6,
        .Sections = {.InitRule = TFundsSettingsRule::SecondRecord,
                     .Limit = "718000",
                     .ScaleBook = "TaxFSS",
                     .TariffRows = {{"0711", "5", false}, {"06", "6", false}, {"03", "4", true}},
                     .TariffScaleBook = {},
                     .Targets = {},
                     .Rates = true,
                     .RatesRequired = false,
                     .ScaleOptional = false,
                     .SignedBase = false,
                     .DisabledTariff = {},
                     .PersonLog = fss::TImportSections::TPersonLog::Tagged,
                     .NumRules = &NumRulesStandard,
                     .PersonnelRequired = true},
        .InitBox = false,
        .Cleared = {},
        .RateKey = "T6s5k3",
        .AccrualBases = fss::f2016::AccrualBases2016,
        .RowButtons = true,
        .EndText = fss::f2016::ImportEndText2016};
    fss::f2016::ImportRun(R, RowCalcs(), Cells(), import);
  };
  e.Check = [](fss::TFssReport &R, bool Show) { return fss::FssCheckRun(R, RunEdition(), Show); };
  e.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
  // Offered on opening or pressed, the step asks its question and the window stays free to
  // be left without saving; the move does not mark the report changed. Table 6.1's totals
  // are recounted.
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
      // The listing's cells are cut into trimmed lines; a value row wraps a longer value, each
      // line with the verdict, and a value line under fixed label rows cuts it.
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
      .PageCount = PageCount,
      // The check sets the number of pages, with its box.
      .PageCountSet = true,
      // The print runs the check first and goes on only when it lets it.
      .PrintChecks = true,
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
      fss::FssHostEdition("20170215", "FssCalc16b: ",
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
                          // The document's file names alone.
                          fss::TRunFileNames::Document);
  fss::FssHostLogBlockAdd(e, HostOf);
  return e;
}

} // namespace fsscalc16b
