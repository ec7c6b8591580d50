// The 2016 edition of Form-4 where it differs from the 2016.07 form: no table 6.1 (no list,
// tick or page), the half-year the check serves, the next period refused into the 2016.07
// form, its host row and the kind change it serves.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc16a/Edition.h"
#include "forms/fss/FssCalc16a/Tables.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/tests/F4GoldenFile.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssImportFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "framework/modules/LxExport.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableWidget>

#include <QTest>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace fsscalc16a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

// The refusing gate row's text, or "" when the check goes on past the gate.
std::string GateText(int Year, int Period) {
  for (const fss::TGateRow &g : Gate())
    if (g.Refuses(Year, Period))
      return g.Text;
  return {};
}

TEST(FssCalc16aCheck, GateServesTheFirstHalfOf2016Only) {
  const std::string older = "\rДанная форма применяется,\rначиная с отчетности за 1 квартал "
                            "2016 года и\rзаканчивая отчетностью за 2 квартал 2016 "
                            "года!\r\rПриказ ФСС России от 25.02.2016 №54.\r";
  const std::string newer = "\rНачиная с отчетности за 3 квартал 2016 года,\rприменяется "
                            "НОВАЯ форма отчетности!\r\rПриказ ФСС России от 04.07.2016 №260.\r";
  const struct {
    int Year, Period;
    std::string Text;
  } cases[] = {{2015, 12, older}, {2016, 3, ""},    {2016, 6, ""},
               {2016, 9, newer},  {2017, 3, newer}, {0, 3, older}};
  for (const auto &c : cases)
    EXPECT_EQ(GateText(c.Year, c.Period), c.Text) << c.Year << "/" << c.Period;
}

// The 2016 form has no table 6.1: its ratios are the 2016.07 form's without that section.
TEST(FssCalc16aCheck, RatiosWithoutTableSixOne) {
  for (const fss::TRatioSection &s : Ratios())
    for (const std::string &line : s.Heading)
      EXPECT_EQ(line.find("Таблица 6.1"), std::string::npos) << line;
  EXPECT_EQ(Ratios().size() + 1, fss::f2016::WindowRatios("2016", true).size());
}

// The lines the check writes over Cells (both lists, passed first) under the ratios given.
std::vector<std::string> CheckLines(const std::vector<fss::TRatioSection> &Sections,
                                    const std::map<std::string, std::string> &Cells) {
  fss::TFssCheck check{RunEdition().CheckLook}; // as the window writes its listing
  check.Run(Sections, {.Get = [&Cells](const std::string &Key) {
              const auto it = Cells.find(Key);
              return it == Cells.end() ? std::string() : it->second;
            }});
  std::vector<std::string> lines = check.Passed;
  lines.insert(lines.end(), check.Failed.begin(), check.Failed.end());
  return lines;
}

