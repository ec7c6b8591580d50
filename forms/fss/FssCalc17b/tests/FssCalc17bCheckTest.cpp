// The control ratios of the 2017.07 edition over values by key: the title's digit counts, the
// tariff of row 9, the accruals within a rouble, the first quarter, the page count, the gate
// and the text of a small failing report against its golden text.
#include "forms/fss/FssCalc17b/Check.h"
#include "forms/fss/FssCalc17b/FormMain.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fsscalc17b {
namespace {

using TValues = std::map<std::string, std::string>;

// The one check of a section whose indicator and label begin as given.
fss::TRatioCheck CheckOf(const TValues &Values, const std::string &Indicator,
                         const std::string &Label = {}, const std::string &No = {}) {
  const fss::TRatioValues v = RatioValuesOf(Values, {});
  for (const fss::TRatioSection &s : Ratios())
    for (const fss::TRatio &r : s.Ratios)
      if (r.Indicator == Indicator && r.Label.starts_with(Label) && (No.empty() || r.No == No)) {
        fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
        r.Rule(v, c);
        return c;
      }
  ADD_FAILURE() << "no ratio " << Indicator;
  return {};
}

// The title's checks: the first three of the title section, by their place.
fss::TRatioCheck TitleCheck(const TValues &Values, size_t At) {
  const fss::TRatio &r = Ratios()[0].Ratios[At];
  fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
  r.Rule(RatioValuesOf(Values, {}), c);
  return c;
}

TEST(FssCalc17bCheck, RegistrationNumberAndCodeCountDigits) {
  struct TCase {
    const char *Number;
    bool Passed;
    const char *Expected;
  };
  for (const TCase &c :
       {TCase{"0101234567", true, "ЗАПОЛНЕН (10 цифр)"},
        TCase{" 1234567890 ", true, "ЗАПОЛНЕН (10 цифр)"}, TCase{"101234567", false, "НЕ 10 ЦИФР"},
        TCase{"01012345A7", false, "НЕ 10 ЦИФР"}, TCase{"", false, "НЕ ЗАПОЛНЕН"}}) {
    const fss::TRatioCheck check = TitleCheck({{"StrNum", c.Number}}, 0);
    EXPECT_EQ(check.Passed, c.Passed) << c.Number;
    EXPECT_EQ(check.Values.at(0).Expected, c.Expected) << c.Number;
  }
  EXPECT_TRUE(TitleCheck({{"Kod_Podch", "01011"}}, 2).Passed);
  EXPECT_FALSE(TitleCheck({{"Kod_Podch", "1011"}}, 2).Passed);
  EXPECT_TRUE(TitleCheck({}, 1).Passed);
  EXPECT_FALSE(TitleCheck({{"ОБСП", "1"}}, 1).Passed);
}

TEST(FssCalc17bCheck, RowNineIsTheTariffRounded) {
  const TValues base = {{"T6s5k3", "0.2"}, {"T6s6k3", "0"}, {"T6s7k3", "0"}};
  TValues v = base;
  v["T6s9k3"] = "0.20";
  EXPECT_TRUE(CheckOf(v, "Таблица 1 строка 9").Passed);
  v["T6s9k3"] = "0.21";
  EXPECT_FALSE(CheckOf(v, "Таблица 1 строка 9").Passed);
  v = {{"T6s5k3", "1.5"}, {"T6s6k3", "10"}, {"T6s7k3", "0"}, {"T6s9k3", "1.35"}};
  EXPECT_TRUE(CheckOf(v, "Таблица 1 строка 9").Passed);
}

TEST(FssCalc17bCheck, AccrualPassesWithinOneRouble) {
  // Case а: the base of the second month at 1 % gives 1000.00.
  for (const auto &[value, passed] : std::vector<std::pair<std::string, bool>>{
           {"999.00", true}, {"1001.00", true}, {"998.99", false}, {"1001.01", false}}) {
    const TValues v = {{"T6s3k5", "100000.00"}, {"T6s9k3", "1.00"}, {"T7s2c1Sym2", value}};
    const fss::TRatioCheck c = CheckOf(v, "Табл.2 стр.2 гр.1 \"2 месяц\"", "а)");
    EXPECT_EQ(c.Passed, passed) << value;
    ASSERT_EQ(c.Values.size(), 2u);
    EXPECT_EQ(c.Values[0].Expected, "999.00");
    EXPECT_EQ(c.Values[1].Expected, "1001.00");
  }
  // With the relief ticked case а is no check and case б counts 60 %.
  const TValues relief = {
      {"T6s3k6", "100000.00"}, {"T6s9k3", "1.00"}, {"T6Inv", "1"}, {"T7s2c1Sym3", "600.00"}};
  EXPECT_EQ(CheckOf(relief, "Табл.2 стр.2 гр.1 \"3 месяц\"", "а)").Values.at(0).Expected,
            fss::RatioNoCheckText);
  EXPECT_TRUE(CheckOf(relief, "Табл.2 стр.2 гр.1 \"3 месяц\"", "б)").Passed);
}

TEST(FssCalc17bCheck, AccrualWithTableOneOneAddsItsRows) {
  // Case г: row 3 1000.00, row 4 100.00 of which 60 in table 1.1, base in 1.1 200.00 at 2 %.
  const std::map<std::string, std::string> v = {{"T6s3k5", "1000.00"},
                                                {"T6s4k5", "100.00"},
                                                {"T6s9k3", "0.20"},
                                                {"R2T61ok", "1"},
                                                {"T7s2c1Sym2", "5.48"}};
  std::vector<std::string> row(16);
  row[10] = "200.00"; // П61_у2
  row[11] = "60.00";  // П61_и2
  row[15] = "2.00";   // П61_%%
  const fss::TRatioValues values = RatioValuesOf(v, {row});
  for (const fss::TRatio &r : Ratios()[3].Ratios)
    if (r.Indicator == "Табл.2 стр.2 гр.1 \"2 месяц\"" && r.Label.starts_with("г)")) {
      fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label};
      r.Rule(values, c);
      // rnd(((1000 - 100 - 200 + 60) + 0.6 * (100 - 60)) * 0.2 / 100) = 1.57;
      // the row: rnd(((200 - 60) + rnd(0.6 * 60)) * 2 / 100) = 3.52.
      EXPECT_EQ(c.Values.at(0).Expected, "4.09");
      EXPECT_TRUE(c.Passed);
    }
}

