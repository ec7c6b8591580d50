/*
 * Holds the title-page rules and the checks of row 145 and sections 3.1 to 3.8 that the one-year
 * forms use. CalcTitleOfYear only builds a table of rules for the check runner, while the
 * CalcCheck functions read the form and report into the run straight away. Most steps ask R.Ok()
 * first, so a finding that leaves it false holds back the steps behind it. Tariff sections are
 * compared with the section 2 blocks through CalcHasTariff, and ratios with a recomputed value and
 * a threshold. Several steps also write to the form: they normalise cells or rerun a row button
 * before the values are judged.
 */
#include "forms/pfr/common/CalcCheckReduced.h"

#include "forms/pfr/common/CalcCheck.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace pfr {

namespace {

using K = TCheckKind;

const char *const Title = "TabSheetMain";

// Section and Code go into the text as given, so "3.4" and "06" name both sides of the mismatch.
// The \r characters break the lines of the message box.
std::string WithoutCode(const std::string &Section, const char *Code) {
  return "\rУказано, что \"Раздел " + Section +
         "\" присутствует в отчете,\rно нет \"Раздела 2\" с кодом тарифа \"" + Code +
         "\"!\r\rЛибо заполните его, либо снимите отметку\rв поле \"Присутствует в отчете\".\r";
}

// Used for a section that is ticked while its list has no rows, here 3.1 and 3.5.
std::string NotFilled(const std::string &Section) {
  return "\rУказано, что \"Раздел " + Section +
         "\" присутствует\rв отчете, но он не заполнен!\r\rЛибо заполните его, либо снимите "
         "отметку\rв поле \"Присутствует в отчете\".\r";
}

// A section ticked without a block of its code.
void CodeOf(TCheckRun &R, TCalcForm &F, const char *Ok, const std::string &Section,
            const char *Code, const char *Page) {
  // The tick's key also names the check box the finding points to: "R34ok" leads to
  // "CheckBoxR34ok". A key that breaks this pattern would leave the finding without its place.
  if (R.Ok() && F.Ticked(Ok) && !CalcHasTariff(F, Code))
    R.Report(CalcQuestion(WithoutCode(Section, Code), CheckAt(Page, "CheckBox" + std::string(Ok))));
}

// Sections 3.1 to 3.3: one of them with tariff 03, the persons and their certificates.
} // namespace

// Only builds the finding; the caller hands it to Report, after its own test of R.Ok() where one
// is needed.
TCheckFinding CalcQuestion(const std::string &Text, const TCheckTarget &Target) {
  return {.Kind = K::Warning, .Text = Text, .Target = Target, .Caption = "Внимание"};
}

// The order of the rules matters: the family's head comes first, the form's own rules next and the
// tail last, and the page count is filled in before it is required. Pages is handed on to
// CalcPageCount and is not called while the table is built.
TCheckTable CalcTitleOfYear(TCalcForm &F, int Year, const std::string &Later,
                            std::function<int()> Pages) {
  // The year is read from the edit each time a rule runs, not when the table is made, so a
  // corrected year is seen by the next check. The lambda holds the form by reference, so the form
  // must outlive the returned table.
  const auto year = [&F] { return IntOfStr(TextTrimmedOf(F.EditYear)); };
  TCheckTable t = CalcTitleHead(F);
  // CalcTitleYear stands before the two comparisons because it trims the year and requires one, so
  // they work on a filled field. Together they let a single year pass: with Year 2012, 2011 fails
  // the first and 2013 the second. Later is added to the second text only.
  TCheckTable own = {
      CalcTitleYear(F),
      {.Kind = K::Refusal,
       .Text = "\r\"Календарный год\" не может быть меньше \"" + StrOfInt(Year) + "\"!\r",
       .Fails = [year, Year](TCheckRun &) { return year() < Year; },
       .Target = CheckAt(Title, "EditYear")},
      {.Kind = K::Refusal,
       .Text = "\r\"Календарный год\" не может быть больше \"" + StrOfInt(Year) + "\"!\r" + Later,
       .Fails = [year, Year](TCheckRun &) { return year() > Year; },
       .Target = CheckAt(Title, "EditYear")},
      CalcNeed("EditPach", "\rНе указан \"Номер пачки\"!\r"),
      CalcNeed("EditINN", "\rНе указан \"ИНН\"!\r"),
      CalcNeedKpp(F),
      CalcNeed("EditOGRN", "\rНе указан \"ОГРН\"!\r"),
      CalcNeed("EditTel", "\rНе указан \"Телефон\"!\r"),
      CalcNeed("EditOKATO", "\rНе указан \"ОКАТО\"!\r"),
      CalcNeed("EditOKVED", "\rНе указан \"ОКВЭД\"!\r"),
      CalcNeed("EditZ_Face", "\rНе указано \"Количество застрахованных лиц\"!\r"),
      CalcNeed("EditSr_Chisl", "\rНе указана \"Среднесписочная численность\"!\r"),
      CalcPageCount(F, Pages, 3),
      CalcNeed("EditPage", "\rНе указано \"Число страниц\"!\r"),
  };
  // The own rules are copied behind the head, and the tail's rules are then moved in one by one,
  // which keeps the order in which the user meets the findings.
  t.insert(t.end(), own.begin(), own.end());
  for (TCheckRule &r : CalcTitleTail(F))
    t.push_back(std::move(r));
  return t;
}

