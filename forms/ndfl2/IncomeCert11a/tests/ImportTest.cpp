// The two payroll imports of the 2011 form: the notice of the 2011 child deductions before the
// persons picker, the question of their sums once the run starts, and the 2010 codes put under
// the 2011 ones by the answer: the year's deductions of the totals import, the monthly rows of
// the tax-card import; one certificate a person with a section a rate.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert11a/Tables.h"
#include "forms/ndfl2/IncomeCert11a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/ChildCodes.h"
#include "forms/ndfl2/common/TaxCardImport.h"
#include "forms/ndfl2/common/tests/TaxCardTables.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"

#include <QAction>
#include <algorithm>

namespace incomecert11a {
namespace {

using Strings = std::vector<std::string>;

bool Has(const Strings &Lines, const std::string &Line) {
  return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

TEST(DeductionNotice, ItsLines) {
  const Strings &lines = DeductionNoticeLines();
  ASSERT_EQ(lines.size(), 75u);
  EXPECT_EQ(lines[0], "В соответствии с НК РФ стандартные вычеты на детей");
  EXPECT_EQ(lines[28], "Если в семье 4 детей, причем первый учится на дневном отделении");
  EXPECT_EQ(lines[37], lines[28]);
  EXPECT_EQ(lines[42], "117=3000 - на второго ребенка-инвалида,");
  EXPECT_EQ(lines[65], "Суммы вычета автоматически увеличивается в 1,5 раза.");
  EXPECT_EQ(lines[74], std::string(53, '='));
  EXPECT_EQ(lines[17], std::string(53, '-'));
}

// The year's child deductions of a resident's 13% by the answer to the question: with
// "Изменять" split by children and rated anew, with "Оставлять" under the first new code with
// their sums.
// The 2011 form's monthly split: a second child's month not due is "0" for 111 as for 108 and
// 110 (the 2013 form leaves it empty for 111).
TEST(ChildCodes, TheSecondChildNotDueOfThe2011Form) {
  ndfl2::TMonthAmounts m;
  m.fill("2000.00");
  m[0] = "6000.00";
  for (const bool zero : {TaxCard11.NotDueZero, false}) {
    std::vector<ndfl2::TZDedRow> rows = {{"111", "", "", m}};
    const Strings lines = ndfl2::ChildCodesMonthly(rows, true, zero);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].Code, "123");
    EXPECT_EQ(rows[2].Months[0], "2000");
    EXPECT_EQ(rows[2].Months[1], zero ? "0" : "") << (zero ? "2011" : "2013");
    EXPECT_EQ(lines[1], std::string("Месяц:2 Вычет: \"111=2000.00\"=>Детей=\"1\"=>\"124=") +
                            "6000\", \"123=" + (zero ? "0" : "") + "\", \"122=0.00\" ПРОВЕРЬТЕ!");
  }
  EXPECT_TRUE(TaxCard11.NotDueZero);
}

TEST(ChildCodes, TheYearsDeductionsByTheAnswer) {
  using TList = ndfl2::TNoMonthDeductions;
  struct TCase {
    const char *Code, *Sum;
    bool Change;
    TList After;
    const char *Text;
  };
  const TCase cases[] = {
      {"108",
       "36000",
       true,
       {{"114", "12000"}, {"115", "12000"}, {"116", "36000"}},
       "Вычет: \"108=36000\"=>Детей=\"3\"=>\"114=12000\", \"115=12000\", \"116=36000\" ПРОВЕРЬТЕ!"},
      {"108", "36000", false, {{"114", "36000"}}, "Вычет: \"108=36000\"=>\"114=36000\" ИСПРАВЬТЕ!"},
      {"108", "10000", true, {{"114", "10000"}}, "Вычет: \"108=10000\"=>\"114=10000\" ИСПРАВЬТЕ!"},
      {"108", "400", true, {{"108", "400"}}, "Вычет: \"108=400\"=>Детей=\"0\" ПРОВЕРЬТЕ!"},
      {"109", "24000", true, {{"117", "36000"}}, "Вычет: \"109=24000\"=>\"117=36000\" ПРОВЕРЬТЕ!"},
      {"109", "24000", false, {{"117", "24000"}}, "Вычет: \"109=24000\"=>\"117=24000\" ИСПРАВЬТЕ!"},
      {"110",
       "48000",
       true,
       {{"118", "24000"}, {"119", "24000"}},
       "Вычет: \"110=48000\"=>Детей=\"2\"=>\"118=24000\", \"119=24000\" ПРОВЕРЬТЕ!"},
      {"110", "48000", false, {{"118", "48000"}}, "Вычет: \"110=48000\"=>\"118=48000\" ИСПРАВЬТЕ!"},
      {"111", "24000", false, {{"122", "24000"}}, "Вычет: \"111=24000\"=>\"122=24000\" ИСПРАВЬТЕ!"},
      {"112", "48000", true, {{"121", "72000"}}, "Вычет: \"112=48000\"=>\"121=72000\" ПРОВЕРЬТЕ!"},
      {"113", "48000", false, {{"125", "48000"}}, "Вычет: \"113=48000\"=>\"125=48000\" ИСПРАВЬТЕ!"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Code) + "=" + c.Sum + (c.Change ? " change" : " keep"));
    TList d = {{c.Code, c.Sum}, {"103", "500"}};
    const Strings texts = ndfl2::ChildCodesReplace(d, ndfl2::TChildCodeRows::Children, c.Change);
    EXPECT_EQ(texts, Strings{c.Text});
    TList after = c.After;
    after.insert(after.begin() + 1, {"103", "500"});
    EXPECT_EQ(d, after);
  }
}

