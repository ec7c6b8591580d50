// The 2017 (first half-year) edition of Form-4 where it differs from the family's 2017 tables:
// the balance buttons of table 2, the check's gate, year and uncounted contribution checks,
// the hidden title keys, the XML version and print order, the next period's successor table and
// the kind changes between the 2016.07, 2016 and 2017 kinds.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc17a/Edition.h"
#include "forms/fss/FssCalc17a/Tables.h"
#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/Razdel61.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssImportFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>

namespace fsscalc17a {
namespace {

using TValues = std::map<std::string, std::string>;

std::function<std::string(const std::string &)> GetOf(const TValues &V) {
  return [V](const std::string &Key) {
    auto it = V.find(Key);
    return it == V.end() ? std::string() : it->second;
  };
}

TEST(FssCalc17aRows, BalanceButtonsOfTableTwo) {
  struct TCase {
    const char *Name;
    TValues Rows;     // rows 8, 18 and row 2's third month
    std::string Part; // empty: "9" or "19"
    TValues Expected;
  };
  const TCase cases[] = {
      {"even",
       {{"T7s8c3", "100.00"}, {"T7s18c3", "100.00"}},
       "",
       {{"T7s9c3", "0.00"}, {"T7s19c3", "0.00"}, {"T7s20c3", "0.00"}}},
      {"fund owes",
       {{"T7s8c3", "40.00"}, {"T7s18c3", "100.50"}},
       "",
       {{"T7s9c3", "60.50"}, {"T7s19c3", "0.00"}, {"T7s20c3", "0.00"}}},
      {"insurer owes, arrears",
       {{"T7s8c3", "100.00"}, {"T7s18c3", "40.00"}, {"T7s2c1Sym3", "15.00"}},
       "",
       {{"T7s9c3", "0.00"}, {"T7s19c3", "60.00"}, {"T7s20c3", "45.00"}}},
      {"insurer owes, month above the debt",
       {{"T7s8c3", "100.00"}, {"T7s18c3", "40.00"}, {"T7s2c1Sym3", "75.00"}},
       "",
       {{"T7s9c3", "0.00"}, {"T7s19c3", "60.00"}, {"T7s20c3", ""}}},
      {"10 of a positive balance",
       {{"T7s8c3", "40.00"}, {"T7s18c3", "100.00"}},
       "T7s10c3",
       {{"T7s10c3", "60.00"}, {"T7s11c3", "0.00"}}},
      {"11 of a positive balance",
       {{"T7s8c3", "40.00"}, {"T7s18c3", "100.00"}},
       "T7s11c3",
       {{"T7s10c3", "0.00"}, {"T7s11c3", "60.00"}}},
      {"11 of a negative balance",
       {{"T7s8c3", "100.00"}, {"T7s18c3", "40.00"}},
       "T7s11c3",
       {{"T7s10c3", "0.00"}, {"T7s11c3", "0.00"}}},
  };
  for (const TCase &c : cases) {
    TValues got;
    for (const auto &[k, v] : fss::RowDebtValues(Debt(), GetOf(c.Rows), c.Part))
      got[k] = v;
    EXPECT_EQ(got, c.Expected) << c.Name;
  }
}

TEST(FssCalc17aRows, EightFloatsAndEighteenHasItsOwnButton) {
  const TValues rows = {{"T7s1c3", "0.005"}, {"T7s2c3", "10.10"}, {"T7s7c3", "1"},
                        {"T7s12c3", "1.5"},  {"T7s15c3", "2.25"}, {"T7s16c3", "3"},
                        {"T7s17c3", "4"}};
  std::map<std::string, std::string> got;
  for (const fss::TRowCalc &r : RowCalcs())
    if (r.Button == "ButtonR2T7s8c2" || r.Button == "ButtonR2T7s18c2")
      got[r.Button + ":" + r.Target] = fss::RowCalcValue(r, GetOf(rows));
  EXPECT_EQ(got,
            (TValues{{"ButtonR2T7s8c2:T7s8c3", "11.11"}, {"ButtonR2T7s18c2:T7s18c3", "10.75"}}));
}

TEST(FssCalc17aCheck, GateServesTheFirstHalfOf2017Only) {
  struct TCase {
    int Year, Period;
    int Refused; // the gate row that refuses, -1 none
  };
  for (const TCase &c : {TCase{0, 3, 0}, TCase{2016, 12, 0}, TCase{2017, 3, -1}, TCase{2017, 6, -1},
                         TCase{2017, 0, -1}, TCase{2017, 9, 1}, TCase{2018, 3, 1}}) {
    int refused = -1;
    for (size_t i = 0; i < Gate().size() && refused < 0; ++i)
      if (Gate()[i].Refuses(c.Year, c.Period))
        refused = int(i);
    EXPECT_EQ(refused, c.Refused) << c.Year << "/" << c.Period;
  }
  EXPECT_TRUE(Gate()[0].Text.find("за 1 квартал 2017 года!") != std::string::npos);
  EXPECT_TRUE(Gate()[0].Text.find("№381.") != std::string::npos);
  EXPECT_TRUE(Gate()[1].Text.find("НОВАЯ форма") != std::string::npos);
  EXPECT_TRUE(Gate()[1].Text.find("№275.") != std::string::npos);
}

// The one check of the check sections whose indicator and label begin as given.
fss::TRatioCheck CheckOf(const TValues &Values, const std::string &Indicator,
                         const std::string &Label = {}) {
  const fss::TRatioValues v = fss::f2017::RatioValuesOf(Values, {});
  for (const fss::TRatioSection &s : Ratios())
    for (const fss::TRatio &r : s.Ratios)
      if (r.Indicator == Indicator && r.Label.starts_with(Label)) {
        fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
        r.Rule(v, c);
        return c;
      }
  ADD_FAILURE() << "no ratio " << Indicator;
  return {};
}

TEST(FssCalc17aCheck, YearIsExactlyAndRowEighteenLacksFourteenOne) {
  const fss::TRatio &year = Ratios()[0].Ratios[3];
  ASSERT_EQ(year.PreLabel.size(), 1u);
  EXPECT_EQ(year.PreLabel[0],
            "  ¦       ¦Показатель поля \"Год\"       ¦= ¦2017" + std::string(26, ' ') + "¦");
  for (const auto &[value, passed] :
       std::vector<std::pair<std::string, bool>>{{"2017", true}, {"2018", false}}) {
    fss::TRatioCheck c{year.No, year.Indicator, year.Rel, year.Label, year.PreLabel};
    year.Rule(fss::f2017::RatioValuesOf({{"ГОД", value}}, {}), c);
    EXPECT_EQ(c.Passed, passed) << value;
  }
  const fss::TRatioCheck r18 = CheckOf(
      {{"T7s18c3", "10.00"}, {"T7s12c3", "4.00"}, {"T7s15c3", "6.00"}}, "Табл.2 стр.18 гр.3");
  EXPECT_EQ(r18.Label, "Табл.2 по гр.3 сумма стр.(12 + 15 + 16 + 17)");
  EXPECT_TRUE(r18.Passed);
}

// Table 2's start-of-period checks (rows 2, 15, 16): 0 in the first quarter, else the previous
// period's sum as the expected value, with no further row of their own for it.
TEST(FssCalc17aCheck, StartOfPeriodComparesWithThePreviousPeriod) {
  for (const std::string row : {"2", "15", "16"})
    for (const auto &[period, opening, passed] :
         std::vector<std::tuple<std::string, std::string, bool>>{
             {"09", "250.00", true}, {"09", "200.00", false}, {"03", "0", true}}) {
      const fss::TRatioCheck c =
          CheckOf({{"ПЕР", period}, {"T7s" + row + "B", "250.00"}, {"T7s" + row + "c1d1", opening}},
                  "Табл.2 стр." + row + " гр.1 \"на начало отчетного периода\"");
      EXPECT_EQ(c.Passed, passed) << row << " " << period << " " << opening;
      EXPECT_TRUE(c.Shown.empty()) << row;
    }
}

// A report whose only fault is a contribution off by five roubles: written into the error
// list, counted nowhere, so the check lets the caller go on without a window.
TEST(FssCalc17aCheck, ContributionChecksAreWrittenButNotCounted) {
  const TValues v = {{"StrNum", "0101234567"}, {"Kod_Podch", "01011"},
                     {"ГОД", "2017"},          {"ПЕР", "06"},
                     {"T6s5k3", "0.2"},        {"T6s9k3", "0.20"},
                     {"T7s2c1Sym2", "5.00"},   {"T7s2c1d2", "5.00"},
                     {"T7s2c3", "5.00"},       {"T7s8c3", "5.00"},
                     {"T7s19c3", "5.00"}};
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), fss::f2017::RatioValuesOf(v, {}));
  EXPECT_EQ(check.FailedCount, 0);
  std::string failed;
  for (const std::string &l : check.Failed)
    failed += l + "\n";
  EXPECT_NE(failed.find("ОШИБКА"), std::string::npos);
  EXPECT_TRUE(check.Show(false));
  // Check 5's cases а and б are written only where they apply: б (the relief) does not.
  std::string passed;
  for (const std::string &l : check.Passed)
    passed += l + "\n";
  EXPECT_NE(passed.find("а) Если раздел"), std::string::npos);
  EXPECT_EQ(passed.find("Из табл.1 ((0.6 * стр.3 гр.3)"), std::string::npos);
  // With the relief ticked case б applies, headed as the form heads it.
  fss::TFssCheck relief{RunEdition().CheckLook};
  TValues r = v;
  r["T6Inv"] = "1";
  relief.Run(Ratios(), fss::f2017::RatioValuesOf(r, {}));
  std::vector<std::string> heads;
  for (const std::string &l : relief.Failed)
    if (l.starts_with("5 "))
      heads.push_back(l);
  EXPECT_EQ(heads, (std::vector<std::string>{"5 ¦       ¦Табл.2 стр.2 гр.3           ¦= ¦а) Если "
                                             "раздел \"СКЕ/ИФ\" и     ¦"}));
}