bool HasLine(const std::vector<std::string> &Lines, const std::string &Line) {
  return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

size_t LinesWith(const std::vector<std::string> &Lines, const std::string &Text) {
  return size_t(std::count_if(Lines.begin(), Lines.end(), [&Text](const std::string &L) {
    return L.find(Text) != std::string::npos;
  }));
}

// The lines of the 2016 form's check where they read otherwise than the 2016.07 form's: the
// looked-at rows of tables 1 and 7 right-aligned, table 4's ratios 7 and 8 closed with a bar,
// table 4.2's zero rows with "<>", each against the 2016.07 form's own line.
TEST(FssCalc16aCheck, LinesThisFormWordsOtherwise) {
  const std::map<std::string, std::string> cells = {
      {"ГОД", "2016"},  {"ПЕР", "06"},    {"Шифр1", "091"},          {"T1s13c3", "5.00"},
      {"R1T42ok", "1"}, {"R1T44ok", "1"}, {"T42s5c3", "15.05.2016"}, {"T7s14c3", "7.00"}};
  const std::vector<std::string> own = CheckLines(Ratios(), cells);
  const std::vector<std::string> family = CheckLines(fss::f2016::WindowRatios("2016", true), cells);
  const std::string left = "  ¦       ¦";
  const struct {
    std::string Own, Family;
  } cases[] = {
      {left + "          Табл.1 стр.13 гр.3¦= ¦5.00                          ¦",
       left + "Табл.1 стр.13 гр.3          ¦= ¦5.00                          ¦"},
      {left + "          Табл.7 стр.14 гр.3¦= ¦7.00                          ¦",
       left + "Табл.7 стр.14 гр.3          ¦= ¦7.00                          ¦"},
      {left + "          Табл.7 стр.16 гр.3¦= ¦                              ¦",
       left + "Табл.7 стр.16 гр.3          ¦= ¦                              ¦"},
      {left + "       Последняя дата месяца¦= ¦30.04.2016                    ¦",
       left + "Последняя дата месяца       ¦= ¦30.04.2016                    ¦"},
      {left + "           Табл.4 стр.5 гр.3¦= ¦15.05.2016                    ¦",
       left + "Табл.4 стр.5 гр.3           ¦= ¦15.05.2016                    ¦"},
      {"7 ¦       ¦           Табл.4 стр.3 гр.3¦<=¦             Табл.4 стр.2 гр.3¦",
       "7 ¦       ¦           Табл.4 стр.3 гр.3¦<=¦             Табл.4 стр.2 гр.3"},
      {"8 ¦       ¦           Табл.4 стр.4 гр.4¦= ¦        Для таблицы 4 графы 4:¦",
       "8 ¦       ¦           Табл.4 стр.4 гр.4¦= ¦        Для таблицы 4 графы 4:"},
      {left + "                            ¦  ¦часть\" <> 151                 ¦",
       left + "                            ¦  ¦часть\" НЕ= 151                ¦"},
  };
  for (const auto &c : cases) {
    EXPECT_TRUE(HasLine(own, c.Own)) << c.Own;
    EXPECT_FALSE(HasLine(own, c.Family)) << c.Family;
    EXPECT_TRUE(HasLine(family, c.Family)) << c.Family;
  }
  // Table 4.2's eight zero rows.
  EXPECT_EQ(LinesWith(own, "часть\" <> 151"), 8u);
}

// Table 4's register date is read as its cell holds it: a text that is not ten characters
// "DD.MM.YYYY" is no date, so the date line stays empty.
TEST(FssCalc16aCheck, RegisterDateNotTenCharactersIsNone) {
  const std::string shown = "  ¦       ¦" + std::string(24, ' ') + "Дата¦= ¦";
  for (const auto &[date, line] : std::vector<std::pair<std::string, std::string>>{
           {"01.10.2015", "01.10.2015"}, {" 01.10.2015", ""}}) {
    const std::vector<std::string> lines = CheckLines(
        Ratios(),
        {{"ГОД", "2016"}, {"ПЕР", "06"}, {"Шифр1", "091"}, {"R1T42ok", "1"}, {"T42s5c3", date}});
    EXPECT_TRUE(HasLine(lines, shown + StrPadRight(line, ' ', 30) + "¦")) << date;
  }
}

// The 2016 form's table 5: row 8 against row 1 alone shows row 1's text as required.
TEST(FssCalc16aCheck, TableFiveTotalOfRowOneShowsItsText) {
  fss::Table5RowOneTotalsExpect(CheckLines(Ratios(), {{"ГОД", "2016"},
                                                      {"ПЕР", "06"},
                                                      {"R1T5ok", "1"},
                                                      {"T5s1c14", "2.5"},
                                                      {"T5s9c14", "2.50"}}),
                                "8");
}

// A value longer than its column: a value row written by its cells wraps it, each line with the
// verdict; the value line under fixed label rows keeps its last 28 characters.
// Section II: table 6's adjusted rate is the rate with its discount and surcharge rounded to two
// decimals; the disabled workers' count is required above 0 once table 6 pays them, and row 4
// is required 0 while the count is 0 or empty.
TEST(FssCalc16aCheck, SectionTwoRateAndDisabledWorkers) {
  const std::string left = "  ¦       ¦";
  const auto value = [&left](const std::string &Found, const std::string &Rel,
                             const std::string &Required, const std::string &Verdict) {
    return left + StrPadLeft(Found, ' ', 28) + "¦" + Rel + "¦" + StrPadRight(Required, ' ', 30) +
           "¦" + Verdict;
  };
  const struct {
    std::map<std::string, std::string> Cells;
    std::vector<std::string> Lines;
  } cases[] = {
      {{{"T6s5k3", "0.2"}, {"T6s6k3", "40"}, {"T6s9k3", "0.12"}, {"T6s4k3", "10.00"}},
       {value("0.12", "= ", "0.12", "ВЕРНО"), value("", "> ", "0", "ОШИБКА"),
        value("10.00", "= ", "0", "ОШИБКА")}},
      {{{"T6s5k3", "0.2"}, {"T6s7k3", "30"}, {"T6s9k3", "0.2"}, {"ИНВ", "2"}},
       {value("0.2", "= ", "0.26", "ОШИБКА"), value("2", "> ", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ", "ВЕРНО"),
        value("", "= ", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ", "ВЕРНО")}},
      {{{"ИНВ", "0"}, {"T6s4k3", "5.00"}}, {value("5.00", "= ", "0", "ОШИБКА")}},
  };
  for (const auto &c : cases) {
    std::map<std::string, std::string> cells = c.Cells;
    cells.insert({{"ГОД", "2016"}, {"ПЕР", "06"}});
    const std::vector<std::string> lines = CheckLines(Ratios(), cells);
    for (const std::string &line : c.Lines)
      EXPECT_TRUE(HasLine(lines, line)) << line;
  }
}

// Tables 8 and 9: a row held against one other row shows that row's text as the value
// required, an empty one empty.
TEST(FssCalc16aCheck, TablesEightAndNineShowTheRowComparedWith) {
  const std::string left = "  ¦       ¦";
  const auto value = [&left](const std::string &Found, const std::string &Rel,
                             const std::string &Required) {
    return left + StrPadLeft(Found, ' ', 28) + "¦" + Rel + "¦" + StrPadRight(Required, ' ', 30) +
           "¦ВЕРНО";
  };
  const std::vector<std::string> lines = CheckLines(Ratios(), {{"ГОД", "2016"},
                                                               {"ПЕР", "06"},
                                                               {"R2T8ok", "1"},
                                                               {"R2T9ok", "1"},
                                                               {"T8s7c4", "12.50"},
                                                               {"T8s8c4", "12.5"},
                                                               {"T9s1c3", "3"}});
  for (const std::string &line :
       {value("", ">=", ""), value("12.50", ">=", "12.5"), value("", "<=", "3")})
    EXPECT_TRUE(HasLine(lines, line)) << line;
}

// The lists' ratios: a citizenship code is checked by its length as a number ("036" fails, "643"
// passes), a row without names skips the second ratio; a patent ending before it starts fails,
// both dates shown as the list shows them; in the first quarter with the cipher 171 the
// patents are required, their count not held to 0.
TEST(FssCalc16aCheck, ForeignWorkersAndPatentsByRow) {
  const std::map<std::string, std::string> cells = {
      {"ГОД", "2016"}, {"ПЕР", "03"}, {"Шифр1", "171"}, {"R1T31ok", "1"}, {"R1T45ok", "1"}};
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(
      Ratios(),
      {.Get =
           [&cells](const std::string &Key) {
             const auto it = cells.find(Key);
             return it == cells.end() ? std::string() : it->second;
           },
       .Lists = {
           {"R1T31",
            {{"ИВАНОВ", "", "", "", "", "036"},
             {"", "", "", "", "", "64"},
             {"ПЕТРОВ", "", "", "", "", ""}}},
           {"R1T45", {{"77", "", "05", "20160101", "20151231", "10.00", "", "10.00", "", ""}}}}});
  std::vector<std::string> lines = check.Passed;
  lines.insert(lines.end(), check.Failed.begin(), check.Failed.end());
  const auto value = [](const std::string &Found, const std::string &Rel,
                        const std::string &Required, const std::string &Verdict) {
    return "  ¦       ¦" + StrPadLeft(Found, ' ', 28) + "¦" + Rel + "¦" +
           StrPadRight(Required, ' ', 30) + "¦" + Verdict;
  };
  for (const std::string &line :
       {value("036", "  ", "ПРОВЕРАЕТСЯ ТОЛЬКО ДЛИНА (3 ЦИ", "ВЕРНО"),
        value("64", "  ", "ПРОВЕРАЕТСЯ ТОЛЬКО ДЛИНА (3 ЦИ", "ОШИБКА"),
        value("64", "> ", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ", "ВЕРНО"), value("", "> ", "0", "ОШИБКА"),
        value("31.12.2015", ">=", "01.01.2016", "ОШИБКА"), value("2016", "= ", "2016", "ВЕРНО"),
        value("2015", "= ", "2016", "ОШИБКА"), value("1", "= ", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ", "ВЕРНО"),
        value("1", "> ", "0", "ВЕРНО")})
    EXPECT_TRUE(HasLine(lines, line)) << line;
}

TEST(FssCalc16aCheck, LongValuesWrapOrAreCut) {
  const std::map<std::string, std::string> cells = {
      {"ГОД", "2016"},
      {"ПЕР", "06"},
      {"OKVED", "85.11 85.12 85.13 85.14 85.15 85.16"},
      {"Kod_Podch", "1234567890123456789012345678901234"}};
  const std::vector<std::string> lines = CheckLines(Ratios(), cells);
  const std::string left = "  ¦       ¦";
  for (const std::string &line :
       {left + "     85.11 85.12 85.13 85.14¦: ¦НЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ   ¦ВЕРНО",
        left + "                 85.15 85.16¦  ¦                              ¦ВЕРНО",
        left + "7890123456789012345678901234¦= ¦НЕ 5 ЦИФР                     ¦ОШИБКА"})
    EXPECT_TRUE(HasLine(lines, line)) << line;
  EXPECT_EQ(LinesWith(lines, "85.11 85.12 85.13 85.14 85.15"), 0u);
}

// The 2016 registration number counts its digits as typed: a leading 0 is one of its ten.
TEST(FssCalc16aCheck, RegistrationNumberCountsItsTypedDigits) {
  const std::string left = "  ¦       ¦";
  for (const auto &[number, line] : std::vector<std::pair<const char *, std::string>>{
           {"0123456789",
            left + "                  0123456789¦= ¦ЗАПОЛНЕН (10 цифр)            ¦ВЕРНО"},
           {"123456789",
            left + "                   123456789¦= ¦НЕ 10 ЦИФР                    ¦ОШИБКА"}})
    EXPECT_TRUE(
        HasLine(CheckLines(Ratios(), {{"ГОД", "2016"}, {"ПЕР", "06"}, {"StrNum", number}}), line))
        << line;
}

// Table 1's monthly contributions against table 3's base: the tolerance is one rouble up to 200
// workers and a two-decimal share of the headcount over 200, never below one; the codes of the
// zero tariff require "0" with no tolerance.
TEST(FssCalc16aCheck, MonthlyContributionsWithinTheHeadcountsTolerance) {
  const std::string left = "  ¦       ¦";
  const auto row = [&left](const std::string &Rel, const std::string &Required) {
    return left + std::string(28, ' ') + "¦" + Rel + "¦" + StrPadRight(Required, ' ', 30) +
           "¦ОШИБКА";
  };
  const struct {
    const char *Headcount, *Cipher;
    std::vector<std::string> Lines;
    std::string Tolerance; // as the rule of each of the three months ends
  } cases[] = {
      {"350", "051", {row(">=", "1998.25"), row("<=", "2001.75")}, "+/-1.75 "},
      {"400", "051", {row(">=", "1998.00"), row("<=", "2002.00")}, "+/-2.00 "},
      {"200", "051", {row(">=", "1999.00"), row("<=", "2001.00")}, "+/-1 "},
      {"", "181", {row(">=", "1499.00"), row("<=", "1501.00")}, "+/-1 "},
  };
  for (const auto &c : cases) {
    const std::vector<std::string> lines = CheckLines(Ratios(), {{"ГОД", "2016"},
                                                                 {"ПЕР", "06"},
                                                                 {"ЧСЛ", c.Headcount},
                                                                 {"Шифр1", c.Cipher},
                                                                 {"T3s4c4", "100000.00"}});
    for (const std::string &line : c.Lines)
      EXPECT_TRUE(HasLine(lines, line)) << c.Headcount << " " << line;
    EXPECT_EQ(LinesWith(lines, c.Tolerance), 3u) << c.Headcount;
  }
  // The zero tariff: one row against "0" for each month.
  const std::vector<std::string> zero = CheckLines(
      Ratios(), {{"ГОД", "2016"}, {"ПЕР", "06"}, {"Шифр1", "121"}, {"T1s2c1Sym1", "5.00"}});
  EXPECT_TRUE(HasLine(zero, left + StrPadLeft("5.00", ' ', 28) + "¦= ¦" +
                                StrPadRight("0", ' ', 30) + "¦ОШИБКА"));
  EXPECT_EQ(LinesWith(zero, "+/-1"), 0u);
}

// Table 7's rate ratios of the 2016 form name only the relief: two months and the total of
// each state of the box, no table 6.1 case; none of them decides the outcome.
TEST(FssCalc16aCheck, RateRatiosNameOnlyTheRelief) {
  const char *no = "а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота 60%\" НЕ "
                   "установлен:\rИз табл.6 гр.";
  const char *yes = "а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота 60%\" "
                    "установлен:\rИз табл.6 ((0.6 * стр.3 гр.";
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"4", no + std::string("5 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль")},
      {"4", no + std::string("6 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль")},
      {"4", yes + std::string("5) * стр.9 / 100) +/- 1 рубль")},
      {"4", yes + std::string("6) * стр.9 / 100) +/- 1 рубль")},
      {"5", no + std::string("3 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль")},
      {"5", yes + std::string("3) * стр.9 / 100) +/- 1 рубль")},
  };
  std::vector<std::pair<std::string, std::string>> rates;
  for (const fss::TRatioSection &s : Ratios())
    for (const fss::TRatio &r : s.Ratios)
      if (!r.Counted)
        rates.emplace_back(r.No, r.Label);
  EXPECT_EQ(rates, expected);
  // The months are written whatever the box; the 2016.07 form adds its table 6.1 cases.
  const std::map<std::string, std::string> cells = {{"ГОД", "2016"}, {"ПЕР", "06"}};
  EXPECT_EQ(LinesWith(CheckLines(Ratios(), cells), "Табл.7 стр.2 гр.1 \"2 месяц\""), 2u);
  EXPECT_EQ(LinesWith(CheckLines(fss::f2016::WindowRatios("2016", true), cells),
                      "Табл.7 стр.2 гр.1 \"2 месяц\""),
            4u);
  // A wrong month-2 amount is listed among the failed ratios but changes no count.
  const auto run = [](const char *Month2) {
    const std::map<std::string, std::string> v = {
        {"T6s3k5", "100000.00"}, {"T6s9k3", "0.20"}, {"T7s2c1Sym2", Month2}};
    fss::TFssCheck check{RunEdition().CheckLook};
    check.Run(Ratios(), {.Get = [&v](const std::string &Key) {
                const auto it = v.find(Key);
                return it == v.end() ? std::string() : it->second;
              }});
    return check;
  };
  const fss::TFssCheck right = run("200.00"), wrong = run("150.00");
  EXPECT_EQ(LinesWith(right.Failed, "Табл.7 стр.2 гр.1 \"2 месяц\""), 0u);
  EXPECT_EQ(LinesWith(wrong.Failed, "Табл.7 стр.2 гр.1 \"2 месяц\""), 1u);
  EXPECT_EQ(wrong.FailedCount, right.FailedCount);
  EXPECT_EQ(wrong.PassedCount, right.PassedCount);
  // A month out of its state of the box shows both bounds not required; the other total is
  // not written.
  const std::string blank(28, ' '), none = "ПРОВЕРКА НЕ ТРЕБУЕТСЯ         ¦ВЕРНО";
  for (const char *relief : {"", "1"}) {
    const std::vector<std::string> lines =
        CheckLines(Ratios(), {{"ГОД", "2016"}, {"ПЕР", "06"}, {"T6Inv", relief}});
    for (const char *rel : {">=", "<="})
      EXPECT_EQ(LinesWith(lines, "  ¦       ¦" + blank + "¦" + rel + "¦" + none), 2u)
          << relief << rel;
    EXPECT_EQ(LinesWith(lines, "5 ¦       ¦Табл.7 стр.2 гр.3"), 1u) << relief;
  }
}

class FssCalc16aWindow : public fss::TFssWindowFixture {
protected:
  FssCalc16aWindow()
      : TFssWindowFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2016", "03 / ", "0", "20160715", "1"}) {}
  // A new window that has loaded a card of these values.
  void RenewLoaded(const std::map<std::string, std::string> &Values) {
    TLxBase card;
    for (const auto &[key, value] : Values)
      card.FieldSet(key, value);
    Renew();
    Form->LoadFields(card);
  }
  // FSS4.RTF as BitBtnRtf writes it, read once the viewer was started on it; empty when not.
  std::string Printed() {
    const std::string viewed = Tmp / "started";
    ArgsNoterWrite(Tmp.Path(), "viewer");
    TestHost().Globals().Print = Tmp / "viewer";
    ClickButton(Form.get(), "BitBtnRtf");
    if (!QTest::qWaitFor([&] { return OsFileExists(viewed); }, 5000))
      return {};
    return FileBytes(Job + "FSS4.RTF");
  }
};

// The last Cells cells of the row that holds the first Label after After: a row without a
// declaration of its own reads from the first row of the declaration it shares.
std::vector<std::string> LastCellsOf(const std::string &Rtf, const std::string &After,
                                     const std::string &Label, size_t Cells) {
  const std::vector<std::string> all = fss::CellTextsOf(Rtf, After, Label);
  return std::vector<std::string>(all.end() - std::ptrdiff_t(std::min(Cells, all.size())),
                                  all.end());
}

// Table 10's places neither of its rows fills are a read-only "X", not stored; every column
// head of the tables stands whole, its wrapped lines all shown.

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
// The 2016 form reads the legal form and the signer's place as the integers their stored
// texts begin with, as they stand: " 1" is the legal entity.
TEST_F(FssCalc16aWindow, LegalFormAndSignerReadAsStored) {
  fss::LegalFormAndSignerReadAsStoredExpect(*Form);
}

// The 2016 lists take Insert, Space and Delete only while no mouse button is held.
TEST_F(FssCalc16aWindow, ListKeysNotWithAMouseButtonHeld) {
  fss::FormListKeysWithAMouseButtonExpect(*Form, {"FormSmall", "FormPatent"}, true);
}

TEST_F(FssCalc16aWindow, RowListsWaitWhileTheirColumnsAreBuilt) { fss::FormListsWaitExpect(*Form); }

// The 2016 form's file window keeps the framework window's least width.
TEST_F(FssCalc16aWindow, FileWindowAsTheFrameworkSizesIt) {
  Form->TitleSet("ГОД", "2016");
  EXPECT_EQ(fss::FormXmlWindowSize(*Form), "480x360, at least 440x300");
}

// The 2016 form's legal-form pair stands on its own line, captioned by its two buttons alone.
TEST_F(FssCalc16aWindow, PayerPairOnItsOwnLineWithoutACaption) {
  fss::FormLookShow(*Form);
  fss::FormPayerLineExpect(*Form, false);
}

TEST_F(FssCalc16aWindow, TableTenUnfilledPlacesFixedAndColumnHeadsWhole) {
  fss::FormFixedCellsExpect(*Form,
                            {"T10s1k7", "T10s1k8", "T10s2k3", "T10s2k4", "T10s2k5", "T10s2k6"});
  EXPECT_GT(fss::FormHeadsWholeExpect(*Form), 20);
}

// The 2016 lists of tables 3.1 and 4.3 open with their column of row marks.
TEST_F(FssCalc16aWindow, ListsMarkTheirRowsInANarrowFirstColumn) {
  fss::FormListRowMarksExpect(*Form, *Form->RowList("R1T31"),
                              {"ИВАНОВ", "ИВАН", "", "", "", "860"});
  fss::FormListRowMarksExpect(*Form, *Form->RowList("R1T45"),
                              {"1", "", "", "20160101", "20161231", "100.00"});
}

// The 2016 form's address line has no caption of its own: its directory button, "Адрес по
// КЛАДР", leads it, the clear button beside the line.
TEST_F(FssCalc16aWindow, AddressLineLedByItsDirectoryButton) {
  fss::FormAddressLedByItsButtonExpect(*Form);
}

// The 2016 lists of foreign workers and patents give their width to the columns by the form's
// shares; the samples' columns keep theirs.
TEST_F(FssCalc16aWindow, ListsShareTheirWidthByTheFormsParts) {
  fss::FormListSharesExpect(*Form, *Form->RowList("R1T31"), {25, 20, 20, 0, 0, 35});
  fss::FormListSharesExpect(*Form, *Form->RowList("R1T45"), {15, 10, 10, 0, 0, 10, 10, 10, 10, 10});
}

// On a 1366-pixel screen both lists fit their width, every column in sight, and a column sized
// by its sample shows a full INN, SNILS and date whole.
TEST_F(FssCalc16aWindow, ListsFitTheScreenAndShowTheirSamplesWhole) {
  fss::TFssReport &r = *Form;
  r.RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "", "500100732259", "112-233-445 95", "860"});
  r.RowList("R1T45")->Store.Add(
      {"7700123", "Ремонт", "05", "20160131", "20161231", "1000.00", "0.00", "1.00", "", ""});
  r.resize(1366, 740);
  r.show();
  for (const auto &[name, whole] :
       {std::pair{"R1T31", std::vector<int>{4, 5}}, {"R1T45", std::vector<int>{4, 5}}}) {
    fss::TFssRowList &l = *r.RowList(name);
    l.Show();
    r.PageControl1->setCurrentWidget(r.Control(std::string("TabSheet") + name));
    QCoreApplication::processEvents();
    int sum = 0;
    for (int c = 0; c < l.List->columnCount(); ++c)
      sum += l.List->columnWidth(c);
    EXPECT_LE(sum, l.List->viewport()->width()) << name;
    for (int c : whole) {
      // What the cell's text needs, as the list's delegate measures it.
      QStyleOptionViewItem option;
      option.initFrom(l.List);
      option.widget = l.List;
      option.font = l.List->font();
      const QModelIndex at = l.List->model()->index(0, c);
      EXPECT_LE(l.List->itemDelegate()->sizeHint(option, at).width(), l.List->columnWidth(c))
          << name << " " << c << " " << QtToCp(at.data().toString());
    }
  }
}

// The 2016 patents' list shows its dates as stored, with the characters moved.
TEST_F(FssCalc16aWindow, PatentDatesShownAsStored) {
  fss::FormListDatesMovedExpect(*Form->RowList("R1T45"), 4,
                                {"1", "", "", "20160101", "", "100.00"});
}

// The tables read as the form, and the window fits 1366x768 with its bottom row on it.
TEST_F(FssCalc16aWindow, TablesReadAsTheFormAndFitTheScreen) {
  fss::TFssReport &r = *Form;
  fss::FormTablesTicked(r);
  fss::FormLookShow(r, "16a");
  fss::FormLinesExpect(
      r,
      {
          {"LabelR1T1s18c1", "Всего (стр. 12+15+16+17)", "EditR1T1s18c3", "ButtonR1T1s18c2"},
          {"LabelR1T5s9c1", "ВСЕГО (строки 1 - 3, 6, 7)", "EditR1T5s9c3", "ButtonR1T5s9c2"},
          {"LabelR2T6s3c1", "Итого база для начисления страховых взносов (стр. 1 - стр. 2)",
           "EditR2T6s3k3", "ButtonR2T6s3k2"},
          {"LabelR2T7s8c1", "Всего (сумма строк 1+2+3+4+5+6+7)", "EditR2T7s8c3", "ButtonR2T7s8c2"},
      });
  EXPECT_EQ(fss::FormBottomRow(r),
            (std::vector<std::string>{"BitBtnNext Сл. &период", "BitBtnImport И&мпорт",
                                      "BitBtnCheck Пров&ерить", "BitBtnRtf Пе&чать",
                                      "BitBtnXml XML-Ф&айл", "BitBtnOK Сохранить",
                                      "BitBtnCancel Отменить"}));
  // Tab walks the bottom row in the order it stands.
  std::vector<std::string> tabbed;
  QWidget *w = r.Control("BitBtnNext");
  for (int i = 0; i < 7 && w; ++i, w = w->nextInFocusChain())
    tabbed.push_back(QtToCp(w->objectName()));
  EXPECT_EQ(tabbed,
            (std::vector<std::string>{"BitBtnNext", "BitBtnImport", "BitBtnCheck", "BitBtnRtf",
                                      "BitBtnXml", "BitBtnOK", "BitBtnCancel"}));
  EXPECT_LE(r.minimumSizeHint().width(), 1366);
  EXPECT_LE(r.minimumSizeHint().height(), 768);
  EXPECT_EQ(r.minimumSize(), QSize(600, 400));
  EXPECT_EQ(QtToCp(r.windowTitle()), "Форма-4 ФСС");
  EXPECT_EQ(QtToCp(r.PageControl1->tabText(0)), "Ти&тульный");
  EXPECT_EQ(fss::FormLabel(r, "LabelTop0"), "РАСЧЕТ");
  EXPECT_EQ(fss::FormLabel(r, "LabelTop1").substr(0, 40),
            "по начисленным и уплаченным страховым вз");
}

// Unticking tables 5, 8 or 9 hides their cells only: their headings stay on the page (the
// 2012 form puts them behind the mark), the row buttons beside their rows.
TEST_F(FssCalc16aWindow, UntickedTablesKeepTheirHeadingsButtonsBesideTheRows) {
  fss::FormHeadingsStayExpect(
      *Form, {
                 {"CheckBoxR1T5ok", "LabelR1T5_Top0", "EditR1T5s9c3", "ButtonR1T5s9c2"},
                 {"CheckBoxR2T8ok", "LabelR2T8_Top0", "EditR2T8s10c4", "ButtonR2T8s10c2"},
                 {"CheckBoxR2T9ok", "LabelR2T9_Top0", "EditR2T9s4c3", "ButtonR2T9s4c2"},
             });
}

// The months' names of tables 1 and 7 are the import's: read-only, row 2's stored name shown
// beside every row of months of its table.
TEST_F(FssCalc16aWindow, MonthNamesReadOnlyBesideEveryRowOfMonths) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  card.FieldSet("T1m2", "Май");
  card.FieldSet("T7m3", "Июнь");
  r.LoadFields(card);
  const struct {
    const char *Name, *Text;
  } cells[] = {{"EditR1T1s2c1m2", "Май"},  {"EditR1T1s3c1m2", "Май"},  {"EditR1T1s5c1m2", "Май"},
               {"EditR1T1s6c1m2", "Май"},  {"EditR1T1s15c1m2", "Май"}, {"EditR2T7s2c1m3", "Июнь"},
               {"EditR2T7s15c1m3", "Июнь"}};
  for (const auto &c : cells) {
    auto *edit = qobject_cast<QLineEdit *>(fss::FormControl(r, c.Name));
    ASSERT_NE(edit, nullptr) << c.Name;
    EXPECT_EQ(QtToCp(edit->text()), c.Text) << c.Name;
    EXPECT_TRUE(edit->isReadOnly()) << c.Name;
  }
}

// The paid contributions' month lines of tables 1 and 7 are captioned as the form's window
// words them (the print heads its columns "№ платеж. поруч" apart).
TEST_F(FssCalc16aWindow, PaymentOrderLinesCaptionedAsTheForm) {
  for (const char *page : {"TabSheetR1T1", "TabSheetR2T7"}) {
    EXPECT_TRUE(fss::FormPageHasLabel(*Form, page, "дата, N платеж. поруч.")) << page;
    EXPECT_FALSE(fss::FormPageHasLabel(*Form, page, "дата, № платеж. поруч")) << page;
  }
}

// Table 2's counts stand beside their lines' names, each under its own caption, in no column
// of their own; the expenses are "Всего" and the federal part under one head "Расходы". Table
// 8's sums are headed "Сумма" in the window, the print adding the unit.
TEST_F(FssCalc16aWindow, CountsBesideTheirNamesAndTheHeadsAsTheForm) {
  fss::TFssReport &r = *Form;
  std::vector<std::string> labels, cells;
  for (int row : {1, 2, 3, 4, 5, 6, 9, 10, 11}) {
    labels.push_back("LabelR1T2s" + StrOfInt(row) + "c1");
    cells.push_back("EditR1T2s" + StrOfInt(row) + "c1");
  }
  std::vector<fss::TCellCaptionLook> looks;
  for (size_t i = 0; i < labels.size(); ++i)
    looks.push_back(
        {labels[i].c_str(), i < 6 ? "число случаев" : "количество получателей", cells[i].c_str()});
  fss::FormCellCaptionsExpect(r, looks);
  for (int row : {7, 8, 12, 13, 14, 15, 16})
    EXPECT_EQ(fss::FormControl(r, "EditR1T2s" + StrOfInt(row) + "c1"), nullptr) << row;
  EXPECT_FALSE(fss::FormPageHasLabel(r, "TabSheetR1T2", "Число случаев (количество получателей)"));
  EXPECT_FALSE(fss::FormPageHasLabel(r, "TabSheetR1T2", "Расходы: всего"));
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T2s_c4"), "Всего");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T2s_c45"), "Расходы");
  EXPECT_EQ(fss::FormLabel(r, "LabelR2T8s_c4"), "Сумма");
  EXPECT_NE(Printed().find("Сумма (руб., коп.)"), std::string::npos);
}

