// The road of the 2015 simplified tax declaration: a fresh data folder, the starter kind, an
// organisation, a new document from the register in SimpleDecl15a. The user fills the sender,
// fills Sections 2.1.1, 2.1.2 and 1.1 by their buttons, adds two Section 3 rows and saves; the
// record and the register's card hold the values, the correction number in the status, the
// number unchanged. Opened again, the check, the XML file (read by xmllint) and its barcode
// print through the real TolmTDP, whose PDF417 decodes to the file's bytes, run on it. The
// 2014 and 2013 editions open, save and write their files on their own kinds.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/D060Use.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/e2e/TaxDeclRoadSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

// Drives the declaration window through a scripted user and then checks what reached the disk
// rather than what the window shows. Steps are queued for windows by name, and a handler that
// clicks a button opening another window stays suspended while the next queued step answers it, so
// the order of the In calls must follow the order in which windows appear. The first test makes
// one document and goes on using it: saved card, register fields, XML file, PDF. The two shorter
// tests hand their filling to OlderRoad with their own kind and folder.
const char *const Window = "FormD060";
const char *const DocName = "УСН за 2015 год";

void Choose(QWidget *W, const char *Combo, int Index);

// Looks the folder up on each call, because it belongs to a document that does not exist until the
// first save. MainCard likewise rereads Main.LXB each time, so a comparison sees the saved values.
class SimpleDeclRoadTest : public TTaxDeclRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("USN15/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
};

// The cast is unchecked, so the name must belong to a combo box. Index counts from 0 in list order
// and is not the code shown: index 1 of ComboBoxKodPlace is stored as 210.
void Choose(QWidget *W, const char *Combo, int Index) {
  static_cast<QComboBox *>(ChildNamed(W, Combo))->setCurrentIndex(Index);
}

TEST_F(SimpleDeclRoadTest, DeclarationFilledSavedCheckedAndFiled) {
  // A fatal failure inside a helper returns only from that helper; the wrapper ends the test too,
  // so later steps do not run on a half-made state.
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("SimpleDecl15a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-usn15");
          for (const auto &[name, value] : std::vector<std::pair<const char *, std::string>>{
                   {"EditFNSK", "7707"},
                   {"EditFNSA", "7707"},
                   {"EditKPP", "770701001"},
                   {"EditOKVED", "47.11"},
                   {"EditTel", "495-1234567"},
                   {"EditPodpisantName0", "Сидоров"},
                   {"EditPodpisantName1", "Сидор"},
                   {"EditPodpisantName2", "Сидорович"},
                   {"EditDate", "20.03.2016"},
                   {"EditYear", "2015"},
                   {"EditNum", "1"},
                   {"EditR21s110k1", "10000"},
                   {"EditR21s111k1", "10000"},
                   {"EditR21s112k1", "10000"},
                   {"EditR21s113k1", "15000"},
                   {"EditR21t0k1", "500"},
                   {"EditR21t3k1", "500"},
                   {"EditR212s110k1", "1000"},
                   {"EditR212s150k1", "50"}})
            TypeInto(f, name, value);
          // The OKATO-like code is typed as free text instead of being picked by index, so it need
          // not be in the list.
          static_cast<QComboBox *>(ChildNamed(f, "ComboBoxR11s010k3"))
              ->setEditText(CpToQt("45382000"));
          Choose(f, "ComboBoxKodPlace", 1); // 210
          Choose(f, "ComboBoxR21s102k3", 0);
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR212ok"))->setChecked(true);
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR3ok"))->setChecked(true);
          // The order matters: each section's totals come before the amounts worked out from them,
          // and ButtonR11s020 is last because its 250 depends on both Section 2.1.1 and Section
          // 2.1.2.
          for (const char *button :
               {"ButtonR21s110", "ButtonR21s130", "ButtonR21t", "ButtonR21s140", "ButtonR212s110",
                "ButtonR212s130", "ButtonR212t", "ButtonR212s140", "ButtonR212s150",
                "ButtonR212s160", "ButtonR11s020"})
            ClickButton(f, button);
          // Each click opens FormRazdel3 and comes back once its queued step has pressed OK, so
          // the two rows are complete before the declaration itself is saved.
          for (int k = 0; k < 2; ++k)
            ClickButton(f, "PanelR3LxMasterBitBtnAdd");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormRazdel3")
        .Then([](QDialog *c) {
          for (const auto &[name, value] :
               std::vector<std::pair<const char *, std::string>>{{"EditKodVid", "020"},
                                                                 {"EditDate1", "01.06.2015"},
                                                                 {"EditSumA", "500"},
                                                                 {"EditSumT", "500"}})
            TypeInto(c, name, value);
          ClickButton(c, "BitBtnOK");
        })
        // The second row starts as a copy of the first, selected: an earlier receipt.
        .In("FormRazdel3")
        .Then([](QDialog *c) {
          // Since this row begins with the first row's values, the empty EditSumT is needed to
          // clear the copied 500.
          for (const auto &[name, value] :
               std::vector<std::pair<const char *, std::string>>{{"EditKodVid", "010"},
                                                                 {"EditDate1", "10.01.2015"},
                                                                 {"EditDate2", "31.12.2015"},
                                                                 {"EditSumA", "1000"},
                                                                 {"EditSumI", "800"},
                                                                 {"EditSumT", ""},
                                                                 {"EditSumZ", "200"}})
            TypeInto(c, name, value);
          ClickButton(c, "BitBtnOK");
        })
        .In("Внимание!")
        .Answer(mrOK); // the corrective notice
  }));
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    // A mutable copy, because operator[] inserts missing keys; a key absent from the file
    // therefore reads as an empty string and fails its comparison.
    auto card = MainCard();
    EXPECT_EQ(card["Ф_ЮН"], "ООО Ромашка");
    EXPECT_EQ(card["Ф_Тип"], "0");
    EXPECT_EQ(card["Ф_КПП"], "770701001");
    EXPECT_EQ(card["Д_Н"], "1");
    EXPECT_EQ(card["Д_П"], "34");
    EXPECT_EQ(card["Д_М"], "210");
    EXPECT_EQ(card["KodObj"], "1");
    EXPECT_EQ(card["R11ok"], "1");
    EXPECT_EQ(card["R212ok"], "1");
    EXPECT_EQ(card["R3ok"], "1");
    // The quarters are typed separately and stored as a running total: 10000 + 10000 + 10000 +
    // 15000 = 45000, and 6 % of it gives the 2700 below.
    EXPECT_EQ(card["R21s113k3"], "45000");
    EXPECT_EQ(card["R21s133k3"], "2700");
    EXPECT_EQ(card["R212s163k3"], "50");
    EXPECT_EQ(card["R11s010k3"], "45382000");
    // The first quarter's tax is 6 % of 10000, or 600. Contributions of 500 count only up to half
    // of it, 300, and the 50 from Section 2.1.2 comes off as well, leaving 250.
    EXPECT_EQ(card["R11s020k3"], "250");
    // The row entered second is stored first. Both its code and its date are the lower ones, so
    // this does not show which of them decides the order.
    EXPECT_EQ(FixtureCardItems(DocFolder() + "Main.LXB", "Основные", "R3_Код"),
              (std::vector<std::string>{"010", "020"}));
    EXPECT_EQ(DocCardField(DocName, "ДС"), "1");
    EXPECT_EQ(DocCardField(DocName, "ДГ"), "2015");
    // The register keeps the date year first: 20.03.2016 becomes 20160320.
    EXPECT_EQ(DocCardField(DocName, "ДД"), "20160320");
    // The number goes back as the register gave it: none.
    EXPECT_EQ(DocCardField(DocName, "ДН"), "-");
  }

  BarcodeProgramLay();
  // Must exist before printing starts and live until the wait below, since it records which file
  // was opened.
  const TOpenerStandIn opener;
  // Declared outside the script because the FormEFFile step fills it and the checks after the
  // script read it.
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          // The click returns only after the notice and FormEFFile have been dealt with; Cancel
          // then closes the declaration without saving it again.
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrOK) // the corrective notice of the check
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName));
  }));
  {
    SCOPED_TRACE("stage: the XML file read by xmllint and printed through TolmTDP");
    // Fatal on purpose: the next check cuts off this many characters and makes sense only if the
    // path really starts with the folder.
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolder().size())), DocFolder());
    // The first 46 characters are fixed by the typed data: office 7707 twice, INN joined to KPP,
    // and the date. The rest of the name is left uncompared.
    EXPECT_EQ(StrLeft(StrDelLeft(fileName, int32_t(DocFolder().size())), 46),
              "NO_USN_7707_7707_7707083893770701001_20160320_");
    std::string out;
    // With --noout and no schema, xmllint proves only that the file is well formed; the XPath
    // checks below cover its contents.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    const auto xpath = [&](const std::string &Path) { return XmlPathOf(fileName, Path); };
    // One element for each Section 3 row added above.
    EXPECT_EQ(xpath("count(//ОтчетИспКод)"), "2");
    EXPECT_EQ(xpath("string(//СумНалПУ_НП/@АвПУКв)"), "250");
    EXPECT_EQ(xpath("count(//СумНалПУ_НП/РасчНал1/РасчТоргСбор)"), "1");
    EXPECT_EQ(xpath("string(//Документ/@НомКорр)"), "1");
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    // Printing finishes on its own time, so the test keeps handling events for up to 20 seconds
    // before it reads the PDF.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    // The barcode may be split into parts, so they are joined before being compared byte for byte
    // with the XML file.
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
}

