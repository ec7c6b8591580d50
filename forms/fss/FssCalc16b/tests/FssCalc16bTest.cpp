// The 2016.07 edition of Form-4 where it differs from the family: the two-section keys with the
// fixed "X" cells, the older signer key, the period the check serves and the offer on opening,
// the title page's checks, the page count with table 6.1, the row buttons of section I, the
// next period's carries and the kind changes between the 2015, 2016 and 2016.07 kinds.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc16b/Edition.h"
#include "forms/fss/FssCalc16b/Tables.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssRun.h"
#include "forms/fss/common/Razdel61.h"
#include "forms/fss/common/tests/F4GoldenFile.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssImportFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>

namespace fsscalc16b {
namespace {

using TValues = std::map<std::string, std::string>;

// Which of the standard colours an edit's ground is: the window's or the button face's.
QPalette::ColorRole GroundOf(const QWidget *W) {
  const QColor ground = W->palette().color(QPalette::Base);
  EXPECT_NE(LxStandardColour(W, QPalette::Base), LxStandardColour(W, QPalette::Button));
  return ground == LxStandardColour(W, QPalette::Button) ? QPalette::Button : QPalette::Base;
}

std::function<std::string(const std::string &)> GetOf(const TValues &V) {
  return [V](const std::string &Key) {
    auto it = V.find(Key);
    return it == V.end() ? std::string() : it->second;
  };
}

TEST(FssCalc16bCheck, GateServesTheSecondHalfOf2016Only) {
  struct TCase {
    int Year, Period;
    int Refused; // the gate row that refuses, -1 none
  };
  for (const TCase &c : {TCase{2015, 12, 0}, TCase{2016, 3, 0}, TCase{2016, 6, 0},
                         TCase{2016, 9, -1}, TCase{2016, 12, -1}, TCase{2017, 3, 1}}) {
    int refused = -1;
    for (size_t i = 0; i < Gate().size() && refused < 0; ++i)
      if (Gate()[i].Refuses(c.Year, c.Period))
        refused = int(i);
    EXPECT_EQ(refused, c.Refused) << c.Year << "/" << c.Period;
  }
  EXPECT_EQ(Gate()[0].Text,
            "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2016 года!\r");
  EXPECT_NE(Gate()[1].Text.find("№381."), std::string::npos);
  const std::string offer = PeriodOfferText("06", "2016");
  EXPECT_NE(offer.find("установлен период: \r06 / 2016.\r"), std::string::npos);
  EXPECT_TRUE(offer.ends_with("\rпросто нажмите \"Выполнить\".\r"));
}

// The one title check whose pre-formatted label (or indicator) begins as given.
fss::TRatioCheck TitleCheck(const TValues &Values, const std::string &Begins) {
  const fss::TRatioValues v{.Get = GetOf(Values)};
  for (const fss::TRatioSection &s : Ratios())
    for (const fss::TRatio &r : s.Ratios) {
      const std::string head = r.PreLabel.empty() ? r.Indicator : r.PreLabel[0];
      if (head.find(Begins) != std::string::npos) {
        fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
        r.Rule(v, c);
        return c;
      }
    }
  ADD_FAILURE() << "no check " << Begins;
  return {};
}

TEST(FssCalc16bCheck, TitlePageChecks) {
  struct TCase {
    const char *Name;
    const char *Check;
    TValues Values;
    bool Passed;
    std::string Expected; // the value row's right side
  };
  const TCase cases[] = {
      {"A ten digits with a leading zero",
       "10 цифр",
       {{"StrNum", "0123456789"}},
       true,
       "ЗАПОЛНЕН (10 цифр)"},
      {"A nine digits", "10 цифр", {{"StrNum", "123456789"}}, false, "НЕ 10 ЦИФР"},
      {"A empty", "10 цифр", {}, false, "НЕ ЗАПОЛНЕН"},
      {"C five digits", "\"Код ", {{"Kod_Podch", "12011"}}, true, "ЗАПОЛНЕН (5 цифр)"},
      // Mended: a code of the regions 01 to 09 counts its leading 0.
      {"C leading zero", "\"Код ", {{"Kod_Podch", "01011"}}, true, "ЗАПОЛНЕН (5 цифр)"},
      {"C four digits", "\"Код ", {{"Kod_Podch", "0101"}}, false, "НЕ 5 ЦИФР"},
      {"D 2016", "\"Год\"", {{"ГОД", "2016"}}, true, "2016"},
      {"D 2017", "\"Год\"", {{"ГОД", "2017"}}, false, "2016"},
      {"E 071", "\"Шифр\"", {{"Шифр1", "071"}}, true, "071"},
      {"E 201", "\"Шифр\"", {{"Шифр1", "201"}}, true, "201"},
      {"E 000", "\"Шифр\"", {{"Шифр1", "000"}}, false, "НЕВЕРЕН"},
      {"E 061", "\"Шифр\"", {{"Шифр1", "061"}}, false, "НЕВЕРЕН"},
      {"title 1 women above", "из них: женщин", {{"ЖЕН", "11"}, {"ЧСЛ", "9"}}, false, "9"},
      {"title 1 women within", "из них: женщин", {{"ЖЕН", "9"}, {"ЧСЛ", "11"}}, true, "11"},
      {"title 2 121 01", "2-я часть", {{"Шифр1", "121"}, {"Шифр2", "01"}}, true, "01"},
      {"title 2 151 02", "2-я часть", {{"Шифр1", "151"}, {"Шифр2", "02"}}, false, "01"},
      {"title 2 141 1", "2-я часть", {{"Шифр1", "141"}, {"Шифр2", "2"}}, false, "02"},
      {"title 2 071",
       "2-я часть",
       {{"Шифр1", "071"}, {"Шифр2", "07"}},
       true,
       fss::RatioNoCheckText},
  };
  for (const TCase &c : cases) {
    const fss::TRatioCheck check = TitleCheck(c.Values, c.Check);
    EXPECT_EQ(check.Passed, c.Passed) << c.Name;
    ASSERT_FALSE(check.Values.empty()) << c.Name;
    EXPECT_EQ(check.Values.back().Expected, c.Expected) << c.Name;
  }
}

// In the listing the check of the cipher's second part runs on into section I's heading
// without a separator, and the subordination code's value row shows the field as typed.
TEST(FssCalc16bCheck, TitleListingAsTheFormWritesIt) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), {.Get = GetOf({{"StrNum", "0101234567"},
                                     {"Kod_Podch", " 0101"},
                                     {"ГОД", "2016"},
                                     {"Шифр1", "071"},
                                     {"Шифр2", "07"}})});
  const std::vector<std::string> &all = check.Passed;
  const auto cipher2 = std::find_if(all.begin(), all.end(), [](const std::string &L) {
    return L.find("2-я часть") != std::string::npos;
  });
  ASSERT_NE(cipher2, all.end());
  const auto value = std::find_if(cipher2, all.end(), [](const std::string &L) {
    return L.find(fss::RatioNoCheckText) != std::string::npos;
  });
  ASSERT_NE(value, all.end());
  ASSERT_NE(value + 1, all.end());
  EXPECT_NE(value[1].find("Раздел I."), std::string::npos) << value[1];
  const auto code =
      std::find_if(check.Failed.begin(), check.Failed.end(),
                   [](const std::string &L) { return L.find("НЕ 5 ЦИФР") != std::string::npos; });
  ASSERT_NE(code, check.Failed.end());
  EXPECT_EQ(code->substr(0, 40), "  ¦       ¦" + std::string(24, ' ') + "0101¦");
}

// The listing's cells are cut into lines trimmed of their blanks: table 6's note on rounding
// begins its line without the blank that follows its line break.
TEST(FssCalc16bCheck, ListingCellsCutIntoTrimmedLines) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), {.Get = GetOf({{"ГОД", "2016"}, {"ПЕР", "09"}})});
  const std::string note =
      "  ¦       ¦" + std::string(28, ' ') + "¦  ¦полученное значение           ¦";
  EXPECT_NE(std::find(check.Passed.begin(), check.Passed.end(), note), check.Passed.end());
}

TEST(FssCalc16bCheck, OkvedOfSectionOneByTheCipher) {
  struct TCase {
    const char *Cipher, *Okved;
    bool First, Second;
  };
  for (const TCase &c : {TCase{"121", "", false, false}, TCase{"151", "", false, true},
                         TCase{"121", "62.01", true, true}, TCase{"071", "", true, true}}) {
    const fss::TRatioValues v{.Get = GetOf({{"Шифр1", c.Cipher}, {"OKVED", c.Okved}})};
    const fss::TRatioSection &s = Ratios()[1];
    ASSERT_EQ(s.Ratios.size(), 2u);
    bool passed[2];
    for (size_t i = 0; i < 2; ++i) {
      fss::TRatioCheck check{s.Ratios[i].No, s.Ratios[i].Indicator, s.Ratios[i].Rel};
      s.Ratios[i].Rule(v, check);
      passed[i] = check.Passed;
    }
    EXPECT_EQ(passed[0], c.First) << c.Cipher << " " << c.Okved;
    EXPECT_EQ(passed[1], c.Second) << c.Cipher << " " << c.Okved;
  }
}

TEST(FssCalc16bCheck, TableOneContributionsByTheCipher) {
  struct TCase {
    const char *Name;
    TValues Values;
    std::string Expected;
  };
  const TValues base = {{"T3s4c4", "1000.00"}, {"T3s5c4", "100.00"}, {"T3s6c4", "200.00"},
                        {"T3s7c4", "300.00"},  {"T3s8c4", "100.00"}, {"ГОД", "2016"},
                        {"ПЕР", "09"}};
  const auto with = [&base](TValues More) {
    More.insert(base.begin(), base.end());
    return More;
  };
  const TCase cases[] = {
      {"051", with({{"Шифр1", "051"}}), "19.80"}, // 2.0% of 900 + 1.8% of 100
      {"071", with({{"Шифр1", "071"}}), "27.90"}, // 2.9% of 900 + 1.8% of 100
      {"131", with({{"Шифр1", "131"}}), "22.10"}, // 2.9% of 700
      {"141", with({{"Шифр1", "141"}}), "25.00"}, // 2.9% of 800
      {"171", with({{"Шифр1", "171"}}), "19.20"}, // 2.9% of 600
      {"181", with({{"Шифр1", "181"}}), "15.00"}, // 1.5% of 1000
      {"121", with({{"Шифр1", "121"}}), "0"},
      {"061", with({{"Шифр1", "061"}}), ""},
      {"091 entered in July", with({{"Шифр1", "091"}, {"T42s5c3", "15.07.2016"}}), "19.80"},
      {"091 entered after July", with({{"Шифр1", "091"}, {"T42s5c3", "01.08.2016"}}), "27.90"},
      {"091 no date", with({{"Шифр1", "091"}, {"T42s5c3", "31.02.2016"}}), "19.80"},
      // Not ten characters "DD.MM.YYYY": no date.
      {"091 date with a blank", with({{"Шифр1", "091"}, {"T42s5c3", " 01.08.2016"}}), "19.80"},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(fss::f2016::Table1Expected({.Get = GetOf(c.Values)}, 1), c.Expected) << c.Name;
  for (const auto &[count, t] : std::vector<std::pair<const char *, const char *>>{
           {"", "1"}, {"200", "1"}, {"300", "1.50"}, {"1000", "5.00"}})
    EXPECT_EQ(fss::f2016::Table1Tolerance(count), t) << count;
}

// Section I's heading stands once in each list, above the ОКВЭД checks and table 1's heading.
TEST(FssCalc16bCheck, SectionHeadingOncePerList) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(),
            {.Get = GetOf(
                 {{"Шифр1", "121"}, {"ПЕР", "09"}, {"T1s1c3", "5.00"}, {"T1s2c1Sym1", "3.00"}})});
  const auto count = [](const std::vector<std::string> &List, const std::string &Begins) {
    return std::count_if(List.begin(), List.end(), [&Begins](const std::string &L) {
      return L.find(Begins) != std::string::npos;
    });
  };
  for (const std::vector<std::string> *list : {&check.Passed, &check.Failed}) {
    EXPECT_EQ(count(*list, "Раздел I. Расчет по начисленным"), 1);
    EXPECT_EQ(count(*list, "Таблица 1. \"Расчеты по"), 1);
  }
  // The ОКВЭД of a 121 insurer and the month's contributions above 0 fail; row 1 above its
  // previous period fails too.
  EXPECT_GE(check.FailedCount, 3);
  std::string failed;
  for (const std::string &l : check.Failed)
    failed += l + "\n";
  EXPECT_NE(failed.find("в) Если показатель"), std::string::npos);
}

// The 2016.07 edition checks table 2 only when it is present, column 5 against table 5 only
// when that is present too, and row 3 only while table 3.1 is empty.
TEST(FssCalc16bCheck, TableTwoAgainstItselfTableFiveAndTableThreeOne) {
  const auto run = [](TValues V) {
    fss::TFssCheck check{RunEdition().CheckLook};
    check.Run(Ratios(), {.Get = GetOf(V)});
    return check;
  };
  const auto lines = [](const fss::TFssCheck &C) {
    std::string s;
    for (const std::string &l : C.Failed)
      s += l + "\n";
    return s;
  };
  // Not ticked: no table 2 heading and no table 2 check, whatever it holds.
  const fss::TFssCheck off = run({{"ПЕР", "09"}, {"T2s2c1", "5"}});
  for (const std::vector<std::string> *list : {&off.Passed, &off.Failed})
    for (const std::string &l : *list)
      EXPECT_EQ(l.find("Таблица 2."), std::string::npos) << l;

  struct TCase {
    const char *Name;
    TValues Values;
    const char *No; // the check looked at
    bool Passed;
    const char *Expected; // what it is compared with
  };
  const TCase cases[] = {
      {"table 5 absent: its column 5 reads empty",
       {{"T2s1c5", "10.00"}, {"T5s1c5", "10.00"}},
       "1",
       false,
       ""},
      {"table 5 present",
       {{"R1T5ok", "1"}, {"T2s1c5", "10.00"}, {"T5s1c5", "10.00"}},
       "1",
       true,
       "10.00"},
      {"table 5 row 6 is its cell 7",
       {{"R1T5ok", "1"}, {"T2s12c5", "4.00"}, {"T5s6c5", "4.00"}, {"T5s7c5", "3.00"}},
       "26",
       false,
       "3.00"},
      {"row 2 above row 1", {{"T2s2c3", "3"}, {"T2s1c3", "2"}}, "3", false, "2"},
      {"row 3 without table 3.1", {{"T2s3c1", "1"}}, "6", false, "0"},
      {"row 3 with table 3.1 ticked but empty",
       {{"T2s3c1", "1"}, {"R1T31ok", "1"}, {fss::f2016::Table31RowsKey, "0"}},
       "6",
       false,
       "0"},
      {"row 3 with table 3.1 rows",
       {{"T2s3c1", "1"}, {"R1T31ok", "1"}, {fss::f2016::Table31RowsKey, "2"}},
       "6",
       true,
       fss::RatioNoCheckText},
      {"recipients below row 10", {{"T2s9c1", "1"}, {"T2s10c1", "2"}}, "18", false, "2"},
      {"row 9 column 5 the sum of rows 10 and 11",
       {{"T2s9c5", "5.00"}, {"T2s10c5", "2.00"}, {"T2s11c5", "3.00"}},
       "22",
       true,
       "5.00"},
      {"row 13 zero while row 12 is", {{"T2s13c5", "1.00"}}, "27", false, "0"},
      {"row 13 free while row 12 is not",
       {{"T2s12c5", "1.00"}, {"T2s13c5", "1.00"}},
       "27",
       true,
       fss::RatioNoCheckText},
      {"row 15 column 4 leaves rows 2, 4 and 6 out",
       {{"T2s15c4", "6.00"}, {"T2s1c4", "1.00"}, {"T2s2c4", "9.00"}, {"T2s14c4", "5.00"}},
       "29",
       true,
       "6.00"},
      {"row 15 column 5",
       {{"T2s15c5", "6.00"}, {"T2s1c5", "1.00"}, {"T2s13c5", "2.00"}},
       "30",
       false,
       "3.00"},
  };
  const fss::TRatioSection table2 = fss::f2016::Table2Ratios();
  for (const TCase &c : cases) {
    TValues v = c.Values;
    v["R1T2ok"] = "1";
    const auto it = std::find_if(table2.Ratios.begin(), table2.Ratios.end(),
                                 [&c](const fss::TRatio &R) { return R.No == c.No; });
    ASSERT_NE(it, table2.Ratios.end()) << c.Name;
    fss::TRatioCheck check{it->No, it->Indicator, it->Rel};
    it->Rule({.Get = GetOf(v)}, check);
    EXPECT_EQ(check.Passed, c.Passed) << c.Name;
    ASSERT_EQ(check.Values.size(), 1u) << c.Name;
    EXPECT_EQ(check.Values[0].Expected, c.Expected) << c.Name;
  }
  // Ticked, the edition writes table 2 under section I and its own heading.
  const fss::TFssCheck on = run({{"ПЕР", "09"}, {"R1T2ok", "1"}, {"T2s2c1", "5"}});
  EXPECT_NE(lines(on).find("Таблица 2. \"Расходы"), std::string::npos);
  EXPECT_NE(lines(on).find("Таб.2 стр.2 гр.1"), std::string::npos);
}

// The 2016.07 edition's table 3: totals by months (and the previous period after the first
// quarter), row 4 as the difference, rows 5 to 8 free only for their own cipher or table 3.1.
TEST(FssCalc16bCheck, TableThreeByMonthsCipherAndTableThreeOne) {
  const fss::TRatioSection table3 = fss::f2016::Table3Ratios();
  ASSERT_EQ(table3.Ratios.size(), 28u);
  // The check whose first label line begins with its two-character number.
  const auto checkOf = [&table3](const std::string &NN, const TValues &V) {
    for (const fss::TRatio &r : table3.Ratios)
      if (r.PreLabel[0].starts_with(NN + "¦")) {
        fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
        r.Rule({.Get = GetOf(V)}, c);
        return c;
      }
    ADD_FAILURE() << NN;
    return fss::TRatioCheck{};
  };
  struct TCase {
    const char *Name, *NN;
    TValues Values;
    bool Passed;
    const char *Expected;
  };
  const TValues months = {{"T3s1c3", "60.00"},
                          {"T3s1c4", "10.00"},
                          {"T3s1c5", "20.00"},
                          {"T3s1c6", "30.00"},
                          {"T3s1B", "5.00"}};
  const auto with = [](TValues V, const std::string &K, const std::string &Value) {
    V[K] = Value;
    return V;
  };
  const TCase cases[] = {
      {"first quarter: the months alone", " 2", with(months, "ПЕР", "03"), true, "60.00"},
      {"later: the previous period added", " 2", with(months, "ПЕР", "09"), false, "65.00"},
      {"row 4 column 5",
       "11",
       {{"T3s4c5", "4.00"}, {"T3s1c5", "10.00"}, {"T3s2c5", "3.00"}, {"T3s3c5", "2.00"}},
       false,
       "5.00"},
      {"row 5 of another cipher", "14", {{"Шифр1", "071"}, {"T3s5c3", "1.00"}}, false, "0"},
      {"row 5 of cipher 141",
       "14",
       {{"Шифр1", "141"}, {"T3s5c3", "1.00"}},
       true,
       fss::RatioNoCheckText},
      {"row 6 of cipher 131",
       "18",
       {{"Шифр1", "131"}, {"T3s6c3", "1.00"}},
       true,
       fss::RatioNoCheckText},
      {"row 7 of cipher 131", "22", {{"Шифр1", "131"}, {"T3s7c3", "1.00"}}, false, "0"},
      {"row 8 without table 3.1 rows", "26", {{"R1T31ok", "1"}, {"T3s8c3", "1.00"}}, false, "0"},
      {"row 8 with table 3.1 rows",
       "26",
       {{"R1T31ok", "1"}, {fss::f2016::Table31RowsKey, "1"}, {"T3s8c3", "1.00"}},
       true,
       fss::RatioNoCheckText},
      {"row 8 above row 4", "28", {{"T3s8c3", "2.00"}, {"T3s4c3", "1.00"}}, false, "1.00"},
      {"a negative total", " 1", {{"T3s1c3", "-5.00"}}, false, "0"},
      {"a negative base", " 7", {{"T3s4c3", "-0.50"}}, false, "0"},
      {"a negative row 8", "25", {{"T3s8c3", "-1234.00"}}, false, "0"},
      {"zero is not below zero", " 3", {{"T3s2c3", "0.00"}}, true, "0"},
  };
  for (const TCase &c : cases) {
    const fss::TRatioCheck check = checkOf(c.NN, c.Values);
    EXPECT_EQ(check.Passed, c.Passed) << c.Name;
    ASSERT_EQ(check.Values.size(), 1u) << c.Name;
    EXPECT_EQ(check.Values[0].Expected, c.Expected) << c.Name;
  }
  // Every label line is the 74 characters of the frame; the sum block has seven.
  for (const fss::TRatio &r : table3.Ratios)
    for (const std::string &l : r.PreLabel)
      EXPECT_EQ(l.size(), 74u) << l;
  EXPECT_EQ(checkOf("15", {}).PreLabel.size(), 7u);
  EXPECT_EQ(checkOf("15", {}).PreLabel[6].substr(43), "сумма граф 4, 5, 6 по строке 5¦");
}