// The edition's check over a first half-year report of 2017 with its title filled and Cells.
fss::TFssCheck Checked(const TValues &Cells) {
  TValues v = {{"StrNum", "0101234567"}, {"Kod_Podch", "01011"}, {"ГОД", "2017"}, {"ПЕР", "06"}};
  v.insert(Cells.begin(), Cells.end());
  fss::TFssCheck check{RunEdition().CheckLook};
  check.Run(Ratios(), fss::f2017::RatioValuesOf(v, {}));
  return check;
}

// Checks 9 and 10 show the two rows they looked at with the captions right-aligned in the left
// cell, as the listing of this form puts them.
TEST(FssCalc17aCheck, SettlementChecksShowTheirRowsRightAligned) {
  const fss::TFssCheck check = Checked({{"T7s13c3", "1.00"}});
  std::vector<std::string> shown;
  for (const std::string &l : check.Passed)
    if (l.find("Табл.2 стр.1") != std::string::npos && l.find("гр.3¦= ¦") != std::string::npos)
      shown.push_back(l);
  EXPECT_EQ(shown,
            (std::vector<std::string>{
                "  ¦       ¦          Табл.2 стр.13 гр.3¦= ¦1.00                          ¦",
                "  ¦       ¦          Табл.2 стр.15 гр.3¦= ¦                              ¦",
                "  ¦       ¦          Табл.2 стр.14 гр.3¦= ¦                              ¦",
                "  ¦       ¦          Табл.2 стр.16 гр.3¦= ¦                              ¦"}));
}

// Each list heads its first table check with the report's heading and a rule, whichever table
// that check is of: a report failing only in table 2 shows it above table 2's heading.
TEST(FssCalc17aCheck, ReportHeadingOpensEachListsFirstTableCheck) {
  const fss::TFssCheck check = Checked({{"T6s5k3", "0.2"}, {"T6s9k3", "0.2"}, {"T7s1c3", "5.00"}});
  const auto at = [](const std::vector<std::string> &List, const std::string &Part) {
    for (size_t i = 0; i < List.size(); ++i)
      if (List[i].find(Part) != std::string::npos)
        return int(i);
    return -1;
  };
  const std::string report = "Расчет по начисленным, уплаченным страховым взносам";
  const std::string rule(83, '-');
  ASSERT_GT(check.FailedCount, 0);
  EXPECT_EQ(at(check.Failed, "Таблица 1. \"База"), -1);
  const int head = at(check.Failed, report), table2 = at(check.Failed, "Таблица 2. \"Расчеты");
  ASSERT_GT(head, 0);
  EXPECT_EQ(check.Failed[size_t(table2 - 1)], rule);
  EXPECT_LT(head, table2 - 3);
  // In the passed list it stands once, above table 1's heading with its own rule.
  const int passedHead = at(check.Passed, report), table1 = at(check.Passed, "Таблица 1. \"База");
  ASSERT_GT(passedHead, 0);
  EXPECT_EQ(check.Passed[size_t(table1 - 1)], rule);
  EXPECT_EQ(std::count_if(
                check.Passed.begin(), check.Passed.end(),
                [&report](const std::string &L) { return L.find(report) != std::string::npos; }),
            1);
}

// The tariff off, row 18 off its four rows and a contribution off by five roubles: two counted
// failures, the contribution's lines among them.
TEST(FssCalc17aCheck, FailingReportTextMatchesItsGoldenText) {
  const fss::TFssCheck check = Checked({{"T6s5k3", "0.2"},
                                        {"T6s9k3", "0.21"},
                                        {"T7s2c1Sym2", "5.00"},
                                        {"T7s2c1d2", "5.00"},
                                        {"T7s2c3", "5.00"},
                                        {"T7s8c3", "5.00"},
                                        {"T7s18c3", "5.00"}});
  EXPECT_EQ(check.FailedCount, 2);
  std::string text;
  for (const std::string &line : check.Failed)
    text += line + "\r\n";
  EXPECT_EQ(text, FileBytes(SourceFolder() + "/forms/fss/FssCalc17a/tests/data/CheckFailed.txt"));
}

TEST(FssCalc17aTables, TheFormsOwnKeysFileAndPrint) {
  std::map<std::string, bool> hidden;
  for (const fss::TTitleKey &t : TitleKeys())
    hidden[t.Key] = t.Hidden;
  for (const char *k : {"Шифр1", "Шифр2", "Шифр3", "ЖЕН"})
    EXPECT_TRUE(hidden.count(k) && hidden[k]) << k;
  EXPECT_FALSE(hidden.count("Budv"));
  EXPECT_FALSE(hidden["StrNum"]);
  EXPECT_EQ(fss::CellKindOf(Cells(), "T6s9k3"), fss::TCellKind::Decimal);
  EXPECT_EQ(fss::CellNormalized(fss::TCellKind::Decimal, "0.125"), "0.125");
  EXPECT_EQ(fss::CellKindOf(Cells(), "T7s14_1c3"), fss::TCellKind::Text); // not a cell here
  EXPECT_EQ(Signers()[1], "2 - уполномоченный представитель страхователя");

  EXPECT_EQ(F4Edition().Version, "0.92");
  for (const TXmlRow &row : F4Edition().Table)
    for (const TXmlAttr &a : row.Attrs)
      for (const char *gone : {"BO_IF", "T7R41C1", "T7R42C1"})
        EXPECT_NE(a.Name, gone);
  EXPECT_EQ(PrintPages().Order.back(), "Российской Федерации от 26.09.2016 №381");
  EXPECT_FALSE(PrintPages().Budget);
  EXPECT_FALSE(PrintPages().Rows11);
}

