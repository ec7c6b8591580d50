// The road of the 2007 simplified tax declaration: a fresh data folder, its starter kind on
// Orgs07a, an organisation, a new document from the register in SimpleDecl07a. The user fills
// the sender, the description (object 2, the year), Sections 1 and 2, and "Сохранить" writes
// the declaration after the budget code passes. Opened again, every key is back; it prints its
// three pages and writes its flat file 3.00004, printed through TolmTDP.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/usn/common/UsnFormOlder.h"
#include "tests/e2e/UsnOlderRoad.h"

#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace usn;

const char *const DocName = "УСН за 2007 год";

class SimpleDecl07aRoadTest : public TUsnOlderRoad {
protected:
  std::string MainFile() const { return DocFolderOf("USN07/") + "Main.LXB"; }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(MainFile(), "Основные");
  }
  static void Type(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
    List.ValueEditBegin(3, Row);
    List.RowSet(Row, Value);
  }
};

TEST_F(SimpleDecl07aRoadTest, FilledSavedAndReopened) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("SimpleDecl07a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormD060").Then([](QDialog *D) {
      auto &w = static_cast<TFormD060Of2007 &>(*D);
      EXPECT_EQ(w.ListF->Value(fns::f7Type) + " " + w.ListF->Value(fns::f7INN), "1 7707083893");
      EXPECT_EQ(w.ListF->Value(fns::f7OrgName), "ООО Ромашка");
      EXPECT_EQ(w.List0->Value(u0Period) + w.List0->Value(u0Kind), "01");
      for (const auto &[row, value] :
           std::vector<std::pair<int, std::string>>{{fns::f7Office, "7707"},
                                                    {fns::f7KPP, "770701001"},
                                                    {fns::f7OKVED, "52.11"},
                                                    {fns::f7SenderSurname, "Иванов"},
                                                    {fns::f7SenderName, "Иван"}})
        Type(*w.ListF, row, value);
      Type(*w.List0, u0Object, "2");
      Type(*w.List1, u1Kbk, "18210501022011000110");
      Type(*w.List1, u1Okato, "45286555000");
      Type(*w.List2, u2_010, "1000000");
      Type(*w.List2, u2_020, "800000");
      Type(*w.List2, u2_050, "10000");
      Type(*w.List2, u2_120, "20000");
      EXPECT_EQ(w.List2->Value(u2_080) + " " + w.List2->Value(u2_100), "28500 10000");
      ClickButton(D, "BitBtnOK");
    });
  }));
  std::map<std::string, std::string> card = MainCard();
  // 200000 less the loss of 10000 at 15 %; the minimum tax 1 % of the income stays below it.
  EXPECT_EQ(card["П2_40"] + " " + card["П2_60"] + " " + card["П2_80"], "200000 190000 28500");
  EXPECT_EQ(card["П2_130"] + " " + card["П1_30"], "8500 8500");
  EXPECT_EQ(card.count("П2_150"), 0u);
  EXPECT_EQ(card["Д_О"] + card["Д_П"] + " " + card["П2_70"], "20 15");
  EXPECT_EQ(card["Ф_ИНН"] + card["Ф_КПП"] + " " + card["П1_10"],
            "7707083893770701001 18210501022011000110");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "0");

  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2007 &>(*D);
      EXPECT_EQ(w.List2->Value(u2_090) + " " + w.List0->Value(u0Count), "1 21");
      EXPECT_EQ(w.ListF->Value(fns::f7OKVED), "52.11");
      ClickButton(D, "BitBtnOK");
    });
  }));
  EXPECT_EQ(MainCard(), card);

  {
    SCOPED_TRACE("stage: printed, written as the flat file 3.00004 and printed through TolmTDP");
    const auto [lines, file] = OutputsWritten(
        "FormD060", "USN07/", {"!5201!7018!", "!5201!7025!", "!5201!7032!"},
        "O7707083893_770701001_77077707_07_00000000.txt", "O7707083893_770701001_07_000000.txt");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1000000"), lines.end());
    for (const char *part : {"НаимОтпрЮл:ООО РОМАШКА\r\n", "ВерФОтч:3.00004\r\n",
                             "ОбъектНО:2\r\nКолПокФОтч:21\r\n###\r\n", "П000020001004:1000000\r\n",
                             "###\r\n@@@\r\n===\r\n"})
      EXPECT_NE(file.find(part), std::string::npos) << part << "\n" << file;
  }
}

} // namespace