// Checks 9 and 10 of table 2 show the two rows they depend on under their own label.
TEST(FssCalc17bCheck, RowsTenAndElevenShowTheRowsTheyDependOn) {
  const std::string bar = "\xA6";
  const auto row = [&bar](const std::string &No, const std::string &Indicator,
                          const std::string &Rel, const std::string &Label) {
    return StrPadRight(No, ' ', 2) + bar + std::string(7, ' ') + bar +
           StrPadRight(Indicator, ' ', 28) + bar + StrPadRight(Rel, ' ', 2) + bar +
           StrPadRight(Label, ' ', 30) + bar;
  };
  const auto value = [&bar](const std::string &Value, const std::string &Expected,
                            const std::string &Result) {
    return "  " + bar + std::string(7, ' ') + bar + StrPadLeft(Value, ' ', 28) + bar + "= " + bar +
           StrPadRight(Expected, ' ', 30) + bar + Result;
  };
  struct TCase {
    TValues Values;
    const char *Indicator, *Expected, *Result;
    std::vector<std::string> Shown; // rows and values
  };
  const TCase cases[] = {
      {{{"T7s10c3", "5.00"}, {"T7s15c3", "12.50"}},
       "Табл.2 стр.10 гр.3",
       fss::RatioNoCheckText,
       "ВЕРНО",
       {"13", "", "15", "12.50"}},
      {{{"T7s10c3", "5.00"}, {"T7s13c3", "0.00"}, {"T7s15c3", "0"}},
       "Табл.2 стр.10 гр.3",
       "0",
       "ОШИБКА",
       {"13", "0.00", "15", "0"}},
      {{{"T7s11c3", "0.00"}, {"T7s14c3", "0.00"}, {"T7s16c3", "0.00"}},
       "Табл.2 стр.11 гр.3",
       "0",
       "ВЕРНО",
       {"14", "0.00", "16", "0.00"}},
  };
  for (const TCase &c : cases) {
    const fss::TRatioCheck check = CheckOf(c.Values, c.Indicator);
    const bool nine = std::string(c.Indicator).find("10") != std::string::npos;
    const std::string key = nine ? "T7s10c3" : "T7s11c3";
    // The label wraps at its last blank within the cell.
    const std::vector<std::string> wanted = {
        row(nine ? "9" : "10", c.Indicator, "=", "0, если в Табл.2 по гр.3"),
        row("", "", "", "стр." + c.Shown[0] + "=0 и стр." + c.Shown[2] + "=0"),
        row("", "Табл.2 стр." + c.Shown[0] + " гр.3", "=", c.Shown[1]),
        row("", "Табл.2 стр." + c.Shown[2] + " гр.3", "=", c.Shown[3]),
        value(c.Values.count(key) ? c.Values.at(key) : "", c.Expected, c.Result),
        std::string(83, '-')};
    EXPECT_EQ(fss::TFssCheck::RowsOf(check, RunEdition().CheckLook), wanted)
        << c.Indicator << " " << c.Result;
  }
}