// The 2016.07 edition's table 4: the register date against the first of October of the
// previous year picks which of the cipher 091 conditions apply; the share is row 3 of row 2.
TEST(FssCalc16bCheck, TableFourByTheRegisterDate) {
  const fss::TRatioSection table4 = fss::f2016::Table4Ratios();
  // Every check whose first line begins with Begins, in order.
  const auto checksOf = [&table4](const std::string &Begins, const TValues &V) {
    std::vector<fss::TRatioCheck> out;
    for (const fss::TRatio &r : table4.Ratios)
      if (r.PreLabel[0].starts_with(Begins)) {
        fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
        r.Rule({.Get = GetOf(V)}, c);
        out.push_back(c);
      }
    EXPECT_FALSE(out.empty()) << Begins;
    return out;
  };
  const TValues early = {{"ГОД", "2016"},      {"Шифр1", "091"},    {"T42s5c3", "30.09.2015"},
                         {"T42s1c3", "5"},     {"T42s1c4", "5"},    {"ЧСЛ", "5"},
                         {"T42s4c3", "80.00"}, {"T42s4c4", "80.00"}};
  TValues late = early;
  late["T42s5c3"] = "01.10.2015";
  struct TCase {
    const char *Name, *Begins;
    const TValues *Values;
    bool Passed;
    const char *Expected;
  };
  const TCase cases[] = {
      {"early: nine months at least 7", "2 ", &early, false, "7"},
      {"early: the period free", "3 ", &early, true, fss::RatioNoCheckText},
      {"early: share of the nine months", "9 ", &early, false, "90"},
      {"early: share of the period free", "10", &early, true, fss::RatioNoCheckText},
      {"late: nine months free", "2 ", &late, true, fss::RatioNoCheckText},
      {"late: the period at least 7", "3 ", &late, false, "7"},
      {"late: the period's headcount", "4 ", &late, true, "5"},
      {"late: share of the period", "10", &late, false, "90"},
  };
  for (const TCase &c : cases) {
    const fss::TRatioCheck check = checksOf(c.Begins, *c.Values)[0];
    EXPECT_EQ(check.Passed, c.Passed) << c.Name;
    EXPECT_EQ(check.Values[0].Expected, c.Expected) << c.Name;
  }
  // The date lines show the cipher, the date and the first of October.
  const std::vector<std::string> lines = checksOf("2 ", late)[0].PreLabel;
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[4].find("01.10.2015"), std::string::npos);
  EXPECT_NE(lines[5].find("01.10.2015"), std::string::npos);
  // An empty register date is early, and so is one that is not ten characters "DD.MM.YYYY"; the
  // date line then shows an empty cell.
  TValues empty = early;
  empty.erase("T42s5c3");
  TValues blank = late;
  blank["T42s5c3"] = " 01.10.2015";
  for (const TValues *v : {&empty, &blank}) {
    const fss::TRatioCheck c = checksOf("2 ", *v)[0];
    EXPECT_EQ(c.Values[0].Expected, std::string("7"));
    ASSERT_EQ(c.PreLabel.size(), 6u);
    EXPECT_EQ(c.PreLabel[4],
              "  ¦       ¦" + std::string(24, ' ') + "Дата¦= ¦" + std::string(30, ' ') + "¦");
  }

  // Rows 1 to 3 are 0 unless the cipher is 091.
  for (const fss::TRatioCheck &c : checksOf("1 ", {{"Шифр1", "071"}, {"T42s2c4", "3"}}))
    EXPECT_EQ(c.Passed, c.Values[0].Value.empty()) << c.PreLabel[0];
  for (const fss::TRatioCheck &c : checksOf("1 ", {{"Шифр1", "091"}, {"T42s2c4", "3"}}))
    EXPECT_TRUE(c.Passed) << c.PreLabel[0];

  struct TShare {
    const char *Row2, *Row3, *Share;
  };
  for (const TShare &s :
       {TShare{"0", "0", "0.00"}, TShare{"0", "5", "100.00"}, TShare{"200", "150", "75.00"}}) {
    const auto c = checksOf("8 ", {{"T42s2c3", s.Row2}, {"T42s3c3", s.Row3}})[0];
    EXPECT_EQ(c.Values[0].Expected, s.Share) << s.Row2 << " " << s.Row3;
  }

  // The register's fields: required for 091, to be left empty otherwise.
  const auto entry = checksOf("11", {{"Шифр1", "091"}, {"T42s5c4", "12"}});
  ASSERT_EQ(entry.size(), 2u);
  EXPECT_FALSE(entry[0].Passed);
  EXPECT_EQ(entry[0].Values[0].Expected, "ПОЛЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ");
  EXPECT_TRUE(entry[1].Passed);
  const auto other = checksOf("11", {{"Шифр1", "071"}, {"T42s5c4", "12"}});
  EXPECT_TRUE(other[0].Passed);
  EXPECT_FALSE(other[1].Passed);
  EXPECT_EQ(other[1].Values[0].Expected, "ПОЛЕ НЕ ДОЛЖНО БЫТЬ ЗАПОЛНЕНО");
  // Not ticked, the edition writes none of it.
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), {.Get = GetOf({{"ПЕР", "09"}, {"T42s5c4", "12"}})});
  for (const std::string &l : check.Failed)
    EXPECT_EQ(l.find("Таблица 4 строка 5"), std::string::npos) << l;
}

// The 2016.07 edition's table 3.1: every row's citizenship code is three digits, then (for a
// named person) above 0.
TEST(FssCalc16bCheck, TableThreeOneCitizenshipOfEachRow) {
  const fss::TRatioSection t31 = fss::f2016::Table31Ratios();
  ASSERT_EQ(t31.Ratios.size(), 1u);
  fss::TRatioValues v{.Get = GetOf({{"R1T31ok", "1"}})};
  v.Lists["R1T31"] = {{"Иванов", "", "", "", "", "051"},
                      {"", "", "", "", "", "999"},
                      {"", "Петр", "", "", "", ""},
                      {"", "", "", "", "", ""}};
  const std::vector<fss::TRatioCheck> c = t31.Ratios[0].Each(v);
  ASSERT_EQ(c.size(), 8u);
  // First pass: three digits as typed, a leading zero among them.
  const bool length[] = {true, true, false, false};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(c[i].Passed, length[i]) << i;
    EXPECT_TRUE(c[i].PreLabel[0].starts_with("1 ")) << i;
    EXPECT_EQ(c[i].Values[0].Expected, "ПРОВЕРАЕТСЯ ТОЛЬКО ДЛИНА (3 ЦИ");
  }
  EXPECT_NE(c[2].PreLabel[0].find("Таб.3.1 стр.3 гр.5"), std::string::npos);
  // Second pass: a row without a name is free.
  const bool above[] = {true, true, false, true};
  const char *expected[] = {"0", fss::RatioNoCheckText, "0", fss::RatioNoCheckText};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(c[4 + i].Passed, above[i]) << i;
    EXPECT_EQ(c[4 + i].Values[0].Expected, expected[i]) << i;
  }
  EXPECT_NE(c[4].PreLabel[0].find("0, если стр.1 гр.2 > 0"), std::string::npos);
  for (const fss::TRatioCheck &check : c)
    EXPECT_EQ(check.PreLabel[0].size(), 74u) << check.PreLabel[0];
  // Not ticked, none of it is written.
  fss::TFssCheck check{RunEdition().CheckLook};
  v.Get = GetOf({{"ПЕР", "09"}});
  check.Run(Ratios(), v);
  for (const std::string &l : check.Failed)
    EXPECT_EQ(l.find("Таб.3.1 стр."), std::string::npos) << l;
}

// The 2016.07 edition's tables 4.1 and 4.2: the reduced rates of ciphers 121 and 151, their
// shares, and table 4.2's current period left empty before the year's report.
TEST(FssCalc16bCheck, TablesFourOneAndFourTwoByTheCipher) {
  struct TCase {
    const char *Name;
    fss::TRatioSection (*Table)();
    size_t Index; // the check, in the table's order
    TValues Values;
    bool Passed;
    const char *Expected;
  };
  const TCase cases[] = {
      {"4.1 row 1 of another cipher",
       fss::f2016::Table41Ratios,
       0,
       {{"T43s1c3", "5.00"}},
       false,
       "0"},
      {"4.1 row 1 of cipher 121",
       fss::f2016::Table41Ratios,
       0,
       {{"Шифр1", "121"}, {"T43s1c3", "5.00"}},
       true,
       fss::RatioNoCheckText},
      {"4.1 row 2 above 0 for 121", fss::f2016::Table41Ratios, 3, {{"Шифр1", "121"}}, false, "0"},
      {"4.1 share",
       fss::f2016::Table41Ratios,
       5,
       {{"T43s1c3", "200"}, {"T43s2c3", "150"}, {"T43s3c3", "75.00"}},
       true,
       "75.00"},
      {"4.1 share of nothing", fss::f2016::Table41Ratios, 5, {{"T43s2c3", "5"}}, false, "100.00"},
      {"4.1 at least 70 for 121",
       fss::f2016::Table41Ratios,
       6,
       {{"Шифр1", "121"}, {"T43s3c3", "69.99"}},
       false,
       "70"},
      {"4.2 row 4 column 4 of another cipher",
       fss::f2016::Table42Ratios,
       7,
       {{"T44s4c4", "1"}},
       false,
       "0"},
      {"4.2 row 1 above the others",
       fss::f2016::Table42Ratios,
       9,
       {{"T44s1c3", "5"}, {"T44s2c3", "2"}, {"T44s3c3", "2"}, {"T44s4c3", "2"}},
       false,
       "6"},
      {"4.2 period empty before the year",
       fss::f2016::Table42Ratios,
       11,
       {{"ПЕР", "09"}, {"T44s1c4", "1"}},
       false,
       "0"},
      {"4.2 period filled in the year",
       fss::f2016::Table42Ratios,
       11,
       {{"ПЕР", "12"}, {"T44s1c4", "1"}},
       true,
       fss::RatioNoCheckText},
      {"4.2 share of column 4",
       fss::f2016::Table42Ratios,
       17,
       {{"T44s1c4", "200"}, {"T44s2c4", "100"}, {"T44s3c4", "50"}, {"T44s5c4", "75.00"}},
       true,
       "75.00"},
  };
  for (const TCase &c : cases) {
    const fss::TRatioSection t = c.Table();
    ASSERT_LT(c.Index, t.Ratios.size()) << c.Name;
    const fss::TRatio &r = t.Ratios[c.Index];
    fss::TRatioCheck check{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
    r.Rule({.Get = GetOf(c.Values)}, check);
    EXPECT_EQ(check.Passed, c.Passed) << c.Name;
    EXPECT_EQ(check.Values[0].Expected, c.Expected) << c.Name;
  }
  for (auto table : {fss::f2016::Table41Ratios, fss::f2016::Table42Ratios}) {
    const fss::TRatioSection t = table();
    for (const fss::TRatio &r : t.Ratios)
      for (const std::string &l : r.PreLabel)
        EXPECT_EQ(l.size(), 74u) << l;
    for (const std::string &l : t.Heading)
      EXPECT_EQ(l.size(), 74u) << l;
  }
  EXPECT_EQ(fss::f2016::Table42Ratios().Ratios.size(), 18u);
}

// The 2016.07 edition's table 5: row 3 by rows 4 and 5 (recipients at most their sum, at least
// each), row 8 the total of its rows, read from the cells of rows 7, 8 and 9.
TEST(FssCalc16bCheck, TableFiveRowsThreeAndEight) {
  const fss::TRatioSection t5 = fss::f2016::Table5Ratios();
  ASSERT_EQ(t5.Ratios.size(), 32u);
  const auto run = [&t5](size_t No, const TValues &V) {
    const fss::TRatio &r = t5.Ratios[No - 1];
    fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
    r.Rule({.Get = GetOf(V)}, c);
    EXPECT_TRUE(c.PreLabel[0].starts_with(StrPadRight(StrOfInt(int(No)), ' ', 2) + "¦"))
        << c.PreLabel[0];
    return c;
  };
  // Every cell empty: all pass.
  for (size_t no = 1; no <= 32; ++no)
    EXPECT_TRUE(run(no, {}).Passed) << no;
  for (const fss::TRatio &r : t5.Ratios)
    for (const std::string &l : r.PreLabel)
      EXPECT_EQ(l.size(), 74u) << l;
  struct TCase {
    const char *Name;
    size_t No;
    TValues Values;
    bool Passed;
    const char *Expected;
  };
  const TCase cases[] = {
      {"recipients at most rows 4 and 5",
       1,
       {{"T5s3c3", "4"}, {"T5s4c3", "1"}, {"T5s5c3", "2"}},
       false,
       "3"},
      {"recipients at least row 5", 18, {{"T5s3c15", "1"}, {"T5s5c15", "2"}}, false, "2"},
      {"days the sum of rows 4 and 5",
       4,
       {{"T5s3c4", "3"}, {"T5s4c4", "1"}, {"T5s5c4", "2"}},
       true,
       "3"},
      {"row 8 of column 5 with rows 6 and 7",
       22,
       {{"T5s9c5", "5.00"}, {"T5s1c5", "1.00"}, {"T5s7c5", "2.00"}, {"T5s8c5", "2.00"}},
       true,
       "5.00"},
      {"row 8 of column 3 leaves row 7 out", 21, {{"T5s9c3", "2"}, {"T5s8c3", "2"}}, false, "0"},
      {"row 8 of column 12 is row 1",
       27,
       {{"T5s9c12", "2"}, {"T5s1c12", "2"}, {"T5s2c12", "9"}},
       true,
       "2"},
      {"row 8 of column 20 rows 1 and 2", 32, {{"T5s9c20", "2"}, {"T5s1c20", "1"}}, false, "1"},
  };
  for (const TCase &c : cases) {
    const fss::TRatioCheck check = run(c.No, c.Values);
    EXPECT_EQ(check.Passed, c.Passed) << c.Name;
    EXPECT_EQ(NumStrCompare(check.Values[0].Expected, c.Expected), 0)
        << c.Name << ": " << check.Values[0].Expected;
  }
}

// The 2016.07 edition's check as written: table 5's row 8 against row 1 alone shows row 1's
// text as required.
TEST(FssCalc16bCheck, TableFiveTotalOfRowOneShowsItsText) {
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), {.Get = GetOf({{"ГОД", "2016"},
                                     {"ПЕР", "09"},
                                     {"R1T5ok", "1"},
                                     {"T5s1c14", "2.5"},
                                     {"T5s9c14", "2.50"}})});
  std::vector<std::string> lines = check.Passed;
  lines.insert(lines.end(), check.Failed.begin(), check.Failed.end());
  fss::Table5RowOneTotalsExpect(lines, "8");
}

// The 2016.07 edition's table 4.3: each patent's years and dates, the list's totals against
// table 3 row 7 and the number of patents against cipher 171.
TEST(FssCalc16bCheck, TableFourThreePatentsTotalsAndCipher) {
  const fss::TRatioSection t = fss::f2016::Table43Ratios();
  ASSERT_EQ(t.Ratios.size(), 1u);
  fss::TRatioValues v{
      .Get = GetOf({{"ГОД", "2016"}, {"ПЕР", "03"}, {"T3s7c3", "300.00"}, {"T3s7c4", "10.00"}})};
  // Number, kind, code, start, end, total, previous, three months.
  v.Lists["R1T45"] = {{"1", "", "5", "20160101", "", "100.00", "", "10.00", "", ""},
                      {"2", "", "6", "20150301", "20160201", "200.00", "", "", "", ""},
                      {"3", "", "7", "20160501", "20160401", "", "", "", "", ""}};
  const std::vector<fss::TRatioCheck> c = t.Ratios[0].Each(v);
  ASSERT_EQ(c.size(), 18u);
  // Per patent: the code, the start and end years, the end not before the start.
  // An empty end has no year but is not before the start.
  const bool passed[] = {true, true, false, true, true, false, true, true, true, true, true, false};
  for (size_t i = 0; i < 12; ++i)
    EXPECT_EQ(c[i].Passed, passed[i]) << i << " " << c[i].Indicator;
  EXPECT_EQ(c[0].Values[0].Expected, "ПРОВЕРКА СЧИТАЕТСЯ УСПЕШНОЙ");
  EXPECT_EQ(c[11].Values[0].Value, "01.04.2016");
  EXPECT_EQ(c[11].Values[0].Expected, "01.05.2016");
  EXPECT_EQ(c[5].Values[0].Value, "2015");
  // Totals: column 6 and the first month match table 3 row 7, the others are 0 on both sides.
  for (size_t i = 12; i < 16; ++i)
    EXPECT_TRUE(c[i].Passed) << c[i].Indicator;
  EXPECT_EQ(c[12].No, "7");
  // First quarter, not cipher 171: patents are not expected.
  EXPECT_FALSE(c[16].Passed);
  EXPECT_EQ(c[17].Values[0].Expected, fss::RatioNoCheckText);
  // Cipher 171 without patents fails the last.
  fss::TRatioValues empty{.Get = GetOf({{"ГОД", "2016"}, {"ПЕР", "09"}, {"Шифр1", "171"}})};
  const std::vector<fss::TRatioCheck> e = t.Ratios[0].Each(empty);
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[4].Values[0].Expected, fss::RatioNoCheckText);
  EXPECT_FALSE(e[5].Passed);
}

// The 2016.07 edition's tables 8 to 10 under section II's heading, each when present.
TEST(FssCalc16bCheck, TablesEightToTenOfSectionTwo) {
  const std::vector<fss::TRatioSection> t = fss::f2016::Tables8To10Ratios();
  ASSERT_EQ(t.size(), 3u);
  ASSERT_EQ(t[0].Ratios.size(), 8u);
  ASSERT_EQ(t[1].Ratios.size(), 3u);
  ASSERT_EQ(t[2].Ratios.size(), 5u);
  struct TCase {
    const char *Name;
    size_t Table, Index;
    TValues Values;
    bool Passed;
    const char *Expected;
  };
  const TCase cases[] = {
      {"8: row 1 at least rows 2 and 3",
       0,
       0,
       {{"T8s1c3", "4"}, {"T8s2c3", "2"}, {"T8s3c3", "3"}},
       false,
       "5"},
      {"8: row 10 the sum of 1, 4, 7, 9",
       0,
       6,
       {{"T8s10c4", "10"}, {"T8s1c4", "1"}, {"T8s4c4", "2"}, {"T8s7c4", "3"}, {"T8s9c4", "4"}},
       true,
       "10"},
      {"9: row 4 rows 1 and 3",
       1,
       1,
       {{"T9s4c3", "2"}, {"T9s1c3", "1"}, {"T9s3c3", "2"}},
       false,
       "3"},
      {"10: no harmful work, row 2 column 7 is 0", 2, 3, {{"T10s2k7", "1"}}, false, "0"},
      {"10: harmful work, the zero check is free",
       2,
       3,
       {{"ВРУС", "2"}, {"T10s2k7", "1"}},
       true,
       fss::RatioNoCheckText},
      {"10: no harmful work, the above-0 check is free",
       2,
       4,
       {{"ВРУС", "0"}},
       true,
       fss::RatioNoCheckText},
      {"10: harmful work needs row 2 column 7", 2, 4, {{"ВРУС", "2"}}, false, "0"},
  };
  for (const TCase &c : cases) {
    const fss::TRatio &r = t[c.Table].Ratios[c.Index];
    fss::TRatioCheck check{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
    r.Rule({.Get = GetOf(c.Values)}, check);
    EXPECT_EQ(check.Passed, c.Passed) << c.Name;
    EXPECT_EQ(NumStrCompare(check.Values[0].Expected, c.Expected), 0)
        << c.Name << ": " << check.Values[0].Expected;
    EXPECT_EQ(check.Values[0].Expected == fss::RatioNoCheckText,
              std::string(c.Expected) == fss::RatioNoCheckText)
        << c.Name;
  }
  for (const fss::TRatioSection &s : t) {
    for (const fss::TRatio &r : s.Ratios)
      for (const std::string &l : r.PreLabel)
        EXPECT_EQ(l.size(), 74u) << l;
    for (const std::string &l : s.Heading)
      EXPECT_EQ(l.size(), 74u) << l;
  }
  // In the edition: section II's heading once, only over a present table.
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(),
            {.Get = GetOf({{"ПЕР", "09"}, {"R2T9ok", "1"}, {"T9s2c3", "5"}, {"T10s1k4", "5"}})});
  std::string failed;
  for (const std::string &l : check.Failed)
    failed += l + "\n";
  EXPECT_NE(failed.find("Раздел II."), std::string::npos);
  EXPECT_NE(failed.find("Таблица 9."), std::string::npos);
  EXPECT_EQ(failed.find("Таблица 10."), std::string::npos);
}

// Section II's opening checks and tables 6, 6.1 and 7 over the values and the 6.1 rows (in the
// list's key order); the lists of the passed and failed checks as text.
struct TSectionTwoRun {
  fss::TFssCheck Check{RunEdition().CheckLook};
  std::string Passed, Failed;
};
TSectionTwoRun SectionTwoRun(const TValues &Values,
                             const std::vector<std::vector<std::string>> &Rows = {}) {
  TSectionTwoRun r;
  r.Check.Run(fss::f2016::Tables6To7Ratios(), fss::f2017::RatioValuesOf(Values, Rows));
  for (const std::string &l : r.Check.Passed)
    r.Passed += l + "\n";
  for (const std::string &l : r.Check.Failed)
    r.Failed += l + "\n";
  return r;
}

// A check of those tables by its section (0 the opening ones, 1 table 6, 2 table 6.1, 3 table
// 7) and its place there.
fss::TRatioCheck SectionTwoCheck(size_t Table, size_t Index, const TValues &Values) {
  static const std::vector<fss::TRatioSection> sections = fss::f2016::Tables6To7Ratios();
  const fss::TRatio &r = sections.at(Table).Ratios.at(Index);
  fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
  r.Rule(fss::f2017::RatioValuesOf(Values, {}), c);
  return c;
}

// An empty section II: the opening checks pass (3 and 4 not required), table 6's tariff fails,
// the contributions of case а pass within a rouble of 0. Table 6.1 only while ticked.
TEST(FssCalc16bCheck, SectionTwoEmptyFailsOnlyTheTariff) {
  const TSectionTwoRun r = SectionTwoRun({{"ПЕР", "09"}});
  EXPECT_EQ(r.Check.FailedCount, 1);
  EXPECT_NE(r.Failed.find("Таблица 6 строка 5"), std::string::npos);
  EXPECT_EQ(r.Passed.find("Табл.6.1 сумма"), std::string::npos);
  EXPECT_NE(r.Passed.find("-1.00"), std::string::npos);
  for (const char *heading : {"Раздел II.", "Таблица 6. \"База", "Таблица 7. \"Расчеты"})
    EXPECT_NE(r.Passed.find(heading), std::string::npos) << heading;
  const fss::TRatioCheck disabled = SectionTwoCheck(0, 2, {});
  EXPECT_EQ(disabled.Label, "Если таблица 6 строка 4 графа 3 > 0:\r0");
  EXPECT_EQ(disabled.Values[0].Expected, fss::RatioNoCheckText);
  EXPECT_EQ(SectionTwoCheck(0, 3, {}).Label, "Если таблица 10 строка 2 графа 7 > 0:\r0");
  const TSectionTwoRun listed =
      SectionTwoRun({{"ПЕР", "09"}, {"R2T61ok", "1"}, {"T6s5k3", "0.2"}, {"T6s9k3", "0.2"}});
  EXPECT_NE(listed.Passed.find("Табл.6.1 сумма"), std::string::npos);
}

