#include "forms/fss/FssCalc17b/FormMain.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc17b/Check.h"
#include "forms/fss/FssCalc17b/Print.h"
#include "forms/fss/FssCalc17b/Split.h"
#include "forms/fss/FssCalc17b/Tables.h"
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssImport.h"
#include "forms/fss/common/FssNextPeriod.h"
#include "forms/fss/common/FssRun.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace fsscalc17b {

namespace {

fss::TFssEdition EditionMake() {
  fss::TFssEdition e;
  e.Decide({
      .TitleWrapped = true,
      .LegacySignerSaved = false,
      .CellsNormalised = true, // every exit runs before the window shows
      .TitleExitsOnOpen = true,
      .KppZerosRefused = true,
      .KppZerosWrongSum = true, // "Неверная контрольная сумма"
      .NameReadOnly = true,
      .BefOK = true,
      .CorrectionIsStatus = true,
      .Razdel61 = true,
      .Razdel61Normalised = true,
      .Razdel61SelectAdded = false,                // the selection stays where it was
      .Razdel61Lead = fss::TListLead::EmptyColumn, // an empty column 0 leads the list
      .Razdel61FillerColumn = false,
      .ListKeysIdleWithMouseButton = false,
      .BottomOrder = fss::TBottomOrder::CheckFirst,
      .NextShown = true,
      .LikvidShown = true,
      .SignerSenderOnly = true, // the sender's names replace the head's, empty ones too
      .RowCalcsAsComputed = false,
      .MonthNamesReadOnly = true,
      .MonthNamesShaded = false,
      .CellColours = false,
      .FixedShaded = false,
      .ListsYellow = false,
      .PrintTrimmed = false, // the page heads and the tables as the fields show them
      .SignerShownOnLoad = true,
      .ChoicesAsStored = false, // every stored title text is trimmed first
      .IndexesAsStored = false, // "ULFL" and "УЧН" trimmed first
      // the weekday rule from the opening
      .DateNotesUntilChanged = false,
      .OpenOnTabs = false, // the registration number takes the focus on opening
      // the row buttons beside their rows; the headings above the area a presence mark hides
      .PageLayout = {.HeadingsBehindTick = false,
                     .HeadingsFixed = false,
                     .ColumnNumbers = false,
                     .ButtonsBesideCells = true,
                     .SideBySide = {},
                     .CodesPanels = {}},
      .AddressButtonLeads = true, // "Адрес по КЛАДР", the address line, its clear button
      .PayerBesideRegNum = false,
      .CardOrder = {},
      .ImportFocused = false, // the focus goes back where it was
      .OkvedTopPanel = false,
  });
  e.Name({
      .TitleCaption = "Ти&тульный",
      .Razdel61Caption = "Таблица 1.1",
      .BefOKCaption = "Выполнять расчет полей \"Предыдущий период\" при автоматическом расчете (в "
                      "т.ч. при \"Импорте\")",
      .PrintCaption = "Пе&чать",
      .ImportCaption = "И&мпорт",
      .CheckCaption = "Пров&ерить",
      .XmlCaption = "XML-Фа&йл",
      .ImportHint = "Импорт данных из программы \"Страхвес\"",
      .SignerDocLabel = "LabelDocUpoln",
  });
  e.Caption = "Форма-4 ФСС";
  // Of the bottom row only the import and the next period carry a hint.
  e.NextHint = "Установить следующий период";
  e.Title = TitleKeys();
  e.Ticks = TickKeys();
  e.Periods = {"", "03", "06", "09", "12"};
  e.Budgets = {"--- === НЕТ === ---", "1 - Федеральный бюджет",
               "2 - Бюджет субъекта Российской Федерации", "3 - Бюджет муниципального образования",
               "4 - Смешанное финансирование"};
  e.Signers = {"1 - страхователь", "2 - уполномоченный представитель страхователя",
               "3 - правопреемник"};
  // The title page from the top as the form lays it: the codes and the name, the period's line
  // with its number after "/", the legal form, the address, the counts, the signer, the contacts.
  e.TitleOrder = {"EditStrNum",     "EditStrNumObos", "EditKod_Podch", "EditINN",
                  "EditKPP",        "EditOGRN",       "EditName",      "EditNomKorr",
                  "ComboBoxPeriod", "EditPromRas",    "EditYear",      "RadioButtonUL",
                  "ComboBoxLikvid", "EditARus",       "ButtonARus",    "EditKolRab",
                  "EditInval",      "EditRabVred",    "EditR2OKVED",   "ComboBoxBudv",
                  "EditStr",        "EditKopDoc",     "ComboBoxUpoln", "EditDocUpoln",
                  "EditNameRuk",    "EditTelIsp",     "EditEmail",     "CheckBoxBefOK"};
  e.TitleLines = {{"ComboBoxPeriod", "EditPromRas"}};
  fss::f2017::WindowLookSet(e);
  e.Cells = Cells();
  e.Pages = Pages(e.PageLayout);
  e.RowCalcs = RowCalcs();
  e.RowCalcCaption = RowCalcCaption;
  e.Headings = Headings();
  // Table 1.1's columns as wide as their samples at least; its list neither sorts nor totals.
  for (const char *sample :
       {"0000000000", "000000000000", "99.99.99", "0000", "0000000.00", "0000000.00", "0000000.00",
        "0000000.00", "0000000.00", "0000000.00", "0000000.00", "0000000.00", "0000000.00",
        "0000000.00", "00.00%", "00.00%"})
    e.Razdel61Look.push_back({.Least = sample});
  e.OwnButtons = {
      {"ButtonR2T7s9c2", "9", "TabSheetT2", SplitRun,
       "Расчет (стр.18-стр.8, если >=0) (а также стр.10, 11, 19, 20)"},
      {"ButtonR2T7s19c2", "19", "TabSheetT2", SplitRun,
       "Расчет (стр.8-стр.18, если >=0) (а также стр.9, 10, 11, 20)"},
  };
  e.PeriodGate = [](fss::TFssReport &R) {
    if (IntOfStr(R.Title("ГОД")) != 2017 || IntOfStr(R.PeriodCode()) > 6)
      return false;
    return MsgOKCancelTextLast(
               "Внимание!", "Выполнить", "Отмена",
               "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2017 "
               "года!\r\rВ текущий момент установлен период: \r" +
                   R.PeriodCode() + " / " + R.Title("ГОД") + ".\r" +
                   "\rЕсли документ готовится на основе предыдущего"
                   "\r(использовалась команда \"Копировать документ\"),"
                   "\rто требуется установить следующий период"
                   "\rнажмите \"Выполнить\" (следующий период "
                   "\rбудет установлен автоматически).\r"
                   "\rЕсли документ создается (новый документ)"
                   "\r(использовалась команда \"Добавить документ\"),"
                   "\rпросто нажмите \"Выполнить\".\r\r") == mrOK;
  };
  e.Check = CheckReport;
  e.Xml = XmlRun;
  e.NextPeriod = NextPeriodRun;
  e.Import = ImportRun;
  e.Print = PrintRun;
  return e;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = EditionMake();
  return e;
}

std::unique_ptr<TLxBUse> RecordMake() { return fss::FssRecordMake(); }

bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  return fss::FssReportRun(Host, ReportEdition(), Record, Values);
}

