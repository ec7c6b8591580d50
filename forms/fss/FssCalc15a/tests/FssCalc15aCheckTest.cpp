// The 2015 edition's check where it differs from the family's ratios of the 2016 form: the
// year it serves, its title page, the women's and funeral rows of tables 2 and 5, table 6 by
// column, the rate ratios of table 7 and the lines it words otherwise.
#include "forms/fss/FssCalc15a/Edition.h"
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "framework/storage/LxStr.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace fsscalc15a {
namespace {

using TCells = std::map<std::string, std::string>;

fss::TFssCheck CheckOf(const std::vector<fss::TRatioSection> &Sections, const TCells &Cells) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Sections, {.Get = [&Cells](const std::string &Key) {
              const auto it = Cells.find(Key);
              return it == Cells.end() ? std::string() : it->second;
            }});
  return check;
}

std::vector<std::string> Lines(const fss::TFssCheck &C) {
  std::vector<std::string> l = C.Passed;
  l.insert(l.end(), C.Failed.begin(), C.Failed.end());
  return l;
}

bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
  return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// The values row of a ratio as the check writes it.
std::string ValueRow(const std::string &Value, const std::string &Rel, const std::string &Expected,
                     bool Passed) {
  return "  ¦       ¦" + StrPadLeft(Value, ' ', 28) + "¦" + StrPadRight(Rel, ' ', 2) + "¦" +
         StrPadRight(Expected, ' ', 30) + "¦" + (Passed ? "ВЕРНО" : "ОШИБКА");
}

std::string GateText(int Year, int Period) {
  for (const fss::TGateRow &g : Gate())
    if (g.Refuses(Year, Period))
      return g.Text;
  return {};
}

// A value longer than its column: a values row wraps it, each line with the verdict; the
// values line under fixed description lines keeps its last 28 characters.
TEST(FssCalc15aCheck, LongValuesWrapOrAreCut) {
  const std::vector<std::string> lines =
      Lines(CheckOf(Ratios(), {{"ГОД", "2015"},
                               {"ПЕР", "06"},
                               {"T1s1c3", "1234567890123456789012345678901.00"},
                               {"Kod_Podch", "1234567890123456789012345678901234"}}));
  const std::string left = "  ¦       ¦";
  for (const std::string &line :
       {left + "1234567890123456789012345678¦= ¦                              ¦ОШИБКА",
        left + "                      901.00¦  ¦                              ¦ОШИБКА",
        left + "7890123456789012345678901234¦= ¦НЕ 5 ЦИФР                     ¦ОШИБКА"})
    EXPECT_TRUE(Has(lines, line)) << line;
  for (const std::string &l : lines)
    EXPECT_LE(l.size(), 83u) << l;
}

// The 2015 form's table 5: row 9 against row 1 alone shows row 1's text as required.
TEST(FssCalc15aCheck, TableFiveTotalOfRowOneShowsItsText) {
  fss::Table5RowOneTotalsExpect(Lines(CheckOf(Ratios(), {{"ГОД", "2015"},
                                                         {"ПЕР", "06"},
                                                         {"R1T5ok", "1"},
                                                         {"T5s1c14", "2.5"},
                                                         {"T5s9c14", "2.50"}})),
                                "9");
}

// The 2015 form's table 3.1: a citizenship code is right with three digits as typed, a
// leading zero among them ("051"), and wrong with fewer or with other characters.
TEST(FssCalc15aCheck, TableThreeOneCitizenshipOfThreeDigitsAsTyped) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), {.Get =
                           [](const std::string &Key) {
                             return Key == "R1T31ok" ? std::string("1") : std::string();
                           },
                       .Lists = {{"R1T31",
                                  {{"ИВАНОВ", "", "", "", "", "051"},
                                   {"ПЕТРОВ", "", "", "", "", "643"},
                                   {"СИДОРОВ", "", "", "", "", "51"},
                                   {"ОРЛОВ", "", "", "", "", "5A1"}}}}});
  const std::string required = "ПРОВЕРАЕТСЯ ТОЛЬКО ДЛИНА (3 ЦИ";
  for (const auto &[code, right] :
       {std::pair{"051", true}, {"643", true}, {"51", false}, {"5A1", false}})
    EXPECT_TRUE(Has(right ? check.Passed : check.Failed, ValueRow(code, "", required, right)))
        << code;
}