TEST(FssCalc17aNextPeriod, HalfYearEndsTheForm) {
  struct TCase {
    const char *From;
    int Year;
    bool Found;
    const char *To;
  };
  for (const TCase &c : {TCase{"", 2017, true, "03"}, TCase{"03", 2017, true, "06"},
                         TCase{"06", 2017, true, "09"}, TCase{"12", 2017, false, ""}}) {
    TPeriodPoint to;
    const bool found = PeriodNextFind(NextPeriod().Steps, {.Code = c.From, .Year = c.Year}, to);
    EXPECT_EQ(found, c.Found) << c.From;
    if (found) {
      EXPECT_EQ(to.Code, c.To) << c.From;
      EXPECT_EQ(to.Year, c.Year) << c.From;
    }
  }
  // "06" to "09" is the newer form's: refused.
  EXPECT_EQ(NewerForm().Year, 2017);
  EXPECT_EQ(NewerForm().Period, 6);
}

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class FssCalc17aChange : public TKitFixture {
protected:
  FssCalc17aChange() { HostGlobalsSet(TestHost().Globals(), Job, "Orgs08a.dll"); }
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

TEST_F(FssCalc17aChange, ListsOfTheThreeKinds) {
  kit::THost &hooks = TestHost();
  std::string list;
  EXPECT_TRUE(hooks.VeveChangePossible("FssCalc16b", "\r", list));
  EXPECT_EQ(list, "FssCalc17a\rFssCalc16a");
  EXPECT_TRUE(hooks.VeveChangePossible("FssCalc17a", "\r", list));
  EXPECT_EQ(list, "FssCalc16b");
  list = "as was";
  EXPECT_FALSE(hooks.VeveChangePossible("FssCalc16a", "\r", list));
  EXPECT_EQ(list, "as was");
  MainWrite({{"T7s1c3", "1.00"}});
  const std::string before = FileBytes(File());
  EXPECT_FALSE(Change("FssCalc17a", "FssCalc16a"));
  EXPECT_EQ(FileBytes(File()), before);
}

// A document whose values are not there to convert (no Main.LXB yet) changes its kind, and
// this form says that nothing was converted, not that the conversion succeeded.
TEST_F(FssCalc17aChange, NothingToConvertChangesTheKindAndSaysSo) {
  std::string notice;
  User().In("Сообщение").Then([&notice](QDialog *b) {
    notice = BoxText(b);
    b->done(mrOK);
  });
  EXPECT_TRUE(Change("FssCalc16b", "FssCalc17a"));
  EXPECT_EQ(notice, "\rДанные НЕ БЫЛИ преобразованы,\rно \"Вид документа\" изменен.\r\r"
                    "Проверьте правильность заполнения документа!\r");
  EXPECT_FALSE(OsFileExists(File()));
  MainWrite({{"T7s19c3", "5.00"}});
  User().In("Сообщение").Then([&notice](QDialog *b) {
    notice = BoxText(b);
    b->done(mrOK);
  });
  EXPECT_TRUE(Change("FssCalc16b", "FssCalc17a"));
  EXPECT_EQ(notice, "\rДанные преобразованы успешно.\r\rПроверьте правильность заполнения "
                    "документа!\r");
}

TEST_F(FssCalc17aChange, From16bTheSignerBalancesAndRows) {
  struct TCase {
    const char *Name;
    std::vector<std::pair<std::string, std::string>> Items;
    TValues Expected; // "" : absent
  };
  const TCase cases[] = {
      {"УЧН 1",
       {{"УЧН", "1"}, {"T1s1c3", "5"}, {"OKVED", "1"}, {"T6s1kB", "3.00"}},
       {{"Upoln", "2"}, {"УЧН", ""}, {"T1s1c3", ""}, {"OKVED", ""}, {"T6s1kB", ""}}},
      {"Upoln 3 kept", {{"Upoln", "3"}, {"УЧН", "0"}}, {{"Upoln", "3"}, {"УЧН", "0"}}},
      {"no signer", {{"T7s9c3", "7.00"}}, {{"Upoln", "1"}}},
      {"balances",
       {{"T7s19c3", "10.00"},
        {"T7s9c3", "9.00"},
        {"T7s10c3", "4.00"},
        {"T7s11c3", "5.00"},
        {"T7s2c1d1", "1.00"},
        {"T7s16B", "1.00"}},
       {{"T7s1c3", "10.00"},
        {"T7s1B", "10.00"},
        {"T7s12c3", "9.00"},
        {"T7s12B", "9.00"},
        {"T7s13B", "4.00"},
        {"T7s14c3", "5.00"},
        {"T7s19c3", "10.00"},
        {"T7s2c1d1", ""},
        {"T7s16B", ""}}},
      {"no closing debt", {{"T7s1c3", "3.00"}, {"T7s1B", "3.00"}}, {{"T7s1c3", ""}, {"T7s1B", ""}}},
  };
  for (const TCase &c : cases) {
    std::filesystem::remove(File());
    MainWrite(c.Items);
    User().In("Сообщение").Answer(mrOK);
    EXPECT_TRUE(Change("FssCalc16b", "FssCalc17a")) << c.Name;
    const auto card = FixtureCardRead(File(), "Основные");
    for (const auto &[k, v] : c.Expected) {
      if (v.empty())
        EXPECT_EQ(card.count(k), 0u) << c.Name << " " << k;
      else
        EXPECT_EQ(card.count(k) ? card.at(k) : "(absent)", v) << c.Name << " " << k;
    }
  }
}

TEST_F(FssCalc17aChange, TableOneOneRowsLoseTheirPreviousBases) {
  MainWrite({{"П61_ФСС", "0201234567"},
             {"П61_У", "100.00"},
             {"П61_у", "50.00"},
             {"П61_ФСС", "0301234567"},
             {"П61_У", "200.00"}});
  User().In("Сообщение").Answer(mrOK);
  ASSERT_TRUE(Change("FssCalc16b", "FssCalc17a"));
  EXPECT_EQ(FixtureCardItems(File(), "Основные", "П61_у").size(), 2u);
  EXPECT_EQ(FixtureCardItems(File(), "Основные", "П61_и").size(), 2u);
  EXPECT_EQ(FixtureCardItems(File(), "Основные", "П61_У"),
            (std::vector<std::string>{"100.00", "200.00"}));
}

TEST_F(FssCalc17aChange, BackTo16bAndTo16aRemoveWhatTheyLack) {
  MainWrite({{"R1T2ok", "1"}, {"T7s1c3", "1.00"}, {"П61_ФСС", "0201234567"}});
  std::string notice;
  User().In("Сообщение").Then([&notice](QDialog *b) {
    const TBoxFacts facts = BoxFacts(b);
    notice = facts.Text + " /";
    for (const std::string &button : facts.Buttons)
      notice += " " + button;
    b->done(mrOK);
  });
  ASSERT_TRUE(Change("FssCalc17a", "FssCalc16b"));
  EXPECT_EQ(notice, "\rДанные преобразованы успешно,\rно некоторых сведений может "
                    "недоставать\rили они могут быть некорректными\r(см. \"РАЗДЕЛ 1\" и поля "
                    "\"На начало...\").\r\rПроверьте правильность заполнения документа!\r / "
                    "Продолжить");
  auto card = FixtureCardRead(File(), "Основные");
  EXPECT_EQ(card.count("R1T2ok"), 0u);
  EXPECT_EQ(card.at("T7s1c3"), "1.00");
  User().In("Сообщение").Answer(mrOK);
  ASSERT_TRUE(Change("FssCalc16b", "FssCalc16a"));
  card = FixtureCardRead(File(), "Основные");
  EXPECT_EQ(card.count("П61_ФСС"), 0u);
  EXPECT_EQ(card.at("T7s1c3"), "1.00");
}

TEST_F(FssCalc17aChange, HeldFileFailsAndStaysAsItWas) {
  MainWrite({{"УЧН", "1"}});
  const std::string before = FileBytes(File());
  TLxBase held;
  held.FileNameSet(File());
  ASSERT_TRUE(held.BaseOpen());
  User().Answer(mrCancel); // the engine's retry box
  User().In("Сообщение").Answer(mrOK);
  EXPECT_FALSE(Change("FssCalc16b", "FssCalc17a"));
  held.BaseClose();
  EXPECT_EQ(FileBytes(File()), before);
}

// The built module as the register meets it: its exports, its version, and at log level 0 the
// log block without the reference, code and folder lines, whatever organisations module the
// register names; closed with Cancel, Execute gives nothing back.
TEST_F(FssCalc17aChange, BuiltModuleVersionAndLogBlockOfLevelZero) {
  Settings.LogLevel = 0;
  Settings.DllFirm = "Other.dll";
  const std::string ref = CardAdd("ООО Ромашка");
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("FssCalc17a"));
  std::vector<const char *> entries = EntriesNoTemplates();
  entries.push_back("PathShablSet");
  EXPECT_EQ(EntriesDiffer(entries, {}), "");
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20170906");
  const TDocValues values = {"4-ФСС", ref, "2017", "06", "0", "20170714", "1"};
  TDocValues given = values;
  User().In("FormMain").Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
  EXPECT_FALSE(Form.Execute(given));
  EXPECT_EQ(given, values);
  Form.LogDisable();
  const std::string log = LogText();
  for (const char *line :
       {"FssCalc17a: (0) .................... Версия=\"20170906\"", "FssCalc17a: (0) Отчет...",
        "FssCalc17a: (0) - Организация: ООО Ромашка", "FssCalc17a: (0) - Год: 2017",
        "FssCalc17a: (0) - Период: 06", "FssCalc17a: (0) - Статус: 0",
        "FssCalc17a: (0) - Дата (ГМД):20170714", "FssCalc17a: (0) - Номер: 1",
        "FssCalc17a: (0) Отчет закрыт", "FssCalc17a: (0) ~~~~~~~~~~~~~~~~~~~~"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  for (const char *gone : {"G-код", "K-код", "PathJob=", "PathOrdel="})
    EXPECT_EQ(log.find(gone), std::string::npos) << gone;
}

// Without the organisations module the loader's notice names it, Execute answers false with the
// buffers as they came and no log block is written.
TEST_F(FssCalc17aChange, BuiltModuleWithoutTheOrganisationsModule) {
  Settings.LogLevel = 0;
  std::filesystem::remove(App + "Dll/Orgs08a.so");
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("FssCalc17a"));
  const TDocValues values = {"4-ФСС", "\\ \\1", "2017", "06", "0", "20170714", "1"};
  TDocValues given = values;
  TBoxFacts box;
  User().In("Внимание!").Then([&box](QDialog *b) {
    box = BoxFacts(b);
    b->done(mrCancel);
  });
  EXPECT_FALSE(Form.Execute(given));
  EXPECT_EQ(given, values);
  EXPECT_EQ(box.Text, "\rВыполнение невозможно!\rНеобходим модуль \"Orgs08a.dll\".\r\r"
                      "Обратитесь к обслуживающему персоналу.\r");
  EXPECT_EQ(box.Buttons, std::vector<std::string>{"Отмена"});
  EXPECT_EQ(LogText().find("Отчет"), std::string::npos);
}

// Opened from the register: the hidden code parts from the organisation's card, saved with the
// termination mark, the period slot given back as code " / " number.
TEST_F(FssCalc17aChange, CardCodesSavedAndGivenBack) {
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ФсН", "0101234567"}, {"ФсК", "01011"}, {"Фс1", "12"}, {"Фс2", "3"}});
  TDocValues v = {"4-ФСС", ref, "2017", "06 / 1", "0", "20170714", "1"};
  User().In("FormMain").Then([](QDialog *d) {
    auto &r = *static_cast<fss::TFssReport *>(d);
    // As the card holds them; the check puts them in their forms before the save.
    EXPECT_EQ(r.Title("Шифр1"), "12");
    EXPECT_EQ(r.Title("Шифр2"), "3");
    EXPECT_EQ(r.Title("Шифр3"), "");
    EXPECT_EQ(r.Title("МЕЖ"), "01");
    EXPECT_FALSE(r.Modified);
    r.ComboBoxLikvid->setCurrentIndex(1);
    ClickButton(d, "BitBtnOK");
  });
  User().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrOK);
  ASSERT_TRUE(TestHost().Execute(v));
  EXPECT_EQ(v[dvPeriod], "06 / 01");
  EXPECT_EQ(v[dvStatus], "0");
  const auto card = FixtureCardRead(File(), "Основные");
  EXPECT_EQ(card.at("Шифр1"), "012");
  EXPECT_EQ(card.at("Шифр2"), "03");
  EXPECT_EQ(card.count("Шифр3"), 0u);
  EXPECT_EQ(card.at("ЖЕН"), "0");
  EXPECT_EQ(card.at("LIKV"), "1");
  EXPECT_EQ(card.count("Budv"), 0u);
}

