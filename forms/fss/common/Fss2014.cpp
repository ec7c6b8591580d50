/*
 * Describes the Form-4 FSS window of this edition as data: its cells, pages, title fields, button
 * calculations, row lists and the carry into the next period. Much is taken from the 2016 form's
 * tables, filtered or adjusted, and the tables that differ are built here. WindowEdition is where
 * the parts meet: it takes a finished cell table and the switches and returns a TFssEdition that a
 * particular form can still adjust. Cell keys such as "T2s7c4" (table, row, column) tie everything
 * together, so a key changed in a cell table must also change in the calculations, the carries and
 * the hooks that name it. The larger tables are built once, on first use, and handed out as const
 * references.
 */
#include "forms/fss/common/Fss2014.h"

#include "forms/common/FormSmallDisabled.h"
#include "forms/common/KindConverter.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssRowDialogs.h"
#include "forms/fss/common/FssRun.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace fss::f2014 {

namespace {

using enum TCellKind;

std::vector<std::string> Numbers(int From, int To) { return KindNumbers(From, To); }

// The 2016 form's cells of the tables it keeps from this form unchanged ("1": "T1s..." and
// "T1m...").
TCellTable Kept(const std::vector<std::string> &Tables) {
  TCellTable kept;
  // The letter after the table number is part of the match, so "1" takes "T1s8c3" but not
  // "T10s1k3" or "T13...", and "4" would not take "T42s1c3". The cells keep the order of the 2016
  // table, whatever the order of Tables.
  for (const TCellKey &c : f2016::Section1Cells())
    for (const std::string &t : Tables)
      if (c.Key.starts_with("T" + t + "s") || c.Key.starts_with("T" + t + "m"))
        kept.push_back(c);
  return kept;
}

// Row 7 is missing because it has no accrual code. The same numbers name the cells ("T2NS1"), the
// edit fields ("EditNS1") and the buttons ("ButtonNS1"), so Table2 and WindowEdition both read
// them from here.
std::vector<std::string> AccrualNumbers() {
  return {"1", "2", "3", "4", "5", "6", "8", "9", "10", "11"};
}

// Table 2, row by row: the count of column 1, the days of column 3, the sums of 4 and 5.
TCellTable Table2() {
  TCellTable t;
  for (int r = 1; r <= 12; ++r) {
    const std::string row = "T2s" + StrOfInt(r) + "c";
    // Rows 5, 6 and 10 to 12 get no cell for column 1 at all, so nothing may refer to a key like
    // "T2s5c1".
    if (r <= 4 || (r >= 7 && r <= 9))
      t.push_back({row + "1", Integer});
    // The total row's days are text, not a number: no button computes them, and WindowEdition
    // makes the field read-only.
    t.push_back({row + "3", r == 12 ? Text : Integer});
    t.push_back({row + "4", Amount});
    t.push_back({row + "5", r == 5 || r == 6 ? Dash : Amount});
  }
  // The accrual codes the import adds into rows 1 to 11 (none for row 7): not kept in the
  // record, each opening starts with the form's texts.
  for (const std::string &n : AccrualNumbers())
    t.push_back({"T2NS" + n, Text, n == "1" ? "3,26" : n == "3" ? "42" : "", false});
  return t;
}

// Tables 4 and 4.1: the total and three months, counts in rows 1 and 2.
TCellTable Table4(const std::string &Table, int Rows) {
  TCellTable t;
  // Table4("41", 6) gives 24 cells, "T41s1c3" to "T41s6c6". The kind depends on the row number
  // alone, so rows 4 and 5 of table 4.1 are amounts, although the share in row 6 is computed from
  // them as row 3's is from rows 1 and 2.
  for (int r = 1; r <= Rows; ++r)
    for (int c = 3; c <= 6; ++c)
      t.push_back({"T" + Table + "s" + StrOfInt(r) + "c" + StrOfInt(c), r <= 2 ? Integer : Amount});
  return t;
}

// Table 5: six groups of three columns (recipients, days, sums) and its fixed "X" cells.
TCellTable Table5() {
  TCellTable t;
  for (int r = 1; r <= 7; ++r)
    for (int c = 3; c <= 20; ++c) {
      // The remainder of c by 3 gives the place in a group: 0 recipients, 1 days, 2 sums. Rows 2
      // to 6 have no values in columns 12 to 14, rows 3 to 6 none from column 18 on, and row 7
      // totals no days, which closes its columns 4, 7, 10, 13, 16 and 19. The button of row 7 in
      // RowCalcsMake leaves out the same six columns.
      const bool dash = (r >= 2 && r <= 6 && c >= 12 && c <= 14) || (r >= 3 && r <= 6 && c >= 18) ||
                        (r == 7 && c % 3 == 1);
      // A dash wins over the column's own kind: "T5s1c5" is an amount and "T5s1c4" a whole number,
      // but "T5s7c4" is a dash.
      t.push_back(
          {"T5s" + StrOfInt(r) + "c" + StrOfInt(c), dash ? Dash : (c % 3 == 2 ? Amount : Integer)});
    }
  return t;
}

// Column c3 holds the row's amount and B the previous period's. Rows 2, 11 and 12 also break their
// amount down: Sym1 to Sym3 add up to d2, and d1 plus d2 gives c3. RowCalcsMake and NextPeriod
// build these same keys from text, so the suffixes must stay in step with them.
TCellTable Table7() {
  return CellTables({
      CellGrid("T7s", Numbers(1, 16), "c3", {""}, Amount),
      CellGrid("T7s", {"1", "2", "10", "11", "12"}, "B", {""}, Amount),
      CellGrid("T7s", {"2", "11", "12"}, "c1", {"d1", "d2", "Sym1", "Sym2", "Sym3"}, Amount),
      CellGrid("T7m", {"1", "2", "3"}, "", {""}, Text),
      CellGrid("T7s12c1pd", {"1", "2", "3"}, "", {""}, Date),
      CellGrid("T7s12c1pn", {"1", "2", "3"}, "", {""}, Text),
  });
}

// The six Integer cells of table 10 (row 1 columns 3 to 6, row 2 columns 7 and 8) are the ones
// WindowEdition names in WholeOnLoad. A column moved from dash to count here has to be added there
// too.
TCellTable Tables8To10() {
  return CellTables({
      CellGrid("T8s", Numbers(1, 8), "c", {"3"}, Integer),
      // Rows 9 and 10 hold the Latin "X" as loaded and saved; the window's design letter was
      // the Cyrillic one, but the card's value is what the window shows and the print writes.
      CellGrid("T8s", {"9", "10"}, "c", {"3"}, FixedX),
      CellGrid("T8s", Numbers(1, 10), "c", {"4"}, Amount),
      CellGrid("T9s", Numbers(1, 5), "c", {"3"}, Integer),
      // The fixed "X" cells of table 10 beside its stored ones.
      CellGrid("T10s1k", {"3", "4", "5", "6"}, "", {""}, Integer),
      CellGrid("T10s1k", {"7", "8"}, "", {""}, Dash),
      CellGrid("T10s2k", {"3", "4", "5", "6"}, "", {""}, Dash),
      CellGrid("T10s2k", {"7", "8"}, "", {""}, Integer),
  });
}

// A row dialog over the values as the list shows them (dates DD.MM.YYYY).
bool DisabledDialog(bool NotesUntilChanged, std::vector<std::string> &Values) {
  // Values travels by position, so this order must equal the key order of List31. Positions 3 and
  // 4 are the two dates, which the loops below convert by index.
  static const std::array<const char *, 10> keys = {"П3_1_Ф",  "П3_1_И", "П3_1_О", "П3_1_Д1",
                                                    "П3_1_Д2", "П3_1_У", "П3_1_у", "П3_1_1",
                                                    "П3_1_2",  "П3_1_3"};
  // The two editions differ in their last flag alone, and NotesUntilChanged picks between them.
  static const kit::TSmallDisabledEdition notesKept = {"Раздел 3.1", 440, 340, keys, true, true},
                                          notesShown = {"Раздел 3.1", 440, 340, keys, true, false};
  const kit::TSmallDisabledEdition &edition = NotesUntilChanged ? notesKept : notesShown;
  TLxBase row;
  // A Values shorter than the key list is allowed: the fields without a value are left unset and
  // come back as empty text after the dialog.
  for (size_t i = 0; i < edition.Keys.size() && i < Values.size(); ++i)
    row.FieldSet(edition.Keys[i], i == 3 || i == 4 ? DateTextToYMD(Values[i], "") : Values[i]);
  kit::TFormSmallDisabled dialog(edition);
  // Values has not been touched up to here, so a cancelled dialog leaves the caller's row as it
  // was.
  if (!dialog.Execute(row))
    return false;
  // The row is rebuilt from the keys, so it comes back with exactly ten values, even if it came in
  // empty.
  Values.clear();
  for (size_t i = 0; i < edition.Keys.size(); ++i) {
    const std::string v = row.FieldGet(edition.Keys[i], "");
    Values.push_back(i == 3 || i == 4 ? YMDToDateText(v, "") : v);
  }
  return true;
}

// Rows("T2", {8, 9}, "c4") gives the operands "T2s8c4" and "T2s9c4", both added.
std::vector<TRowOperand> Rows(const std::string &Table, std::initializer_list<int> Numbers,
                              const std::string &Column) {
  std::vector<TRowOperand> o;
  for (int n : Numbers)
    o.push_back(Plus(Table + "s" + StrOfInt(n) + Column));
  return o;
}

// Each column: the target row := the rows' sum (Float: two decimals).
void Sums(TRowCalcTable &T, const std::string &Button, const std::string &Table, int Target,
          std::initializer_list<int> Numbers, const std::vector<std::string> &Columns,
          bool Float = false, const std::string &Hint = {}) {
  // One entry is made per column and all of them carry the same button name, so a single button
  // stands for the whole row. For row 7 of table 2 with columns 1, 3, 4 and 5 this makes four
  // entries, the first being T2s7c1 = T2s8c1 + T2s9c1.
  for (const std::string &c : Columns)
    T.push_back({.Button = Button,
                 .Target = Table + "s" + StrOfInt(Target) + c,
                 .Operands = Rows(Table, Numbers, c),
                 .Float = Float,
                 .Hint = Hint});
}

// Each column: the target row := the share of Part in Base, in per cent.
void Shares(TRowCalcTable &T, const std::string &Button, const std::string &Table, int Target,
            std::initializer_list<int> Part, int Base, const std::vector<std::string> &Columns) {
  // With Part {2} and Base 1, a row 2 of 30 and a row 1 of 120 give 25 in the target row. The
  // filled Denominator is also what RowCalcsMake later goes by to recognise a share.
  for (const std::string &c : Columns)
    T.push_back({.Button = Button,
                 .Target = Table + "s" + StrOfInt(Target) + c,
                 .Operands = Rows(Table, Part, c),
                 .Denominator = Rows(Table, {Base}, c)});
}

std::vector<std::string> Columns(std::initializer_list<int> Numbers) {
  std::vector<std::string> c;
  for (int n : Numbers)
    c.push_back("c" + StrOfInt(n));
  return c;
}

// The 2016 form's buttons that this form has as they are.
bool KeptButton(const std::string &B) {
  static const std::vector<std::string> kept = {
      "ButtonR1T1s8c2",  "ButtonR1T1s12c2", "ButtonR1T1s18c2", "ButtonR1T3s4c2", "ButtonR1T42s4c2",
      "ButtonR1T43s3c2", "ButtonR1T44s5c2", "ButtonR1T5s3c2",  "ButtonR2T8s1c2", "ButtonR2T8s4c2",
      "ButtonR2T8s7c2",  "ButtonR2T8s10c2", "ButtonR2T9s4c2"};
  // The prefix takes the buttons of table 1 as a whole, except that of row 9. RowCalcsMake adds
  // its own sum of rows 10 and 11 for that one, and letting the 2016 entry through would give the
  // button two calculations for one row.
  return std::find(kept.begin(), kept.end(), B) != kept.end() ||
         (B.starts_with("ButtonR1T1s") && B != "ButtonR1T1s9c2") || B.starts_with("ButtonR1T3s");
}

TRowCalcTable RowCalcsMake() {
  TRowCalcTable t;
  // Each entry is taken as a copy, because its tick and focus are cleared below and the 2016
  // form's own table must stay as it is.
  for (TRowCalc c : f2016::RowCalcs())
    if (KeptButton(c.Button)) {
      // The form has no previous-period tick: table 3's row 4 is computed in B too.
      c.IfTicked.clear();
      // A press fills its cells and leaves the focus where it was.
      c.Focus.clear();
      t.push_back(std::move(c));
    }
  Sums(t, "ButtonR1T1s9c2", "T1", 9, {10, 11}, {"c3"}, true, "(стр.10 + стр.11)");
  Sums(t, "ButtonR1T2s7c2", "T2", 7, {8, 9}, Columns({1, 3, 4, 5}), false, "Сумма стр.8+9");
  // Row 7 is already the sum of rows 8 and 9, so adding those here would count them twice. Column
  // 3 is left out because its total is a read-only text cell.
  Sums(t, "ButtonR1T2s12c2", "T2", 12, {1, 3, 5, 6, 7, 10, 11}, Columns({4, 5}), true,
       "Сумма стр.1+3+5+6+7+10+11");
  Shares(t, "ButtonR1T4s3c2", "T4", 3, {2}, 1, Columns({3, 4, 5, 6}));
  Shares(t, "ButtonR1T41s3c2", "T41", 3, {2}, 1, Columns({3, 4, 5, 6}));
  Shares(t, "ButtonR1T41s6c2", "T41", 6, {5}, 4, Columns({3, 4, 5, 6}));
  // Row 7 has dashes in the days columns, so those are not among the targets.
  Sums(t, "ButtonR1T5s7c2", "T5", 7, {1, 2, 3, 6},
       Columns({3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20}), false, "Расчет (стр.1+2+3+6)");
  // Line 1 of table 6 is a typed line on the form, which its button may fill.
  for (const char *c : {"c3", "c4", "c5"})
    t.push_back({.Button = "ButtonR2T6s1c2",
                 .Target = std::string("T6s1") + c,
                 .Operands = {Plus(std::string("T6s1B") + c), Plus(std::string("T6s2") + c)},
                 .Float = true,
                 .Plain = true});
  // Row 2 is the sum of rows 3 to 5, and the button of row 1 adds it to the previous period's line
  // "1B". With 10, 20 and 30 in rows 3 to 5 and 100 in line "1B", row 2 becomes 60 and row 1
  // becomes 160.
  Sums(t, "ButtonR2T6s2c2", "T6", 2, {3, 4, 5}, Columns({3, 4, 5}), true);
  // These rows are filled in two steps with a button each: first d2 from the three parts, then c3
  // from d1 and d2. With parts 10, 20 and 30 and a d1 of 40, d2 becomes 60 and c3 becomes 100.
  for (int r : {2, 11, 12}) {
    const std::string p = "T7s" + StrOfInt(r) + "c1";
    t.push_back({.Button = "ButtonR2T7s" + StrOfInt(r) + "c1d2",
                 .Target = p + "d2",
                 .Operands = {Plus(p + "Sym1"), Plus(p + "Sym2"), Plus(p + "Sym3")},
                 .Float = true,
                 .Hint = "Рассчитать сумму за отчетный квартал"});
    t.push_back({.Button = "ButtonR2T7s" + StrOfInt(r) + "c2",
                 .Target = "T7s" + StrOfInt(r) + "c3",
                 .Operands = {Plus(p + "d1"), Plus(p + "d2")}});
  }
  // Rows 8 and 14 are the two sides of the balance in Debt7, so they need their totals before the
  // buttons of rows 9 and 15 are of use.
  Sums(t, "ButtonR2T7s8c2", "T7", 8, {1, 2, 3, 4, 5, 6, 7}, {"c3"}, true, "Рассчитать");
  Sums(t, "ButtonR2T7s14c2", "T7", 14, {10, 11, 12, 13}, {"c3"}, false, "Рассчитать");
  // The shares of these forms take a base or a part typed "-" or "-0" as zero.
  for (TRowCalc &c : t)
    c.ZeroAtOwnDecimals = !c.Denominator.empty();
  return t;
}

// The balance of rows 18 and 8 of table 1 (its parts rows 10 and 11), and of rows 14 and 8 of
// table 7 (row 9 when not negative, row 15 its amount otherwise).
const TRowDebt Debt1 = {.Assets = "T1s18c3",
                        .Debts = "T1s8c3",
                        .Fund = "",
                        .Own = "",
                        .Arrears = "",
                        .Month = "",
                        .Parts = {"T1s10c3", "T1s11c3"}};
// Unlike Debt1, this balance names its own result rows instead of parts. With 500 in row 14 and
// 300 in row 8 the 200 goes to row 9; with 300 and 500 it goes to row 15. Equal sides count as not
// negative and so belong to row 9.
const TRowDebt Debt7 = {.Assets = "T7s14c3",
                        .Debts = "T7s8c3",
                        .Fund = "T7s9c3",
                        .Own = "T7s15c3",
                        .Arrears = "",
                        .Month = "",
                        .Parts = {}};

} // namespace