class ImportTest : public TDocumentFixture {
protected:
  // The personnel cards and totals of 2011; the question answered Answer; the protocol.
  Strings TotalsImport(int Answer) {
    EXPECT_TRUE(Root.PayrollModulesLay());
    EXPECT_TRUE(PersonnelMainMake(
        Root.YearFolder("Ordel", "2011") + "Main.LXB",
        {{{"К", "1"}, {"ФН", "11"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}, {"ФГ", "643"}},
         {{"К", "2"}, {"ФН", "12"}, {"ФФ", "Шмидт"}, {"ФИ", "Ганс"}, {"ФС", "2"}}}));
    EXPECT_TRUE(Root.PayTotalsDataMake(
        "2011", {{"ДОХ", "1", "9", "3", "1010", "10000.00"},
                 {"НАЛ", "1", "9", "3", "900", "0", "900", "900", "0", "0", "0"},
                 {"ДОХ", "1", "13", "1", "2000", "36000.00"},
                 {"ВЫЧ", "1", "13", "108", "36000"},
                 {"ВЫЧ", "1", "13", "109", "24000"},
                 {"НАЛ", "1", "13", "1", "0", "0", "0", "0", "0", "0", "0"},
                 {"ДОХ", "2", "15", "2", "1010", "20000.00"},
                 {"ДОХ", "2", "30", "4", "2000", "1000.00"}}));
    Strings protocol;
    TDocValues values = NewValues();
    ImportChosen([](QDialog *w) { ClickButton(w, "BitBtnImpRur"); }, false);
    User()
        .In("FormImpNew")
        .Then([&protocol](QDialog *w) {
          ASSERT_TRUE(EFFileBuiltWait(w));
          protocol = static_cast<TFormEFFile *>(w)->Lines;
          ClickButton(w, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(Answer);
    TestHost().LogDefine();
    TestHost().LogEnable();
    EXPECT_TRUE(TestHost().Execute(values));
    TestHost().LogDisable();
    EXPECT_EQ(User().Pending(), 0u);
    // The picker's log line names the personnel program of the 2011 form.
    EXPECT_NE(LogText().find("  Выбор из ОРДЕЛа..."), std::string::npos);
    return protocol;
  }
  std::map<std::string, std::string> Certificate(const char *Number) {
    return FixtureCardRead(Job + "People.LXB", Number, "ФН");
  }
  TProductsRoot Root{Tmp.Path(), {"2011"}, {"Mirvan", "Ordel", "People", "TaxCard"}};
};

TEST_F(ImportTest, TotalsByTheAnswer) {
  struct TCase {
    int Answer;
    Strings Lines;
    std::vector<std::pair<const char *, const char *>> Keys;
  } cases[] = {
      {mrOK,
       {"     Вычет: \"108=36000\"=>Детей=\"3\"=>\"114=12000\", \"115=12000\", \"116=36000\" "
        "ПРОВЕРЬТЕ!",
        "     Вычет: \"109=24000\"=>\"117=36000\" ПРОВЕРЬТЕ!"},
       {{"1_ДВк", "114"}, {"1_ДВу", "12000"}}},
      {mrCancel,
       {"     Вычет: \"108=36000\"=>\"114=36000\" ИСПРАВЬТЕ!",
        "     Вычет: \"109=24000\"=>\"117=24000\" ИСПРАВЬТЕ!"},
       {{"1_ДВк", "114"}, {"1_ДВу", "36000"}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Answer);
    std::remove((Job + "People.LXB").c_str());
    const Strings protocol = TotalsImport(c.Answer);
    for (const std::string &line : c.Lines)
      EXPECT_TRUE(Has(protocol, line)) << line;
    for (const char *line : {"(11) Иванов Иван  - Резидент", "   по ставке 9% (N=1)",
                             "   по ставке 13% (N=1)", "(12) Шмидт Ганс  - Нерезидент",
                             "   по ставке 15% (N=2)", "   по ставке 30% (N=2)", "Импорт выполнен"})
      EXPECT_TRUE(Has(protocol, line)) << line;
    const auto first = Certificate("1");
    EXPECT_EQ(first.at("СтавКол"), "2");
    EXPECT_EQ(first.at("0_НСк"), "Д");
    EXPECT_EQ(first.at("1_НСк"), "П");
    EXPECT_EQ(first.at("ФPr"), "1");
    const auto second = Certificate("2");
    EXPECT_EQ(second.at("СтавКол"), "2");
    EXPECT_EQ(second.at("0_НСк"), "д");
    EXPECT_EQ(second.at("1_НСк"), "Б");
  }
}

// The tax-card import of the current year: the notice before the picker, the question once
// the window shows, the monthly 109 rated anew; a resident of two letters gets one certificate
// with both sections, a non-resident without rows one at "Б". The notice the personnel card
// holds stays out: the form keeps the property notice in the section's own fields.
TEST_F(ImportTest, TaxCardsAfterTheNoticeAndTheQuestion) {
  ASSERT_TRUE(PersonnelMainMake(
      Root.YearFolder("Ordel", "2011") + "Main.LXB",
      {ndfl2::TaxCardPersonWithNotice("20110301"),
       {{"К", "2"}, {"ФН", "12"}, {"ФФ", "Шмидт"}, {"ФИ", "Ганс"}, {"ФС", "2"}}}));
  ASSERT_TRUE(
      ndfl2::TaxCardElevenMake(System, Root.Product("TaxCard"), Root.Product("People"), "2011"));
  Strings protocol;
  TDocValues values = NewValues();
  ImportChosen(
      [](QDialog *w) { w->findChild<QAction *>(QStringLiteral("MenuEditImport"))->trigger(); },
      false);
  User()
      .In("FormP050Imp")
      .Then([&protocol](QDialog *w) {
        ASSERT_TRUE(EFFileBuiltWait(w));
        protocol = static_cast<TFormEFFile *>(w)->Lines;
        ClickButton(w, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrOK);
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  for (const char *line :
       {"(11) Иванов Иван  - Резидент", "     Месяц:1 Вычет: \"109=2000\"=>\"117=3000\" ПРОВЕРЬТЕ!",
        "   по ставке 13% (N=1)", "   по ставке 9% (N=1)", "(12) Шмидт Ганс  - Нерезидент",
        "   по ставке 30% (N=2)", "Импорт выполнен"})
    EXPECT_TRUE(Has(protocol, line)) << line;
  const auto first = Certificate("1");
  EXPECT_EQ(first.at("СтавКол"), "2");
  EXPECT_EQ(first.at("0_НСк"), "П");
  EXPECT_EQ(first.at("1_НСк"), "Д");
  for (const char *key : {"0_УВЕт", "0_УВЕн", "1_УВЕт"})
    EXPECT_EQ(first.count(key), 0u) << key;
  EXPECT_EQ(Certificate("2").at("0_НСк"), "Б");
}

} // namespace
} // namespace incomecert11a
