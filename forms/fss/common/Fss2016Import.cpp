#include "forms/common/Host.h"
#include "forms/common/KindConverter.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssImport.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

namespace fss::f2016 {

namespace {

// What the import fills or replaces; the "B" cells only with the previous-period tick.
std::vector<std::string> ImportCleared(const TCellTable &Cells, bool Previous, int Table3Rows) {
  std::vector<std::string> k;
  for (const char *r : {"2", "15"}) {
    for (const char *d : {"c1d1", "c1d2", "c1Sym1", "c1Sym2", "c1Sym3", "c3"})
      k.push_back(std::string("T1s") + r + d);
  }
  // Table 2 entirely; its "X" cells are never cleared.
  for (const TCellKey &c : Cells)
    if (c.Key.starts_with("T2s") && c.Kind != TCellKind::Dash)
      k.push_back(c.Key);
  for (const std::string &r : KindNumbers(1, Table3Rows))
    for (const char *c : {"c3", "c4", "c5", "c6"})
      k.push_back("T3s" + r + c);
  for (const std::string &r : KindNumbers(1, 4))
    for (const char *c : {"k3", "k4", "k5", "k6"})
      k.push_back("T6s" + r + c);
  for (const char *d : {"c1d2", "c1Sym1", "c1Sym2", "c1Sym3", "c3"})
    k.push_back(std::string("T7s2") + d);
  if (Previous) {
    for (const char *r : {"1", "2", "3", "5", "6", "12", "13", "14", "15", "16"})
      k.push_back(std::string("T1s") + r + "B");
    for (const std::string &r : KindNumbers(1, 8))
      k.push_back("T3s" + r + "B");
    for (const std::string &r : KindNumbers(1, 4))
      k.push_back("T6s" + r + "kB");
    for (const char *r : {"1", "2", "12", "13", "14", "15", "16"})
      k.push_back(std::string("T7s") + r + "B");
  }
  return k;
}

// The previous-period cells that take the current texts as they stand (an empty one stays
// empty) when the tick is on: table 1 after a person was read, table 7 at the end.
const std::vector<std::pair<std::string, std::string>> Table1Previous = {
    {"T1s1B", "T1s1c3"},     {"T1s2B", "T1s2c1d1"},   {"T1s3B", "T1s3c1d1"}, {"T1s5B", "T1s5c1d1"},
    {"T1s6B", "T1s6c1d1"},   {"T1s12B", "T1s12c3"},   {"T1s13B", "T1s13c3"}, {"T1s14B", "T1s14c3"},
    {"T1s15B", "T1s15c1d1"}, {"T1s16B", "T1s16c1d1"},
};
const std::vector<std::pair<std::string, std::string>> Table7Previous = {
    {"T7s1B", "T7s1c3"},   {"T7s2B", "T7s2c1d1"},   {"T7s12B", "T7s12c3"},   {"T7s13B", "T7s13c3"},
    {"T7s14B", "T7s14c3"}, {"T7s15B", "T7s15c1d1"}, {"T7s16B", "T7s16c1d1"},
};

} // namespace

const std::vector<std::pair<std::string, std::string>> AccrualBases2016 = {
    {"T6s3k4", "T6s4k4"}, {"T6s3k5", "T6s4k5"}, {"T6s3k6", "T6s4k6"}};
const char *const ImportEndText2016 =
    "\rИмпорт данных завершен.\r\rРекомендуется проверить заполнение таблиц!\r";

void ImportRun(TFssReport &R, const TRowCalcTable &Calcs, const TCellTable &Cells,
               const TImportEdition &E) {
  LogWrite(0, "Импорт...");
  QPointer<QWidget> focus = QApplication::focusWidget();
  R.BitBtnImport->setEnabled(false);
  const bool previous = R.CheckBoxBefOK->isChecked();
  const THeadVar &g = R.Host.Globals();
  const std::string funds = g.ProductFolder("Vesk10/Data"), staff = g.ProductFolder("Ordel/Data");
  // The sources lie under the document's year, which only the check takes from the year field.
  const std::string year = R.Values[dvYear];
  const TImportSources sources{funds + year + "/Init.LXB", funds + year + "/DedUzav.LXB",
                               staff.empty() ? "" : staff + year + "/Main.LXB"};
  if (E.InitBox)
    MsgOKTextLast("Собщение: Рабочий год", "OK", OsNativePath(sources.Init));
  else
    MsgOKTextLast("Внимание!", "Продолжить", "\rИмпорт данных выполняется частично!\r");
  TImportSectionsResult got;
  // Every source is read before anything in the window changes (house decision 12).
  const bool read =
      !funds.empty() && FssImportSectionsRead(E.Sections, sources, R.PeriodCode(), year, year,
                                              previous, static_cast<const THeadVarFss &>(g), got,
                                              // The tariff as of the year field's January.
                                              R.Title("ГОД"));
  if (!read && !got.Unopened.empty()) {
    // A persons or cards file that is there but does not open is named, not told missing.
    FssImportUnopenedTell(got.Unopened);
  } else if (!read) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r");
    LogWrite(0, " Нет БД программ \"Сотрин\" и \"Страхвес\"");
  } else {
    const int period = IntOfStr(R.PeriodCode());
    for (const char *t : {"T1m", "T7m"})
      for (int m = 1; m <= 3; ++m)
        R.CellPut(std::string(t) + StrOfInt(m),
                  E.MonthNames ? MonthNameOfNumber(period - 3 + m) : StrOfInt(m) + " месяц");
    for (const std::string &k :
         E.Cleared.empty() ? ImportCleared(Cells, previous, E.Table3Rows) : E.Cleared)
      R.CellTextSet(k, ""); // emptied, not "0.00": a cell no person fills stays empty
    // Table 2 and the foreign workers are emptied, not refilled.
    if (TFssRowList *list = R.RowList("R1T31")) {
      list->Store.Clear();
      list->Show();
    }
    for (const std::string &line : got.Log)
      LogWrite(0, line);
    for (const auto &[key, add] : got.Adds)
      R.CellPut(key, StrOfFloat(2, FloatOfStr(R.Cell(key)) + add));
    // The rate as the card gives it ("Заполни" without its item, empty without the card).
    R.CellTextSet(E.RateKey, got.Rate);
    // Row 4 of table 3 and table 1's previous-period copies read only cells that the persons
    // add to: run once after the last person, they give what a run after each person leaves.
    if (got.Persons > 0 && E.RowButtons) {
      RowCalcRun(&R, Calcs, Cells, "ButtonR1T3s4c2");
      if (previous)
        for (const auto &[target, source] : Table1Previous)
          R.CellTextSet(target, R.Cell(source));
    }
    if (E.RowButtons)
      RowCalcRun(&R, Calcs, Cells, "ButtonR2T6s3k2");
    for (size_t j = 0; j < E.AccrualBases.size(); ++j) {
      const auto &[base, disabled] = E.AccrualBases[j];
      R.CellPut("T7s2c1Sym" + StrOfInt(int(j + 1)),
                FssAccrual(got.Rate, got.RateDisabled, R.Cell(base), R.Cell(disabled)));
    }
    if (E.RowButtons) {
      RowCalcRun(&R, Calcs, Cells, "ButtonR2T7s2c1d2");
      RowCalcRun(&R, Calcs, Cells, "ButtonR2T7s2c2");
    }
    if (previous)
      for (const auto &[target, source] : Table7Previous)
        R.CellTextSet(target, R.Cell(source));
    // The program's own fill, repeatable from its sources: the change mark stays as it was.
    MsgOKTextLast("Сообщение", "OK", E.EndText);
  }
  R.BitBtnImport->setEnabled(true);
  if (focus && focus->isEnabled() && focus->isVisible() && focus->focusPolicy() != Qt::NoFocus)
    focus->setFocus();
  LogWrite(0, "Импорт завершен");
}

} // namespace fss::f2016
