// The calculation's own arithmetic: the tax difference verdicts of a rate block, the date
// buttons, split and merge, the zero report's lines and the import's fill.
#include "forms/fns/IncomeCalc16a/Calc.h"

#include <gtest/gtest.h>

namespace incomecalc16a {
namespace {

struct TFindingCase {
  TRateBlock Block;
  std::string Persons;
  int BlockNo;
  std::string Text; // empty: no finding
};

// The finding is compared as a whole string, so a changed word, sum format or "\r" fails the case.
// The first three rows share (100000.00-1400.00)*13% = 12818: a tax of 12818 gives no text, while
// 12800 is 18 short, which exceeds the allowance of 5 persons but not of 20. The last row pins the
// boundary: a difference of 3 against 3 persons is still not exceeded.
TEST(CalcTest, TaxDifferenceVerdicts) {
  const std::vector<TFindingCase> cases = {
      {{"13", "100000.00", "0.00", "1400.00", "12818", "0", "0"}, "5", 0, ""},
      {{"13", "100000.00", "0.00", "1400.00", "12800", "0", "0"},
       "5",
       0,
       "\r\"Сумма исчисленного налога\"=12800\rотличается от расчетной\r(100000.00-1400.00)*13%="
       "12818!\rРазница (расчетная - исчисленная) = 18.\r\rДопустимое расхождение (стр.060 * 1 "
       "руб.) = 5\rПРЕВЫШЕНО!\rРЕКОМЕНДУЕТСЯ ИСПРАВИТЬ!\r"},
      {{"13", "100000.00", "0.00", "1400.00", "12800", "0", "0"},
       "20",
       0,
       "\r\"Сумма исчисленного налога\"=12800\rотличается от расчетной\r(100000.00-1400.00)*13%="
       "12818!\rРазница (расчетная - исчисленная) = 18.\r\rДопустимое расхождение (стр.060 * 1 "
       "руб.) = 20\rне превышено.\r"},
      // The fixed advance explains the difference: the dialog's note.
      {{"13", "1000.00", "0.00", "0.00", "100", "0", "30"},
       "1",
       0,
       "\r\"Сумма исчисленного налога\"=100\rотличается от расчетной\r(1000.00-0.00)*13%=130!"
       "\rРазница (расчетная - исчисленная) = 30.\rСумма фиксированного аванса (30)\rНЕ должна "
       "влиять на исчисленный налог!\r\rДопустимое расхождение (стр.060 * 1 руб.) = 1\r"
       "ПРЕВЫШЕНО!\rРЕКОМЕНДУЕТСЯ ИСПРАВИТЬ!\r"},
      // The calculation's check heads the text with the block, without the note; a negative
      // difference is compared by its size.
      {{"13", "1000.00", "0.00", "0.00", "133", "0", "0"},
       "3",
       2,
       "\rРаздел 1. Строка 2:\r\r\"Сумма исчисленного налога\"=133\rотличается от расчетной\r"
       "(1000.00-0.00)*13%=130!\rРазница (расчетная - исчисленная) = -3.\r\rДопустимое "
       "расхождение (стр.060 * 1 руб.) = 3\rне превышено.\r"},
  };
  for (const TFindingCase &c : cases)
    EXPECT_EQ(BlockTaxFinding(c.Block, c.Persons, c.BlockNo), c.Text) << c.Block.TaxA;
  // Halves round away from zero: 1005 * 13% = 130.65 -> 131; 1150 * 13% = 149.5 -> 150.
  EXPECT_EQ(BlockTaxComputed({"13", "1005.00", "", "0.00", "", "", ""}), "131");
  // The fields left empty here do not disturb the result, which comes from the rate, the income
  // and the deductions.
  EXPECT_EQ(BlockTaxComputed({"13", "1150.00", "", "0.00", "", "", ""}), "150");
}

// One block breaks both order rules: income 100.00 is below deductions 200.00, and computed tax 10
// is below the advance 30.
TEST(CalcTest, BlockOrderFindings) {
  const TRateBlock b{"13", "100.00", "0.00", "200.00", "10", "0", "30"};
  EXPECT_EQ(BlockIncomeFinding(b), "\r\"Сумма начисленного дохода\" (стр.020)\rне может быть "
                                   "меньше\r\"Суммы налоговых вычетов\" (стр.030)!\r\r100.00 < "
                                   "200.00\r\rРЕКОМЕНДУЕТСЯ ИСПРАВИТЬ!\r");
  EXPECT_EQ(BlockAdvanceFinding(b), "\r\"Сумма исчисленного налога\" (стр.040)\rне может быть "
                                    "меньше\r\"Суммы фикс. авансового платежа\" (стр.050)!\r\r10 "
                                    "< 30\r\rРЕКОМЕНДУЕТСЯ ИСПРАВИТЬ!\r");
  // Equal amounts are no finding, since both rules object to a strictly smaller value; the next
  // line shows the same for two equal negative sums.
  EXPECT_EQ(BlockIncomeFinding({"13", "200.00", "", "200.00", "", "", ""}), "");
  EXPECT_EQ(BlockAdvanceFinding({"13", "", "", "", "-5", "", "-5"}), "");
}

// The tenth is that of the month after the source date, so December rolls into January of the next
// year. The month end stays in the source's own month and follows leap years. An empty or
// impossible date gives an empty string, even from the plain copy.
TEST(CalcTest, DateButtons) {
  const struct {
    TDateButton Button;
    std::string Source, Value;
  } cases[] = {
      {TDateButton::Tenth110, "15.03.2016", "10.04.2016"},
      {TDateButton::Tenth110, "05.12.2016", "10.01.2017"},
      {TDateButton::MonthEnd120, "10.04.2016", "30.04.2016"},
      {TDateButton::MonthEnd120, "01.02.2016", "29.02.2016"},
      {TDateButton::Plus110, "31.01.2016", "01.02.2016"},
      {TDateButton::Plus120, "31.12.2016", "01.01.2017"},
      {TDateButton::Copy110, "15.03.2016", "15.03.2016"},
      {TDateButton::Copy110, "32.03.2016", ""},
      {TDateButton::Tenth110, "", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DateButtonValue(c.Button, c.Source), c.Value) << c.Source;
}

TEST(CalcTest, SplitAndMerge) {
  EXPECT_EQ(SplitTax("30000.00", "3900", "10000.00"), "1300");
  // The share takes the form of the tax it is cut from: 3900 * 10000 / 30000 is "1300" for a whole
  // tax and "1300.00" for one written with kopecks.
  EXPECT_EQ(SplitTax("30000.00", "3900.00", "10000.00"), "1300.00");
  EXPECT_EQ(SplitTax("0.00", "3900", "10000.00"), ""); // nothing to share out
  const TDateLine m = MergeLines({"20160131", "20160131", "20160201", "1000.00", "130", "a"},
                                 {"20160229", "20160229", "20160301", "500.00", "65", "b"});
  EXPECT_EQ(m.Sum, "1500.00");
  EXPECT_EQ(m.Tax, "195");
  // Only the sums are added up; the three dates and the comment are the first line's, so the order
  // of the arguments decides what survives a merge.
  EXPECT_EQ(m.D100 + m.D110 + m.D120 + m.Comment, "201601312016013120160201a");
}

// The three lines are the month ends of the period's last quarter, and a reorganisation code such
// as 52 or 90 gives the same dates as its ordinary one. An empty period falls back to the first
// quarter. An empty year still gives three lines, but with empty dates.
TEST(CalcTest, ZeroSection2OfEachPeriod) {
  const struct {
    std::string Year, Period, First, Last;
  } cases[] = {
      {"2016", "31", "20160430", "20160630"}, {"2016", "52", "20160430", "20160630"},
      {"2016", "33", "20160731", "20160930"}, {"2016", "34", "20161031", "20161231"},
      {"2016", "90", "20161031", "20161231"}, {"2016", "21", "20160131", "20160331"},
      {"2016", "", "20160131", "20160331"},   {"", "31", "", ""},
  };
  for (const auto &c : cases) {
    const std::vector<TDateLine> lines = ZeroSection2(c.Year, c.Period);
    // Asserted rather than expected, because the checks below index up to the third line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].D100, c.First) << c.Period;
    EXPECT_EQ(lines[2].D120, c.Last) << c.Period;
    EXPECT_EQ(lines[1].D110, lines[1].D100);
    EXPECT_EQ(lines[1].Sum + "/" + lines[1].Tax, "0.00/0");
  }
  EXPECT_EQ(ZeroSection2("2016", "31")[1].D100, "20160531");
  // A blank before the year, which the check trims away, keeps the dates.
  EXPECT_EQ(ZeroSection2(" 2016", "31")[2].D120, "20160630");
}

TEST(CalcTest, ImportOfAHeader) {
  // Record separator "|", item separator ";", field separator "/". The second record's rate
  // line stands before its header; its header repeats the first one's codes.
  const std::string text = "|;1;/13/1000/0/100/117/0/0;0;/45000/770101001/3/390/0/0"
                           ";1;/30/500.5/0/0/150/0/0;1;/13.0/2000/0/0/260/0/0;2;/20160131/"
                           "20160131/20160201/1000/130/зарплата"
                           "|;1;/9/1/1/1/1/1/1;0;/45000/770101001/9/9/9/9"
                           "|;0;//;1;/13/10/0/0/1/0/0|;;;2;x|;1;/13/5/0/0/1/0/0|";
  const TNDFL616Tables t = NDFL616Parse(text);
  EXPECT_EQ(ImportHeaderFind(t, "45000", "770101001"), 0);
  // Empty codes match the header whose own codes are empty, here the third record, index 2. They
  // are not a wildcard for the first header found.
  EXPECT_EQ(ImportHeaderFind(t, "", ""), 2);
  // Both codes have to match: an OKTMO with an empty KPP finds neither the 45000 header nor the
  // common one.
  EXPECT_EQ(ImportHeaderFind(t, "45000", ""), -1);
  const std::vector<TRateBlock> r = ImportRates(t, 0);
  ASSERT_EQ(r.size(), 2u);
  // "13" and "13.0" count as one rate, so their lines merge into the first: income 1000 + 2000 =
  // 3000.00, tax 117 + 260 = 377. The rate 30 line between them stays a block of its own after it.
  EXPECT_EQ(r[0].Rate + " " + r[0].A + " " + r[0].V + " " + r[0].TaxA, "13 3000.00 100.00 377");
  EXPECT_EQ(r[1].Rate + " " + r[1].A + " " + r[1].TaxA, "30 500.50 150");
  const std::vector<TDateLine> d = ImportDates(t, 0);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].Sum + " " + d[0].Tax + " " + d[0].Comment, "1000.00 130 зарплата");
  ASSERT_EQ(ImportRates(t, 1).size(), 1u);
  EXPECT_EQ(ImportRates(t, 1)[0].Rate, "9");
  EXPECT_EQ(ImportRates(t, 2)[0].A, "10.00");
}

// The result is the last month of the reporting period, with reorganisation codes 51, 52, 53 and
// 90 paired with 21, 31, 33 and 34. An empty period gives March, in step with the first quarter
// that the zero lines fall back to.
TEST(CalcTest, ImportMonthOfEachPeriod) {
  const std::pair<std::string, int> cases[] = {{"21", 3},  {"51", 3},  {"31", 6},
                                               {"52", 6},  {"33", 9},  {"53", 9},
                                               {"34", 12}, {"90", 12}, {"", 3}};
  for (const auto &[period, month] : cases)
    EXPECT_EQ(ImportMonth(period), month) << period;
}

} // namespace
} // namespace incomecalc16a