// The title page's names, the fields only the card fills and the characters each field takes;
// in both OKVED codes a typed comma becomes a point.
// The budget's partial financing on table 6's page is the user's to tick, and is kept.
TEST_F(FssCalc16aWindow, BudgetTickedByTheUserAndKept) {
  fss::TFssReport &r = *Form;
  auto *budget = static_cast<QCheckBox *>(r.Control("CheckBoxR2T6Budjet"));
  ASSERT_NE(budget, nullptr);
  EXPECT_TRUE(budget->isEnabled());
  budget->click();
  EXPECT_TRUE(budget->isChecked());
  TLxBase card;
  r.SaveFields(card);
  EXPECT_EQ(card.FieldGet("T6Budjet", ""), "1");
}

TEST_F(FssCalc16aWindow, TitleFieldsTakeTheFormsCharacters) {
  fss::FormTitle2016Expect(*Form);
  EXPECT_FALSE(fss::FormFieldGrey(*Form, "EditFirm"));
  fss::FormTypingExpect(*Form,
                        {{"EditOKVED", "85,11 a", "85.11 a"}, {"EditR2OKVED", "85,1", "85.1"}});
  // The cipher's parts are free text: every key typed is taken.
  fss::FormTypingExpect(*Form, {{"EditShifr1", "7a", "7a"}, {"EditShifr2", "1/", "1/"}});
}

// Every row button carries this form's caption and hint, none where the form gives none (table
// 1's "10" and "11" among them).
TEST_F(FssCalc16aWindow, RowButtonsCaptionedAndHintedAsTheForm) {
  fss::TFssReport &r = *Form;
  const char *const t7Month = "Рассчитать сумму за отчетный квартал";
  const struct {
    const char *Button, *Caption, *Hint;
  } buttons[] = {
      {"ButtonR1T1s2c1d2", "за три месяца", ""},
      {"ButtonR1T1s15c1d2", "за три месяца", ""},
      {"ButtonR1T1s16c1d2", "за три месяца", ""},
      {"ButtonR1T1s2c2", "2", ""},
      {"ButtonR1T1s3c2", "3 ", ""},
      {"ButtonR1T1s16c2", "16", ""},
      {"ButtonR1T1s8c2", "8", ""},
      {"ButtonR1T1s12c2", "12", ""},
      {"ButtonR1T1s18c2", "18", "(стр.12 + стр.15 + стр.16 + стр.17)"},
      {"ButtonR1T1s9c2", "9", "(стр.10 + стр.11)"},
      {"ButtonR1T1s19c2", "19", "(стр.8 - стр.18), если > 0"},
      {"ButtonR1T1s10c2", "10", ""},
      {"ButtonR1T1s11c2", "11", ""},
      {"ButtonR1T2s9c2", "9", ""},
      {"ButtonR1T2s15c2", "15", ""},
      {"ButtonR1T2s16c2", "16", ""},
      {"ButtonR1T3s4c2", "4", "Расчет стр.1-2-3"},
      {"ButtonR1T3s1c3", "<", ""},
      {"ButtonR1T3s8c3", "<", ""},
      {"ButtonR1T42s4c2", "4", ""},
      {"ButtonR1T43s3c2", "3", ""},
      {"ButtonR1T44s5c2", "5", ""},
      {"ButtonR1T5s3c2", "3", "Расчет (стр.4+5)"},
      {"ButtonR1T5s9c2", "8", "Расчет (стр.1+2+3+6+7)"},
      {"ButtonR2T6s3k2", "3", ""},
      {"ButtonR2T6s1k3", "<", ""},
      {"ButtonR2T6s4k3", "<", ""},
      {"ButtonR2T7s2c1d2", "за три месяца", t7Month},
      {"ButtonR2T7s15c1d2", "за три месяца", t7Month},
      {"ButtonR2T7s16c1d2", "за три месяца", t7Month},
      {"ButtonR2T7s2c2", "2", ""},
      {"ButtonR2T7s15c2", "15", ""},
      {"ButtonR2T7s8c2", "8", "Рассчитать"},
      {"ButtonR2T7s12c2", "12", ""},
      {"ButtonR2T7s18c2", "18", "Рассчитать"},
      {"ButtonR2T7s9c2", "9", "Расчет (стр.18-стр.8, если >=0)"},
      {"ButtonR2T7s19c2", "19", "Расчет (стр.8-стр.18, если >=0)"},
      {"ButtonR2T7s10c2", "10", "(стр.18 - стр.8), если > 0"},
      {"ButtonR2T7s11c2", "11", "(стр.18 - стр.8), если > 0"},
      {"ButtonR2T8s1c2", "1", "Рассчитать (стр.2 + стр.3)"},
      {"ButtonR2T8s4c2", "4", "Рассчитать (стр.5 + стр.6)"},
      {"ButtonR2T8s7c2", "7", "Рассчитать (стр.8)"},
      {"ButtonR2T8s10c2", "10", "Рассчитать (стр.1+4+7+9)"},
      {"ButtonR2T8s11c2", "11", "Скопировать стр.10 в стр.11"},
      {"ButtonR2T9s4c2", "4", "Рассчитать (стр.1+3)"},
  };
  for (const auto &b : buttons) {
    auto *w = qobject_cast<QPushButton *>(fss::FormControl(r, b.Button));
    ASSERT_NE(w, nullptr) << b.Button;
    EXPECT_EQ(QtToCp(w->text()), b.Caption) << b.Button;
    EXPECT_EQ(QtToCp(w->toolTip()), b.Hint) << b.Button;
  }
}

// Each cell takes the keys of its kind and its form on leaving: amounts two decimals (empty
// 0.00), counts whole (empty 0), the rate one decimal, the adjusted rate as many as typed; the
// dates, the payment orders' numbers, the register's number and the accrual codes as typed.
TEST_F(FssCalc16aWindow, CellsTakeTheirKindsKeysAndFormsOnLeaving) {
  fss::FormTypedAndLeftExpect(*Form,
                              {
                                  {"EditR1T1s2c3", "12,5", "12.5", "12.50"},
                                  {"EditR1T1s2c3", "", "", "0.00"},
                                  {"EditR1T1s1B", "1-5", "15", "15.00"},
                                  {"EditR1T1s2c1Sym1", "-3.456", "-3.45", "-3.45"},
                                  {"EditR1T42s4c3", "25", "25", "25.00"},
                                  {"EditR1T2s1c1", "1a2", "12", "12"},
                                  {"EditR1T2s1c1", "", "", "0"},
                                  {"EditR1T42s1c3", "3.5", "35", "35"},
                                  {"EditR2T10s1k3", "007", "007", "7"},
                                  {"EditR2T6s6k3", "5x", "5", "5"},
                                  {"EditR2T6s5k3", "2.95", "2.9", "2.9"},
                                  {"EditR2T6s9k3", "2,955", "2.955", "2.955"},
                                  {"EditR1T1s16c1pd1", "01.02.2016", "01.02.2016", "01.02.2016"},
                                  {"EditR2T6s8k3", "15.03.2016", "15.03.2016", "15.03.2016"},
                                  {"EditR1T1s16c1pn1", "N 12/a", "N 12/a", "N 12/a"},
                                  {"EditR2T7s16c1pn3", "7-b", "7-b", "7-b"},
                                  {"EditR1T42s5c4", "A-1", "A-1", "A-1"},
                                  {"EditNS1", "4ab", "4ab", "4ab"},
                              });
}

// The 2016 form's rate of table 6 row 5: one decimal, a digit over a selection taken.
TEST_F(FssCalc16aWindow, RateTakesADigitOverASelection) { fss::FormRateOverSelectionExpect(*Form); }

// A second minus before the rate's first is refused: "--5" would leave the field as 0.
TEST_F(FssCalc16aWindow, RateTakesOneMinusOnly) {
  auto *e = qobject_cast<QLineEdit *>(fss::FormControl(*Form, "EditR2T6s5k3"));
  ASSERT_NE(e, nullptr);
  e->setText(QStringLiteral("-5"));
  e->setCursorPosition(0);
  QTest::keyClicks(e, QStringLiteral("-"));
  EXPECT_EQ(QtToCp(e->text()), "-5");
  EditExitRun(e);
  EXPECT_EQ(QtToCp(e->text()), "-5");
}

// The title page's labels, and those beside the tables, as the form words them.
TEST_F(FssCalc16aWindow, TitlePageWordedAsTheForm) {
  fss::TFssReport &r = *Form;
  const std::pair<const char *, const char *> labels[] = {
      {"LabelStrNum", "Регистрационный номер страхователя"},
      {"LabelKod_Podch", "Код подчиненности"},
      {"LabelINN", "ИНН"},
      {"LabelKPP", "КПП"},
      {"LabelOGRN", "ОГРН (ОГРНИП)"},
      {"LabelShifr1", "Шифр страхователя"},
      {"LabelNameRuk", "Ф.И.О. руководителя, ИП, ФЛ, представителя страхователя"},
      {"LabelTelIsp", "Номер телефона"},
      {"LabelNomKorr", "Номер корректиковки"},
      {"LabelYear", "Календарный год"},
      {"LabelKolRab", "Среднесписочная численность работников"},
      {"LabelWomen", "женщин"},
      {"LabelStr", "Расчет представлен на"},
      {"LabelKopDoc", "с приложением подтверждающих документов или их копий на"},
      {"LabelDocUpoln", "Документ, подтверждающий полномочия представителя"},
      {"LabelEmail", "e-mail"},
      {"LabelINNInfo", "___"},
      {"LabelKPPInfo", "___"},
      {"LabelOKVED", "ОКВЭД"},
      {"LabelR2OKVED", "ОКВЭД"},
      {"LabelInval", "Численность работающих инвалидов"},
  };
  for (const auto &[name, text] : labels)
    EXPECT_EQ(fss::FormLabel(r, name), text) << name;
  std::vector<std::string> texts;
  for (const QLabel *l : r.PageControl1->widget(0)->findChildren<QLabel *>())
    texts.push_back(QtToCp(l->text()));
  for (const char *unnamed : {"Наименование", "Отчетный период", "Прекращение деятельности"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), unnamed), texts.end()) << unnamed;
  EXPECT_EQ(QtToCp(static_cast<QPushButton *>(r.Control("ButtonARus"))->text()), "Адрес по КЛАДР");
  EXPECT_EQ(QtToCp(r.Control("BitBtnARusClear")->toolTip()), "Стереть адрес по КЛАДР");
  EXPECT_EQ(QtToCp(r.Control("EditFirm")->toolTip()), "Наименование организации");
  // The registration number has its label alone, no hint on the status line either.
  EXPECT_TRUE(r.Control("EditStrNum")->toolTip().isEmpty());
  EXPECT_TRUE(r.Control("EditStrNum")->statusTip().isEmpty());
  EXPECT_EQ(QtToCp(r.RadioButtonUL->text()), "Юридическое лицо");
  EXPECT_EQ(QtToCp(r.RadioButtonFL->text()), "Физическое лицо");
  EXPECT_TRUE(r.RadioButtonUL->isChecked());
  std::vector<std::string> likvid, upoln;
  for (int i = 0; i < r.ComboBoxLikvid->count(); ++i)
    likvid.push_back(QtToCp(r.ComboBoxLikvid->itemText(i)));
  auto *signers = static_cast<QComboBox *>(r.Control("ComboBoxUpoln"));
  for (int i = 0; i < signers->count(); ++i)
    upoln.push_back(QtToCp(signers->itemText(i)));
  EXPECT_EQ(likvid, (std::vector<std::string>{"", "Л"}));
  EXPECT_EQ(upoln, (std::vector<std::string>{"1 - страхователь",
                                             "2 - уполномоченный представитель страхователя",
                                             "3 - правопреемник"}));
}

// The title page's verdicts and rules as the user meets them: INN and KPP checked while typed
// (the reason in both hints and the status line, "Ошибка" in red), the person's switch closing
// the KPP, the representative alone naming his document, and the three numbers padded on
// leaving their fields.
TEST_F(FssCalc16aWindow, TitleVerdictsSwitchesAndNumbersOnLeaving) {
  fss::TFssReport &r = *Form;
  const auto label = [&r](const char *Name) {
    return QtToCp(static_cast<QLabel *>(r.Control(Name))->text());
  };
  const auto red = [&r](const char *Name) {
    return r.Control(Name)->palette().color(QPalette::Active, QPalette::WindowText) ==
           QColor(Qt::red);
  };
  EXPECT_EQ(label("LabelINNInfo"), "___");
  EXPECT_EQ(r.ComboBoxLikvid->currentIndex(), 0);
  const struct {
    bool Person;
    const char *Inn, *Verdict;
  } inns[] = {{false, "", "Неверная длина"},
              {false, "500100732259", "Неверная длина"},
              {false, "7707083893", "Ошибок нет"},
              {true, "7707083893", "Неверная длина"},
              {true, "500100732259", "Ошибок нет"}};
  for (const auto &c : inns) {
    (c.Person ? r.RadioButtonFL : r.RadioButtonUL)->setChecked(true);
    r.EditINN->setText(QStringLiteral("1"));
    r.EditINN->setText(QString::fromLatin1(c.Inn));
    const bool right = std::string(c.Verdict) == "Ошибок нет";
    EXPECT_EQ(label("LabelINNInfo"), right ? c.Verdict : "Ошибка") << c.Inn;
    EXPECT_EQ(QtToCp(r.Control("LabelINNInfo")->toolTip()), c.Verdict) << c.Inn;
    EXPECT_EQ(QtToCp(r.EditINN->toolTip()),
              right ? "Индивидуальный номер налогоплательщика" : c.Verdict)
        << c.Inn;
    EXPECT_EQ(red("LabelINN"), !right) << c.Inn;
    EXPECT_EQ(red("LabelINNInfo"), !right) << c.Inn;
    if (!c.Person)
      continue;
    EXPECT_EQ(QtToCp(r.StatusBarLx->currentMessage()), c.Verdict) << c.Inn;
  }
  fss::KppVerdictsExpect(r, {{"001234567", "Не может начинаться с \"00\""},
                             {"7707", "Неверная длина"},
                             {"770701001", "Ошибок нет"}});
  EXPECT_FALSE(red("LabelKPP"));
  r.EditKPP->setText(QStringLiteral("12"));
  EXPECT_TRUE(red("LabelKPP"));
  EXPECT_TRUE(red("LabelKPPInfo"));
  r.RadioButtonFL->setChecked(true);
  EXPECT_EQ(label("LabelKPPInfo"), "");
  EXPECT_FALSE(red("LabelKPP"));
  EXPECT_EQ(QtToCp(r.EditKPP->text()), "12");
  for (const char *closed : {"EditKPP", "LabelKPP", "LabelKPPInfo"})
    EXPECT_FALSE(r.Control(closed)->isEnabled()) << closed;
  r.RadioButtonUL->setChecked(true);
  for (const char *open : {"EditKPP", "LabelKPP", "LabelKPPInfo"})
    EXPECT_TRUE(r.Control(open)->isEnabled()) << open;
  auto *signer = static_cast<QComboBox *>(r.Control("ComboBoxUpoln"));
  for (const auto &[item, open] :
       std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
    signer->setCurrentIndex(item);
    EXPECT_EQ(r.Control("EditDocUpoln")->isEnabled(), open) << item;
    EXPECT_EQ(r.Control("LabelDocUpoln")->isEnabled(), open) << item;
  }
  const struct {
    QLineEdit *Field;
    const char *Typed, *Left;
  } numbers[] = {{r.EditNomKorr, "7", "007"}, {r.EditNomKorr, "1234", "234"},
                 {r.EditYear, "16", "0016"},  {r.EditYear, "", "0000"},
                 {r.EditPromRas, "1", "01"},  {r.EditPromRas, "", ""}};
  for (const auto &n : numbers) {
    n.Field->setText(QString::fromLatin1(n.Typed));
    EditExitRun(n.Field);
    EXPECT_EQ(QtToCp(n.Field->text()), n.Left) << QtToCp(n.Field->objectName()) << " " << n.Typed;
  }
}

