// The 2006 form's import from the payroll totals module: a certificate for each of a person's
// rates under his own number, the rate lines without a number, and no person loaded at 13% or
// 30% without income or at an unknown rate, whatever the picker's check box says.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert06a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/tests/TaxCardTables.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"

#include <algorithm>
#include <map>

namespace incomecert06a {
namespace {

using Strings = std::vector<std::string>;

class Import06aTest : public TDocumentFixture {
protected:
  Import06aTest() {
    EXPECT_TRUE(Root.Made);
    EXPECT_TRUE(
        PersonnelMainMake(Root.YearFolder("Ordel", "2009") + "Main.LXB",
                          {{{"К", "1"}, {"ФН", "11"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}},
                           {{"К", "2"}, {"ФН", "12"}, {"ФФ", "Шмидт"}, {"ФИ", "Ганс"}, {"ФС", "2"}},
                           {{"К", "3"}, {"ФН", "13"}, {"ФФ", "Петров"}, {"ФИ", "Петр"}}}));
    TestHost().Globals().Year = "2009";
  }
  // The list's import button Button over every person, the picker's box for the persons without
  // income ticked; the protocol of Window back.
  Strings Run(const char *Button, const char *Window) {
    Strings protocol;
    TDocValues values = NewValues();
    values[dvYear] = "2009";
    ImportChosen([Button](QDialog *w) { ClickButton(w, Button); }, true);
    User().In(Window).Then([&protocol](QDialog *w) {
      EXPECT_TRUE(EFFileBuiltWait(w));
      protocol = static_cast<TFormEFFile *>(w)->Lines;
      ClickButton(w, "BitBtnCancel");
    });
    EXPECT_TRUE(TestHost().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    return protocol;
  }
  // The certificates as "ФН ФФ НСк", in the file's order.
  Strings Certificates() {
    Strings found;
    for (const char *code : {"0", "1", "2", "3", "4", "5"})
      if (const auto card = FixtureCardRead(Job + "People.LXB", code); !card.empty())
        found.push_back(card.at("ФН") + " " + card.at("ФФ") + " " + card.at("НСк"));
    return found;
  }
  TProductsRoot Root{Tmp.Path(), {"2009"}, {"Mirvan", "Ordel", "People", "TaxCard"}};
};

TEST_F(Import06aTest, TotalsUnderThePersonsOwnNumbers) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  ASSERT_TRUE(Root.PayTotalsDataMake(
      "2009", {{"ДОХ", "1", "13", "1", "2000", "36000.00"},
               {"НАЛ", "1", "13", "1", "4680", "0", "4680", "4680", "0", "0", "0"},
               {"ДОХ", "1", "9", "3", "1010", "10000.00"},
               {"ДОХ", "2", "13", "2", "2000", "20000.00"}}));
  // The picker's box asks for the persons without income: the 2006 form does not offer it, so
  // the unknown rate of Шмидт stays unloaded.
  const Strings protocol = Run("BitBtnImpRur", "FormImpNew");
  for (const char *line : {"(11) Иванов Иван  - Резидент", "   по ставке 13%", "   по ставке 9%",
                           "(12) Шмидт Ганс  - Нерезидент", "   неизвестная ставка: 13%",
                           "(13) Петров Петр  - Резидент", "Импорт выполнен"})
    EXPECT_NE(std::find(protocol.begin(), protocol.end(), line), protocol.end())
        << line << "\n"
        << ::testing::PrintToString(protocol);
  EXPECT_FALSE(std::any_of(protocol.begin(), protocol.end(), [](const std::string &L) {
    return L.find("(N=") != std::string::npos || L.find("загрузим") != std::string::npos;
  }));
  // The protocol closes with the outcome between its two rules, and no counts after them.
  ASSERT_GE(protocol.size(), 3u);
  EXPECT_EQ(Strings(protocol.end() - 3, protocol.end()),
            (Strings{std::string(44, '='), "Импорт выполнен", std::string(44, '=')}))
      << ::testing::PrintToString(protocol);
  // Both of Иванов's certificates carry his number 11; nobody else got one.
  EXPECT_EQ(Certificates(), (Strings{"11 ИВАНОВ П", "11 ИВАНОВ Д"}));
}

// The tax cards: Иванов's two letters under his number 11, Шмидт at 30% under 12, Петров without
// rows not loaded although the picker's box asks for it; no line names a number.
TEST_F(Import06aTest, TaxCardsUnderThePersonsOwnNumbers) {
  ASSERT_TRUE(
      ndfl2::TaxCardElevenMake(System, Root.Product("TaxCard"), Root.Product("People"), "2009"));
  const Strings protocol = Run("BitBtnImport", "FormP050Imp");
  const Strings expected = {"(11) Иванов Иван  - Резидент",
                            "   по ставке 13%",
                            "   по ставке 9%",
                            "(12) Шмидт Ганс  - Нерезидент",
                            "   по ставке 30%",
                            "(13) Петров Петр  - Резидент",
                            "   нет доходов и вычетов",
                            std::string(44, '='),
                            "Импорт выполнен",
                            std::string(44, '=')};
  EXPECT_EQ(protocol, expected);
  EXPECT_EQ(Certificates(), (Strings{"11 ИВАНОВ П", "11 ИВАНОВ Д", "12 ШМИДТ Б"}));
}

// The 2006 tax cards: a month's income under a cent (cut to cents) makes no line, and the log names no
// deduction looked at for the month-13 lines.
TEST_F(Import06aTest, TaxCardsCountSumsOfACentAndUp) {
  ASSERT_TRUE(
      ndfl2::TaxCardElevenMake(System, Root.Product("TaxCard"), Root.Product("People"), "2009"));
  ASSERT_TRUE(ndfl2::TaxCardCentsMake(Root.Product("TaxCard")));
  TestHost().Globals().LogLevel = 1;
  TestHost().LogDefine();
  TestHost().LogEnable();
  Run("BitBtnImport", "FormP050Imp");
  TestHost().LogDisable();
  const Strings months = ndfl2::TaxCardMonthsOfP(Job + "People.LXB");
  ASSERT_FALSE(months.empty());
  EXPECT_EQ(std::count(months.begin(), months.end(), "2"), 0) << ::testing::PrintToString(months);
  EXPECT_EQ(std::count(months.begin(), months.end(), "3"), 1) << ::testing::PrintToString(months);
  EXPECT_EQ(std::count(months.begin(), months.end(), "1"), 1) << ::testing::PrintToString(months);
  const std::string log = LogText();
  EXPECT_NE(log.find("Резидент"), std::string::npos) << log;
  EXPECT_EQ(log.find("GSTax"), std::string::npos) << log;
}

// The module's figures are the certificate's: its computed tax over the one the lines give, the
// taxes of past years and the one passed for collection, and the deduction notice.
TEST_F(Import06aTest, TotalsGiveTheModulesTaxesAndNotice) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  ASSERT_TRUE(Root.PayTotalsDataMake(
      "2009", {{"ДОХ", "1", "13", "1", "2000", "36000.00"},
               {"УВЕ", "1", "13", "17", "20090301", "7702"},
               {"НАЛ", "1", "13", "1", "5000", "0", "4680", "7", "10", "20", "30"}}));
  const Strings protocol = Run("BitBtnImpRur", "FormImpNew");
  ASSERT_EQ(Certificates(), Strings{"11 ИВАНОВ П"}) << ::testing::PrintToString(protocol);
  std::map<std::string, std::string> card;
  for (const char *code : {"0", "1", "2"})
    if (card.empty())
      card = FixtureCardRead(Job + "People.LXB", code);
  const auto at = [&card](const char *Key) {
    const auto i = card.find(Key);
    return i == card.end() ? std::string("-") : i->second;
  };
  EXPECT_EQ(at("НСк"), "П");
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{{"НИ", "5000"},
                                                                                     {"НУ", "4680"},
                                                                                     {"НПв", "10"},
                                                                                     {"НПз", "20"},
                                                                                     {"НПу", "30"},
                                                                                     {"Нфнс", "7"},
                                                                                     {"СИн", "17"}})
    EXPECT_EQ(at(key), value) << key;
}

} // namespace
} // namespace incomecert06a
