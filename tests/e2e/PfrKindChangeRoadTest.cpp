// The road of a kind change of an RSV-1 calculation: a fresh data folder with the 2013, 2014
// and 2015 starter kinds (the 2014 kind changed by PfrCalc15a.dll), a document of the 2014 kind
// whose Main.LXB the test writes as the 2014 calculation stores it, then "Изменить вид" from the
// register: the step to the 2013 kind is refused and changes nothing, the step to the 2015 kind
// converts the calculation.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/tests/StoreFiles.h"
#include "tests/e2e/RoadFixture.h"

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "РСВ-1 за 2014 год";

class PfrKindChangeRoadTest : public TRoadTest {
protected:
  std::string MainFile() const { return DocFolderOf("PFR/") + "Main.LXB"; }

  void KindsAndFirmChoose() {
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    // The 2013 and 2014 kinds are starter kinds, the 2014 kind changed by PfrCalc15a.dll.
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc14a"));
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
  }

  // A document of the 2014 kind made in the register and kept without opening it; its
  // calculation written as the 2014 form stores it.
  void DocumentMake() {
    SCOPED_TRACE("stage: a document of the 2014 kind made in the register");
    ASSERT_NO_FATAL_FAILURE(TRoadTest::DocumentMake(DocName));
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrCalc14a");
    RecordsAppend(MainFile(), {{{"К", "Код"}},
                               {{"К", "Основные"},
                                {"NumKorrect", "1"},
                                {"Kod", "01"},
                                {"R2S207K3", " 12 "},
                                {"R2S213K3", "300.00"},
                                {"R32ok", "1"},
                                {"R33s331k3", "5"},
                                {"Kod", "08"},
                                {"R2S207K3", "4"}}});
  }

  // Изменить вид in the document's card: the kinds the module offers are asked about in turn
  // and answered by Answers; the boxes that follow go to Boxes.
  void KindChange(const std::vector<int> &Answers, size_t BoxCount,
                  std::vector<std::string> &Boxes) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    for (int answer : Answers)
      User().In("Внимание").Answer(answer);
    for (size_t k = 0; k < BoxCount; ++k)
      User().In("Сообщение").Then([&Boxes](QDialog *b) {
        Boxes.push_back(BoxText(b));
        b->done(mrOK);
      });
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }

  // The items of Name in the calculation's card, in order.
  std::vector<std::string> Items(const std::string &Name) const {
    return FixtureCardItems(MainFile(), "Основные", Name);
  }
};

TEST_F(PfrKindChangeRoadTest, The2014CalculationBecomesA2015OneAndNeverA2013One) {
  ASSERT_NO_FATAL_FAILURE(KindsAndFirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentMake());
  using TList = std::vector<std::string>;
  {
    SCOPED_TRACE("stage: the step to the 2013 kind refused, the kind and the file kept");
    const std::string before = FileBytes(MainFile());
    std::vector<std::string> boxes;
    ASSERT_NO_FATAL_FAILURE(KindChange({mrNo, mrYes}, 2, boxes));
    EXPECT_EQ(boxes, (TList{"\rВременно недоступно.\r", "\rВид документа НЕ изменен!\r"}));
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrCalc14a");
    EXPECT_EQ(FileBytes(MainFile()), before);
  }
  {
    SCOPED_TRACE("stage: the step to the 2015 kind converts the calculation");
    std::vector<std::string> boxes;
    ASSERT_NO_FATAL_FAILURE(KindChange({mrYes}, 1, boxes));
    EXPECT_EQ(boxes, TList{"\rВид документа изменен!\r"});
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrCalc15a");
    EXPECT_EQ(Items("NumKorrect"), TList{"0"});
    EXPECT_EQ(Items("Kod"), (TList{"01", "08"}));
    EXPECT_EQ(Items("R2S216K3"), (TList{"12", "4"}));
    EXPECT_EQ(Items("R2S216K4"), (TList{"0", "0"}));
    EXPECT_EQ(Items("R2S213K3"), (TList{" ", " "}));
    EXPECT_TRUE(Items("R32ok").empty());
    EXPECT_TRUE(Items("R33s331k3").empty());
  }
}

} // namespace
