// The import of the 2014 form (and the older forms of one table 3.1): tables 1 and 3 from the
// funds product, the disabled persons' list, table 2 from the payroll product's totals.
#include "forms/common/Host.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssCells.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace fss::f2014 {

namespace {

using enum TImportFigure;

std::vector<TImportTarget> Targets() {
  std::vector<TImportTarget> t;
  const auto months = [](const std::string &Row) {
    return std::vector<std::string>{Row + "Sym1", Row + "Sym2", Row + "Sym3"};
  };
  const auto columns = [](const std::string &Row) {
    return std::vector<std::string>{Row + "c4", Row + "c5", Row + "c6"};
  };
  ImportTargetRow(t, Pays, "T3s1c3", columns("T3s1"));
  ImportTargetRow(t, Free, "T3s2c3", columns("T3s2"));
  ImportTargetRow(t, AboveLimit, "T3s3c3", columns("T3s3"));
  ImportTargetRow(t, WithinLimit, "T3s5c3", columns("T3s5"), {}, "03");
  ImportTargetRow(t, Benefit, "T1s15c3", months("T1s15c1"), "T1s15c1d1");
  ImportTargetRow(t, Contribution, "T1s2c3", months("T1s2c1"), "T1s2c1d1");
  return t;
}

// Table 2's rows by their accrual code lists: rows 1 to 4 count the cases (row 3 only where
// the form counts the maternity cases) and add the days, the others count the payments; rows 8
// and 9 count each recipient once.
TPayrollEdition Payroll(bool MaternityCases) {
  TPayrollEdition e;
  for (const char *n : {"1", "2", "3", "4", "5", "6", "8", "9", "10", "11"}) {
    const std::string row = std::string("T2s") + n, r = n;
    const bool cases = r.size() == 1 && r <= "4", recipients = r == "8" || r == "9";
    e.Rows.push_back(
        {.Codes = "T2NS" + r,
         .Count = (cases && (r != "3" || MaternityCases)) || recipients ? row + "c1" : "",
         .Days = row + "c3",
         .DaysCounted = !cases,
         .Sum = row + "c4",
         .Recipients = recipients});
  }
  // Rows 1 and 3 hold their part-timers' rows 2 and 4; row 7 is the sum of rows 8 and 9.
  for (const auto &[total, part] : {std::pair{"T2s1", "T2s2"}, {"T2s3", "T2s4"}}) {
    if (total != std::string("T2s3") || MaternityCases)
      e.Derived.push_back({.Target = std::string(total) + "c1",
                           .Sources = {std::string(part) + "c1"},
                           .Integer = true,
                           .Replaced = false});
    for (const char *c : {"c3", "c4"})
      e.Derived.push_back({.Target = std::string(total) + c,
                           .Sources = {std::string(part) + c},
                           .Integer = false,
                           .Replaced = false});
  }
  e.Derived.push_back(
      {.Target = "T2s7c1", .Sources = {"T2s8c1", "T2s9c1"}, .Integer = true, .Replaced = true});
  for (const char *c : {"c3", "c4"})
    e.Derived.push_back({.Target = std::string("T2s7") + c,
                         .Sources = {std::string("T2s8") + c, std::string("T2s9") + c},
                         .Integer = false,
                         .Replaced = true});
  return e;
}

// Table 1 rows 2 and 15, table 2 rows 1 to 11, table 3 rows 1 to 5. The "X" of column 5 in
// table 2 rows 5 and 6 goes too: the import leaves those cells empty until the next opening.
std::vector<std::string> Cleared() {
  std::vector<std::string> k;
  for (const char *r : {"2", "15"})
    for (const char *d : {"c1d1", "c1Sym1", "c1Sym2", "c1Sym3", "c3"})
      k.push_back(std::string("T1s") + r + d);
  for (int r = 1; r <= 11; ++r)
    for (const char *c : {"c1", "c3", "c4", "c5"})
      if (!(c == std::string("c1") && (r == 5 || r == 6 || r >= 10)))
        k.push_back("T2s" + StrOfInt(r) + c);
  for (int r = 1; r <= 5; ++r)
    for (const char *c : {"c3", "c4", "c5", "c6"})
      k.push_back("T3s" + StrOfInt(r) + c);
  return k;
}

// A list row of table 3.1 as stored: names, dates, sums with two decimals.
std::vector<std::string> DisabledRow(const TImportDisabled &D, const TLxNumRules &Num) {
  std::vector<std::string> row = {D.Surname,
                                  D.Name,
                                  D.Patronymic,
                                  D.Start,
                                  D.End,
                                  Num.StrOfFloat(2, D.Total),
                                  Num.StrOfFloat(2, D.Previous)};
  for (long double m : D.Months)
    row.push_back(Num.StrOfFloat(2, m));
  return row;
}

} // namespace

TImportEdition ImportEdition(const TImportYear &Y) {
  const TLxNumRules &Num = *Y.NumRules;
  TImportEdition e{.Sections = {.InitRule = TFundsSettingsRule::SecondRecord,
                                .Limit = Y.Limit,
                                .ScaleBook = {}, // the scale goes by the person's tariff
                                .TariffRows = {},
                                .TariffScaleBook = "FssTax",
                                .Targets = Targets(),
                                .Rates = Y.Rates,
                                .RatesRequired = Y.RatesRequired,
                                .ScaleOptional = Y.ScaleOptional,
                                .SignedBase = Y.SignedBase,
                                .DisabledTariff = "03",
                                .PersonLog = Y.PersonLog,
                                .NumRules = &Num,
                                .PersonnelRequired = Y.PersonnelRequired},
                   .Payroll = Payroll(Y.MaternityCases),
                   .Cleared = Cleared(),
                   .MissingText = Y.MissingText,
                   .MissingLog = Y.MissingLog,
                   .MonthBoxes = Y.MonthBoxes,
                   .PayrollAsMade = Y.PayrollAsMade};
  e.Payroll.NumRules = &Num;
  e.Payroll.KindsFile = Y.KindsFile;
  e.Payroll.UnlistedEachKind = Y.UnlistedEachKind;
  return e;
}