// The cipher's parts stand as loaded until the check puts them in their forms ("51" to "051",
// "1" to "01", an empty third part staying empty); the counts only the check makes "0".
TEST_F(FssCalc16aWindow, CipherAndCountsTakeTheirFormsAtTheCheckOnly) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  card.FieldSet("Шифр1", "51");
  card.FieldSet("Шифр2", "1");
  card.FieldSet("СТЦ", "007");
  r.LoadFields(card);
  EXPECT_EQ(r.Title("Шифр1"), "51");
  EXPECT_EQ(r.Title("Шифр2"), "1");
  EXPECT_EQ(r.Title("ЧСЛ"), "");
  r.TitleSet("ГОД", "2016");
  User().In("Ошибки").Answer(mrCancel);
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(User().Pending(), 0u);
  for (const auto &[key, value] : {std::pair{"Шифр1", "051"},
                                   {"Шифр2", "01"},
                                   {"Шифр3", ""},
                                   {"ЧСЛ", "0"},
                                   {"ЖЕН", "0"},
                                   {"ИНВ", "0"},
                                   {"ВРУС", "0"},
                                   {"СТЦ", "7"},
                                   {"ДКУ", ""}})
    EXPECT_EQ(r.Title(key), value) << key;
}

TEST_F(FssCalc16aWindow, TabsWithoutTableSixOne) {
  fss::TFssReport &r = *Form;
  std::vector<std::string> tabs;
  for (int i = 0; i < r.PageControl1->count(); ++i)
    tabs.push_back(QtToCp(r.PageControl1->widget(i)->objectName()));
  EXPECT_EQ(tabs, (std::vector<std::string>{"TabSheetMain", "TabSheetR1T1", "TabSheetR1T2",
                                            "TabSheetR1T3", "TabSheetR1T31", "TabSheetR1T42",
                                            "TabSheetR1T43", "TabSheetR1T44", "TabSheetR1T45",
                                            "TabSheetR1T5", "TabSheetR2T6", "TabSheetR2T7",
                                            "TabSheetR2T8", "TabSheetR2T9", "TabSheetR2T10"}));
  EXPECT_EQ(r.Razdel61, nullptr);
  EXPECT_EQ(r.Control("CheckBoxR2T61ok"), nullptr);
  EXPECT_NE(r.RowList("R1T31"), nullptr);
  EXPECT_NE(r.RowList("R1T45"), nullptr);
  // The lists' edit button is "Исправить".
  for (const char *list : {"R1T31", "R1T45"})
    EXPECT_EQ(fss::RowListButtons(r, list),
              (std::vector<std::string>{"Добавить", "Исправить", "Удалить"}))
        << list;
  for (const char *on :
       {"BitBtnCheck", "BitBtnRtf", "BitBtnXml", "BitBtnImport", "BitBtnNext", "BitBtnOK"})
    EXPECT_TRUE(r.Control(on)->isEnabled()) << on;
}

// Without the previous-period tick, table 3 row 4 and table 6 row 3 always compute their
// previous periods; no row button marks the report.
TEST_F(FssCalc16aWindow, RowButtonsWithoutThePreviousPeriodTickNoneMarking) {
  fss::TFssReport &r = *Form;
  EXPECT_TRUE(r.CheckBoxBefOK->isHidden());
  EXPECT_FALSE(r.CheckBoxBefOK->isChecked());
  EXPECT_EQ(r.findChild<QWidget *>(QStringLiteral("LabelBefOK")), nullptr);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T6s1kB", "500.00"},
                                                          {"T6s2kB", "100.00"},
                                                          {"T6s1k3", "900.00"},
                                                          {"T3s1B", "50.00"},
                                                          {"T3s3B", "10.00"},
                                                          {"T3s4B", "7.00"}})
    r.CellPut(key, value);
  ClickButton(&r, "ButtonR2T6s3k2");
  EXPECT_EQ(r.Cell("T6s3kB"), "400.00");
  EXPECT_EQ(r.Cell("T6s3k3"), "900.00");
  ClickButton(&r, "ButtonR1T3s4c2");
  EXPECT_EQ(r.Cell("T3s4B"), "40.00");
  // The balance buttons of tables 1 and 7 fill their rows and, as the others, leave the
  // report unmarked.
  for (const char *t : {"T1", "T7"}) {
    r.CellPut(std::string(t) + "s8c3", "100.00");
    r.CellPut(std::string(t) + "s18c3", "250.00");
  }
  ClickButton(&r, "ButtonR1T1s9c2");
  EXPECT_EQ(r.Cell("T1s9c3"), "150.00");
  ClickButton(&r, "ButtonR2T7s9c2");
  EXPECT_EQ(r.Cell("T7s9c3"), "150.00");
  EXPECT_FALSE(r.Modified);
}

// The row buttons by their cases: table 1's debt split (the months' surplus of accruals set
// aside for row 11), table 7's balance and its two parts, the shares of table 4, decimal-text
// sums as computed and two-decimal sums of nothing.
TEST_F(FssCalc16aWindow, RowButtonsCaseByCase) {
  using TCells = std::vector<std::pair<const char *, const char *>>;
  const struct {
    TCells Typed;
    const char *Button;
    TCells Expected;
  } cases[] = {
      {{{"T1s8c3", "100.00"}, {"T1s18c3", "100.00"}},
       "ButtonR1T1s9c2",
       {{"T1s9c3", "0.00"}, {"T1s10c3", "0.00"}, {"T1s11c3", "0.00"}, {"T1s19c3", "0.00"}}},
      {{{"T1s8c3", "250.00"}, {"T1s18c3", "100.00"}, {"T1s2c1Sym3", "200.00"}},
       "ButtonR1T1s19c2",
       {{"T1s19c3", "150.00"}, {"T1s20c3", "0.00"}, {"T1s9c3", "0.00"}, {"T1s11c3", "0.00"}}},
      {{{"T1s8c3", "100.00"},
        {"T1s18c3", "250.00"},
        {"T1s2c1d2", "200.00"},
        {"T1s15c1d2", "300.00"},
        {"T1s2c1Sym1", "100.00"},
        {"T1s2c1Sym2", "50.00"},
        {"T1s2c1Sym3", "50.00"},
        {"T1s15c1Sym1", "50.00"},
        {"T1s15c1Sym2", "100.00"},
        {"T1s15c1Sym3", "150.00"},
        {"T1s16c1d2", "80.00"}},
       "ButtonR1T1s9c2",
       {{"T1s9c3", "150.00"}, {"T1s11c3", "30.00"}, {"T1s10c3", "120.00"}, {"T1s19c3", "0.00"}}},
      {{{"T7s8c3", "100.00"}, {"T7s18c3", "250.00"}, {"T7s10c3", "5.00"}, {"T7s11c3", "6.00"}},
       "ButtonR2T7s9c2",
       {{"T7s9c3", "150.00"},
        {"T7s19c3", "0.00"},
        {"T7s20c3", "0.00"},
        {"T7s10c3", "5.00"},
        {"T7s11c3", "6.00"}}},
      {{{"T7s8c3", "250.00"}, {"T7s18c3", "100.00"}, {"T7s2c1Sym3", "200.00"}},
       "ButtonR2T7s19c2",
       {{"T7s19c3", "150.00"}, {"T7s9c3", "0.00"}, {"T7s20c3", "0.00"}}},
      {{{"T7s8c3", "100.00"}, {"T7s18c3", "250.00"}},
       "ButtonR2T7s10c2",
       {{"T7s10c3", "150.00"}, {"T7s11c3", "0.00"}}},
      {{{"T7s8c3", "100.00"}, {"T7s18c3", "250.00"}},
       "ButtonR2T7s11c2",
       {{"T7s11c3", "150.00"}, {"T7s10c3", "0.00"}}},
      // Table 7's balance and parts keep the decimals of the texts; the arrears take two.
      {{{"T7s8c3", "2"}, {"T7s18c3", "5"}}, "ButtonR2T7s10c2", {{"T7s10c3", "3"}}},
      {{{"T7s8c3", "12"}, {"T7s18c3", "2"}, {"T7s2c1Sym3", "4"}},
       "ButtonR2T7s19c2",
       {{"T7s19c3", "10"}, {"T7s9c3", "0.00"}, {"T7s20c3", "6.00"}}},
      {{{"T42s2c3", ""}, {"T42s3c3", "0"}, {"T42s2c4", ""}, {"T42s3c4", "5"}},
       "ButtonR1T42s4c2",
       {{"T42s4c3", "0.00"}, {"T42s4c4", "100.00"}}},
      {{{"T42s2c3", "200"}, {"T42s3c3", "50"}}, "ButtonR1T42s4c2", {{"T42s4c3", "25.00"}}},
      {{{"T9s1c3", "10"}, {"T9s3c3", "2.5"}}, "ButtonR2T9s4c2", {{"T9s4c3", "12.5"}}},
      {{{"T9s1c3", ""}, {"T9s3c3", ""}}, "ButtonR2T9s4c2", {{"T9s4c3", "0"}}},
      {{}, "ButtonR1T1s8c2", {{"T1s8c3", "0.00"}}},
  };
  for (const auto &c : cases) {
    Renew();
    for (const auto &[key, text] : c.Typed)
      Form->CellTextSet(key, text);
    ClickButton(Form.get(), c.Button);
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(Form->Cell(key), value) << c.Button << " " << key;
  }
}

// Table 1's "10" and "11" stand enabled and leave every cell as it is: rows 10 and 11 come
// from the debt split of "9" and "19".
TEST_F(FssCalc16aWindow, TableOneRowsTenAndElevenButtonsEnabledAndIdle) {
  for (const char *button : {"ButtonR1T1s10c2", "ButtonR1T1s11c2"}) {
    Renew();
    const std::pair<const char *, const char *> typed[] = {
        {"T1s8c3", "100.00"}, {"T1s18c3", "250.00"}, {"T1s10c3", "5"}, {"T1s11c3", ""}};
    for (const auto &[key, text] : typed)
      Form->CellTextSet(key, text);
    QWidget *w = Form->Control(button);
    ASSERT_NE(w, nullptr) << button;
    EXPECT_TRUE(w->isEnabled()) << button;
    ClickButton(Form.get(), button);
    for (const auto &[key, text] : typed)
      EXPECT_EQ(Form->Cell(key), text) << button << " " << key;
    EXPECT_EQ(Form->Cell("T1s9c3"), "") << button;
    EXPECT_FALSE(Form->Modified) << button;
  }
}

// Each of the ten presence marks shows and hides its table; the accrual codes' clear buttons
// empty their own code alone; both activity codes take a comma as a point; the check button
// stands greyed while the results it asked for are shown, with nothing wrong too.
TEST_F(FssCalc16aWindow, PresenceMarksCodesClearedAndTheCheckButtonGreyedWhileItRuns) {
  fss::TFssReport &r = *Form;
  fss::FormPresencePanelsExpect(
      r, {"R1T2", "R1T31", "R1T42", "R1T43", "R1T44", "R1T45", "R1T5", "R2T8", "R2T9", "R2T10"});
  for (const char *n : {"1", "8", "10", "14"})
    r.CellPut(std::string("T2NS") + n, std::string("A") + n);
  ClickButton(&r, "BitBtnNS8Clear");
  for (const auto &[n, kept] : std::vector<std::pair<const char *, const char *>>{
           {"1", "A1"}, {"8", ""}, {"10", "A10"}, {"14", "A14"}})
    EXPECT_EQ(r.Cell(std::string("T2NS") + n), kept) << n;
  for (const char *okved : {"EditOKVED", "EditR2OKVED"}) {
    auto *e = qobject_cast<QLineEdit *>(fss::FormControl(r, okved));
    ASSERT_NE(e, nullptr) << okved;
    e->clear();
    QTest::keyClicks(e, QStringLiteral("85,11"));
    EXPECT_EQ(QtToCp(e->text()), "85.11") << okved;
  }
  bool greyed = false;
  User().Then([&r, &greyed](QDialog *w) {
    greyed = !r.BitBtnCheck->isEnabled();
    w->done(mrCancel);
  });
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "06");
  ClickButton(&r, "BitBtnCheck");
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(greyed);
  EXPECT_TRUE(r.BitBtnCheck->isEnabled());
}

// The check refuses the third quarter with the 2016.07 form's order; it leaves the number of
// pages as typed (no box before the gate's).
TEST_F(FssCalc16aWindow, CheckRefusesTheThirdQuarterAndLeavesThePages) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "09");
  r.TitleSet("СТЦ", "3");
  std::string refused;
  User().In("Внимание!").Then([&refused](QDialog *b) {
    refused = BoxText(b);
    b->done(mrCancel);
  });
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_NE(refused.find("Приказ ФСС России от 04.07.2016 №260."), std::string::npos) << refused;
  EXPECT_EQ(r.Title("СТЦ"), "3");
  EXPECT_EQ(User().Pending(), 0u);
}

// FssCalc16a, the save button's check of the title page and section I's requisites: the cipher
// is put in its form first, a nine-digit number, a filled separate subdivision, a subordination
// code that loses its leading zero, too many women and a missing activity code are errors as
// the form words them, and every ratio is closed by its rule, the cipher's second part too; a
// monthly contribution's bounds widen with the headcount above 200.
TEST_F(FssCalc16aWindow, TitlePageRatiosAsTheSaveButtonChecksThem) {
  fss::TFssReport &r = *Form;
  const auto errorsOf = [&r](const std::map<std::string, std::string> &Title) {
    for (const auto &[key, value] : Title)
      r.TitleSet(key, value);
    std::vector<std::string> lines;
    User().In("Ошибки").Then([&lines](QDialog *w) {
      if (auto *memo = w->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain")))
        lines = LxSplit(QtToCp(memo->toPlainText()), '\n');
      w->done(mrCancel);
    });
    ClickButton(&r, "BitBtnOK");
    EXPECT_EQ(User().Pending(), 0u);
    return lines;
  };
  const std::string bar(1, '\xA6'), rule(83, '-');
  const auto valueRow = [&bar](const std::string &Value, const std::string &Rel,
                               const std::string &Expected, bool Passed) {
    return "  " + bar + "       " + bar + StrPadLeft(Value, ' ', 28) + bar +
           StrPadRight(Rel, ' ', 2) + bar + StrPadRight(Expected, ' ', 30) + bar +
           (Passed ? "ВЕРНО" : "ОШИБКА");
  };
  const std::vector<std::string> lines = errorsOf({{"ГОД", "2016"},
                                                   {"ПЕР", "03"},
                                                   {"StrNum", "123456789"},
                                                   {"ОБСП", "77"},
                                                   // the card's blank shows as typed
                                                   {"Kod_Podch", "0101 "},
                                                   {"Шифр1", "151"},
                                                   {"Шифр2", "2"},
                                                   {"ЧСЛ", "9"},
                                                   {"ЖЕН", "11"},
                                                   {"OKVED", ""}});
  EXPECT_NE(r.result(), mrOK); // the errors window's Отменить keeps the editor open
  EXPECT_EQ(r.Title("Шифр2"), "02");
  for (const std::string &row :
       {valueRow("123456789", "=", "НЕ 10 ЦИФР", false), valueRow("77", "=", "УКАЗАН", false),
        valueRow("0101 ", "=", "НЕ 5 ЦИФР", false), valueRow("11", "<=", "9", false),
        valueRow("", ":", "ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ", false)}) {
    const auto at = std::find(lines.begin(), lines.end(), row);
    ASSERT_NE(at, lines.end()) << row;
    ASSERT_NE(at + 1, lines.end()) << row;
    EXPECT_EQ(at[1], rule) << row;
  }
  const auto cipher2 = std::find(lines.begin(), lines.end(), valueRow("02", ":", "01", false));
  ASSERT_NE(cipher2, lines.end());
  ASSERT_NE(cipher2 + 1, lines.end());
  EXPECT_EQ(cipher2[1], rule);
  // The cipher's first part is put in its three digits before it is looked up.
  const struct {
    const char *Typed, *Shown;
    bool Known;
  } ciphers[] = {{"51", "051", true}, {"52", "052", false}};
  for (const auto &c : ciphers) {
    const std::vector<std::string> errors = errorsOf({{"Шифр1", c.Typed}, {"Шифр2", ""}});
    EXPECT_EQ(r.Title("Шифр1"), c.Shown) << c.Typed;
    EXPECT_EQ(HasLine(errors, valueRow(c.Shown, "=", "НЕВЕРЕН", false)), !c.Known) << c.Typed;
  }
  // The tolerance of a monthly contribution: "1" up to 200 workers, else headcount / 200.
  r.CellPut("T3s4c4", "1000.00");
  r.CellPut("T1s2c1Sym1", "5.00");
  const struct {
    const char *Headcount, *Low, *High;
  } tolerances[] = {
      {"200", "28.00", "30.00"}, {"350", "27.25", "30.75"}, {"400", "27.00", "31.00"}};
  for (const auto &t : tolerances) {
    const std::vector<std::string> errors =
        errorsOf({{"Шифр1", "071"}, {"ЖЕН", ""}, {"ЧСЛ", t.Headcount}});
    EXPECT_TRUE(HasLine(errors, valueRow("5.00", ">=", t.Low, false))) << t.Headcount;
    EXPECT_TRUE(HasLine(errors, valueRow("5.00", "<=", t.High, false))) << t.Headcount;
  }
}

// Within 2016 only the step from the first quarter to the half-year is made: it carries the
// totals and the patents' payments; the half-year's successor is the 2016.07 form's.
TEST_F(FssCalc16aWindow, NextPeriodStopsAtTheHalfYear) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "03");
  r.CellPut("T1s2c3", "20.00");
  r.CellPut("T6s1k3", "60.00");
  r.RowList("R1T45")->Store.Add({"77001", "", "", "", "", "300.00", "10.00"});
  User().In("Внимание!").Answer(mrOK);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(r.PeriodCode(), "06");
  // The step prepares the window only: closing it asks nothing until the user edits.
  EXPECT_FALSE(r.Modified);
  EXPECT_EQ(r.Cell("T1s2B"), "20.00");
  EXPECT_EQ(r.Cell("T1s2c1d1"), "20.00");
  EXPECT_EQ(r.Cell("T6s1kB"), "60.00");
  EXPECT_EQ(r.RowList("R1T45")->Store.Value(0, "П45_у"), "300.00");
  const struct {
    const char *Year, *Period, *Box, *Text;
  } refusals[] = {
      {"2016", "06", "Внимание!",
       "\rНачиная с отчетности за 3 квартал 2016 года,\rприменяется НОВАЯ форма "
       "отчетности!\r\rПриказ ФСС России от 04.07.2016 №260.\r"},
      {"2017", "12", "Сообщение", "\rНет следующего отчетного периода!\r"},
      {"2017", "03", "Внимание!",
       "\rНачиная с отчетности за 3 квартал 2016 года,\rприменяется НОВАЯ форма "
       "отчетности!\r\rПриказ ФСС России от 04.07.2016 №260.\r"},
  };
  for (const auto &c : refusals) {
    r.TitleSet("ГОД", c.Year);
    r.TitleSet("ПЕР", c.Period);
    std::string text;
    User().In(c.Box).Then([&text](QDialog *b) {
      text = BoxText(b);
      b->done(mrCancel);
    });
    ReportEdition().NextPeriod(r, false);
    EXPECT_EQ(text, c.Text) << c.Year << "/" << c.Period;
    EXPECT_EQ(r.PeriodCode(), c.Period) << c.Year << "/" << c.Period;
  }
  // An empty year moves on from the first quarter, and the year stays as it was.
  r.TitleSet("ГОД", "");
  r.TitleSet("ПЕР", "03");
  User().In("Внимание!").Answer(mrOK);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(r.PeriodCode(), "06");
  EXPECT_EQ(r.Title("ГОД"), "");
}

