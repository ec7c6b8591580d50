/*
 * Runs the window's bottom-button jobs (next period, check, XML file, print, import) as free
 * functions over one report window, with the differences between editions read from a table of
 * flags, pointers and callbacks. The window is the shared state: each job reads its title, cells
 * and row lists, and the period move, check and import also write to it. The XML job is gated by
 * the edition's check when it has one, the print when its flag asks for it. R.Razdel61 is optional
 * and handled apart from R.RowLists, so a change to how lists are treated usually has to be made
 * for both.
 */
#include "forms/fss/common/FssRun.h"

#include "forms/common/Host.h"
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssImport.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

namespace fss {

namespace {

// A window without this list gives no rows, which spares the check, the XML data and the print a
// null test of their own.
std::vector<std::vector<std::string>> RowsOf(const TFssReport &R) {
  return R.Razdel61 ? R.Razdel61->Rows() : std::vector<std::vector<std::string>>{};
}

} // namespace

// Describes the window to FssNextPeriodRun and hands it, as After, the work on the row lists. The
// lambda keeps R by reference but Marks and Recounts by value.
void FssNextPeriodRun2017(TFssReport &R, const TNextPeriodEdition &Edition,
                          const TFssNewerForm &Newer, bool Automatic, bool Marks,
                          TNextRecount Recounts) {
  TFssPeriodWindow w{.Window = &R,
                     .Period = R.ComboBoxPeriod,
                     .Year = R.EditYear,
                     .Correction = R.EditNomKorr,
                     .Cells = R.Edition.CellsNormalised ? &R.Edition.Cells : nullptr,
                     .Newer = Newer};
  // The order inside matters: carried columns are rewritten first, then the lists are sorted,
  // recounted or shown, so that order and totals come from the new values.
  w.After = [&R, Marks, Recounts](const TPeriodMove &Move) {
    if (R.Razdel61) {
      TRowStore &s = R.Razdel61->Store;
      for (int r = 0; r < s.Count(); ++r) {
        // The two keys differ only in the case of the last letter and are separate columns. Within
        // a year a row with "1500.00" under П61_У gets "1500.00" under П61_у; in a new year the
        // target becomes empty.
        s.ValueSet(r, "П61_у", Move.NewYear ? "" : s.Value(r, "П61_У"));
        s.ValueSet(r, "П61_и", Move.NewYear ? "" : s.Value(r, "П61_И"));
      }
    }
    // The same rule for the further lists, driven by each list's Carry pairs. Pairs are applied in
    // their order, so a pair whose source is an earlier pair's target would read the value just
    // written.
    for (const auto &l : R.RowLists)
      for (int r = 0; r < l->Store.Count(); ++r)
        for (const auto &[target, source] : l->Columns.Carry)
          l->Store.ValueSet(r, target, Move.NewYear ? "" : l->Store.Value(r, source));
    // Razdel61 declares no Carry pairs, its two columns being carried by hand above, so under
    // Carrying it is only shown again, while under All it is sorted and recounted too.
    std::vector<TFssRowList *> lists;
    if (R.Razdel61)
      lists.push_back(R.Razdel61.get());
    for (const auto &l : R.RowLists)
      lists.push_back(l.get());
    // A list sorted by a carried column sorts again.
    for (TFssRowList *l : lists)
      if (Recounts == TNextRecount::All ||
          (Recounts == TNextRecount::Carrying && !l->Columns.Carry.empty())) {
        l->Sort();
        l->Recount();
      } else {
        l->Show();
      }
    if (Marks)
      R.MarkModified();
  };
  // The move stands first in the condition so that it runs whether or not Automatic is set. What
  // follows applies just to a move that succeeded on opening.
  if (!FssNextPeriodRun(Edition, w, Automatic) || !Automatic)
    return;
  R.BitBtnCancel->setEnabled(false);
  R.EscapeSaves = true;
}

// Prepares the title, applies the period gate and then runs the ratios. Changes made to the title
// on the way stay in the window even when the gate refuses.
bool FssCheckRun(TFssReport &R, const TFssRunEdition &E, bool Show) {
  R.CheckNormalize();
  // Going through a number drops stray leading zeros before padding, so 17 becomes "0017". The
  // year is then copied to Values so that both places agree.
  R.TitleSet("ГОД", StrPadLeft(StrOfInt(IntOfStr(R.Title("ГОД"))), '0', 4));
  R.Values[dvYear] = R.Title("ГОД");
  // A blank count stays blank instead of turning into a number; "007" becomes "7". The page
  // comparison below is made on text and relies on this, as "05" would otherwise differ from "5".
  for (const char *count : {"СТЦ", "ДКУ"})
    if (!R.Title(count).empty())
      R.TitleSet(count, StrOfInt(IntOfStr(R.Title(count))));
  const int rows = R.Razdel61 ? R.Razdel61->Store.Count() : 0;
  // An edition's own PageCount replaces the 2017 count entirely. In the latter, either of the
  // R2T8ok and R2T9ok ticks is enough for the third argument.
  const int pages =
      E.PageCount ? E.PageCount(R)
                  : f2017::PageCount(R.Ticked("R2T61ok"), rows,
                                     R.Ticked("R2T8ok") || R.Ticked("R2T9ok"), R.Ticked("R2T10ok"));
  if (E.PageCountSet && StrOfInt(pages) != R.Title("СТЦ")) {
    R.TitleSet("СТЦ", StrOfInt(pages));
    MsgOKTextLast("Внимание", "Продолжить",
                  "\rКоличество страниц установлено в \"" + StrOfInt(pages) + "\"\r");
  }
  if (E.CorrectionNotice && IntOfStr(R.Title("НКР")) != 0)
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rКОРРЕКТИРУЮЩАЯ ОТЧЕТНОСТЬ!\r\rНомер корректировки =\"" + R.Title("НКР") +
                      "\".\r");
  const int year = IntOfStr(R.Title("ГОД"));
  // The first row that refuses ends the check with its own text, so the order of Gate decides
  // which message is seen when several apply. The ratios are not run then.
  for (const TGateRow &g : E.Gate)
    if (g.Refuses(year, IntOfStr(R.PeriodCode()))) {
      MsgCancelTextLast("Внимание!", "Отмена", g.Text);
      return false;
    }
  // This is a notice and not a refusal: the check goes on after it. With UpdateFromYear at 2019,
  // the years 2019 and later get the box and 2018 does not.
  if (E.UpdateFromYear != 0 && year >= E.UpdateFromYear)
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rДля " + StrOfInt(E.UpdateFromYear) +
                      " и последующих годов\rВОЗМОЖНО ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r\r"
                      "Обратитесь к обслуживающему персоналу\rили поставщику программы.\r");
  // The values are a local copy, so the added "Rows" entries never reach the window. A list named
  // R2T61 with three rows would appear as RowsR2T61 = "3".
  TFssCheck check(E.CheckLook);
  std::map<std::string, std::string> values = R.ValuesWithTyped();
  // The checks see how many rows each list holds.
  for (const auto &l : R.RowLists)
    values["Rows" + l->Columns.Name] = StrOfInt(l->Store.Count());
  TRatioValues v = f2017::RatioValuesOf(values, RowsOf(R));
  for (const auto &l : R.RowLists)
    v.Lists[l->Columns.Name] = l->Rows();
  // Ratios has no usable default, so an edition that offers the check must set it. The result of
  // the check is whatever its Show returns.
  check.Run(*E.Ratios, v);
  return check.Show(Show);
}