// The table is built at the first call and then stays unchanged, so the reference remains valid
// while the program runs. WindowEdition takes a copy, which a form may change without touching
// this one.
const TRowCalcTable &RowCalcs() {
  static const TRowCalcTable t = RowCalcsMake();
  return t;
}

// These are buttons whose result depends on a comparison and cannot be put as a plain sum or share
// in RowCalcs. The actions capture nothing and read cells, number rules and settings from the
// report's edition at the moment of the press, so a form's later changes to its edition take
// effect here too.
std::vector<TFssEdition::TOwnButton> OwnButtons() {
  const char *const part = "(стр.18 - стр.8), если > 0";
  std::vector<TFssEdition::TOwnButton> b = {
      {"ButtonR1T1s10c2", "10", "TabSheetR1T1",
       [](TFssReport &R) {
         // Rows 10 and 11 are parts of one balance; their two buttons differ only in the part they
         // pass as the target.
         RowDebtRun(&R, Debt1, R.Edition.Cells, "T1s10c3", R.Edition.Num(),
                    R.Edition.RowCalcsAsComputed);
       },
       part},
      {"ButtonR1T1s11c2", "11", "TabSheetR1T1",
       [](TFssReport &R) {
         RowDebtRun(&R, Debt1, R.Edition.Cells, "T1s11c3", R.Edition.Num(),
                    R.Edition.RowCalcsAsComputed);
       },
       part},
      // Row 19 the amount of row 8 above row 18, else "0.00".
      {"ButtonR1T1s19c2", "19", "TabSheetR1T1",
       [](TFssReport &R) {
         // The subtraction works on the cell texts, and the sign is read from the first character
         // of the result. Row 8 of 150.00 and row 18 of 100.00 give 50.00; the other way round the
         // result starts with "-" and "0.00" is written instead.
         const std::string d = R.Edition.Num().NumStrSub(R.Cell("T1s8c3"), R.Cell("T1s18c3"));
         RowResultSet(&R, R.Edition.Cells, "T1s19c3", d.starts_with("-") ? "0.00" : d,
                      R.Edition.Num(), R.Edition.RowCalcsAsComputed);
       },
       "(стр.8 - стр.18), если > 0"},
  };
  // Both buttons run the same balance with no target named, since Debt7 itself says which row
  // takes the amount. Only the button's name, row and hint differ.
  for (const auto &[row, hint] : {std::pair{"9", "Расчет (стр.14-стр.8, если >=0)"},
                                  {"15", "Расчет (стр.8-стр.14, если >=0)"}})
    b.push_back({std::string("ButtonR2T7s") + row + "c2", row, "TabSheetR2T7",
                 [](TFssReport &R) {
                   RowDebtRun(&R, Debt7, R.Edition.Cells, {}, R.Edition.Num(),
                              R.Edition.RowCalcsAsComputed);
                 },
                 hint});
  return b;
}