void ImportRun(TFssReport &R, const TImportEdition &E) {
  R.BitBtnImport->setFocus();
  R.BitBtnImport->setEnabled(false);
  const THeadVar &g = R.Host.Globals();
  const std::string funds = g.ProductFolder("Vesk10/Data"), staff = g.ProductFolder("Ordel/Data"),
                    payroll = g.ProductFolder("Mirvan/Data");
  // The sources lie under the document's year, which only the check takes from the year field;
  // the certificates are matched against the year field as it reads now.
  const std::string year = R.Values[dvYear], period = R.PeriodCode();
  const TImportSources sources{"", funds.empty() ? "" : funds + year + "/DedUzav.LXB",
                               staff.empty() ? "" : staff + year + "/Main.LXB"};
  TImportSectionsResult got;
  TPayrollResult pay;
  // Every source is read before anything in the window changes (house decision 12).
  const bool persons = FssImportSectionsRead(E.Sections, sources, period, year, TextOf(R.EditYear),
                                             false, static_cast<const THeadVarFss &>(g), got);
  // The accrual lists as typed: a blank belongs to the code it stands beside.
  const auto codes = [&R](const std::string &Key) {
    const QLineEdit *e = CellEdit(&R, Key);
    return e ? TextOf(e) : std::string();
  };
  const bool read =
      persons && FssPayrollRead(E.Payroll, payroll, year, IntOfStr(period), codes, pay);
  const std::string unopened = persons ? pay.Unopened : got.Unopened;
  if (!read && unopened.empty()) {
    MsgCancelTextLast("Внимание!", "Отмена", E.MissingText);
    LogWrite(0, E.MissingLog);
  } else if (!read) {
    // A source that is there but cannot be read ends the import with its name, the window as
    // it was.
    FssImportUnopenedTell(unopened);
  } else {
    const int p = IntOfStr(period);
    for (const char *t : {"T1m", "T7m"})
      for (int m = 1; m <= 3; ++m)
        R.CellPut(std::string(t) + StrOfInt(m), MonthNameOfNumber(p - 3 + m));
    // Emptied, not put in their cells' forms ("0" of a count the import then leaves alone).
    for (const std::string &k : E.Cleared)
      R.CellTextSet(k, "");
    for (const std::string &line : got.Log)
      LogWrite(0, line);
    for (const auto &[key, add] : got.Adds)
      R.CellPut(key, R.Edition.Num().StrOfFloat(2, R.Edition.Num().FloatOfStr(R.Cell(key)) + add));
    for (const auto &[key, value] : pay.Cells)
      if (QLineEdit *cell = E.PayrollAsMade ? CellEdit(&R, key) : nullptr)
        cell->setText(CpToQt(value));
      else
        R.CellPut(key, value);
    if (TFssRowList *list = R.RowList("R1T31")) {
      list->Store.Clear();
      std::vector<TRowStore::TRow> rows;
      for (const TImportDisabled &d : got.Disabled)
        rows.push_back(DisabledRow(d, R.Edition.Num()));
      list->Store.Append(rows);
      list->Sort();
      list->Show();
    }
    // The program's own fill, repeatable from its sources: the change mark stays as it was.
    std::string missing;
    // A month's own box names its file whether it was there or not.
    const auto monthFile = [](const std::string &F) {
      return F.substr(F.find_last_of(OsPathSep) + 1).starts_with("PayTotals");
    };
    for (const std::vector<std::string> *m : {&got.Missing, &pay.Missing})
      for (const std::string &f : *m)
        if (!(E.MonthBoxes && m == &pay.Missing && monthFile(f)))
          missing += (missing.empty() ? "" : "\r") + OsNativePath(f);
    if (!missing.empty())
      MsgOKTextLast("", "OK", missing);
    const auto unlisted = [&pay](int Month) {
      for (size_t i = 0; i < pay.Unlisted.size(); ++i)
        if (Month == 0 || pay.UnlistedMonth[i] == Month)
          MsgOKTextLast("Ошибка !!! ", "OK",
                        " Не указана строка куда записывать-" + pay.Unlisted[i]);
    };
    if (!E.MonthBoxes)
      unlisted(0);
    else
      for (int m = 1; m <= std::min(IntOfStr(period), 12); ++m) {
        unlisted(m);
        // The month's file named with the platform's separator: users see native paths
        // (the architecture's rule of paths), "/PayTotals01.lxb".
        MsgOKTextLast("", "OK",
                      std::string(1, OsPathSep) + "PayTotals" + StrPadLeft(StrOfInt(m), '0', 2) +
                          ".lxb");
      }
    MsgOKTextLast("Сообщение", "OK", "\rИмпорт данных завершен.\r");
  }
  R.BitBtnImport->setEnabled(true);
  R.BitBtnImport->setFocus();
}

} // namespace fss::f2014
