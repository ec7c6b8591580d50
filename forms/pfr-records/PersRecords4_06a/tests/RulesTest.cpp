// The rules of the SZV-4 records that stand without a window: pack numbers and codes, the
// leave carry, the service periods' overlap and the order of the date questions at saving,
// and the ADV-11 sums.
#include "forms/pfr-records/PersRecords4_06a/AdvCalc.h"
#include "forms/pfr-records/PersRecords4_06a/Packs.h"
#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/PersRecords4_06a/SpisJob.h"

#include <gtest/gtest.h>

namespace persrecords4_06a {
namespace {

TEST(PackRules, NumbersThatWouldLeaveTheFolderAreRefused) {
  // A lone dot passes ("1.5") but two in a row do not, even at the end ("5.."). Letters after the
  // digits are accepted as well.
  const std::pair<const char *, bool> cases[] = {
      {"3", true},   {"12abc", true}, {"1/../x", false}, {"1\\x", false},
      {"2:", false}, {"5..", false},  {"..", false},     {"1.5", true},
  };
  for (const auto &[number, safe] : cases)
    EXPECT_EQ(PackNumberSafe(number), safe) << number;
}

TEST(PackRules, CodesMapToTheirListItems) {
  // Blanks around a code are trimmed before the lookup. The flag in the last argument lets an
  // item's full name match too: "Сельхозработник" gives 1 with true and -1 with false.
  EXPECT_EQ(PackCodeIndex(PackCategories, " СХ ", false), 1);
  EXPECT_EQ(PackCodeIndex(PackCategories, "Сельхозработник", true), 1);
  EXPECT_EQ(PackCodeIndex(PackCategories, "Сельхозработник", false), -1);
  // The stored codes have no blanks; the list shows "-КОРР" indented.
  EXPECT_EQ(PackCodeIndex(PackInfoTypes, "-КОРР", false), 1);
  EXPECT_EQ(PackCodeIndex(PackInfoTypes, "", false), -1);
  EXPECT_EQ(PackCodeOf(PackInfoTypes, 8), "");
  EXPECT_EQ(PackCodeOf(PackInfoTypes, -1), "");
  EXPECT_EQ(PackCodeOf(PackForms, 2), "СЗВ-4-2");
  // Numbers compare by value and by their leading digits: "12abc" counts as 12 and beats "7",
  // which would win as text. An empty entry does no harm.
  EXPECT_EQ(PackNumberMax({"3", "12abc", "", "7"}), "12");
  EXPECT_EQ(PackNumberMax({}), "0");
  // The form picks the ending of the name, so an SZV-4 pack and an ADV-11 statement with the same
  // number get different files.
  EXPECT_EQ(PackFileName("/d/", "3", "СЗВ-4-2"), "/d/3Spis.LXB");
  EXPECT_EQ(PackFileName("/d/", "2", "АДВ-11"), "/d/2Adv.LXB");
}

TEST(PersonRules, LeaveCarriesIntoMonthsAndYears) {
  // Thirty days make a month and twelve months a year: 45 days become 1 month 15 days, then 13 + 1
  // = 14 months become 1 year 2 months. With 29 days nothing carries and the empty fields stay
  // empty. The carry runs before the limit is tested: 1 year 11 months 30 days becomes 2 years and
  // is refused like a plain "2".
  const struct {
    const char *Y, *M, *D;
    bool Ok;
    const char *YOut, *MOut, *DOut;
  } cases[] = {
      {"0", "13", "45", true, "1", "2", "15"}, {"", "", "29", true, "", "", "29"},
      {"", "", "30", true, "", "1", "0"},      {"1", "11", "30", false, "", "", ""},
      {"2", "", "", false, "", "", ""},
  };
  for (const auto &c : cases) {
    std::string y = c.Y, m = c.M, d = c.D;
    EXPECT_EQ(LeaveCarry(y, m, d), c.Ok) << c.Y << "." << c.M << "." << c.D;
    // The strings are changed in place, and a refused leave comes back with all three emptied.
    EXPECT_EQ(y + "." + m + "." + d, std::string(c.YOut) + "." + c.MOut + "." + c.DOut);
  }
}

TEST(PersonRules, CancellingPacksAreTheOnesEndingInOtmn) {
  for (const char *t : {"ИСХД-ОТМН", "ПЕНС-ОТМН", "-ОТМН"})
    EXPECT_TRUE(PackCancels(t)) << t;
  // The hyphen belongs to the ending, so a bare "ОТМН" does not cancel.
  for (const char *t : {"ИСХД", "ИСХД-КОРР", "", "ОТМН"})
    EXPECT_FALSE(PackCancels(t)) << t;
}

TServicePeriod Period(const char *Start, const char *End, const char *Ter = "") {
  // Value initialization leaves the columns not set here as empty strings.
  TServicePeriod p{};
  p[spStart] = Start;
  p[spFinish] = End;
  p[spTer] = Ter;
  return p;
}

// One shared day is enough, the period need not lie inside: 20091231-20100105 meets the year on
// its last day, while a start on 20100101 misses it.
TEST(PersonRules, PeriodsTouchingTheReportPeriod) {
  const struct {
    TServicePeriod P;
    bool Within;
  } cases[] = {
      {Period("20090101", "20090630"), true},
      {Period("20050101", ""), true}, // an open end runs to the period's end
      {Period("20080101", "20081231"), false},
      {Period("20091231", "20100105"), true},
      {Period("20100101", "20100131"), false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(PeriodWithin(c.P, "20090101", "20091231"), c.Within) << c.P[0] << "-" << c.P[1];
}

TEST(PersonRules, AtSavingEveryStartQuestionComesBeforeTheEndOnes) {
  // The second period starts on the first one's last day and ends after the year.
  const std::vector<TServicePeriod> periods = {Period("20090101", "20090331"),
                                               Period("20090331", "20100115")};
  const std::vector<TPeriodQuestion> q = PeriodSaveQuestions(periods, "20090101", "20091231");
  // An assertion that stops the test, because the checks below index three questions.
  ASSERT_EQ(q.size(), 3u);
  // The first period's end lies in the second; then the second's start in the first, then
  // its end outside the year.
  EXPECT_EQ(q[0].Period, 0);
  EXPECT_EQ(q[0].Text, "\rКонечная дата стажа (31.03.2009)\rпринадлежит периоду другого "
                       "стажа\r(31.03.2009-15.01.2010)\r");
  EXPECT_EQ(q[1].Period, 1);
  // Searching backwards from position 0 can match only there, which makes this a test of the
  // opening words.
  EXPECT_EQ(q[1].Text.rfind("\rНачальная дата стажа (31.03.2009)\rпринадлежит", 0), 0u);
  EXPECT_EQ(q[2].Text, "\rКонечная дата стажа (15.01.2010)\rнаходится вне отчетного "
                       "периода\r(01.01.2009-31.12.2009)\r");
  // An open end raises no question of its own.
  EXPECT_TRUE(PeriodSaveQuestions({Period("20090101", "")}, "20090101", "20091231").empty());
}

TAdvTable Rows(std::initializer_list<TAdvRow> R) { return R; }
// The sums are insurance, savings and additional, in that order, and default to "0" so that a case
// names just the ones it needs.
TAdvRow Row(const char *Key, const char *S, const char *N = "0", const char *D = "0") {
  return {Key, {S, N, D}};
}

TEST(AdvCalc, DebtAtTheEndCarriesOverpaymentsIntoTheNextYear) {
  // Table 1 2005: 100, accrued 300, paid 2005: 50 and 2006: 500.
  const TAdvTable end = DebtEndCalc(Rows({Row("2005", "100")}), Rows({Row("Р", "300")}),
                                    Rows({Row("2005", "50"), Row("2006", "500")}), "2006");
  // 2005 leaves 100 - 50 = 50. The charges belong to the report year, 300 - 500 = -200, and this
  // negative rest moves to 2007, leaving 2006 at zero.
  EXPECT_EQ(end, Rows({Row("2005", "50"), Row("2006", "0"), Row("2007", "-200")}));
}

TEST(AdvCalc, DebtAtTheEndReadsWholeNumbersAndFillsTheYears) {
  const struct {
    const char *Name;
    // Sums are cut to whole numbers here, not rounded: 1500.75 gives 1500. In the third case 2005
    // ends at 100 - 150 = -50, so 2006 owes 300 - 100 - 50 = 150. Each column carries on its own:
    // the savings 5 and 7 stay in their years.
    TAdvTable Start, Accrued, Paid;
    TAdvTable End;
  } cases[] = {
      {"decimals count as whole numbers",
       Rows({Row("2005", "1500.75", "10", "")}),
       {},
       {},
       Rows({Row("2005", "1500", "10", "0")})},
      {"an overpayment of an old year fills the years up to the report year",
       Rows({Row("2003", "-40")}),
       {},
       {},
       Rows({Row("2003", "0"), Row("2004", "0"), Row("2005", "0"), Row("2006", "0"),
             Row("2007", "-40")})},
      {"a carry is used up by the next year's debt", Rows({Row("2005", "100", "5")}),
       Rows({Row("Р", "300", "7")}), Rows({Row("2005", "150"), Row("2006", "100")}),
       Rows({Row("2005", "0", "5"), Row("2006", "150", "7")})},
      {"nothing at all", {}, {}, {}, {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DebtEndCalc(c.Start, c.Accrued, c.Paid, "2006"), c.End) << c.Name;
}

TEST(AdvCalc, AccruedSumsAreRoundedAndKeepTheSign) {
  TAdvTable t;
  // An empty table gets a row with the key "Р". Here a half rounds up, 1234.50 to 1235, and an
  // empty sum becomes "0".
  AccruedTake(t, {"1234.50", "10.49", ""});
  EXPECT_EQ(t, Rows({Row("Р", "1235", "10", "0")}));
  t[0].Key = "М";
  // A second take replaces the sums instead of adding to them and leaves the row's key as it was
  // set.
  AccruedTake(t, {"7", "8", "9"});
  EXPECT_EQ(t, Rows({Row("М", "7", "8", "9")}));
}

TEST(AdvCalc, NormalizeDropsAllZeroRows) {
  TAdvTable t = Rows(
      {Row("2005", "0", "0.00", "0"), Row("2006", "0", "0.004", "0"), Row("2007", "0", "-1", "0")});
  // 0.004 counts as zero, and a row stays when one of its sums is not zero, negative ones
  // included.
  TableNormalize(t);
  EXPECT_EQ(t, Rows({Row("2007", "0", "-1", "0")}));
}

TEST(AdvCalc, StatementQuestionsByYearRules) {
  std::array<TAdvTable, AdvTableCount> t;
  // For the report year 2006 a positive 1 is questioned, while 0.9 with -5 passes. The 2007 row is
  // questioned although its sums are zero, since that year cannot appear here at all.
  t[AdvStart] =
      Rows({Row("2005", "100"), Row("2006", "1"), Row("2006", "0.9", "-5"), Row("2007", "0")});
  t[AdvAccrued] = Rows({Row("Р", "999999")}); // never checked
  t[AdvPaid] = Rows({Row("2006", "5"), Row("2007", "5")});
  // The limits lie one year later for the debt at the end: 2007 may hold -3 but not 2, and 2008 is
  // questioned even with zeros.
  t[AdvEnd] = Rows({Row("2007", "0", "-3"), Row("2007", "2"), Row("2008", "0")});
  const std::vector<TAdvQuestion> q = StatementQuestions(t, "2006");
  // Rows are counted from 0 within their own table, and the questions follow the order of the
  // tables, then of the rows.
  std::vector<std::pair<int, int>> where;
  for (const TAdvQuestion &x : q)
    where.emplace_back(x.Table, x.Row);
  EXPECT_EQ(where, (std::vector<std::pair<int, int>>{
                       {AdvStart, 1}, {AdvStart, 3}, {AdvPaid, 1}, {AdvEnd, 1}, {AdvEnd, 2}}));
  ASSERT_EQ(q.size(), 5u);
  EXPECT_EQ(q[1].Text, "\rОтчетный период: 2006 год\rЗадолженность на начало отчетного "
                       "периода\rза 2007 год не может быть!\r");
  EXPECT_EQ(q[0].Text, "\rОтчетный период: 2006 год\rЗадолженность на начало отчетного "
                       "периода\rза этот же год может быть только отрицательной\r(перешедшая с "
                       "предыдущего периода переплата)!\r");
  EXPECT_EQ(q[3].Text, "\rОтчетный период: 2006 год\rЗадолженность на конец отчетного "
                       "периода\rза следующий год может быть только отрицательной\r(переходящая "
                       "на следующий период переплата)!\r");
}

} // namespace
} // namespace persrecords4_06a
