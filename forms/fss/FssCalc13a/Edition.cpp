#include "forms/fss/FssCalc13a/Edition.h"

#include "forms/fss/FssCalc13a/Tables.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssRun.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>

namespace fsscalc13a {

namespace {

// A new card holds its items as the form writes them: the year after the OKATO code, each list
// after its table, "R2OKVED" before table 6, the marks last.
int CardOrder(const std::string &Key) {
  return fss::f2016::CardOrder(Key == "OKATO" ? "OGRN" : Key);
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
      // The XML button itself stays off while the file window is open.
      .XmlDisables = "BitBtnXml",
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
        .NextShown = true,
        .LikvidShown = true,
        .SignerSenderOnly = true,
        .RowCalcsAsComputed = true, // decimal sums keep their own decimals ("120.5")
        .MonthNamesReadOnly = true,
        .MonthNamesShaded = false,
        .CellColours = true,   // the row buttons' totals on light green, the previous periods and
                               // accrual codes grey
        .FixedShaded = true,   // the crossed-out cells shaded
        .ListsYellow = true,   // the title page's lists on yellow
        .PrintTrimmed = false, // the print boxes the texts as the fields show them
        .SignerShownOnLoad = true,
        .ChoicesAsStored = false, // the document gives the period; the signer is an index
        .IndexesAsStored = true,  // "ULFL" and "УЧН" read as integers as they stand
        // the weekday rule from the opening
        .DateNotesUntilChanged = false,
        .OpenOnTabs = true, // the tabs take the focus on opening
        // the row buttons in the grid beside their cells; the headings above the scroll boxes
        .PageLayout = {.HeadingsBehindTick = false,
                       .HeadingsFixed = false,
                       .ColumnNumbers = true,
                       .ButtonsBesideCells = true,
                       .SideBySide = {{"TabSheetR1T1", "12"}, {"TabSheetR2T7", "10"}},
                       .CodesPanels = {{"TabSheetR1T2", "T2NS", "Panel1", "", false}}},
        .AddressButtonLeads = true, // "Адрес по КЛАДР" stands before the address line
        .PayerBesideRegNum = false,
        .CardOrder = CardOrder,
        .ImportFocused = true, // the import button has the focus at the end
        .OkvedTopPanel = false,
    };
    fss::TFssEdition w = fss::f2014::WindowEdition(Cells(), switches);
    w.Name({
        .TitleCaption = "Ти&тульный",
        .Razdel61Caption = {}, // no table 1.1 page
        .BefOKCaption = {},    // no previous-period tick
        .PrintCaption = "Доку&мент",
        .ImportCaption = "&Импорт",
        .CheckCaption = "Пров&ерить",
        .XmlCaption = "XML-Фа&йл",
        .ImportHint = "Импорт данных из программы \"Страхвес\"",
        .SignerDocLabel = "Label119",
    });
    w.Pages = fss::f2014::FormPagesOf(Cells(), PrintFlags(), w.PageLayout);
    w.Headings = fss::f2014::SectionHeadings(
        "РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ "
        "СТРАХОВАНИЕ НА СЛУЧАЙ ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ И "
        "ПРОИЗВЕДЕННЫМИ РАСХОДАМИ",
        "Раздел II. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ "
        "СОЦИАЛЬНОЕ СТРАХОВАНИЕ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ "
        "ЗАБОЛЕВАНИЙ И РАСХОДОВ НА ВЫПЛАТУ СТРАХОВОГО ОБЕСПЕЧЕНИЯ");
    for (fss::THeading &h : fss::f2014::FormHeadings(PrintFlags()))
      w.Headings.push_back(std::move(h));
    // Table 3.1's list is headed and noted as the print has it.
    for (fss::THeading &h : fss::f2014::List31Headings(PrintFlags()))
      w.Headings.push_back(std::move(h));
    // Table 1's codes under the form's own head.
    for (fss::TCellPage &p : w.Pages)
      if (p.Name == "TabSheetR1T1")
        p.Heads[1] = "Код строк";
    fss::f2014::TitleOfTheForm(w.Title);
    fss::TitleWordsSet(w.Title, {{"ЖЕН", "женщин"}, {"OGRN", "ОГРН (ОГРННП)"}});
    // The disabled and harmful-work counts stand under " из них :".
    fss::TitlePlacesSet(w.Title, {{.Key = "StrNum", .Hint = "Регистрационный номер страхователя"},
                                  {.Key = "ОБСП", .Hint = "Регистрационный номер страхователя"},
                                  {.Key = "ЖЕН", .After = " из них :"}});
    w.FirmHint = "Наименование организации";
    w.ARusClearHint = "Стереть адрес по КЛАДР";
    // Table 2's federal column has no value in rows 5 and 6: closed, as the form has them.
    w.Disabled.insert(w.Disabled.end(), {"EditR1T2s5c5", "EditR1T2s6c5"});
    // Table 2's total of days, which only the card fills, shaded as the crossed-out cells.
    w.Grey.push_back("EditR1T2s12c3");
    // The code of the territory after the OGRN, filled from the card.
    const auto ogrn = std::find_if(w.Title.begin(), w.Title.end(),
                                   [](const fss::TTitleKey &K) { return K.Key == "OGRN"; });
    w.Title.insert(ogrn + 1, fss::f2014::OkatoTitleKey());
    w.CardFields.push_back(fss::f2014::OkatoCardField());
    // No table 4.5: eleven switches, one list.
    std::erase_if(w.Ticks, [](const fss::TTitleKey &K) { return K.Key == "R1T45ok"; });
    std::erase_if(w.RowLists, [](const fss::TFssEdition::TRowListPage &L) {
      return L.Columns.Name != "R1T31";
    });
    w.RowCalcs = RowCalcs();
    w.NumRules = &NumRulesDigitsSigned;
    w.Check = [](fss::TFssReport &R, bool Show) {
      return fss::f2014::CheckRun(R, Show, CheckEdition(), Ratios());
    };
    w.PrintButton = "BitBtnRtf";
    w.PrintHint = "Формирование и просмотр документа";
    w.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
    w.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
    w.Import = [](fss::TFssReport &R) { fss::f2014::ImportRun(R, Import()); };
    // The form has no step into the next period.
    w.NextPeriod = [](fss::TFssReport &, bool) {
      MsgCancelTextLast("Сообщение", "Отменить", "\rВременно отключено!\r");
    };
    return w;
  }();
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20140331", "FssCalc13a: ",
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

} // namespace fsscalc13a