// A window over a record of its own, not shown.
class FssCalc17aWindow : public FssCalc17aChange {
protected:
  FssCalc17aWindow() : Record(TestHost().Edition().RecordMake()) {
    UiAppEnsure();
    LxMsgInstall();
    Record->FileNameSet(File());
    Form = std::make_unique<fss::TFssReport>(TestHost(), ReportEdition(),
                                             static_cast<TLxIni &>(*Record), Values);
  }
  void Tick(const char *Name, bool On = true) {
    static_cast<QCheckBox *>(Form->Control(Name))->setChecked(On);
  }
  static std::string Golden(const std::string &Name) {
    return FileBytes(SourceFolder() + "/forms/fss/FssCalc17a/tests/data/" + Name);
  }
  TDocValues Values = {"4-ФСС", "", "2017", "06 / ", "0", "20170714", "1"};
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<fss::TFssReport> Form;
};

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
TEST_F(FssCalc17aWindow, RowListsWaitWhileTheirColumnsAreBuilt) { fss::FormListsWaitExpect(*Form); }

// A new 2017 card holds its items in the order the form's save writes them: the title page,
// "Year", the address, section II's code with table 1 and its ticks, the table 1.1 list, tables 2
// to 5, the presence flags.
TEST_F(FssCalc17aWindow, NewCardInTheOrderOfTheSave) {
  fss::TFssReport &r = *Form;
  for (const auto &[key, value] : TValues{{"StrNum", "1234567890"},
                                          {"ГОД", "2017"},
                                          {"ПЕР", "06"},
                                          {"INN", "7707083893"},
                                          {"R2OKVED", "62.02"}})
    r.TitleSet(key, value);
  r.Address[0] = "643";
  for (const char *key : {"T6s1k3", "T7s1c3", "T9s1c3"})
    r.CellPut(key, "1");
  r.Razdel61->Store.Add({"0201234567"});
  Tick("CheckBoxR2T6Inv");
  Tick("CheckBoxR2T9ok");
  std::vector<std::string> expected = {"К",    "ULFL", "StrNum",  "ПЕР",    "ГОД",  "INN",
                                       "Year", "РС",   "R2OKVED", "T6s1k3", "T6Inv"};
  for (const char *k :
       {"П61_ФСС", "П61_ИНН", "П61_ОКВЭД", "П61_Ч",   "П61_У",  "П61_И",  "П61_у", "П61_и",
        "П61_у1",  "П61_и1",  "П61_у2",    "П61_и2",  "П61_у3", "П61_и3", "П61_%", "П61_%%",
        "T7s1c3",  "T8s9c3",  "T8s10c3",   "T8s11c3", "T9s1c3", "R2T9ok"})
    expected.push_back(k);
  EXPECT_EQ(fss::SavedCardNames(static_cast<TLxIni &>(*Record), File()), expected);
}

// The KPP's verdict: a code beginning with "00" is refused as a wrong check sum, in the
// taxpayer number's words; a small letter and a short code fail too.

// The 2017 form's legal-form pair stands on its own line, captioned by its two buttons alone.
TEST_F(FssCalc17aWindow, PayerPairOnItsOwnLineWithoutACaption) {
  fss::FormLookShow(*Form);
  fss::FormPayerLineExpect(*Form, false);
}

TEST_F(FssCalc17aWindow, KppBeginningWithZerosIsAWrongCheckSum) {
  fss::KppVerdictsExpect(*Form, {{"007701001", "Неверная контрольная сумма"},
                                 {"7701a1001", "Неверный символ \"a\" в позиции: 5"},
                                 {"77010100", "Неверная длина"},
                                 {"7701AB001", "Ошибок нет"}});
}

// Печать writes the tables' fields as the window shows them, the title page its codes trimmed.
TEST_F(FssCalc17aWindow, PrintWritesTheFieldsAsTheWindowShowsThem) {
  fss::Fss2017PrintAsShownExpect(*Form, Job, "BitBtnRtf", "06");
}

// Печать: table 1.1's lines take the numbers row's cells, table 3's numbers and rows its
// heading's; table 4 defines each of its rows; the title page's postcode row ends at the margin.
TEST_F(FssCalc17aWindow, PrintTableOneOneAndThreeLinesUnderTheirHeadsDefinition) {
  const std::string viewed = Job + "started", rtf = Job + "FSS4.RTF";
  ArgsNoterWrite(Job, "viewer");
  Form->Host.Globals().Print = Job + "viewer";
  Form->TitleSet("StrNum", "0101234567");
  Form->TitleSet("ГОД", "2017");
  Form->TitleSet("ПЕР", "06");
  Tick("CheckBoxR2T61ok");
  Tick("CheckBoxR2T8ok");
  for (const char *number : {"0201234567", "0201234568"})
    Form->Razdel61->Store.Add(fss::Razdel61Normalized({number, "7701234560", "01.11", "3", "100"}));
  Form->CellTextSet("T8s11c4", "1111.00");
  TScriptedUser::Get().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrOK);
  ClickButton(Form.get(), "BitBtnRtf");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewed); }, 5000));
  TScriptedUser::Get().Reset();
  const std::string bytes = FileBytes(rtf);
  // Five head lines, the numbers among them; no line of the list its own.
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 1.1", "Достоверность"), 5u);
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 1.1", "0201234568").substr(0, 9), "284: 397 ");
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 3\\par", "Таблица 4"), 1u);
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 3\\par", "1111.00"), "284: 4820 5670 7371 9639");
  // Table 4: the head, the numbers and its five rows.
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 4", "Достоверность"), 7u);
  // The postcode row's two empty cells after "Адрес регистрации" run to the margin.
  EXPECT_EQ(fss::RowDefOf(bytes, "РАСЧЕТ", "Адрес регистрации"), "340: 567 2268 5386 5669 9639");
}

// The row buttons stand beside the rows they fill, and every table keeps to the window's width.
TEST_F(FssCalc17aWindow, RowButtonsBesideTheirRows) { fss::FormRowButtons2017Expect(*Form); }

// The 2017 list of table 1.1 opens with its column of row marks.
TEST_F(FssCalc17aWindow, Table11ListMarksItsRowsInANarrowFirstColumn) {
  fss::FormListRowMarksExpect(*Form, *Form->Razdel61,
                              {"0201234567", "7701234567", "01.11", "3", "1000.00"});
  // Column 0 of the list's own, no filler after the sixteen data columns.
  fss::FormListEdgeColumnsExpect(*Form, "R2T61", true, false);
}

// FssCalc17a: the receiving organisations' list gives its width to the columns by the form's
// shares; the count and the tariffs keep their samples' widths.
TEST_F(FssCalc17aWindow, Table61ListSharesItsWidthByTheFormsParts) {
  fss::FormListSharesExpect(*Form, *Form->Razdel61,
                            {15, 10, 10, 0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0}, 3000,
                            3400);
}

// FssCalc17a: the row buttons by the names the window gives them, each doing its row's sum.
TEST_F(FssCalc17aWindow, RowButtonsNamedAsTheWindowNamesThem) {
  fss::FormRowButtonNames2017Expect(*Form, {{"ButtonR2T7s10c2", "10"}, {"ButtonR2T7s11c2", "11"}});
}

// The months' names of table 2 stand read-only beside rows 2 and 15, row 15's showing row 2's;
// row 2's are stored.
TEST_F(FssCalc17aWindow, MonthNamesBesideRowsTwoAndFifteen) {
  fss::FormMonthNames2017Expect(*Form);
}

// Table 1.1's list heads its columns between blanks (the count and the tariffs without), each
// column at least as wide as its sample.
TEST_F(FssCalc17aWindow, Table11ListHeadsAndSampleWidths) { fss::FormRazdel61PaddedExpect(*Form); }

TEST_F(FssCalc17aWindow, TableOneOneAddKeepsTheSelection) {
  fss::FormRazdel61AddKeepsTheSelectionExpect(*Form);
}

// Table 5's places neither of its rows fills are a read-only "X", not stored; every column
// head of the tables stands whole, its wrapped lines all shown.
TEST_F(FssCalc17aWindow, TableFiveUnfilledPlacesFixedAndColumnHeadsWhole) {
  fss::FormFixedCellsExpect(*Form,
                            {"T10s1k7", "T10s1k8", "T10s2k3", "T10s2k4", "T10s2k5", "T10s2k6"});
  EXPECT_GT(fss::FormHeadsWholeExpect(*Form), 20);
}

// Tables 1, 3 and 5 are headed on the window as the print heads them from the same labels:
// table 1's months under "В том числе за последние три месяца отчетного периода", table 3's
// "Сумма" without its unit, table 5's counts under their two levels of heads and its rows named
// in full.
TEST_F(FssCalc17aWindow, TableHeadsAndTableFiveRowsWordedAsThePrint) {
  fss::FormHeadsAsPrinted2017Expect(
      *Form, "В том числе за последние три месяца отчетного периода",
      "Общее количество рабочих мест плательщика страховых взносов (страхователя)",
      "Количество рабочих мест, в отношении условий труда на которых проведена специальная "
      "оценка условий труда* на начало года",
      "в том числе отнесенных к вредным и опасным условиям труда",
      {"стр. 1  Проведение специальной оценки условий труда (аттестации рабочих мест по условиям "
       "труда)*",
       "стр. 2  Проведение обязательных предварительных и периодических медицинских осмотров "
       "работников"});
}

