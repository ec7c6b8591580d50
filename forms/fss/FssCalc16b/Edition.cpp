#include "forms/fss/FssCalc16b/Edition.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc16b/Print.h"
#include "forms/fss/FssCalc16b/Tables.h"
#include "forms/fss/common/FssHost.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"

#include <QComboBox>

namespace fsscalc16b {

namespace {

// The balance buttons of table 7: "9" and "19" the balance, "10" and "11" its parts.
fss::TFssEdition::TOwnButton DebtButton(const std::string &Row, const std::string &Part,
                                        const std::string &Hint) {
  return {"ButtonR2T7s" + Row + "c2", Row, "TabSheetR2T7",
          [Part](fss::TFssReport &R) {
            fss::RowDebtRun(&R, Debt(), R.Edition.Cells, Part);
            R.MarkModified();
          },
          Hint};
}

// Table 1's debt split, run by "9" and "19".
fss::TFssEdition::TOwnButton SplitButton(const std::string &Row, const std::string &Hint) {
  return {"ButtonR1T1s" + Row + "c2", Row, "TabSheetR1T1",
          [](fss::TFssReport &R) {
            for (const auto &[key, value] :
                 Table1Debt([&R](const std::string &Key) { return R.Cell(Key); }))
              fss::CellSet(&R, R.Edition.Cells, key, value);
            R.MarkModified();
          },
          Hint};
}

// Rows 10 and 11 of table 1 are filled by its debt split; their buttons do nothing.
fss::TFssEdition::TOwnButton ShownButton(const std::string &Row) {
  return {"ButtonR1T1s" + Row + "c2", Row, "TabSheetR1T1", [](fss::TFssReport &) {},
          "(стр.18 - стр.8), если > 0"};
}

fss::TFssEdition EditionMake() {
  fss::TFssEdition e;
  e.Caption = "Форма-4 ФСС";
  e.Title = fss::f2016::TitleKeys();
  e.Ticks = fss::f2016::TickKeys();
  e.Periods = {"", "03", "06", "09", "12"};
  e.Signers = Signers();
  e.CardFields = fss::f2016::CardFields();
  e.Disabled = {"CheckBoxR2T6Budjet", "ButtonR1T1s10c2", "ButtonR1T1s11c2"};
  for (const std::string &n : fss::f2016::AccrualCodeNumbers())
    e.Disabled.push_back("ButtonNS" + n);
  e.LegacySigner = "УЧН";
  e.BefOKNote = "Отметку рекомендуется ставить для новых (\"добавленных\") расчетов. Если же "
                "применяется кнопка \"Сл. период\" (для \"скопированных\" расчетов), то поля "
                "\"Предыдущий период\" рассчитывать не нужно.";
  e.Cells = Cells();
  e.Pages = Pages();
  e.RowCalcs = RowCalcs();
  e.RowCalcCaption = fss::f2016::RowCalcCaption;
  e.Razdel61 = true;
  e.Razdel61Caption = "Таб.6.1";
  e.Razdel61After = "TabSheetR2T6";
  e.Razdel61Normalised = false;
  e.Razdel61Look = fss::f2016::List61Look();
  e.Razdel61SelectAdded = false;
  e.RowLists = fss::f2016::RowListPages();
  e.Headings = fss::f2016::Headings();
  e.OwnButtons = {
      SplitButton("9", "(стр.10 + стр.11)"),
      SplitButton("19", "(стр.8 - стр.18), если > 0"),
      ShownButton("10"),
      ShownButton("11"),
      DebtButton("9", "", "Расчет (стр.18-стр.8, если >=0)"),
      DebtButton("19", "", "Расчет (стр.8-стр.18, если >=0)"),
      DebtButton("10", "T7s10c3", "(стр.18 - стр.8), если > 0"),
      DebtButton("11", "T7s11c3", "(стр.18 - стр.8), если > 0"),
  };
  for (fss::TFssEdition::TOwnButton &b : fss::f2016::AccrualCodeButtons())
    e.OwnButtons.push_back(std::move(b));
  e.PeriodGate = [](fss::TFssReport &R) {
    if (IntOfStr(R.Title("ГОД")) != 2016 || IntOfStr(R.PeriodCode()) != 6)
      return false;
    return MsgOKCancelTextLast("Внимание!", "Выполнить", "Отмена",
                               PeriodOfferText(R.PeriodCode(), R.Title("ГОД"))) == mrOK;
  };
  e.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
  e.Import = [](fss::TFssReport &R) { fss::f2016::ImportRun(R, RowCalcs(), Cells()); };
  e.Check = [](fss::TFssReport &R, bool Show) { return fss::FssCheckRun(R, RunEdition(), Show); };
  e.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
  // Offered on opening or pressed, the step asks its question and the window stays free to
  // be left without saving.
  e.NextPeriod = [](fss::TFssReport &R, bool) {
    fss::FssNextPeriodRun2017(R, NextPeriod(), {}, false);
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
      .Ratios = &Ratios(),
      .F4 = &F4Edition(),
      .RowCalcs = &RowCalcs(),
      .Cells = &Cells(),
      .PageCount = PageCount,
      .PrintWrite = [](TRtfPage &Page,
                       const fss::TFssReport &R) { fss::f2016::PrintWrite(Page, PrintPages(), R); },
  };
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return fss::FssHostEdition("20170215", "FssCalc16b: ", HostOf, ReportEdition, KindChanges());
}

} // namespace fsscalc16b
