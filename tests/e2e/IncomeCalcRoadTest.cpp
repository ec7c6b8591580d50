// The road of the 6-NDFL calculation: a fresh data folder, the starter kind, an organisation, a
// document opened from the register in IncomeCalc16a. The user fills the sender and the title,
// adds two rate blocks and three Section 2 lines through their editors, splits one line and
// merges two, and saves; the card and the register's card hold the values. Opened again, the
// values are back, and the check, the XML file (read by xmllint) and its barcode print through
// the real TolmTDP, whose PDF417 decodes to the file's bytes, run on it.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QTest>
#include <map>
#include <sys/stat.h>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const Window = "FormD060";
const char *const FileWindow = "FormEFFile";
const char *const DocName = "6-НДФЛ за 1 квартал";

class IncomeCalcRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("NDFL6/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  static std::string Text(QWidget *w, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(w, Name))->text());
  }
  // The Index-th line of a dialog's column list chosen with the keys, as the user does.
  static void LineKey(QWidget *d, const std::string &List, int Index) {
    QWidget *l = ChildNamed(d, List + "LxColLiListBox");
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Home);
    for (int k = 0; k < Index; ++k)
      QTest::keyClick(l, Qt::Key_Down);
  }
  // The rate block editor filled and saved.
  static TScriptedUser::TStep Block(std::vector<std::pair<const char *, std::string>> Fields) {
    return [Fields](QDialog *d) {
      for (const auto &[name, value] : Fields)
        TypeInto(d, name, value);
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(IncomeCalcRoadTest, CalculationFilledSavedCheckedAndFiled) {
  DocTyped = {{"EditYear", "2017"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCalc16a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::string number;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-ndfl6");
          number = DocCardField(DocName, "ДН");
          for (const auto &[name, value] : std::vector<std::pair<const char *, std::string>>{
                   {"EditFNSK", "7707"},
                   {"EditFNSA", "7707"},
                   {"EditKPP", "770701001"},
                   {"EditOKTMO", "45382000"},
                   {"EditTel", "495-1234567"},
                   {"EditPodpisantName0", "Сидоров"},
                   {"EditPodpisantName1", "Сидор"},
                   {"EditPodpisantName2", "Сидорович"},
                   {"EditDate", "20.04.2017"},
                   {"EditNum", "1"},
                   {"Edit060", "2"},
                   {"Edit070", "13118"}})
            TypeInto(f, name, value);
          for (int k = 0; k < 2; ++k)
            ClickButton(f, "PanelR1LxMasterBitBtnAdd");
          for (int k = 0; k < 3; ++k)
            ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          // The first line, of January, split; then the two February lines merged.
          QWidget *list = ChildNamed(f, "PanelR2LxMasterPanelMainLxColLiListBox");
          list->setFocus();
          QTest::keyClick(list, Qt::Key_Home);
          ClickButton(f, "BitBtnSeparate");
          ClickButton(f, "BitBtnMerge");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormRazd1")
        .Then(Block({{"EditStav", "13"},
                     {"EditSumA", "100000.00"},
                     {"EditSumD", "0"},
                     {"EditSumV", "1400.00"},
                     {"EditTaxA", "12818"},
                     {"EditTaxD", "0"},
                     {"EditTaxP", "0"}}))
        .In("FormRazd1")
        .Then(Block(
            {{"EditStav", "30"}, {"EditSumA", "1000.00"}, {"EditSumV", "0"}, {"EditTaxA", "300"}}))
        .In("FormRazd2")
        .Then(Block({{"EditDate1", "31.01.2017"},
                     {"EditDate2", "31.01.2017"},
                     {"EditDate3", "01.02.2017"},
                     {"EditSum", "30000.00"},
                     {"EditTax", "3900"}}))
        .In("FormRazd2")
        .Then(Block({{"EditDate1", "28.02.2017"},
                     {"EditDate2", "28.02.2017"},
                     {"EditDate3", "01.03.2017"},
                     {"EditSum", "1000.00"},
                     {"EditTax", "130"}}))
        .In("FormRazd2")
        .Then(Block({{"EditDate1", "28.02.2017"},
                     {"EditDate2", "28.02.2017"},
                     {"EditDate3", "01.03.2017"},
                     {"EditSum", "500.00"},
                     {"EditTax", "65"}}))
        .In("FormRazd2s")
        .Then([](QDialog *d) {
          TypeInto(d, "EditSum1", "10000.00");
          ClickButton(d, "BitBtnOK");
        })
        .In("FormRazd2m")
        .Then([](QDialog *d) {
          // Sorted by the dates: the two January lines, then the two of February.
          LineKey(d, "ColLi1", 2);
          LineKey(d, "ColLi2", 2);
          EXPECT_EQ(LabelText(d, "LabelResult"),
                    "Результат: \"28.02.2017\"  \"28.02.2017\"  \"01.03.2017\"  1500.00  195");
          ClickButton(d, "BitBtnOK");
        })
        .In("Внимание!")
        .Answer(mrOK); // the corrective notice
  }));
  {
    SCOPED_TRACE("stage: the card and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["Ф_ЮН"], "ООО Ромашка");
    EXPECT_EQ(card["Ф_ИНН"], "7707083893");
    EXPECT_EQ(card["Ф_КПП"], "770701001");
    EXPECT_EQ(card["Д_Н"], "1");
    EXPECT_EQ(card["Д_П"], "21");
    EXPECT_EQ(card["Д_Г"], "2017");
    EXPECT_EQ(card["Д_Д"], "20170420");
    EXPECT_EQ(DocCardField(DocName, "ДС"), "1");
    EXPECT_EQ(DocCardField(DocName, "ДН"), number);
    EXPECT_EQ(DocCardField(DocName, "ДД"), "20170420");
    EXPECT_FALSE(OsFolderExists(Install + "Mirvan"));
  }

  BarcodeProgramLay();
  const TOpenerStandIn opener;
  std::string fileName;
  std::map<std::string, std::string> again;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          for (const char *name : {"EditNum", "EditKPP", "Edit060", "EditDate"})
            again[name] = Text(f, name);
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrOK) // the corrective notice of the check
        .In(FileWindow)
        .Then(FileBarcodePrint(fileName));
  }));
  EXPECT_EQ(again["EditNum"], "1");
  EXPECT_EQ(again["EditKPP"], "770701001");
  EXPECT_EQ(again["Edit060"], "2");
  EXPECT_EQ(again["EditDate"], "20.04.2017");
  {
    SCOPED_TRACE("stage: the XML file read by xmllint and printed through TolmTDP");
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolder().size())), DocFolder());
    EXPECT_EQ(StrLeft(StrDelLeft(fileName, int32_t(DocFolder().size())), 48),
              "NO_NDFL6_7707_7707_7707083893770701001_20170420_");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    const auto xpath = [&](const std::string &Path) { return XmlPathOf(fileName, Path); };
    EXPECT_EQ(xpath("count(//СумСтавка)"), "2");
    EXPECT_EQ(xpath("count(//СумДата)"), "3");
    EXPECT_EQ(xpath("string(//СумДата[1]/@ФактДоход)"), "10000.00");
    EXPECT_EQ(xpath("string(//СумДата[1]/@УдержНал)"), "1300");
    EXPECT_EQ(xpath("string(//СумДата[3]/@ФактДоход)"), "1500.00");
    EXPECT_EQ(xpath("string(//СумДата[3]/@УдержНал)"), "195");
    EXPECT_EQ(xpath("string(//Документ/@НомКорр)"), "1");
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
}

} // namespace
