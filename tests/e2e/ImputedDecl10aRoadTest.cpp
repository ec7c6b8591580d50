// The road of the 2010 imputed income tax declaration: a fresh data folder, the starter kind on
// Orgs07a, an organisation, a new document from the register in ImputedDecl10a. The user fills
// the sender, adds a second Section 2 sheet of another OKATO code through the sheet windows,
// enters the contributions of Section 3 (the tax-calculation sheets rebuilt, one an OKATO
// code), the check passes and "Сохранить" writes the declaration. Opened again, every key is
// back, the XML file is written and printed as barcodes through TolmTDP; then the kind changes
// forward to the 2012 form through the register. A 2009 declaration made the same way changes to
// the 2010 kind and opens there recalculated.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/common/FormD060Of2010.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace envd;
using TList = std::vector<std::string>;

const char *const DocName = "ЕНВД за 1 квартал 2010";

class ImputedDecl10aRoadTest : public TRoadTest {
protected:
  // A new document of the chosen kind opened, the sender, Sections 1 and 3 and two sheets of
  // two OKATO codes filled by the user, the check passed and saved.
  void Filled(const std::string &Name) {
    DocumentOpen(Name, [&](TScriptedUser &User) {
      User.In("FormD060")
          .Then([](QDialog *D) {
            auto &w = static_cast<TFormD060Of2010 &>(*D);
            // The organisation's card: a legal entity with its name and INN.
            EXPECT_EQ(w.ListF->Value(sType), "1");
            EXPECT_EQ(w.ListF->Value(sINN), "7707083893");
            for (const auto &[row, value] :
                 std::vector<std::pair<int, std::string>>{{sOffice, "7707"},
                                                          {sKPP, "770701001"},
                                                          {sOKVED, "52.11"},
                                                          {sSignerSurname, "Иванов"},
                                                          {sSignerName, "Иван"}})
              Type(*w.ListF, row, value);
            Type(*w.List0, d0Place, "214");
            Type(*w.List1, 0, "18210502020021000110");
            // The first sheet in place, the second added through its window.
            w.Part2->LineSelect(0);
            ClickButton(D, "BitBtnPart2Edit");
            ClickButton(D, "BitBtnPart2Add");
            Type(*w.List3, 2, "1000");
            ClickButton(D, "BitBtnOK");
          })
          .In("FormD060Sheet")
          .Then(Sheet({{s2Activity, "01"},
                       {4, "77"},
                       {s2Okato, "45382000"},
                       {s2Value1, "2"},
                       {s2Value2, "2"},
                       {s2Value3, "2"}}))
          .In("FormD060Sheet")
          .Then(Sheet({{s2Activity, "07"},
                       {4, "50"},
                       {s2Okato, "46783000"},
                       {s2Value1, "10"},
                       {s2Value2, "10"},
                       {s2Value3, "10"}}));
    });
  }

  std::string MainFile(const char *Kind = "ENVD10/") const {
    return DocFolderOf(Kind) + "Main.LXB";
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(MainFile(), "Основные");
  }
  // A value typed by the user into a row of a list.
  static void Type(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
    List.ValueEditBegin(3, Row);
    List.RowSet(Row, Value);
  }
  // The sheet window's rows typed, then "Сохранить".
  static TScriptedUser::TStep Sheet(const std::vector<std::pair<int, std::string>> &Rows) {
    return [Rows](QDialog *D) {
      auto &w = static_cast<TFormD060Sheet &>(*D);
      for (const auto &[row, value] : Rows)
        Type(*w.List, row, value);
      ClickButton(D, "BitBtnOK");
    };
  }
};