// A negative total of table 3 is below zero: its ratio fails, and zero passes.
TEST(FssCalc15aCheck, TableThreeNegativeTotalFails) {
  for (const char *row : {"1", "4", "8"}) {
    const std::string key = std::string("T3s") + row + "c3";
    const fss::TFssCheck wrong = CheckOf(Ratios(), {{key, "-5.00"}});
    EXPECT_TRUE(Has(wrong.Failed, ValueRow("-5.00", ">=", "0", false))) << row;
    const fss::TFssCheck right = CheckOf(Ratios(), {{key, "0.00"}});
    EXPECT_TRUE(Has(right.Passed, ValueRow("0.00", ">=", "0", true))) << row;
  }
}

TEST(FssCalc15aCheck, GateServesTheYear2015) {
  const std::string before = "\rДанная форма применяется,\rначиная с отчетности за 1 квартал "
                             "2015 года!\r\rПриказ ФСС России от 26.02.2015 №59.\r";
  const std::string after = "\rДанная форма НЕ применяется,\rначиная с отчетности за 1 квартал "
                            "2016 года!\r\rПриказ ФСС России от 25.02.2016 №54.\r";
  const struct {
    int Year, Period;
    std::string Text;
  } cases[] = {{2014, 12, before}, {2015, 3, ""}, {2015, 12, ""}, {2016, 3, after}, {0, 3, before}};
  for (const auto &c : cases)
    EXPECT_EQ(GateText(c.Year, c.Period), c.Text) << c.Year << "/" << c.Period;
}

// Lines of the 2015 form against the family's 2016 wording: each stands in this form's check
// and not in the family's.
TEST(FssCalc15aCheck, LinesThisFormWordsOtherwise) {
  const TCells cells = {{"ГОД", "2015"},  {"ПЕР", "06"},   {"R1T42ok", "1"},
                        {"R1T43ok", "1"}, {"R1T5ok", "1"}, {"R2T10ok", "1"}};
  const std::vector<std::string> own = Lines(CheckOf(Ratios(), cells));
  const std::vector<std::string> family = Lines(CheckOf(fss::f2016::EarlyRatios("2015"), cells));
  const std::string lines[] = {
      "  ¦       ¦                            ¦  ¦141,151,161,171,181,191       ¦",
      "4 ¦       ¦Показатель поля \"из них:    ¦> ¦0, если табл. 2 строка 5      ¦",
      "8 ¦       ¦           Табл.4 стр.4 гр.3¦<=¦        Для таблицы 4 графы 3:¦",
      "  ¦       ¦                            ¦  ¦часть\" <> 121                 ¦",
      "21¦       ¦Ф-4 табл. 5 строка 9 графа  ¦= ¦Ф-4 табл. 5 сумма строк 1, 2, ¦",
      "  ¦       ¦3                           ¦  ¦3, 6, 7 графы 3               ¦",
      "  ¦       ¦                            ¦  ¦ственными факторами\" = 0      ¦",
      "1 ¦       ¦Табл.6 гр.10                ¦= ¦Табл.6 гр.6 * (1 - гр.7/100 + ¦",
  };
  for (const std::string &l : lines) {
    EXPECT_TRUE(Has(own, l)) << l;
    EXPECT_FALSE(Has(family, l)) << l;
  }
  // Section II opens with its two "Код по ОКВЭД" rows; the headcounts are the title's.
  EXPECT_FALSE(
      Has(own, "3 ¦       ¦Показатель \"Численность:     ¦> ¦Если таблица 6 строка 4 графа ¦"));
  // Section I's ОКВЭД rows show no further row.
  for (const std::string &l : own)
    EXPECT_EQ(l.find("Показатель \"шифр страхователя, 1-я"), std::string::npos) << l;
}

// Section II's OKVED code shows in its first ratio; the second, never checked, leaves its value
// empty.
TEST(FssCalc15aCheck, SectionTwoOkvedShownOnce) {
  const std::vector<std::string> lines =
      Lines(CheckOf(Ratios(), {{"ГОД", "2015"}, {"ПЕР", "06"}, {"R2OKVED", "85.11.1"}}));
  EXPECT_TRUE(Has(lines, ValueRow("85.11.1", ":", "НЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ", true)));
  EXPECT_FALSE(Has(lines, ValueRow("85.11.1", "=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ", true)));
  EXPECT_TRUE(Has(lines, ValueRow("", "=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ", true)));
}

struct TValueCase {
  const char *What;
  TCells Cells;
  std::string Row; // the values row that the check writes
};