// Columns are tried in the order of Edition.Columns and the first one that matches ends the
// search, so several bad columns still give one warning. Its place is Edition.Target, whichever
// column matched.
void CalcCheckRow145(TCheckRun &R, TCalcForm &F, const TRow145Edition &Edition) {
  for (const char *c : Edition.Columns) {
    // True for a value greater than zero; a zero or negative amount does not count as a sum. With
    // 500 in row 100, 200 in row 140 and 0 in row 145 the warning comes; with 10 in row 145 it
    // does not.
    const auto above = [&F, c](const char *Row) {
      return NumStrCompare(F.Cell(Section1Key(Row, c)), "0") == 1;
    };
    if (above("100") && above("140") && !above("145")) {
      R.Report({.Kind = K::Warning,
                .Text = "\rВ строках 100 и 140 суммы указаны,\rа в строке 145 - НЕТ!\r\rВозможно "
                        "нужно заполнить строку 145.\r",
                .Target = CheckAt("TabSheetR1", Edition.Target),
                .Caption = Edition.Caption});
      return;
    }
  }
}

// The presence and count rules cover all three sections, while everything after them concerns
// section 3.1 alone. The 3.1 part goes from cheap to specific: persons exist, each person passes
// the edition's test, then the tariff code.
void CalcCheck31To33(TCheckRun &R, TCalcForm &F, const TSection31Edition &Edition) {
  const char *page = "TabSheetR31";
  const bool has03 = CalcHasTariff(F, "03");
  // Collects the ticked sections as text that serves both as a counter and as part of the message.
  // Each name adds exactly one comma, so 3.1 and 3.3 ticked give two commas.
  std::string present;
  for (const auto &[ok, name] : {std::pair{"R31ok", "3.1"}, {"R32ok", "3.2"}, {"R33ok", "3.3"}})
    if (F.Ticked(ok))
      present += "\"Раздел " + std::string(name) + "\", ";
  if (R.Ok() && present.empty() && has03)
    R.Report(
        CalcQuestion("\rЕсли есть \"Раздел 2\" с кодом тарифа \"03\",\rто должен быть заполнен "
                     "один из разделов:\r\"3.1\", \"3.2\" или \"3.3\"!\r",
                     CheckAt(page, "PageControl1")));
  // More than one comma means more than one section. That also guarantees the text is long enough
  // for substr to cut off the closing ", ".
  if (R.Ok() && std::count(present.begin(), present.end(), ',') > 1)
    R.Report(CalcQuestion("\rТолько один из разделов 3.1, 3.2 или 3.3\rможет присутствовать в "
                          "Расчете, а указаны:\r" +
                              present.substr(0, present.size() - 2) +
                              "\r\rЕсли уверены в правильности,\rнажмите \"Оставить так\".\r",
                          CheckAt(page, "CheckBoxR31ok")));
  if (!R.Ok() || !F.Ticked("R31ok"))
    return;
  const TRowStore &persons = F.List31->Store();
  // Without this test an empty list would go through the loop below with nothing to fail.
  if (persons.Count() == 0) {
    R.Report({.Text = NotFilled("3.1"),
              .Target = CheckAt(page, "CheckBoxR31ok"),
              .Caption = "Внимание"});
    return;
  }
  // Order gives the store row for each line of the list. Person needs the store row, order[line],
  // while the finding's place needs the list line itself; swapping them would point the user at
  // another person as soon as the two orders differ.
  const std::vector<int> order = persons.Order();
  for (size_t line = 0; line < order.size(); ++line)
    if (!Edition.Person(persons, order[line])) {
      R.Report({.Text = Edition.PersonText,
                .Target = CalcListAt(page, *F.List31, int(line)),
                .Caption = "Внимание"});
      return;
    }
  // Reached only when every person has passed. The finding leads to the section 2 list, since that
  // is where the block of code 03 has to be added.
  if (Edition.Need03 && !has03)
    R.Report(CalcQuestion("\rЕсли есть заполненный \"Раздел 3.1\", то\rдолжен быть \"Раздел 2\" с "
                          "кодом тарифа \"03\"!\r",
                          CalcListAt("TabSheetR2", *F.List21)));
}

