// The road of the RSV-1 calculation of 2015: a fresh data folder, the starter kind, an insurer,
// a document opened from the register in PfrCalc15a. The user fills the title, adds a 2.1
// tariff through "&Импорт" from the funds and personnel products' files, takes section 1 from
// the sections 2 and saves; the card "Основные" is read back. Opened again, the window shows
// the same and "Фа&йл" writes the 07.00 file, read by xmllint.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const CalcWindow = "FormMain";
const char *const DocName = "РСВ-1 за 2016 год";

class PfrCalcRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // The year's files of the funds and personnel products beside the installation's System
  // folder, and the tariff book of the System folder.
  void ProductsLay() {
    for (const char *f : {"Vesk10/", "Vesk10/Data/", "Vesk10/Data/2016/", "Ordel/", "Ordel/Data/",
                          "Ordel/Data/2016/"})
      ASSERT_TRUE(OsFolderCreate(Install + f));
    TFundsPerson p;
    p.Code = "1";
    p.Tariff = "01";
    p.Months["ИТ"] = std::vector<std::string>(12, "1000");
    ASSERT_TRUE(DedUzavMake(Install + "Vesk10/Data/2016/DedUzav.LXB", {p}));
    ASSERT_TRUE(PersonnelMainMake(Install + "Ordel/Data/2016/Main.LXB",
                                  {{{"К", "1"}, {"ФН", "1"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
    RecordsAppend(
        Install + "System/Ktrf.LXB",
        {{{"КОД", "К"}}, {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "01"}, {"РСВ", "01"}}});
  }
  static std::string Text(QDialog *F, const std::string &Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
};

TEST_F(PfrCalcRoadTest, CalculationImportedSavedAndFiled) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc15a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-pfrcalc15a-orgs"));
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrcalc15a");
          // The title from the insurer's card.
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-123456");
          EXPECT_EQ(Text(f, "EditKPP"), "770701001");
          EXPECT_EQ(Text(f, "EditFirmName"), "ООО Ромашка");
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditTel", "495-1234567"},
                                                                  {"EditOKVED", "74.84"},
                                                                  {"EditZ_Face", "1"},
                                                                  {"EditSr_Chisl", "1"},
                                                                  {"EditFIO1", "Петров Петр"}})
            TypeInto(f, name, text);
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "ButtonR1_R2");
          for (const char *row : {"ButtonR1s130k2", "ButtonR1s140k2", "ButtonR1s150k2"})
            ClickButton(f, row);
          ClickButton(f, "BitBtnOK");
        })
        .In("FormRazdel2")
        .Then([](QDialog *r) {
          ClickButton(r, "BitBtnImport");
          EXPECT_EQ(Text(r, "EditR2s200k3"), "12000.00");
          ClickButton(r, "BitBtnOK");
        })
        .In("Сообщение") // the import done
        .Answer(mrOK)
        .In("Внимание!") // "Взять"
        .Answer(mrOK)
        .In("Внимание") // the page count put right
        .Answer(mrOK);
  }));
  {
    SCOPED_TRACE("stage: the card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["Kod"], "01");
    EXPECT_EQ(card["R2S200K3"], "12000.00");
    EXPECT_EQ(card["R2S205K3"], "2640.00");
    EXPECT_EQ(card["1_110_2a"], "2640.00");
    EXPECT_EQ(card["1_150_2a"], "2640.00");
    EXPECT_EQ(card["NumPFR"], "087-001-123456");
    EXPECT_EQ(card["Page"], "000003");
    EXPECT_EQ(card["Period"], "12");
    EXPECT_EQ(DocCardField(DocName, "ДП"), "12");
  }

  std::string fileName;
  const TOpenerStandIn opener;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          EXPECT_EQ(Text(f, "Edit1_110_2a"), "2640.00");
          EXPECT_EQ(Text(f, "EditTel"), "495-1234567");
          ClickButton(f, "BitBtnPrint");
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("MainXml")
        .Then([&fileName](QDialog *w) {
          auto *file = static_cast<TFormEFFile *>(w);
          ASSERT_TRUE(QTest::qWaitFor(
              [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
          file->SaveDialogInit();
          fileName = file->SaveDialog1.InitialDir + file->SaveDialog1.FileName;
          EXPECT_TRUE(file->FileSaveQuiet());
          ClickButton(w, "BitBtnCancel");
        });
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolder() + "00000_R0.rtf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    const std::string text = TOffice::Text(rtf);
    EXPECT_EQ(
        TextsMissingInOrder(text, {"Форма РСВ-1 ПФР", "ООО Ромашка", "Достоверность", "Раздел 1",
                                   "2640.00", "Код тарифа 01", "205", "2640.00", "206"}),
        "")
        << Utf8(text);
    EXPECT_EQ(TextsMissingInOrder(text, {"Стр.", "Стр.", "Стр."}), "") << Utf8(text);
  }
  {
    SCOPED_TRACE("stage: the 07.00 file read by xmllint");
    EXPECT_EQ(fileName,
              DocFolder() + "PFR-700-Y-2016-ORG-087-001-123456-DCK-00000-DPT-000000-DCK-00000.XML");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    EXPECT_EQ(XmlPathOf(fileName, "string(//*[local-name()='КодТарифа'])"), "01");
  }
}

} // namespace