// What the ratios of this form compute, by their values rows.
TEST(FssCalc15aCheck, RatiosOfThisForm) {
  const TCells year = {{"ГОД", "2015"}, {"ПЕР", "06"}};
  const auto with = [&year](TCells More) {
    More.insert(year.begin(), year.end());
    return More;
  };
  const TValueCase cases[] = {
      {"table 6 rate with discount",
       with({{"T6s1c6", "0.20"}, {"T6s1c7", "10"}, {"T6s1c9", "0"}, {"T6s1c10", "0.18"}}),
       ValueRow("0.18", "=", "0.18", true)},
      {"table 6 rate with surcharge",
       with({{"T6s1c6", "0.20"}, {"T6s1c7", "0"}, {"T6s1c9", "40"}, {"T6s1c10", "0.20"}}),
       ValueRow("0.20", "=", "0.28", false)},
      {"table 6 row 1 in the first quarter",
       {{"ГОД", "2015"}, {"ПЕР", "03"}, {"T6s1c3", "100"}, {"T6s2c3", "100"}, {"T6s1Bc3", "50"}},
       ValueRow("100", "=", "100", true)},
      {"table 6 row 1 of the half-year",
       with({{"T6s1c3", "100"}, {"T6s2c3", "100"}, {"T6s1Bc3", "50"}}),
       ValueRow("100", "=", "150", false)},
      {"table 6 disabled without disabled workers", with({{"T6s1c4", "1000"}}),
       ValueRow("1000", "=", "0", false)},
      {"table 6 disabled with disabled workers", with({{"T6s1c4", "1000"}, {"ИНВ", "2"}}),
       ValueRow("1000", "=", fss::RatioNoCheckText, true)},
      {"table 6 row 2 by its months",
       with({{"T6s2c5", "6"}, {"T6s3c5", "1"}, {"T6s4c5", "2"}, {"T6s5c5", "3"}}),
       ValueRow("6", "=", "6", true)},
      {"table 2 women's row without women", with({{"R1T2ok", "1"}, {"T2s5c1", "2"}}),
       ValueRow("2", "=", "0", false)},
      {"table 2 row 14 against table 5 row 6",
       with({{"R1T2ok", "1"}, {"R1T5ok", "1"}, {"T2s14c5", "7.00"}, {"T5s6c5", "7.00"}}),
       ValueRow("7.00", "=", "7.00", true)},
      {"table 2 row 15 adds row 14",
       with({{"R1T2ok", "1"}, {"T2s15c5", "3.00"}, {"T2s1c5", "1.00"}, {"T2s14c5", "2.00"}}),
       ValueRow("3.00", "=", "3.00", true)},
      {"table 5 row 9 adds row 6",
       with({{"R1T5ok", "1"}, {"T5s9c3", "5"}, {"T5s1c3", "2"}, {"T5s6c3", "3"}}),
       ValueRow("5", "=", "5", true)},
      {"title: a disabled base wants disabled workers", with({{"T6s1c4", "10"}}),
       ValueRow("", ">", "0", false)},
      // The registration number counts its digits as typed: a leading 0 is one of its ten.
      {"title: a registration number led by 0", with({{"StrNum", "0123456789"}}),
       ValueRow("0123456789", "=", "ЗАПОЛНЕН (10 цифр)", true)},
      {"title: a registration number of nine digits", with({{"StrNum", "123456789"}}),
       ValueRow("123456789", "=", "НЕ 10 ЦИФР", false)},
      {"title: cipher 201 is not this form's", with({{"Шифр1", "201"}}),
       ValueRow("201", "=", "НЕВЕРЕН", false)},
      // Mended: a code of the regions 01 to 09 counts its leading 0.
      {"title: a subordination code led by 0", with({{"Kod_Podch", "01001"}}),
       ValueRow("01001", "=", "ЗАПОЛНЕН (5 цифр)", true)},
      {"title: a subordination code of four digits", with({{"Kod_Podch", "0100"}}),
       ValueRow("0100", "=", "НЕ 5 ЦИФР", false)},
      {"title: a subordination code of five digits", with({{"Kod_Podch", "12345"}}),
       ValueRow("12345", "=", "ЗАПОЛНЕН (5 цифр)", true)},
      {"title: the division's number is not given here", with({{"ОБСП", "5"}}),
       ValueRow("5", "=", "УКАЗАН", false)},
      {"title: cipher 141 wants part 2 \"02\"", with({{"Шифр1", "141"}, {"Шифр2", "01"}}),
       ValueRow("01", "=", "02", false)},
      {"table 7 row 15 without table 8", with({{"T7s15c3", "5.00"}}),
       ValueRow("5.00", "=", "0", false)},
      {"table 1 balance below is right",
       with({{"T1s8c3", "10"}, {"T1s18c3", "20"}, {"T1s19c3", "0"}}),
       ValueRow("10", "<=", "20", true)},
      {"table 7 balance below is right", with({{"T7s8c3", "10"}, {"T7s18c3", "20"}}),
       ValueRow("10", "<=", "20", true)},
      {"table 10 harmful work without such workers", with({{"R2T10ok", "1"}, {"T10s2k7", "4"}}),
       ValueRow("4", "=", "0", false)},
  };
  for (const TValueCase &c : cases)
    EXPECT_TRUE(Has(Lines(CheckOf(Ratios(), c.Cells)), c.Row)) << c.What << ": " << c.Row;
}

