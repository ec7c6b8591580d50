// The road of the 2017 imputed income tax declaration: a fresh data folder, the starter kind,
// an organisation, a new document from the register in ImputedDecl17a. The user fills the
// sender, adds two pages through the page editor (one address through the address directory
// stand-in, one month worked in part), a cash register, computes Sections 3 and 1 and saves;
// the record and the register's card hold the values, the correction number in the status.
// Opened again, the values are back, and the note (read by LibreOffice), the check, the XML
// file (read by xmllint) and its barcode print through the real TolmTDP, whose PDF417 decodes
// to the file's bytes, run on it. A second road converts documents of the neighbouring kinds
// through the register.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/EnvdRoadSteps.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const Window = "FormD060";
const char *const DocName = "ЕНВД за 1 квартал";

class ImputedDecl17aRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("ENVD17/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
};

TEST_F(ImputedDecl17aRoadTest, DeclarationFilledSavedCheckedPrintedAndFiled) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl17a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-envd17");
          for (const auto &[name, value] : std::vector<std::pair<const char *, std::string>>{
                   {"EditFNSK", "7707"},
                   {"EditFNSA", "7707"},
                   {"EditKPP", "770735001"},
                   {"EditOKVED", "47.11"},
                   {"EditTel", "495-1234567"},
                   {"EditPodpisantName0", "Сидоров"},
                   {"EditPodpisantName1", "Сидор"},
                   {"EditPodpisantName2", "Сидорович"},
                   {"EditDate", "20.04.2017"},
                   {"EditNum", "1"}})
            TypeInto(f, name, value);
          EnvdChoose(f, "ComboBoxKodPlace", 1); // 214
          for (int k = 0; k < 2; ++k)
            ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "PanelKKTLxMasterBitBtnAdd");
          EnvdChoose(f, "ComboBoxR3s005k3", 0);
          TypeInto(f, "EditR3s020k3", "1000");
          for (const char *button : {"BitBtnR3Calc", "BitBtnR1Calc", "BitBtnOK"})
            ClickButton(f, button);
        })
        .In("FormStranica")
        .Then(EnvdPage("45382000", "", true))
        .In("Адрес в России")
        .Then([](QDialog *a) {
          TypeInto(a, "EditIndex", "101000");
          TypeInto(a, "EditRegionCode", "77");
          TypeInto(a, "EditStreetName", "Тверская");
          TypeInto(a, "EditStreetAbbr", "ул");
          TypeInto(a, "EditHouse", "7");
          ClickButton(a, "BitBtnOK");
        })
        // The second page starts as a copy of the first, selected: another place, part of May.
        .In("FormStranica")
        .Then(EnvdPage("46000000", "20", false))
        .In("FormKKTitem")
        .Then([](QDialog *k) {
          for (const auto &[name, value] : std::vector<std::pair<const char *, std::string>>{
                   {"EditModel", "Меркурий-115Ф"},
                   {"EditAddr", "Москва, Тверская 7, зал"},
                   {"EditNumZ", "00012345"},
                   {"EditNumR", "0000123456789012"},
                   {"EditDateR", "01.02.2017"},
                   {"EditSum", "15000"}})
            TypeInto(k, name, value);
          ClickButton(k, "BitBtnOK");
        })
        .In("Внимание!")
        .Answer(mrOK) // the corrective notice
        ;
  }));
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["Ф_ЮН"], "ООО Ромашка");
    EXPECT_EQ(card["Ф_КПП"], "770735001");
    EXPECT_EQ(card["Д_Н"], "1");
    EXPECT_EQ(card["Д_П"], "21");
    EXPECT_EQ(card["Д_М"], "214");
    EXPECT_EQ(card["П3_Пр"], "1");
    EXPECT_EQ(card["П3_Рб"], "1000");
    EXPECT_EQ(FixtureCardItems(DocFolder() + "Main.LXB", "Основные", "П2_ОКТМО"),
              (std::vector<std::string>{"45382000", "46000000"}));
    EXPECT_EQ(FixtureCardItems(DocFolder() + "Main.LXB", "Основные", "П2_Д2"),
              (std::vector<std::string>{"28", "20"}));
    EXPECT_EQ(FixtureCardItems(DocFolder() + "Main.LXB", "Основные", "П1_020").size(), 2u);
    EXPECT_EQ(card["ПККТ_Др"], "20170201");
    EXPECT_EQ(DocCardField(DocName, "ДС"), "1");
    EXPECT_EQ(DocCardField(DocName, "ДД"), "20170420");
  }

  BarcodeProgramLay();
  const TOpenerStandIn opener;
  std::string fileName;
  std::map<std::string, std::string> again;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          for (const char *name : {"EditNum", "EditKPP", "EditDate", "EditR3s040k3"})
            again[name] = EnvdText(f, name);
          ClickButton(f, "BitBtnKKTrtf");
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrOK) // the corrective notice of the check
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName));
  }));
  EXPECT_EQ(again["EditNum"], "1");
  EXPECT_EQ(again["EditKPP"], "770735001");
  EXPECT_EQ(again["EditDate"], "20.04.2017");
  {
    SCOPED_TRACE("stage: the explanatory note read by LibreOffice");
    const std::string rtf = DocFolder() + "Poyasn.rtf";
    EXPECT_TRUE(opener.WasOpened(rtf));
    EXPECT_EQ(TOffice::Sheets(rtf), 1);
    const std::string text = TOffice::Text(rtf);
    // The register's fields are kept in upper case.
    EXPECT_NE(text.find("МЕРКУРИЙ-115Ф"), std::string::npos);
    EXPECT_NE(text.find("01.02.2017"), std::string::npos);
  }
  {
    SCOPED_TRACE("stage: the XML file read by xmllint and printed through TolmTDP");
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolder().size())), DocFolder());
    EXPECT_EQ(StrLeft(StrDelLeft(fileName, int32_t(DocFolder().size())), 47),
              "NO_ENVD_7707_7707_7707083893770735001_20170420_");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    const auto xpath = [&](const std::string &Path) { return XmlPathOf(fileName, Path); };
    EXPECT_EQ(xpath("count(//СумПУВД)"), "2");
    EXPECT_EQ(xpath("count(//РасчНалВД)"), "2");
    EXPECT_EQ(xpath("string(//АдрПредДеят[1]/@Улица)"), Utf8("ТВЕРСКАЯ УЛ"));
    EXPECT_EQ(xpath("count(//РасчНалВДАдр[@КолДнейМес2])"), "1");
    EXPECT_EQ(xpath("string(//СумНалПУ/@НалПУРасч)"), again["EditR3s040k3"]);
    EXPECT_EQ(xpath("string(//Документ/@НомКорр)"), "1");
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
}