TEST(FssCalc16bCheck, TableSixTariffAndRowsUnsigned) {
  struct TCase {
    const char *Name;
    size_t Index;
    TValues Values;
    bool Passed;
    const char *Expected;
  };
  const TCase cases[] = {
      {"tariff less its discount",
       0,
       {{"T6s5k3", "1.2"}, {"T6s6k3", "10"}, {"T6s9k3", "1.08"}},
       true,
       "1.08"},
      {"tariff with its surcharge",
       0,
       {{"T6s5k3", "1.2"}, {"T6s7k3", "40"}, {"T6s9k3", "1.6"}},
       false,
       "1.68"},
      {"row 1 by its months and the previous period",
       3,
       {{"T6s1k3", "10"}, {"T6s1kB", "4"}, {"T6s1k4", "1"}, {"T6s1k5", "2"}, {"T6s1k6", "3"}},
       true,
       "10"},
      {"negative row 1", 2, {{"T6s1k3", "-5"}}, false, "0"},
      // The older forms compare unsigned, digit by digit: -2 is above -1.
      {"negatives by their digits", 14, {{"T6s4k3", "-2"}, {"T6s3k3", "-1"}}, false, "-1"},
      {"disabled persons' base without any", 15, {{"T6s4k3", "5"}, {"ИНВ", "0"}}, false, "0"},
      {"disabled persons' base with some",
       15,
       {{"T6s4k3", "5"}, {"ИНВ", "2"}},
       true,
       fss::RatioNoCheckText},
  };
  for (const TCase &c : cases) {
    const fss::TRatioCheck check = SectionTwoCheck(1, c.Index, c.Values);
    EXPECT_EQ(check.Passed, c.Passed) << c.Name;
    EXPECT_EQ(check.Values[0].Expected == fss::RatioNoCheckText,
              std::string(c.Expected) == fss::RatioNoCheckText)
        << c.Name;
    if (std::string(c.Expected) != fss::RatioNoCheckText) {
      EXPECT_EQ(NumStrCompare(check.Values[0].Expected, c.Expected), 0)
          << c.Name << ": " << check.Values[0].Expected;
    }
  }
  EXPECT_EQ(SectionTwoCheck(1, 3, {}).Label,
            "а) Если расчет за 1-й квартал:\rДля Табл.6 стр.1 сумма гр.(3+4+5)\rб) Если за другой "
            "период:\rДля Табл.6 стр.1 сумма гр.(3+4+5) + стр.1 гр.3 за предыдущий отчетный "
            "период)");
}

// Table 6.1 row by row: a row whose disabled persons' base exceeds its base fails for that row
// only, named by its place in the list.
TEST(FssCalc16bCheck, TableSixOneRowByRow) {
  std::vector<std::string> good(16), bad(16);
  good[4] = "100";
  good[5] = "50";
  bad[4] = "10";
  bad[5] = "20";
  const TSectionTwoRun r = SectionTwoRun(
      {{"ПЕР", "09"}, {"R2T61ok", "1"}, {"T6s3k3", "110"}, {"T6s4k3", "70"}, {"T6s5k3", "0.2"}},
      {good, bad});
  EXPECT_NE(r.Failed.find("Табл.6.1 стр.2 гр.6"), std::string::npos);
  EXPECT_EQ(r.Failed.find("Табл.6.1 стр.2 гр.8"), std::string::npos);
  EXPECT_EQ(r.Failed.find("Табл.6.1 стр.1 гр.6"), std::string::npos);
  EXPECT_NE(r.Passed.find("Табл.6.1 стр.1 гр.6"), std::string::npos);
  // The sums over all rows start empty: an empty list shows no sum, rows their total.
  const auto listed = [](const std::vector<std::vector<std::string>> &Rows) {
    fss::TFssCheck check{RunEdition().CheckLook};
    check.Run(Ratios(),
              fss::f2017::RatioValuesOf(
                  {{"ПЕР", "09"}, {"R2T61ok", "1"}, {"T6s3k3", "110"}, {"T6s4k3", "70"}}, Rows));
    return check.Passed;
  };
  const auto value = [](const std::string &Sum, const std::string &Limit) {
    return "  ¦       ¦" + StrPadLeft(Sum, ' ', 28) + "¦<=¦" + StrPadRight(Limit, ' ', 30) +
           "¦ВЕРНО";
  };
  const struct {
    std::vector<std::vector<std::string>> Rows;
    const char *Base, *Disabled;
  } sums[] = {{{}, "", ""}, {{good, bad}, "110", "70"}};
  for (const auto &c : sums) {
    const std::vector<std::string> lines = listed(c.Rows);
    for (const std::string &line : {value(c.Base, "110"), value(c.Disabled, "70")})
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

// Table 7: the month's contribution within a rouble of table 6's (written, never counted), the
// balance of rows 8 and 18, and the labels of the 2016.07 form.
TEST(FssCalc16bCheck, TableSevenContributionsAndBalance) {
  const auto second = [](const std::string &Paid, const std::string &Disabled) {
    return SectionTwoCheck(
        3, 3,
        {{"T6s3k5", "100000"}, {"T6s4k5", Disabled}, {"T6s9k3", "0.2"}, {"T7s2c1Sym2", Paid}});
  };
  EXPECT_TRUE(second("199.00", "0").Passed);
  EXPECT_TRUE(second("201.00", "0").Passed);
  EXPECT_FALSE(second("201.01", "0").Passed);
  EXPECT_EQ(second("201.01", "0").Values[0].Expected, "199.00");
  EXPECT_EQ(second("0", "100000").Values[1].Expected, "121.00");
  // A failing contribution alone leaves the check passed.
  const TSectionTwoRun alone = SectionTwoRun({{"ПЕР", "09"},
                                              {"T6s5k3", "0.2"},
                                              {"T6s9k3", "0.2"},
                                              {"T6s1k3", "100000"},
                                              {"T6s1k5", "100000"},
                                              {"T6s3k3", "100000"},
                                              {"T6s3k5", "100000"}});
  EXPECT_EQ(alone.Check.FailedCount, 0);
  EXPECT_NE(alone.Failed.find("Табл.7 стр.2 гр.1 \"2 месяц\""), std::string::npos);
  // None of the twelve is counted; the whole period's cases а and б are written only where
  // they apply.
  const std::vector<fss::TRatio> t7 = fss::f2016::Tables6To7Ratios()[3].Ratios;
  for (size_t i = 3; i <= 14; ++i) {
    EXPECT_FALSE(t7[i].Counted) << i;
    EXPECT_EQ(t7[i].OnlyWhenApplies, i == 11 || i == 12) << i;
  }
  // Row 18 below row 8 by 50: row 19 is 50 and row 9 is 0.
  const TValues balance = {{"T7s8c3", "150"}, {"T7s18c3", "100"}};
  const fss::TRatioCheck fund = SectionTwoCheck(3, 16, balance);
  EXPECT_EQ(fund.No, "7");
  EXPECT_EQ(NumStrCompare(fund.Values[0].Expected, "0"), 0);
  const fss::TRatioCheck own = SectionTwoCheck(3, 30, balance);
  EXPECT_EQ(own.No, "21");
  EXPECT_EQ(NumStrCompare(own.Values[0].Expected, "50"), 0);
  // The start of the period names no previous-period line; the labels are this form's.
  const fss::TRatioCheck start = SectionTwoCheck(3, 1, {{"ПЕР", "09"}, {"T7s2B", "5"}});
  EXPECT_TRUE(start.Shown.empty());
  EXPECT_FALSE(start.Passed);
  EXPECT_EQ(SectionTwoCheck(3, 0, {}).Label,
            "а) Если расчет за 1-й квартал:\rТабл.7 \"Задолженность за страхователем\" (стр.15 - "
            "2014 г., стр.19 - 2015 г.) гр.3 за предыдущий расчетный период\rб) Если расчет за "
            "другой период:\rТабл.7 стр.1 гр.3 за предыдущий отчетный период");
  EXPECT_EQ(SectionTwoCheck(3, 20, {}).Label,
            "а) Если расчет за 1-й квартал:\rТабл.7 стр.9 гр.3 за предыдущий расчетный период\rб) "
            "Если за другой период:\rТабл.7 стр.12 гр.3 за предыдущий отчетный период");
  EXPECT_EQ(SectionTwoCheck(3, 26, {}).Label, "Табл.8 стр.10 гр.4");
  EXPECT_TRUE(SectionTwoCheck(3, 12, {}).Label.starts_with("а) Если раздел \"СКЕ/ИФ\" и таблица "
                                                           "6.1 ОТСУТСТВУЮТ и признак \"Льгота "
                                                           "60%\" установлен:\rИз табл.6 ((0.6"));
}

// With table 6.1, the contribution sums the list's bases and their differences as decimal texts:
// a sum in floating point came a kopeck short of this one.
TEST(FssCalc16bCheck, ContributionWithTableSixOneByDecimalTexts) {
  std::vector<std::string> row(16);
  row[4] = "522347.53";
  row[5] = "102058.80";
  row[15] = "8.84";
  const TSectionTwoRun r = SectionTwoRun({{"ПЕР", "09"},
                                          {"R2T61ok", "1"},
                                          {"T6s3k3", "541501.28"},
                                          {"T6s4k3", "102058.80"},
                                          {"T6s9k3", "3.60"},
                                          {"T7s2c3", "43257.26"}},
                                         {row});
  const std::string value = "  ¦       ¦" + StrPadLeft("43257.26", ' ', 28);
  EXPECT_NE(r.Passed.find(value + "¦>=¦" + StrPadRight("43255.26", ' ', 30) + "¦ВЕРНО"),
            std::string::npos)
      << r.Passed;
  EXPECT_NE(r.Passed.find(value + "¦<=¦" + StrPadRight("43257.26", ' ', 30) + "¦ВЕРНО"),
            std::string::npos)
      << r.Passed;
}

// A contribution whose case does not hold still shows both bounds, each not required, and
// passes; only the whole period's cases а and б then show nothing.
TEST(FssCalc16bCheck, ContributionsOutOfTheirCaseShowBothBoundsNotRequired) {
  const auto listing = [](const TValues &Values) {
    fss::TFssCheck check{RunEdition().CheckLook};
    check.Run(Ratios(), {.Get = GetOf(Values)});
    return check.Passed;
  };
  // The value rows of the first check whose description begins with Begins.
  const auto valuesOf = [](const std::vector<std::string> &Lines, const std::string &Begins) {
    std::vector<std::string> values;
    auto it = std::find_if(Lines.begin(), Lines.end(),
                           [&Begins](const std::string &L) { return L.starts_with(Begins); });
    for (; it != Lines.end() && !it->starts_with("---"); ++it)
      if (it->ends_with("ВЕРНО") || it->ends_with("ОШИБКА"))
        values.push_back(*it);
    return values;
  };
  const std::string none = "ПРОВЕРКА НЕ ТРЕБУЕТСЯ         ¦ВЕРНО", blank(28, ' ');
  const std::vector<std::string> both = {"  ¦       ¦" + blank + "¦>=¦" + none,
                                         "  ¦       ¦" + blank + "¦<=¦" + none};
  const std::string month = "4 ¦       ¦Табл.7 стр.2 гр.1 \"2 месяц\" ¦= ¦";
  const std::string period = "5 ¦       ¦Табл.7 стр.2 гр.3           ¦= ¦";
  const TValues relief = {{"ПЕР", "09"}, {"T6Inv", "1"}}, plain = {{"ПЕР", "09"}};
  const struct {
    const TValues *Values;
    std::string Member;
  } cases[] = {
      {&relief, month + "а)"}, {&plain, month + "б)"},  {&plain, month + "г)"},
      {&relief, month + "д)"}, {&plain, period + "г)"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(valuesOf(listing(*c.Values), c.Member), both) << c.Member;
  // With the relief: 5б (worded "а)"), 5г and 5д; 5а is not written.
  const std::vector<std::string> lines = listing(relief);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&period](const std::string &L) { return L.starts_with(period); }),
            3);
}

TEST(FssCalc16bCheck, PagesOfTheOptionalTablesAndTableSixOne) {
  struct TCase {
    std::vector<bool> Section1;
    bool T61;
    int Rows;
    bool T89, T10;
    int Pages;
  };
  const TCase cases[] = {
      {{}, false, 0, false, false, 5},
      {{}, true, 0, false, false, 6},
      {{}, true, 15, false, false, 6},
      {{}, true, 16, false, false, 7},
      {{}, false, 40, false, false, 5},
      {{true, false, true, false, true}, false, 0, true, true, 10},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(fss::f2016::PageCount(c.Section1, c.T61, c.Rows, c.T89, c.T10), c.Pages) << c.Rows;
}

TEST(FssCalc16bRows, SectionOneButtons) {
  struct TCase {
    const char *Name, *Button, *Target;
    TValues Cells;
    std::string Expected;
  };
  const TCase cases[] = {
      {"share of zero over zero", "ButtonR1T42s4c2", "T42s4c3", {}, "0.00"},
      {"share of a part over zero", "ButtonR1T42s4c2", "T42s4c3", {{"T42s3c3", "5"}}, "100.00"},
      {"share", "ButtonR1T42s4c2", "T42s4c4", {{"T42s2c4", "300"}, {"T42s3c4", "100"}}, "33.33"},
      {"table 4.2 rows 2 to 4 of row 1",
       "ButtonR1T44s5c2",
       "T44s5c3",
       {{"T44s1c3", "200"}, {"T44s2c3", "50"}, {"T44s3c3", "50"}, {"T44s4c3", "50"}},
       "75.00"},
      {"table 3 row 4",
       "ButtonR1T3s4c2",
       "T3s4c5",
       {{"T3s1c5", "100.00"}, {"T3s2c5", "30.50"}, {"T3s3c5", "0.25"}},
       "69.25"},
      {"table 3 since the start",
       "ButtonR1T3s2c3",
       "T3s2c3",
       {{"T3s2B", "1.10"}, {"T3s2c4", "2"}, {"T3s2c6", "3.5"}},
       "6.60"},
      {"table 1 row 18",
       "ButtonR1T1s18c2",
       "T1s18c3",
       {{"T1s12c3", "1.00"}, {"T1s17c3", "2.50"}},
       "3.50"},
      {"table 2 row 15 column 5 without row 14",
       "ButtonR1T2s15c2",
       "T2s15c5",
       {{"T2s1c5", "1.00"}, {"T2s14c5", "9.00"}, {"T2s13c5", "2.00"}},
       "3.00"},
      {"table 5 row 9 column 12 copies row 1",
       "ButtonR1T5s9c2",
       "T5s9c12",
       {{"T5s1c12", "7"}, {"T5s2c12", "9"}},
       "7"},
  };
  for (const TCase &c : cases) {
    std::string got = "(no row)";
    for (const fss::TRowCalc &r : RowCalcs())
      if (r.Button == c.Button && r.Target == c.Target)
        got = fss::RowCalcValue(r, GetOf(c.Cells));
    EXPECT_EQ(fss::CellNormalized(fss::CellKindOf(Cells(), c.Target), got), c.Expected) << c.Name;
  }
  EXPECT_EQ(fss::f2016::RowCalcCaption("ButtonR1T5s9c2"), "8");
  EXPECT_EQ(fss::f2016::RowCalcCaption("ButtonR1T1s3c2"), "3 ");
  EXPECT_EQ(fss::f2016::RowCalcCaption("ButtonR2T6s2k3"), "<");
  EXPECT_EQ(fss::f2016::RowCalcCaption("ButtonR2T7s15c1d2"), "за три месяца");
  EXPECT_EQ(fss::f2016::RowCalcCaption("ButtonR1T42s4c2"), "4");
}

TEST(FssCalc16bRows, TableOneDebtSplit) {
  struct TCase {
    const char *Name;
    TValues Cells;
    std::vector<std::string> Rows; // 9, 10, 11, 19, 20
  };
  const TValues quarter = {{"T1s8c3", "1000.00"},     {"T1s18c3", "1500.00"},
                           {"T1s2c1d2", "300.00"},    {"T1s2c1Sym1", "100.00"},
                           {"T1s2c1Sym2", "100.00"},  {"T1s2c1Sym3", "100.00"},
                           {"T1s15c1d2", "400.00"},   {"T1s15c1Sym1", "50.00"},
                           {"T1s15c1Sym2", "300.00"}, {"T1s15c1Sym3", "50.00"}};
  const auto with = [&quarter](TValues More) {
    More.insert(quarter.begin(), quarter.end());
    return More;
  };
  const TCase cases[] = {
      {"fund owes, expenses within accruals",
       {{"T1s8c3", "1000.00"}, {"T1s18c3", "1500.00"}},
       {"500.00", "500.00", "0.00", "0.00", "0.00"}},
      {"the quarter's excess",
       with({{"T1s16c1d2", "300.00"}}),
       {"500.00", "300.00", "200.00", "0.00", "0.00"}},
      {"the quarter's excess above the payments",
       with({{"T1s16c1d2", "80.00"}}),
       {"500.00", "500.00", "0.00", "0.00", "0.00"}},
      {"payer owes, third month above",
       {{"T1s8c3", "1500.00"}, {"T1s18c3", "1000.00"}, {"T1s2c1Sym3", "600.00"}},
       {"0.00", "0.00", "0.00", "500.00", "0.00"}},
      {"payer owes",
       {{"T1s8c3", "1500.00"}, {"T1s18c3", "1000.00"}, {"T1s2c1Sym3", "200.00"}},
       {"0.00", "0.00", "0.00", "500.00", "300.00"}},
  };
  for (const TCase &c : cases) {
    std::vector<std::string> got;
    for (const auto &[key, value] : Table1Debt(GetOf(c.Cells)))
      got.push_back(value);
    EXPECT_EQ(got, c.Rows) << c.Name;
  }
}

TEST(FssCalc16bTables, CellNamesAndKindsOfBothSections) {
  EXPECT_EQ(fss::CellName("T1s2c1Sym1"), "EditR1T1s2c1Sym1");
  EXPECT_EQ(fss::CellName("T42s5c3"), "EditR1T42s5c3");
  EXPECT_EQ(fss::CellName("T6s3kB"), "EditR2T6s3kB");
  EXPECT_EQ(fss::CellName("T2NS14"), "EditNS14");
  struct TCase {
    const char *Key;
    fss::TCellKind Kind;
  };
  for (const TCase &c :
       {TCase{"T2s1c1", fss::TCellKind::Integer}, TCase{"T2s1c4", fss::TCellKind::Amount},
        TCase{"T2s3c5", fss::TCellKind::Dash}, TCase{"T2s13c3", fss::TCellKind::Dash},
        TCase{"T2NS9", fss::TCellKind::Text}, // no such code: not a cell
        TCase{"T42s1c3", fss::TCellKind::Integer}, TCase{"T42s5c3", fss::TCellKind::Date},
        TCase{"T5s1c4", fss::TCellKind::Integer}, TCase{"T5s1c5", fss::TCellKind::Amount},
        TCase{"T5s2c13", fss::TCellKind::Dash}, TCase{"T5s9c19", fss::TCellKind::Dash},
        TCase{"T6s5k3", fss::TCellKind::Tariff}, TCase{"T6s9k3", fss::TCellKind::Decimal},
        TCase{"T8s9c3", fss::TCellKind::FixedX},
        TCase{"T7s14_1c3", fss::TCellKind::Text}}) // the 2017.07 form's only
    EXPECT_EQ(fss::CellKindOf(Cells(), c.Key), c.Kind) << c.Key;
  EXPECT_EQ(std::count_if(Cells().begin(), Cells().end(),
                          [](const fss::TCellKey &k) { return k.Key.starts_with("T2NS"); }),
            13);
}

TEST(FssCalc16bNextPeriod, YearEndHasNoSuccessor) {
  struct TCase {
    const char *From;
    bool Found;
    const char *To;
  };
  for (const TCase &c : {TCase{"", true, "03"}, TCase{"06", true, "09"}, TCase{"09", true, "12"},
                         TCase{"12", false, ""}}) {
    TPeriodPoint to;
    const bool found = PeriodNextFind(NextPeriod().Steps, {.Code = c.From, .Year = 2016}, to);
    EXPECT_EQ(found, c.Found) << c.From;
    if (found) {
      EXPECT_EQ(to.Code, c.To) << c.From;
    }
  }
  TValues cells = {{"T1s2c3", "10.00"},
                   {"T3s8c3", "8.00"},
                   {"T6s4k3", "4.00"},
                   {"T7s16c3", "16.00"},
                   {"T1s4c3", "4.00"}};
  CarryApply(NextPeriod().Carry, false,
             {.Get = GetOf(cells),
              .Set = [&cells](const std::string &K, const std::string &V) { cells[K] = V; }});
  EXPECT_EQ(cells["T1s2B"], "10.00");
  EXPECT_EQ(cells["T1s2c1d1"], "10.00");
  EXPECT_EQ(cells["T3s8B"], "8.00");
  EXPECT_EQ(cells["T6s4kB"], "4.00");
  EXPECT_EQ(cells["T7s16B"], "16.00");
  EXPECT_EQ(cells["T7s16c1d1"], "16.00");
  EXPECT_EQ(cells.count("T1s4B"), 0u); // row 4 has no previous period
}

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class FssCalc16bChange : public TKitFixture {
protected:
  FssCalc16bChange() { HostGlobalsSet(TestHost().Globals(), Job, "Orgs08a.dll"); }
  std::string File() const { return Job + "Main.LXB"; }
  // A Main.LXB whose card "Основные" holds the items in order (a key repeats for list rows).
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    auto record = kit::SettingsRecordMake("Основные", {});
    record->FileNameSet(File());
    auto &ini = static_cast<TLxIni &>(*record);
    ini.OnValuesWrite = [&Items](TLxIni &, TLxBase &Card) {
      for (const auto &[k, v] : Items)
        Card.ItemAdd(k, v);
    };
    ASSERT_TRUE(ini.CardSaveCall());
  }
  bool Change(const std::string &From, const std::string &To) {
    return TestHost().VeveChange(From, To);
  }
};

// The built module as the register calls it: its entries and version, the parameter line cut
// to 1023 characters, the organisations module its own whatever the register names, the
// window opened maximised under its caption and left without giving anything back, the log's
// opening and closing lines.
TEST_F(FssCalc16bChange, BuiltModuleAsTheRegisterCallsIt) {
  Settings.DllFirm = "Orgs99a.dll";
  Settings.Param = std::string(2000, 'p');
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("FssCalc16b"));
  std::vector<const char *> entries = EntriesNoTemplates();
  entries.push_back("PathShablSet");
  EXPECT_EQ(EntriesDiffer(entries, {}), "");
  std::string version = "something longer than a date";
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20170215");
  std::string param;
  Form.ParamGet(param, 1024);
  EXPECT_EQ(param, Settings.Param.substr(0, 1023));
  std::string list = "kept";
  EXPECT_FALSE(Form.VeveChangePossible("FssCalc15a", "\r", list));
  EXPECT_EQ(list, "kept");
  EXPECT_TRUE(Form.VeveChangePossible("FssCalc16b", "\r", list));
  EXPECT_EQ(list, "FssCalc16a");
  const TDocValues values = {"4-ФСС", "", "2016", "09 / 1", "2", "20161014", "1"};
  TDocValues given = values;
  User().In("FormMain").Then([](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Форма-4 ФСС");
    EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(d->minimumSize(), QSize(600, 400));
    EXPECT_EQ(QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditNomKorr"))->text()), "002");
    EXPECT_EQ(QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditPromRas"))->text()), "01");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(given));
  EXPECT_EQ(given, values);
  Form.LogDisable();
  EXPECT_EQ(
      TextsMissingInOrder(LogText(),
                          {"FssCalc16b: (0) .................... Версия=\"20170215\"",
                           "FssCalc16b: (0) Отчет закрыт", "FssCalc16b: (0) ~~~~~~~~~~~~~~~~~~~~"}),
      "")
      << LogText();
}

TEST_F(FssCalc16bChange, ListsAndAnUnlistedPair) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc16a", "\r", list));
  EXPECT_EQ(list, "FssCalc16b\rFssCalc15a");
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc16b", "\r", list));
  EXPECT_EQ(list, "FssCalc16a");
  list = "as was";
  EXPECT_FALSE(TestHost().VeveChangePossible("FssCalc17a", "\r", list));
  EXPECT_EQ(list, "as was");
  MainWrite({{"T7s1c3", "1.00"}});
  const std::string before = FileBytes(File());
  EXPECT_FALSE(Change("FssCalc16b", "FssCalc15a"));
  EXPECT_EQ(FileBytes(File()), before);
}

TEST_F(FssCalc16bChange, TableSixOneGoesBothWays) {
  for (const auto &[from, to] : std::vector<std::pair<std::string, std::string>>{
           {"FssCalc16a", "FssCalc16b"}, {"FssCalc16b", "FssCalc16a"}}) {
    std::filesystem::remove(File());
    MainWrite({{"П61_ФСС", "0201234567"},
               {"П61_У", "100.00"},
               {"П61_ФСС", "0301234567"},
               {"T7s1c3", "1.00"}});
    User().In("Сообщение").Answer(mrOK);
    ASSERT_TRUE(Change(from, to)) << from;
    const auto card = FixtureCardRead(File(), "Основные");
    EXPECT_EQ(card.count("П61_ФСС"), 0u) << from;
    EXPECT_EQ(card.count("П61_У"), 0u) << from;
    EXPECT_EQ(card.at("T7s1c3"), "1.00") << from;
  }
}

TEST_F(FssCalc16bChange, From16aTo15aTableSixInTheOlderLayout) {
  MainWrite({{"T6s2kB", "7.00"}, {"T6s3k3", "10.00"}, {"T6s5k3", "0.2"}, {"T7s1c3", "1.00"}});
  User().In("Сообщение").Answer(mrOK);
  ASSERT_TRUE(Change("FssCalc16a", "FssCalc15a"));
  auto card = FixtureCardRead(File(), "Основные");
  EXPECT_EQ(card["T6s1Bc5"], "7.00");
  EXPECT_EQ(card["T6s1c3"], "10.00");
  EXPECT_EQ(card["T6s1c6"], "0.2");
  for (const char *gone : {"T6s2kB", "T6s3k3", "T6s5k3"})
    EXPECT_EQ(card.count(gone), 0u) << gone;
  EXPECT_EQ(card.at("T7s1c3"), "1.00");
}

TEST_F(FssCalc16bChange, HeldFileFailsAndStaysAsItWas) {
  MainWrite({{"П61_ФСС", "0201234567"}});
  const std::string before = FileBytes(File());
  TLxBase held;
  held.FileNameSet(File());
  ASSERT_TRUE(held.BaseOpen());
  User().Answer(mrCancel); // the engine's retry box
  User().In("Сообщение").Answer(mrOK);
  EXPECT_FALSE(Change("FssCalc16b", "FssCalc16a"));
  held.BaseClose();
  EXPECT_EQ(FileBytes(File()), before);
}

// A window over a record of its own, not shown.
class FssCalc16bWindow : public FssCalc16bChange {
protected:
  FssCalc16bWindow() : Record(TestHost().Edition().RecordMake()) {
    UiAppEnsure();
    LxMsgInstall();
    Record->FileNameSet(File());
    Form = std::make_unique<fss::TFssReport>(TestHost(), ReportEdition(),
                                             static_cast<TLxIni &>(*Record), Values);
  }
  // A print's viewer that notes its start in Tmp / "started", and the title the check asks for.
  void PrintReady() {
    ArgsNoterWrite(Tmp.Path(), "viewer");
    TestHost().Globals().Print = Tmp / "viewer";
    Form->TitleSet("StrNum", "0101234567");
    Form->TitleSet("ГОД", "2016");
  }
  TDocValues Values = {"4-ФСС", "", "2016", "09 / ", "0", "20161014", "1"};
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<fss::TFssReport> Form;
};

// Table 6.1's list heads its columns between blanks (the count and the tariffs without), each
// column at least as wide as its sample.

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
TEST_F(FssCalc16bWindow, RowListsWaitWhileTheirColumnsAreBuilt) { fss::FormListsWaitExpect(*Form); }

// The 2016.07 form's legal-form pair stands on its own line, captioned by its two buttons alone.
TEST_F(FssCalc16bWindow, PayerPairOnItsOwnLineWithoutACaption) {
  fss::FormLookShow(*Form);
  fss::FormPayerLineExpect(*Form, false);
}

TEST_F(FssCalc16bWindow, Table61ListHeadsAndSampleWidths) { fss::FormRazdel61PaddedExpect(*Form); }

// Table 10's places neither of its rows fills are a read-only "X", not stored; every column
// head of the tables stands whole, its wrapped lines all shown.
// The 2016.07 form's rate of table 6 row 5: one decimal, a digit over a selection taken.
TEST_F(FssCalc16bWindow, RateTakesADigitOverASelection) { fss::FormRateOverSelectionExpect(*Form); }

TEST_F(FssCalc16bWindow, TableTenUnfilledPlacesFixedAndColumnHeadsWhole) {
  fss::FormFixedCellsExpect(*Form,
                            {"T10s1k7", "T10s1k8", "T10s2k3", "T10s2k4", "T10s2k5", "T10s2k6"});
  EXPECT_GT(fss::FormHeadsWholeExpect(*Form), 20);
}

// The 2016.07 lists of tables 3.1 and 6.1 open with their column of row marks.
TEST_F(FssCalc16bWindow, ListsMarkTheirRowsInANarrowFirstColumn) {
  fss::FormListRowMarksExpect(*Form, *Form->RowList("R1T31"),
                              {"ИВАНОВ", "ИВАН", "", "", "", "860"});
  fss::FormListRowMarksExpect(*Form, *Form->Razdel61,
                              {"0201234567", "7701234560", "", "3", "100.00"});
}

// Each of the three lists marks its rows in a 16-pixel column 0 without head and ends with a
// 10-pixel empty column, table 6.1's as the other two.
TEST_F(FssCalc16bWindow, ListsBetweenTheirMarkAndFillerColumns) {
  Form->Razdel61->Store.Add(fss::Razdel61Normalized({"0201234567", "7701234560", "", "3", "100"}));
  Form->Razdel61->Show();
  for (const char *list : {"R1T31", "R1T45", "R2T61"})
    fss::FormListEdgeColumnsExpect(*Form, list, true, true);
  fss::FormListSharesExpect(*Form, *Form->Razdel61,
                            {15, 10, 10, 0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0}, 3000,
                            3400);
}

// The 2016.07 lists of foreign workers and patents give their width to the columns by the
// form's shares; the samples' columns keep theirs.
TEST_F(FssCalc16bWindow, ListsShareTheirWidthByTheFormsParts) {
  fss::FormListSharesExpect(*Form, *Form->RowList("R1T31"), {25, 20, 20, 0, 0, 35});
  fss::FormListSharesExpect(*Form, *Form->RowList("R1T45"), {15, 10, 10, 0, 0, 10, 10, 10, 10, 10});
}

// The 2016.07 patents' list shows its dates as stored, with the characters moved.
TEST_F(FssCalc16bWindow, PatentDatesShownAsStored) {
  fss::FormListDatesMovedExpect(*Form->RowList("R1T45"), 3,
                                {"1", "", "", "", "20161231", "100.00"});
}

// The print boxes the texts as the fields show them: an OKVED code typed after a blank starts
// one box on above table 1.
TEST_F(FssCalc16bWindow, PrintBoxesTheFieldsAsTheyShowThem) {
  fss::TFssReport &r = *Form;
  static_cast<QLineEdit *>(r.Control("EditOKVED"))->setText(QStringLiteral(" 85.11"));
  static_cast<QLineEdit *>(r.Control("EditR2OKVED"))->setText(QStringLiteral("85.12 "));
  // A number loaded from the record with a blank, not ten digits.
  static_cast<QLineEdit *>(r.Control("EditStrNum"))->setText(QStringLiteral(" 77012345"));
  r.CellTextSet("T1s16c1pn1", " 17 ");
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, r); }));
  const std::string bytes = FileBytes(rtf);
  // Each band's boxes: the blanks where the field has them, then the code.
  EXPECT_EQ(fss::BoxesAfter(bytes, "РАЗДЕЛ I.", "Код по ОКВЕД", 8),
            (std::vector<std::string>{"", "8", "5", ".", "1", "1", "", ""}));
  EXPECT_EQ(fss::BoxesAfter(bytes, "РАЗДЕЛ II.", "Код по ОКВЕД", 8),
            (std::vector<std::string>{"8", "5", ".", "1", "2", "", "", ""}));
  // The page head's number: the leading blank kept, "0" filled on the right to ten boxes.
  EXPECT_EQ(fss::BoxesAfter(bytes, "Таблица 1", "Регистрационный номер страхователя", 10),
            (std::vector<std::string>{"", "7", "7", "0", "1", "2", "3", "4", "5", "0"}));
  // Line 16's payment order number as typed.
  EXPECT_NE(bytes.find("\n 17 \\cell }"), std::string::npos);
}