// A share row against its terms and its threshold, columns given.
static void ShareRows(TCheckRun &R, TCalcForm &F, const std::string &Section,
                      const std::string &Prefix, const char *Row, const char *Total,
                      const char *Part, const char *Least, const std::vector<const char *> &Columns,
                      const char *Page, const char *Button) {
  // Two lists are filled in one pass, wrong shares in lines and shares under the threshold in low,
  // so each finding can name all its columns at once.
  std::string lines, low;
  for (const char *c : Columns) {
    const std::string k = std::string("k") + c;
    const std::string stated = F.Cell(Prefix + Row + k);
    const std::string expected =
        IncomeShare(F.Edition.Numbers, F.Cell(Prefix + Total + k), F.Cell(Prefix + Part + k));
    // This is a comparison of text, not of numbers: a share with other decimals than IncomeShare
    // gives counts as different. The callers therefore bring the cells to their format first.
    if (stated != expected)
      lines += std::string("\rстолбец ") + c + ":  " + stated + " <> " + expected;
    // The threshold is tested on the stated share, not the recomputed one, and the limit itself
    // passes: with Least "50", 49 is listed and 50 is not.
    if (NumStrCompare(stated, Least) < 0)
      low += std::string("\rСтолбец ") + c + ":  " + stated + " < " + Least;
  }
  if (R.Ok() && !lines.empty())
    R.Report(CalcQuestion("\rУказанное значение отличается от расчетного\rв Разделе " + Section +
                              ", строке " + Row + ":\r" + lines + "\r",
                          CheckAt(Page, Button)));
  // Asked separately from the difference above, so when R.Ok() still holds after that finding, the
  // same row can raise both.
  if (R.Ok() && !low.empty())
    R.Report(CalcQuestion("\rВ Разделе " + Section + ", строке " + Row +
                              "\rзначения должны быть не меньше " + Least + "%!\r" + low + "\r",
                          CheckAt(Page, Button)));
}

