// The road of the 2015 agricultural tax declaration: a fresh data folder, the starter kind, an
// organisation, a new document from the register in AgriDecl15a. The user fills the sender,
// types Section 2's income and expenses and two loss years, presses "Рассчитать все", adds a
// Section 3 row and saves; the record holds the values. Opened again, the check, the XML file
// (read by xmllint) and its barcode print through the real TolmTDP, whose PDF417 decodes to
// the file's bytes, run on it.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const Window = "FormD060";
const char *const DocName = "ЕСХН за 2015 год";

class AgriDeclRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("ESHN15/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
};

TEST_F(AgriDeclRoadTest, DeclarationComputedSavedCheckedAndFiled) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("AgriDecl15a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-eshn15");
          for (const auto &[name, value] : std::vector<std::pair<const char *, std::string>>{
                   {"EditFNSK", "7707"},
                   {"EditFNSA", "7707"},
                   {"EditKPP", "770701001"},
                   {"EditOKVED", "01.11"},
                   {"EditTel", "495-1234567"},
                   {"EditPodpisantName0", "Сидоров"},
                   {"EditPodpisantName1", "Сидор"},
                   {"EditPodpisantName2", "Сидорович"},
                   {"EditDate", "20.03.2016"},
                   {"EditYear", "2015"},
                   {"EditR2s010k3", "300000"},
                   {"EditR2s020k3", "100000"},
                   {"EditR2s040k3", "50000"},
                   {"EditR21s020k1", "2013"},
                   {"EditR21s020k3", "30000"},
                   {"EditR21s030k1", "2014"},
                   {"EditR21s030k3", "40000"},
                   {"EditR21s140k1", "2014"},
                   {"EditR21s140k3", "20000"}})
            TypeInto(f, name, value);
          static_cast<QComboBox *>(ChildNamed(f, "ComboBoxR1s001k3"))
              ->setEditText(CpToQt("45382000"));
          ClickButton(f, "BitBtnCalcAll");
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR3ok"))->setChecked(true);
          ClickButton(f, "PanelR3LxMasterBitBtnAdd");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormRazdel3")
        .Then([](QDialog *c) {
          for (const auto &[name, value] :
               std::vector<std::pair<const char *, std::string>>{{"EditKodVid", "010"},
                                                                 {"EditDate1", "10.01.2015"},
                                                                 {"EditDate2", "31.12.2015"},
                                                                 {"EditSumA", "1000"},
                                                                 {"EditSumI", "1000"}})
            TypeInto(c, name, value);
          ClickButton(c, "BitBtnOK");
        });
  }));
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    for (const auto &[key, value] : std::map<std::string, std::string>{{"Ф_ЮН", "ООО Ромашка"},
                                                                       {"Ф_Тип", "0"},
                                                                       {"Д_М", "214"},
                                                                       {"Д_П", "34"},
                                                                       {"П1_001", "45382000"},
                                                                       {"П1_004", "9000"},
                                                                       {"П2_030", "200000"},
                                                                       {"П2_045", "6.0"},
                                                                       {"П2_050", "9000"},
                                                                       {"П2.1_010", "70000"},
                                                                       {"П2.1_020Г", "2013"},
                                                                       {"П2.1_130", "20000"},
                                                                       {"R3ok", "1"},
                                                                       {"R3_Код", "010"}})
      EXPECT_EQ(card[key], value) << key;
    EXPECT_EQ(DocCardField(DocName, "ДГ"), "2015");
    EXPECT_EQ(DocCardField(DocName, "ДД"), "20160320");
  }

  BarcodeProgramLay();
  const TOpenerStandIn opener;
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName));
  }));
  {
    SCOPED_TRACE("stage: the XML file read by xmllint and printed through TolmTDP");
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolder().size())), DocFolder());
    EXPECT_EQ(StrLeft(StrDelLeft(fileName, int32_t(DocFolder().size())), 47),
              "NO_ESHN_7707_7707_7707083893770701001_20160320_");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    const auto xpath = [&](const std::string &Path) { return XmlPathOf(fileName, Path); };
    EXPECT_EQ(xpath("string(/*/@ВерсФорм)"), "5.04");
    EXPECT_EQ(xpath("string(//ЕСХН/@НалПУ)"), "9000");
    EXPECT_EQ(xpath("count(//УбытПредГод)"), "2");
    EXPECT_EQ(xpath("count(//ОтчетИспКод)"), "1");
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
}

} // namespace