// A line laid out as the line before it takes its row definition: tables 3, 3.1, 4.3 and 8 to 10;
// table 9's tick alone brings tables 8 and 9 onto their page.
TEST_F(FssCalc16bWindow, PrintLinesLaidOutAlikeUnderOneRowDefinition) {
  fss::RowsReusedPrintedExpect(*Form, "CheckBoxR2T9ok",
                               [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, *Form); });
}

// Table 4's register entry: the window captions its date and number as the print heads their
// columns, and names the line as the print does.
TEST_F(FssCalc16bWindow, Table4RegisterCaptionedAsPrinted) {
  fss::FormRegister42AsPrintedExpect(*Form, [&] {
    TTempFolder folder;
    const std::string rtf = folder / "FSS4.RTF";
    EXPECT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, *Form); }));
    return FileBytes(rtf);
  });
}

// Tables 4, 4.1 and 4.2 under one row definition for their lines of a height; table 5's
// eight lines under one of 425 after the head's four; table 6.1's lines under its numbers
// row's.
TEST_F(FssCalc16bWindow, PrintTablesFourToSixOneLinesUnderOneDefinition) {
  for (const char *tick : {"CheckBoxR1T42ok", "CheckBoxR1T43ok", "CheckBoxR1T44ok",
                           "CheckBoxR1T5ok", "CheckBoxR2T61ok"})
    static_cast<QCheckBox *>(Form->Control(tick))->setChecked(true);
  Form->CellTextSet("T5s9c5", "95.00");
  for (const char *number : {"0201234567", "0201234568"})
    Form->Razdel61->Store.Add({number, "7701234560", "", "3", "100.00"});
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, *Form); }));
  const std::string bytes = FileBytes(rtf);
  // The head with its numbers, lines 1 to 4, the register's head, line 5.
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 4\\par", "Достоверность"), 4u);
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 4.1", "Достоверность"), 2u);
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 4.2", "Достоверность"), 1u);
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 5", "Достоверность"), 5u);
  EXPECT_EQ(fss::RowHeightOf(bytes, "Таблица 5", "95.00"), "425");
  // Four head lines and the numbers.
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 6.1", "Достоверность"), 5u);
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 6.1", "0201234568").substr(0, 9), "284: 397 ");
}

// Table 7 as Печать writes it: each code and sum at the foot of its cell, the cells that
// continue a merge too.
TEST_F(FssCalc16bWindow, PrintTableSevenCodesAndSumsAtTheirCellsFoot) {
  for (const auto &[key, text] : fss::Table7FootValues)
    Form->CellTextSet(key, text);
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, *Form); }));
  fss::Table7CodesAtFootExpect(FileBytes(rtf), "Таблица 7");
}

// The title page's names, the fields only the card fills and the characters each field takes.
TEST_F(FssCalc16bWindow, TitleFieldsTakeTheFormsCharacters) {
  fss::FormTitle2016Expect(*Form);
  // This form's organisation name is grey as well.
  EXPECT_TRUE(fss::FormFieldGrey(*Form, "EditFirm"));
  // The cipher's parts are free text: every key typed is taken.
  fss::FormTypingExpect(*Form, {{"EditShifr1", "7a", "7a"}, {"EditShifr2", "1/", "1/"}});
}

TEST_F(FssCalc16bWindow, TabsOfBothSectionsWithTableSixOneAfterTableSix) {
  std::vector<std::string> tabs;
  for (int i = 0; i < Form->PageControl1->count(); ++i)
    tabs.push_back(QtToCp(Form->PageControl1->widget(i)->objectName()));
  EXPECT_EQ(tabs, (std::vector<std::string>{
                      "TabSheetMain", "TabSheetR1T1", "TabSheetR1T2", "TabSheetR1T3",
                      "TabSheetR1T31", "TabSheetR1T42", "TabSheetR1T43", "TabSheetR1T44",
                      "TabSheetR1T45", "TabSheetR1T5", "TabSheetR2T6", "TabSheetR2T61",
                      "TabSheetR2T7", "TabSheetR2T8", "TabSheetR2T9", "TabSheetR2T10"}));
  EXPECT_EQ(QtToCp(Form->PageControl1->tabText(4)), "Таб.3.1");
  EXPECT_EQ(QtToCp(Form->PageControl1->tabText(11)), "Таб.6.1");
  // The lists' edit button is "Исправить", table 6.1's too.
  for (const char *list : {"R1T31", "R1T45", "R2T61"})
    EXPECT_EQ(fss::RowListButtons(*Form, list),
              (std::vector<std::string>{"Добавить", "Исправить", "Удалить"}))
        << list;
  for (const char *shown : {"EditShifr1", "EditWomen", "EditOKVED", "EditNS14", "EditR1T5s9c20",
                            "ButtonR1T2s15c2", "ButtonR2T7s9c2", "LabelBefOK"})
    EXPECT_NE(Form->Control(shown), nullptr) << shown;
  EXPECT_FALSE(Form->Control("CheckBoxR2T6Budjet")->isEnabled());
  // Table 1's "10" and "11" do nothing, yet stand enabled as the form has them.
  for (const char *idle : {"ButtonR1T1s10c2", "ButtonR1T1s11c2"})
    EXPECT_TRUE(Form->Control(idle)->isEnabled()) << idle;
  // The presence mark stands at the top of its page, the headings above the table, its notes
  // below it.
  QWidget *page = Form->PageControl1->findChild<QWidget *>(QStringLiteral("TabSheetR1T45"));
  auto *lay = qobject_cast<QBoxLayout *>(page->layout());
  ASSERT_NE(lay, nullptr);
  const auto nameAt = [lay](int I) {
    QWidget *w = lay->itemAt(I)->widget();
    return w ? QtToCp(w->objectName()) : std::string();
  };
  EXPECT_EQ(nameAt(0), "PanelR1T45ok");
  EXPECT_NE(lay->itemAt(0)->widget()->findChild<QCheckBox *>(QStringLiteral("CheckBoxR1T45ok")),
            nullptr);
  EXPECT_EQ(nameAt(1), "LabelR1T45_Top0");
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(lay->itemAt(1)->widget())->text()), "Таблица 4.3");
  EXPECT_EQ(nameAt(2), "LabelR1T45_Top1");
  EXPECT_EQ(nameAt(lay->count() - 1), "LabelR1T45_Down0");
}