// Column B of tables 1 and 2 is headed "Предыдущий период" over its cells, read whole.
TEST_F(FssCalc17aWindow, PreviousPeriodColumnsHeadedInFull) {
  EXPECT_GT(fss::FormHeadsWholeExpect(*Form), 20);
  for (const auto &[page, head, cell] : std::vector<std::tuple<int, const char *, const char *>>{
           {1, "LabelT1s_c3", "EditR2T6s1kB"}, {3, "LabelT2s_c3", "EditR2T7s1B"}}) {
    Form->PageControl1->setCurrentIndex(page);
    QApplication::processEvents();
    EXPECT_EQ(fss::FormLabel(*Form, head), "Предыдущий период") << head;
    const QWidget *h = Form->Control(head), *c = Form->Control(cell);
    EXPECT_EQ(h->mapTo(Form.get(), QPoint()).x(), c->mapTo(Form.get(), QPoint()).x()) << head;
  }
}

// The 2017 form reads table 5's six stored counts as integers ("007" -> "7", none -> "0"),
// while its "X" places and the other tables' cells stand as stored.
TEST_F(FssCalc17aWindow, TableFiveCountsReadAsIntegersOnLoad) {
  TLxBase card;
  card.FieldSet("T10s1k3", "007");
  card.FieldSet("T9s1c3", "007");
  Form->LoadFields(card);
  EXPECT_EQ(Form->Cell("T10s1k3"), "7");
  for (const char *key : {"T10s1k4", "T10s1k5", "T10s1k6", "T10s2k7", "T10s2k8"})
    EXPECT_EQ(Form->Cell(key), "0") << key;
  EXPECT_EQ(Form->Cell("T10s1k7"), "X");
  EXPECT_EQ(Form->Cell("T9s1c3"), "007");
  EXPECT_EQ(Form->Cell("T6s1k3"), "");
  TLxBase saved;
  Form->SaveFields(saved);
  EXPECT_EQ(saved.FieldGet("T10s2k8", ""), "0");
  EXPECT_EQ(saved.FieldGet("T10s1k7", "none"), "none");
}

// The window reads as the form: its tabs, the bottom row in the form's order with its hints,
// the previous-period tick, the address clear hint and the representative's document line.
TEST_F(FssCalc17aWindow, TabsAndBottomRowAsTheForm) {
  fss::TFssReport &r = *Form;
  EXPECT_EQ(fss::FormTabs(r),
            (std::vector<std::string>{"Ти&тульный", "Таблица &1", "Таблица 1.1", "Таблица &2",
                                      "Таблица &3", "Таблица &4", "Таблица &5"}));
  // It fits a screen of 1366 by 768, the title page scrolling inside its tab.
  EXPECT_LE(r.minimumSizeHint().width(), 1366);
  EXPECT_LE(r.minimumSizeHint().height(), 768 - 60);
  r.resize(1000, 700);
  r.show();
  QTest::qWait(0);
  std::vector<std::pair<int, std::string>> shown;
  for (const char *name : {"BitBtnNext", "BitBtnImport", "BitBtnCheck", "BitBtnRtf", "BitBtnXml",
                           "BitBtnOK", "BitBtnCancel"}) {
    QWidget *b = r.Control(name);
    ASSERT_NE(b, nullptr) << name;
    shown.push_back({b->x(), QtToCp(b->toolTip())});
  }
  r.hide();
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(shown[2].second, "Проверка отчетности");
  EXPECT_EQ(shown[3].second, "Формирование и просмотр документа");
  EXPECT_EQ(shown[4].second, "Формирование XML-файла");
  EXPECT_EQ(shown[5].second, "Завершить и сохранить все изменения");
  EXPECT_EQ(shown[6].second, "Завершить с отменой всех изменений");
  EXPECT_EQ(QtToCp(r.CheckBoxBefOK->text()),
            "Выполнять расчет полей \"Предыдущий период\" при автоматическом расчете");
  // Table 1's rows worded as the print words them.
  const auto named = [&r](const char *Page, const std::string &Caption) {
    for (QLabel *l : r.Control(Page)->findChildren<QLabel *>())
      if (QtToCp(l->text()) == Caption)
        return true;
    return false;
  };
  EXPECT_TRUE(named("TabSheetT1", "стр. 6  Скидка к страховому тарифу (%)"));
  EXPECT_TRUE(named("TabSheetT2", "стр. 19  Задолженность за страхователем на конец отчетного "
                                  "периода"));
  EXPECT_EQ(QtToCp(r.Control("BitBtnARusClear")->toolTip()), "Стереть адрес по КЛАДР");
  auto *signer = static_cast<QComboBox *>(r.Control("ComboBoxUpoln"));
  for (const auto &[item, enabled] :
       std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, true}}) {
    signer->setCurrentIndex(item);
    EXPECT_EQ(r.Control("EditDocUpoln")->isEnabled(), enabled) << item;
  }
}

// Table 1.1's list counts its rows and sums the bases below them.
// The title page as the 2017 form words and colours it: the signer's, OGRN's and OKVED's
// captions, the division's number grey with its hint, the lists on yellow, the numbers and codes
// taking only their characters; the file's window keeps "XML-Фа&йл" off while it is open.
TEST_F(FssCalc17aWindow, TitleFieldsWordedColouredAndFiltered) {
  fss::TFssReport &r = *Form;
  const auto captioned = [&r](const std::string &Caption) {
    for (QLabel *l : r.findChildren<QLabel *>())
      if (QtToCp(l->text()) == Caption)
        return true;
    return false;
  };
  for (const char *caption :
       {"Ф.И.О. руководителя, ИП, ФЛ, представителя страхователя", "ОГРН (ОГРНИП)", "ОКВЭД"})
    EXPECT_TRUE(captioned(caption)) << caption;
  fss::FormFieldsLookExpect(
      r, {{"EditStrNumObos", false, true,
           "Регистрационный номер обособленного подразделения ЗДЕСЬ НЕ ЗАПОЛНЯЕТСЯ"}});
  fss::FormColoursExpect(
      r, {"ComboBoxPeriod", "ComboBoxUpoln", "ComboBoxLikvid"},
      {{"EditR2T6s3k3", "#c0dcc0"}, {"EditR2T6s1kB", "#d4d0c8"}, {"EditR2T6s1k4", ""}});
  fss::FormTypingExpect(r, {{"EditINN", "77a0-1 2", "77012"},
                            {"EditOGRN", "10x2", "102"},
                            {"EditKod_Podch", "1/2", "12"},
                            {"EditStr", "3a", "3"},
                            {"EditKopDoc", "-4", "4"},
                            {"EditKPP", "7701AB00x1", "7701AB001"},
                            {"EditR2OKVED", "01,11", "01.11"},
                            {"EditEmail", "a@b.ru", "a@b.ru"}});
  r.TitleSet("ГОД", "2017");
  r.TitleSet("ПЕР", "06");
  r.TitleSet("СТЦ", "3");
  EXPECT_EQ(fss::FormButtonWhileXmlOpen(r, "BitBtnXml"), "off, on");
}

// A date the calendar lacks is cleared where it is typed, the box naming the cell by this form's
// tables (table 1's row 8, table 2's payment orders), not by the keys' older numbers 6 and 7.
TEST_F(FssCalc17aWindow, ImpossibleDateRefusedWithTheFormsTableNumber) {
  fss::FormDatesRefusedExpect(*Form,
                              {
                                  {"EditR2T6s8k3", "31.02.2017", "", "Таблица 1 строка 8 графа 3"},
                                  {"EditR2T7s16c1pd2", "30.02.2017", "",
                                   "Таблица 2 строка 16 графа 1, дата платежного поручения 2"},
                                  {"EditR2T7s16c1pd1", "28.02.2017", "28.02.2017", nullptr},
                              });
}

TEST_F(FssCalc17aWindow, TableOneOneTotalsBelowTheList) {
  fss::TFssReport &r = *Form;
  r.Razdel61->Store.Add(fss::Razdel61Normalized(
      {"0201234567", "7701234560", "01.11", "3", "1000", "10", "", "", "300"}));
  r.Razdel61->Store.Add(fss::Razdel61Normalized(
      {"0301234567", "7801234564", "02.10", "1", "500.5", "", "", "", "200"}));
  r.Razdel61->Show();
  const std::vector<std::string> totals = r.Razdel61->TotalsShown();
  ASSERT_GE(totals.size(), 9u);
  EXPECT_EQ(totals[0], "2");
  EXPECT_EQ(totals[4], "1500.50");
  EXPECT_EQ(totals[5], "10.00");
  EXPECT_EQ(totals[8], "500.00");
}

TEST_F(FssCalc17aWindow, HiddenCodesDisabledBudgetAndTheTerminationMarkKept) {
  fss::TFssReport &r = *Form;
  for (const char *hidden : {"EditShifr1", "EditShifr2", "EditShifr3", "EditWomen"}) {
    ASSERT_NE(r.Control(hidden), nullptr) << hidden;
    EXPECT_TRUE(r.Control(hidden)->isHidden()) << hidden;
  }
  EXPECT_EQ(r.Control("ComboBoxBudv"), nullptr);
  ASSERT_NE(r.Control("CheckBoxR2T6Budjet"), nullptr);
  EXPECT_FALSE(r.Control("CheckBoxR2T6Budjet")->isEnabled());
  r.TitleSet("Шифр1", "7");
  r.TitleSet("Шифр2", "");
  r.TitleSet("Шифр3", "3");
  r.TitleSet("ЖЕН", "");
  r.TitleNormalize();
  EXPECT_EQ(r.Title("Шифр1"), "007");
  EXPECT_EQ(r.Title("Шифр2"), "");
  EXPECT_EQ(r.Title("Шифр3"), "03");
  EXPECT_EQ(r.Title("ЖЕН"), "0");
  r.ComboBoxLikvid->setCurrentIndex(1);
  r.CellPut("T6s9k3", "0.125");
  TLxBase card;
  r.SaveFields(card);
  EXPECT_EQ(card.FieldGet("LIKV", ""), "1");
  EXPECT_EQ(card.FieldGet("Шифр1", ""), "007");
  EXPECT_EQ(card.FieldGet("T6s9k3", ""), "0.125");
  r.ComboBoxLikvid->setCurrentIndex(0);
  r.LoadFields(card);
  EXPECT_EQ(r.ComboBoxLikvid->currentIndex(), 1);
  EXPECT_EQ(r.Title("Шифр3"), "03");
}