// The step from "09" to "12" of an earlier year: the question names both periods, the correction
// becomes "0", the totals are carried exactly as they stand ("20" stays "20"), and the patents'
// list is counted again.
TEST_F(FssCalc16aWindow, NextPeriodAsksAndCarriesTheTextsAsTheyStand) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2015");
  r.TitleSet("ПЕР", "09");
  r.TitleSet("НКР", "002");
  r.CellTextSet("T1s2c3", "20");
  r.CellTextSet("T7s16c3", "7.5");
  r.CellTextSet("T3s8c3", "");
  r.CellTextSet("T3s8B", "9.00");
  std::string question;
  User().In("Внимание!").Then([&question](QDialog *b) {
    question = BoxText(b);
    b->done(mrOK); // "Установить"
  });
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(question, "\rУстановленный период: \"09\"\rСледующий возможный: \"12\"\rУстановить "
                      "следущий период?\r");
  EXPECT_EQ(r.PeriodCode(), "12");
  EXPECT_EQ(r.Title("НКР"), "0");
  for (const auto &[key, value] : {std::pair{"T1s2B", "20"},
                                   {"T1s2c1d1", "20"},
                                   {"T1s2c3", "20"},
                                   {"T7s16B", "7.5"},
                                   {"T7s16c1d1", "7.5"},
                                   {"T3s8B", ""}})
    EXPECT_EQ(r.Cell(key), value) << key;
  // The patents' list counts its totals again (empty, it reads its count "0"); table 3.1's,
  // which carries nothing, is only shown again.
  EXPECT_EQ(r.RowList("R1T45")->TotalsShown().front(), "0");
  EXPECT_EQ(r.RowList("R1T31")->TotalsShown().front(), "");
}

// Печать prints the window as it stands, without the check (a period the check refuses and
// ratios that fail print all the same): the 2016 form's order and title, the separate
// subdivision's number boxed after a "/" in every head, table 5 landscape, no table 6.1; table
// 1's code caption left-aligned, line 6's values centred and the names of lines 10 and 11 at
// the foot, table 7's payment orders' head left-aligned.
TEST_F(FssCalc16aWindow, PrintRunsUncheckedWithTheFormsHeads) {
  fss::TFssReport &r = *Form;
  const std::string viewed = Tmp / "started", rtf = Job + "FSS4.RTF";
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  r.TitleSet("StrNum", "0101234567");
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "09");
  r.CellPut("T6s1k3", "1000.00");
  r.CellPut("T1s6c1d1", "601.01");
  r.CellPut("T1s10c3", "1010.00");
  r.CellPut("T1s11c3", "1111.00");
  // The OKVED codes and payment order numbers typed after a blank.
  static_cast<QLineEdit *>(r.Control("EditOKVED"))->setText(QStringLiteral(" 85.11"));
  static_cast<QLineEdit *>(r.Control("EditR1T1s16c1pn1"))->setText(QStringLiteral(" 77"));
  static_cast<QLineEdit *>(r.Control("EditR2OKVED"))->setText(QStringLiteral(" 85.11"));
  static_cast<QLineEdit *>(r.Control("EditR2T7s16c1pn1"))->setText(QStringLiteral(" 78 "));
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T5ok"))->setChecked(true);
  ClickButton(&r, "BitBtnRtf");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewed); }, 5000));
  EXPECT_NE(FileBytes(viewed).find("FSS4.RTF"), std::string::npos);
  const std::string text = TOffice::Text(rtf);
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004", "005", "006"}));
  EXPECT_EQ(TOffice::Sheets(rtf), 6); // each page on a sheet of its own
  EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 21),
            std::vector<std::string>(6, "0101234567/0000000000"));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Приложение 1", "к приказу Фонда социального страхования",
                                       "Российской Федерации от 26.02.2015 №59",
                                       "(в ред. приказа Фонда от 25.02.2016 №54)"},
                                      {"РАСЧЕТ", "по начисленным и уплаченным страховым взносам "
                                                 "на обязательное социальное страхование на "
                                                 "случай временной нетркдоспособности"},
                                      {"Таблица 5"},
                                      {"Таблица 6"},
                                      {"1000.00"},
                                      {"Таблица 7"}}),
            "");
  EXPECT_EQ(text.find("Таблица 6.1"), std::string::npos);
  EXPECT_EQ(OfficeLandscapeSections(TOffice::Flat(rtf)), 1u);
  const std::string bytes = FileBytes(rtf);
  // The address lines 284 high; the house row opens with an empty cell bordered on its right,
  // its captions at 8 pt between their side lines.
  EXPECT_EQ(fss::RowHeightOf(bytes, "Адрес регистрации", "субъект"), "284");
  EXPECT_EQ(fss::RowHeightOf(bytes, "Адрес регистрации", "улица"), "284");
  EXPECT_EQ(fss::CellsOf(bytes, "улица", "корпус (строение)"),
            "c567 c2268 c4252 c5953 c7937 c9638");
  EXPECT_EQ(fss::SidesAt(bytes, "улица", "корпус (строение)", 567), "r");
  EXPECT_EQ(fss::SidesAt(bytes, "улица", "корпус (строение)", 4252), "lr");
  EXPECT_EQ(fss::SizeOf(bytes, "улица", "корпус (строение)"), "16");
  EXPECT_EQ(fss::SizeOf(bytes, "улица", "квартира (офис)"), "16");
  EXPECT_EQ(bytes.find("дом\\cell"), std::string::npos);
  EXPECT_EQ(fss::AlignOf(bytes, "РАЗДЕЛ I.", "Код по ОКВЕД"), "\\ql");
  // Boxed as typed: the blank takes the first box, the code moves one box on; boxes 3 and 6
  // open at top and bottom.
  EXPECT_EQ(fss::BoxesAfter(bytes, "РАЗДЕЛ I.", "Код по ОКВЕД", 8),
            (std::vector<std::string>{"", "8", "5", ".", "1", "1", "", ""}));
  EXPECT_EQ(fss::CellsOf(bytes, "РАЗДЕЛ I.", "Код по ОКВЕД"),
            "c1701 c1985 c2268 c2552 c2835 c3119 c3402 c3686 c3969");
  EXPECT_EQ(fss::SidesAt(bytes, "РАЗДЕЛ I.", "Код по ОКВЕД", 2552), "lr");
  EXPECT_EQ(fss::SidesAt(bytes, "РАЗДЕЛ I.", "Код по ОКВЕД", 3402), "lr");
  EXPECT_EQ(fss::SidesAt(bytes, "РАЗДЕЛ I.", "Код по ОКВЕД", 2268), "tlbr");
  EXPECT_NE(bytes.find("\n 77\\cell", bytes.find("№ платеж. поруч")), std::string::npos);
  // Section II's code and table 7's payment order as typed too.
  EXPECT_EQ(fss::BoxesAfter(bytes, "РАЗДЕЛ II.", "Код по ОКВЕД", 8),
            (std::vector<std::string>{"", "8", "5", ".", "1", "1", "", ""}));
  EXPECT_NE(bytes.find("\n 78 \\cell", bytes.find("Таблица 7")), std::string::npos);
  EXPECT_EQ(fss::CellsOf(bytes, "РАЗДЕЛ I.", "601.01"), "c1985 c3119 b3544 b4678 c9639");
  // The names of lines 10 and 11 both at the foot of their cells.
  EXPECT_EQ(fss::CellsOf(bytes, "РАЗДЕЛ I.", "1010.00"), "c709 b3119 b3544 b4678 c9639");
  EXPECT_EQ(fss::CellsOf(bytes, "РАЗДЕЛ I.", "1111.00"), "c709 b3119 b3544 b4678 c9639");
  EXPECT_EQ(fss::AlignOf(bytes, "Таблица 7", "дата"), "\\ql");
  // Table 5's landscape page is headed as a portrait one: "Стр." and the page's boxes stand
  // where every other page has them, the foot spans the wide page.
  const std::string landscape = bytes.substr(bytes.find("\\lndscpsxn"));
  EXPECT_TRUE(fss::RowDefOf(landscape, "Регистрационный", "Стр.")
                  .ends_with(" 7948 8232 8799 9083 9367 9651"))
      << fss::RowDefOf(landscape, "Регистрационный", "Стр.");
  EXPECT_EQ(fss::SidesAt(landscape, "Регистрационный", "Стр.", 8799), "lr");
  EXPECT_EQ(fss::RowDefOf(landscape, "Таблица 5", "(Подпись)"), "0: 5103 6804 8505 10206 15706");
}

// Table 1's two head lines are 6 pt throughout, the empty gap between the halves included.
TEST_F(FssCalc16aWindow, PrintTable1HeadLinesAndTheirGapInSixPoints) {
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  ClickButton(Form.get(), "BitBtnRtf");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "started"); }, 5000));
  EXPECT_TRUE(fss::Table1HeadLinesInSixPoints(FileBytes(Job + "FSS4.RTF")));
}

// The title page's rows of the KPP, the OGRN and the telephone end in borderless cells holding a
// blank each, the KPP's last one at 9651 empty; the fund's two code boxes hold a blank each.
TEST_F(FssCalc16aWindow, PrintTitleRowsEndInTheirBlankCells) {
  fss::TFssReport &r = *Form;
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  static_cast<QLineEdit *>(r.Control("EditKPP"))->setText(QStringLiteral("770101001"));
  ClickButton(&r, "BitBtnRtf");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "started"); }, 5000));
  const std::string bytes = FileBytes(Job + "FSS4.RTF");
  const auto after = [](std::vector<std::string> Cells, size_t Boxes) {
    Cells.erase(Cells.begin(), Cells.begin() + std::ptrdiff_t(std::min(Boxes + 1, Cells.size())));
    return Cells;
  };
  const std::vector<std::string> kpp = fss::CellTextsOf(bytes, "Форма-4 ФСС", "КПП");
  ASSERT_EQ(kpp.size(), 1u + 9 + 13);
  EXPECT_EQ(std::vector<std::string>(kpp.begin() + 1, kpp.begin() + 10),
            (std::vector<std::string>{"7", "7", "0", "1", "0", "1", "0", "0", "1"}));
  std::vector<std::string> tail = {"", ""};
  tail.insert(tail.end(), 10, " ");
  tail.push_back("");
  EXPECT_EQ(after(kpp, 9), tail);
  EXPECT_EQ(fss::RowDefOf(bytes, "Форма-4 ФСС", "КПП").substr(0, 4), "340:");
  EXPECT_TRUE(fss::RowDefOf(bytes, "Форма-4 ФСС", "КПП").ends_with(" 9083 9367 9651"));
  EXPECT_EQ(after(fss::CellTextsOf(bytes, "Форма-4 ФСС", "ОГРН (ОГРНИП)"), 15),
            (std::vector<std::string>{"", "", " ", " ", ""}));
  EXPECT_EQ(after(fss::CellTextsOf(bytes, "Форма-4 ФСС", "Номер контактного телефона"), 15),
            (std::vector<std::string>{"", "", " ", " ", " ", " ", ""}));
  for (int edge : {6811, 9367, 9651})
    EXPECT_EQ(fss::SidesAt(bytes, "Форма-4 ФСС", "КПП", edge), "") << edge;
  EXPECT_EQ(fss::FundCodeBoxesOf(bytes), (std::vector<std::string>{" ", " "}));
}

// A line laid out as the line before it takes its row declaration: tables 3, 3.1, 4.3 and 8 to 10;
// table 8's tick alone brings tables 8 and 9 onto their page.
TEST_F(FssCalc16aWindow, PrintLinesLaidOutAlikeUnderOneRowDeclaration) {
  fss::RowsReusedPrintedExpect(*Form, "CheckBoxR2T8ok",
                               [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, *Form); });
}

// Печать of the 2016 form: table 1's lines of the same layout as the line before them under
// its row declaration, as the other tables'.
TEST_F(FssCalc16aWindow, PrintTable1LinesOfSameLayoutUnderTheDeclarationBefore) {
  fss::Table1LinesDefinedExpect(
      [&](TRtfPage &Page, const std::map<std::string, std::string> &Values) {
        for (const auto &[key, value] : Values)
          if (key.starts_with("T1s"))
            Form->CellPut(key, value);
        RunEdition().PrintWrite(Page, *Form);
      },
      fss::Table1LinesReused);
}

// Печать of the 2016 form: table 1's line 6 sub-line values stand at their edge 3119, at 1162
// as the form declares them.
TEST_F(FssCalc16aWindow, PrintTable1Line6ValuesDeclareTheirWidth) {
  fss::Table1Line6DeclaredExpect(
      [&](TRtfPage &Page, const std::map<std::string, std::string> &Values) {
        for (const auto &[key, value] : Values)
          Form->CellPut(key, value);
        RunEdition().PrintWrite(Page, *Form);
      },
      "1162");
}

// And table 7's.
TEST_F(FssCalc16aWindow, PrintTable7LinesOfSameLayoutUnderTheDeclarationBefore) {
  fss::Table7LinesDefinedExpect(
      [&](TRtfPage &Page, const std::map<std::string, std::string> &Values) {
        for (const auto &[key, value] : Values)
          if (key.starts_with("T7s"))
            Form->CellPut(key, value);
        RunEdition().PrintWrite(Page, *Form);
      },
      "Таблица 7", fss::Table7LinesOfSameLayout);
}

// Table 7's code and sum cells stand at the foot of their cells in the two head rows as in the
// body, the names and the gap centred; lines 10 and 11's text declares its own width.
TEST_F(FssCalc16aWindow, PrintTable7HeadCodesAtTheFootAndLine10sTextDeclared) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, *Form); }));
  EXPECT_EQ(fss::CellsOf(FileBytes(rtf), "Таблица 7", "Код строки"),
            "c3119 b3544 b4678 c4961 c8080 b8505 b9639");
  // Lines 10 and 11's text beside "в том числе" declares 2296 at its edge 3119.
  EXPECT_NE(FileBytes(rtf).find("\\clwWidth2296\\cellx3119", FileBytes(rtf).find("Таблица 7")),
            std::string::npos);
}