// Builds a snapshot of the window, so the XML writer works on copies. Groups are created as rows
// are added: a list without rows leaves no group under its name.
TXmlData FssXmlDataOf(const TFssReport &Report) {
  TXmlData d;
  // Beside the values the texts as typed, for the forms that count a blank as a value.
  d.Values = Report.ValuesWithTyped();
  for (const std::vector<std::string> &row : RowsOf(Report)) {
    TXmlData item;
    // Rows come in key order, so position i pairs with key i. Reordering Razdel61Keys without the
    // rows would file values under wrong keys.
    for (size_t i = 0; i < row.size(); ++i)
      item.Values[Razdel61Keys()[i].Key] = row[i];
    d.Groups["П61"].push_back(std::move(item));
  }
  // The edition's further lists by name, rows as the list shows them.
  for (const auto &l : Report.RowLists)
    for (const std::vector<std::string> &row : l->Rows()) {
      TXmlData item;
      for (size_t i = 0; i < row.size() && i < l->Columns.Keys.size(); ++i)
        item.Values[l->Columns.Keys[i].Key] = row[i];
      d.Groups[l->Columns.Name].push_back(std::move(item));
    }
  return d;
}

void FssXmlRun(TFssReport &R, const TFssRunEdition &E) {
  // Called with Show as false; a refusal ends the run before anything is logged or disabled. An
  // edition without a check goes straight on.
  if (R.Edition.Check && !R.Edition.Check(R, false))
    return;
  LogWrite(0, "Формирование файла...");
  // Taken before the button is disabled, because Qt moves the focus away from a widget that
  // becomes disabled. QPointer turns null if the widget is destroyed while the file window is
  // open.
  QPointer<QWidget> focused = QApplication::focusWidget();
  QWidget *off = E.XmlDisables.empty() ? nullptr : R.Control(E.XmlDisables);
  if (off)
    off->setEnabled(false);
  {
    // The inner scope destroys the file window before the button is enabled and the focus
    // restored.
    TSpisXml file(&R, *E.F4, FssXmlDataOf(R),
                  F4FileName(R.Title("StrNum"), R.Title("ГОД"), R.PeriodCode()),
                  R.Host.Globals().PathJob);
    file.ModalShow();
  }
  if (off)
    off->setEnabled(true);
  // Comes after the enabling, since the focused control may be that very button and would fail the
  // test while disabled.
  if (off && focused && focused->isEnabled())
    focused->setFocus();
  LogWrite(0, "Формирование файла завершено");
}

