// The road of the average headcount return: a fresh data folder, the starter kind, an
// organisation, a document opened from the register in Headcount07a: the sender list comes
// from the organisation's card; the user types the document's date and the headcount into the
// lists and saves; the record and the register's card hold them. Opened again, the print is
// read by LibreOffice and the XML file, read by xmllint, is printed through the real TolmTDP,
// whose PDF417 decodes to the file's bytes.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QTabWidget>
#include <QTest>
#include <map>
#include <sys/stat.h>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const ReportWindow = "FormMain";
const char *const FileWindow = "FormEFFile";
const char *const DocName = "Сведения за 2015 год";

class HeadcountRoadTest : public TRoadTest {
protected:
  // The document's folder in the data folder, by the kind's pattern "SRED\S".
  std::string DocFolder() const { return DocFolderOf("SRED/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // A value typed into row Row of the list on page Page as the user types it: the page shown,
  // the row reached by keys, Enter opening its editor, the text typed and Enter storing it.
  static void RowType(QDialog *f, int Page, const char *Panel, int Row, const std::string &Text) {
    static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"))->setCurrentIndex(Page);
    QWidget *list = ChildNamed(f, std::string(Panel) + "LxColLiListBox");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int k = 0; k < Row; ++k)
      QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    auto *edit = static_cast<QLineEdit *>(ChildNamed(f, std::string(Panel) + "LxEFColLiValueEdit"));
    ASSERT_TRUE(edit->isVisible());
    edit->selectAll();
    QTest::keyClicks(edit, CpToQt(Text));
    QTest::keyClick(edit, Qt::Key_Return);
  }
};

TEST_F(HeadcountRoadTest, ReturnFilledSavedPrintedAndFiled) {
  DocTyped = {{"EditYear", "2016"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("Headcount07a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow).Then([&](QDialog *f) {
      SaveScreenshot(f, "e2e-headcount");
      RowType(f, 1, "PanelForm", 8, "15.03.2016");
      RowType(f, 2, "PanelPart1", 1, "15");
      ClickButton(f, "BitBtnOK");
    });
  }));
  // The kind's year is 2016: the date 01.01.2017 is what the check expects.
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["Ф_ЮН"], "ООО Ромашка");
    EXPECT_EQ(card["Ф_ИНН"], "7707083893");
    EXPECT_EQ(card["Ф_Л"], "1");
    EXPECT_EQ(card["П1_Ч"], "15");
    EXPECT_EQ(card["П1_Д"], "01.01.2017");
    EXPECT_EQ(card["Д_Д"], "15.03.2016");
    EXPECT_EQ(DocCardField(DocName, "ДД"), "20160315");
    EXPECT_FALSE(OsFolderExists(Install + "Ordel"));
    EXPECT_FALSE(OsFolderExists(Install + "Pomvar"));
  }

  // The barcode printer of the installation, and the desktop's opener that shows the print
  // and the printed PDF.
  BarcodeProgramLay();
  const TOpenerStandIn opener;
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          ClickButton(f, "BitBtnPrint");
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In(FileWindow)
        .Then([&fileName](QDialog *w) {
          auto *file = static_cast<TFormEFFile *>(w);
          ASSERT_TRUE(QTest::qWaitFor(
              [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
          EXPECT_EQ(file->BuildState(), TFormEFFile::TBuild::Done);
          ClickButton(w, "BitBtnFNTaxDoc");
          fileName = file->SaveDialog1.FileName;
          ClickButton(w, "BitBtnCancel");
        });
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolder() + "Sred.rtf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    EXPECT_EQ(TOffice::Sheets(rtf), 1);
    const std::string text = TOffice::Text(rtf);
    for (const char *part : {"!1110!0188!", "Форма по КНД 1110018", "ООО Ромашка"})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  {
    SCOPED_TRACE("stage: the XML file read by xmllint and printed through TolmTDP");
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolder().size())), DocFolder());
    EXPECT_EQ(StrLeft(StrDelLeft(fileName, int32_t(DocFolder().size())), 49),
              "NO_SRCHIS_0000_0000_7707083893000000000_20160315_");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    EXPECT_EQ(
        ToolRun({"xmllint", "--xpath", "string(//Файл/Документ/СодПерСвед/@КолЧел)", fileName},
                out),
        0);
    EXPECT_EQ(out.substr(0, out.find_last_not_of('\n') + 1), "15");
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
}

} // namespace
