// The two payroll imports of the 2010 form: a certificate for each rate of a person, numbered
// on; a non-resident only at 30%; no question and no change of the child codes.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert10a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/ImpProtocol.h"
#include "forms/ndfl2/common/TaxCardImport.h"
#include "forms/ndfl2/common/tests/TaxCardTables.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"

#include <QAction>
#include <QPlainTextEdit>
#include <algorithm>

namespace incomecert10a {
namespace {

using Strings = std::vector<std::string>;

bool Has(const Strings &Lines, const std::string &Line) {
  return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

class ImportTest : public TDocumentFixture {
protected:
  ImportTest() {
    EXPECT_TRUE(Root.Made);
    EXPECT_TRUE(PersonnelMainMake(Root.YearFolder("Ordel", "2010") + "Main.LXB",
                                  {{{"К", "1"},
                                    {"ФН", "11"},
                                    {"ФФ", "Иванов"},
                                    {"ФИ", "Иван"},
                                    {"ФPr", "2"},
                                    {"ФДр", "19800115"}},
                                   {{"К", "2"},
                                    {"ФН", "12"},
                                    {"ФФ", "Шмидт"},
                                    {"ФИ", "Ганс"},
                                    {"ФС", "2"},
                                    {"ФДр", "15.01.1980"}}}));
  }
  // The list's command Command over every person of the picker; Window the protocol's window.
  // Shown, when given, sees the protocol's window before its run; More adds the user's steps
  // that come while it runs.
  Strings Run(const std::function<void(QDialog *)> &Command, const char *Window,
              const std::function<void(QDialog *)> &Shown = {},
              const std::function<void()> &More = {}) {
    Strings protocol;
    TDocValues values = NewValues();
    ImportChosen(Command, false);
    User().In(Window).Then([&protocol, &Shown](QDialog *w) {
      if (Shown)
        Shown(w);
      ASSERT_TRUE(EFFileBuiltWait(w));
      protocol = static_cast<TFormEFFile *>(w)->Lines;
      ClickButton(w, "BitBtnCancel");
    });
    if (More)
      More();
    TestHost().LogDefine();
    TestHost().LogEnable();
    EXPECT_TRUE(TestHost().Execute(values));
    TestHost().LogDisable();
    EXPECT_EQ(User().Pending(), 0u);
    // The picker's log lines name the personnel program of the 2010 form.
    const std::string log = LogText();
    for (const char *line : {"  Выбор из ОРДЕЛа...", "  Выбор из ОРДЕЛа завершен"})
      EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    return protocol;
  }
  std::map<std::string, std::string> Certificate(const char *Number) {
    return FixtureCardRead(Job + "People.LXB", Number, "ФН");
  }
  TProductsRoot Root{Tmp.Path(), {"2010"}, {"Mirvan", "Ordel", "People", "TaxCard"}};
};

TEST_F(ImportTest, TotalsACertificateEachRate) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  ASSERT_TRUE(Root.PayTotalsDataMake(
      "2010", {{"ДОХ", "1", "13", "1", "2000", "36000.00"},
               {"ВЫЧ", "1", "13", "108", "12000"},
               {"НАЛ", "1", "13", "1", "3120", "0", "3120", "3120", "0", "0", "0"},
               {"ДОХ", "1", "9", "3", "1010", "10000.00"},
               {"НАЛ", "1", "9", "3", "900", "0", "900", "900", "0", "0", "0"},
               {"ДОХ", "2", "13", "2", "2000", "20000.00"},
               {"ДОХ", "2", "30", "4", "2000", "1000.00"}}));
  const Strings protocol = Run([](QDialog *w) { ClickButton(w, "BitBtnImpRur"); }, "FormImpNew");
  for (const char *line :
       {"(11) Иванов Иван  - Резидент", "   по ставке 13% (N=1)", "   по ставке 9% (N=2)",
        "(12) Шмидт Ганс  - Нерезидент", "   неизвестная ставка: 13%", "   по ставке 30% (N=3)",
        "Импорт выполнен"})
    EXPECT_TRUE(Has(protocol, line)) << line;
  EXPECT_FALSE(std::any_of(protocol.begin(), protocol.end(), [](const std::string &L) {
    return L.find("Вычет:") != std::string::npos;
  }));
  // The protocol closes with the outcome between its two rules, and no counts after them.
  ASSERT_GE(protocol.size(), 3u);
  EXPECT_EQ(Strings(protocol.end() - 3, protocol.end()),
            (Strings{std::string(44, '='), "Импорт выполнен", std::string(44, '=')}))
      << ::testing::PrintToString(protocol);
  const auto first = Certificate("1"), second = Certificate("2"), third = Certificate("3");
  EXPECT_EQ(first.at("НСк"), "П");
  EXPECT_EQ(first.at("ФPr"), "2"); // the person's own sign
  EXPECT_EQ(first.count("СтавКол"), 0u);
  EXPECT_EQ(second.at("НСк"), "Д");
  EXPECT_EQ(second.at("ФФ"), "ИВАНОВ") << "through the editor's names in capitals";
  EXPECT_EQ(third.at("НСк"), "Б");
  EXPECT_EQ(third.at("ФФ"), "ШМИДТ");
  // The birth date is read as a card's: a date of eight digits as it stands, one given as shown
  // (ten characters) is none.
  EXPECT_EQ(first.at("ФДр"), "19800115");
  EXPECT_EQ(third.count("ФДр"), 0u);
}

// Closing the window while the persons run asks them to stop, as its close button does; it
// stays until the run has ended, its protocol whole.
TEST_F(ImportTest, TheProtocolStaysWhileTheRunGoesOn) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  ASSERT_TRUE(Root.PayTotalsDataMake("2010", {{"ДОХ", "1", "13", "1", "2000", "36000.00"}}));
  int tries = 0, shownAfter = 0;
  const Strings protocol =
      Run([](QDialog *w) { ClickButton(w, "BitBtnImpRur"); }, "FormImpNew",
          [&](QDialog *w) {
            auto *import = static_cast<ndfl2::TFormImpProtocol *>(w);
            QObject::connect(import->MemoFile, &QPlainTextEdit::textChanged, w, [&, import] {
              if (import->Finished || tries > 0)
                return;
              ++tries;
              import->close();
              shownAfter += import->isVisible() ? 1 : 0;
            });
          });
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(shownAfter, 1);
  ASSERT_GE(protocol.size(), 3u);
  EXPECT_EQ(Strings(protocol.end() - 3, protocol.end()),
            (Strings{std::string(44, '='), "Импорт ОТМЕНЕН!", std::string(44, '=')}));
}

// The tax-card import: a certificate for each rate letter of a resident, the child deduction
// 109 as the payroll gives it; a non-resident without rows at 30%.
TEST_F(ImportTest, TaxCardsACertificateEachLetter) {
  ASSERT_TRUE(
      ndfl2::TaxCardElevenMake(System, Root.Product("TaxCard"), Root.Product("People"), "2010"));
  const Strings protocol =
      Run([](QDialog *w) { w->findChild<QAction *>(QStringLiteral("MenuEditImport"))->trigger(); },
          "FormP050Imp");
  for (const char *line :
       {"(11) Иванов Иван  - Резидент", "   по ставке 13% (N=1)", "   по ставке 9% (N=2)",
        "(12) Шмидт Ганс  - Нерезидент", "   по ставке 30% (N=3)", "Импорт выполнен"})
    EXPECT_TRUE(Has(protocol, line)) << line;
  EXPECT_FALSE(std::any_of(protocol.begin(), protocol.end(), [](const std::string &L) {
    return L.find("Вычет:") != std::string::npos;
  }));
  EXPECT_EQ(Certificate("1").at("НСк"), "П");
  EXPECT_EQ(Certificate("2").at("НСк"), "Д");
  EXPECT_EQ(Certificate("3").at("НСк"), "Б");
  EXPECT_EQ(Certificate("3").at("ФФ"), "ШМИДТ");
}

// A tax-card table that is there but is no table: its reader says so, and nobody is imported
// from the tables that do open, the persons before it included.
TEST_F(ImportTest, TaxCardsATableThatIsNoTableImportsNothing) {
  ASSERT_TRUE(
      ndfl2::TaxCardElevenMake(System, Root.Product("TaxCard"), Root.Product("People"), "2010"));
  FileBytesWrite(Root.Product("TaxCard") + "Carry.dbf", "no table");
  int boxes = 0;
  const Strings protocol =
      Run([](QDialog *w) { w->findChild<QAction *>(QStringLiteral("MenuEditImport"))->trigger(); },
          "FormP050Imp", {},
          [&boxes] {
            User().In("RERuve - Сообщение").Then([&boxes](QDialog *d) {
              ++boxes;
              d->done(mrCancel);
            });
          });
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(protocol.empty()) << ::testing::PrintToString(protocol);
  EXPECT_NE(LogText().find("    - Импорт невозможен"), std::string::npos) << LogText();
  EXPECT_TRUE(Certificate("1").empty());
}

// The 2010 tax cards: a month's income under a cent (cut to cents) makes no line, and the log
// names no deduction looked at for the month-13 lines.
TEST_F(ImportTest, TaxCardsCountSumsOfACentAndUp) {
  ASSERT_TRUE(
      ndfl2::TaxCardElevenMake(System, Root.Product("TaxCard"), Root.Product("People"), "2010"));
  ASSERT_TRUE(ndfl2::TaxCardCentsMake(Root.Product("TaxCard")));
  TestHost().Globals().LogLevel = 1;
  Run([](QDialog *w) { w->findChild<QAction *>(QStringLiteral("MenuEditImport"))->trigger(); },
      "FormP050Imp");
  const Strings months = ndfl2::TaxCardMonthsOfP(Job + "People.LXB");
  ASSERT_FALSE(months.empty());
  for (const auto &[month, count] : {std::pair{"1", 1}, {"2", 0}, {"3", 1}})
    EXPECT_EQ(std::count(months.begin(), months.end(), month), count)
        << month << " " << ::testing::PrintToString(months);
  EXPECT_EQ(LogText().find("GSTax"), std::string::npos);
}

// The 2010 tax-card import numbers every letter of a resident as a certificate of its own: a
// letter without a rate line of its own (here "Б" of a resident's row) takes its number, so the
// 9% line names the number its certificate gets.
TEST(TaxCardLetters2010, ALetterWithoutItsLineTakesItsNumber) {
  ndfl2::TTaxCardPerson p;
  p.Incomes = {{"2000", "П", "", "", {}}, {"1010", "Б", "", "", {}}, {"1011", "Д", "", "", {}}};
  const ndfl2::TTaxCardOutcome out =
      ndfl2::TaxCardPersonRun("(5) И", true, p, false, false, 7, true, false, false, true);
  EXPECT_EQ(out.Protocol,
            (Strings{"(5) И - Резидент", "   по ставке 13% (N=7)", "   по ставке 9% (N=9)"}));
  ASSERT_EQ(out.Sources.size(), 3u);
  EXPECT_EQ(out.Sources[1].RateCode, "Б");
}

} // namespace
} // namespace incomecert10a