const TNextPeriodEdition &NextPeriod() {
  static const TNextPeriodEdition e = [] {
    // The 2016 form's quarters and its carries of tables 1 and 3; table 6's row 1 into its
    // previous-period columns and table 7's rows of this form.
    TNextPeriodEdition n = f2016::NextPeriod();
    // The first step is removed by position, so this relies on the 2016 form's list not being
    // empty and on its order. A step put in front there would change what this form drops.
    n.Steps.erase(n.Steps.begin());
    // The 2016 rules for tables 6 and 7 go first, so that the rules added below replace them and
    // do not stand beside them.
    std::erase_if(n.Carry, [](const TCarryRule &C) {
      return C.Target.starts_with("T6") || C.Target.starts_with("T7");
    });
    // The star stands for each entry of Rows in turn: "T6s1Bc3" is filled from "T6s1c3", then
    // columns 4 and 5 likewise.
    n.Carry.push_back({.Target = "T6s1Bc*", .Sources = {"T6s1c*"}, .Rows = {"3", "4", "5"}});
    n.Carry.push_back(
        {.Target = "T7s*B", .Sources = {"T7s*c3"}, .Rows = {"1", "2", "10", "11", "12"}});
    // Rows 2, 11 and 12 take the old c3 a second time, as their new d1. As c3 is d1 plus d2, the
    // new period's amount goes on from the old one: an old c3 of 100 and a new d2 of 60 give 160.
    n.Carry.push_back({.Target = "T7s*c1d1", .Sources = {"T7s*c3"}, .Rows = {"2", "11", "12"}});
    return n;
  }();
  return e;
}