TEST_F(FssCalc17aWindow, NextPeriodWithinTheHalfYearOnly) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2017");
  r.TitleSet("ПЕР", "03");
  r.TitleSet("НКР", "002");
  r.CellPut("T6s1k3", "600.00");
  r.CellPut("T7s1c3", "5.00");
  r.CellPut("T7s16c3", "16.00");
  r.Razdel61->Store.Add({"1", "2", "3", "4", "500.00", "50.00"});
  User().In("Внимание!").Answer(mrOK);
  r.Edition.NextPeriod(r, false);
  EXPECT_EQ(r.PeriodCode(), "06");
  EXPECT_EQ(r.Title("ГОД"), "2017");
  EXPECT_EQ(r.Title("НКР"), "0");
  EXPECT_EQ(r.Cell("T6s1kB"), "600.00");
  EXPECT_EQ(r.Cell("T7s1B"), "5.00");
  EXPECT_EQ(r.Cell("T7s16B"), "16.00");
  EXPECT_EQ(r.Cell("T7s16c1d1"), "16.00");
  EXPECT_EQ(r.Razdel61->Store.Value(0, "П61_у"), "500.00");
  EXPECT_EQ(r.Razdel61->Store.Value(0, "П61_и"), "50.00");
  // Into the third quarter: the newer form's, refused before the question.
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(LabelText(d, "Label1").find("НОВАЯ форма"), std::string::npos);
    d->done(mrCancel);
  });
  r.Edition.NextPeriod(r, false);
  EXPECT_EQ(r.PeriodCode(), "06");
  r.TitleSet("ПЕР", "");
  User().In("Внимание!").Answer(mrOK);
  r.Edition.NextPeriod(r, false);
  EXPECT_EQ(r.PeriodCode(), "03");
}

// The next period recounts table 1.1's totals: an empty list then counts "0", where one just
// read shows none.
TEST_F(FssCalc17aWindow, NextPeriodRecountsTableOneOne) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2017");
  r.TitleSet("ПЕР", "03");
  ASSERT_FALSE(r.Razdel61->TotalsShown().empty());
  EXPECT_EQ(r.Razdel61->TotalsShown()[0], "");
  User().In("Внимание!").Answer(mrOK);
  r.Edition.NextPeriod(r, false);
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(r.PeriodCode(), "06");
  EXPECT_EQ(r.Razdel61->TotalsShown()[0], "0");
}

// FssCalc17a: the balance buttons fill their rows and, as every row button, leave the report
// unmarked (the organisation and table 1.1's rows alone mark it).
TEST_F(FssCalc17aWindow, BalanceButtonsOnThePage) {
  fss::TFssReport &r = *Form;
  r.Modified = false;
  r.CellPut("T7s8c3", "100.00");
  r.CellPut("T7s18c3", "40.00");
  r.CellPut("T7s2c1Sym3", "15.00");
  ClickButton(&r, "ButtonR2T7s19c2");
  EXPECT_EQ(r.Cell("T7s19c3"), "60.00");
  EXPECT_EQ(r.Cell("T7s9c3"), "0.00");
  EXPECT_EQ(r.Cell("T7s20c3"), "45.00");
  ClickButton(&r, "ButtonR2T7s10c2");
  EXPECT_EQ(r.Cell("T7s10c3"), "0.00");
  EXPECT_EQ(r.Cell("T7s11c3"), "0.00");
  EXPECT_FALSE(r.Modified);
  EXPECT_EQ(QtToCp(r.Control("ButtonR2T7s9c2")->toolTip()), "Расчет (стр.18-стр.8, если >=0)");
  EXPECT_EQ(r.Control("ButtonR2T7s1_1"), nullptr);
}

// The row buttons add the texts as they stand, the result with the most decimals of its
// operands: empty rows give "0", "1000" less "0.5" gives "999.5"; the balance's
// arrears alone take their form.
TEST_F(FssCalc17aWindow, RowButtonsKeepTheDecimalsOfTheirOperands) {
  fss::TFssReport &r = *Form;
  using TTexts = std::vector<std::pair<const char *, const char *>>;
  struct TCase {
    TTexts Typed; // put into the cells before the press, as they stand
    const char *Button;
    TTexts Shown;
  };
  for (const TCase &c :
       std::vector<TCase>{{{{"T6s1k3", "1000"}, {"T6s2k3", "0.5"}},
                           "ButtonR2T6s3k2",
                           {{"T6s3k3", "999.5"}, {"T6s3k4", "0"}}},
                          {{}, "ButtonR2T6s1k3", {{"T6s1k3", "0"}}},
                          {{}, "ButtonR2T7s12c2", {{"T7s12c3", "0"}}},
                          {{}, "ButtonR2T7s2c1d2", {{"T7s2c1d2", "0.00"}}},
                          {{}, "ButtonR2T8s1c2", {{"T8s1c3", "0"}, {"T8s1c4", "0"}}},
                          {{{"T7s8c3", "40"}, {"T7s18c3", "100.5"}},
                           "ButtonR2T7s9c2",
                           {{"T7s9c3", "60.5"}, {"T7s19c3", "0.00"}, {"T7s20c3", "0.00"}}},
                          {{}, "ButtonR2T7s10c2", {{"T7s10c3", "60.5"}, {"T7s11c3", "0.00"}}},
                          {{{"T7s8c3", "100.5"}, {"T7s18c3", "40"}},
                           "ButtonR2T7s19c2",
                           {{"T7s19c3", "60.5"}, {"T7s9c3", "0.00"}, {"T7s20c3", "60.50"}}}}) {
    for (const auto &[key, text] : c.Typed)
      r.CellTextSet(key, text);
    ClickButton(&r, c.Button);
    for (const auto &[key, shown] : c.Shown)
      EXPECT_EQ(r.Cell(key), shown) << c.Button << " " << key;
  }
}

// Table 1's tariff by the risk class holds one decimal as typed; a digit typed over a selection
// goes in, a second point or minus never does.
TEST_F(FssCalc17aWindow, RateTakesADigitOverASelection) { fss::FormRateOverSelectionExpect(*Form); }

// The cells closed to typing stand on the button face's grey as the previous periods do: the
// "X" places of tables 3 and 5 and the months' names beside rows 2 and 15; typed cells beside
// them stay white.
TEST_F(FssCalc17aWindow, ReadOnlyCellsOnTheButtonFace) {
  fss::FormTablesTicked(*Form);
  std::vector<std::pair<const char *, const char *>> cells;
  for (const char *name :
       {"EditR2T8s9c3", "EditR2T8s10c3", "EditR2T8s11c3", "EditR2T10s1k7", "EditR2T10s1k8",
        "EditR2T10s2k3", "EditR2T10s2k6", "EditR2T7s2c1m1", "EditR2T7s2c1m3", "EditR2T7s15c1m2"}) {
    auto *e = qobject_cast<QLineEdit *>(Form->Control(name));
    ASSERT_NE(e, nullptr) << name;
    EXPECT_TRUE(e->isReadOnly()) << name;
    cells.push_back({name, "#d4d0c8"});
  }
  for (const char *name : {"EditR2T8s9c4", "EditR2T10s1k3", "EditR2T7s2c1Sym1"})
    cells.push_back({name, ""});
  fss::FormColoursExpect(*Form, {}, cells);
}

TEST_F(FssCalc17aWindow, CheckRefusesOtherYearsAndPeriods) {
  fss::TFssReport &r = *Form;
  struct TCase {
    const char *Year, *Period;
    const char *Refusal; // part of the box's text; empty: the ratios run
  };
  for (const TCase &c :
       {TCase{"", "03", "за 1 квартал 2017 года!"}, TCase{"2016", "12", "за 1 квартал 2017 года!"},
        TCase{"2017", "09", "НОВАЯ форма"}, TCase{"2018", "03", "НОВАЯ форма"},
        TCase{"2017", "03", ""}}) {
    r.TitleSet("ГОД", c.Year);
    r.TitleSet("ПЕР", c.Period);
    User().In("Внимание").Answer(mrOK); // the page count
    if (*c.Refusal)
      User().In("Внимание!").Then([&c](QDialog *d) {
        EXPECT_NE(LabelText(d, "Label1").find(c.Refusal), std::string::npos) << c.Year;
        d->done(mrCancel);
      });
    else
      User().In("Ошибки").Answer(mrCancel);
    EXPECT_FALSE(r.Edition.Check(r, false)) << c.Year << "/" << c.Period;
    EXPECT_EQ(User().Pending(), 0u) << c.Year << "/" << c.Period;
    r.TitleSet("СТЦ", ""); // so that each case is told the page count again
  }
  EXPECT_EQ(Values[dvYear], "2017");
}

