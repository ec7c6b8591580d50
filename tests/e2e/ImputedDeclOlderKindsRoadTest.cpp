// The road of an imputed income tax declaration of the 2010 form through the kinds that follow
// it: a fresh data folder, the 2010, 2012 and 2013 starter kinds (each changed by the next
// form's module), a document of the 2010 kind whose Main.LXB the test
// writes as the 2010 form stores it, then "Изменить вид" from the register three times: to the
// 2012 kind (the pages under the 2012 keys, the notice to save), to the 2013 kind (the file
// untouched) and to the 2015 kind, whose editor opens the declaration recalculated.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/tests/StoreFiles.h"
#include "tests/e2e/EnvdRoadSteps.h"
#include "tests/e2e/RoadFixture.h"

namespace {

using namespace tolm;
using namespace tolm::e2e;
using TList = std::vector<std::string>;

const char *const DocName = "ЕНВД за 1 квартал 2010";
const char *const Name12 = "ЕНВД (форма 2012 г.)";
const char *const Name13 = "ЕНВД (форма 2013 г.)";

class ImputedDeclOlderKindsRoadTest : public TRoadTest {
protected:
  std::string MainFile() const { return DocFolderOf("ENVD10/") + "Main.LXB"; }
  TList Items(const std::string &Name) const {
    return FixtureCardItems(MainFile(), "Основные", Name);
  }

  void KindsAndFirmChoose() {
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    // The 2012 and 2013 kinds are the fresh installation's own.
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl12a"));
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl13a"));
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl10a"));
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
  }

  // A document of the 2010 kind kept without opening it; its declaration written as the 2010
  // form stores it: an entrepreneur, two pages of one OKATO code, Section 3.
  void DocumentMake() {
    SCOPED_TRACE("stage: a document of the 2010 kind made in the register");
    ASSERT_NO_FATAL_FAILURE(TRoadTest::DocumentMake(DocName));
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl10a");
    std::vector<std::pair<std::string, std::string>> main = {
        {"К", "Основные"}, {"Ф_Л", "2"}, {"П2Ч", "2"}, {"П3_10", "70605"}, {"П3_60", "10591"}};
    for (const char *page : {"0", "1"}) {
      const std::string p = std::string("П2_") + page + "_";
      main.insert(main.end(), {{p + "10", "01"},
                               {p + "30", "45382000"},
                               {p + "40", "7500"},
                               {p + "503", "2"},
                               {p + "603", "2"},
                               {p + "703", "2"},
                               {p + "80", "1.295"},
                               {p + "90", "1"},
                               {p + "202", "77"},
                               {p + "206", "Тверская ул"}});
    }
    RecordsAppend(MainFile(), {{{"К", "Код"}}, main});
  }

  // The register lists the documents of the chosen kind: the one the document has now.
  void KindNowChoose(const std::string &Code, const std::string &Name) {
    KindListChoose(Code, Name);
  }

  // Изменить вид, the first kind offered taken: the boxes that follow, the register's last.
  TList KindChange(size_t Notices) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User().In("Внимание").Answer(mrYes);
    TList boxes;
    for (size_t k = 0; k <= Notices; ++k)
      User().In(k < Notices ? "Внимание!" : "Сообщение").Then([&boxes](QDialog *b) {
        boxes.push_back(BoxText(b));
        b->done(mrOK);
      });
    ClickButton(Lord.get(), "BitBtnDoc");
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    return boxes;
  }
};

TEST_F(ImputedDeclOlderKindsRoadTest, The2010DeclarationBecomes2012Then2013Then2015) {
  ASSERT_NO_FATAL_FAILURE(KindsAndFirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentMake());
  const std::string changed = "\rВид документа изменен!\r";
  {
    SCOPED_TRACE("stage: to the 2012 kind through ImputedDecl12a");
    EXPECT_EQ(KindChange(1), (TList{"\rДокумент требуется \"Сохранить\"!\rНе нажимайте "
                                    "\"Открыть\" без\rпредварительного сохранения!\r",
                                    changed}));
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl12a");
    EXPECT_EQ(Items("П2_010"), TList(2, "01"));
    EXPECT_EQ(Items("П2_080"), TList(2, "1.4942"));
    EXPECT_EQ(Items("П2_РУН"), TList(2, "Тверская"));
    EXPECT_EQ(Items("П2_РУС"), TList(2, "ул"));
    for (const char *gone : {"П2Ч", "П2_0_10", "П2_1_206", "П3_10", "Ф_Л"})
      EXPECT_EQ(Items(gone), TList{}) << gone;
    EXPECT_EQ(Items("Ф_Тип"), TList{"2"});
  }
  {
    SCOPED_TRACE("stage: opened recalculated in the 2012 editor");
    ASSERT_NO_FATAL_FAILURE(KindNowChoose("ImputedDecl12a", Name12));
    std::string program, line010, line020, notice;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      // The pages recalculate to no tax, so Section 1's recalculation finds line 010 empty.
      User.In("Внимание").Then([&](QDialog *b) {
        notice = BoxText(b);
        b->done(mrOK);
      });
      User.In("FormD060").Then([&](QDialog *f) {
        program = EnvdText(f, "EditApp");
        line010 = EnvdText(f, "EditR3s010k3");
        line020 = EnvdText(f, "EditR3s020k3");
        ClickButton(f, "BitBtnCancel");
      });
    }));
    EXPECT_EQ(notice, "\rРаздел 3 НЕ заполнен!\r");
    EXPECT_EQ(program, "ТОЛМ: ImputedDecl12a (2014.01.11)");
    // The 2010 form's days of activity are not carried over, and the 2012 computation leaves
    // the months' days as they are: no day worked, no base until the user enters them.
    EXPECT_EQ(line010, "0");
    EXPECT_EQ(line020, "0");
  }
  {
    SCOPED_TRACE("stage: to the 2013 kind through ImputedDecl13a, the file untouched");
    ASSERT_NO_FATAL_FAILURE(KindNowChoose("ImputedDecl12a", Name12));
    const std::string before = FileBytes(MainFile());
    EXPECT_EQ(KindChange(0), TList{changed});
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl13a");
    EXPECT_EQ(FileBytes(MainFile()), before);
  }
  {
    SCOPED_TRACE("stage: to the 2015 kind through ImputedDecl15a, opened recalculated");
    ASSERT_NO_FATAL_FAILURE(KindNowChoose("ImputedDecl13a", Name13));
    EXPECT_EQ(KindChange(0), TList{changed});
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl15a");
    EXPECT_EQ(Items("П2_КВ"), TList(2, "01"));
    EXPECT_EQ(Items("П2_010"), TList{});
    std::string program, line010;
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl15a"));
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In("FormD060").Then([&](QDialog *f) {
        program = EnvdText(f, "EditApp");
        line010 = EnvdText(f, "EditR3s010k3");
        ClickButton(f, "BitBtnCancel");
      });
    }));
    EXPECT_EQ(program, "ТОЛМ: ImputedDecl15a (2016.03.25)");
    // Recalculated in the 2015 kind's year: 7500 x 1.798 x 2 = 26970 a month, 80910 a page at
    // 15 % = 12137, two pages.
    EXPECT_EQ(line010, "24274");
  }
}

} // namespace