TEST(FssCalc17bCheck, FirstQuarterStartsFromZero) {
  const char *start = "Табл.2 стр.2 гр.1 \"на начало отчетного периода\"";
  EXPECT_TRUE(CheckOf({{"ПЕР", "03"}, {"T7s2B", "100.00"}}, start).Passed);
  EXPECT_FALSE(CheckOf({{"ПЕР", "03"}, {"T7s2B", "100.00"}, {"T7s2c1d1", "100.00"}}, start).Passed);
  EXPECT_TRUE(CheckOf({{"ПЕР", "06"}, {"T7s2B", "100.00"}, {"T7s2c1d1", "100.00"}}, start).Passed);
  EXPECT_TRUE(CheckOf({{"ПЕР", "03"}, {"T7s2B", "100.00"}}, start).Shown.empty());
}

// After the first quarter the start of rows 2, 15 and 16 is compared with the row's previous
// period, which stands as the expected value; the check writes its own label rows only (its
// two cells cut into six lines), its value row and the rule.
TEST(FssCalc17bCheck, StartOfPeriodWritesOnlyItsOwnRows) {
  const std::string bar = "\xA6";
  for (const std::string row : {"2", "15", "16"}) {
    const fss::TRatioCheck c =
        CheckOf({{"ПЕР", "09"}, {"T7s" + row + "B", "250.00"}, {"T7s" + row + "c1d1", "200.00"}},
                "Табл.2 стр." + row + " гр.1 \"на начало отчетного периода\"");
    EXPECT_FALSE(c.Passed) << row;
    EXPECT_TRUE(c.Shown.empty()) << row;
    const std::vector<std::string> rows = fss::TFssCheck::RowsOf(c, RunEdition().CheckLook);
    ASSERT_EQ(rows.size(), 8u) << row;
    EXPECT_EQ(rows[5], "  " + bar + std::string(7, ' ') + bar + std::string(28, ' ') + bar + "  " +
                           bar + StrPadRight("предыдущий отчетный период", ' ', 30) + bar)
        << row;
    EXPECT_EQ(rows[6], "  " + bar + std::string(7, ' ') + bar + StrPadLeft("200.00", ' ', 28) +
                           bar + "= " + bar + StrPadRight("250.00", ' ', 30) + bar + "ОШИБКА")
        << row;
    for (const std::string &r : rows)
      EXPECT_EQ(r.find("Пред."), std::string::npos) << r;
  }
}

