// The roads of the 2005 simplified tax declaration: a fresh data folder, its starter kind on
// Orgs07a, an organisation, a new document from the register in SimpleDecl05b. The user fills
// the sender, the description and Section 2 (under object 2 for the year, Section 2.1 with a
// loss carried forward), and "Сохранить" writes the declaration. Opened again, every key is
// back; the year's declaration prints its five pages and writes its flat file 3.00002, printed
// through TolmTDP.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/common/SenderList05.h"
#include "forms/usn/SimpleDecl05b/FormD051.h"
#include "tests/e2e/UsnOlderRoad.h"

#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace usn;
using namespace simpledecl05b;

const char *const DocName = "УСН за 2005 год";

class SimpleDecl05bRoadTest : public TUsnOlderRoad {
protected:
  std::string MainFile() const { return DocFolderOf("USN05/") + "Main.LXB"; }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(MainFile(), "Основные");
  }
  static void Type(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
    List.ValueEditBegin(3, Row);
    List.RowSet(Row, Value);
  }
  // The road up to the saved document: the sender typed, then Fill's description and sections.
  void Saved(const std::function<void(TFormD051 &)> &Fill) {
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("SimpleDecl05b"));
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
    ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
      User.In("FormD051").Then([&](QDialog *D) {
        auto &w = static_cast<TFormD051 &>(*D);
        EXPECT_EQ(w.ListF->Value(fns::f5Type) + " " + w.ListF->Value(fns::f5INN), "1 7707083893");
        for (const auto &[row, value] :
             std::vector<std::pair<int, std::string>>{{fns::f5Office, "7707"},
                                                      {fns::f5KPP, "770701001"},
                                                      {fns::f5OGRN, "1027700132195"},
                                                      {fns::f5HeadSurname, "Петров"},
                                                      {fns::f5SenderSurname, "Иванов"}})
          Type(*w.ListF, row, value);
        Type(*w.List1, u1Okato, "45286555000");
        Fill(w);
        ClickButton(D, "BitBtnOK");
      });
    }));
  }
  // Opened again and saved: every key is back.
  void Reopened(const std::map<std::string, std::string> &Card, const std::string &Count) {
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In("FormD051").Then([&](QDialog *D) {
        auto &w = static_cast<TFormD051 &>(*D);
        EXPECT_EQ(w.List0->Value(u0Count), Count);
        ClickButton(D, "BitBtnOK");
      });
    }));
    EXPECT_EQ(MainCard(), Card);
  }
};

TEST_F(SimpleDecl05bRoadTest, IncomesOfAQuarter) {
  ASSERT_NO_FATAL_FAILURE(Saved([](TFormD051 &w) {
    // The kind's documents open on the year.
    EXPECT_EQ(w.List0->Value(u0Period), "0");
    Type(*w.List0, u0Period, "3");
    Type(*w.List1, u1Kbk, "18210501010011000110");
    Type(*w.List2, s2_010, "300000");
    Type(*w.List2, s2_110, "5000");
    Type(*w.List2, s2_130, "1200");
    Type(*w.List2, s2_140, "800");
  }));
  std::map<std::string, std::string> card = MainCard();
  // 6 % of 300000 less the contributions and the benefits paid by the payer.
  EXPECT_EQ(card["П2_80"] + " " + card["П2_120"] + " " + card["П2_150"] + " " + card["П2_170"] +
                " " + card["П1_30"],
            "18000 5000 12200 12200 12200");
  EXPECT_EQ(card["Д_О"] + card["Д_П"] + card["Д_М"] + " " + card["Ф_ФНС1"] + " " + card["Ф_РФ"],
            "13210 7707 Петров");
  EXPECT_EQ(card.count("П2_70") + card.count("П3_10"), 0u);
  EXPECT_EQ(DocCardField(DocName, "ДП"), "3");
  Reopened(card, "46");
}

TEST_F(SimpleDecl05bRoadTest, IncomesLessExpensesOfTheYearWithALoss) {
  ASSERT_NO_FATAL_FAILURE(Saved([](TFormD051 &w) {
    Type(*w.List0, u0Object, "2");
    Type(*w.List0, u0Period, "0");
    Type(*w.List1, u1Kbk, "18210501020011000110");
    Type(*w.List21, s21_010, "40000");
    Type(*w.List21, s21_080Year, "2003");
    Type(*w.List21, s21_080, "40000");
    Type(*w.List2, s2_010, "1000000");
    Type(*w.List2, s2_020, "900000");
  }));
  std::map<std::string, std::string> card = MainCard();
  // The loss of 40000 takes at most 30 % of the base of 100000; 15 % of 70000 is 10500, above
  // the minimum tax of 10000.
  EXPECT_EQ(card["П3_30"] + " " + card["П3_50"] + " " + card["П3_60"] + " " + card["П3_70"],
            "40000 30000 10000 40000");
  EXPECT_EQ(card["П2_50"] + " " + card["П2_60"] + " " + card["П2_80"] + " " + card["П2_100"] + " " +
                card["П1_30"],
            "30000 70000 10500 10000 10500");
  EXPECT_EQ(card.count("П2_190"), 0u);
  EXPECT_EQ(card["Д_О"] + card["Д_П"] + " " + card["П3_81"], "20 2003");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "0");
  Reopened(card, "49");
  SCOPED_TRACE("stage: printed, written as the flat file 3.00002 and printed through TolmTDP");
  const auto [lines, file] = OutputsWritten(
      "FormD051", "USN05/",
      {"!5201!7018!", "!5201!7032!", "!5201!7049!", "!5201!7056!", "!5201!7063!"},
      "O7707083893_770701001_77077707_05_00000000.txt", "O7707083893_770701001_05_000000.txt");
  const std::vector<std::string> loss = {"на 2003 год", "080", "40000"};
  EXPECT_NE(std::search(lines.begin(), lines.end(), loss.begin(), loss.end()), lines.end());
  for (const char *part :
       {"ВерФОтч:3.00002\r\n", "ДокПредст:210\r\n", "П000020004104:\r\n",
        "П000210008001:2003\r\nП000210008003:40000\r\n", "###\r\n@@@\r\n===\r\n"})
    EXPECT_NE(file.find(part), std::string::npos) << part << "\n" << file;
}

} // namespace