const TCellTable &Table6Cells() {
  static const TCellTable t = [] {
    // Row 1 alone has columns 6 to 10. Line "1B" and rows 2 to 5 stop at column 5, and cells
    // written without a kind take the default of their type.
    TCellTable cells = {{"T6s1c3"},          {"T6s1c4"},           {"T6s1c5"},
                        {"T6s1c6", Tariff},  {"T6s1c7", Integer},  {"T6s1c8", Date},
                        {"T6s1c9", Integer}, {"T6s1c10", Decimal}, {"T6s1Bc3"},
                        {"T6s1Bc4"},         {"T6s1Bc5"}};
    for (const char *row : {"2", "3", "4", "5"})
      for (const char *col : {"c3", "c4", "c5"})
        cells.push_back({std::string("T6s") + row + col});
    return cells;
  }();
  return t;
}

f2016::TFormPage Table6Page(const std::string &ResultHead) {
  const f2016::TTableTexts t = Table6Texts(ResultHead);
  // These names are positions in Head, so their order has to follow the order in which Table6Texts
  // lists its headings, and Head must reach at least the last of them.
  enum {
    name,
    code,
    paid,
    charged,
    all,
    disabled,
    free,
    rate,
    discount,
    surcharge,
    since,
    percent
  };
  // Headings that stand under a common one are joined with it by a colon. That makes ten headings:
  // the row's name and code, then one for each of the cell columns 3 to 10 added below.
  f2016::TFormPage p{"TabSheetR2T6",
                     "Раздел 2.(Таб.&6)",
                     "",
                     {t.Head[name], t.Head[code], t.Head[charged] + ": " + t.Head[all],
                      t.Head[disabled], t.Head[free], t.Head[rate], t.Head[discount],
                      t.Head[surcharge] + ": " + t.Head[since], t.Head[percent], t.Head.back()},
                     {},
                     {}};
  for (int c = 3; c <= 10; ++c)
    p.Columns.push_back("T6s*c" + StrOfInt(c));
  // The line for the previous period goes directly after row 1 and has no number of its own. Its
  // "1B" takes the place of the star in "T6s*c3", which gives the cell "T6s1Bc3".
  for (size_t i = 0; i < t.Names.size(); ++i) {
    const std::string n = StrOfInt(int(i + 1));
    p.Lines.push_back({n, t.Names[i], n, i >= 2});
    if (i == 0)
      p.Lines.push_back({"", "Предыдущий период", "1B", true});
  }
  return p;
}

