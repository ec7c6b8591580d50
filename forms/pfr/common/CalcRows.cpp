/*
 * Runs the row buttons of a calculation by looking a button's name up in rule tables and writing
 * the result back into the window's cells. CalcRowsCommon builds the shared tables,
 * CalcRunsOfReduced adds the reduced tariffs' runs, and RowButtonRun carries out whichever rule
 * matches. The window's cells are the only working state: a rule reads the texts that stand there,
 * so a row has to be computed after the rows it is made of, and the focus moves largely follow
 * that order. Razdel1FromRazdel2 and CalcAccrualsOfRecords fill section 1 from the section 2 lists
 * by clearing cells first and then adding block after block.
 */
#include "forms/pfr/common/CalcRows.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace pfr {

namespace {

// The section 1 columns that accruals are added into. Columns "3" and "4" are left out because
// Razdel1FromRazdel2 gives them one fixed text, so rows 114 and 110 are not summed there either.
const std::vector<const char *> AccrualColumns = {"2a", "5", "6", "7"};

// The section 2 column that feeds each accrual row of section 1.
const std::array<std::pair<const char *, const char *>, 5> AccrualRows = {{
    {"K3", "110"},
    {"K3b", "11B"},
    {"K4", "111"},
    {"K5", "112"},
    {"K6", "113"},
}};

// Column suffixes of sections 2.2 and 2.3, joined to a key after "k": "R22s" + "223" + "k" + "3b".
// The total column "3" is among them, so the base and rate rules fill it from the totals above it,
// not by adding the months.
const std::vector<std::string> Columns22 = {"3", "3b", "4", "5", "6"};

// Each column is computed from the terms as they stand in the window, so a term that is itself a
// sum must be up to date: 114 before 110, 110 before 130, and 130 and 140 before 150.
void SumRun(TCalcForm &F, const TSumRule &R, bool Normalized) {
  for (const char *c : R.Columns) {
    F.CellSet(Section1Key(R.Row, c), SumRuleValue(F, R, c));
    if (Normalized)
      CellNormalize(F, Section1Key(R.Row, c));
  }
  FocusTo(F, R.Focus);
}

// Row 120 is emptied first, so with section 4 unticked no earlier amounts stay in it; the
// normalizing at the end runs in both cases.
void Row120Run(TCalcForm &F, const TCalcRows &Rows) {
  for (const auto &[column, key] : Rows.Row120Of4)
    F.CellSet(Section1Key("120", column), "");
  if (F.Ticked("R4ok")) {
    const TRowStore &s = F.List4->Store();
    for (const auto &[column, key] : Rows.Row120Of4)
      F.CellSet(Section1Key("120", column), F.List4->Total(key, F.Edition.Numbers));
    // Adds on top of the section totals and must follow the loop that sets them, which would
    // overwrite it. With a "R4_ПФч1" total of 300 and one row of code 1 holding 50 in "R4_ПФч21",
    // the cell of suffix "5" ends as 350. Rows of other codes add nothing here.
    for (int row = 0; row < s.Count(); ++row) {
      const int32_t code = IntOfStr(s.Value(row, "R4_Код"));
      if (code != 1 && code != 2)
        continue;
      const std::string key = Section1Key("120", code == 1 ? "5" : "6");
      F.CellSet(key, F.Edition.Numbers.NumStrAdd(F.Cell(key), s.Value(row, "R4_ПФч21")));
    }
  }
  for (const auto &[column, key] : Rows.Row120Of4)
    CellNormalize(F, Section1Key("120", column));
  FocusTo(F, "ButtonR1s121k2");
}

void Row121Run(TCalcForm &F) {
  F.CellSet(Section1Key("121", "2a"), F.List4->Total("R4_ПФп", F.Edition.Numbers));
  F.CellSet(Section1Key("121", "3"), F.List4->Total("R4_ПФс568000", F.Edition.Numbers));
  CellNormalize(F, Section1Key("121", "2a"));
  CellNormalize(F, Section1Key("121", "3"));
  FocusTo(F, "ButtonR1s130k2");
}

// "<": the total of the row is the previous period and the three months.
bool TotalRun(TCalcForm &F, const std::string &Button) {
  // The row is the text between "Button" and the last "k": "ButtonR22s220k3b" gives "R22s220".
  // What follows the "k" plays no part.
  const size_t k = Button.rfind('k');
  if (Button.rfind("Button", 0) != 0 || k == std::string::npos || k < 6)
    return false;
  const std::string row = Button.substr(6, k - 6);
  // RowButtonRun tries this function last, with names no table knows. A row that lacks one of the
  // five edits is refused before anything is written, and that false becomes the caller's answer.
  for (const char *c : {"k3", "k3b", "k4", "k5", "k6"})
    if (!F.Edit("Edit" + row + c))
      return false;
  F.CellSet(row + "k3", F.Edition.Numbers.NumStrSum4(F.Cell(row + "k3b"), F.Cell(row + "k4"),
                                                     F.Cell(row + "k5"), F.Cell(row + "k6")));
  return true;
}

const std::vector<const char *> AllColumns = {"2a", "3", "4", "5", "6", "7"};

// Rows 341 and 342 are brought to whole roubles before the share is taken, so row 343 agrees with
// the amounts shown. Row 344 takes no part in the share and is only put into integer form.
void Share343Run(TCalcForm &F) {
  for (const char *key : {"R34s341k3", "R34s341k4", "R34s342k3", "R34s342k4"})
    CellRub(F, key);
  for (const char *c : {"k3", "k4"})
    F.CellSet(std::string("R34s343") + c,
              IncomeShare(F.Edition.Numbers, F.Cell(std::string("R34s341") + c),
                          F.Cell(std::string("R34s342") + c)));
  for (const char *key : {"R34s344k3", "R34s344k4"})
    CellInteger(F, key);
}

void Share363Run(TCalcForm &F) {
  CellRub(F, "R36s361k3");
  CellRub(F, "R36s362k3");
  const std::string total = F.Cell("R36s361k3");
  // A zero total leaves row 363 empty here, unlike IncomeShare, which answers "0.00000" or
  // "100.00000" in that case.
  F.CellSet("R36s363k3", !F.IsZero(total)
                             ? F.Edition.Numbers.StrOfFloat(
                                   5, F.Edition.Numbers.FloatOfStr(F.Cell("R36s362k3")) /
                                          F.Edition.Numbers.FloatOfStr(total) * 100)
                             : "");
}

void Share375Run(TCalcForm &F) {
  for (const char *row : {"371", "372", "373", "374"})
    for (const char *c : {"c3", "c4"})
      CellRub(F, std::string("R37s") + row + c);
  // The part is the sum of rows 372 to 374 and the total is row 371: with 1000 in 371 and 200, 300
  // and 250 below it, row 375 gets 75 with five decimals. The rounding loop above must come first,
  // as the sum reads the rounded cells.
  for (const std::string c : {"c3", "c4"}) {
    const std::string sum = F.Edition.Numbers.NumStrSum3(
        F.Cell("R37s372" + c), F.Cell("R37s373" + c), F.Cell("R37s374" + c));
    F.CellSet("R37s375" + c, IncomeShare(F.Edition.Numbers, F.Cell("R37s371" + c), sum));
  }
}

} // namespace