// Every table tab reads as the form: its rows' names and codes beside their cells, the row
// buttons in their rows, the months' names beside each row of tables 1 and 7 that has months;
// the window fits 1366x768 with its buttons on the screen.
// The tabs' word-wrapped headings and notes take each new width of the window: narrower, they
// wrap onto more lines and still show whole inside their page (a page wider than the window
// scrolls and keeps its headings' width); wider again, they come back.
TEST_F(FssCalc16bWindow, HeadingsWrapAgainAtEveryWidth) {
  fss::FormTablesTicked(*Form);
  fss::FormLookShow(*Form);
  const char *names[] = {"LabelR1T1_Top0",   "LabelR1T2_Top0",  "LabelR1T42_Top2",
                         "LabelR1T42_Down1", "LabelR1T44_Top2", "LabelR2T61_Top1"};
  const auto sizes = [&](int Width) {
    Form->resize(Width, 768);
    QApplication::processEvents();
    std::vector<QSize> s;
    for (const char *name : names) {
      auto *l = qobject_cast<QLabel *>(fss::FormControl(*Form, name));
      EXPECT_TRUE(l && l->wordWrap()) << name;
      if (!l)
        return s;
      fss::FormTabOf(*Form, l);
      const QWidget *page = Form->PageControl1->currentWidget();
      EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name << " at " << Width;
      if (l->width() < page->width()) {
        EXPECT_LE(l->mapTo(page, QPoint(l->width(), 0)).x(), page->width())
            << name << " at " << Width;
      }
      s.push_back(l->size());
    }
    return s;
  };
  const std::vector<QSize> wide = sizes(1366), narrow = sizes(800);
  ASSERT_EQ(wide.size(), std::size(names));
  ASSERT_EQ(narrow.size(), std::size(names));
  // Each took more lines where its narrower width needs them (a heading that still takes two
  // lines keeps its height).
  int taller = 0;
  for (size_t i = 0; i < wide.size(); ++i) {
    EXPECT_LE(narrow[i].width(), wide[i].width()) << names[i];
    EXPECT_GE(narrow[i].height(), wide[i].height()) << names[i];
    taller += narrow[i].height() > wide[i].height() ? 1 : 0;
  }
  EXPECT_GE(taller, 4);
  EXPECT_EQ(sizes(1366), wide);
  auto *memo = qobject_cast<QPlainTextEdit *>(fss::FormControl(*Form, "MemoR1T43"));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(FssCalc16bWindow, TablesReadAsTheFormAndFitTheScreen) {
  fss::TFssReport &r = *Form;
  fss::FormTablesTicked(r);
  fss::FormLookShow(r, "16b");
  fss::FormLinesExpect(
      r,
      {
          {"LabelR1T1s8c1", "Всего (сумма стр.1+2+3+4+5+6+7)", "EditR1T1s8c3", "ButtonR1T1s8c2"},
          {"LabelR1T1s4c1",
           "Начислено страховых взносов плательщиком страховых взносов (страхователем) за прошлые "
           "расчетные периоды",
           "EditR1T1s4c3", "LabelR1T1s4c2"},
          {"LabelR1T2s9a", "Ежемесячное пособие по уходу за ребенком", "EditR1T2s9c4",
           "ButtonR1T2s9c2"},
          {"LabelR1T3s4c1", "Итого база для начисления страховых взносов (стр.1 - стр.2 - стр.3)",
           "EditR1T3s4c3", "ButtonR1T3s4c2"},
          {"LabelR1T42s4c1",
           "Доля доходов, определяемая в целях применения части 5 статьи 58 Федерального закона от "
           "24 "
           "июля 2009 г. № 212-ФЗ (%) (стр.3 / стр.2) х 100",
           "EditR1T42s4c3", "ButtonR1T42s4c2"},
          {"LabelR1T5s9c1", "ВСЕГО (строки 1 - 3, 6, 7)", "EditR1T5s9c3", "ButtonR1T5s9c2"},
          {"LabelR2T6s3c1", "Итого база для начисления страховых взносов (стр. 1 - стр. 2)",
           "EditR2T6s3k3", "ButtonR2T6s3k2"},
          {"LabelR2T7s19c1", "Задолженность за страхователем на конец отчетного периода",
           "EditR2T7s19c3", "ButtonR2T7s19c2"},
          {"LabelR2T8s10c1", "Всего расходов (сумма стр. 1, 4, 7, 9)", "EditR2T8s10c4",
           "ButtonR2T8s10c2"},
          {"LabelR2T9s4c1", "ВСЕГО пострадавших (стр.1+3)", "EditR2T9s4c3", "ButtonR2T9s4c2"},
          {"LabelR2T10s1c1", "Проведение специальной оценки условий труда*", "EditR2T10s1k3",
           "LabelR2T10s1c2"},
      });
  // A group's head stands over its three columns.
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T5s_c678"), "Чернобыльская АЭС");
  fss::FormTabOf(r, fss::FormControl(r, "EditR1T5s1c6"));
  const auto spans = [&r](const char *Head, const char *Cell) {
    QWidget *h = fss::FormControl(r, Head), *c = fss::FormControl(r, Cell);
    const int x = c->mapTo(&r, QPoint(c->width() / 2, 0)).x(),
              left = h->mapTo(&r, QPoint(0, 0)).x();
    return x >= left && x <= left + h->width();
  };
  EXPECT_TRUE(spans("LabelR1T5s_c678", "EditR1T5s1c6"));
  EXPECT_TRUE(spans("LabelR1T5s_c678", "EditR1T5s1c8"));
  EXPECT_FALSE(spans("LabelR1T5s_c678", "EditR1T5s1c9"));
  EXPECT_TRUE(fss::FormLabel(r, "LabelR1T3s5c1").starts_with("из них: сумма выплат"));
  // Computed totals on light green, previous periods and accrual codes grey, others plain.
  fss::FormColoursExpect(r, {},
                         {{"EditR1T1s8c3", "#c0dcc0"},
                          {"EditR1T3s1B", "#d4d0c8"},
                          {"EditNS3", "#d4d0c8"},
                          {"EditR2T6s1kB", "#d4d0c8"},
                          {"EditR1T1s1c3", ""}});
  // Table 5's lines 6 to 8 are the window's rows 7 to 9.
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T5s7c2"), "6");
  EXPECT_EQ(QtToCp(static_cast<QPushButton *>(fss::FormControl(r, "ButtonR1T5s9c2"))->text()), "8");
  // Only table 7's quarter buttons carry the hint.
  EXPECT_EQ(QtToCp(fss::FormControl(r, "ButtonR1T1s2c1d2")->toolTip()), "");
  EXPECT_EQ(QtToCp(fss::FormControl(r, "ButtonR2T7s16c1d2")->toolTip()),
            "Рассчитать сумму за отчетный квартал");
  // A button beside its cell, not in a bar under the table, its caption whole.
  // A "<" stands right of the total it points at.
  for (const auto &[button, cell, right] : {std::tuple{"ButtonR1T1s2c1d2", "EditR1T1s2c1d2", false},
                                            {"ButtonR1T3s5c3", "EditR1T3s5c3", true},
                                            {"ButtonR2T6s1k3", "EditR2T6s1k3", true},
                                            {"ButtonR2T7s16c1d2", "EditR2T7s16c1d2", false},
                                            {"ButtonNS3", "EditNS3", false}}) {
    auto *b = static_cast<QPushButton *>(fss::FormControl(r, button));
    QWidget *edit = fss::FormControl(r, cell);
    fss::FormTabOf(r, b);
    EXPECT_TRUE(right ? fss::SameLineBefore(edit, b) : fss::SameLineBefore(b, edit)) << button;
    EXPECT_GE(b->width(), b->sizeHint().width()) << button;
  }
  EXPECT_TRUE(
      fss::SameLineBefore(fss::FormControl(r, "EditNS3"), fss::FormControl(r, "BitBtnNS3Clear")));
  // The months' names stand beside every row of months, read-only.
  r.CellPut("T1m1", "Июль");
  r.CellPut("T7m3", "Сентябрь");
  for (const char *name : {"EditR1T1s2c1m1", "EditR1T1s3c1m1", "EditR1T1s15c1m1"}) {
    auto *e = qobject_cast<QLineEdit *>(fss::FormControl(r, name));
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(QtToCp(e->text()), "Июль") << name;
    EXPECT_TRUE(e->isReadOnly()) << name;
  }
  EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(fss::FormControl(r, "EditR2T7s15c1m3"))->text()),
            "Сентябрь");
  EXPECT_EQ(fss::FormControl(r, "EditR1T1s16c1m1"), nullptr);
  fss::FormTabOf(r, fss::FormControl(r, "EditR1T1s16c1pd2"));
  EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(r, "EditR1T1s16c1pd2"),
                                  fss::FormControl(r, "EditR1T1s16c1Sym2")));
  // The window fits the screen with its bottom buttons on it.
  EXPECT_LE(r.minimumSizeHint().width(), 1366);
  EXPECT_LE(r.minimumSizeHint().height(), 768);
  EXPECT_LE(r.width(), 1366);
  EXPECT_LE(r.height(), 768);
  for (const char *b : {"BitBtnOK", "BitBtnCancel", "BitBtnNext"}) {
    QWidget *w = fss::FormControl(r, b);
    EXPECT_TRUE(r.rect().contains(QRect(w->mapTo(&r, QPoint(0, 0)), w->size()))) << b;
  }
  EXPECT_NE(fss::FormControl(r, "ScrollBoxMain"), nullptr);
  // A list's heads are whole, its totals under their columns.
  const fss::TFssRowList &patents = *r.RowList("R1T45");
  const QFontMetrics metrics(patents.List->horizontalHeader()->font());
  for (int c = 0; c < patents.List->columnCount(); ++c) {
    EXPECT_GE(patents.List->columnWidth(c),
              metrics.horizontalAdvance(patents.List->horizontalHeaderItem(c)->text()))
        << c;
    EXPECT_EQ(patents.Totals->columnWidth(c), patents.List->columnWidth(c)) << c;
  }
  // A presence mark shows its table's cells: the scroll box of table 2 holds them.
  fss::FormTabOf(r, fss::FormControl(r, "EditR1T2s1c4"));
  static_cast<QCheckBox *>(fss::FormControl(r, "CheckBoxR1T2ok"))->setChecked(false);
  EXPECT_FALSE(fss::FormControl(r, "ScrollBoxR1T2")->isVisible());
  EXPECT_TRUE(
      fss::FormControl(r, "ScrollBoxR1T2")->isAncestorOf(fss::FormControl(r, "EditR1T2s1c4")));
  EXPECT_TRUE(fss::FormControl(r, "LabelR1T2_Top0")->isVisible());
  static_cast<QCheckBox *>(fss::FormControl(r, "CheckBoxR1T2ok"))->setChecked(true);
  EXPECT_TRUE(fss::FormControl(r, "ScrollBoxR1T2")->isVisible());
  EXPECT_EQ(fss::FormBottomRow(r),
            (std::vector<std::string>{"BitBtnNext Сл. &период", "BitBtnImport И&мпорт",
                                      "BitBtnCheck Пров&ерить", "BitBtnRtf Пе&чать",
                                      "BitBtnXml XML-Фа&йл", "BitBtnOK Сохранить",
                                      "BitBtnCancel Отменить"}));
  EXPECT_EQ(QtToCp(r.PageControl1->tabText(0)), "Ти&тульный");
  // Each section's codes stand above its first table; table 4.1's notes in their memo.
  for (const auto &[page, control] : {std::pair{"TabSheetR1T1", "EditOKVED"},
                                      {"TabSheetR2T6", "EditR2OKVED"},
                                      {"TabSheetR2T6", "EditInval"},
                                      {"TabSheetR2T6", "EditRabVred"},
                                      {"TabSheetR1T43", "MemoR1T43"},
                                      {"TabSheetR1T1", "LabelR1T1_Top2"}})
    EXPECT_TRUE(fss::FormControl(r, page)->isAncestorOf(fss::FormControl(r, control))) << control;
}

// Unticking tables 5, 8 or 9 hides their cells only: their headings stay on the page (the
// 2012 form puts them behind the mark), the row buttons beside their rows.
TEST_F(FssCalc16bWindow, UntickedTablesKeepTheirHeadingsButtonsBesideTheRows) {
  fss::FormHeadingsStayExpect(
      *Form, {
                 {"CheckBoxR1T5ok", "LabelR1T5_Top0", "EditR1T5s9c3", "ButtonR1T5s9c2"},
                 {"CheckBoxR2T8ok", "LabelR2T8_Top0", "EditR2T8s10c4", "ButtonR2T8s10c2"},
                 {"CheckBoxR2T9ok", "LabelR2T9_Top0", "EditR2T9s4c3", "ButtonR2T9s4c2"},
             });
}

// The title page's labels as the form words them; the pages and sheets between their words.
TEST_F(FssCalc16bWindow, TitlePageWordedAsTheForm) {
  fss::TFssReport &r = *Form;
  const std::pair<const char *, const char *> labels[] = {
      {"LabelNomKorr", "Номер корректиров."},
      {"LabelOGRN", "ОГРН (ОГРНИП)"},
      {"LabelTelIsp", "Номер телефона"},
      {"LabelEmail", "e-mail"},
      {"LabelShifr1", "Шифр страхователя"},
      {"LabelNameRuk", "Ф.И.О. руководителя, ИП, ФЛ, представителя страхователя"},
      {"LabelStr", "Расчет представлен на"},
      {"LabelKopDoc", "с приложением подтверждающих документов или их копий на"},
      {"LabelKolRab", "Среднесписочная численность работников"},
      {"LabelInval", "Численность работающих инвалидов"},
      {"LabelOKVED", "ОКВЭД"},
      {"LabelR2OKVED", "ОКВЭД"},
  };
  for (const auto &[name, text] : labels)
    EXPECT_EQ(fss::FormLabel(r, name), text) << name;
  // Headed by the form's name and its full title.
  EXPECT_EQ(fss::FormLabel(r, "LabelTop0"), "РАСЧЕТ");
  EXPECT_EQ(fss::FormLabel(r, "LabelTop1"), fss::f2016::Top1Order59);
  // Two labels before the women's count: " из них :", then "женщин" beside the field.
  EXPECT_EQ(fss::FormLabel(r, "LabelWomen"), " из них :");
  std::vector<std::string> beside;
  for (QLabel *l : fss::FormControl(r, "EditWomen")->parentWidget()->findChildren<QLabel *>())
    beside.push_back(QtToCp(l->text()));
  EXPECT_EQ(beside, std::vector<std::string>{"женщин"});
  QWidget *pages = fss::FormControl(r, "EditStr");
  bool after = false;
  for (QLabel *l : pages->parentWidget()->findChildren<QLabel *>())
    after = after || QtToCp(l->text()) == "стр.";
  EXPECT_TRUE(after);
  // The separate subdivision's number continues the registration number's line, with its hint.
  EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(r, "EditStrNum"),
                                  fss::FormControl(r, "EditStrNumObos")) ||
              fss::FormControl(r, "EditStrNum")->parentWidget() ==
                  fss::FormControl(r, "EditStrNumObos")->parentWidget());
  for (const char *list : {"ComboBoxPeriod", "ComboBoxLikvid", "ComboBoxUpoln"})
    EXPECT_TRUE(fss::FormControl(r, list)->styleSheet().contains(QStringLiteral("yellow"))) << list;
  // The representative's document is for the representative alone, or while none is chosen.
  auto *signer = static_cast<QComboBox *>(fss::FormControl(r, "ComboBoxUpoln"));
  for (const auto &[item, enabled] : {std::pair{-1, true}, {0, false}, {1, true}, {2, false}}) {
    signer->setCurrentIndex(item);
    EXPECT_EQ(fss::FormControl(r, "EditDocUpoln")->isEnabled(), enabled) << item;
    EXPECT_EQ(fss::FormControl(r, "LabelDocUpoln")->isEnabled(), enabled) << item;
    EXPECT_EQ(GroundOf(fss::FormControl(r, "EditDocUpoln")),
              enabled ? QPalette::Base : QPalette::Button)
        << item;
  }
  // A person's KPP is closed and greyed, a legal entity's open on the window's colour.
  auto *person = static_cast<QRadioButton *>(fss::FormControl(r, "RadioButtonFL"));
  auto *entity = static_cast<QRadioButton *>(fss::FormControl(r, "RadioButtonUL"));
  for (const auto &[button, open] : {std::pair{person, false}, {entity, true}}) {
    button->setChecked(true);
    QWidget *kpp = fss::FormControl(r, "EditKPP");
    EXPECT_EQ(kpp->isEnabled(), open);
    EXPECT_EQ(fss::FormControl(r, "LabelKPP")->isEnabled(), open);
    EXPECT_EQ(GroundOf(kpp), open ? QPalette::Base : QPalette::Button);
  }
  // The INN's verdict beside it.
  r.TitleSet("INN", "7707083893");
  EXPECT_EQ(fss::FormLabel(r, "LabelINNInfo"), "Ошибок нет");
  r.TitleSet("INN", "770708389");
  EXPECT_EQ(fss::FormLabel(r, "LabelINNInfo"), "Ошибка");
  EXPECT_EQ(QtToCp(fss::FormControl(r, "EditStrNumObos")->toolTip()),
            "Регистрационный номер обособленного подразделения ЗДЕСЬ НЕ ЗАПОЛНЯЕТСЯ");
  // The previous period's tick in this form's full words, its note beneath.
  EXPECT_EQ(QtToCp(r.CheckBoxBefOK->text()),
            "Выполнять расчет полей \"Предыдущий период\" при автоматическом расчете");
  EXPECT_TRUE(fss::FormLabel(r, "LabelBefOK").starts_with("Отметку рекомендуется ставить"));
}

// The 2016.07 form's address line is captioned by its directory button, "Адрес по КЛАДР", with
// the clear button beside the line.
TEST_F(FssCalc16bWindow, AddressLineLedByItsDirectoryButton) {
  fss::FormAddressLedByItsButtonExpect(*Form);
}

// The title page's rows stand from the top in the form's order.
TEST_F(FssCalc16bWindow, TitlePageRowsInTheFormsOrder) {
  fss::TFssReport &r = *Form;
  QLayout *page = fss::FormControl(r, "EditNomKorr")->parentWidget()->layout();
  QGridLayout *grid = nullptr;
  for (int i = 0; page && !grid && i < page->count(); ++i)
    grid = qobject_cast<QGridLayout *>(page->itemAt(i)->layout());
  ASSERT_TRUE(grid);
  // The grid row holding the control, itself, in a box or in a row of buttons.
  const auto rowOf = [&](const char *Name) {
    QWidget *control = fss::FormControl(r, Name);
    for (int i = 0; control && i < grid->count(); ++i) {
      QLayoutItem *item = grid->itemAt(i);
      const bool holds = item->widget()
                             ? item->widget()->isAncestorOf(control) || item->widget() == control
                             : item->layout() && item->layout()->indexOf(control) >= 0;
      if (holds) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        return row;
      }
    }
    return -1;
  };
  const char *const order[] = {"EditStrNum",     "RadioButtonFL", "EditKod_Podch",  "EditNomKorr",
                               "ComboBoxPeriod", "EditYear",      "ComboBoxLikvid", "EditName",
                               "EditINN",        "EditKPP",       "EditOGRN",       "EditTelIsp",
                               "EditEmail",      "EditShifr3",    "EditARus",       "EditKolRab",
                               "EditWomen",      "EditStr",       "EditKopDoc",     "ComboBoxUpoln",
                               "EditNameRuk",    "EditDocUpoln",  "CheckBoxBefOK",  "LabelBefOK"};
  int above = -1;
  for (const char *name : order) {
    const int row = rowOf(name);
    EXPECT_GT(row, above) << name;
    above = row;
  }
  // The separate subdivision's number and the period's number share their fields' rows, the
  // address directory's button and the clear button the address line's.
  EXPECT_EQ(rowOf("EditStrNumObos"), rowOf("EditStrNum"));
  EXPECT_EQ(rowOf("ButtonARus"), rowOf("EditARus"));
  EXPECT_EQ(rowOf("BitBtnARusClear"), rowOf("EditARus"));
  EXPECT_EQ(rowOf("EditPromRas"), rowOf("ComboBoxPeriod"));
  // The Tab key follows the rows: from the year to the termination mark, then the name.
  EXPECT_EQ(fss::FormControl(r, "EditYear")->nextInFocusChain(),
            fss::FormControl(r, "ComboBoxLikvid"));
  EXPECT_EQ(fss::FormControl(r, "ComboBoxLikvid")->nextInFocusChain(),
            fss::FormControl(r, "EditName"));
}

TEST_F(FssCalc16bWindow, OlderSignerReadAndRemovedFixedCellsNeverStored) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  card.FieldSet("УЧН", "2");
  card.FieldSet("T2s3c5", "7.00"); // a fixed cell: shown as "X" whatever the card holds
  card.FieldSet("T1s2c1Sym1", "5.00");
  card.FieldSet("T2NS3", "2000");
  card.FieldSet("Foreign", "kept");
  r.LoadFields(card);
  auto *signer = static_cast<QComboBox *>(r.Control("ComboBoxUpoln"));
  EXPECT_EQ(signer->currentIndex(), 2);
  EXPECT_EQ(r.Cell("T2s3c5"), "X");
  EXPECT_EQ(r.Cell("T8s9c3"), "X");
  EXPECT_EQ(r.Cell("T1s2c1Sym1"), "5.00");
  EXPECT_EQ(r.Cell("T2NS3"), "2000");
  r.SaveFields(card);
  EXPECT_EQ(card.FieldGet("Upoln", ""), "3");
  EXPECT_EQ(card.FieldGet("УЧН", "(absent)"), "(absent)");
  EXPECT_EQ(card.FieldGet("T2s3c5", "(absent)"), "7.00"); // not the window's: left as it was
  EXPECT_EQ(card.FieldGet("T1s2c1Sym1", ""), "5.00");
  EXPECT_EQ(card.FieldGet("Foreign", ""), "kept");
  // A card with both follows "Upoln".
  TLxBase both;
  both.FieldSet("Upoln", "1");
  both.FieldSet("УЧН", "2");
  r.LoadFields(both);
  EXPECT_EQ(signer->currentIndex(), 0);
}

// The table 6.1 dialog shows the row as the list holds it (an empty tariff stays empty), and
// formats on Сохранить.
TEST_F(FssCalc16bWindow, TableSixOneDialogShowsTheRowUnformatted) {
  fss::TFssReport &r = *Form;
  r.Razdel61->Store.Add({"0201234567", "7701234560", "", "3", "1000.00"});
  r.Razdel61->Show();
  r.Razdel61->List->selectRow(0);
  std::string shownTariff = "(not shown)";
  User().In("FormRazdel61").Then([&shownTariff](QDialog *d) {
    shownTariff = QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditTarif"))->text());
    ClickButton(d, "BitBtnOK");
  });
  r.Razdel61->Edit();
  EXPECT_EQ(shownTariff, "");
  EXPECT_EQ(r.Razdel61->Store.Value(0, "П61_%"), "0.0");
}

// Table 2's accrual codes are typed by hand: each field's own button empties it (a user's edit),
// its "Начисления" button does nothing and is shown disabled.
TEST_F(FssCalc16bWindow, AccrualCodesEmptiedByTheirButtons) {
  fss::TFssReport &r = *Form;
  for (const char *n : {"1", "8", "10", "14"}) {
    r.CellPut(std::string("T2NS") + n, "2000");
    r.Modified = false;
    ClickButton(&r, std::string("BitBtnNS") + n + "Clear");
    EXPECT_EQ(r.Cell(std::string("T2NS") + n), "") << n;
    EXPECT_TRUE(r.Modified) << n;
    EXPECT_FALSE(r.Control(std::string("ButtonNS") + n)->isEnabled()) << n;
  }
  EXPECT_EQ(r.Control("BitBtnNS9Clear"), nullptr);
}

// Step 1 of the check: an empty cipher becomes "000" and then fails check E. The title is read
// trimmed: a subordination code and a branch's number loaded with blanks around them (or of
// blanks alone) are judged by their text, not by the blanks.
TEST_F(FssCalc16bWindow, CheckNormalisesTheCipher) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "09");
  r.TitleSet("Шифр1", "");
  r.TitleSet("ЖЕН", "");
  r.TitleSet("Kod_Podch", " 01011 ");
  r.TitleSet("ОБСП", "   ");
  std::string failed;
  User().In("Внимание").Answer(mrOK).In("Ошибки").Then([&failed](QDialog *D) {
    failed = QtToCp(D->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText());
    D->done(mrCancel);
  });
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(r.Title("Шифр1"), "000");
  EXPECT_EQ(r.Title("ЖЕН"), "0");
  EXPECT_NE(failed.find("НЕВЕРЕН"), std::string::npos) << failed;
  EXPECT_EQ(failed.find("подчиненности"), std::string::npos) << failed;
  EXPECT_EQ(failed.find("обособленного подразделения"), std::string::npos) << failed;
}

TEST_F(FssCalc16bWindow, CheckRefusesTheHalfYearAndCountsPages) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "06");
  User().In("Внимание").Answer(mrOK).In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(RunEdition().Ratios == nullptr);
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(r.Title("СТЦ"), "5");
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T2ok"))->setChecked(true);
  static_cast<QCheckBox *>(r.Control("CheckBoxR2T61ok"))->setChecked(true);
  EXPECT_EQ(PageCount(r), 7);
}

namespace {

// Пров&ерить pressed: the lines of the errors box.
std::vector<std::string> CheckErrorLines(fss::TFssReport &R) {
  std::vector<std::string> lines;
  TScriptedUser::Get().In("Внимание").Answer(mrOK).In("Ошибки").Then([&lines](QDialog *D) {
    const QString text = D->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText();
    for (const QString &l : text.split(u'\n'))
      lines.push_back(QtToCp(l));
    D->done(mrCancel);
  });
  ClickButton(&R, "BitBtnCheck");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  return lines;
}

} // namespace

// Пров&ерить shows the errors as the listing writes them: a value longer than its column wraps
// onto further lines, each with the verdict; the value line under fixed label rows keeps its
// last 28 characters.
TEST_F(FssCalc16bWindow, CheckListingWrapsOrCutsLongValues) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "09");
  r.TitleSet("Kod_Podch", "1234567890123456789012345678901234");
  r.CellTextSet("T1s1c3", "1234567890123456789012345678901.00");
  const std::vector<std::string> lines = CheckErrorLines(r);
  const auto has = [&lines](const std::string &L) {
    return std::find(lines.begin(), lines.end(), L) != lines.end();
  };
  const std::string left = "  ¦       ¦";
  for (const std::string &l :
       {left + "1234567890123456789012345678¦= ¦                              ¦ОШИБКА",
        left + "                      901.00¦  ¦                              ¦ОШИБКА",
        left + "7890123456789012345678901234¦= ¦НЕ 5 ЦИФР                     ¦ОШИБКА"})
    EXPECT_TRUE(has(l)) << l;
  // No line runs wider than the separator.
  for (const std::string &l : lines)
    EXPECT_LE(l.size(), 83u) << l;
}

// Пров&ерить on table 3.1: a row whose surname is a blank still names somebody, so its
// citizenship must be above 0; only a row with all three names empty is free of it.
TEST_F(FssCalc16bWindow, CheckTableThreeOneNamesAsStored) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "09");
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T31ok"))->setChecked(true);
  r.RowList("R1T31")->Store.Add({" ", "", "", "", "", ""});
  r.RowList("R1T31")->Store.Add({"", "", "", "", "", ""});
  const std::vector<std::string> lines = CheckErrorLines(r);
  const auto at = [&lines](const std::string &Start) {
    return std::find_if(lines.begin(), lines.end(),
                        [&Start](const std::string &L) { return L.starts_with(Start); });
  };
  const auto first = at("2 ¦       ¦Таб.3.1 стр.1 гр.5");
  ASSERT_NE(first, lines.end());
  ASSERT_NE(first + 1, lines.end());
  EXPECT_EQ(*(first + 1),
            "  ¦       ¦" + std::string(28, ' ') + "¦> ¦0" + std::string(29, ' ') + "¦ОШИБКА");
  EXPECT_EQ(at("2 ¦       ¦Таб.3.1 стр.2 гр.5"), lines.end());
}

