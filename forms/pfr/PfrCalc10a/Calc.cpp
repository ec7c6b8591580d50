/*
 * Computes cells of the form when one of its buttons is pressed, and lists the buttons that each
 * page gets. The tables Totals and RatesButtons feed both sides: RowButtonsOf and ColumnButtonsOf
 * turn them into buttons, and RowButtonRun finds the entry again by the button's name. The chosen
 * routine reads cells as text under "section_row_column" keys, calculates through Num and writes
 * the result back into the form. Nothing computed is kept here between calls, so a result depends
 * on what the cells hold at that moment.
 */
#include "forms/pfr/PfrCalc10a/Calc.h"

#include "forms/pfr/PfrCalc10a/Tables.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>

#include <algorithm>
#include <array>
#include <tuple>

namespace pfrcalc10a {

namespace {

const TLxNumRules &Num = NumRulesDigits;

// Target := the sum of Plus less the sum of Minus, column by column.
struct TTotal {
  // Section and Row make up both the button's name and the key of the target cells; Caption is
  // just the text on the button.
  const char *Caption, *Section, *Row;
  std::vector<const char *> Plus, Minus;
};
// The order counts: Section1AccrualsFill turns the position into the last digit of the source
// rows, so "3" takes 241 and "6" takes 244.
const std::vector<const char *> Columns1 = {"3", "4", "5", "6"};
const std::vector<const char *> ColumnsB = {"3", "B", "4", "5", "6"};
const std::vector<const char *> Columns5 = {"3", "4"};

// An entry runs alone and does not refresh the totals it reads. Row 230 takes 200, 210 and 216 as
// they stand, so after a change in 201 the button of 200 has to be run before that of 230.
const TTotal Totals[] = {
    {"114", "1", "114", {"111", "112", "113"}, {}},
    {"110", "1", "110", {"114", "11B"}, {}},
    {"130", "1", "130", {"100", "110", "120"}, {}},
    {"144", "1", "144", {"141", "142", "143"}, {}},
    {"140", "1", "140", {"144", "14B"}, {}},
    {"150", "1", "150", {"130"}, {"140"}},
    {"200", "2", "200", {"201", "202"}, {}},
    {"210", "2", "210", {"211", "212"}, {}},
    {"216", "2", "216", {"217", "218"}, {}},
    {"220", "2", "220", {"201"}, {"211", "214", "217"}},
    {"221", "2", "221", {"202"}, {"212", "215", "218"}},
    {"230", "2", "230", {"200"}, {"210", "216"}},
    {"300", "3", "300", {"301", "302"}, {}},
    {"310", "3", "310", {"311", "312"}, {}},
    {"316", "3", "316", {"317", "318"}, {}},
    {"320", "3", "320", {"301"}, {"311", "314", "317"}},
    {"321", "3", "321", {"302"}, {"312", "315", "318"}},
    {"330", "3", "330", {"300"}, {"310", "316"}},
    {"350", "3", "350", {"351", "352"}, {}},
    {"360", "3", "360", {"361", "362"}, {}},
    {"363", "3", "363", {"364", "365"}, {}},
    {"370", "3", "370", {"351"}, {"361", "364"}},
    {"371", "3", "371", {"352"}, {"362", "365"}},
    {"380", "3", "380", {"350"}, {"360", "363"}},
    {"530", "5", "530", {"510"}, {"520"}},
};

// Sections 2 and 3 fall through to the five columns with B. A further section added to Totals
// would get them too unless it is named here.
const std::vector<const char *> &ColumnsOf(const std::string &Section) {
  return Section == "1" ? Columns1 : Section == "5" ? Columns5 : ColumnsB;
}

// Section "1" and row "114" give "Button1_114_2". The ending "_2" keeps a total's button apart
// from the "<" button of the same row, which is named without it.
std::string ButtonName(const TTotal &T) {
  return std::string("Button") + T.Section + "_" + T.Row + "_2";
}

// The page a section's cells stand on.
std::string PageOf(const std::string &Section) {
  // Section 5 stands on page 6, because page 5 holds rows of section 4.
  return Section == "1" ? "1" : Section == "5" ? "6" : Section;
}

// "2", "241" and "3" give "2_241_3"; the edit field of that cell has the same name with "Edit" in
// front.
std::string Key(const std::string &Section, const std::string &Row, const std::string &Column) {
  return Section + "_" + Row + "_" + Column;
}

// The rows to subtract are summed first and taken off in one step. For row 220 with 201 = 100 and
// 211, 214, 217 = 10, 5, 5 the column gets 100 - 20 = 80.
void TotalRun(pfr::TCalcForm &F, const TTotal &T) {
  for (const char *c : ColumnsOf(T.Section)) {
    std::string v = "";
    for (const char *p : T.Plus)
      v = Num.NumStrAdd(v, F.Cell(Key(T.Section, p, c)));
    std::string minus = "";
    for (const char *m : T.Minus)
      minus = Num.NumStrAdd(minus, F.Cell(Key(T.Section, m, c)));
    F.CellSet(Key(T.Section, T.Row, c), T.Minus.empty() ? v : Num.NumStrSub(v, minus));
  }
}

// Column 3 := B + 4 + 5 + 6 of the row "section_row".
void PeriodTotalRun(pfr::TCalcForm &F, const std::string &Row) {
  // RowButtonRun passes on whatever follows "Button" in a name it does not know, so the row is
  // first proved to have all five fields. If one is missing, no cell is touched.
  for (const char *c : {"_3", "_B", "_4", "_5", "_6"})
    if (!F.Edit("Edit" + Row + c))
      return;
  F.CellSet(Row + "_3", Num.NumStrSum4(F.Cell(Row + "_B"), F.Cell(Row + "_4"), F.Cell(Row + "_5"),
                                       F.Cell(Row + "_6")));
}

std::string Whole(const std::string &Text) { return Num.StrOfFloat(0, Num.FloatOfStr(Text)); }

// Part as a percentage of Base: 50 of 200 gives 25. The division is unguarded, so the callers test
// the base for zero beforehand.
std::string Share(const std::string &Part, const std::string &Base, int Decimals) {
  return Num.StrOfFloat(Decimals, Num.FloatOfStr(Part) / Num.FloatOfStr(Base) * 100);
}

// Rows 423 and 426 test column 3 at its own decimals, the other columns and row 429 rounded.
void Share42Run(pfr::TCalcForm &F, const char *Part, const char *Base, const char *Into,
                bool OwnDecimals3) {
  for (const char *c : ColumnsB) {
    const std::string base = F.Cell(Key("4", Base, c));
    // A base that counts as zero empties the target cell, so no older share stays behind and
    // nothing is divided by it. In column 4 a base of 0.40 rounds to 0 and leaves the share blank.
    const bool nonZero =
        OwnDecimals3 && std::string(c) == "3" ? Num.NumStrNonZeroRounded(base) : Whole(base) != "0";
    F.CellSet(Key("4", Into, c),
              nonZero ? Share(F.Cell(Key("4", Part, c)), base, 0) : std::string());
  }
}

void Share432Run(pfr::TCalcForm &F) {
  // Row 431 is rounded in the form before the share is taken, so the percentage agrees with the
  // figure shown. With 431 = 1000.60 and 430 = 2000 the cell becomes 1001 and the share 50.05.
  F.CellSet("4_3_431_3", Whole(F.Cell("4_3_431_3")));
  const std::string base = F.Cell("4_3_430_3");
  F.CellSet("4_3_432_3",
            Num.NumStrNonZeroRounded(base) ? Share(F.Cell("4_3_431_3"), base, 5) : std::string());
}

void Share437Run(pfr::TCalcForm &F) {
  // Both rows are made whole first, which is why the base can then be compared with "0" as plain
  // text.
  F.CellSet("4_4_435_3", Whole(F.Cell("4_4_435_3")));
  F.CellSet("4_4_436_3", Whole(F.Cell("4_4_436_3")));
  const std::string base = F.Cell("4_4_435_3");
  F.CellSet("4_4_437_3", base != "0" ? Share(F.Cell("4_4_436_3"), base, 5) : std::string());
}

// The three contribution buttons of section 2: their columns and question's heading. Each
// stands under the columns it computes, so that the two "Расчет..." tell apart by their place.
struct TRatesButton {
  const char *Name, *Caption;
  std::vector<const char *> Columns;
  const char *Heading;
};
const TRatesButton RatesButtons[] = {
    {"Button2_Calc3", "Расчет...", {"3"}, "\rВыполнить расчет начисленных страховых взносов"},
    {"Button2_CalcB",
     "Расчет...",
     {"B"},
     "\rВыполнить расчет начисленных страховых взносов\rПРЕДЫДУЩЕГО ПЕРИОДА"},
    {"Button2_Calc",
     "Расчет по ставкам...",
     {"4", "5", "6"},
     "\rВыполнить расчет начисленных страховых взносов"},
};

// Looks up the six rates for the year and tariff code, shows them in a question, and on consent
// fills rows 241 to 244 in the columns of the pressed button. Any other answer leaves the cells
// alone.
void RatesRun(pfr::TCalcForm &F, const TRatesButton &B) {
  TRates r;
  const std::string code = QtToCp(F.Combo("ComboBoxKod")->currentText());
  // The year as the field holds it: the integer it begins with.
  if (!RatesOf(IntOfStr(TextOf(F.EditYear)), IntOfStr(code), r))
    MsgCancelTextLast("Сообщение", "Отменить", "\rДля 2012 и последующих годов отключено!\r");
  const std::string text = std::string(B.Heading) + "\rпо установленным ставкам для кода тарифа (" +
                           code + ")?\rПФР для 1966 и старше: " + r[0] + "%, " + r[1] +
                           "%\rПФР для 1967 и моложе: " + r[2] + "%, " + r[3] +
                           "%\rФФОМС: " + r[4] + "%\rТФОМС: " + r[5] + "%\r";
  if (MsgOKCancelTextLast("Внимание!", "Выполнить", "Отменить", text) != mrOK)
    return;
  const auto rate = [&r](size_t I) { return Num.FloatOfStr(r[I]); };
  const auto at = [&F](const char *Row, const char *C) {
    return Num.FloatOfStr(F.Cell(Key("2", Row, C)));
  };
  const auto money = [](long double X) { return Num.StrOfFloat(2, X); };
  // Rows 220, 221 and 230 must be up to date, as they are read and not recalculated. With the
  // general rates of 2011 and 220 = 1000, 221 = 2000, 230 = 3000: 241 = 260 + 400 = 660, 242 = 0 +
  // 120 = 120, 243 = 93 and 244 = 60.
  for (const char *row : {"241", "242", "243", "244"})
    for (const char *c : B.Columns) {
      const std::string r0 = row;
      long double v = 0;
      if (r0 == "241")
        v = at("220", c) * rate(0) / 100 + at("221", c) * rate(2) / 100;
      else if (r0 == "242")
        v = at("220", c) * rate(1) / 100 + at("221", c) * rate(3) / 100;
      else
        v = rate(r0 == "243" ? 4 : 5) * at("230", c) / 100;
      F.CellSet(Key("2", row, c), money(v));
    }
}

// Rows of section 1 and the section 2 and 3 columns they take.
const std::pair<const char *, const char *> AccrualRows[] = {
    {"110", "3"}, {"11B", "B"}, {"111", "4"}, {"112", "5"}, {"113", "6"}};

} // namespace

bool RatesOf(int Year, int Code, TRates &R) {
  struct TRow {
    int Year;
    std::vector<int> Codes;
    TRates Rates;
  };
  // The first row of a year is its general rate.
  static const TRow Table[] = {
      {2010, {}, {"20", "0", "14", "6", "1.1", "2"}},
      {2010, {2}, {"15.8", "0", "9.8", "6", "1.1", "1.2"}},
      {2010, {3, 5}, {"14", "0", "8", "6", "0", "0"}},
      {2010, {4}, {"10.3", "0", "4.3", "6", "0", "0"}},
      {2011, {}, {"26", "0", "20", "6", "3.1", "2"}},
      {2011, {2, 3, 4}, {"16", "0", "10", "6", "1.1", "1.2"}},
      {2011, {6, 8, 36}, {"8", "0", "2", "6", "2", "2"}},
      {2011, {7}, {"18", "0", "12", "6", "3.1", "2"}},
      {2011, {9}, {"20", "0", "14", "6", "1.1", "2"}},
      {2011, {10}, {"14", "0", "8", "6", "0", "0"}},
  };
  // The fallback is set first and stays when the table has no row for the year.
  R = {"26", "0", "20", "6", "5.1", "0"};
  bool known = false;
  for (const TRow &row : Table) {
    if (row.Year != Year)
      continue;
    // The first row of the year is taken whatever the code, later ones when they list it. For
    // 2011, code 8 ends with the row of 6, 8 and 36, while code 1 keeps the general rates. A
    // general row must therefore stay first within its year.
    if (!known || std::find(row.Codes.begin(), row.Codes.end(), Code) != row.Codes.end())
      R = row.Rates;
    known = true;
  }
  // Tells that the year is known, not that the code was listed.
  return known;
}

std::vector<pfr::TRowButton> RowButtonsOf(const std::string &Page) {
  struct TButton {
    std::string Page, Name, Caption, Row;
  };
  // Built once and kept, so the strings behind the c_str() pointers handed out below outlive the
  // call. The vector is complete before the first pointer is taken; growing it later could move
  // them.
  static const std::vector<TButton> all = [] {
    std::vector<TButton> b;
    for (const TTotal &t : Totals)
      b.push_back({PageOf(t.Section), ButtonName(t), t.Caption, t.Row});
    // Page and section differ for rows 427 and 428. The name "Button4_427" is built from the
    // section, so PeriodTotalRun arrives at "Edit4_427_3".
    for (const auto &[page, section, rows] :
         {std::tuple{"2", "2", Rows2()}, std::tuple{"3", "3", Rows3()},
          std::tuple{"5", "4", std::vector<std::string>{"427", "428"}}})
      for (const std::string &row : rows)
        b.push_back({page, std::string("Button") + section + "_" + row, "<", row});
    for (const char *row : {"423", "426", "429"})
      b.push_back({"5", std::string("Button4_") + row + "_2", row, row});
    b.push_back({"7", "Button4_3_432_2", "432", "432"});
    b.push_back({"8", "Button4_4_437_2", "437", "437"});
    return b;
  }();
  std::vector<pfr::TRowButton> buttons;
  for (const TButton &b : all)
    if (b.Page == Page)
      buttons.push_back({b.Name.c_str(), b.Caption.c_str(), b.Row.c_str()});
  return buttons;
}

// A button is placed by its first column and the number of columns it spans: {"4", "5", "6"}
// becomes "4" and 3. The columns of an entry therefore have to be neighbours on the form.
std::vector<pfr::TColumnButton> ColumnButtonsOf(const std::string &Page) {
  std::vector<pfr::TColumnButton> buttons;
  if (Page == "2")
    for (const TRatesButton &b : RatesButtons)
      buttons.push_back({b.Name, b.Caption, b.Columns.front(), int(b.Columns.size())});
  return buttons;
}

// True means that the name was accepted, not that a cell changed: a declined question or a row
// without the needed fields gives true as well.
bool RowButtonRun(pfr::TCalcForm &F, const std::string &Name) {
  for (const TTotal &t : Totals)
    if (Name == ButtonName(t)) {
      TotalRun(F, t);
      return true;
    }
  for (const TRatesButton &b : RatesButtons)
    if (Name == b.Name) {
      RatesRun(F, b);
      return true;
    }
  // The full names must be tried before the "Button" prefix. Otherwise "Button4_423_2" would be
  // taken for a row "4_423_2" and its share never computed.
  if (Name == "Button4_423_2")
    Share42Run(F, "422", "421", "423", true);
  else if (Name == "Button4_426_2")
    Share42Run(F, "425", "424", "426", true);
  else if (Name == "Button4_429_2")
    Share42Run(F, "428", "427", "429", false);
  else if (Name == "Button4_3_432_2")
    Share432Run(F);
  else if (Name == "Button4_4_437_2")
    Share437Run(F);
  else if (Name.rfind("Button", 0) == 0 && Name.size() > 6)
    PeriodTotalRun(F, Name.substr(6));
  else
    return false;
  return true;
}

void Section1AccrualsFill(pfr::TCalcForm &F) {
  for (size_t c = 0; c < Columns1.size(); ++c) {
    // The column of section 1 selects the source row and the row of section 1 selects the source
    // column. For column "6" the digit is 4, so 1_111_6 = 2_244_4 + 3_344_4 + 3_394_4.
    const std::string kind = StrOfInt(int32_t(c) + 1);
    for (const auto &[row, from] : AccrualRows)
      F.CellSet(Key("1", row, Columns1[c]),
                Num.NumStrAdd(Num.NumStrAdd(F.Cell(Key("2", "24" + kind, from)),
                                            F.Cell(Key("3", "34" + kind, from))),
                              F.Cell(Key("3", "39" + kind, from))));
  }
  // Has to come last, as it adds up the rows 111 to 113 just written. Row 110 is not derived from
  // it here but comes from column 3 of the sources.
  RowButtonRun(F, "Button1_114_2");
}

void Button1_From2_3Click(pfr::TCalcForm &F) {
  if (MsgOKCancelTextLast("Внимание!", "Взять", "Отменить",
                          "\rВзять начисления из Разделов 2 и 3?\r") == mrOK)
    Section1AccrualsFill(F);
}

} // namespace pfrcalc10a