// Cipher 201 is no cipher of this form: table 1 has no monthly ratio for it.
TEST(FssCalc15aCheck, MonthlyRatiosOfThisFormsCiphers) {
  const auto monthly = [](const char *Cipher) {
    size_t n = 0;
    for (const std::string &l :
         Lines(CheckOf(Ratios(), {{"ГОД", "2015"}, {"ПЕР", "03"}, {"Шифр1", Cipher}})))
      n += l.starts_with("4 ¦       ¦Табл.1 стр.2 гр.1 \"");
    return n;
  };
  EXPECT_EQ(monthly("201"), 0u);
  EXPECT_EQ(monthly("181"), 3u);
  const std::vector<std::string> l =
      Lines(CheckOf(Ratios(), {{"ГОД", "2015"}, {"ПЕР", "03"}, {"Шифр1", "171"}}));
  EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const std::string &s) {
    return s.find("з) Если показатель титульного") != std::string::npos;
  }));
}

// Table 7's rate ratios: months 2 and 3 and the period by table 6's rows 4, 5 and 1 at the rate
// of column 10; only the rows of the relief's state are written, and none decides the outcome.
TEST(FssCalc15aCheck, RateRatiosByTableSixRows) {
  TCells cells = {{"ГОД", "2015"},      {"ПЕР", "06"},       {"T6s4c3", "100000"},
                  {"T6s4c4", "10000"},  {"T6s1c10", "0.20"}, {"T7s2c1Sym2", "150.00"},
                  {"T6s1c3", "200000"}, {"T6s1c4", "10000"}, {"T7s2c3", "0"}};
  const fss::TFssCheck off = CheckOf(Ratios(), cells);
  EXPECT_TRUE(Has(off.Failed, ValueRow("150.00", ">=", "191.00", false)));
  EXPECT_TRUE(Has(off.Failed, ValueRow("150.00", "<=", "193.00", false)));
  EXPECT_FALSE(Has(Lines(off), ValueRow("150.00", ">=", "119.00", false)));
  cells["T6Inv"] = "1";
  const fss::TFssCheck on = CheckOf(Ratios(), cells);
  EXPECT_TRUE(Has(on.Failed, ValueRow("150.00", ">=", "119.00", false)));
  EXPECT_FALSE(Has(Lines(on), ValueRow("150.00", ">=", "191.00", false)));
  // The period's total with the relief: 0.6 x column 3 x the rate (240.00).
  EXPECT_TRUE(Has(on.Failed, ValueRow("0", ">=", "239.00", false)));
  // Wrong or right, they change no count: a report failing only these ends as passed.
  cells.erase("T6Inv");
  cells["T7s2c1Sym2"] = "192.00";
  const fss::TFssCheck right = CheckOf(Ratios(), cells);
  EXPECT_FALSE(Has(right.Failed, ValueRow("192.00", ">=", "191.00", true)));
  EXPECT_TRUE(Has(right.Passed, ValueRow("192.00", ">=", "191.00", true)));
  EXPECT_EQ(off.FailedCount, right.FailedCount);
  EXPECT_EQ(on.FailedCount, right.FailedCount);
  EXPECT_EQ(off.PassedCount, right.PassedCount);
}