void CalcCheck33And34(TCheckRun &R, TCalcForm &F) {
  if (R.Ok() && F.Ticked("R33ok")) {
    // Runs each edit's exit handling as if the user had left the field, so that the shares are
    // compared on finished values. Column k3b is treated too, though the share checks below use
    // columns 3 to 6 only.
    for (const char *row : {"331", "332", "333", "334", "335", "336"})
      for (const char *c : {"k3", "k3b", "k4", "k5", "k6"})
        EditExitRun(F.Edit(std::string("EditR33s") + row + c));
    const std::vector<const char *> columns = {"3", "4", "5", "6"};
    // Row 333 is the share of row 332 in row 331 and needs at least 50; row 336 is the share of
    // 335 in 334 and needs at least 25.
    ShareRows(R, F, "3.3", "R33s", "333", "331", "332", "50", columns, "TabSheetR33",
              "ButtonR33s333k2");
    ShareRows(R, F, "3.3", "R33s", "336", "334", "335", "25", columns, "TabSheetR33",
              "ButtonR33s336k2");
  }
  if (R.Ok() && F.Ticked("R34ok")) {
    for (const char *k : {"R34s341k3", "R34s341k4", "R34s342k3", "R34s342k4"})
      CellRub(F, k);
    // The stated share is rewritten through the edition's number format before ShareRows compares
    // it as text.
    for (const char *k : {"R34s343k3", "R34s343k4"})
      F.CellSet(k, F.Edition.Numbers.StrOfFloat(5, F.Edition.Numbers.FloatOfStr(F.Cell(k))));
    for (const char *k : {"R34s344k3", "R34s344k4"})
      CellInteger(F, k);
    CodeOf(R, F, "R34ok", "3.4", "06", "TabSheetR34");
    if (R.Ok())
      ShareRows(R, F, "3.4", "R34s", "343", "341", "342", "90", {"3", "4"}, "TabSheetR34",
                "ButtonR34s343k2");
  }
}

// Works in both directions: a tariff 09 block without the section is questioned, and a ticked
// section is checked for its block and then for its contents. With neither present nothing is
// reported.
void CalcCheck35(TCheckRun &R, TCalcForm &F) {
  if (!R.Ok())
    return;
  const char *page = "TabSheetR35";
  const bool has09 = CalcHasTariff(F, "09");
  if (!F.Ticked("R35ok")) {
    if (has09)
      R.Report(CalcQuestion("\rЕсли есть \"Раздел 2\" с кодом тарифа \"09\",\rто должен быть "
                            "заполнен раздел: \"3.5\"!\r",
                            CheckAt(page, "PageControl1")));
    return;
  }
  TextSet(F.Edit("EditR35s351k4"), F.Cell("R35s351k4"));
  CodeOf(R, F, "R35ok", "3.5", "09", page);
  if (!R.Ok())
    return;
  // The rows of section 3.5 are kept in List34. The tests form one chain, so only the first gap is
  // reported: the list, then the date, then the number. An empty result of DateTextToYMD stands
  // for a missing date as well as an unreadable one.
  if (F.List34->Store().Count() == 0)
    R.Report({.Text = NotFilled("3.5"),
              .Target = CheckAt(page, "CheckBoxR35ok"),
              .Caption = "Внимание"});
  else if (DateTextToYMD(F.Cell("R35s351k3"), "").empty())
    R.Report({.Text = "\rВ \"Разделе 3.5\", в \"строке 351\"\rполе \"Дата внесения в реестр "
                      "СМИ\"\rне заполнено или заполнено неправильно!\r",
              .Target = CheckAt(page, "EditR35s351k3"),
              .Caption = "Внимание"});
  else if (F.Cell("R35s351k4").empty())
    R.Report({.Text = "\rВ \"Разделе 3.5\", в \"строке 351\"\rполе \"№ записи в реестре "
                      "СМИ\"\rне заполнено!\r",
              .Target = CheckAt(page, "EditR35s351k4"),
              .Caption = "Внимание"});
}

// A share row that must reach Least in a column.
static void AtLeast(TCheckRun &R, TCalcForm &F, const std::string &Section, const char *Row,
                    const char *Key, const char *Column, const char *Least, const char *Page) {
  // The limit itself passes: against "70" a share of 69 is questioned and 70 is not. The place is
  // the edit named after the key, "R37s375c3" giving "EditR37s375c3".
  if (R.Ok() && NumStrCompare(F.Cell(Key), Least) < 0)
    R.Report(CalcQuestion("\rВ Разделе " + Section + ", строке " + Row + ", столбце " + Column +
                              "\rзначение \"" + F.Cell(Key) + "\" меньше " + Least +
                              "%!\r\rДолжно быть не меньше " + Least + "%.\r",
                          CheckAt(Page, "Edit" + std::string(Key))));
}