TEST_F(SimpleDeclRoadTest, The2014KindOpensSavesAndWrites) {
  OlderRoad(
      "SimpleDecl14a", "USN14/", DocName,
      [](QDialog *f) {
        for (const auto &[name, value] : Sender)
          TypeInto(f, name, value);
        // Only one quarter's income is given, so the three buttons below have little to total but
        // still run in the same order as in the 2015 test.
        TypeInto(f, "EditR21s110k1", "1000");
        static_cast<QComboBox *>(ChildNamed(f, "ComboBoxR11s010k3"))
            ->setEditText(CpToQt("45382000"));
        Choose(f, "ComboBoxKodPlace", 1);
        Choose(f, "ComboBoxR21s102k3", 0);
        for (const char *b : {"ButtonR21s110", "ButtonR21s130", "ButtonR11s020"})
          ClickButton(f, b);
      },
      "5.04");
}

TEST_F(SimpleDeclRoadTest, The2013KindOpensSavesAndWrites) {
  // Has to be set before OlderRoad, which makes the document. The fixture is built anew for each
  // test, so the year does not leak into the others.
  DocTyped = {{"EditYear", "2013"}};
  OlderRoad(
      "SimpleDecl13a", "USN13/", DocName,
      [](QDialog *f) {
        for (const auto &[name, value] : Sender)
          TypeInto(f, name, value);
        // This edition's window names its fields by line number alone, so the names used for 2014
        // and 2015 do not apply here.
        TypeInto(f, "Edit210", "100000");
        TypeInto(f, "Edit280a", "1000");
        static_cast<QComboBox *>(ChildNamed(f, "ComboBox010"))->setEditText(CpToQt("45382000"));
        // The budget code of income from 2011 (a new declaration took the one of no year).
        Choose(f, "ComboBox020", 0);
        for (const char *b : {"Button240", "Button280a50", "Button060"})
          ClickButton(f, b);
      },
      "5.03");
}

} // namespace