// After a header click has sorted table 6.1, the check names each row by the line the list
// shows it on, the number the print gives it, not by the order of adding.
TEST_F(FssCalc16bWindow, CheckNumbersTableSixOneAsTheListShowsIt) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "09");
  static_cast<QCheckBox *>(r.Control("CheckBoxR2T61ok"))->setChecked(true);
  fss::TRazdel61 &t61 = *r.Razdel61;
  std::vector<std::string> bad(16), good(16);
  bad[0] = "0301234567";
  bad[4] = "10.00";
  bad[5] = "20.00";
  good[0] = "0201234567";
  good[4] = "100.00";
  good[5] = "50.00";
  t61.Store.Add(bad);
  t61.Store.Add(good);
  t61.Show();
  // The rows whose check 2 failed, by the number the listing gives them; the page count is
  // set (and told) at the first run only.
  const auto failed = [&r](bool First) {
    std::vector<std::string> lines;
    if (First)
      TScriptedUser::Get().In("Внимание").Answer(mrOK);
    TScriptedUser::Get().In("Ошибки").Then([&lines](QDialog *D) {
      for (const QString &l :
           D->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText().split(u'\n'))
        lines.push_back(QtToCp(l));
      D->done(mrCancel);
    });
    ClickButton(&r, "BitBtnCheck");
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    std::string rows;
    for (const std::string &l : lines)
      for (const char *n : {"1", "2"})
        if (l.starts_with("2 ¦       ¦Табл.6.1 стр." + std::string(n) + " гр.6"))
          rows += n;
    return rows;
  };
  EXPECT_EQ(failed(true), "1");
  t61.SortToggle(0);
  ASSERT_EQ(QtToCp(t61.List->item(1, 1)->text()), "0301234567");
  EXPECT_EQ(failed(false), "2");
  EXPECT_EQ(t61.Rows().at(1).at(0), "0301234567");
}

// Печать runs the check first: a refused check writes no FSS4.RTF and starts no viewer; past
// the check the pages of the window's ticks, with the patents and their totals line, go to
// the viewer.
TEST_F(FssCalc16bWindow, PrintRunsTheCheckFirst) {
  fss::TFssReport &r = *Form;
  const std::string viewed = Tmp / "started", rtf = Job + "FSS4.RTF";
  PrintReady();
  r.TitleSet("ПЕР", "06");
  User().In("Внимание").Answer(mrOK).In("Внимание!").Answer(mrCancel);
  ClickButton(&r, "BitBtnRtf");
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_FALSE(OsFileExists(rtf));
  r.TitleSet("ПЕР", "09");
  for (const char *tick : {"CheckBoxR1T45ok", "CheckBoxR2T10ok"})
    static_cast<QCheckBox *>(r.Control(tick))->setChecked(true);
  fss::TFssRowList *patents = r.RowList("R1T45");
  patents->Store.Add(
      {"7700123", "Ремонт обуви", "05", "20160701", "", "250.00", "", "250.00", "", ""});
  patents->Show();
  User().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrOK);
  ClickButton(&r, "BitBtnRtf");
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewed); }, 5000));
  EXPECT_NE(FileBytes(viewed).find("FSS4.RTF"), std::string::npos);
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007"}));
  // Each page on a sheet of its own.
  EXPECT_EQ(TOffice::Sheets(rtf), 7);
  // The fund's two code boxes beside "Данный расчет представлен (код)" left empty.
  EXPECT_EQ(fss::FundCodeBoxesOf(FileBytes(rtf)), (std::vector<std::string>{"", ""}));
  // Table 4.3's head rows 2 and 3 one 6-pt run each, their continued cells too.
  EXPECT_EQ(fss::HeadLooksOf(FileBytes(rtf), "Таблица 4.3", "всего с начала расчетного периода",
                             "3 месяц"),
            std::vector<std::string>(15, "qc fs12"));
  // So are table 6's second head row, table 7's two and table 10's rows 2 and 3.
  fss::HeadLooksExpect(FileBytes(rtf),
                       {{"Таблица 6", "1 месяц", "3 месяц", "qc fs12", 6},
                        {"Таблица 7", "Наименование показателя", "3\\cell", "qc fs12", 14},
                        {"Таблица 10", "всего\\cell", "4 класс", "qc fs14", 15}});
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Таблица 4.3"},
                                      {"Итого выплат", "250.00", "250.00"},
                                      {"Таблица 6"},
                                      {"Таблица 7"},
                                      {"Таблица 10"}}),
            "");
}

// The lists of section I: rows by the n-th item of each key, a key with fewer items leaving
// its cells empty; saved in the order shown; a patent's dates stored as YYYYMMDD.
TEST_F(FssCalc16bWindow, ForeignWorkersAndPatentsLoadAndSaveByRow) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  for (const char *s : {"ИВАНОВ", "ПЕТРОВ", "СИДОРОВ"})
    card.ItemAdd("П3_1_Ф", s);
  for (const char *n : {"ИВАН", "ПЁТР"})
    card.ItemAdd("П3_1_И", n);
  card.ItemAdd("П45_н", "77001");
  card.ItemAdd("П45_д1", "20160701");
  card.ItemAdd("П45_У", "300.5");
  r.LoadFields(card);
  fss::TFssRowList *workers = r.RowList("R1T31");
  fss::TFssRowList *patents = r.RowList("R1T45");
  ASSERT_TRUE(workers && patents);
  ASSERT_EQ(workers->Store.Count(), 3);
  EXPECT_EQ(workers->Store.Value(2, "П3_1_И"), "");
  // The start date in the form's column 4, after the picture's column 0.
  EXPECT_EQ(QtToCp(patents->List->item(0, 4)->text()), "01.07.2016");
  EXPECT_EQ(patents->Store.Value(0, "П45_У"), "300.50");
  EXPECT_EQ(patents->Store.Value(0, "П45_у"), "0.00");
  // Edited in its dialog: the date typed as shown comes back stored.
  patents->List->selectRow(0);
  User().In("FormPatent").Then([](QDialog *d) {
    TypeInto(d, "EditSDate2", "31.12.2016");
    ClickButton(d, "BitBtnOK");
  });
  patents->Edit();
  EXPECT_EQ(patents->Store.Value(0, "П45_д2"), "20161231");
  EXPECT_TRUE(r.Modified);
  TLxBase saved;
  r.SaveFields(saved);
  EXPECT_EQ(saved.FieldGet("П45_д1", ""), "20160701");
  EXPECT_EQ(saved.FieldGet("П45_д2", ""), "20161231");
  std::vector<std::string> surnames;
  for (const auto &row : workers->Rows())
    surnames.push_back(row[0]);
  EXPECT_EQ(surnames, (std::vector<std::string>{"ИВАНОВ", "ПЕТРОВ", "СИДОРОВ"}));
}

// The patent dialog that the list's Add opens: "<" stands right of the total and the previous
// period, between the two.
TEST_F(FssCalc16bWindow, PatentDialogsCalcButtonBetweenTotalAndPreviousPeriod) {
  bool looked = false;
  User().In("FormPatent").Then([&looked](QDialog *d) {
    const auto box = [d](const char *Name) {
      QWidget *w = ChildNamed(d, Name);
      return QRect(w->mapTo(d, QPoint(0, 0)), w->size());
    };
    const QRect calc = box("ButtonCalc"), total = box("EditSumVsego"), before = box("EditBefore");
    EXPECT_GE(calc.left(), total.right());
    EXPECT_GT(calc.center().y(), total.center().y());
    EXPECT_LT(calc.center().y(), before.center().y());
    looked = true;
    ClickButton(d, "BitBtnCancel");
  });
  Form->RowList("R1T45")->ButtonAdd->click();
  EXPECT_TRUE(looked);
}

// The section I lists sort by their first columns from the start (the patents by the start
// date as a date), a header click turns a column's sort off; the totals line counts the rows
// and sums the numbers; a list just read has no row selected.
TEST_F(FssCalc16bWindow, ListsSortedTotalledAndKeyed) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  fss::ForeignWorkersAdd(card);
  for (const char *d : {"20161001", "20160701"}) {
    card.ItemAdd("П45_н", "77");
    card.ItemAdd("П45_д1", d);
    card.ItemAdd("П45_1", "12.5");
  }
  r.LoadFields(card);
  fss::TFssRowList &workers = *r.RowList("R1T31"), &patents = *r.RowList("R1T45");
  EXPECT_EQ(workers.Store.Value(0, "П3_1_Ф"), "ИВАНОВ");
  EXPECT_EQ(patents.Store.Value(0, "П45_д1"), "20160701");
  EXPECT_EQ(workers.Selected(), -1);
  EXPECT_FALSE(workers.ButtonEdit->isEnabled());
  const auto total = [](const fss::TFssRowList &L, size_t Column) {
    return L.TotalsShown().at(Column);
  };
  EXPECT_EQ(total(workers, 0), "2");
  EXPECT_EQ(total(workers, 5), "1503");
  EXPECT_EQ(total(patents, 7), "25.00");
  // A copy of the selected row is added; the selection stays on the row it was on.
  workers.List->selectRow(1);
  User().In("FormSmall").Then([](QDialog *d) {
    TypeInto(d, "EditName0", "АБРАМОВ");
    TypeInto(d, "EditName1", "ИВАН");
    ClickButton(d, "BitBtnOK");
  });
  workers.Add();
  ASSERT_EQ(workers.Store.Count(), 3);
  EXPECT_EQ(workers.Store.Value(0, "П3_1_Ф"), "АБРАМОВ");
  EXPECT_EQ(workers.Store.Value(0, "П3_1_Г"), "643");
  EXPECT_EQ(workers.Store.Value(workers.Selected(), "П3_1_Ф"), "ПЕТРОВ");
  // Unsorted by the surname (the names still sort): a new row with the first name after the
  // others' stays last.
  workers.SortToggle(0);
  workers.List->clearSelection();
  User().In("FormSmall").Then([](QDialog *d) {
    TypeInto(d, "EditName0", "ААА");
    TypeInto(d, "EditName1", "ЯЯЯ");
    TypeInto(d, "EditGrazhdan", "156");
    ClickButton(d, "BitBtnOK");
  });
  QTest::keyClick(workers.List, Qt::Key_Insert);
  ASSERT_EQ(workers.Store.Count(), 4);
  EXPECT_EQ(workers.Store.Value(3, "П3_1_Ф"), "ААА");
  // With a modifier the keys do nothing.
  workers.List->selectRow(3);
  QTest::keyClick(workers.List, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(workers.Store.Count(), 4);
  User().In("Внимание!").Answer(mrOK);
  QTest::keyClick(workers.List, Qt::Key_Delete);
  EXPECT_EQ(workers.Store.Count(), 3);
  EXPECT_EQ(total(workers, 0), "3");
  // Table 6.1 keeps the order of adding until a header is clicked; column 4 sorts as numbers.
  fss::TRazdel61 &t61 = *r.Razdel61;
  t61.Store.Add({"0301234567", "", "", "10", "100.00"});
  t61.Store.Add({"0201234567", "", "", "9", "50.50"});
  t61.Show();
  EXPECT_EQ(t61.Store.Value(0, "П61_ФСС"), "0301234567");
  EXPECT_EQ(total(t61, 0), "2");
  EXPECT_EQ(total(t61, 4), "150.50");
  t61.SortToggle(3);
  EXPECT_EQ(t61.Store.Value(0, "П61_Ч"), "9");
  // Amounts and counts stand on the right: the patents' sums, and 6.1 from its count on.
  const auto rightAt = [](const fss::TFssRowList &L) {
    std::string marks;
    const int first = L.Columns.PictureColumn ? 1 : 0;
    for (size_t c = 0; c < L.Columns.Captions.size(); ++c)
      marks += L.List->item(0, first + int(c))->textAlignment() & Qt::AlignRight ? 'R' : 'L';
    return marks;
  };
  EXPECT_EQ(rightAt(workers), "LLLLLL");
  EXPECT_EQ(rightAt(patents), "LLLLLRRRRR");
  EXPECT_EQ(rightAt(t61), "LLLRRRRRRRRRRRRR");
}

// The buttons that copy a cell take its text as it stands; an empty one stays empty.
TEST_F(FssCalc16bWindow, CopyButtonsTakeTheTextAsItStands) {
  fss::TFssReport &r = *Form;
  struct TCase {
    const char *Button, *Source, *Target, *Text;
  };
  for (const TCase &c : {TCase{"ButtonR1T2s16c2", "T2s15c4", "T2s16c4", ""},
                         TCase{"ButtonR1T2s16c2", "T2s15c5", "T2s16c5", "12.5"},
                         TCase{"ButtonR1T5s9c2", "T5s1c12", "T5s9c12", ""},
                         TCase{"ButtonR2T8s7c2", "T8s8c4", "T8s7c4", ""},
                         TCase{"ButtonR2T8s11c2", "T8s10c4", "T8s11c4", ""},
                         TCase{"ButtonR2T8s11c2", "T8s10c4", "T8s11c4", "3.5"}}) {
    r.CellTextSet(c.Source, c.Text);
    r.CellTextSet(c.Target, "1.00");
    static_cast<QPushButton *>(fss::FormControl(r, c.Button))->click();
    EXPECT_EQ(r.Cell(c.Target), c.Text) << c.Button << " " << c.Target;
  }
}

// The row buttons as the user clicks them: each writes its cells from the texts typed, the
// previous-period cells only while "Выполнять расчет..." is ticked, and table 6's "<" puts the
// cursor into the cell it wrote where table 3's leaves it on the button.
TEST_F(FssCalc16bWindow, RowButtonsClickedOverTypedCells) {
  fss::TFssReport &r = *Form;
  r.resize(1366, 768);
  r.show();
  using TCells = std::vector<std::pair<const char *, const char *>>;
  const struct {
    const char *Name, *Button;
    bool BefOK;
    TCells Typed, Expected;
    const char *Focus; // the control with the cursor afterwards; empty: the button
  } cases[] = {
      {"table 3 row 5 since the start",
       "ButtonR1T3s5c3",
       false,
       {{"T3s5B", "10.5"}, {"T3s5c4", "1.25"}, {"T3s5c5", "2"}, {"T3s5c6", ""}},
       {{"T3s5c3", "13.75"}},
       ""},
      {"table 9 row 4 counts",
       "ButtonR2T9s4c2",
       false,
       {{"T9s1c3", "3"}, {"T9s3c3", "2"}},
       {{"T9s4c3", "5"}},
       ""},
      {"table 4.1 over an empty row 1",
       "ButtonR1T43s3c2",
       false,
       {{"T43s1c3", ""}, {"T43s2c3", "10.00"}},
       {{"T43s3c3", "100.00"}},
       ""},
      {"table 4.1 both empty",
       "ButtonR1T43s3c2",
       false,
       {{"T43s1c3", ""}, {"T43s2c3", ""}},
       {{"T43s3c3", "0.00"}},
       ""},
      {"table 4.1 share",
       "ButtonR1T43s3c2",
       false,
       {{"T43s1c3", "200.00"}, {"T43s2c3", "50.00"}},
       {{"T43s3c3", "25.00"}},
       ""},
      {"table 7 balance at zero",
       "ButtonR2T7s9c2",
       false,
       {{"T7s8c3", "100.00"}, {"T7s18c3", "100.00"}},
       {{"T7s9c3", "0.00"}, {"T7s19c3", "0.00"}, {"T7s20c3", "0.00"}},
       ""},
      {"table 3 row 4 without the previous period",
       "ButtonR1T3s4c2",
       false,
       {{"T3s1c3", "5.00"}, {"T3s2c3", "1.00"}, {"T3s1B", "9.00"}, {"T3s4B", "7.00"}},
       {{"T3s4c3", "4.00"}, {"T3s4B", "7.00"}},
       ""},
      {"table 3 row 4 with it",
       "ButtonR1T3s4c2",
       true,
       {{"T3s1B", "9.00"}, {"T3s2B", "1.5"}, {"T3s3B", ""}, {"T3s4B", "7.00"}},
       {{"T3s4B", "7.50"}},
       ""},
      {"table 6 row 3 without the previous period",
       "ButtonR2T6s3k2",
       false,
       {{"T6s1k3", "5.00"}, {"T6s2k3", "1.00"}, {"T6s1kB", "9.00"}, {"T6s3kB", "7.00"}},
       {{"T6s3k3", "4.00"}, {"T6s3kB", "7.00"}},
       ""},
      {"table 6 row 3 with it",
       "ButtonR2T6s3k2",
       true,
       {{"T6s1kB", "9.00"}, {"T6s2kB", "1.00"}, {"T6s3kB", "7.00"}},
       {{"T6s3kB", "8.00"}},
       ""},
      {"table 6 row 2 since the start",
       "ButtonR2T6s2k3",
       false,
       {{"T6s2kB", "1.00"}, {"T6s2k4", "2"}, {"T6s2k5", ""}, {"T6s2k6", "0.5"}},
       {{"T6s2k3", "3.50"}},
       "EditR2T6s2k3"},
      {"table 1 quarter of row 2",
       "ButtonR1T1s2c1d2",
       false,
       {{"T1s2c1Sym1", "1"}, {"T1s2c1Sym2", "2.5"}, {"T1s2c1Sym3", ""}},
       {{"T1s2c1d2", "3.50"}},
       ""},
  };
  for (const auto &c : cases) {
    r.CheckBoxBefOK->setChecked(c.BefOK);
    for (const auto &[key, text] : c.Typed)
      r.CellTextSet(key, text);
    auto *button = static_cast<QPushButton *>(fss::FormControl(r, c.Button));
    ASSERT_NE(button, nullptr) << c.Name;
    fss::FormTabOf(r, button);
    button->setFocus();
    button->click();
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(r.Cell(key), value) << c.Name << " " << key;
    QWidget *focus = QApplication::focusWidget();
    EXPECT_EQ(focus ? QtToCp(focus->objectName()) : std::string(),
              *c.Focus ? std::string(c.Focus) : std::string(c.Button))
        << c.Name;
  }
}

// Table 7's balance and its parts keep the decimals of the texts they come from; the arrears
// are put in two decimals, an empty one "0.00".
TEST_F(FssCalc16bWindow, TableSevenDebtsAsComputed) {
  fss::TFssReport &r = *Form;
  const struct {
    const char *Button;
    std::vector<std::pair<const char *, const char *>> Typed, Expected;
  } cases[] = {
      {"ButtonR2T7s10c2",
       {{"T7s8c3", "2"}, {"T7s18c3", "5"}},
       {{"T7s10c3", "3"}, {"T7s11c3", "0.00"}}},
      {"ButtonR2T7s9c2",
       {{"T7s8c3", "2"}, {"T7s18c3", "5"}},
       {{"T7s9c3", "3"}, {"T7s19c3", "0.00"}, {"T7s20c3", "0.00"}}},
      {"ButtonR2T7s19c2",
       {{"T7s8c3", "12"}, {"T7s18c3", "2"}, {"T7s2c1Sym3", "14"}},
       {{"T7s19c3", "10"}, {"T7s9c3", "0.00"}, {"T7s20c3", "0.00"}}},
  };
  for (const auto &c : cases) {
    for (const auto &[key, text] : c.Typed)
      r.CellTextSet(key, text);
    static_cast<QPushButton *>(fss::FormControl(r, c.Button))->click();
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(r.Cell(key), value) << c.Button << " " << key;
  }
}

// The next period carries the cells and the lists' totals into their previous-period columns;
// the year's end has no successor.
TEST_F(FssCalc16bWindow, NextPeriodCarriesCellsAndLists) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  r.CellPut("T3s2c3", "30.00");
  r.RowList("R1T45")->Store.Add({"77001", "", "", "", "", "300.00", "10.00"});
  r.RowList("R1T45")->Store.Add({"77002", "", "", "", "", "", "20.00"});
  r.Razdel61->Store.Add({"0201234567", "", "", "1", "500.00", "50.00"});
  // Cells the move does not carry stay as they stand: "3.5" typed, an empty one empty.
  fss::CellEdit(&r, "T8s1c4")->setText(QStringLiteral("3.5"));
  User().In("Внимание!").Answer(mrOK);
  ReportEdition().NextPeriod(r, true);
  EXPECT_EQ(r.PeriodCode(), "09");
  EXPECT_EQ(r.Cell("T8s1c4"), "3.5");
  EXPECT_EQ(r.Cell("T9s1c3"), "");
  EXPECT_EQ(r.Cell("T3s2B"), "30.00");
  EXPECT_EQ(r.RowList("R1T45")->Store.Value(0, "П45_у"), "300.00");
  EXPECT_EQ(r.RowList("R1T45")->Store.Value(1, "П45_у"), ""); // an empty total empties it
  EXPECT_EQ(r.Razdel61->Store.Value(0, "П61_у"), "500.00");
  EXPECT_EQ(r.Razdel61->Store.Value(0, "П61_и"), "50.00");
  EXPECT_TRUE(r.BitBtnCancel->isEnabled());
  // The move only prepares the window: the report is not marked changed.
  EXPECT_FALSE(r.Modified);
  r.TitleSet("ПЕР", "12");
  User().In("Сообщение").Answer(mrOK);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(r.PeriodCode(), "12");
}

// The question names both periods between quotes, the empty first item as two quotes;
// Отменить leaves the window as it was, Установить moves the empty item to "03" and starts the
// correction number anew.
TEST_F(FssCalc16bWindow, NextPeriodAskedFromTheEmptyItem) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "");
  r.TitleSet("НКР", "002");
  r.CellPut("T1s2c3", "10.00");
  std::vector<std::string> asked;
  const auto ask = [&asked](int Answer) {
    User().In("Внимание!").Then([&asked, Answer](QDialog *b) {
      asked.push_back(BoxText(b));
      b->done(Answer);
    });
  };
  ask(mrCancel);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(r.PeriodCode(), "");
  EXPECT_EQ(r.Title("НКР"), "002");
  EXPECT_EQ(r.Cell("T1s2B"), "");
  ask(mrOK);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(r.PeriodCode(), "03");
  EXPECT_EQ(r.Title("НКР"), "0");
  EXPECT_EQ(r.Cell("T1s2B"), "10.00");
  const std::string question =
      "\rУстановленный период: \"\"\rСледующий возможный: \"03\"\rУстановить следущий период?\r";
  EXPECT_EQ(asked, (std::vector<std::string>{question, question}));
}