void CalcCheck36To38(TCheckRun &R, TCalcForm &F, const TCalcRows &Rows) {
  if (R.Ok() && F.Ticked("R36ok")) {
    CodeOf(R, F, "R36ok", "3.6", "07", "TabSheetR36");
    if (R.Ok() && (!F.CellWhole("R36s361k3") || !F.CellWhole("R36s362k3"))) {
      // The button must run before the notice is built, because the text quotes the cells as they
      // stand afterwards, including the recomputed row 363.
      RowButtonRun(F, Rows, "ButtonR36s363k2");
      R.Report({.Kind = K::Notice,
                .Text = "\rВ строках 361, 362 значение округлено до целых рублей \"" +
                        F.Cell("R36s361k3") + "\", \"" + F.Cell("R36s362k3") +
                        "\",\rа в строке 363 произведен перерасчет соотношения \"" +
                        F.Cell("R36s363k3") + "\"!\r",
                .Caption = "Внимание"});
    }
  }
  if (R.Ok() && F.Ticked("R37ok")) {
    CodeOf(R, F, "R37ok", "3.7", "12", "TabSheetR37");
    // One cell that is not whole is enough: once round is true, the remaining cells are no longer
    // tested, and a single run of the button below serves the whole table.
    bool round = false;
    for (const char *row : {"371", "372", "373", "374"})
      for (const char *c : {"c3", "c4"})
        round = round || !F.CellWhole(std::string("R37s") + row + c);
    if (R.Ok() && round) {
      RowButtonRun(F, Rows, "ButtonR37s375c2");
      const auto pair = [&F](const char *Row) {
        return "\"" + F.Cell(std::string("R37s") + Row + "c3") + "\", \"" +
               F.Cell(std::string("R37s") + Row + "c4") + "\"";
      };
      R.Report({.Kind = K::Notice,
                .Text = "\rВ строках 371-374 значения округлены до целых рублей\r" + pair("371") +
                        "\r" + pair("372") + "\r" + pair("373") + "\r" + pair("374") +
                        ",\rа в строке 375 произведен перерасчет соотношения\r" + pair("375") +
                        "!\r",
                .Caption = "Внимание"});
    }
    // The shares of row 375 are asked of a section 3.7 in the report only: an absent one, its
    // cells empty, would be asked below 70% at every check.
    AtLeast(R, F, "3.7", "375", "R37s375c3", "3", "70", "TabSheetR37");
    AtLeast(R, F, "3.7", "375", "R37s375c4", "4", "70", "TabSheetR37");
  }
  if (R.Ok() && F.Ticked("R38ok")) {
    const char *page = "TabSheetR38";
    CodeOf(R, F, "R38ok", "3.8", "14", page);
    // Both columns of row 383 are held to 90, one question each; the second is asked only while
    // R.Ok() still holds.
    AtLeast(R, F, "3.8", "383", "R38s383c3", "3", "90", page);
    AtLeast(R, F, "3.8", "383", "R38s383c4", "4", "90", page);
    if (R.Ok() && DateTextToYMD(F.Cell("R38s385c3"), "").empty())
      R.Report(CalcQuestion("\rВ Разделе 3.8, строке 385, столбце 3\rдата (" + F.Cell("R38s385c3") +
                                ") указана неверно!\r\rУкажите дату правильно.\r",
                            CheckAt(page, "EditR38s385c3")));
    TextSet(F.Edit("EditR38s385c4"), F.Cell("R38s385c4"));
    if (R.Ok() && F.Cell("R38s385c4").empty())
      R.Report(CalcQuestion("\rВ Разделе 3.8, строке 385, столбце 4\rномер () не указан!\r\rНомер "
                            "должен быть указан.\r",
                            CheckAt(page, "EditR38s385c4")));
  }
}

} // namespace pfr
