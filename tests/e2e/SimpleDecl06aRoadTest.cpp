// The road of the 2006 simplified tax declaration: a fresh data folder, its starter kind on
// Orgs07a, an organisation, a new document from the register in SimpleDecl06a. The user fills
// the sender, the description and Section 2, and "Сохранить" writes the declaration. Opened
// again, every key is back, it prints its three pages and writes its flat file 3.00003, printed
// through TolmTDP; the register turns the document into a 2007 one through
// SimpleDecl07a, the registration number joined under one key, and back.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/common/SenderList06.h"
#include "forms/usn/common/UsnFormOlder.h"
#include "tests/e2e/UsnOlderRoad.h"

#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace usn;

const char *const DocName = "УСН за 2006 год";

class SimpleDecl06aRoadTest : public TUsnOlderRoad {
protected:
  std::string MainFile() const { return DocFolderOf("USN06/") + "Main.LXB"; }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(MainFile(), "Основные");
  }
  static void Type(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
    List.ValueEditBegin(3, Row);
    List.RowSet(Row, Value);
  }
};

TEST_F(SimpleDecl06aRoadTest, FilledSavedReopenedAndChangedTo2007AndBack) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("SimpleDecl06a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormD060").Then([](QDialog *D) {
      auto &w = static_cast<TFormD060Of2007 &>(*D);
      EXPECT_EQ(w.ListF->Value(fns::f5Type) + " " + w.ListF->Value(fns::f5INN), "1 7707083893");
      EXPECT_EQ(w.ListF->Value(fns::f5OrgName), "ООО Ромашка");
      for (const auto &[row, value] :
           std::vector<std::pair<int, std::string>>{{fns::f5Office, "7707"},
                                                    {fns::f5KPP, "770701001"},
                                                    {fns::f5OGRN, "1027700132195"},
                                                    {fns::f5SenderSurname, "Иванов"},
                                                    {fns::f5SenderName, "Иван"},
                                                    {fns::f5SenderTel, "495-123-45-67"}})
        Type(*w.ListF, row, value);
      Type(*w.List0, u0Period, "0");
      Type(*w.List1, u1Kbk, "18210501010011000110");
      Type(*w.List1, u1Okato, "45286555000");
      Type(*w.List2, u2_010, "800000");
      Type(*w.List2, u2_110, "10000");
      Type(*w.List2, u2_120, "20000");
      ClickButton(D, "BitBtnOK");
    });
  }));
  std::map<std::string, std::string> card = MainCard();
  // 6 % of 800000, less the contributions, less the tax of the earlier periods.
  EXPECT_EQ(card["П2_60"] + " " + card["П2_80"] + " " + card["П2_130"] + " " + card["П1_30"],
            "800000 48000 18000 18000");
  EXPECT_EQ(card["Ф_ФНС1"] + " " + card["Ф_Тел"] + " " + card["Д_ФК"] + " " + card["Ф_ОГРНЮЛ"],
            "7707 495-123-45-67 19.12.2006 1027700132195");
  EXPECT_EQ(card.count("П2_70") + card.count("Ф_ОГРН"), 0u);
  EXPECT_EQ(DocCardField(DocName, "ДП"), "0");

  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2007 &>(*D);
      EXPECT_EQ(w.List2->Value(u2_070) + " " + w.List0->Value(u0Count), "6 14");
      EXPECT_EQ(w.ListF->Value(fns::f6Tel), "495-123-45-67");
      ClickButton(D, "BitBtnOK");
    });
  }));
  EXPECT_EQ(MainCard(), card);
  {
    SCOPED_TRACE("stage: printed, written as the flat file 3.00003 and printed through TolmTDP");
    const auto [lines, file] = OutputsWritten(
        "FormD060", "USN06/", {"!5201!7011!", "!5201!7025!", "!5201!7032!"},
        "O7707083893_770701001_77077707_06_00000000.txt", "O7707083893_770701001_06_000000.txt");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "800000"), lines.end());
    for (const char *part :
         {"НаимОтпрЮЛ:ООО Ромашка\r\n", "ВерФОтч:3.00003\r\n", "ОГРН:1027700132195\r\n",
          "П000020001003:800000\r\n", "###\r\n@@@\r\n===\r\n"})
      EXPECT_NE(file.find(part), std::string::npos) << part << "\n" << file;
  }

  {
    SCOPED_TRACE("stage: to the 2007 kind through SimpleDecl07a");
    EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\SimpleDecl07a");
    card["Ф_ОГРН"] = "1027700132195";
    EXPECT_EQ(MainCard(), card);
  }
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("SimpleDecl07a"));
  {
    SCOPED_TRACE("stage: back to the 2006 kind");
    EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\SimpleDecl06a");
    EXPECT_EQ(MainCard(), card);
  }
}

} // namespace