// Table 6 comes in from the caller, so a form with other columns there can pass its own cells and
// share the rest. Table6Cells gives the usual ones.
TCellTable Cells(const TCellTable &Table6) {
  return CellTables({Kept({"1"}), Table2(), Kept({"3"}), Table4("4", 3), Table4("41", 6),
                     Kept({"42", "43", "44"}), Table5(), Table6, Table7(), Tables8To10()});
}

// TitleKeys has no OKATO entry; a form that shows the field adds this key, and OkatoCardField
// fills it from the organisation's card. The field name "EditOKATO" links the two and must be the
// same in both.
TTitleKey OkatoTitleKey() { return {"OKATO", "EditOKATO", TTitleKind::Digits, "ОКАТО"}; }
TCardField OkatoCardField() { return {"EditOKATO", &TDllOrgs08a::FindOKATOOfCard}; }

// The first text is the key and the second the field's name. Captions and places that differ
// between forms are not edited here but set on a form's own copy, as TitleOfTheForm does.
const std::vector<TTitleKey> &TitleKeys() {
  using enum TTitleKind;
  // clang-format off
  static const std::vector<TTitleKey> keys = {
      {"ULFL", "RadioButtonUL", PayerUL, ""},
      {"StrNum", "EditStrNum", Digits, "Регистрационный номер страхователя"},
      {"ОБСП", "EditStrNumObos", Digits, "Регистрационный номер страхователя (продолжение)"},
      {"БОСС", "EditNameRuk", Text, "Ф.И.О. руководителя, ИП, ФЛ, представителя страхователя"},
      {"Kod_Podch", "EditKod_Podch", Digits, "Код подчиненности"},
      {"INN", "EditINN", Digits, "ИНН"},
      {"KPP", "EditKPP", Kpp, "КПП"},
      {"OGRN", "EditOGRN", Digits, "ОГРН (ОГРНИП)"},
      {"НКР", "EditNomKorr", Digits, "Номер корректиковки", false, "000"},
      {"ПЕР", "ComboBoxPeriod", Period, "Отчетный период"},
      {"МЕЖ", "EditPromRas", Digits, "Отчетный период (номер)"},
      {"ГОД", "EditYear", Digits, "Календарный год"},
      {"OKVED", "EditOKVED", Okved, "ОКВЭД"},
      {"Шифр1", "EditShifr1", Text, "Шифр страхователя"},
      {"Шифр2", "EditShifr2", Text, "Шифр страхователя (2)"},
      {"Шифр3", "EditShifr3", Text, "Шифр страхователя (3)"},
      {"TelIsp", "EditTelIsp", Text, "Номер телефона"},
      {"ЧСЛ", "EditKolRab", Integer, "Численность работников"},
      {"ЖЕН", "EditWomen", Integer, "из них: женщин"},
      {"ИНВ", "EditInval", Integer, "работающих инвалидов"},
      {"ВРУС", "EditRabVred", Integer, "работающих, занятых на работах с вредными и (или) опасными производственными факторами"},
      {"СТЦ", "EditStr", Digits, "Расчет представлен на (стр.)"},
      {"ДКУ", "EditKopDoc", Digits, "с приложением подтверждающих документов или их копий на (листах)"},
      {"УЧН", "ComboBoxUpoln", ComboIndex, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю"},
      {"УЛЧ", "EditDocUpoln", Text, "Документ, подтверждающий полномочия представителя"},
      {"R2OKVED", "EditR2OKVED", Okved, "ОКВЭД (раздел II)"},
  };
  // clang-format on
  return keys;
}

std::vector<THeading> SectionHeadings(const std::string &Section1, const std::string &Section2) {
  return {{"TabSheetR1T1", "LabelR1T1_Top0", Section1},
          {"TabSheetR1T1", "LabelR1T1_Top1",
           "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ НА СЛУЧАЙ ВРЕМЕННОЙ "
           "НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ"},
          {"TabSheetR1T1", "LabelR1T1_Top2", "Таблица 1"},
          {"TabSheetR2T6", "LabelR2T6_Top0", Section2},
          {"TabSheetR2T6", "LabelR2T6_Top1", "БАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
          {"TabSheetR2T6", "LabelR2T6_Top2", "Таблица 6"}};
}

void TitleOfTheForm(std::vector<TTitleKey> &Keys, bool OkvedBands) {
  // A "/" marks a field that continues the one before it, as with the two parts of the
  // registration number.
  TitleWordsSet(Keys, {{"ОБСП", "/"},
                       {"МЕЖ", "/"},
                       {"Шифр2", "/"},
                       {"Шифр3", "/"},
                       {"СТЦ", "Расчет представлен на "},
                       {"ДКУ", "с приложением подтверждающих документов или их копий на"},
                       {"R2OKVED", "ОКВЭД"}});
  // The words after a field complete the caption set above, so the page count reads "Расчет
  // представлен на", the number, then "стр.". OKVED goes to the page of table 1 only with
  // OkvedBands; otherwise its page is left empty.
  TitlePlacesSet(Keys, {{.Key = "OKVED", .Page = OkvedBands ? "TabSheetR1T1" : ""},
                        {.Key = "R2OKVED", .Page = "TabSheetR2T6"},
                        {.Key = "СТЦ", .After = "стр."},
                        {.Key = "ДКУ", .After = "листах"}});
}

const std::vector<TTitleKey> &TickKeys() {
  static const std::vector<TTitleKey> keys = [] {
    std::vector<TTitleKey> k;
    // The field name is the key with "CheckBox" in front, so "R1T2ok" gives "CheckBoxR1T2ok", the
    // name Pages uses for that table's tick. Tables 1, 3, 6 and 7 have no tick.
    for (const char *key : {"R1T2ok", "R1T31ok", "R1T4ok", "R1T41ok", "R1T42ok", "R1T43ok",
                            "R1T44ok", "R1T45ok", "R1T5ok", "R2T8ok", "R2T9ok", "R2T10ok"})
      k.push_back({key, std::string("CheckBox") + key, TTitleKind::Tick});
    return k;
  }();
  return keys;
}

const std::vector<std::string> &Signers() {
  // The order matters: SignerDocShown in WindowEdition goes by the index, 0 and 2 being the two
  // signers without a document.
  static const std::vector<std::string> items = {
      "1-страхователь", "2-уполномоченный представитель страхователя", "3-правопреемник"};
  return items;
}

std::vector<TCellPage> Pages(const TCellTable &Cells, const TPageLayout &Layout) {
  // The third text is the table number as it stands in the cell keys, "41" for table 4.1. Tables
  // 3.1 and 4.5 are not here because they are lists of rows, which RowListPages describes.
  return f2016::PagesOf(Cells,
                        {
                            {"TabSheetR1T1", "Раздел 1 (Таб.&1)", "1", "", "месяцы"},
                            {"TabSheetR1T2", "Таб.&2", "2", "CheckBoxR1T2ok",
                             "Начисления, по которым импортируются данные из программы \"Мирван\""},
                            {"TabSheetR1T3", "Таб.&3", "3", "", ""},
                            {"TabSheetR1T4", "Таб.&4", "4", "CheckBoxR1T4ok", ""},
                            {"TabSheetR1T41", "Таб.4.1", "41", "CheckBoxR1T41ok", ""},
                            {"TabSheetR1T42", "Таб.4.2", "42", "CheckBoxR1T42ok", ""},
                            {"TabSheetR1T43", "Таб.4.3", "43", "CheckBoxR1T43ok", ""},
                            {"TabSheetR1T44", "Таб.4.4", "44", "CheckBoxR1T44ok", ""},
                            {"TabSheetR1T5", "Таб.&5", "5", "CheckBoxR1T5ok", ""},
                            {"TabSheetR2T6", "Раздел 2.(Таб.&6)", "6", "", ""},
                            {"TabSheetR2T7", "Таб.&7", "7", "", "месяцы"},
                            {"TabSheetR2T8", "Таб.&8", "8", "CheckBoxR2T8ok", ""},
                            {"TabSheetR2T9", "Таб.&9", "9", "CheckBoxR2T9ok", ""},
                            {"TabSheetR2T10", "Таб.1&0", "10", "CheckBoxR2T10ok", ""},
                        },
                        Layout);
}

TFssRowColumns List31(bool NotesUntilChanged) {
  TCellTable keys;
  for (const char *k : {"П3_1_Ф", "П3_1_И", "П3_1_О"})
    keys.push_back({k, TCellKind::Text});
  for (const char *k : {"П3_1_Д1", "П3_1_Д2"})
    keys.push_back({k, TCellKind::Date});
  // Two of these keys differ only in the case of the last letter: "П3_1_У" is the total and
  // "П3_1_у" the previous period, so keys must be compared with case. The order of all ten keys
  // has to match the captions below and DisabledDialog.
  for (const char *k : {"П3_1_У", "П3_1_у", "П3_1_1", "П3_1_2", "П3_1_3"})
    keys.push_back({k, TCellKind::Amount});
  // The patents' columns sort and total alike; the names are as wide as names need.
  std::vector<TFssListColumn> look = f2016::List43().Look;
  // The look is a copy of the 2016 list's, adjusted by position, so it must have at least three
  // columns.
  look[0].Least = " ШШШШШШШ ";
  look[1].Least = " ШШШШШШШШШ ";
  look[2].Least.clear();
  return {.Name = "R1T31",
          .Keys = keys,
          .Captions = {" Фамилия ", " Имя ", " Отчество ", "Дата выдачи", "Дата окончания", "ВСЕГО",
                       "Предыдущий", "1 месяц", "2 месяц", "3 месяц"},
          .Dialog =
              [NotesUntilChanged](QWidget *, std::vector<std::string> &Values) {
                // The flag is captured by value, so the dialog function stays valid after List31
                // has returned.
                return DisabledDialog(NotesUntilChanged, Values);
              },
          .Carry = {{"П3_1_у", "П3_1_У"}},
          .Look = look,
          .SelectAdded = false,
          // The sums go back with two decimals whatever a row holds.
          .SavedAsKinds = true,
          .PictureColumn = true,
          .FillerColumn = true};
}

TFssRowColumns List45() {
  // Table 4.5 has the columns of the 2016 form's list 4.3; what changes is the dialog's title and
  // the way its sums are saved.
  TFssRowColumns l = f2016::List43();
  l.Dialog = [](QWidget *Owner, std::vector<std::string> &Values) {
    TFormPatent dialog("Раздел 4.5", Owner);
    dialog.ValuesSet(Values);
    if (!dialog.Execute())
      return false;
    // The row is overwritten only after the dialog was accepted; a cancel returns earlier and
    // leaves it alone.
    Values = dialog.Values();
    return true;
  };
  l.SavedAsKinds = true;
  return l;
}

std::vector<TFssEdition::TRowListPage> RowListPages(bool NotesUntilChanged) {
  // The third text names a page from Pages, the table next to which the list belongs, so a page
  // renamed there must be renamed here.
  return {{"TabSheetR1T31", "Таб.3.1", "TabSheetR1T3", List31(NotesUntilChanged), true},
          {"TabSheetR1T45", "Таб.4.5", "TabSheetR1T44", List45(), true}};
}

std::function<void(TRtfPage &, const TFssReport &)> PrintWriteOf(const TPrintFlags &Flags) {
  // Flags is captured by reference, not copied. The object passed in must live as long as the
  // returned function, so a temporary or a local of the caller will not do.
  return [&Flags](TRtfPage &Page, const TFssReport &R) { PrintWrite(Page, Flags, R); };
}

TFssEdition WindowEdition(const TCellTable &Cells, const TFssSwitches &Switches) {
  TFssEdition e{};
  // The switches are applied to the empty edition first, so whatever is assigned below has the
  // last word over them.
  e.Decide(Switches);
  e.Caption = "Форма-4 ФСС";
  e.Title = TitleKeys();
  e.Ticks = TickKeys();
  e.Periods = {"03", "06", "09", "12"};
  e.Signers = Signers();
  // The representative names his document; the insurer and the successor do not.
  e.SignerDocShown = [](int Item) { return Item != 0 && Item != 2; };
  e.CardFields = f2016::CardFields();
  e.Cells = Cells;
  e.Pages = Pages(Cells, Switches.PageLayout);
  e.RowCalcs = RowCalcs();
  e.RowCalcCaption = f2016::RowCalcCaption;
  e.OwnButtons = OwnButtons();
  // The buttons of the accrual codes are added after the form's own ones, one set for the numbers
  // of AccrualNumbers.
  for (TFssEdition::TOwnButton &b : f2016::AccrualCodeButtons(AccrualNumbers()))
    e.OwnButtons.push_back(std::move(b));
  // The accrual codes' fields stand grey beside their closed buttons.
  for (const std::string &n : AccrualNumbers()) {
    e.Disabled.push_back("ButtonNS" + n);
    e.Grey.push_back("EditNS" + n);
  }
  // Table 2's total of days is a read-only cell of the form, kept as the card has it.
  e.ReadOnly.push_back("EditR1T2s12c3");
  // Table 10's counts are whole numbers after every load, an empty one "0".
  e.WholeOnLoad = {"T10s1k3", "T10s1k4", "T10s1k5", "T10s1k6", "T10s2k7", "T10s2k8"};
  // Table 1's row 8 spells out its sum in its caption's hint.
  e.Hints = {{"LabelR1T1s8c1", "(стр.1 + стр.2 + стр.3 + стр.4 + стр.5 + стр.6 + стр.7)"}};
  e.RowLists = RowListPages(Switches.DateNotesUntilChanged);
  // The bottom buttons' hints as the 2011 to 2014 forms give them.
  e.CheckHint = "Проверка отчетности";
  e.XmlHint = "Формирование XML-файла";
  e.OKHint = "Завершить и сохранить все изменения";
  e.CancelHint = "Завершить с отменой всех изменений";
  e.Check = [](TFssReport &R, bool Show) { return CheckRun(R, Show); };
  // Each form steps into its next period in its own way (or not at all): its file sets it.
  return e;
}

} // namespace fss::f2014
