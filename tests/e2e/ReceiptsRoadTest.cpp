// The road of the tax payment receipt: a fresh data folder, whose kinds catalogue starts with
// the starter kinds, the receipt's chosen, an organisation, a document opened from the register in
// Receipts09a: the templates file appears in the data folder, the payer comes from the card; the
// user chooses a kind, types the sum, prints, saves a template under a new name and saves; opened
// again, the fields and the kind are back and the kind list holds the new name.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxBUse.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const ReceiptWindow = "FormMain";
const char *const Templates = "FormShabl";
const char *const TemplateName = "Мой взнос";

class ReceiptsRoadTest : public TRoadTest {
protected:
  // The document's folder in the data folder, by the kind's pattern "KVIT\K".
  std::string DocFolder() const { return DocFolderOf("KVIT/"); }
  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  static QComboBox *Kinds(QDialog *f) {
    return static_cast<QComboBox *>(ChildNamed(f, "ComboBoxType"));
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
};

TEST_F(ReceiptsRoadTest, ReceiptFilledPrintedTemplatedSavedAndOpenedAgain) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("Receipts09a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  TOpenerStandIn opener;

  std::map<std::string, std::string> shown;
  std::vector<std::string> names;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen("Квитанция за январь", [&](TScriptedUser &User) {
    User.In(ReceiptWindow)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-receipt");
          shown["templates"] = FileBytes(Work + "Data/Receipts09a.ini");
          for (const char *name : {"EditFirm", "EditName0", "EditINN0", "EditStatus"})
            shown[name] = Text(f, name);
          Kinds(f)->setCurrentIndex(Kinds(f)->findText(CpToQt("ПФР Страховая часть")));
          TypeInto(f, "EditSum", "1500");
          ClickButton(f, "BitBtnPrint");
          ClickButton(f, "BitBtnShabl");
          for (int i = 0; i < Kinds(f)->count(); ++i)
            names.push_back(QtToCp(Kinds(f)->itemText(i)));
          shown["kind"] = QtToCp(Kinds(f)->currentText());
          ClickButton(f, "BitBtnOK");
        })
        .In(Templates)
        .Then([](QDialog *d) {
          TypeInto(d, "EditName", TemplateName);
          ClickButton(d, "BitBtnOK");
          ClickButton(d, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrYes);
  }));
  EXPECT_EQ(shown["EditFirm"], "Ромашка");
  EXPECT_EQ(shown["EditName0"], "ООО Ромашка");
  EXPECT_EQ(shown["EditINN0"], "7707083893");
  EXPECT_EQ(shown["EditStatus"], "02");
  EXPECT_EQ(shown["templates"].rfind("[УСН 6%]\r\n", 0), 0u) << shown["templates"];
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[5], TemplateName);
  EXPECT_EQ(shown["kind"], "ПФР Страховая часть");

  {
    SCOPED_TRACE("stage: the print read by LibreOffice and the card read back");
    ASSERT_FALSE(DocFolder().empty());
    EXPECT_TRUE(opener.WasOpened(DocFolder() + "Kvit.rtf"));
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "Kvit.rtf"), 1);
    const std::string text = TOffice::Text(DocFolder() + "Kvit.rtf");
    EXPECT_NE(text.find("Извещение"), std::string::npos) << text;
    EXPECT_NE(text.find("Квитанция"), std::string::npos);
    EXPECT_NE(text.find("1500="), text.rfind("1500="));
    auto card = MainCard();
    EXPECT_EQ(card["ДТ"], "3");
    EXPECT_EQ(card["ДСум"], "1500.00");
    EXPECT_EQ(card["ДФИО"], "ООО Ромашка");
    EXPECT_EQ(card["ДКБК"], "18210202030061000160");
    EXPECT_NE(
        FileBytes(Work + "Data/Receipts09a.ini").find(std::string("[") + TemplateName + "]\r\n"),
        std::string::npos);
  }

  std::string kind, sum, last;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReceiptWindow).Then([&](QDialog *f) {
      kind = QtToCp(Kinds(f)->currentText());
      last = QtToCp(Kinds(f)->itemText(Kinds(f)->count() - 1));
      sum = Text(f, "EditSum");
      ClickButton(f, "BitBtnCancel");
    });
  }));
  EXPECT_EQ(kind, "ПФР Страховая часть");
  EXPECT_EQ(last, TemplateName);
  EXPECT_EQ(sum, "1500.00");
}

} // namespace