TEST_F(ImputedDecl10aRoadTest, FilledCheckedSavedReopenedAndChangedTo2012) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl10a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(Filled(DocName));
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["П2Ч"], "2");
  EXPECT_EQ(card["П2_0_30"] + " " + card["П2_1_30"], "45382000000 46783000000");
  // 7500 x 1.295 x 6 = 58275, tax 8741; 1800 x 1.295 x 30 = 69930, tax 10490.
  EXPECT_EQ(card["П2_0_100"] + " " + card["П2_1_100"], "58275 69930");
  EXPECT_EQ(card["П3_10"] + " " + card["П3_20"] + " " + card["П3_60"], "128205 19231 18231");
  EXPECT_EQ(card["П31Ч"], "2");
  // 18231 shared by tax base: 8287 and 9944.
  EXPECT_EQ(card["П1_0_30"] + " " + card["П1_1_30"], "8287 9944");
  EXPECT_EQ(card["Ф_ИНН"] + card["Ф_КПП"], "7707083893770701001");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "21");

  BarcodeProgramLay();
  const TOpenerStandIn opener;
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060")
        .Then([&](QDialog *D) {
          auto &w = static_cast<TFormD060Of2010 &>(*D);
          EXPECT_EQ(w.Part2->Count(), 2);
          EXPECT_EQ(w.Sheet2(1).Value(s2Okato), "46783000000");
          EXPECT_EQ(w.List3->Value(2), "1000");
          EXPECT_EQ(w.ListF->Value(sOKVED), "52.11");
          ClickButton(D, "BitBtnFile");
          ClickButton(D, "BitBtnOK");
        })
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName));
  }));
  EXPECT_EQ(MainCard(), card);
  {
    SCOPED_TRACE("stage: the XML file read by xmllint and printed through TolmTDP");
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolderOf("ENVD10/").size())), DocFolderOf("ENVD10/"));
    EXPECT_EQ(StrLeft(StrDelLeft(fileName, int32_t(DocFolderOf("ENVD10/").size())), 38),
              "NO_ENVD_7707_7707_7707083893770701001_");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    const auto xpath = [&](const std::string &Path) { return XmlPathOf(fileName, Path); };
    EXPECT_EQ(xpath("string(//Файл/@ВерсФорм)"), "5.02");
    EXPECT_EQ(xpath("count(//СумПУВД)"), "2");
    EXPECT_EQ(xpath("string(//СумПУВД[2]/РасчНалВД/РасчНалВДАдр/@НалБаза)"), "69930");
    EXPECT_EQ(xpath("string(//СумПУВД[1]/@НалПУ)"), "8287");
    EXPECT_EQ(xpath("string(//СумНалПУ/@НалПУ)"), "18231");
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }

  {
    SCOPED_TRACE("stage: to the 2012 kind through ImputedDecl12a");
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User().In("Внимание").Answer(mrYes);
    TList boxes;
    for (const char *caption : {"Внимание!", "Сообщение"})
      User().In(caption).Then([&boxes](QDialog *b) {
        boxes.push_back(BoxText(b));
        b->done(mrOK);
      });
    ClickButton(Lord.get(), "BitBtnDoc");
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl12a");
    EXPECT_EQ(FixtureCardItems(MainFile(), "Основные", "П2_030"),
              (TList{"45382000000", "46783000000"}));
  }
}

// The 2009 declaration made the same way, then changed to the 2010 kind through the register
// (ImputedDecl10a converts it: K1 of 2010 on both sheets, Section 3 removed) and opened as a
// 2010 declaration, recalculated.
TEST_F(ImputedDecl10aRoadTest, The2009DeclarationBecomes2010) {
  const char *const name = "ЕНВД за 1 квартал 2009";
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl09a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(Filled(name));
  std::map<std::string, std::string> card = FixtureCardRead(MainFile("ENVD09/"), "Основные");
  // 7500 x 1.148 x 6 = 51660, tax 7749; 1800 x 1.148 x 30 = 61992, tax 9299 (9298.8).
  EXPECT_EQ(card["П2_0_100"] + " " + card["П2_1_100"] + " " + card["П3_20"], "51660 61992 17048");
  EXPECT_EQ(card["П2_0_80"], "1.148");

  DocumentCard([](QDialog *c) {
    ClickButton(c, "BitBtnVeveChange");
    ClickButton(c, "BitBtnOK");
  });
  User().In("Внимание").Answer(mrYes);
  std::string box;
  User().In("Сообщение").Then([&box](QDialog *b) {
    box = BoxText(b);
    b->done(mrOK);
  });
  ClickButton(Lord.get(), "BitBtnDoc");
  ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  EXPECT_EQ(box, "\rВид документа изменен!\r");
  EXPECT_EQ(DocCardField(name, "КВ"), "\\ \\ImputedDecl10a");
  card = FixtureCardRead(MainFile("ENVD09/"), "Основные");
  EXPECT_EQ(card["П2_0_80"] + " " + card["П2_1_80"], "1.295 1.295");
  EXPECT_EQ(card.count("П3_20") + card.count("П3_60"), 0u);

  std::string bases, line020;
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl10a"));
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2010 &>(*D);
      bases = w.Sheet2(0).Value(s2TaxBase) + " " + w.Sheet2(1).Value(s2TaxBase);
      line020 = w.List3->Value(1);
      ClickButton(D, "BitBtnCancel");
    });
  }));
  EXPECT_EQ(bases, "58275 69930");
  EXPECT_EQ(line020, "19231");
}

} // namespace