// Пров&ерить over a report without errors: a contribution check whose case does not hold shows
// both its bounds, each not required; the one whose case holds its bounds of one rouble.
TEST_F(FssCalc17aWindow, ContributionOutOfItsCaseShowsBothBoundsNotRequired) {
  fss::TFssReport &r = *Form;
  for (const auto &[key, value] :
       TValues{{"StrNum", "0101234567"}, {"Kod_Podch", "01011"}, {"ГОД", "2017"}, {"ПЕР", "06"}})
    r.TitleSet(key, value);
  r.CellPut("T6s5k3", "0.2");
  r.CellPut("T6s9k3", "0.2");
  std::vector<std::string> lines;
  User().In("Внимание").Answer(mrOK); // the page count
  User().In("Результаты проверки").Then([&lines](QDialog *w) {
    const QString text = w->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText();
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]"))))
      lines.push_back(QtToCp(line));
    w->done(mrCancel);
  });
  ClickButton(Form.get(), "BitBtnCheck");
  ASSERT_EQ(User().Pending(), 0u);
  // The value rows of each check whose first line begins with Begins, in the order written.
  const auto valuesOf = [&lines](const std::string &Begins) {
    std::vector<std::vector<std::string>> checks;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
      if (!it->starts_with(Begins))
        continue;
      checks.emplace_back();
      for (; it != lines.end() && !it->starts_with("---"); ++it)
        if (it->ends_with("ВЕРНО") || it->ends_with("ОШИБКА"))
          checks.back().push_back(*it);
    }
    return checks;
  };
  const std::string lead = "  ¦       ¦" + std::string(28, ' ') + "¦";
  const std::vector<std::string> none = {lead + ">=¦ПРОВЕРКА НЕ ТРЕБУЕТСЯ         ¦ВЕРНО",
                                         lead + "<=¦ПРОВЕРКА НЕ ТРЕБУЕТСЯ         ¦ВЕРНО"},
                                 rouble = {lead + ">=¦-1.00                         ¦ВЕРНО",
                                           lead + "<=¦1.00                          ¦ВЕРНО"};
  // Check 4: а, б, г and д, each for the 2nd and the 3rd month; case а holds.
  EXPECT_EQ(
      valuesOf("4 ¦       ¦Табл.2 стр.2 гр.1 \""),
      (std::vector<std::vector<std::string>>{rouble, rouble, none, none, none, none, none, none}));
  // Check 5: а, which holds; б is not written; г and д always.
  EXPECT_EQ(valuesOf("5 ¦       ¦Табл.2 стр.2 гр.3 "),
            (std::vector<std::vector<std::string>>{rouble, none, none}));
}

TEST_F(FssCalc17aWindow, XmlFileMatchesItsGoldenFile) {
  fss::TFssReport &r = *Form;
  for (const auto &[key, value] :
       std::vector<std::pair<std::string, std::string>>{{"StrNum", "1234567890"},
                                                        {"Kod_Podch", "12345"},
                                                        {"ГОД", "2017"},
                                                        {"ПЕР", "06"},
                                                        {"НКР", "000"},
                                                        {"INN", "7707083893"},
                                                        {"KPP", "012345678"},
                                                        {"OGRN", "1027700000008"},
                                                        {"ЧСЛ", "12"},
                                                        {"ИНВ", "1"},
                                                        {"Upoln", "2"},
                                                        {"УЛЧ", "Доверенность № 1"},
                                                        {"БОСС", "Петров Петр Петрович"}})
    r.TitleSet(key, value);
  TextSet(r.EditName, "ООО \"Ромашка & <Сын>\"");
  r.ComboBoxLikvid->setCurrentIndex(1);
  for (const auto &[key, value] :
       std::vector<std::pair<std::string, std::string>>{{"T6s3k3", "1000"},
                                                        {"T6s3k4", "300"},
                                                        {"T6s5k3", "0.2"},
                                                        {"T6s9k3", "0.2"},
                                                        {"T7s1c3", "4"},
                                                        {"T7s2c1Sym1", "0.6"},
                                                        {"T7s14c3", "3"},
                                                        {"T7s16c1pn2", "17"},
                                                        {"T7s16c1pd2", "14.07.2017"},
                                                        {"T7s16c1Sym2", "0.6"},
                                                        {"T7s8c3", "-5"},
                                                        {"T8s1c3", "3"},
                                                        {"T8s1c4", "1500"},
                                                        {"T10s1k3", "10"},
                                                        {"T9s1c3", "2"}})
    r.CellPut(key, value);
  for (const char *tick : {"CheckBoxR2T8ok", "CheckBoxR2T10ok", "CheckBoxR2T61ok"})
    Tick(tick);
  r.Razdel61->Store.Add(
      fss::Razdel61Normalized({"0201234567", "7701234560", "01.11", "3", "1000", "0", "", "", "100",
                               "", "", "", "", "", "1.5", "1.5"}));
  r.Razdel61->Store.Add(fss::Razdel61Normalized({"0301234567", "7801234564", "", "1"}));
  fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(r),
                     fss::F4FileName(r.Title("StrNum"), r.Title("ГОД"), r.PeriodCode()), Job);
  file.FileBuild();
  std::string text;
  for (const std::string &line : file.Lines)
    text += line + "\r\n";
  EXPECT_EQ(text, Golden("1234567890_2017_06.xml"));
  file.SaveDialogInit();
  EXPECT_EQ(file.SaveDialog1.FileName, "1234567890_2017_06.xml");
  ASSERT_TRUE(file.FileSaveQuiet());
  std::string out;
  EXPECT_EQ(
      ToolRun({"xmllint", "--noout", "--encode", "windows-1251", Job + "1234567890_2017_06.xml"},
              out),
      0)
      << out;
}

// A payment order given only its number is written with the empty date and sum.
TEST_F(FssCalc17aWindow, PaymentOrderWithoutItsDate) {
  Form->CellPut("T7s16c1pn3", "5");
  fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(*Form), "f.xml", Job);
  file.FileBuild();
  std::vector<std::string> orders;
  for (const std::string &line : file.Lines)
    if (line.find("PAYM_ORDER") != std::string::npos)
      orders.push_back(line);
  EXPECT_EQ(orders,
            (std::vector<std::string>{"    <PAYM_ORDER NUM=\"5\" DT=\"--\" SUM=\"0.00\"/>"}));
}

// The 2017 file's address line: a field of blanks writes CADDR empty, unlike OGRN, the phone,
// the e-mail and OKVED.
TEST_F(FssCalc17aWindow, XmlAddressLineLeftOutOnlyWhenItsFieldIsEmpty) {
  fss::FormXmlTitleBlanksExpect(*Form, F4Edition(), Job);
}

// The KPP goes into the file padded to nine digits, or as typed when it holds letters.
TEST_F(FssCalc17aWindow, XmlKppWrittenWithItsLetters) {
  fss::FormXmlKppExpect(*Form, F4Edition(), Job);
}

// The file's window shows its first label, "Заголовок файла", as the build starts.
TEST_F(FssCalc17aWindow, XmlWindowShowsTheHeaderLabelFirst) {
  EXPECT_EQ(fss::FormXmlFirstLabelShown(*Form, F4Edition(), Job), "Заголовок файла");
}

// The gauge steps once each part of the file is written; the window repaints at its labels
// only, so a step shows with the label that follows it.
TEST_F(FssCalc17aWindow, XmlGaugeStepsAfterEachPartShownAtTheNextLabel) {
  fss::FormXmlStepsExpect(*Form, F4Edition(), Job,
                          {{"Заголовок файла", "<?F4FORM", false},
                           {"Титул", "<TITLE", false},
                           {"Расчет", "<F4INFO", false},
                           {"Самостоятельные классификационные единицы", "<F4INFO", false},
                           {"Таблица 1.1", "<F4INFO", false}});
}

// The import over the funds product's files of 2017 beside the installation.
class FssCalc17aImport : public FssCalc17aWindow {
protected:
  FssCalc17aImport() {
    std::filesystem::create_directories(OsNativePath(Year));
    std::filesystem::create_directories(OsNativePath(Staff));
    TestHost().Globals().ProductFoldersSet({"Ordel/Data", "Vesk10/Data"});
    Form->TitleSet("ГОД", "2017");
  }
  void Sources(const std::vector<TFundsPerson> &Persons) {
    ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}, {"ФССИНВ", "60"}}));
    ASSERT_TRUE(DedUzavMake(Year + "DedUzav.LXB", Persons));
    ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
  // The import with its two boxes answered; the opening notice is kept.
  std::string Import() {
    std::string notice;
    User()
        .In("Внимание!")
        .Then([&notice](QDialog *d) {
          notice = LabelText(d, "Label1");
          d->done(mrOK);
        })
        .In("Сообщение")
        .Answer(mrOK);
    Form->Edition.Import(*Form);
    return notice;
  }
  static TFundsPerson Person(const std::string &Code, const std::string &Tariff,
                             std::vector<std::string> Pays) {
    return {Code, Tariff, {{"ИТ", std::move(Pays)}}, {}, {}};
  }
  const std::string Year = Tmp / "Vesk10/Data/2017/", Staff = Tmp / "Ordel/Data/2017/";
};