// A report right but for the second month's accrual (200.00 within a rouble): that check alone
// counts as failed and asks whether to go on; within the rouble nothing fails and, unasked to
// show, no window opens and the caller goes on.
TEST(FssCalc17bCheck, AccrualAloneDecidesTheOutcome) {
  TScriptedUser &user = TScriptedUser::Get();
  user.Reset();
  const TValues right = {{"StrNum", "0101234567"},  {"Kod_Podch", "01011"},
                         {"ГОД", "2017"},           {"ПЕР", "09"},
                         {"T6s5k3", "0.2"},         {"T6s9k3", "0.20"},
                         {"T6s1k3", "100000.00"},   {"T6s1k5", "100000.00"},
                         {"T6s3k3", "100000.00"},   {"T6s3k5", "100000.00"},
                         {"T7s2c1d2", "200.00"},    {"T7s2c3", "200.00"},
                         {"T7s8c3", "200.00"},      {"T7s19c3", "200.00"}};
  struct TCase {
    const char *Month2;
    int Failed;
    int Answer; // the errors' window: mrNone when none opens
    bool GoesOn;
  };
  for (const TCase &c : {TCase{"200.99", 0, mrNone, true}, TCase{"199.00", 0, mrNone, true},
                         TCase{"201.01", 1, mrOK, true}, TCase{"198.99", 1, mrCancel, false}}) {
    TValues v = right;
    v["T7s2c1Sym2"] = c.Month2;
    fss::TFssCheck check{RunEdition().CheckLook};
    check.Run(Ratios(), RatioValuesOf(v, {}));
    EXPECT_EQ(check.FailedCount, c.Failed) << c.Month2;
    const size_t shown = user.Captions.size();
    if (c.Answer != mrNone)
      user.In("Ошибки").Answer(c.Answer);
    EXPECT_EQ(check.Show(false), c.GoesOn) << c.Month2;
    EXPECT_EQ(user.Captions.size(), shown + (c.Answer != mrNone ? 1 : 0)) << c.Month2;
    EXPECT_EQ(user.Pending(), 0u) << c.Month2;
    if (c.Failed) {
      const auto at = std::find_if(check.Failed.begin(), check.Failed.end(), [](const auto &l) {
        return l.find("Табл.2 стр.2 гр.1 \"2") != std::string::npos;
      });
      ASSERT_NE(at, check.Failed.end()) << c.Month2;
      EXPECT_TRUE(at->starts_with("4 ")) << *at;
    }
  }
  user.Reset();
}

TEST(FssCalc17bCheck, PagesAndGate) {
  EXPECT_EQ(PageCount(false, 0, false, false), 3);
  EXPECT_EQ(PageCount(true, 0, false, false), 4);
  EXPECT_EQ(PageCount(true, 15, false, false), 4);
  EXPECT_EQ(PageCount(true, 16, true, true), 7);
  EXPECT_FALSE(ReportGateAllows(2017, 6));
  EXPECT_TRUE(ReportGateAllows(2017, 9));
  EXPECT_TRUE(ReportGateAllows(2019, 3));
  EXPECT_FALSE(ReportGateAllows(2016, 12));
}

TEST(FssCalc17bCheck, FailingReportTextMatchesItsGoldenText) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), RatioValuesOf({{"StrNum", "0101234567"},
                                     {"Kod_Podch", "01011"},
                                     {"ГОД", "2017"},
                                     {"ПЕР", "09"},
                                     {"T6s5k3", "0.2"},
                                     {"T6s9k3", "0.21"}},
                                    {}));
  EXPECT_EQ(check.FailedCount, 1);
  std::string text;
  for (const std::string &line : check.Failed)
    text += line + "\r\n";
  EXPECT_EQ(text, FileBytes(SourceFolder() + "/forms/fss/FssCalc17b/tests/data/CheckFailed.txt"));
}

} // namespace
} // namespace fsscalc17b