// And table 6's: lines 2 to 4 under line 1's declaration, lines 6 to 9 under line 5's, and
// LibreOffice reads each line's values in their cells, the rates' cell over the four columns.
TEST_F(FssCalc16aWindow, PrintTable6LinesOfSameLayoutUnderTheDeclarationBefore) {
  // Each value with the columns LibreOffice reads its cell over.
  const std::vector<std::tuple<const char *, const char *, const char *>> values = {
      {"T6s1k3", "1001.00", "1"},
      {"T6s2k4", "2002.00", "1"},
      {"T6s4k6", "4004.00", "1"},
      {"T6s5k3", "0.55", "4"},
      {"T6s9k3", "0.99", "4"}};
  for (const auto &[key, value, columns] : values)
    Form->CellPut(key, value);
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, *Form); }));
  EXPECT_EQ(fss::RowsDefinedAfter(FileBytes(rtf), "Таблица 6"), "++++===+====");
  const std::string flat = TOffice::Flat(rtf);
  for (const auto &[key, value, columns] : values)
    EXPECT_EQ(OfficeCellSpan(flat, value, false), columns) << value;
}

// Table 4's register entry: the window captions its date and number as Печать heads their
// columns, and names the line as Печать prints it.
TEST_F(FssCalc16aWindow, Table4RegisterCaptionedAsPrinted) {
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  fss::FormRegister42AsPrintedExpect(
      *Form, fss::PrintedThroughButton(*Form, Tmp / "started", Job + "FSS4.RTF"));
}

// A run logs the document around its window: "Отчет..." with the values and the folders, then
// "Отчет закрыт"; the values again only after a save.
// The 2016 form opens with the focus on its tabs.
TEST_F(FssCalc16aWindow, OpensWithTheFocusOnItsTabs) { EXPECT_EQ(OpenedFocus(), "PageControl1"); }

TEST_F(FssCalc16aWindow, RunLogsTheDocumentAroundItsWindow) {
  const std::vector<std::string> lines = CancelledRunLogged("FssCalc16a: ");
  const auto opened = std::find(lines.begin(), lines.end(), "0) Отчет...");
  ASSERT_NE(opened, lines.end());
  ASSERT_GE(lines.end() - opened, 20);
  EXPECT_TRUE(opened[1].starts_with("1) - Организация (G-код): "));
  EXPECT_EQ(opened[3], "0) - Организация: Ромашка");
  EXPECT_EQ(opened[8], "0) - Номер: 1");
  EXPECT_TRUE(opened[9].starts_with("1) PathApplication="));
  EXPECT_TRUE(opened[18].starts_with("1) PathOrdelData="));
  EXPECT_EQ(opened[19], "0) Отчет закрыт");
  EXPECT_TRUE(opened + 20 == lines.end() || !opened[20].starts_with("1) - Организация"));
}

// Table 3.1's totals line counts the people under the surname and shows no sum of the
// citizenship codes.
TEST_F(FssCalc16aWindow, TableThreeOneTotalsCountOnly) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  fss::ForeignWorkersAdd(card);
  r.LoadFields(card);
  const fss::TFssRowList &workers = *r.RowList("R1T31");
  // Under the surname and the citizenship (the form's columns 1 and 6).
  ASSERT_EQ(workers.TotalsShown().size(), 6u);
  EXPECT_EQ(workers.TotalsShown()[0], "2");
  EXPECT_EQ(workers.TotalsShown()[5], "");
}

// FssCalc16a, table 3.1's list: Delete asks "Удалить запись?" first and Отменить keeps the row
// and the change mark; with Shift held the key does nothing. The last row deleted leaves the
// count at "0", "Исправить" and "Удалить" off and the report marked changed.
TEST_F(FssCalc16aWindow, ListRowsDeletedByTheirKeyAfterTheQuestion) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  fss::ForeignWorkersAdd(card);
  r.LoadFields(card);
  r.Modified = false;
  fss::TFssRowList &workers = *r.RowList("R1T31");
  const auto deleteKey = [&workers](Qt::KeyboardModifiers Held) {
    workers.List->setFocus();
    workers.List->selectRow(0);
    QTest::keyClick(workers.List, Qt::Key_Delete, Held);
  };
  deleteKey(Qt::ShiftModifier);
  EXPECT_EQ(workers.Store.Count(), 2);
  std::string asked;
  std::vector<std::string> buttons;
  User().In("Внимание!").Then([&](QDialog *b) {
    asked = BoxText(b);
    for (const QPushButton *p : b->findChildren<QPushButton *>())
      if (!p->text().isEmpty())
        buttons.push_back(QtToCp(p->text()));
    b->done(mrCancel);
  });
  deleteKey(Qt::NoModifier);
  EXPECT_EQ(asked, "\rУдалить запись?\r");
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (std::vector<std::string>{"Отменить", "Удалить"}));
  EXPECT_EQ(workers.Store.Count(), 2);
  EXPECT_FALSE(r.Modified);
  for (int left : {1, 0}) {
    User().In("Внимание!").Answer(mrOK);
    deleteKey(Qt::NoModifier);
    EXPECT_EQ(workers.Store.Count(), left);
  }
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_FALSE(workers.TotalsShown().empty());
  EXPECT_EQ(workers.TotalsShown()[0], "0");
  EXPECT_TRUE(workers.ButtonAdd->isEnabled());
  EXPECT_FALSE(workers.ButtonEdit->isEnabled());
  EXPECT_FALSE(workers.ButtonDelete->isEnabled());
  EXPECT_TRUE(r.Modified);
}

// Both row lists have their three buttons in a 108-pixel column at their right, each button 100
// wide with its caption as its hint.
TEST_F(FssCalc16aWindow, RowListButtonsStandInAColumnAtTheListsRight) {
  fss::TFssReport &r = *Form;
  r.resize(1200, 700);
  r.show();
  for (const char *name : {"R1T31", "R1T45"}) {
    fss::TFssRowList &l = *r.RowList(name);
    const std::string tab = std::string("TabSheet") + name;
    r.PageControl1->setCurrentWidget(r.Control(tab));
    QCoreApplication::processEvents();
    const QWidget *column = l.ButtonAdd->parentWidget();
    EXPECT_EQ(column->width(), 108) << name;
    int top = -1;
    for (const auto &[b, caption] : {std::pair{l.ButtonAdd, "Добавить"},
                                     {l.ButtonEdit, "Исправить"},
                                     {l.ButtonDelete, "Удалить"}}) {
      EXPECT_EQ(QtToCp(b->text()), caption) << name;
      EXPECT_EQ(QtToCp(b->toolTip()), caption) << name;
      EXPECT_EQ(b->width(), 100) << name << caption;
      const QPoint at = b->mapTo(&r, QPoint(0, 0));
      EXPECT_GE(at.x(), l.List->mapTo(&r, QPoint(l.List->width(), 0)).x()) << name << caption;
      EXPECT_GT(at.y(), top) << name << caption;
      top = at.y();
    }
    EXPECT_LT(l.ButtonAdd->mapTo(&r, QPoint(0, 0)).y(),
              l.List->mapTo(&r, QPoint(0, l.List->height() / 2)).y())
        << name;
  }
}

// The signer is stored both ways, its code and its place: a card of an older form with the
// place alone keeps it and gains the code; a code without an item saves the place -1 alone.
TEST_F(FssCalc16aWindow, SignerStoredByCodeAndPlace) {
  const struct {
    std::map<std::string, std::string> Card;
    std::string Upoln, Place;
  } cases[] = {{{{"УЧН", "1"}}, "2", "1"},
               {{{"Upoln", "7"}, {"УЧН", "0"}}, "", "-1"},
               {{{"Upoln", "3"}}, "3", "2"}};
  for (const auto &c : cases) {
    RenewLoaded(c.Card);
    TLxBase saved;
    Form->SaveFields(saved);
    EXPECT_EQ(saved.FieldGet("Upoln", ""), c.Upoln) << c.Place;
    EXPECT_EQ(saved.FieldGet("УЧН", ""), c.Place);
  }
}

// The stored period and signer are looked up as they stand: a blank before the code matches no
// item (the period's empty item, no signer, not the older place either); the other title texts
// are trimmed.
TEST_F(FssCalc16aWindow, PeriodAndSignerLookedUpAsStored) {
  const struct {
    std::map<std::string, std::string> Card;
    std::string Period, Upoln, Place, StrNum;
  } cases[] = {{{{"ПЕР", "06"}, {"Upoln", "3"}, {"StrNum", " 12 "}}, "06", "3", "2", "12"},
               {{{"ПЕР", " 06"}, {"Upoln", " 3"}, {"УЧН", "1"}}, "", "", "-1", ""},
               {{{"ПЕР", "06 "}, {"Upoln", " "}, {"УЧН", "1"}}, "", "", "-1", ""}};
  for (const auto &c : cases) {
    RenewLoaded(c.Card);
    EXPECT_EQ(Form->Title("ПЕР"), c.Period) << c.Card.at("ПЕР");
    if (!c.StrNum.empty()) {
      EXPECT_EQ(Form->Title("StrNum"), c.StrNum);
    }
    TLxBase saved;
    Form->SaveFields(saved);
    EXPECT_EQ(saved.FieldGet("Upoln", ""), c.Upoln) << c.Card.at("Upoln");
    EXPECT_EQ(saved.FieldGet("УЧН", ""), c.Place) << c.Card.at("Upoln");
  }
}

// A new card saved unchanged: the "X" of table 8's rows 9 to 11, table 10's six counts as
// "0", the signer as "1" at place "0"; no other table cell.
TEST_F(FssCalc16aWindow, NewCardSavedUnchanged) {
  TLxBase empty, saved;
  Form->LoadFields(empty);
  EXPECT_EQ(Form->Cell("T10s2k8"), "0");
  Form->SaveFields(saved);
  const std::map<std::string, std::string> expected = {
      {"T8s9c3", "X"},     {"T8s10c3", "X"}, {"T8s11c3", "X"}, {"T10s1k3", "0"},
      {"T10s1k4", "0"},    {"T10s1k5", "0"}, {"T10s1k6", "0"}, {"T10s2k7", "0"},
      {"T10s2k8", "0"},    {"Upoln", "1"},   {"УЧН", "0"},     {"T2s3c5", "(none)"},
      {"T1s2c3", "(none)"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(saved.FieldGet(key, "(none)"), value) << key;
}

// Saved and loaded again: the cells, the ticks and the patents by row, without any table 6.1
// key.
TEST_F(FssCalc16aWindow, CardKeepsCellsTicksAndPatents) {
  fss::TFssReport &r = *Form;
  r.CellPut("T1s1c3", "100.00");
  r.CellPut("T6s1k4", "1000.00");
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T45ok"))->setChecked(true);
  r.RowList("R1T45")->Store.Add(
      {"7700123", "Ремонт обуви", "05", "20160101", "", "250.00", "", "250.00", "", ""});
  TLxBase card;
  r.SaveFields(card);
  EXPECT_EQ(card.FieldGet("T1s1c3", ""), "100.00");
  EXPECT_EQ(card.FieldGet("R1T45ok", ""), "1");
  EXPECT_EQ(card.FieldGet("П45_н", ""), "7700123");
  EXPECT_EQ(card.FieldGet("П45_д1", ""), "20160101");
  EXPECT_EQ(card.FieldGet("R2T61ok", "(absent)"), "(absent)");
  card.FieldSet("П61_ФСС", "0201234567"); // a 2016.07 key is left as the card holds it
  fss::TFssReport again(TestHost(), ReportEdition(), static_cast<TLxIni &>(*Record), Values);
  again.LoadFields(card);
  EXPECT_EQ(again.Cell("T6s1k4"), "1000.00");
  EXPECT_TRUE(static_cast<QCheckBox *>(again.Control("CheckBoxR1T45ok"))->isChecked());
  ASSERT_EQ(again.RowList("R1T45")->Store.Count(), 1);
  EXPECT_EQ(again.RowList("R1T45")->Store.Value(0, "П45_в"), "Ремонт обуви");
  again.SaveFields(card);
  EXPECT_EQ(card.FieldGet("П61_ФСС", ""), "0201234567");
}

// A patent's five amounts are held with two decimals: loaded so and written back so, an empty
// one as "0.00"; its dates stay YYYYMMDD.
TEST_F(FssCalc16aWindow, PatentsAmountsHeldWithTwoDecimals) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  for (const auto &[key, value] : {std::pair{"П45_н", "7700123"},
                                   {"П45_д1", "20160101"},
                                   {"П45_У", "1234.5"},
                                   {"П45_у", ""},
                                   {"П45_1", "7"}})
    card.FieldSet(key, value);
  r.LoadFields(card);
  ASSERT_EQ(r.RowList("R1T45")->Store.Count(), 1);
  TLxBase saved;
  r.SaveFields(saved);
  for (const auto &[key, value] : {std::pair{"П45_У", "1234.50"},
                                   {"П45_у", "0.00"},
                                   {"П45_1", "7.00"},
                                   {"П45_3", "0.00"},
                                   {"П45_д1", "20160101"}})
    EXPECT_EQ(saved.FieldGet(key, "(absent)"), value) << key;
}

// A patent's texts come into the list as the dialog hands them back, blanks and all; the next
// load trims them. A date pasted with blanks around it is kept as the date it is.
TEST_F(FssCalc16aWindow, DialogTextsKeptAsTheyComeBackUntilTheNextLoad) {
  fss::TFssReport &r = *Form;
  fss::TFssRowList &patents = *r.RowList("R1T45");
  User().In("FormPatent").Then([](QDialog *d) {
    TypeInto(d, "EditNumber", " 7700123 ");
    TypeInto(d, "EditSumVsego", "250");
    TypeInto(d, "EditSDate1", " 15.05.2016 ");
    ClickButton(d, "BitBtnOK");
  });
  patents.ButtonAdd->click();
  ASSERT_EQ(patents.Store.Count(), 1);
  EXPECT_EQ(patents.Store.Value(0, "П45_н"), " 7700123 ");
  EXPECT_EQ(patents.Store.Value(0, "П45_У"), "250.00");
  EXPECT_EQ(patents.Store.Value(0, "П45_д1"), "20160515");
  TLxBase card;
  r.SaveFields(card);
  r.LoadFields(card);
  ASSERT_EQ(patents.Store.Count(), 1);
  EXPECT_EQ(patents.Store.Value(0, "П45_н"), "7700123");
}

class FssCalc16aChange : public FssCalc16aWindow {
protected:
  std::string File() const { return Job + "Main.LXB"; }
  // A Main.LXB whose card "Основные" holds the items in order (a key repeats for list rows).
  void MainWrite(const TFixtureItems &Items) {
    std::filesystem::remove(OsNativePath(File()));
    ASSERT_TRUE(FundsInitMake(File(), Items));
  }
  // The change, its notice kept.
  bool Change(const std::string &From, const std::string &To, std::string &Notice) {
    User().In("Сообщение").Then([&Notice](QDialog *b) {
      Notice = BoxText(b);
      b->done(mrOK);
    });
    return TestHost().VeveChange(From, To);
  }
};

TEST_F(FssCalc16aChange, ListsOfThe2015And2016Kinds) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc15a", "|", list));
  EXPECT_EQ(list, "FssCalc16a|FssCalc14a");
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc16a", "\r", list));
  EXPECT_EQ(list, "FssCalc15a");
  list = "as was";
  for (const char *other : {"fsscalc15a", "FssCalc16b", "FssCalc17a"})
    EXPECT_FALSE(TestHost().VeveChangePossible(other, "\r", list)) << other;
  EXPECT_EQ(list, "as was");
  MainWrite({{"T6s1c3", "10.00"}});
  const std::string before = FileBytes(File());
  EXPECT_FALSE(TestHost().VeveChange("FssCalc16a", "FssCalc14a"));
  EXPECT_EQ(FileBytes(File()), before);
  std::string version(9, '\0');
  TestHost().VersionYYYYMMDD(version.data());
  EXPECT_EQ(std::string(version.c_str()), "20161006");
}

// A document with nothing to convert, without Main.LXB or with a Main.LXB never saved (no card
// "Основные"), changes its kind in each of the three pairs under the 2016 form's notice that
// nothing was converted; its file stays as it was.
TEST_F(FssCalc16aChange, NothingToConvertChangesTheKindAndSaysSo) {
  const std::string unconverted = "\rДанные не были преобразованы,\rно \"Вид документа\" "
                                  "изменен.\r\rПроверьте правильность заполнения документа!\r";
  const std::pair<const char *, const char *> pairs[] = {
      {"FssCalc15a", "FssCalc16a"}, {"FssCalc16a", "FssCalc15a"}, {"FssCalc15a", "FssCalc14a"}};
  for (const auto &[from, to] : pairs)
    for (const bool file : {false, true}) {
      std::filesystem::remove(OsNativePath(File()));
      if (file) {
        ASSERT_TRUE(ForeignFileMake(File(), {}));
      }
      const std::string before = file ? FileBytes(File()) : "";
      std::string notice;
      EXPECT_TRUE(Change(from, to, notice)) << from << " " << to << " " << file;
      EXPECT_EQ(notice, unconverted) << from << " " << to << " " << file;
      EXPECT_EQ(OsFileExists(File()), file);
      if (file) {
        EXPECT_EQ(FileBytes(File()), before) << from << " " << to;
      }
    }
}