// The listing's cells are cut into lines trimmed of their blanks: table 6's note on rounding
// begins its line without the blank that follows its line break.
TEST(FssCalc15aCheck, ListingCellsCutIntoTrimmedLines) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), {.Get = [](const std::string &K) {
              return K == "ГОД" ? std::string("2015") : K == "ПЕР" ? std::string("06") : "";
            }});
  const std::string note =
      "  ¦       ¦" + std::string(28, ' ') + "¦  ¦полученное значение           ¦";
  std::vector<std::string> all = check.Passed;
  all.insert(all.end(), check.Failed.begin(), check.Failed.end());
  EXPECT_NE(std::find(all.begin(), all.end(), note), all.end());
}

// Table 7's ratios 9 and 10 name the rows they looked at right-aligned, as table 1's ratios
// 14 and 15 do.
TEST(FssCalc15aCheck, TableSevenDebtRatiosNameTheirRowsRightAligned) {
  const std::vector<std::string> lines = Lines(CheckOf(
      Ratios(), {{"ГОД", "2015"}, {"ПЕР", "06"}, {"T7s13c3", "5.00"}, {"T7s16c3", "7.00"}}));
  for (const auto &[table, row, value] :
       std::vector<std::tuple<std::string, std::string, std::string>>{{"1", "13", ""},
                                                                      {"7", "13", "5.00"},
                                                                      {"7", "15", ""},
                                                                      {"7", "14", ""},
                                                                      {"7", "16", "7.00"}}) {
    const std::string name = "Табл." + table + " стр." + row + " гр.3";
    EXPECT_TRUE(Has(lines, "  ¦       ¦" + StrPadLeft(name, ' ', 28) + "¦= ¦" +
                               StrPadRight(value, ' ', 30) + "¦"))
        << name;
    EXPECT_FALSE(Has(lines, "  ¦       ¦" + StrPadRight(name, ' ', 28) + "¦= ¦" +
                                StrPadRight(value, ' ', 30) + "¦"))
        << name;
  }
}

// Table 4.2's four zero rows of column 4 before the year's report are numbered 5.
TEST(FssCalc15aCheck, TableFourTwoYearRowsNumberedFive) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), {.Get = [](const std::string &K) {
              return K == "ГОД"       ? std::string("2015")
                     : K == "ПЕР"     ? std::string("09")
                     : K == "R1T44ok" ? std::string("1")
                                      : std::string();
            }});
  size_t fives = 0, ones = 0;
  for (const std::string &line : check.Passed)
    if (line.find("графа 4¦= ¦0, если расчет не за год") != std::string::npos)
      ++(line.starts_with("5 ¦") ? fives : ones);
  EXPECT_EQ(fives, 4u);
  EXPECT_EQ(ones, 0u);
}

// Tables 4, 4.1 and 4.2 of the 2015 check as their ratio lists word them: table 4's share
// named "<=" above its "= " values row, table 4.1's share and table 4.2's year-only column.
TEST(FssCalc15aCheck, TablesFourShareLinesAsTheFormWordsThem) {
  const std::vector<std::string> l = Lines(CheckOf(Ratios(), {{"ГОД", "2015"},
                                                              {"ПЕР", "06"},
                                                              {"R1T42ok", "1"},
                                                              {"R1T43ok", "1"},
                                                              {"R1T44ok", "1"},
                                                              {"T42s2c3", "200"},
                                                              {"T42s3c3", "50"},
                                                              {"T42s4c3", "25.00"},
                                                              {"T43s1c3", "200"},
                                                              {"T43s2c3", "50"},
                                                              {"T43s3c3", "25.00"},
                                                              {"T44s2c4", "5"}}));
  for (const std::string &line :
       {"8 ¦       ¦" + StrPadLeft("Табл.4 стр.4 гр.3", ' ', 28) + "¦<=¦" +
            StrPadLeft("Для таблицы 4 графы 3:", ' ', 30) + "¦",
        std::string("  ¦       ¦                            ¦  ¦((Стр.3 / Стр.2)*100)         ¦"),
        std::string("4 ¦       ¦Таблица 4.1 строка 3 графа 3¦= ¦Для таблицы 4.1 графы 3:      ¦"),
        std::string("  ¦       ¦                            ¦  ¦(стр.2 / стр.1)*100           ¦"),
        std::string("5 ¦       ¦Таблица 4.2 строка 2 графа 4¦= ¦0, если расчет не за год      ¦")})
    EXPECT_TRUE(Has(l, line)) << line;
  EXPECT_TRUE(Has(l, ValueRow("25.00", "= ", "25.00", true)));
  EXPECT_TRUE(Has(l, ValueRow("5", "= ", "0", false)));
}

} // namespace
} // namespace fsscalc15a