void FssPrintRun(TFssReport &R, const TFssRunEdition &E) {
  if (E.PrintLogAlways)
    LogWrite(0, "Печать...");
  // A print that could not be made says so in the log, not that it ended (house decision 7).
  bool told = false;
  // told stays false when the check refuses, and then the closing line is written at the end of
  // this function. An edition with PrintChecks must supply Check as well.
  if (!E.PrintChecks || R.Edition.Check(R, false)) {
    const THeadVar &g = R.Host.Globals();
    told = E.PrintLogAlways;
    // With PrintLogAlways the print run is asked to tell the ending itself, and told keeps the
    // line below from adding a second one.
    RtfPrintRun({g.FilePrint, g.Print, 0,
                 E.PrintLogAlways ? TRtfPrintLog::ClosingTold : TRtfPrintLog::Written},
                [&](TRtfPage &Page) {
                  if (E.PrintWrite)
                    E.PrintWrite(Page, R);
                  else
                    Fss2017Write(Page, *E.Print, R.PrintValues(), RowsOf(R));
                });
  }
  if (E.PrintLogAlways && !told)
    LogWrite(0, "Печать завершена");
}

// Reads the sources, empties the target cells, writes the figures, then runs the row calculations
// and accruals that build on them. Both failure exits come before the emptying, so a failed read
// leaves the old figures in place.
void FssImportRun(TFssReport &R, const TFssRunEdition &E) {
  LogWrite(0, "Импорт...");
  // The button stays disabled while the import runs; the focus goes back where it was.
  QPointer<QWidget> focus = QApplication::focusWidget();
  R.BitBtnImport->setEnabled(false);
  // The destructor does the closing work on each way out, the early returns included. It holds
  // references to R and focus, which are declared earlier and so outlive it.
  const struct TAfter {
    TFssReport &R;
    QPointer<QWidget> &Focus;
    ~TAfter() {
      // Enabled first, because the remembered focus may be this button.
      R.BitBtnImport->setEnabled(true);
      if (Focus && Focus->isEnabled() && Focus->isVisible() && Focus->focusPolicy() != Qt::NoFocus)
        Focus->setFocus();
      LogWrite(0, "Импорт завершен");
    }
  } after{R, focus};
  if (E.Import && E.Import->YearFromField)
    R.Values[dvYear] = R.Title("ГОД");
  MsgOKTextLast("Внимание!", "Продолжить", E.ImportText);
  // Read once, after the notice is closed, and used throughout. It decides whether column B of
  // rows 1 to 4 of T6 and the edition's previous-period cells are emptied, and whether the copies
  // are made at the end.
  const bool previous = R.CheckBoxBefOK->isChecked();
  const THeadVar &g = R.Host.Globals();
  const std::string funds = g.ProductFolder("Vesk10/Data"), staff = g.ProductFolder("Ordel/Data");
  const std::string year = R.Values[dvYear] + "/";
  TImportResult got;
  // The sources are read whole before any cell changes (house decision 12).
  const bool read = E.Import && !funds.empty() &&
                    FssImportRead(*E.Import,
                                  {funds + year + "Init.LXB", funds + year + "DedUzav.LXB",
                                   staff.empty() ? "" : staff + year + "Main.LXB"},
                                  IntOfStr(R.PeriodCode()), previous, got);
  // Tested before read, so that the box naming the sources wins over the general one when both
  // would apply.
  if (!got.Unopened.empty()) {
    // A source that is there but could not be read is named, not called missing (house
    // decision 12).
    FssImportUnopenedTell(got.Unopened);
    if (E.ImportNormalised)
      R.EditsNormalize();
    return;
  }
  // Reached when the edition has no import, when the funds folder is unknown or when the reading
  // fails. A missing staff folder does not by itself lead here: its source is passed as an empty
  // path.
  if (!read) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r");
    LogWrite(0, " Нет БД программ \"Сотрин\" и \"Страхвес\"");
    if (E.ImportNormalised)
      R.EditsNormalize();
    return;
  }
  // The targets are emptied first (empty, not "0.00"), so that a second import gives the same.
  for (const std::string r : {"1", "2", "3", "4"})
    for (const std::string c : {"3", "4", "5", "6", "B"})
      if (c != "B" || previous)
        R.CellTextSet("T6s" + r + "k" + c, "");
  for (const char *k : {"T7s2c1d2", "T7s2c1Sym1", "T7s2c1Sym2", "T7s2c1Sym3", "T7s2c3"})
    R.CellTextSet(k, "");
  if (previous)
    for (const std::string &k : E.ImportPreviousCleared)
      R.CellTextSet(k, "");
  for (const std::string &line : got.Log)
    LogWrite(0, line);
  for (const auto &[key, value] : got.Cells)
    R.CellPut(key, value);
  // The rate as the card gives it ("Заполни" without its item, empty without the card).
  R.CellTextSet("T6s5k3", got.Rate);
  // Runs once the imported cells and the rate are in place, and before rows 3 and 4 of T6 are read
  // back for the monthly accruals.
  RowCalcRun(&R, *E.RowCalcs, *E.Cells, "ButtonR2T6s3k2", R.Edition.Num());
  // The start of the period is figured from the bases the import returned, not from cells of the
  // window.
  if (E.ImportStartAccrual)
    R.CellPut("T7s2c1d1", FssAccrual(got.Rate, got.RateDisabled, got.PrevBase, got.PrevDisabled));
  // Month k takes its bases from column k + 3: month 1 reads T6s3k4 and T6s4k4, month 3 reads
  // T6s3k6 and T6s4k6.
  for (const std::string k : {"1", "2", "3"}) {
    const std::string c = StrOfInt(3 + IntOfStr(k));
    R.CellPut("T7s2c1Sym" + k,
              FssAccrual(got.Rate, got.RateDisabled, R.Cell("T6s3k" + c), R.Cell("T6s4k" + c)));
  }
  // Both calculations follow the monthly accruals, so they see the new Sym cells.
  RowCalcRun(&R, *E.RowCalcs, *E.Cells, "ButtonR2T7s2c1d2", R.Edition.Num());
  RowCalcRun(&R, *E.RowCalcs, *E.Cells, "ButtonR2T7s2c2", R.Edition.Num());
  // The copies come after the calculations so that they take the final values. The difference box
  // belongs to the other case, an unticked box, where the previous-period cell keeps a value that
  // may disagree with the new start accrual.
  if (previous)
    for (const auto &[target, source] : E.ImportPreviousCopies)
      R.CellTextSet(target, R.Cell(source));
  else if (E.ImportStartAccrual && NumStrCompareSigned(R.Cell("T7s2c1d1"), R.Cell("T7s2B")) != 0)
    MsgOKTextLast(
        "Внимание!", "Продолжить",
        "\r\rОбнаружено различие между значениями\rТаб.2 стр.2 \"на начало отчетного периода\" "
        "и\rТаб.2 стр.2 \"Предыдущий период\"\r(" +
            R.Cell("T7s2c1d1") + " <> " + R.Cell("T7s2B") +
            ").\r\rТакое может быть только в том случае,\rесли в предыдущем отчете значение "
            "Таб.2 стр.2\rбыло исправлено вручную (было указано\rзначение, отличающееся от "
            "расчетного).\rЕсли так и должно быть (должно отличаться\rот расчетного), то по "
            "завершении \"Импорта\"\rнужно указать в стр.2 \"на начало...\" такое же "
            "\rзначение, как и в стр.2 \"Предыдущий период\".\r\rЕсли включить расчет полей "
            "\"Предыдущий период\",\rто ошибка исчезнет, но может быть нарушена\rсама "
            "отчетность (в предыдущем отчете отражена\rдругое значение Таб.2 стр.2).\rСейчас "
            "расчет полей \"Предыдущий период\" ОТКЛЮЧЕН!\r\r");
  // Runs after all the cells above are set, so the edition's last steps can read or override any
  // of them.
  if (E.ImportClose)
    E.ImportClose(R);
  // The change mark stays as it was: the program's own fill, as every row button. The box
  // stands over the cells as the import wrote them; the fields' exits run after it.
  MsgOKTextLast("Сообщение", "OK",
                "\rИмпорт данных завершен.\r\rРекомендуется проверить заполнение таблиц!\r");
  if (E.ImportNormalised)
    R.EditsNormalize();
}

} // namespace fss