void SplitRun(fss::TFssReport &Report) {
  const TSplit split =
      SettlementSplit([&Report](const std::string &Key) { return Report.Cell(Key); });
  // Behind the boxes the five rows stand emptied, row 9 with the balance; the parts follow.
  for (const auto &[key, value] : split.Rows)
    Report.CellTextSet(key, key == "T7s9c3" ? value : std::string());
  for (const std::string &m : split.Messages)
    MsgOKTextLast("Внимание!", "Продолжить", m);
  // The rows come from the others as the form computes them: the change mark stays as it was.
  for (const auto &[key, value] : split.Rows)
    Report.CellPut(key, value);
}

const fss::TImportEdition ImportOfRates{
    .InitRule = TFundsSettingsRule::MainCard,
    .RatesRequired = false,
    .PersonnelRequired = true,
    .YearFromField = true,         // the document's year takes the year field first
    .DisabledPreviousWhole = true, // row 4's previous period set once all persons are read
};

const fss::TFssRunEdition &RunEdition() {
  static const fss::TFssRunEdition e{
      .Gate = {{[](int Year, int Period) { return !ReportGateAllows(Year, Period); },
                "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2017 "
                "года!\r\rПриказ ФСС России от 07.06.2017 №275.\r"}},
      // A correction report is named by its box.
      .CorrectionNotice = true,
      .UpdateFromYear = 2019,
      .Ratios = &Ratios(),
      // A wrapped cell's lines keep their blanks.
      .CheckLook = {.Passed = fss::CheckPassed,
                    .Failed = fss::CheckFailed,
                    .Ask600 = false,
                    .CutValues = false,
                    .Head = {},
                    .TrimPieces = false,
                    .WrapValues = false},
      .F4 = &F4Edition(),
      .Print = &PrintPages(),
      // The rates of the funds product's main card, none without it; the personnel file required.
      .Import = &ImportOfRates,
      .ImportText = "\rИмпорт данных выполняется частично!\r\rИмпортируются следующие "
                    "сведения:\rТаблицы 1 (в части начислений),\rТаблица 2 (в части "
                    "начислений).\r\rОстальные сведения НЕ ИЗМЕНЯЮТСЯ.\r",
      .ImportPreviousCleared = {"T7s2B"},
      .ImportStartAccrual = true,
      .ImportPreviousCopies = {{"T7s2B", "T7s2c1d1"}},
      .ImportClose =
          [](fss::TFssReport &R) {
            fss::RowCalcRun(&R, RowCalcs(), Cells(), "ButtonR2T7s8c2");
            SplitRun(R);
          },
      .ImportNormalised = true, // every field's exit runs at the end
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

bool CheckReport(fss::TFssReport &R, bool Show) { return fss::FssCheckRun(R, RunEdition(), Show); }

TXmlData XmlDataOf(const fss::TFssReport &Report) { return fss::FssXmlDataOf(Report); }

void XmlRun(fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); }

void ImportRun(fss::TFssReport &R) { fss::FssImportRun(R, RunEdition()); }

void NextPeriodRun(fss::TFssReport &R, bool Automatic) {
  // The move is the user's edit and marks the report changed: unmarked, Отменить would drop it
  // without the closing question (lost edits, a fault mended); table 1.1 has no totals to
  // recount.
  fss::FssNextPeriodRun2017(R, NextPeriod(), {}, Automatic, true, fss::TNextRecount::None);
}

} // namespace fsscalc17b