// The starter kind of the 2016 form, a document of it whose record the test writes, then
// "Изменить вид" from the register: the 2017 kind is offered first and taken, with the OKVED
// notice; the record keeps its values and asks the 2017 editor to recalculate.
TEST_F(ImputedDecl17aRoadTest, KindsChangedThroughTheRegister) {
  const std::string Doc16 = "ЕНВД за 4 квартал 2016";
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl16a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  {
    SCOPED_TRACE("stage: a document of the 2016 kind made in the register");
    ASSERT_NO_FATAL_FAILURE(DocumentMake(Doc16));
    EXPECT_EQ(DocCardField(Doc16, "КВ"), "\\ \\ImputedDecl16a");
  }
  const std::string main = DocFolderOf("ENVD16/") + "Main.LXB";
  ASSERT_FALSE(DocFolderOf("ENVD16/").empty());
  RecordsAppend(main, {{{"К", "Код"}},
                       {{"К", "Основные"},
                        {"Ф_ОКВЭД", "52.11"},
                        {"П2_КВ", "01"},
                        {"П2_%", "15.0"},
                        {"П2_КВ", "08"},
                        {"П2_%", "7.5"}}});
  using TList = std::vector<std::string>;
  const auto change = [&](const std::vector<int> &Answers, const TList &Notices, TList &Boxes) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    for (int answer : Answers)
      User().In("Внимание").Answer(answer);
    for (size_t k = 0; k < Notices.size(); ++k)
      User().In("Внимание!").Then([&Boxes](QDialog *b) {
        Boxes.push_back(BoxText(b));
        b->done(mrOK);
      });
    User().In("Сообщение").Then([&Boxes](QDialog *b) {
      Boxes.push_back(BoxText(b));
      b->done(mrOK);
    });
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  };
  const std::string changed = "\rВид документа изменен!\r";
  {
    SCOPED_TRACE("stage: 2016 to 2017");
    TList boxes;
    ASSERT_NO_FATAL_FAILURE(change({mrYes}, {"okved"}, boxes));
    EXPECT_EQ(boxes, (TList{"\rПроверьте правильность заполнения ОКВЭД!\r\rС 2017 года "
                            "применяется ОКВЭД2.\r",
                            changed}));
    EXPECT_EQ(DocCardField(Doc16, "КВ"), "\\ \\ImputedDecl17a");
    EXPECT_EQ(FixtureCardItems(main, "Основные", D060RecalcKey), TList{"1"});
    EXPECT_EQ(FixtureCardItems(main, "Основные", "П2_%"), (TList{"15.0", "7.5"}));
    EXPECT_EQ(FixtureCardItems(main, "Основные", "Ф_ОКВЭД"), TList{"52.11"});
  }
}

} // namespace