// Rewrites the cell's text with two decimals, reading and writing it by the edition's number
// rules. It works on the edit itself, so a key without an edit is passed over.
void CellNormalize(TCalcForm &F, const std::string &Key) {
  const TLxNumRules &n = F.Edition.Numbers;
  if (QLineEdit *e = F.Edit("Edit" + Key))
    TextSet(e, n.StrOfFloat(2, n.FloatOfStr(TextOf(e))));
}

void CellRub(TCalcForm &F, const std::string &Key) {
  F.CellSet(Key, F.Edition.Numbers.StrOfFloat(0, F.Edition.Numbers.FloatOfStr(F.Cell(Key))));
}

void CellInteger(TCalcForm &F, const std::string &Key) {
  if (QLineEdit *e = F.Edit("Edit" + Key))
    EditIntegerNormalize(e);
}

// A rule with nowhere to go passes null, as row 150's does. A control that is absent, disabled or
// takes no focus leaves the focus where it was.
void FocusTo(TCalcForm &F, const char *Name) {
  if (!Name)
    return;
  QWidget *w = F.Control(Name);
  if (w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
    w->setFocus();
}

void Share323Run(TCalcForm &F) {
  for (const char *c : {"k3", "k4", "k5", "k6"}) {
    CellInteger(F, std::string("R32s321") + c);
    CellInteger(F, std::string("R32s322") + c);
    F.CellSet(std::string("R32s323") + c,
              IncomeShare(F.Edition.Numbers, F.Cell(std::string("R32s321") + c),
                          F.Cell(std::string("R32s322") + c)));
  }
}

void Share33Run(TCalcForm &F, const char *Base, const char *Part, const char *Into, bool Counts) {
  for (const char *c : {"k3", "k3b", "k4", "k5", "k6"}) {
    const std::string base = std::string("R33s") + Base + c, part = std::string("R33s") + Part + c;
    // Both cells are rewritten before the share is computed, so it is taken from the values the
    // user then sees.
    for (const std::string &key : {base, part})
      (Counts ? CellInteger : CellNormalize)(F, key);
    F.CellSet(std::string("R33s") + Into + c,
              IncomeShare(F.Edition.Numbers, F.Cell(base), F.Cell(part)));
  }
}

// With Minus set only Plus[0] is read, and the result is Plus[0] less Minus. Without it Plus must
// hold two or three rows: any size but two reaches the last return, which reads three entries
// unchecked.
std::string SumRuleValue(const TCalcForm &F, const TSumRule &R, const std::string &C) {
  if (R.Minus)
    return F.Edition.Numbers.NumStrSub(F.Cell(Section1Key(R.Plus[0], C)),
                                       F.Cell(Section1Key(R.Minus, C)));
  if (R.Plus.size() == 2)
    return F.Edition.Numbers.NumStrAdd(F.Cell(Section1Key(R.Plus[0], C)),
                                       F.Cell(Section1Key(R.Plus[1], C)));
  return F.Edition.Numbers.NumStrSum3(F.Cell(Section1Key(R.Plus[0], C)),
                                      F.Cell(Section1Key(R.Plus[1], C)),
                                      F.Cell(Section1Key(R.Plus[2], C)));
}

int Section1ColumnNumber(const TCalcForm &F, const std::string &Column) {
  const std::vector<std::string> &columns = F.Edition.Section1Columns;
  // The suffix's position plus 3. A suffix the edition does not list gives the number after its
  // last column, so pass only listed ones.
  return int(std::find(columns.begin(), columns.end(), Column) - columns.begin()) + 3;
}

std::array<std::string, 5> Razdel24Totals(const TCalcForm &F, int Code) {
  const TRowStore &b = F.List24->Store();
  int last = -1;
  // Runs through all blocks without stopping, so that the last one of the code wins; earlier
  // blocks of the same code are not added in.
  for (int block = 0; block < b.Count(); ++block)
    if (IntOfStr(b.Value(block, "R24Osn")) == Code)
      last = block;
  std::array<std::string, 5> sums;
  if (last < 0)
    return sums;
  // The sums keep the order of AccrualRows, which Razdel1FromRazdel2 relies on when it pairs both
  // by index. Entry 0 adds "R24S244K3", "R24S250K3" and so on to "R24S268K3", and goes to row 110.
  for (size_t i = 0; i < AccrualRows.size(); ++i) {
    std::string sum(1, '0');
    for (const char *r : {"244", "250", "256", "262", "268"}) {
      std::string key = "R24S";
      key.append(r).append(AccrualRows[i].first);
      sum = F.Edition.Numbers.NumStrAdd(sum, b.Value(last, key));
    }
    sums[i] = std::move(sum);
  }
  return sums;
}

std::string IncomeShare(const TLxNumRules &Numbers, const std::string &Total,
                        const std::string &Part) {
  // Zero as rounded, so that a "-0.00" or a text of no number is not divided by.
  if (Numbers.NumStrIsZeroRounded(Total))
    return Numbers.NumStrIsZeroRounded(Part) ? "0.00000" : "100.00000";
  // The total is not zero here. A part of 25 in a total of 200 gives 12.5, written with five
  // decimals.
  return Numbers.StrOfFloat(5, Numbers.FloatOfStr(Part) / Numbers.FloatOfStr(Total) * 100);
}

std::string IncomeShare(const std::string &Total, const std::string &Part) {
  return IncomeShare(NumRulesStandard, Total, Part);
}

// The first match wins, in the order sums, bases, rates, Runs, rows 120 and 121, then the "<"
// totals. An edition can therefore replace row 120 or 121 through Runs, but an entry there for a
// button that Sums, Bases or Rates already name is never reached.
bool RowButtonRun(TCalcForm &F, const TCalcRows &Rows, const std::string &Name) {
  for (const TSumRule &r : Rows.Sums)
    if (Name == r.Button) {
      SumRun(F, r, Rows.SumsNormalized);
      return true;
    }
  for (const TBaseRule &r : Rows.Bases)
    if (Name == r.Button) {
      const std::string s = std::string(r.Section) + "s";
      for (const std::string &c : Columns22)
        F.CellSet(s + r.Base + "k" + c,
                  F.Edition.Numbers.NumStrSub(F.Cell(s + r.Payments + "k" + c),
                                              F.Cell(s + r.Free + "k" + c)));
      FocusTo(F, r.Focus);
      return true;
    }
  for (const TRateRule &r : Rows.Rates)
    if (Name == r.Button) {
      // Trimmed: a year pasted with a blank before it would read as no year and take the
      // other years' rate (fault mended: a plainly wrong result).
      const int32_t year = IntOfStr(TextTrimmedOf(F.EditYear));
      // Whole per cents, by the year in the window. For 2014 section R22 takes 6, so a base of
      // 1000 in row 223 gives 60 with two decimals in row 224. The base row must have been
      // computed before.
      const int rate = year == 2013 ? r.Rates[0] : year == 2014 ? r.Rates[1] : r.Rates[2];
      const std::string s = std::string(r.Section) + "s";
      for (const std::string &c : Columns22)
        F.CellSet(s + r.Target + "k" + c,
                  F.Edition.Numbers.StrOfFloat(
                      2, F.Edition.Numbers.FloatOfStr(F.Cell(s + r.Base + "k" + c)) * rate / 100));
      FocusTo(F, r.Focus);
      return true;
    }
  if (const auto it = Rows.Runs.find(Name); it != Rows.Runs.end()) {
    it->second(F);
    return true;
  }
  if (Name == "ButtonR1s120k2")
    Row120Run(F, Rows);
  else if (Name == "ButtonR1s121k2")
    Row121Run(F);
  else
    return TotalRun(F, Name);
  return true;
}

// Rows.AccrualsFixed must not be null here; an edition that leaves it null sets Accruals, and
// ButtonR1_R2Click then does not come this way.
void Razdel1FromRazdel2(TCalcForm &F, const TCalcRows &Rows) {
  for (const auto &[column, row] : AccrualRows) {
    // The cells serve as running sums below, so they have to be reset first; otherwise a second
    // press of the button would add the same accruals again.
    for (const char *c : AccrualColumns)
      F.CellSet(Section1Key(row, c), "0.00");
    F.CellSet(Section1Key(row, "3"), Rows.AccrualsFixed);
    F.CellSet(Section1Key(row, "4"), Rows.AccrualsFixed);
  }
  const TRowStore &t = F.List21->Store();
  // Every block of the list is added in: blocks with 100 and 20 in "R2S205K3" and 50 and 0 in
  // "R2S206K3" bring row 110, column "2a", to 170.
  for (int block = 0; block < t.Count(); ++block)
    for (const auto &[column, row] : AccrualRows) {
      const std::string c = column;
      const std::string pension = Section1Key(row, "2a"), medical = Section1Key(row, "7");
      F.CellSet(pension, F.Edition.Numbers.NumStrSum3(F.Cell(pension), t.Value(block, "R2S205" + c),
                                                      t.Value(block, "R2S206" + c)));
      F.CellSet(medical,
                F.Edition.Numbers.NumStrAdd(F.Cell(medical), t.Value(block, "R2S215" + c)));
    }
  // The last block of each basis code gives its totals; a code without a block empties them.
  for (const auto &[code, column] : {std::pair{1, "5"}, std::pair{2, "6"}}) {
    const std::array<std::string, 5> sums = Razdel24Totals(F, code);
    for (size_t i = 0; i < AccrualRows.size(); ++i)
      F.CellSet(Section1Key(AccrualRows[i].second, column), sums[i]);
  }
  // Adds the additional tariff's contributions to the section 2.4 totals, so it must follow the
  // loop that sets columns "5" and "6". The key's "K4" becomes the window's "k4": a 2.4 sum of 500
  // and 40 in "R22s224k4" make 540 in row 111, column "5".
  for (const auto &[section, row24, column] :
       {std::tuple{"R22", "224", "5"}, std::tuple{"R23", "234", "6"}}) {
    if (!F.Ticked(std::string(section) + "ok"))
      continue;
    for (const auto &[c, row] : AccrualRows) {
      std::string suffix = c;
      suffix[0] = 'k';
      const std::string key = Section1Key(row, column);
      F.CellSet(key, F.Edition.Numbers.NumStrAdd(
                         F.Cell(key), F.Cell(std::string(section) + "s" + row24 + suffix)));
    }
  }
  // Row 114 is summed only now, when rows 111 to 113 are final. Row 110 needs no run, having taken
  // its own column K3 above. The rule also moves the focus to the button of row 110.
  RowButtonRun(F, Rows, "ButtonR1s114k2");
  for (const auto &[c, row] : AccrualRows)
    for (const char *column : AccrualColumns)
      CellNormalize(F, Section1Key(row, column));
}

// The first text of an entry is the name RowButtonRun looks up, so it must match a rule's button
// exactly. The "<" buttons have no rule and are answered by TotalRun. A section without buttons
// gets an empty list.
std::vector<TRowButton> CalcRowButtonsCommon(const std::string &Section) {
  if (Section == "1")
    return {{"ButtonR1s110k2", "110", "110"}, {"ButtonR1s114k2", "114", "114"},
            {"ButtonR1s120k2", "120", "120"}, {"ButtonR1s121k2", "121", "121"},
            {"ButtonR1s130k2", "130", "130"}, {"ButtonR1s140k2", "140", "140"},
            {"ButtonR1s144k2", "144", "144"}, {"ButtonR1s150k2", "150", "150"}};
  if (Section == "R22")
    return {{"ButtonR22s220k3b", "<", "220"},  {"ButtonR22s221k3b", "<", "221"},
            {"ButtonR22s223k3b", "<", "223"},  {"ButtonR22s224k3b", "<", "224"},
            {"ButtonR22s223k2", "223", "223"}, {"ButtonR22s224k2", "224", "224"}};
  if (Section == "R23")
    return {{"ButtonR23s230k3b", "<", "230"},  {"ButtonR23s231k3b", "<", "231"},
            {"ButtonR23s233k3b", "<", "233"},  {"ButtonR23s234k3b", "<", "234"},
            {"ButtonR23s233k2", "233", "233"}, {"ButtonR23s234k2", "234", "234"}};
  if (Section == "R34")
    return {{"ButtonR34s343k2", "343", "343"}};
  if (Section == "R36")
    return {{"ButtonR36s363k2", "363", "363"}};
  if (Section == "R37")
    return {{"ButtonR37s375c2", "375", "375"}};
  return {};
}

// Copies AccrualColumns and AllColumns, which are filled during start-up, so it must not be called
// from another file's static initializer, where they may still be empty.
TCalcRows CalcRowsCommon(const TCalcRowsSwitches &Switches) {
  TCalcRows r(Switches);
  // The last text of each rule leads to the next step: 114, 110, then 120 and 121 by their own
  // functions, then 130; and 144, 140, 150. Row 150 is 130 less 140.
  r.Sums = {
      {"ButtonR1s114k2", "114", {"111", "112", "113"}, nullptr, AccrualColumns, "ButtonR1s110k2"},
      {"ButtonR1s110k2", "110", {"11B", "114"}, nullptr, AccrualColumns, "ButtonR1s120k2"},
      {"ButtonR1s130k2", "130", {"100", "110", "120"}, nullptr, AllColumns, "Edit1_14B_2a"},
      {"ButtonR1s144k2", "144", {"141", "142", "143"}, nullptr, AllColumns, "ButtonR1s140k2"},
      {"ButtonR1s140k2", "140", {"14B", "144"}, nullptr, AllColumns, "ButtonR1s150k2"},
      {"ButtonR1s150k2", "150", {"130"}, "140", AllColumns, nullptr},
  };
  r.Bases = {
      {"ButtonR22s223k2", "R22", "220", "221", "223", "ButtonR22s224k2"},
      {"ButtonR23s233k2", "R23", "230", "231", "233", "ButtonR23s234k2"},
  };
  r.Rates = {
      {"ButtonR22s224k2", "R22", "223", "224", "EditR22s225k3b", {4, 6, 9}},
      {"ButtonR23s234k2", "R23", "233", "234", "EditR23s235k3b", {2, 4, 6}},
  };
  // Row 120 column by column from the section 4 totals; the "ч.2.1" amounts of a row go
  // to column 6 or 7 by its code.
  r.Row120Of4 = {{"2a", "R4_ПФ"},  {"3", "R4_ПФс"},  {"4", "R4_ПФн"},
                 {"5", "R4_ПФч1"}, {"6", "R4_ПФч2"}, {"7", "R4_ОМС"}};
  r.Buttons = CalcRowButtonsCommon;
  r.Runs = {{"ButtonR34s343k2", Share343Run},
            {"ButtonR36s363k2", Share363Run},
            {"ButtonR37s375c2", Share375Run}};
  return r;
}

// Any answer but OK leaves the cells untouched. An edition's Accruals replaces the common way
// entirely; the two are not combined.
void ButtonR1_R2Click(TCalcForm &F, const TCalcRows &Rows) {
  if (MsgOKCancelTextLast("Внимание!", "Взять", "Отменить",
                          "\rВзять начисления из Разделов 2?\r") != mrOK)
    return;
  if (Rows.Accruals)
    Rows.Accruals(F);
  else
    Razdel1FromRazdel2(F, Rows);
}

namespace {

// Row 383: the share of 382 in 381, 384 as a whole number.
void Share383Run(TCalcForm &F) {
  for (const char *c : {"c3", "c4"}) {
    CellRub(F, std::string("R38s381") + c);
    CellRub(F, std::string("R38s382") + c);
    F.CellSet(std::string("R38s383") + c,
              IncomeShare(F.Edition.Numbers, F.Cell(std::string("R38s381") + c),
                          F.Cell(std::string("R38s382") + c)));
    CellRub(F, std::string("R38s384") + c);
  }
}

} // namespace

std::vector<TRowButton> CalcRowButtonsOfReduced(const std::string &Section) {
  if (Section == "R32")
    return {{"ButtonR32s323k2", "323", "323"}};
  if (Section == "R33")
    return {{"ButtonR33s334k3b", "<", "334"},
            {"ButtonR33s335k3b", "<", "335"},
            {"ButtonR33s333k2", "333", "333"},
            {"ButtonR33s336k2", "336", "336"}};
  if (Section == "R38")
    return {{"ButtonR38s383c2", "383", "383"}};
  if (Section == "R34" || Section == "R36" || Section == "R37")
    return CalcRowButtonsCommon(Section);
  return {};
}

// Assigning by name replaces an entry already there, so an edition's own version of one of these
// buttons has to be set after this call.
void CalcRunsOfReduced(TCalcRows &R) {
  R.Runs["ButtonR32s323k2"] = Share323Run;
  R.Runs["ButtonR33s333k2"] = [](TCalcForm &F) { Share33Run(F, "331", "332", "333", true); };
  R.Runs["ButtonR33s336k2"] = [](TCalcForm &F) { Share33Run(F, "334", "335", "336", false); };
  R.Runs["ButtonR38s383c2"] = Share383Run;
}

// Cleared must include the three Into columns, since amounts are added to what the cells hold and
// a repeated run would otherwise count them twice. Unlike Razdel1FromRazdel2, this neither sums
// row 114 nor normalizes the cells.
void CalcAccrualsOfRecords(TCalcForm &F, const std::vector<const char *> &Cleared,
                           const char *Empty, const TAccrualColumns &Into) {
  // The section 2 column that feeds each accrual row of section 1.
  const std::pair<const char *, const char *> accruals[] = {
      {"K3", "110"}, {"K3b", "11B"}, {"K4", "111"}, {"K5", "112"}, {"K6", "113"}};
  for (const auto &[column, row] : accruals)
    for (const char *c : Cleared)
      F.CellSet(Section1Key(row, c), Empty);
  const TRowStore &t = F.List21->Store();
  for (int record = 0; record < t.Count(); ++record)
    for (const auto &[column, row] : accruals) {
      const std::string k = column;
      const std::string insurance = Section1Key(row, Into.Insurance),
                        funded = Section1Key(row, Into.Funded),
                        medical = Section1Key(row, Into.Medical);
      F.CellSet(insurance,
                F.Edition.Numbers.NumStrSum3(F.Cell(insurance), t.Value(record, "R2S250" + k),
                                             t.Value(record, "R2S252" + k)));
      F.CellSet(funded, F.Edition.Numbers.NumStrAdd(F.Cell(funded), t.Value(record, "R2S251" + k)));
      F.CellSet(medical,
                F.Edition.Numbers.NumStrAdd(F.Cell(medical), t.Value(record, "R2S276" + k)));
    }
}

} // namespace pfr
