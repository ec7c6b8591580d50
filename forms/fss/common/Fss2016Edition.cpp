/*
 * Assembles what the 2016 form's window runs on: its edition record, its check sections, its page
 * count and the rules for moving to the next period. WindowEdition gathers cells, pages, ticks,
 * headings and buttons into one record; the buttons hold callbacks that run later, on the report
 * passed to them. The debt split of table 1 is computed here from cell texts, while table 7's is
 * described by a set of cell keys and handed to RowDebtRun. WindowRatios and WindowEdition both
 * take a Table61 flag, and a caller has to pass the same value to both to keep the tick and its
 * checks together. EarlyRatios starts from WindowRatios and alters only presentation and wording.
 */
#include "forms/fss/common/Fss2016Edition.h"

#include "forms/common/KindConverter.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxStr.h"

#include <map>

namespace fss::f2016 {

namespace {

// The balance buttons of table 7: "9" and "19" the balance, "10" and "11" its parts. As every
// row button, they leave the report's change mark alone.
TFssEdition::TOwnButton DebtButton(const std::string &Row, const std::string &Part,
                                   const std::string &Hint) {
  return {"ButtonR2T7s" + Row + "c2", Row, "TabSheetR2T7",
          [Part](TFssReport &R) {
            // Part is captured by value because the callback outlives this call. Cells, number
            // rules and the rounding choice are read from the report's own edition when the button
            // is pressed. An empty Part asks for the balance, a key such as "T7s10c3" for that one
            // part.
            RowDebtRun(&R, Debt(), R.Edition.Cells, Part, R.Edition.Num(),
                       R.Edition.RowCalcsAsComputed);
          },
          Hint};
}

// Table 1's debt split, run by "9" and "19".
TFssEdition::TOwnButton SplitButton(const std::string &Row, const std::string &Hint) {
  return {"ButtonR1T1s" + Row + "c2", Row, "TabSheetR1T1",
          [](TFssReport &R) {
            // Table1Debt returns its complete list before the first CellSet, so no written cell
            // can influence a figure still being computed.
            for (const auto &[key, value] :
                 Table1Debt([&R](const std::string &Key) { return R.Cell(Key); }))
              CellSet(&R, R.Edition.Cells, key, value);
          },
          Hint};
}

// Rows 10 and 11 of table 1 are filled by its debt split; their buttons do nothing.
TFssEdition::TOwnButton ShownButton(const std::string &Row) {
  return {"ButtonR1T1s" + Row + "c2", Row, "TabSheetR1T1", [](TFssReport &) {},
          "(стр.18 - стр.8), если > 0"};
}

} // namespace

const TCellTable &WindowCells() {
  // Built on the first call and then shared, so the returned reference stays valid while the
  // program runs.
  static const TCellTable cells = Cells(TCellKind::Decimal);
  return cells;
}

const TRowCalcTable &WindowRowCalcs() {
  static const TRowCalcTable t = RowCalcs();
  return t;
}

const std::vector<std::string> &Signers() {
  static const std::vector<std::string> items = {
      "1 - страхователь", "2 - уполномоченный представитель страхователя", "3 - правопреемник"};
  return items;
}

// Splits the difference of rows 18 and 8 into rows 9 to 11 when it is zero or more, otherwise into
// rows 19 and 20. Get receives full keys such as "T1s18c3"; nothing is written here, the caller
// stores the returned pairs.
std::vector<std::pair<std::string, std::string>>
Table1Debt(const std::function<std::string(const std::string &Key)> &Get) {
  std::map<std::string, std::string> rows = {
      {"9", ""}, {"10", ""}, {"11", ""}, {"19", ""}, {"20", ""}};
  const auto c = [&Get](const std::string &Key) { return Get("T1s" + Key); };
  // The sign of this text picks the branch. With 500 in row 18 and 300 in row 8, d is 200 and
  // becomes row 9; with the two swapped, d is -200 and row 19 gets 200.
  const std::string d = NumStrSub(c("18c3"), c("8c3"));
  if (!d.starts_with("-")) {
    // Row 11 is worked out only if the quarter's expenses exceed its accruals; otherwise it stays
    // empty and row 10 takes all of row 9.
    rows["9"] = d;
    // The months whose expenses stay below their accruals leave the excess aside.
    if (NumStrCompare(c("15c1d2"), c("2c1d2")) > 0) {
      // Sums the shortfalls month by month, so an overspent month does not offset another.
      // Accruals of 300, 250, 250 against expenses of 250, 350, 300 give 50, from the first month
      // alone.
      std::string t = "0.00";
      for (const char *m : {"1", "2", "3"}) {
        const std::string accrued = c(std::string("2c1Sym") + m),
                          spent = c(std::string("15c1Sym") + m);
        if (NumStrCompare(spent, accrued) < 0)
          t = NumStrAdd(t, NumStrSub(accrued, spent));
      }
      // Continuing that example, 120 in row 16 less 50 leaves 70 for row 11. A negative result
      // leaves the row empty.
      t = NumStrSub(c("16c1d2"), t);
      if (!t.starts_with("-"))
        rows["11"] = t;
    }
    // Row 10 is what remains of row 9: 200 less 70 is 130. If row 11 is larger than row 9, row 10
    // stays empty.
    const std::string u = NumStrSub(rows["9"], rows["11"]);
    if (!u.starts_with("-"))
      rows["10"] = u;
  } else {
    // Drops the minus sign, so the debt is stored as a positive amount.
    rows["19"] = d.substr(1);
    // Row 20 is the part of the debt above the third month's accruals: a debt of 200 against 150
    // gives 50, while against 250 it stays empty.
    const std::string v = NumStrSub(rows["19"], c("2c1Sym3"));
    if (!v.starts_with("-"))
      rows["20"] = v;
  }
  std::vector<std::pair<std::string, std::string>> out;
  // All five rows are returned, also those the branch left empty, so figures from an earlier run
  // with the opposite sign are overwritten.
  for (const char *r : {"9", "10", "11", "19", "20"})
    out.push_back({std::string("T1s") + r + "c3", StrOfFloat(2, FloatOfStr(rows[r]))});
  return out;
}

// The entries of Parts are the same keys that table 7's buttons "10" and "11" pass as their part;
// change them together.
const TRowDebt &Debt() {
  static const TRowDebt d{.Assets = "T7s18c3",
                          .Debts = "T7s8c3",
                          .Fund = "T7s9c3",
                          .Own = "T7s19c3",
                          .Arrears = "T7s20c3",
                          .Month = "T7s2c1Sym3",
                          .Parts = {"T7s10c3", "T7s11c3"}};
  return d;
}

void BottomRowSet(TFssEdition &E) {
  E.PrintButton = "BitBtnRtf";
  E.PrintHint = "Формирование и просмотр документа";
  E.CheckHint = "Проверка отчетности";
  E.XmlHint = "Формирование XML-файла";
  E.OKHint = "Завершить и сохранить все изменения";
  E.CancelHint = "Завершить с отменой всех изменений";
}

TFssEdition WindowEdition(bool Table61, const TFssSwitches &Switches) {
  TFssEdition e{};
  e.Decide(Switches);
  e.Caption = "Форма-4 ФСС";
  BottomRowSet(e);
  e.Title = TitleKeys();
  // Without table 6.1 its tick is left out, while the other ticks keep their order.
  for (const TTitleKey &k : TickKeys())
    if (Table61 || k.Key != "R2T61ok")
      e.Ticks.push_back(k);
  e.Periods = {"", "03", "06", "09", "12"};
  // The order of this list matters: the test below goes by position from 0, so 1 is the
  // representative, and 0 and 2 are the insurer and the successor.
  e.Signers = Signers();
  // Only the representative (or no choice yet) names the document of his powers.
  e.SignerDocEnabled = [](int Item) { return Item != 0 && Item != 2; };
  e.CardFields = CardFields();
  // The accrual codes' "Начисления" have no action (the codes are typed): they stand disabled.
  // Table 1's "10" and "11" stay enabled though they do nothing: rows 10 and 11 come from the
  // debt split.
  e.Disabled = {"CheckBoxR2T6Budjet"};
  for (const std::string &n : AccrualCodeNumbers())
    e.Disabled.push_back("ButtonNS" + n);
  e.LegacySigner = "УЧН";
  e.FirmHint = "Наименование организации";
  e.Grey = {"EditStrNumObos"};
  e.ARusClearHint = "Стереть адрес по КЛАДР";
  e.WholeOnLoad = {"T10s1k3", "T10s1k4", "T10s1k5", "T10s1k6", "T10s2k7", "T10s2k8"};
  e.BefOKNote = "Отметку рекомендуется ставить для новых (\"добавленных\") расчетов. Если же "
                "применяется кнопка \"Сл. период\" (для \"скопированных\" расчетов), то поля "
                "\"Предыдущий период\" рассчитывать не нужно.";
  e.Cells = WindowCells();
  e.Pages = Pages(WindowCells(), Switches.PageLayout);
  e.RowCalcs = WindowRowCalcs();
  e.RowCalcCaption = RowCalcCaption;
  e.Razdel61After = "TabSheetR2T6";
  e.Razdel61Look = List61Look();
  e.RowLists = RowListPages();
  // The title page is headed by the form's name and its full title.
  e.Headings = {{TitlePageName, "LabelTop0", "РАСЧЕТ"}, {TitlePageName, "LabelTop1", Top1Order59}};
  for (const THeading &h : Headings())
    e.Headings.push_back(h);
  // Buttons "10" and "11" differ between the tables: in table 1 they are inert, in table 7 each
  // computes its own part.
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
  // The loop keeps the returned vector alive until it ends, so moving the buttons out of it is
  // sound.
  for (TFssEdition::TOwnButton &b : AccrualCodeButtons())
    e.OwnButtons.push_back(std::move(b));
  return e;
}

std::vector<TRatioSection> WindowRatios(const std::string &Year, bool Table61) {
  std::vector<TRatioSection> r = TitleRatios(Year);
  // Elements of a braced list are const, so each section is taken by value and that copy is moved.
  // The order here is the order of the sections in the result.
  for (TRatioSection t :
       {Table1Ratios(), Table2Ratios(), Table3Ratios(), Table31Ratios(), Table4Ratios(),
        Table41Ratios(), Table42Ratios(), Table43Ratios(), Table5Ratios()})
    r.push_back(std::move(t));
  std::vector<TRatioSection> two = Tables6To7Ratios();
  // Table 6.1's section is the one that waits for its tick.
  for (TRatioSection &t : two)
    if (Table61 || !t.When)
      r.push_back(std::move(t));
  for (TRatioSection &t : Tables8To10Ratios())
    r.push_back(std::move(t));
  return r;
}

// Compares the start of the heading's first line after trimming; a section without a heading never
// matches.
bool SectionIs(const TRatioSection &S, const char *Start) {
  return !S.Heading.empty() && StrTrim(S.Heading.front()).rfind(Start, 0) == 0;
}

namespace {

// Table 1 shows the rows a ratio looked at with their names right-aligned.
void ShownRightAligned(TRatioCheck &C) { C.ShownRight = true; }

void EarlyTable1(TRatioSection &S) {
  for (TRatio &r : S.Ratios) {
    // An unset rule is left unset, since a wrapper around it would look like a rule and fail when
    // called. The old rule is captured by copy: reading r.Rule inside the wrapper would reach the
    // wrapper itself.
    if (r.Rule)
      r.Rule = [rule = r.Rule](const TRatioValues &V, TRatioCheck &C) {
        rule(V, C);
        ShownRightAligned(C);
      };
    // Such a ratio yields several checks, so the flag is set on every one of them after they are
    // built.
    if (r.Each)
      r.Each = [each = r.Each](const TRatioValues &V) {
        std::vector<TRatioCheck> checks = each(V);
        for (TRatioCheck &c : checks)
          ShownRightAligned(c);
        return checks;
      };
  }
}

// Table 4's ratios 7 and 8 close their first line with a bar.
void EarlyTable4(TRatioSection &S) {
  // A line can start with only one of the two marks, so it gains at most one bar.
  for (TRatio &r : S.Ratios)
    for (const char *start : {"7 ¦", "8 ¦"})
      if (!r.PreLabel.empty() && r.PreLabel.front().rfind(start, 0) == 0)
        r.PreLabel.front() += "¦";
}

// Table 4.2's zero rows name the cipher with "<>".
void EarlyTable42(TRatioSection &S) {
  // The new text ends in a space to keep the same number of characters, so whatever follows on the
  // line stays in its column.
  for (TRatio &r : S.Ratios)
    for (std::string &line : r.PreLabel)
      if (const size_t at = line.find("часть\" НЕ= 151"); at != std::string::npos)
        line.replace(at, std::string("часть\" НЕ= 151").size(), "часть\" <> 151 ");
}

} // namespace

// Sections are found by heading, and one that matches nothing passes through unchanged. The space
// after "Таблица 4." is what keeps tables 4.1 to 4.3 out of the table 4 case.
std::vector<TRatioSection> EarlyRatios(const std::string &Year) {
  std::vector<TRatioSection> sections = WindowRatios(Year, false);
  for (TRatioSection &s : sections) {
    if (SectionIs(s, "Таблица 1."))
      EarlyTable1(s);
    else if (SectionIs(s, "Таблица 4. "))
      EarlyTable4(s);
    else if (SectionIs(s, "Таблица 4.2."))
      EarlyTable42(s);
  }
  return sections;
}

// Razdel61 may be null, so it is tested before its tick and its row count are used; without it the
// count is 0.
int WindowPageCount(const TFssReport &R) {
  std::vector<bool> ticks;
  for (const std::string &key : Section1Optional())
    ticks.push_back(R.Ticked(key));
  return PageCount(ticks, R.Razdel61 && R.Ticked("R2T61ok"),
                   R.Razdel61 ? R.Razdel61->Store.Count() : 0,
                   R.Ticked("R2T8ok") || R.Ticked("R2T9ok"), R.Ticked("R2T10ok"));
}

// In the carry rules "*" stands for each listed row: row 2 of table 1 fills both T1s2B and
// T1s2c1d1 from T1s2c3, while row 12 fills only T1s12B. The steps run from no period through "03",
// "06" and "09" to "12", and none starts from "12".
const TNextPeriodEdition &NextPeriod() {
  using enum TCarryWhen;
  // The year never turns: each 2016 form ends with the year.
  static const TNextPeriodEdition e{
      .Steps = {{"", 0, 0, "03", 0},
                {"03", 0, 0, "06", 0},
                {"06", 0, 0, "09", 0},
                {"09", 0, 0, "12", 0}},
      .Carry =
          {
              {.Target = "T1s*B",
               .Sources = {"T1s*c3"},
               .Rows = {"1", "2", "3", "5", "6", "12", "13", "14", "15", "16"}},
              {.Target = "T1s*c1d1",
               .Sources = {"T1s*c3"},
               .Rows = {"2", "3", "5", "6", "15", "16"}},
              {.Target = "T3s*B", .Sources = {"T3s*c3"}, .Rows = KindNumbers(1, 8)},
              {.Target = "T6s*kB", .Sources = {"T6s*k3"}, .Rows = {"1", "2", "3", "4"}},
              {.Target = "T7s*B",
               .Sources = {"T7s*c3"},
               .Rows = {"1", "2", "12", "13", "14", "15", "16"}},
              {.Target = "T7s*c1d1", .Sources = {"T7s*c3"}, .Rows = {"2", "15", "16"}},
          },
      .Wording = TPeriodWording::Items,
      .NoPeriodText = "Не указан текущий отчетный период!",
      .MessageCaption = "Сообщение",
      .MessageButton = "Вернуться",
      .Rules = NumRulesStandard,
  };
  return e;
}

} // namespace fss::f2016
