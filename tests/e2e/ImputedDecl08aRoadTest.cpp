// The road of the 2007 and 2008 imputed income tax declarations: a fresh data folder, the 2007
// starter kind on Orgs07a, an organisation, a new document from the register in ImputedDecl07a.
// The user fills the sender and Section 1, edits the first Section 2 sheet and adds a second
// one of another OKATO code through the sheet windows (the tax-calculation sheets rebuilt, one
// an OKATO code), enters the contributions of Section 3, and "Сохранить" writes the
// declaration. Opened again, every key is back. The kind changes to the 2008 form through the
// register (the renumbered activity's review box shown), opens there recalculated with K1 of
// 2008, passes the 2008 check with "Оставить так" and is saved; then it changes to the 2009 kind.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "tests/e2e/RoadFixture.h"

#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace envd;
using TList = std::vector<std::string>;

const char *const DocName = "ЕНВД за 1 квартал 2007";

class ImputedDecl08aRoadTest : public TRoadTest {
protected:
  std::string MainFile() const { return DocFolderOf("ENVD07/") + "Main.LXB"; }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(MainFile(), "Основные");
  }
  static void Type(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
    List.ValueEditBegin(3, Row);
    List.RowSet(Row, Value);
  }
  static TScriptedUser::TStep Sheet(const std::vector<std::pair<int, std::string>> &Rows) {
    return [Rows](QDialog *D) {
      auto &w = static_cast<TFormD060Sheet &>(*D);
      for (const auto &[row, value] : Rows)
        Type(*w.List, row, value);
      ClickButton(D, "BitBtnOK");
    };
  }
  // The register's card: the kind changed to the next one, its question answered, the boxes
  // that follow collected.
  TList KindChanged(const std::vector<const char *> &Captions) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User().In("Внимание").Answer(mrYes);
    TList boxes;
    for (const char *caption : Captions)
      User().In(caption).Then([&boxes](QDialog *b) {
        boxes.push_back(BoxText(b));
        b->done(mrOK);
      });
    ClickButton(Lord.get(), "BitBtnDoc");
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    return boxes;
  }
};

TEST_F(ImputedDecl08aRoadTest, FilledSavedReopenedAndChangedTo2008Then2009) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl07a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormD060")
        .Then([](QDialog *D) {
          auto &w = static_cast<TFormD060Of2008 &>(*D);
          EXPECT_EQ(w.ListF->Value(fns::f7Type) + " " + w.ListF->Value(fns::f7INN), "1 7707083893");
          EXPECT_EQ(w.ListF->Value(fns::f7OrgName), "ООО Ромашка");
          EXPECT_EQ(w.List0->Value(fns::d7Count), "32");
          for (const auto &[row, value] :
               std::vector<std::pair<int, std::string>>{{fns::f7Office, "7707"},
                                                        {fns::f7KPP, "770701001"},
                                                        {fns::f7OKVED, "52.11"},
                                                        {fns::f7SenderSurname, "Иванов"},
                                                        {fns::f7SenderName, "Иван"}})
            Type(*w.ListF, row, value);
          Type(*w.List1, 0, "18210502000021000110");
          w.Part2->LineSelect(0);
          ClickButton(D, "BitBtnPart2Edit");
          ClickButton(D, "BitBtnPart2Add");
          Type(*w.List3, t3Contributions, "1000");
          EXPECT_EQ(w.List0->Value(fns::d7Count), "58");
          ClickButton(D, "BitBtnOK");
        })
        .In("FormD060Sheet")
        .Then(Sheet({{s8Activity, "01"},
                     {4, "77"},
                     {s8Okato, "45382000"},
                     {s8Value1, "2"},
                     {s8Value2, "2"},
                     {s8Value3, "2"}}))
        .In("FormD060Sheet")
        .Then(Sheet({{s8Activity, "07"},
                     {4, "50"},
                     {s8Okato, "46783000"},
                     {s8Value1, "10"},
                     {s8Value2, "10"},
                     {s8Value3, "10"}}));
  }));
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["П2Ч"] + " " + card["П31Ч"], "2 2");
  // 7500 x 1.096 x 2 = 16440 a month; 9000 x 1.096 x 10 = 98640.
  EXPECT_EQ(card["П2_0_100"] + " " + card["П2_1_100"], "49320 295920");
  EXPECT_EQ(card["П3_10"] + " " + card["П3_40"] + " " + card["П3_50"], "51786 1000 50786");
  EXPECT_EQ(card["П1_0_20"] + " " + card["П1_1_20"], "45382000000 46783000000");
  EXPECT_EQ(card["П1_0_30"] + " " + card["П1_1_30"], "7255 43531");
  EXPECT_EQ(card["Ф_ИНН"] + card["Ф_КПП"], "7707083893770701001");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "3: 01");

  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2008 &>(*D);
      EXPECT_EQ(w.Part2->Count(), 2);
      EXPECT_EQ(w.Sheet2(1).Value(s8Okato), "46783000000");
      EXPECT_EQ(w.SheetT3(1).Value(t31Base), "295920");
      EXPECT_EQ(w.ListF->Value(fns::f7OKVED), "52.11");
      ClickButton(D, "BitBtnOK");
    });
  }));
  std::map<std::string, std::string> again = MainCard();
  for (auto *c : {&card, &again})
    c->erase("Д_ИФ"); // the file identifier follows the clock
  EXPECT_EQ(again, card);

  {
    SCOPED_TRACE("stage: to the 2008 kind through ImputedDecl08a");
    const TList boxes = KindChanged({"Внимание!", "Сообщение"});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "\rТребуется проверка (уточнение)!\rРаздел 2. Лист: 2\r\"Код вида "
                        "деятельности\", \"Величина показателя\".\r");
    EXPECT_EQ(boxes[1], "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl08a");
    EXPECT_EQ(MainCard()["П2_1_10"] + " " + MainCard()["П2_1_80"], "08 1.081");
  }
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl08a"));
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In("FormD060")
        .Then([&](QDialog *D) {
          auto &w = static_cast<TFormD060Of2008 &>(*D);
          // Recalculated with K1 of 2008, the tax sheets rebuilt from Section 2.
          EXPECT_EQ(w.Sheet2(0).Value(s8TaxBase) + " " + w.Sheet2(1).Value(s8TaxBase),
                    "48645 291870");
          EXPECT_EQ(w.List3->Value(t3Payable), "50077");
          EXPECT_EQ(w.SheetT1(0).Value(1) + " " + w.SheetT1(1).Value(1), "7154 42923");
          ClickButton(D, "BitBtnOK");
        })
        .In("Внимание!")
        .Answer(mrCancel); // "Оставить так" for the budget code
  }));
  card = MainCard();
  EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"], "");
  EXPECT_EQ(card["П1_0_30"] + " " + card["П1_1_30"], "7154 42923");

  {
    SCOPED_TRACE("stage: to the 2009 kind through ImputedDecl09a");
    const TList boxes = KindChanged({"Сообщение"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl09a");
    EXPECT_EQ(MainCard()["П2_0_80"], "1.148");
  }
}

} // namespace