// The move recounts table 6.1's totals: an empty list then counts "0", where one just read
// shows none.
TEST_F(FssCalc16bWindow, NextPeriodRecountsTableSixOne) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  ASSERT_FALSE(r.Razdel61->TotalsShown().empty());
  EXPECT_EQ(r.Razdel61->TotalsShown()[0], "");
  User().In("Внимание!").Answer(mrOK);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(r.PeriodCode(), "09");
  EXPECT_EQ(r.Razdel61->TotalsShown()[0], "0");
}

// The patents' list recounted on the next period as table 6.1's (its empty count "0"), and a
// list sorted by a carried column sorted again by the carried amounts.
TEST_F(FssCalc16bWindow, NextPeriodRecountsThePatentsAndSortsAgain) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  fss::TFssRowList &patents = *r.RowList("R1T45");
  ASSERT_FALSE(patents.TotalsShown().empty());
  EXPECT_EQ(patents.TotalsShown()[0], "");
  fss::TFssRowList &t61 = *r.Razdel61;
  t61.Store.Add({"0201234567", "", "", "1", "100.00", "", "900.00"});
  t61.Store.Add({"0201234568", "", "", "1", "500.00", "", "50.00"});
  t61.SortToggle(6);
  ASSERT_EQ(t61.Rows()[0][0], "0201234568");
  User().In("Внимание!").Answer(mrOK);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(patents.TotalsShown()[0], "0");
  const std::vector<std::vector<std::string>> rows = t61.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "0201234567");
  EXPECT_EQ(rows[0][6], "100.00");
  EXPECT_EQ(rows[1][6], "500.00");
}

// Opened from the register with the half-year's code: the offer moves the report to "09"; the
// title comes from the card, Шифр and section I's ОКВЭД included, the cipher as the card holds
// it until the check pads it.
TEST_F(FssCalc16bWindow, HalfYearOfferedTheNextPeriodOnOpening) {
  Form.reset();
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ФсН", "0101234567"}, {"ФсК", "12011"}, {"Фс1", "71"}});
  TDocValues v = {"4-ФСС", ref, "2016", "06 / ", "0", "20160714", "1"};
  User()
      .In("Внимание!") // the offer
      .Answer(mrOK)
      .In("Внимание!") // the next period's question
      .Answer(mrOK)
      .In("FormMain")
      .Then([](QDialog *d) {
        auto &r = *static_cast<fss::TFssReport *>(d);
        EXPECT_EQ(r.PeriodCode(), "09");
        EXPECT_EQ(r.Title("Шифр1"), "71");
        EXPECT_EQ(r.Title("StrNum"), "0101234567");
        ClickButton(d, "BitBtnOK");
      })
      .In("Внимание") // the page count; every title check passes
      .Answer(mrOK)
      .In("Ошибки") // table 6 has no tariff yet: saved all the same
      .Answer(mrOK);
  ASSERT_TRUE(TestHost().Execute(v));
  EXPECT_EQ(v[dvPeriod], "09 / ");
  const auto card = FixtureCardRead(File(), "Основные");
  EXPECT_EQ(card.at("ПЕР"), "09");
  EXPECT_EQ(card.at("Шифр1"), "071");
  EXPECT_EQ(card.at("СТЦ"), "5");
}

// The offer on opening is made for the 2016 half-year alone; declined, the report opens on
// "06"; the first quarter of 2016 and the half-year of another year open without it.
TEST_F(FssCalc16bWindow, HalfYearOfferDeclinedOrNotMade) {
  Form.reset();
  const std::string ref = CardAdd("Ромашка");
  const struct {
    const char *Year, *Period;
    bool Offered;
  } cases[] = {{"2016", "06 / ", true}, {"2016", "03 / ", false}, {"2017", "06 / ", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Year) + " " + c.Period);
    TDocValues v = {"4-ФСС", ref, c.Year, c.Period, "0", "20160714", "1"};
    if (c.Offered)
      User().In("Внимание!").Answer(mrCancel);
    std::string opened;
    User().In("FormMain").Then([&opened](QDialog *d) {
      opened = static_cast<fss::TFssReport *>(d)->PeriodCode();
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(TestHost().Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
    const std::vector<std::string> shown =
        c.Offered ? std::vector<std::string>{"Внимание!", "Форма-4 ФСС"}
                  : std::vector<std::string>{"Форма-4 ФСС"};
    EXPECT_EQ(User().Captions, shown);
    EXPECT_EQ(opened, std::string(c.Period).substr(0, 2));
    User().Reset();
  }
}

class FssCalc16bRun : public fss::TFssWindowFixture {
protected:
  FssCalc16bRun()
      : TFssWindowFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2016", "09 / ", "0", "20161014", "1"}) {}
};

// Without the address directory the 2016.07 window says so at each build of the address line
// and leaves the line as it was.
TEST_F(FssCalc16bRun, WithoutTheAddressDirectoryTheAddressLineSaysSo) {
  AddressLineWithoutTheDirectoryExpect();
}

// Choosing the organisation the 2016.07 report already has refills its title page and marks it.
TEST_F(FssCalc16bRun, TheSameOrganisationChosenAgainRefillsTheTitlePage) {
  SameOrganisationRefillsExpect();
}

// The 2016.07 run derives the document's file names alone: the names of the system folder's
// reference files and of the address directory's tables stay unset.
TEST_F(FssCalc16bRun, RunDerivesTheDocumentsFileNamesAlone) {
  EXPECT_EQ(RunFileNames(), std::vector<std::string>(12));
}

// Each family of the 2016.07 window's fields as typed and as left: the amounts with a point
// and two decimals, the counts as integers, the rate with one decimal as typed, the other
// rate as typed, the OKVED with a point, the title's numbers padded, the free texts as typed.
TEST_F(FssCalc16bWindow, FieldsTypedAndLeftByTheirFamilies) {
  // The representative's document is typed while it is open.
  static_cast<QComboBox *>(fss::FormControl(*Form, "ComboBoxUpoln"))->setCurrentIndex(1);
  fss::FormTypedAndLeftExpect(*Form, {
                                         {"EditOKVED", "a,1b", "a.1b", "a.1b"},
                                         {"EditR2OKVED", "1,2", "1.2", "1.2"},
                                         {"EditR2T6s5k3", "2.95", "2.9", "2.9"},
                                         {"EditR2T6s5k3", "2", "2", "2"},
                                         {"EditR2T6s5k3", "-2-", "-2", "-2"},
                                         {"EditR2T6s9k3", "1.234", "1.234", "1.234"},
                                         {"EditR2T6s9k3", "-1,5", "-1.5", "-1.5"},
                                         {"EditR1T1s1c3", "12,5", "12.5", "12.50"},
                                         {"EditR1T1s1c3", "1-2.345", "12.34", "12.34"},
                                         {"EditR1T1s1c3", "", "", "0.00"},
                                         {"EditR1T1s2c1Sym1", "5", "5", "5.00"},
                                         {"EditR1T3s1B", "5", "5", "5.00"},
                                         {"EditR1T5s1c5", "", "", "0.00"},
                                         {"EditKolRab", "", "", "0"},
                                         {"EditWomen", "007", "007", "7"},
                                         {"EditInval", "a3", "3", "3"},
                                         {"EditR1T2s1c1", "", "", "0"},
                                         {"EditR1T42s1c3", "", "", "0"},
                                         {"EditR1T5s1c3", "", "", "0"},
                                         {"EditR2T6s7k3", "1.5", "15", "15"},
                                         {"EditR2T8s1c3", "", "", "0"},
                                         {"EditR2T10s1k3", "", "", "0"},
                                         {"EditPromRas", "", "", ""},
                                         {"EditPromRas", "5", "5", "05"},
                                         {"EditNomKorr", "1234", "1234", "234"},
                                         {"EditYear", "16", "16", "0016"},
                                         {"EditR1T1s16c1pn1", "N1/a", "N1/a", "N1/a"},
                                         {"EditNS1", "x1", "x1", "x1"},
                                         {"EditDocUpoln", "d-1", "d-1", "d-1"},
                                     });
}

// A twelve-digit INN is wrong for a legal entity ("Неверная длина" in its hint, beside it and in
// the status line); "Физическое лицо" checks it again as a person's and leaves the KPP
// unchecked with its indicator empty.
TEST_F(FssCalc16bWindow, InnCheckedByThePayersKind) {
  fss::TFssReport &r = *Form;
  r.RadioButtonUL->setChecked(true);
  r.TitleSet("KPP", "770101001");
  r.TitleSet("INN", "500100732259");
  EXPECT_EQ(fss::FormLabel(r, "LabelINNInfo"), "Ошибка");
  EXPECT_EQ(QtToCp(r.EditINN->toolTip()), "Неверная длина");
  EXPECT_EQ(QtToCp(fss::FormControl(r, "LabelINNInfo")->toolTip()), "Неверная длина");
  EXPECT_EQ(fss::FormLabel(r, "LabelKPPInfo"), "Ошибок нет");
  r.RadioButtonFL->setChecked(true);
  EXPECT_EQ(fss::FormLabel(r, "LabelINNInfo"), "Ошибок нет");
  EXPECT_EQ(QtToCp(r.EditINN->toolTip()), "Индивидуальный номер налогоплательщика");
  EXPECT_EQ(fss::FormLabel(r, "LabelKPPInfo"), "");
  EXPECT_EQ(QtToCp(r.EditKPP->toolTip()), "Код причины постановки на учет");
  EXPECT_EQ(QtToCp(r.StatusBarLx->currentMessage()), "Ошибок нет");
}

// The 2016.07 window asks before closing after a value the user typed or the organisation
// dropped, never after a value the program set; "Вернуться" keeps it open on Сохранить.
TEST_F(FssCalc16bRun, CloseAsksAfterTypingOrTheOrganisationDropped) {
  CloseAsksOnlyAfterTheOrganisationExpect();
}

// The 2016.07 form opens with the focus on its tabs.
TEST_F(FssCalc16bRun, OpensWithTheFocusOnItsTabs) { EXPECT_EQ(OpenedFocus(), "PageControl1"); }

// A run logs the document around its window: "Отчет..." with the values and the folders, then
// "Отчет закрыт"; left with Отменить, the values are not logged again.
TEST_F(FssCalc16bRun, RunLogsTheDocumentAroundItsWindow) {
  const std::vector<std::string> lines = CancelledRunLogged("FssCalc16b: ");
  const auto opened = std::find(lines.begin(), lines.end(), "0) Отчет...");
  ASSERT_NE(opened, lines.end());
  ASSERT_GE(lines.end() - opened, 20);
  EXPECT_TRUE(opened[1].starts_with("1) - Организация (G-код): "));
  EXPECT_EQ(opened[3], "0) - Организация: Ромашка");
  EXPECT_EQ(opened[5], "0) - Период: 09 / ");
  EXPECT_EQ(opened[7], "0) - Дата (ГМД):20161014");
  EXPECT_TRUE(opened[9].starts_with("1) PathApplication="));
  EXPECT_TRUE(opened[18].starts_with("1) PathOrdelData="));
  EXPECT_EQ(opened[19], "0) Отчет закрыт");
  EXPECT_TRUE(opened + 20 == lines.end() || !opened[20].starts_with("1) - Организация"));
}

// The 2016.07 import from the window's button logs each person and leaves the change mark
// alone: Отменить after it closes the window without asking.
TEST_F(FssCalc16bRun, ImportLogsEachPersonThenCancelClosesWithoutAsking) {
  const std::string year = Tmp / "Vesk10/Data/2016/", staff = Tmp / "Ordel/Data/2016/";
  std::filesystem::create_directories(OsNativePath(year));
  std::filesystem::create_directories(OsNativePath(staff));
  for (const char *book : {"Ktrf.LXB", "TaxFSS.LXB"})
    ModuleCopy(std::string("System/") + book, System + book);
  ASSERT_TRUE(FundsInitMake(year + "Init.LXB", {{"ФСС", "0.2"}}));
  const std::vector<std::string> pays(12, "1000");
  ASSERT_TRUE(DedUzavMake(year + "DedUzav.LXB", {{"1", "01", {{"ИТ", pays}}, {}, {}},
                                                 {"2", "03", {{"ИТ", pays}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(
      staff + "Main.LXB",
      {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}, {"ФО", "Ильич"}}}));
  WindowHost.LogDefine();
  WindowHost.LogEnable();
  const std::vector<std::string> shown = ImportedThenCancelled(
      [] { User().In("Внимание!").Answer(mrOK).In("Сообщение").Answer(mrOK); });
  WindowHost.LogDisable();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2], "Сообщение");
  // Each person logged with the tariff and the code, named by the personnel card or told
  // missing from it, between the import's opening and closing lines.
  const std::vector<std::string> lines = LoggedLines("FssCalc16b: ");
  const auto from = std::find(lines.begin(), lines.end(), "0) Импорт...");
  ASSERT_NE(from, lines.end());
  EXPECT_EQ(std::vector<std::string>(from, std::min(from + 4, lines.end())),
            (std::vector<std::string>{"0) Импорт...", "0)  (7) Иванов Иван Ильич \"01\" (K=1)",
                                      "0)  Кода (2) нет в БД программы \"ОРДЕЛ\"! \"03\" (K=2)",
                                      "0) Импорт завершен"}));
}

// The import over the funds product's files of 2016 beside the installation, the contribution
// scale and the tariffs from the suite's own books.
class FssCalc16bImport : public FssCalc16bWindow {
protected:
  FssCalc16bImport() {
    std::filesystem::create_directories(OsNativePath(Year));
    std::filesystem::create_directories(OsNativePath(Staff));
    for (const char *book : {"Ktrf.LXB", "TaxFSS.LXB"})
      ModuleCopy(std::string("System/") + book, System + book);
    TestHost().Globals().ProductFoldersSet({"Ordel/Data", "Vesk10/Data"});
    Form->TitleSet("ГОД", "2016");
    Form->TitleSet("ПЕР", "09");
  }
  void Sources(const std::vector<TFundsPerson> &Persons) {
    ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}, {"ФССИНВ", "60"}}));
    ASSERT_TRUE(DedUzavMake(Year + "DedUzav.LXB", Persons));
    ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
  // The notice of the partial import, the end.
  void Import() {
    User().In("Внимание!").Answer(mrOK).In("Сообщение").Answer(mrOK);
    ReportEdition().Import(*Form);
  }
  void Expect(const TValues &Cells, const std::string &What) {
    for (const auto &[key, value] : Cells)
      EXPECT_EQ(Form->Cell(key), value) << What << " " << key;
  }
  const std::string Year = Tmp / "Vesk10/Data/2016/", Staff = Tmp / "Ordel/Data/2016/";
};

// Values of months 1 to 12 from a map of month to value.
std::vector<std::string> Months(const std::map<int, std::string> &Values) {
  std::vector<std::string> m(12);
  for (const auto &[month, v] : Values)
    m[size_t(month - 1)] = v;
  return m;
}

TFundsPerson Person(const std::string &Code, const std::string &Tariff,
                    const std::map<int, std::string> &Pays,
                    std::vector<TFixtureGroup> Groups = {}) {
  return {Code, Tariff, {{"ИТ", Months(Pays)}}, std::move(Groups), {}};
}

// A person whose base since January passes 718000 in the quarter's second month: the excess
// by month, the contribution by the scale (2.9 % up to the limit, then its fixed 20822), the
// sick pay of the "9.1.01.1" groups, tables 6 and 7 after.
TEST_F(FssCalc16bImport, BaseAboveTheLimitFromTheQuartersSecondMonth) {
  fss::TFssReport &r = *Form;
  std::map<int, std::string> pays;
  for (int m = 1; m <= 8; ++m)
    pays[m] = "100000";
  pays[9] = "50000";
  Sources({Person("1", "01", pays,
                  {{"ФССк", "9.1.01.1", "ФСС", Months({{5, "2000"}, {8, "3000"}})},
                   {"ФССк", "2300", "ФСС", Months({{9, "1000"}})}})});
  r.CheckBoxBefOK->setChecked(true);
  r.CellPut("T2s1c4", "5.00");
  r.RowList("R1T31")->Store.Add({"ИВАНОВ"});
  Import();
  const TValues cells = {{"T3s1c3", "850000.00"},  {"T3s1c4", "100000.00"},
                         {"T3s1c5", "100000.00"},  {"T3s1c6", "50000.00"},
                         {"T3s1B", "600000.00"},   {"T3s2c3", "6000.00"},
                         {"T3s2c4", "0.00"},       {"T3s2c5", "3000.00"},
                         {"T3s2c6", "1000.00"},    {"T3s2B", "2000.00"},
                         {"T3s3c3", "126000.00"},  {"T3s3c4", "0.00"},
                         {"T3s3c5", "77000.00"},   {"T3s3c6", "49000.00"},
                         {"T3s3B", "0.00"},        {"T3s4c3", "718000.00"},
                         {"T3s4c5", "20000.00"},   {"T3s4c6", "0.00"},
                         {"T3s4B", "598000.00"},   {"T3s5c3", ""},
                         {"T1s15c1d1", "2000.00"}, {"T1s15c1Sym2", "3000.00"},
                         {"T1s15c1d2", "3000.00"}, {"T1s15c3", "5000.00"},
                         {"T1s2c1d1", "17342.00"}, {"T1s2c1Sym1", "2900.00"},
                         {"T1s2c1Sym2", "580.00"}, {"T1s2c1Sym3", "0.00"},
                         {"T1s2c1d2", "3480.00"},  {"T1s2c3", "20822.00"},
                         {"T1s2B", "17342.00"},    {"T1s15B", "2000.00"},
                         {"T6s1k3", "850000.00"},  {"T6s1kB", "600000.00"},
                         {"T6s2k3", "0.00"},       {"T6s3k6", "50000.00"},
                         {"T6s5k3", "0.2"},        {"T7s2c1Sym1", "200.00"},
                         {"T7s2c1Sym3", "100.00"}, {"T7s2c1d2", "500.00"},
                         {"T7s2c3", "500.00"},     {"T1m2", "2 месяц"},
                         {"T7m3", "3 месяц"},      {"T2s1c4", ""},
                         {"T2s3c5", "X"}};
  Expect(cells, "first");
  EXPECT_EQ(r.RowList("R1T31")->Store.Count(), 0);
  EXPECT_FALSE(r.Modified);
  // Twice: the same, every target emptied first.
  Import();
  Expect(cells, "twice");
}

// The tariff's own rows: "0711" table 3 row 5, "06" row 6, "03" table 6 row 4 with its
// accrual; any other code none of them. A base of exactly 718000 has no excess.
TEST_F(FssCalc16bImport, TariffRowsAndTheLimitItself) {
  fss::TFssReport &r = *Form;
  struct TCase {
    std::string Tariff;
    TValues Cells;
  };
  const std::vector<TCase> cases = {
      {"0711", {{"T3s5c3", "1000.00"}, {"T3s5c4", "1000.00"}, {"T3s6c3", ""}, {"T6s4k3", ""}}},
      {"06", {{"T3s5c3", ""}, {"T3s6c3", "1000.00"}, {"T3s6c4", "1000.00"}, {"T6s4k3", ""}}},
      {"03",
       {{"T3s5c3", ""},
        {"T6s4k3", "900.00"},
        {"T6s4k4", "900.00"},
        {"T6s3k4", "900.00"},
        {"T7s2c1Sym1", "1.08"}}},
      {"02", {{"T3s5c3", ""}, {"T3s6c3", ""}, {"T6s4k3", ""}, {"T7s2c1Sym1", "1.80"}}},
  };
  for (const TCase &c : cases) {
    Sources({Person("1", c.Tariff, {{7, "1000"}}, {{"ТРк", "2010", "ТР", Months({{7, "100"}})}})});
    Import();
    Expect(c.Cells, c.Tariff);
  }
  Sources({Person("1", "01", {{7, "718000"}})});
  Import();
  Expect({{"T3s3c3", "0.00"}, {"T1s2c1Sym1", "20822.00"}, {"T1s2c3", "20822.00"}}, "limit");
  // The first quarter starts from nothing.
  r.TitleSet("ПЕР", "03");
  Sources({Person("1", "01", {{1, "1000"}})});
  Import();
  Expect({{"T1s2c1d1", "0.00"}, {"T1s2c1Sym1", "29.00"}, {"T3s1c3", "1000.00"}}, "03");
}

// Without the tick the previous-period fields stay as typed.
TEST_F(FssCalc16bImport, WithoutTheTick) {
  fss::TFssReport &r = *Form;
  Sources({Person("2", "01", {{6, "100"}, {7, "100"}})});
  r.CheckBoxBefOK->setChecked(false);
  r.CellPut("T3s1B", "7.00");
  r.CellPut("T7s2B", "1.00");
  Import();
  Expect({{"T3s1c3", "200.00"}, {"T3s1B", "7.00"}, {"T7s2B", "1.00"}}, "tick off");
}

// With the tick the previous-period cells take the current texts as they stand: a total the
// user typed without decimals keeps them, an empty one stays empty.
TEST_F(FssCalc16bImport, PreviousPeriodTakesTheTextsAsTheyStand) {
  fss::TFssReport &r = *Form;
  Sources({Person("1", "01", {{7, "100"}})});
  r.CheckBoxBefOK->setChecked(true);
  r.CellTextSet("T1s1c3", "5");
  r.CellTextSet("T1s12c3", "");
  r.CellTextSet("T7s1c3", "12.5");
  r.CellTextSet("T7s13c3", "");
  Import();
  Expect({{"T1s1B", "5"},
          {"T1s12B", ""},
          {"T1s2B", r.Cell("T1s2c1d1")},
          {"T7s1B", "12.5"},
          {"T7s13B", ""}},
         "tick on");
  EXPECT_FALSE(r.Cell("T1s2B").empty());
}