// The 2015 table 6 by column becomes this form's table 6 by row (row 1 empty, a stale 2016 key
// removed), and back: all but the 2015 row 2.
TEST_F(FssCalc16aChange, TableSixBetweenThe2015AndThe2016Layout) {
  const std::vector<std::pair<std::string, std::string>> old2015 = {
      {"T6s1c5", "1.00"},  {"T6s1Bc5", "2.00"}, {"T6s3c5", "3.00"},   {"T6s4c5", "4.00"},
      {"T6s5c5", "5.00"},  {"T6s1c3", "10.00"}, {"T6s1Bc3", "11.00"}, {"T6s3c3", "13.00"},
      {"T6s1c4", "20.00"}, {"T6s5c4", "25.00"}, {"T6s1c6", "0.2"},    {"T6s1c10", "0.20"},
      {"T6s2c3", "12.00"}, {"T7s1c3", "1.00"}};
  TFixtureItems items(old2015.begin(), old2015.end());
  items.push_back({"T6s1k3", "99.00"});
  MainWrite(items);
  std::string notice;
  ASSERT_TRUE(Change("FssCalc15a", "FssCalc16a", notice));
  EXPECT_EQ(notice, "\rДанные преобразованы успешно,\rно некоторых сведений может "
                    "недоставать\r(см. \"Таблица 6\").\r\rПроверьте правильность "
                    "заполнения документа!\r");
  auto card = FixtureCardRead(File(), "Основные");
  const std::vector<std::pair<std::string, std::string>> now = {
      {"T6s2k3", "1.00"},  {"T6s2kB", "2.00"},  {"T6s2k4", "3.00"},  {"T6s2k5", "4.00"},
      {"T6s2k6", "5.00"},  {"T6s3k3", "10.00"}, {"T6s3kB", "11.00"}, {"T6s3k4", "13.00"},
      {"T6s4k3", "20.00"}, {"T6s4k6", "25.00"}, {"T6s5k3", "0.2"},   {"T6s9k3", "0.20"},
      {"T7s1c3", "1.00"}};
  for (const auto &[key, value] : now)
    EXPECT_EQ(card[key], value) << key;
  for (const char *gone : {"T6s1k3", "T6s4kB", "T6s1c5", "T6s2c3", "T6s1c10"})
    EXPECT_EQ(card.count(gone), 0u) << gone;
  ASSERT_TRUE(Change("FssCalc16a", "FssCalc15a", notice));
  card = FixtureCardRead(File(), "Основные");
  for (const auto &[key, value] : old2015)
    EXPECT_EQ(card[key], key == "T6s2c3" ? "" : value) << key;
  EXPECT_EQ(card.count("T6s2k3"), 0u);
}

// The 2015 form into the 2014 one: rows of tables 2, 3, 5 and 7 moved, tables 4 and 4.1 and
// the foreign workers removed.
TEST_F(FssCalc16aChange, From2015To2014RowsMovedAndListRemoved) {
  MainWrite({{"T2s5c1", "5"},
             {"T2s15c4", "150.00"},
             {"T2s16c5", "160.00"},
             {"T3s5c3", "50.00"},
             {"T3s7c3", "70.00"},
             {"T3s8c3", "80.00"},
             {"T5s9c3", "9"},
             {"T7s12c3", "120.00"},
             {"T7s15c3", "150.00"},
             {"T7s15c1d1", "151.00"},
             {"T7s19c3", "190.00"},
             {"T7s13B", "13.00"},
             {"T4s1c3", "1"},
             {"T41s6c6", "6"},
             {"П3_1_Ф", "ИВАНОВ"},
             {"П3_1_Ф", "ПЕТРОВ"},
             {"T1s1c3", "1.00"}});
  std::string notice;
  ASSERT_TRUE(Change("FssCalc15a", "FssCalc14a", notice));
  EXPECT_NE(notice.find("(например \"Таблица 3 строка 5\" и др., так как\rих нет в документе "
                        "предыдущего вида)"),
            std::string::npos)
      << notice;
  auto card = FixtureCardRead(File(), "Основные");
  const std::vector<std::pair<std::string, std::string>> now = {
      {"T2s3c1", "5"},       {"T2s12c4", "150.00"}, {"T3s6c3", "50.00"},   {"T3s8c3", "70.00"},
      {"T5s7c3", "9"},       {"T7s10c3", "120.00"}, {"T7s11c3", "150.00"}, {"T7s11c1d1", "151.00"},
      {"T7s15c3", "190.00"}, {"T1s1c3", "1.00"}};
  for (const auto &[key, value] : now)
    EXPECT_EQ(card[key], value) << key;
  for (const char *gone : {"T2s5c1", "T2s15c4", "T2s16c5", "T3s5c3", "T5s9c3", "T7s15c1d1",
                           "T7s19c3", "T7s13B", "T4s1c3", "T41s6c6", "П3_1_Ф"})
    EXPECT_EQ(card.count(gone), 0u) << gone;
}

class FssCalc16aImport : public FssCalc16aWindow {
protected:
  FssCalc16aImport() {
    std::filesystem::create_directories(OsNativePath(Year));
    std::filesystem::create_directories(OsNativePath(Staff));
    for (const char *book : {"Ktrf.LXB", "TaxFSS.LXB"})
      ModuleCopy(std::string("System/") + book, System + book);
    TestHost().Globals().ProductFoldersSet({"Ordel/Data", "Vesk10/Data"});
    Form->TitleSet("ГОД", "2016");
    Form->TitleSet("ПЕР", "06");
  }
  // The persons file with one person of tariff Tariff paid Pays by month, the personnel card.
  void Persons(const std::string &Tariff, const std::map<int, std::string> &Pays) {
    std::vector<std::string> months(12);
    for (const auto &[m, v] : Pays)
      months[size_t(m - 1)] = v;
    ASSERT_TRUE(DedUzavMake(Year + "DedUzav.LXB", {{"1", Tariff, {{"ИТ", months}}, {}, {}}}));
    ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
  void Import() {
    User().In("Внимание!").Answer(mrOK).In("Сообщение").Answer(mrOK);
    ReportEdition().Import(*Form);
    EXPECT_EQ(User().Pending(), 0u);
  }
  const std::string Year = Tmp / "Vesk10/Data/2016/", Staff = Tmp / "Ordel/Data/2016/";
};

// The half-year: the quarter's months by name, the base above 718000 by month, table 3 rows 1
// to 5 emptied first (row 6 kept) and no tariff row of table 3, the foreign workers emptied.
TEST_F(FssCalc16aImport, HalfYearByMonthNamesAndTheLimit) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}, {"ФССИНВ", "60"}}));
  Persons("0711", {{4, "500000"}, {5, "300000"}, {6, "100000"}});
  r.CellPut("T3s5c3", "5.00");
  r.CellPut("T3s6c3", "6.00");
  r.RowList("R1T31")->Store.Add({"ИВАНОВ"});
  Import();
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1m1", "Апрель"},      {"T1m2", "Май"},          {"T1m3", "Июнь"},
      {"T7m1", "Апрель"},      {"T7m3", "Июнь"},         {"T3s1c3", "900000.00"},
      {"T3s1c4", "500000.00"}, {"T3s3c3", "182000.00"},  {"T3s3c4", "0.00"},
      {"T3s3c5", "82000.00"},  {"T3s3c6", "100000.00"},  {"T3s4c3", "718000.00"},
      {"T3s5c3", ""},          {"T3s6c3", "6.00"},       {"T6s1k3", "900000.00"},
      {"T6s5k3", "0.2"},       {"T7s2c1Sym1", "1000.00"}};
  for (const auto &[key, value] : cells)
    EXPECT_EQ(r.Cell(key), value) << key;
  EXPECT_EQ(r.RowList("R1T31")->Store.Count(), 0);
}

// Without the rates card the import goes on: the rate cell empty, the accident contributions
// 0.00, the bases filled.
TEST_F(FssCalc16aImport, WithoutTheRatesCardTheRateStaysEmpty) {
  fss::TFssReport &r = *Form;
  Persons("01", {{4, "1000"}});
  Import();
  EXPECT_EQ(r.Cell("T6s5k3"), "");
  EXPECT_EQ(r.Cell("T7s2c1Sym1"), "0.00");
  EXPECT_EQ(r.Cell("T6s1k3"), "1000.00");
}

// A rates card without its rate puts "Заполни" in the rate cell, and the accident contributions
// count it as 0; a person of tariff "03" is a working disabled person of table 6 row 4.
TEST_F(FssCalc16aImport, RateMissingFromTheCardAndTheDisabledsRow) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФССИНВ", "60"}}));
  Persons("03", {{4, "1000"}, {6, "500"}});
  Import();
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T6s5k3", "Заполни"},  {"T6s1k3", "1500.00"}, {"T6s4k3", "1500.00"}, {"T6s4k4", "1000.00"},
      {"T6s4k5", "0.00"},     {"T6s4k6", "500.00"},  {"T6s3k3", "1500.00"}, {"T7s2c1Sym1", "0.00"},
      {"T7s2c1Sym3", "0.00"}, {"T7s2c3", "0.00"}};
  for (const auto &[key, value] : cells)
    EXPECT_EQ(r.Cell(key), value) << key;
}

// The 2016 import from the window's button leaves the change mark alone: Отменить after it
// closes the window without asking.
TEST_F(FssCalc16aImport, ImportThenCancelClosesWithoutAsking) {
  ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}}));
  Persons("01", {{1, "1000"}});
  const std::vector<std::string> shown = ImportedThenCancelled(
      [] { User().In("Внимание!").Answer(mrOK).In("Сообщение").Answer(mrOK); });
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2], "Сообщение");
}

// Without the personnel cards of the year the import is refused as without the persons file,
// the window as it was.
TEST_F(FssCalc16aImport, RefusedWithoutThePersonnelCards) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}}));
  Persons("01", {{4, "1000"}});
  std::filesystem::remove(OsNativePath(Staff + "Main.LXB"));
  fss::ImportRefusedExpect(
      r, "T3s1c3", [&r] { ReportEdition().Import(r); }, "Main.LXB");
}

// A persons or cards file that is there but does not open ends the import with its name, the
// window as it was; a rates card that does not open leaves the rate empty and the import goes on.
TEST_F(FssCalc16aImport, SourceThatDoesNotOpenNamedInItsBox) {
  fss::TFssReport &r = *Form;
  const struct {
    std::string File;
    bool Refused;
  } cases[] = {
      {Year + "DedUzav.LXB", true}, {Staff + "Main.LXB", true}, {Year + "Init.LXB", false}};
  for (const auto &c : cases) {
    ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}}));
    Persons("01", {{4, "1000"}});
    std::filesystem::remove(OsNativePath(c.File));
    std::ofstream(OsNativePath(c.File)) << "not a record file";
    r.CellPut("T3s1c3", "5.00");
    std::vector<std::string> boxes;
    for (int i = 0; i < 6; ++i)
      User().In("").Then([&boxes](QDialog *b) {
        boxes.push_back(QtToCp(b->windowTitle()) + ": " + BoxText(b));
        b->done(mrOK);
      });
    ReportEdition().Import(r);
    User().Reset();
    // The record engine's own box comes first.
    std::erase_if(boxes, [](const std::string &B) { return B.starts_with("LxBase"); });
    ASSERT_FALSE(boxes.empty()) << c.File;
    EXPECT_EQ(boxes.back(),
              c.Refused ? "Внимание!: \rНе удалось открыть файл:\r" + OsNativePath(c.File) + "\r"
                        : "Сообщение: " + std::string(fss::f2016::ImportEndText2016))
        << c.File;
    EXPECT_EQ(r.Cell("T3s1c3"), c.Refused ? "5.00" : "1000.00") << c.File;
    if (!c.Refused) {
      EXPECT_EQ(r.Cell("T6s5k3"), "") << c.File;
    }
    EXPECT_TRUE(r.BitBtnImport->isEnabled()) << c.File;
  }
}

// The sources and the scale are the document's year; each person's tariff is looked up on
// 1 January of the year field as it stands, which finds none in 1990 or with the field emptied:
// the contributions by the scale go.
TEST_F(FssCalc16aImport, TariffOfTheYearFieldsJanuary) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}}));
  Persons("01", {{4, "10000"}});
  const struct {
    const char *Field, *Accrued;
  } cases[] = {{"2016", "290.00"}, {"1990", "0.00"}, {"", "0.00"}};
  for (const auto &c : cases) {
    r.TitleSet("ГОД", c.Field);
    Import();
    EXPECT_EQ(r.Cell("T1s2c1Sym1"), c.Accrued) << c.Field;
    EXPECT_EQ(r.Cell("T3s1c3"), "10000.00") << c.Field;
  }
}

// The rates are the second record of Init.LXB, or its only one.
TEST_F(FssCalc16aImport, RatesFromTheSecondRecordOrTheOnlyOne) {
  fss::TFssReport &r = *Form;
  Persons("01", {{4, "1000"}});
  const struct {
    std::vector<TFixtureItems> Records;
    TFixtureItems System;
    const char *Rate;
  } cases[] = {
      {{{{"К", "Основные"}, {"ФСС", "0.4"}}}, {{"К", "Код"}, {"ФСС", "9"}}, "0.4"},
      {{}, {{"К", "Код"}, {"ФСС", "0.7"}, {"ФССИНВ", "60"}}, "0.7"},
  };
  for (const auto &c : cases) {
    ASSERT_TRUE(ForeignFileMake(Year + "Init.LXB", c.Records, c.System));
    Import();
    EXPECT_EQ(r.Cell("T6s5k3"), c.Rate);
  }
}

// The XML file of a filled correction report for the half-year: a liquidated insurer with "&"
// and "<" in its name, a KPP with a leading zero, section I with an order that has only its
// number, a foreign worker and a patent; saved under its prescribed name.
TEST_F(FssCalc16aWindow, XmlFileMatchesItsGoldenFile) {
  fss::TFssReport &r = *Form;
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"StrNum", "1234567890"},
                                                          {"Kod_Podch", "12011"},
                                                          {"ГОД", "2016"},
                                                          {"ПЕР", "06"},
                                                          {"НКР", "001"},
                                                          {"INN", "7707083893"},
                                                          {"KPP", "010101001"},
                                                          {"OGRN", "1027700132195"},
                                                          {"Шифр1", "071"},
                                                          {"ЧСЛ", "12"},
                                                          {"ЖЕН", "5"},
                                                          {"Upoln", "1"},
                                                          {"БОСС", "Петров Петр Петрович"}})
    r.TitleSet(key, value);
  r.EditName->setText(CpToQt("ООО Ромашка & <Сын>"));
  r.ComboBoxLikvid->setCurrentIndex(1);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T1s1c3", "1234.5"},
                                                          {"T1s2c1d1", "290.00"},
                                                          {"T1s2c1Sym1", "290.00"},
                                                          {"T1s16c1pn1", "17"},
                                                          {"T1s16c1pd1", "15.04.2016"},
                                                          {"T1s16c1Sym1", "290.00"},
                                                          {"T3s1c3", "20000"},
                                                          {"T3s1c4", "10000"},
                                                          {"T6s3k3", "20000"},
                                                          {"T6s5k3", "0.2"},
                                                          {"T7s2c1Sym1", "20.00"}})
    r.CellPut(key, value);
  for (const char *tick : {"CheckBoxR1T31ok", "CheckBoxR1T45ok"})
    static_cast<QCheckBox *>(r.Control(tick))->setChecked(true);
  r.RowList("R1T31")->Store.Add({"ЛИ", "ВЭЙ", "", "771234567859", "112-233-445 95", "7"});
  r.RowList("R1T45")->Store.Add({"7700123", "Няня", "12", "20160101", "20161231", "750.00", "",
                                 "250.00", "250.00", "250.00"});
  fss::F4GoldenFileCheck(r, F4Edition(), Job, "1234567890_2016_06.xml",
                         "forms/fss/FssCalc16a/tests/data/");
}

// The TITLE line of the file the window builds.
std::string XmlTitleOf(fss::TFssReport &R, const std::string &Job) {
  fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(R), "f.xml", Job);
  file.FileBuild();
  std::vector<std::string> lines;
  file.LinesGet(lines);
  std::string title;
  for (const std::string &line : lines)
    if (line.find("<TITLE") != std::string::npos)
      title += line;
  return title;
}