TEST_F(FssCalc17aImport, MonthsAccruedAndNothingElseComputed) {
  fss::TFssReport &r = *Form;
  struct TCase {
    const char *Name, *Period;
    TValues Expected;
  };
  const TCase cases[] = {
      {"first quarter",
       "03",
       {{"T6s1k3", "100000.00"},
        {"T6s1k4", "100000.00"},
        {"T6s3k4", "100000.00"},
        {"T6s4k4", "10000.00"},
        {"T6s5k3", "0.2"},
        {"T7s2c1Sym1", "192.00"},
        {"T7s2c1d2", "192.00"},
        {"T7s2c3", "192.00"},
        {"T7s8c3", "7.00"},
        // A cell the import does not write stays as it stood: no field's exit runs.
        {"T7s14c3", ""}}},
      // Without a period nothing is added: rows 1, 2 and 4 stay as the import emptied them.
      {"no period",
       "",
       {{"T6s1k3", ""},
        {"T6s2k3", ""},
        {"T6s4k3", ""},
        {"T7s2c1Sym1", "0.00"},
        {"T7s2c1Sym2", "0.00"},
        {"T7s2c1Sym3", "0.00"}}},
  };
  Sources({Person("1", "01", {"90000"}), Person("2", "03", {"10000"})});
  for (const TCase &c : cases) {
    r.TitleSet("ПЕР", c.Period);
    r.CellPut("T7s8c3", "7.00"); // no "8" pressed
    // The label shows the text's line breaks as new lines.
    EXPECT_EQ(Import(), "\nИмпорт данных выполняется частично!\n") << c.Name;
    for (int twice = 0; twice < 2; ++twice) {
      for (const auto &[key, value] : c.Expected)
        EXPECT_EQ(r.Cell(key), value) << c.Name << " " << key;
      if (twice == 0)
        Import();
    }
  }
}

// The 2017 import's button is disabled while its boxes are up and enabled at the end; with no
// period chosen a person's groups of exempt sums add nothing either, and a row no person added
// to (row 4 without a disabled person, its previous period with the tick) stays empty.
TEST_F(FssCalc17aImport, ButtonDisabledWhileRunningAndNoPeriodReadsNoGroup) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "");
  TFundsPerson p = Person("1", "03", {"100", "100", "100"});
  p.Groups = {{"ТРк", "2010", "ТР", {"10", "10", "10"}}};
  Sources({p});
  std::vector<bool> enabled;
  const auto seen = [&](QDialog *b) {
    enabled.push_back(r.BitBtnImport->isEnabled());
    b->done(mrOK);
  };
  User().In("Внимание!").Then(seen).In("Сообщение").Then(seen);
  r.Edition.Import(r);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(enabled, (std::vector<bool>{false, false}));
  EXPECT_TRUE(r.BitBtnImport->isEnabled());
  for (const char *key : {"T6s1k3", "T6s2k3", "T6s4k3"})
    EXPECT_EQ(r.Cell(key), "") << key;
  r.TitleSet("ПЕР", "06");
  r.CheckBoxBefOK->setChecked(true);
  Sources({Person("1", "01", {"100", "100", "100", "100"})});
  User().In("Внимание!").Answer(mrOK).In("Сообщение").Answer(mrOK);
  r.Edition.Import(r);
  EXPECT_EQ(r.Cell("T6s1k3"), "400.00");
  EXPECT_EQ(r.Cell("T6s1kB"), "300.00");
  EXPECT_EQ(r.Cell("T6s4k3"), "");
  EXPECT_EQ(r.Cell("T6s4kB"), "");
}

TEST_F(FssCalc17aImport, PreviousPeriodsClearedThenCopied) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  Sources({Person("1", "01", {"100", "100", "100", "100", "100", "100"})});
  r.CheckBoxBefOK->setChecked(true);
  r.CellPut("T7s1c3", "1.00");
  r.CellPut("T7s12c3", "12.00");
  r.CellPut("T7s15c1d1", "15.00");
  r.CellPut("T7s16B", "99.00");
  Import();
  EXPECT_EQ(r.Cell("T6s1kB"), "300.00");
  EXPECT_EQ(r.Cell("T7s1B"), "1.00");
  EXPECT_EQ(r.Cell("T7s12B"), "12.00");
  EXPECT_EQ(r.Cell("T7s15B"), "15.00");
  // The copies are the texts as they stand, an empty one too.
  EXPECT_EQ(r.Cell("T7s16B"), "");
  EXPECT_EQ(r.Cell("T7s2B"), r.Cell("T7s2c1d1"));
}

// FssCalc17a's import logs each person of DedUzav.LXB from the first to the last, the file's
// field dictionary (its system record) not among them.
TEST_F(FssCalc17aImport, EveryPersonLoggedTheDictionaryNot) {
  Form->TitleSet("ПЕР", "03");
  Sources({Person("1", "01", {"100"}), Person("5", "03", {"200"})});
  TestHost().LogDefine();
  TestHost().LogEnable();
  Import();
  std::vector<std::string> persons;
  for (std::string line : LxSplit(LogText(), '\n'))
    if (line.find("(K=") != std::string::npos) {
      if (line.ends_with('\r'))
        line.pop_back();
      persons.push_back(line.substr(line.find("(0) ") + 4)); // after the log's own head
    }
  EXPECT_EQ(persons,
            (std::vector<std::string>{" (7) Иванов Иван  \"01\" (K=1)",
                                      " Кода (5) нет в БД программы \"ОРДЕЛ\"! \"03\" (K=5)"}));
}

// FssCalc17a's import reads the document's year (2017 here), not a year typed into the field
// since the window opened; the document's year stays as it was.
TEST_F(FssCalc17aImport, SourcesUnderTheDocumentsYear) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "03");
  r.TitleSet("ГОД", "2018");
  Sources({Person("1", "01", {"100"})});
  Import();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(r.Cell("T6s1k3"), "100.00");
  EXPECT_EQ(Values[dvYear], "2017");
  EXPECT_EQ(r.Title("ГОД"), "2018");
}

TEST_F(FssCalc17aImport, MissingSourceLeavesTheWindowAsItWas) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  // Both the persons' file and the personnel file are needed.
  for (const std::string &missing : {Year + "DedUzav.LXB", Staff + "Main.LXB"}) {
    Sources({Person("1", "", {"100"})});
    std::filesystem::remove(OsNativePath(missing));
    fss::ImportRefusedExpect(
        r, "T6s1k3", [&r] { r.Edition.Import(r); }, missing);
  }
  // A personnel file that is there but does not open refuses it as well, after the record
  // engine's own box: no person pass without names; the box names the file.
  Sources({Person("1", "", {"100"})});
  std::ofstream(OsNativePath(Staff + "Main.LXB"), std::ios::trunc) << "not a record file";
  r.CellPut("T6s1k3", "5.00");
  r.Modified = false;
  std::vector<std::string> boxes;
  for (int i = 0; i < 4; ++i)
    User().In("").Then([&boxes](QDialog *d) {
      boxes.push_back(QtToCp(d->windowTitle()) + ": " + LabelText(d, "Label1"));
      d->done(mrOK);
    });
  r.Edition.Import(r);
  User().Reset();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find("Не удалось открыть файл:"), std::string::npos) << boxes.back();
  EXPECT_NE(boxes.back().find(OsNativePath(Staff + "Main.LXB")), std::string::npos) << boxes.back();
  EXPECT_EQ(r.Cell("T6s1k3"), "5.00");
  EXPECT_FALSE(r.Modified);
}

// FssCalc17a's tariff cell takes the rates card's text as it stands: "Заполни" for a card
// without the item, empty without the file. The import leaves the change mark as it was, so
// Отменить after "И&мпорт" closes the window without asking.
TEST_F(FssCalc17aImport, RateAsTheCardGivesItAndChangeMarkKept) {
  Form->TitleSet("ПЕР", "06");
  Sources({Person("1", "", {"100", "100", "100", "100"})});
  fss::ImportRateWithoutItExpect(
      *Form, Year + "Init.LXB", [this] { Import(); }, "Заполни", "");
  User().Reset();
  User().In("Внимание!").Answer(mrOK).In("Сообщение").Answer(mrOK);
  ClickButton(Form.get(), "BitBtnImport");
  EXPECT_EQ(Form->Cell("T6s1k3"), "400.00");
  const size_t shown = User().Seen.size();
  ClickButton(Form.get(), "BitBtnCancel");
  EXPECT_EQ(Form->result(), mrCancel);
  EXPECT_EQ(User().Seen.size(), shown);
}

// A new report opens with its cells empty (only the three title exits run) and keeps them so
// through its check: saved, an untouched cell leaves no item; the tariff typed "2" stays "2".
TEST_F(FssCalc17aChange, NewReportOpensAndSavesItsCellsEmpty) {
  fss::FormOpensAndSavesEmpty(TestHost(), {"4-ФСС", "", "2017", "06 / ", "0", "20170714", "1"},
                              File(),
                              {.Cells = {"T6s1k3", "T6s6k3"},
                               .Shown = {"", ""},
                               .Tariff = "T6s5k3",
                               .Absent = "T6s1k3",
                               .Boxes = {"Внимание", "Ошибки"}});
}

class FssCalc17aRun : public fss::TFssWindowFixture {
protected:
  FssCalc17aRun()
      : TFssWindowFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2017", "06 / ", "0", "20170714", "1"}) {}
};

// Without the address directory the 2017 window says so at each build of the address line and
// at "Адрес по КЛАДР", and leaves the line as it was.
TEST_F(FssCalc17aRun, WithoutTheAddressDirectoryTheAddressLineSaysSo) {
  AddressLineWithoutTheDirectoryExpect();
}

// The 2017 form's signer is the card's sender only: nobody while the card names none, not
// its head.
using FssCalc17aWindowSigner = fss::TSignerCase<FssCalc17aWindow>;
TEST_F(FssCalc17aWindowSigner, SignerIsTheCardsSenderOnly) {
  EXPECT_EQ(SignersShown(TestHost(), Values), (std::vector<std::string>{"", "Петров Петр"}));
}

} // namespace
} // namespace fsscalc17a