// Table 3's row 4 and table 1's previous-period copies come out of every person's figures, as
// if worked out after each person.
TEST_F(FssCalc16bImport, RowFourAndCopiesAfterTheLastPerson) {
  Sources({Person("1", "01", {{5, "1000"}, {7, "1000"}}),
           Person("2", "01", {{5, "2000"}, {7, "2000"}})});
  Form->CheckBoxBefOK->setChecked(true);
  Import();
  Expect({{"T3s4c3", "6000.00"},
          {"T3s4c4", "3000.00"},
          {"T3s4B", "3000.00"},
          {"T1s2c1d1", "87.00"},
          {"T1s2B", "87.00"},
          {"T1s15B", "0.00"}},
         "two persons");
}

// The persons file or the personnel cards of the year missing: the import is refused.
TEST_F(FssCalc16bImport, MissingSourceLeavesTheWindowAsItWas) {
  fss::TFssReport &r = *Form;
  for (const std::string &missing : {Year + "Init.LXB", Year + "DedUzav.LXB", Staff + "Main.LXB"}) {
    if (missing == Year + "Init.LXB")
      continue;
    Sources({Person("1", "", {{7, "100"}})});
    std::filesystem::remove(OsNativePath(missing));
    fss::ImportRefusedExpect(
        r, "T3s1c3", [&r] { ReportEdition().Import(r); }, missing);
    EXPECT_TRUE(r.BitBtnImport->isEnabled()) << missing;
  }
}

// The rate cell takes the rates card's text as it stands: "Заполни" for a card without the
// item, empty without the card, the import going on with the contributions at 0.00.
TEST_F(FssCalc16bImport, RateAsTheCardGivesItAndNoneWithoutIt) {
  Sources({Person("1", "", {{7, "100"}})});
  ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФССИНВ", "60"}}));
  Import();
  Expect({{"T6s5k3", "Заполни"}, {"T3s1c3", "100.00"}}, "no item");
  std::filesystem::remove(OsNativePath(Year + "Init.LXB"));
  Import();
  Expect({{"T6s5k3", ""}, {"T3s1c3", "100.00"}, {"T7s2c1Sym1", "0.00"}}, "no card");
  EXPECT_EQ(User().Pending(), 0u);
}

// The tariff is looked up on 1 January of the year field as it stands: emptied, no tariff
// matches, so no scale gives a contribution, while the sources of the document's year are read.
TEST_F(FssCalc16bImport, TariffAsOfTheYearFieldsJanuary) {
  Sources({Person("1", "01", {{7, "1000"}})});
  Import();
  Expect({{"T1s2c1Sym1", "29.00"}, {"T3s1c3", "1000.00"}}, "2016");
  Form->TitleSet("ГОД", "");
  Import();
  Expect({{"T1s2c1Sym1", "0.00"}, {"T1s2c3", "0.00"}, {"T3s1c3", "1000.00"}}, "no year");
}

// The XML file of a filled 2016/09 report: the title of a liquidated insurer with a quoted name
// holding "&" and "<", section I with an order that has only its number, a foreign worker and
// a patent, section II with two table 6.1 rows; saved under its prescribed name.
class FssCalc16bXml : public FssCalc16bWindow {
protected:
  void Fill() {
    fss::TFssReport &r = *Form;
    for (const auto &[key, value] : TValues{{"StrNum", "1234567890"},
                                            {"Kod_Podch", "12011"},
                                            {"ГОД", "2016"},
                                            {"ПЕР", "09"},
                                            {"НКР", "000"},
                                            {"INN", "7707083893"},
                                            {"KPP", "010101001"},
                                            {"OGRN", "1027700132195"},
                                            {"Шифр1", "071"},
                                            {"Шифр2", "01"},
                                            {"ЧСЛ", "12"},
                                            {"ЖЕН", "5"},
                                            {"ИНВ", "1"},
                                            {"Upoln", "1"},
                                            {"УЛЧ", "Доверенность № 1"},
                                            {"БОСС", "Петров Петр Петрович"}})
      r.TitleSet(key, value);
    r.EditName->setText(CpToQt("ООО \"Ромашка & <Сын>\""));
    r.ComboBoxLikvid->setCurrentIndex(1);
    for (const auto &[key, value] : TValues{{"T1s1c3", "1234.5"},      {"T1s2c1d1", "580.00"},
                                            {"T1s2c1Sym1", "290.00"},  {"T1s2c3", "870.00"},
                                            {"T1s16c1pn1", "17"},      {"T1s16c1pd1", "14.07.2016"},
                                            {"T1s16c1Sym1", "290.00"}, {"T1s16c3", "0"},
                                            {"T3s1c3", "30000"},       {"T3s1c4", "10000"},
                                            {"T6s1k3", "30000"},       {"T6s3k3", "30000"},
                                            {"T6s3k4", "10000"},       {"T6s4k3", "5000"},
                                            {"T6s5k3", "0.2"},         {"T6s9k3", "0.20"},
                                            {"T7s2c1Sym1", "20.00"},   {"T7s2c3", "60.00"},
                                            {"T7s16c1pn2", "18"},      {"T7s16c1pd2", "14.10.2016"},
                                            {"T7s16c1Sym2", "60.00"}})
      r.CellPut(key, value);
    for (const char *tick : {"CheckBoxR1T31ok", "CheckBoxR1T45ok", "CheckBoxR2T61ok"})
      static_cast<QCheckBox *>(r.Control(tick))->setChecked(true);
    r.RowList("R1T31")->Store.Add({"ЛИ", "ВЭЙ", "", "771234567859", "112-233-445 95", "7"});
    r.RowList("R1T45")->Store.Add({"7700123", "Няня", "12", "20160701", "20161231", "750.00", "",
                                   "250.00", "250.00", "250.00"});
    r.Razdel61->Store.Add(
        fss::Razdel61Normalized({"0201234567", "7701234560", "85.11", "3", "1000", "0", "", "",
                                 "300", "", "300", "", "400", "", "0.2", "0.20"}));
    r.Razdel61->Store.Add(fss::Razdel61Normalized({"0301234567", "7801234564", "85.12", "1"}));
  }
};

TEST_F(FssCalc16bXml, FileMatchesItsGoldenFile) {
  Fill();
  fss::F4GoldenFileCheck(*Form, F4Edition(), Job, "1234567890_2016_09.xml",
                         "forms/fss/FssCalc16b/tests/data/");
}

// The file's window shows its first label, "Заголовок файла", as the build starts.
TEST_F(FssCalc16bXml, WindowShowsTheHeaderLabelFirst) {
  EXPECT_EQ(fss::FormXmlFirstLabelShown(*Form, F4Edition(), Job), "Заголовок файла");
}

// The gauge steps once each part of the file is written, the last after table 6.1's rows, and
// the window shows every step as it is taken.
TEST_F(FssCalc16bXml, GaugeStepsAfterEachPartAndShowsIt) {
  static_cast<QCheckBox *>(Form->Control("CheckBoxR2T61ok"))->setChecked(true);
  Form->Razdel61->Store.Add(fss::Razdel61Normalized({"0201234567", "7701234560", "01.11", "3"}));
  fss::Form2016XmlStepsExpect(*Form, F4Edition(), Job, true, "<F4INFO", true);
}

// The title's KPP: nine places of digits; one with the letters its fifth and sixth places may
// hold goes into the file as typed; an empty or zero one is left out.
TEST_F(FssCalc16bXml, KppWrittenWithItsLetters) { fss::FormXmlKppExpect(*Form, F4Edition(), Job); }

// OGRN, phone and address: left out only when the field holds nothing; a field of blanks
// writes the attribute empty, a value goes out trimmed.
TEST_F(FssCalc16bXml, OgrnPhoneAndAddressLeftOutOnlyWhenEmpty) {
  fss::TFssReport &r = *Form;
  auto *ogrn = qobject_cast<QLineEdit *>(r.Control("EditOGRN"));
  auto *phone = qobject_cast<QLineEdit *>(r.Control("EditTelIsp"));
  ASSERT_TRUE(ogrn && phone);
  const std::pair<const char *, std::vector<std::string>> cases[] = {
      {"", {}},
      {"   ", {" OGRN=\"\"", " PHONE=\"\"", " CADDR=\"\""}},
      {" 12 ", {" OGRN=\"12\"", " PHONE=\"12\"", " CADDR=\"12\""}}};
  for (const auto &[text, attrs] : cases) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    ogrn->setText(CpToQt(text));
    phone->setText(CpToQt(text));
    r.EditARus->setText(CpToQt(text));
    fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(r), "x.xml", Job);
    file.FileBuild();
    std::vector<std::string> found;
    for (const std::string &l : file.Lines)
      if (l.starts_with("  <TITLE "))
        for (const char *name : {" OGRN=\"", " PHONE=\"", " CADDR=\""})
          if (const size_t at = l.find(name); at != std::string::npos)
            found.push_back(l.substr(at, l.find('"', at + std::strlen(name)) + 1 - at));
    EXPECT_EQ(found, attrs);
  }
}

// A report with every field empty, no period, no representative and every box clear: the
// title keeps only its always-written attributes, section I has none and section II only the
// tariff.
TEST_F(FssCalc16bXml, EmptyReportWritesOnlyTheAlwaysWrittenAttributes) {
  fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(*Form), "x.xml", Job);
  file.FileBuild();
  EXPECT_EQ(file.Lines,
            (std::vector<std::string>{
                "<?xml version=\"1.0\" encoding=\"windows-1251\"?>", "<?F4FORM version=\"0.9\"?>",
                "<F4REPORT xmlns=\"http://fz122.fss.ru\" "
                "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema-instance\" "
                "xsd:schemaLocation=\"http://fz122.fss.ru/doc/f4form_2016.xsd\">",
                "  <TITLE REG_NUM=\"\" KPS_NUM=\"\" YEAR_NUM=\"0\" QUART_NUM=\"00\" NAME=\"\" "
                "INN=\"\" TaxType=\"\" T1R1C2=\"0\" CEO=\"\" CRE_DATE=\"2016-10-14\"/>",
                "  <F4INF1/>", "  <F4INFO RATE_MIS=\"0.0\"/>", "</F4REPORT>"}));
}

// The accreditation and surcharge dates: read trimmed, so a blank before the date does not
// shift its parts; a field of blanks writes no date.
TEST_F(FssCalc16bXml, DatesReadTrimmedAndLeftOutWhenBlank) {
  fss::TFssReport &r = *Form;
  const struct {
    const char *Typed, *Accredited, *Surcharge;
  } cases[] = {{" 01.02.2016", " IT_ACC_DT=\"2016-02-01\"", " INC_DATE=\"2016-02-01\""},
               {"   ", "", ""},
               {"", "", ""}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("\"") + c.Typed + "\"");
    r.CellTextSet("T42s5c3", c.Typed);
    r.CellTextSet("T6s8k3", c.Typed);
    fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(r), "x.xml", Job);
    file.FileBuild();
    std::string accredited = "missing", surcharge = "missing";
    for (const std::string &l : file.Lines) {
      const auto attr = [&l](const std::string &Name) {
        const size_t at = l.find(Name);
        return at == std::string::npos ? std::string()
                                       : l.substr(at, l.find('"', at + Name.size()) + 1 - at);
      };
      if (l.starts_with("  <F4INF1"))
        accredited = attr(" IT_ACC_DT=\"");
      else if (l.starts_with("  <F4INFO"))
        surcharge = attr(" INC_DATE=\"");
    }
    EXPECT_EQ(accredited, c.Accredited);
    EXPECT_EQ(surcharge, c.Surcharge);
  }
}

// Section I's children: the payment orders by their number or date (a field of blanks counts),
// each list only while its tick is on; without any, the element closes itself.
TEST_F(FssCalc16bXml, SectionOneChildrenByTheirTicks) {
  fss::TFssReport &r = *Form;
  r.RowList("R1T31")->Store.Add({"ЛИ", "ВЭЙ", "", "", "", "156"});
  r.RowList("R1T45")->Store.Add({"7700123", "", "", "20160701", "", "", "", "", "", ""});
  struct TCase {
    const char *Name;
    std::vector<const char *> Ticks;
    const char *OrderNumber;
    std::vector<std::string> Children; // the element names under F4INF1, in order
  };
  const TCase cases[] = {
      {"only an order's number", {}, "5", {"PAYM_ORDER"}},
      {"an order's number of blanks", {}, "  ", {"PAYM_ORDER"}},
      {"foreign workers with their tick off", {"CheckBoxR1T45ok"}, "", {"F4PAT"}},
      {"both lists", {"CheckBoxR1T31ok", "CheckBoxR1T45ok"}, "", {"F4INOST", "F4PAT"}},
      {"neither", {}, "", {}},
  };
  for (const TCase &c : cases) {
    for (const char *tick : {"CheckBoxR1T31ok", "CheckBoxR1T45ok"})
      static_cast<QCheckBox *>(r.Control(tick))
          ->setChecked(std::find(c.Ticks.begin(), c.Ticks.end(), std::string(tick)) !=
                       c.Ticks.end());
    r.CellTextSet("T1s16c1pn1", c.OrderNumber); // as typed
    fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(r), "x.xml", Job);
    file.FileBuild();
    std::vector<std::string> children;
    std::string section;
    for (const std::string &l : file.Lines) {
      if (l.starts_with("  <F4INF1"))
        section = l;
      else if (!section.empty() && l.starts_with("    <"))
        children.push_back(l.substr(5, l.find(' ', 5) - 5));
      else if (!section.empty())
        break;
    }
    EXPECT_EQ(children, c.Children) << c.Name;
    EXPECT_EQ(section.ends_with("/>"), c.Children.empty()) << c.Name << ": " << section;
  }
  EXPECT_EQ(fss::F4FileName("1234567890", "2016", ""), "1234567890_2016_.xml");
}

// XML-Файл keeps its button off while the file's window is open, then gives the focus back to
// the field that had it.
TEST_F(FssCalc16bXml, ButtonOffWhileTheFileWindowIsOpen) {
  fss::TFssReport &r = *Form;
  r.TitleSet("StrNum", "0101234567");
  r.TitleSet("ГОД", "2016");
  r.TitleSet("ПЕР", "09");
  QWidget *button = r.Control("BitBtnXml");
  ASSERT_NE(button, nullptr);
  r.EditName->setFocus();
  bool enabledWhileOpen = true;
  User().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrOK).In("SpisXml").Then([&](QDialog *w) {
    enabledWhileOpen = button->isEnabled();
    auto *file = static_cast<TFormEFFile *>(w);
    ASSERT_TRUE(QTest::qWaitFor(
        [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
    ClickButton(w, "BitBtnCancel");
  });
  ClickButton(&r, "BitBtnXml");
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_FALSE(enabledWhileOpen);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(r.focusWidget(), r.EditName);
}

// Закрыть while the file is built: the file is built to its end, then the one-button box
// "Отмена" tells of the cancellation.
TEST_F(FssCalc16bXml, CloseDuringTheBuildToldByTheCancelBox) {
  fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(*Form), "x.xml", Job);
  std::vector<TPromptCall> boxes;
  PromptHandlerSet([&boxes](const TPromptCall &Call) {
    boxes.push_back(Call);
    return Call.Buttons == TPromptButtons::Cancel ? mrCancel : mrOK;
  });
  QTimer::singleShot(0, &file, [&file] { file.BitBtnCancelClick(); });
  file.FileBuild();
  LxMsgInstall();
  ASSERT_FALSE(file.Lines.empty());
  EXPECT_EQ(file.Lines.back(), "</F4REPORT>");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Buttons, TPromptButtons::Cancel);
  EXPECT_EQ(boxes[0].Caption, "Внимание");
  EXPECT_EQ(boxes[0].Button1, "Отмена");
  EXPECT_EQ(boxes[0].Text, "\rФормирование сведений ОТМЕНЕНО!\r");
}

// A new report opens with its cells empty (only the three title exits run) and keeps them so
// through its check: saved, an untouched cell leaves no item; the tariff typed "2" stays "2".
TEST_F(FssCalc16bChange, NewReportOpensAndSavesItsCellsEmpty) {
  fss::FormOpensAndSavesEmpty(TestHost(), {"4-ФСС", "", "2016", "09 / ", "0", "20161014", "1"},
                              File(),
                              {.Cells = {"T1s1c3", "T10s1k3"},
                               .Shown = {"", "0"},
                               .Tariff = "T6s5k3",
                               .Absent = "T1s1c3",
                               .Boxes = {"Внимание", "Ошибки"}});
}

// The 2016.07 form's signer is the card's sender only: nobody while the card names none, not
// its head.
using FssCalc16bRunSigner = fss::TSignerCase<FssCalc16bRun>;
TEST_F(FssCalc16bRunSigner, SignerIsTheCardsSenderOnly) {
  EXPECT_EQ(SignersShown(TestHost(), Values), (std::vector<std::string>{"", "Петров Петр"}));
}

// The 2016.07 form reads the legal form and the signer's place as the integers their stored
// texts begin with, as they stand: " 1" is the legal entity.
TEST_F(FssCalc16bWindow, LegalFormAndSignerReadAsStored) {
  fss::LegalFormAndSignerReadAsStoredExpect(*Form);
}

// The 2016.07 lists take Insert, Space and Delete only while no mouse button is held.
TEST_F(FssCalc16bWindow, ListKeysNotWithAMouseButtonHeld) {
  fss::FormListKeysWithAMouseButtonExpect(*Form, {"FormRazdel61", "FormSmall", "FormPatent"}, true);
}

// The 2016.07 form loads the title's headcounts as the card holds them, not put in a form.
TEST_F(FssCalc16bWindow, HeadcountsLoadedAsStored) { fss::HeadcountsLoadedAsStoredExpect(*Form); }

// A new 2016.07 card holds its items in the order the form's save writes them.
TEST_F(FssCalc16bWindow, NewCardInTheOrderOfTheSave) {
  fss::Card2016OrderExpect(*Form, static_cast<TLxIni &>(*Record), File(), true);
}

} // namespace
// A new 2016.07 report opened on a card: the correction number and the year in their forms,
// the headcounts left empty as the card leaves them (only leaving a count puts "0" in it).
TEST_F(FssCalc16bRun, NewReportOpensTheCountsAsTheCardLeavesThem) {
  EXPECT_EQ(
      OpenedTexts(Values, {"EditNomKorr", "EditYear", "EditPromRas", "EditKolRab", "EditWomen"}),
      (std::vector<std::string>{"000", "2016", "", "", ""}));
}

} // namespace fsscalc16b

namespace fsscalc16b {
namespace {

// A 2016.07 card written anew by "Сохранить" holds its items in the form's order: "INN" to
// "OGRN" and "Year" before the correction number, the signer after the headcounts, each list
// after its table, "R2OKVED" before table 6 and its two ticks after it, the presence marks last.
TEST_F(FssCalc16bWindow, NewCardWrittenInTheFormsOrder) {
  Form.reset();
  fss::NewCardOrderExpect(
      TestHost(), {"4-ФСС", "", "2016", "09 / ", "0", "20161014", "1"}, File(),
      fss::NewCardCells2016, {"CheckBoxR2T6Inv", "CheckBoxR2T6Budjet", "CheckBoxR1T31ok"},
      {"Внимание", "Ошибки"},
      {"ULFL",   "StrNum",   "INN",    "KPP",     "OGRN",   "Year",   "НКР",     "ПЕР",
       "ГОД",    "OKVED",    "Шифр1",  "Email",   "ЧСЛ",    "Upoln",  "УЛЧ",     "РИ",
       "T1s1c3", "T3s1c3",   "П3_1_Ф", "T42s1c3", "П45_н",  "T5s1c3", "R2OKVED", "T6s1k3",
       "T6Inv",  "T6Budjet", "T7s1c3", "T10s1k3", "R1T31ok"});
}

// Table 7's two head rows centred throughout; lines 10 and 11's text beside "в том числе"
// declares 2296 at its edge 3119.
TEST_F(FssCalc16bWindow, PrintTable7HeadCentredAndLine10sTextDeclared) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { RunEdition().PrintWrite(Page, *Form); }));
  const std::string bytes = FileBytes(rtf);
  EXPECT_EQ(fss::CellsOf(bytes, "Таблица 7", "Код строки"),
            "c3119 c3544 c4678 c4961 c8080 c8505 c9639");
  EXPECT_NE(bytes.find("\\clwWidth2296\\cellx3119", bytes.find("Таблица 7")), std::string::npos);
}

// A print the check refuses writes nothing and leaves the old FSS4.RTF; one whose file cannot be
// made says so in its box and starts no viewer. Either way the button is enabled again, and the
// log frames the run: "Печать завершена" after a refusal, "Печать не выполнена" after a failure.
TEST_F(FssCalc16bWindow, PrintRefusedOrUnwrittenTellsItsLogAndLeavesTheOldFile) {
  fss::TFssReport &r = *Form;
  const std::string viewed = Tmp / "started", rtf = Job + "FSS4.RTF";
  PrintReady();
  // The print's own log lines of one press of the button.
  const auto printed = [&] {
    TestHost().LogDefine();
    TestHost().LogEnable();
    const size_t before = LogText().size();
    ClickButton(&r, "BitBtnRtf");
    TestHost().LogDisable();
    std::vector<std::string> lines;
    for (std::string line : LxSplit(LogText().substr(before), '\n'))
      if (const size_t at = line.find("FssCalc16b: (0) Печать"); at != std::string::npos) {
        if (line.back() == '\r')
          line.pop_back();
        lines.push_back(line.substr(at + 16));
      }
    return lines;
  };
  FileBytesWrite(rtf, "old");
  r.TitleSet("ПЕР", "06");
  User().In("Внимание").Answer(mrOK).In("Внимание!").Answer(mrCancel);
  EXPECT_EQ(printed(), (std::vector<std::string>{"Печать...", "Печать завершена"}));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(FileBytes(rtf), "old");
  EXPECT_TRUE(r.Control("BitBtnRtf")->isEnabled());

  ASSERT_TRUE(OsFileDelete(rtf));
  ASSERT_TRUE(OsFolderCreate(rtf));
  r.TitleSet("ПЕР", "09");
  std::string told;
  User().In("Ошибки").Answer(mrOK).In("Внимание!").Then([&](QDialog *b) {
    told = BoxText(b);
    b->done(mrCancel);
  });
  EXPECT_EQ(printed(), (std::vector<std::string>{"Печать...", "Печать не выполнена"}));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(told.rfind("\rОшибка создания файла:\r" + rtf + "\r", 0), 0u) << told;
  EXPECT_FALSE(OsFileExists(viewed));
  EXPECT_TRUE(r.Control("BitBtnRtf")->isEnabled());
  OsFolderDelete(rtf);
}

} // namespace
} // namespace fsscalc16b