// The gauge steps once each part of the file is written; the window repaints at its labels and
// after the first and last steps, so a step between shows with the label that follows it.
TEST_F(FssCalc16aWindow, XmlGaugeStepsAfterEachPart) {
  fss::Form2016XmlStepsExpect(*Form, F4Edition(), Job, false, "<F4INFO", false);
}

// The 0.8 file writes the request number whenever it is typed, "00" included.
TEST_F(FssCalc16aWindow, XmlWritesTheRequestNumberWhenTyped) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "06");
  const struct {
    const char *Typed, *Written;
  } cases[] = {{"", nullptr}, {"00", " NumDot=\"0\""}, {"07", " NumDot=\"7\""}};
  for (const auto &c : cases) {
    r.EditPromRas->setText(CpToQt(c.Typed));
    const std::string title = XmlTitleOf(r, Job);
    ASSERT_FALSE(title.empty());
    if (c.Written)
      EXPECT_NE(title.find(c.Written), std::string::npos) << c.Typed << ": " << title;
    else
      EXPECT_EQ(title.find("NumDot"), std::string::npos) << title;
  }
}

// KPP, OGRN, phone, address and the cipher's second and third parts: left out only when their
// field holds nothing; a field of blanks writes the attribute empty, a value goes out trimmed.
TEST_F(FssCalc16aWindow, XmlTitleTextsLeftOutOnlyWhenEmpty) {
  fss::TFssReport &r = *Form;
  const std::pair<const char *, const char *> fields[] = {
      {"EditKPP", " KPP=\""},    {"EditOGRN", " OGRN=\""},       {"EditTelIsp", " PHONE=\""},
      {"EditARus", " CADDR=\""}, {"EditShifr2", " TaxType2=\""}, {"EditShifr3", " TaxType3=\""}};
  const std::pair<const char *, const char *> cases[] = {
      {"", nullptr}, {"   ", ""}, {" 12 ", "12"}};
  for (const auto &[typed, written] : cases) {
    SCOPED_TRACE(std::string("\"") + typed + "\"");
    for (const auto &f : fields)
      static_cast<QLineEdit *>(r.Control(f.first))->setText(CpToQt(typed));
    const std::string title = XmlTitleOf(r, Job);
    for (const auto &f : fields) {
      const size_t at = title.find(f.second);
      if (!written)
        EXPECT_EQ(at, std::string::npos) << f.second;
      else
        EXPECT_EQ(at == std::string::npos
                      ? "missing"
                      : title.substr(at + std::strlen(f.second), std::strlen(written) + 1),
                  std::string(written) + "\"")
            << f.second;
    }
  }
}

// XML-Файл stops at a refused check: no file window is shown.
TEST_F(FssCalc16aWindow, XmlStopsAtTheCheck) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "06");
  User().In("Ошибки").Answer(mrCancel);
  ClickButton(&r, "BitBtnXml");
  EXPECT_EQ(User().Pending(), 0u);
}

// A new report opens with its cells empty (only the three title exits run) and keeps them so
// through its check: saved, an untouched cell leaves no item; the tariff typed "2" stays "2".
TEST_F(FssCalc16aChange, NewReportOpensAndSavesItsCellsEmpty) {
  fss::FormOpensAndSavesEmpty(TestHost(), {"4-ФСС", "", "2016", "03 / ", "0", "20160414", "1"},
                              File(),
                              {.Cells = {"T1s1c3", "T10s1k3"},
                               .Shown = {"", "0"},
                               .Tariff = "T6s5k3",
                               .Absent = "T1s1c3",
                               .Boxes = {"Ошибки"}});
}

// The card's type is read as a number: "01" is a person's card as "1" is; any other number, or
// none, a legal entity's.
TEST_F(FssCalc16aWindow, CardTypeReadAsANumber) {
  const std::string ref = CardAdd("ИП Иванов", {"Иванов", "Иван", "Иванович"});
  TDocValues v = Values;
  v[dvFirm] = ref;
  for (const auto &[type, person] :
       {std::pair{"01", true}, {"1", true}, {"2", false}, {"x", false}}) {
    CardFieldsSet(ref, {{"Тип", type}});
    bool fl = !person;
    User().In("FormMain").Then([&fl](QDialog *d) {
      fl = d->findChild<QRadioButton *>(QStringLiteral("RadioButtonFL"))->isChecked();
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(TestHost().Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(fl, person) << type;
  }
}

// Without the address directory the 2016 window says so at each build of the address line and
// at the address entry, and leaves the line as it was.
TEST_F(FssCalc16aWindow, WithoutTheAddressDirectoryTheAddressLineSaysSo) {
  AddressLineWithoutTheDirectoryExpect();
}

// Choosing the organisation the 2016 report already has refills its title page and marks it.
TEST_F(FssCalc16aWindow, TheSameOrganisationChosenAgainRefillsTheTitlePage) {
  SameOrganisationRefillsExpect();
}

// The 2016 signer from the card's sender: his names joined by single blanks, a missing one
// leaving none over.
TEST_F(FssCalc16aWindow, SignerFromTheSenderJoinedBySingleBlanks) {
  SenderJoinedBySingleBlanksExpect();
}

// An organisation chosen in the 2016 window fills the INN and the KPP as its card holds them,
// and each is checked as it stands: a blank after the digits is an error.
TEST_F(FssCalc16aWindow, ChosenOrganisationsNumbersCheckedAsTheyFillTheTitle) {
  ChosenCardNumbersCheckedAsTheyStandExpect();
}

// A new 2016 card holds its items in the order the form's save writes them, the signer's place
// beside its code.
TEST_F(FssCalc16aWindow, NewCardInTheOrderOfTheSave) {
  fss::Card2016OrderExpect(*Form, static_cast<TLxIni &>(*Record), Job + "Main.LXB", false);
}

// The 2016 form's signer is the card's sender only: nobody while the card names none, not
// its head.
using FssCalc16aWindowSigner = fss::TSignerCase<FssCalc16aWindow>;
TEST_F(FssCalc16aWindowSigner, SignerIsTheCardsSenderOnly) {
  EXPECT_EQ(SignersShown(TestHost(), Values), (std::vector<std::string>{"", "Петров Петр"}));
}

// FssCalc16a's tables 3.1 and 4.3 printed from the lists as they show them: the workers in the
// list's order, numbered from 1, each name joined from the inside out (the surname as typed, so
// its trailing blank stays before the first name's); a patent without its code " - " and the
// kind, a date that is no date empty, the totals row's merged cell lined on its top and right
// only and the list's totals in bold.
TEST_F(FssCalc16aWindow, PrintListsOfTables31And43AsTheListsShowThem) {
  TLxBase card;
  const std::vector<std::vector<const char *>> workers = {
      {"ПЕТРОВ", "ПЕТР", " ПЕТРОВИЧ ", "123456789012", "123-456-789 01", "643"},
      {"АНТОНОВ", "", "", "", "", "860"}};
  for (const auto &w : workers)
    for (size_t i = 0; i < w.size(); ++i)
      card.ItemAdd(
          std::vector<const char *>{"П3_1_Ф", "П3_1_И", "П3_1_О", "П3_1_Н", "П3_1_С", "П3_1_Г"}[i],
          w[i]);
  const std::vector<std::vector<const char *>> patents = {
      {"7700123", "Ремонт обуви", "01", "20160101", "20161231", "1234.5", "5", "100", "200", "300"},
      {"7700001", "Услуги", "", "", "20161399", "10", "0", "1", "2", "3"}};
  for (const auto &p : patents)
    for (size_t i = 0; i < p.size(); ++i)
      card.ItemAdd(std::vector<const char *>{"П45_н", "П45_в", "П45_к", "П45_д1", "П45_д2", "П45_У",
                                             "П45_у", "П45_1", "П45_2", "П45_3"}[i],
                   p[i]);
  Form->LoadFields(card);
  fss::TFssReport &r = *Form;
  // A row as its dialog stores it, the surname with the blank typed after it.
  r.RowList("R1T31")->Store.Add({"ЮРЬЕВ ", "ЮРИЙ", "", "", "", ""});
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T31ok"))->setChecked(true);
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T45ok"))->setChecked(true);
  const std::string bytes = Printed();
  ASSERT_FALSE(bytes.empty());
  // Rows without a declaration of their own share the one of the numbers row.
  const auto row = LastCellsOf;
  const std::string t31 = bytes.substr(bytes.find("Таблица 3.1"));
  EXPECT_EQ(row(t31, "N п/п", "АНТОНОВ", 5),
            (std::vector<std::string>{"1", "АНТОНОВ", "", "", "860"}));
  EXPECT_EQ(row(t31, "АНТОНОВ", "ПЕТРОВ", 5),
            (std::vector<std::string>{"2", "ПЕТРОВ ПЕТР ПЕТРОВИЧ", "123456789012", "123-456-789 01",
                                      "643"}));
  EXPECT_EQ(row(t31, "ПЕТРОВ", "ЮРЬЕВ", 5),
            (std::vector<std::string>{"3", "ЮРЬЕВ  ЮРИЙ", "", "", ""}));
  EXPECT_EQ(fss::AlignOf(t31, "N п/п", "ЮРЬЕВ"), "\\ql");
  EXPECT_EQ(fss::SizeOf(t31, "N п/п", "ЮРЬЕВ"), "20");
  const std::string t43 = bytes.substr(bytes.find("Таблица 4.3"));
  EXPECT_EQ(row(t43, "3 месяц", "7700001", 9),
            (std::vector<std::string>{"1", "7700001", " - Услуги", "", "", "10.00", "1.00", "2.00",
                                      "3.00"}));
  EXPECT_EQ(row(t43, "7700001", "7700123", 9),
            (std::vector<std::string>{"2", "7700123", "01 - Ремонт обуви", "01.01.2016",
                                      "31.12.2016", "1234.50", "100.00", "200.00", "300.00"}));
  EXPECT_EQ(fss::CellTextsOf(t43, "7700123", "Итого выплат"),
            (std::vector<std::string>{"Итого выплат", "1244.50", "101.00", "202.00", "303.00"}));
  EXPECT_EQ(fss::SidesAt(t43, "7700123", "Итого выплат", 5529), "tr");
  EXPECT_EQ(fss::SizeOf(t43, "Итого выплат", "1244.50"), "18");
  // Head rows 2 and 3 one 6-pt run each, their continued cells too.
  EXPECT_EQ(fss::HeadLooksOf(t43, "", "всего с начала расчетного периода", "3 месяц"),
            std::vector<std::string>(15, "qc fs12"));
  const size_t total = t43.find("1244.50\\cell");
  EXPECT_NE(
      t43.substr(t43.rfind("\\pard", total), total - t43.rfind("\\pard", total)).find("\\b\\fs18"),
      std::string::npos);
}

} // namespace
} // namespace fsscalc16a

namespace fsscalc16a {
namespace {

// A 2016 card written anew by "Сохранить" holds its items in the form's order: "INN" to "OGRN"
// and "Year" before the correction number, the signer after the headcounts, each list after its
// table, "R2OKVED" before table 6 and its two ticks after it, the presence marks last.
TEST_F(FssCalc16aChange, NewCardWrittenInTheFormsOrder) {
  fss::NewCardOrderExpect(TestHost(), {"4-ФСС", "", "2016", "03 / ", "0", "20160414", "1"}, File(),
                          fss::NewCardCells2016,
                          {"CheckBoxR2T6Inv", "CheckBoxR2T6Budjet", "CheckBoxR1T31ok"}, {"Ошибки"},
                          {"ULFL",   "StrNum", "INN",      "KPP",    "OGRN",    "Year",
                           "НКР",    "ПЕР",    "ГОД",      "OKVED",  "Шифр1",   "Email",
                           "ЧСЛ",    "Upoln",  "УЧН",      "УЛЧ",    "РИ",      "T1s1c3",
                           "T3s1c3", "П3_1_Ф", "T42s1c3",  "П45_н",  "T5s1c3",  "R2OKVED",
                           "T6s1k3", "T6Inv",  "T6Budjet", "T7s1c3", "T10s1k3", "R1T31ok"});
}

} // namespace
} // namespace fsscalc16a

namespace fsscalc16a {
namespace {

// Tables 8 and 9 share a page printed for either tick, table 8 in full; table 10 follows under
// its merged 7-pt head with its two lines 1701 high and its note after the foot.
TEST_F(FssCalc16aWindow, PrintSectionTwoLastPagesLaidOutAsTheForm) {
  fss::TFssReport &r = *Form;
  static_cast<QCheckBox *>(r.Control("CheckBoxR2T9ok"))->setChecked(true);
  static_cast<QCheckBox *>(r.Control("CheckBoxR2T10ok"))->setChecked(true);
  for (const auto &[edit, text] : std::vector<std::pair<const char *, const char *>>{
           {"EditR2T8s2c3", "5"}, {"EditR2T8s2c4", "500.00"}, {"EditR2T9s1c3", "3"}})
    static_cast<QLineEdit *>(r.Control(edit))->setText(CpToQt(text));
  const std::string bytes = Printed();
  ASSERT_FALSE(bytes.empty());
  const std::string t8 = bytes.substr(std::min(bytes.find("Таблица 8"), bytes.size()));
  // The paragraph's opening control words up to its text.
  const auto par = [](const std::string &Rtf, const std::string &Text) {
    const size_t at = Rtf.find(Text);
    if (at == std::string::npos)
      return std::string("missing");
    const size_t from = Rtf.rfind("\\pard", at);
    return Rtf.substr(from, at - from);
  };
  EXPECT_EQ(fss::AlignOf(t8, "", "(руб. коп.)"), "\\qr");
  EXPECT_EQ(fss::SizeOf(t8, "", "(руб. коп.)"), "16");
  EXPECT_EQ(fss::CellDefsOf(t8, "", "Наименование статей"),
            "-c4820/tlbr -c5670/tlbr -c7371/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::RowHeightOf(t8, "", "Наименование статей"), "284");
  EXPECT_EQ(fss::SizeOf(t8, "", "Сумма (руб., коп.)"), "12");
  // Every line under the head's declaration; the sub-lines' names indented, the values at 10 pt.
  EXPECT_EQ(fss::RowDefsBetween(t8, "Наименование статей", "Таблица 9"), 0u);
  EXPECT_EQ(
      LastCellsOf(t8, "", "по внешнему совместительству", 4),
      (std::vector<std::string>{"из них:\\par по внешнему совместительству", "2", "5", "500.00"}));
  EXPECT_NE(par(t8, "из них:\\par по внешнему").find("\\ql \\li284"), std::string::npos);
  EXPECT_NE(par(t8, "Пособия по временной").find("\\ql \\li0"), std::string::npos);
  EXPECT_EQ(fss::SizeOf(t8, "", "из них:\\par по внешнему"), "16");
  EXPECT_EQ(fss::SizeOf(t8, "по внешнему совместительству", "500.00"), "20");
  EXPECT_EQ(fss::AlignOf(t8, "по внешнему совместительству", "500.00"), "\\qc");
  // Table 9 without a units line, its count at 10 pt.
  const std::string t9 = t8.substr(std::min(t8.find("Таблица 9"), t8.size()));
  EXPECT_EQ(t9.substr(0, t9.find("\\trowd")).find("(руб."), std::string::npos);
  EXPECT_NE(par(t9, "из них: со смертельным исходом").find("\\li284"), std::string::npos);
  EXPECT_EQ(LastCellsOf(t9, "", "По несчастным случаям", 3),
            (std::vector<std::string>{"По несчастным случаям", "1", "3"}));
  EXPECT_EQ(fss::SizeOf(t9, "По несчастным случаям", "3\\cell"), "20");
  const std::string t10 = t9.substr(std::min(t9.find("Таблица 10"), t9.size()));
  EXPECT_EQ(fss::CellDefsOf(t10, "", "Наименование показателя"),
            "fc2268/tlbr fc2835/tlbr fc3827/tlbr -c6804/tlbr fc8222/tlbr fc9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(t10, "", "всего"),
            "cc2268/tlbr cc2835/tlbr cc3827/tlbr fc4819/tlbr -c6804/tlbr cc8222/tlbr cc9639/tlbr");
  EXPECT_EQ(fss::SizeOf(t10, "", "3 класс"), "14");
  EXPECT_EQ(fss::RowHeightOf(t10, "", "Проведение специальной оценки"), "1701");
  EXPECT_FALSE(fss::RowDefinedOf(t10, "", "Проведение обязательных"));
  // The note stands after the foot, at 6 pt on the left.
  const size_t note = t10.find("* и (или) в соответствии со статьей 27");
  EXPECT_LT(t10.find("(Дата)"), note);
  EXPECT_EQ(fss::SizeOf(t10, "(Дата)", "* и (или)"), "12");
  EXPECT_EQ(fss::AlignOf(t10, "(Дата)", "* и (или)"), "\\ql");
}

} // namespace
} // namespace fsscalc16a
