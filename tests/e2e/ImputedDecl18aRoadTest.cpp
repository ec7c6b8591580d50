// The road of the 2018 imputed income tax declaration: a fresh data folder, the starter kind,
// an organisation taken as an individual entrepreneur, a new document from the register in
// ImputedDecl18a. The user fills the sender, adds a page and two cash registers through the
// 2018 dialog, each with the "050" proposal, computes Sections 3 and 1, files only the used
// registers and saves. Opened again, the keys and the export choice are back, and the note
// (read by LibreOffice), the check, the 5.09 file (read by xmllint) and its barcode print run.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/EnvdRoadSteps.h"
#include "tests/e2e/RoadFixture.h"

#include <QRadioButton>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const Window = "FormD060";
const char *const DocName = "ЕНВД за 3 квартал";

class ImputedDecl18aRoadTest : public TRoadTest {
protected:
  // Asked for anew on each call, since the folder appears only once a document of this kind has
  // been saved or made; the test checks that it is not empty before building paths from it.
  std::string DocFolder() const { return DocFolderOf("ENVD18/"); }
  // The map holds one value a key, so it suits only keys that occur once in the card. Keys
  // repeated for each register, such as ПККТ_Уи, are read through FixtureCardItems.
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // A register through the 2018 dialog, the part used now as "050" proposes it.
  static TScriptedUser::TStep Register(const std::string &Model, const std::string &Sum) {
    // Captured by value: the step runs when the dialog opens, after the strings passed to Register
    // are gone.
    return [=](QDialog *k) {
      for (const auto &[name, value] :
           std::vector<std::pair<const char *, std::string>>{{"EditModel", Model},
                                                             {"EditAddr", "Москва, Тверская 7"},
                                                             {"EditNumZ", "00012345"},
                                                             {"EditNumR", "0000123456789012"},
                                                             {"EditDateR", "01.08.2018"},
                                                             {"EditSum", Sum},
                                                             {"EditSumBef", "0"}})
        TypeInto(k, name, value);
      // Pressed after the sums are typed, as the proposal depends on them: with 5305 of tax left,
      // 15000 yields 5305, and the next register's 12000 yields 0.
      ClickButton(k, "ButtonSumCur");
      ClickButton(k, "BitBtnOK");
    };
  }
};

TEST_F(ImputedDecl18aRoadTest, DeclarationFilledSavedCheckedPrintedAndFiled) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl18a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::map<std::string, std::string> first;
  // The steps are queued in the order the windows appear. The first step's clicks open the page,
  // address and register dialogs from inside it, and each is served by the next queued step, so a
  // click moved here needs its step moved too.
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-envd18");
          // The entrepreneur is chosen before the sender is typed; a surname, first name and
          // patronymic and a 12-digit INN follow, and no KPP.
          EnvdChoose(f, "ComboBoxType", 1);
          for (const auto &[name, value] :
               std::vector<std::pair<const char *, std::string>>{{"EditFNSK", "7707"},
                                                                 {"EditFNSA", "7707"},
                                                                 {"EditName0", "Иванов"},
                                                                 {"EditName1", "Иван"},
                                                                 {"EditName2", "Иванович"},
                                                                 {"EditINN", "500100732259"},
                                                                 {"EditTel", "495-1234567"},
                                                                 {"EditDate", "20.10.2018"}})
            TypeInto(f, name, value);
          EnvdChoose(f, "ComboBoxKodPlace", 5); // 320
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          EnvdChoose(f, "ComboBoxR3s005k3", 1);
          TypeInto(f, "EditR3s030k3", "1000");
          ClickButton(f, "ButtonR3s010k2");
          // Two clicks for the two Register steps below. The registers come after the page and the
          // contributions because they can take no more than the tax those leave: 6305 - 1000 =
          // 5305.
          for (int k = 0; k < 2; ++k)
            ClickButton(f, "PanelKKTLxMasterBitBtnAdd");
          static_cast<QRadioButton *>(ChildNamed(f, "RadioButtonKKTsum"))->setChecked(true);
          for (const char *button : {"BitBtnR3Calc", "BitBtnR1Calc"})
            ClickButton(f, button);
          // Read while the window is still open and after both calculations; the expectations are
          // checked once it has closed.
          for (const char *name : {"EditR3Befk3", "EditR3s040k3", "EditR3s050k3"})
            first[name] = EnvdText(f, name);
          first["caption"] =
              QtToCp(static_cast<QRadioButton *>(ChildNamed(f, "RadioButtonKKTsum"))->text());
          // No notice is scripted for saving, unlike the 2017 road, where correction number 1
          // brings up the corrective notice.
          ClickButton(f, "BitBtnOK");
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
        .In("FormKKTitem")
        .Then(Register("Меркурий-115Ф", "15000"))
        .In("FormKKTitem")
        .Then(Register("Атол-30Ф", "12000"));
  }));
  // 7500 x 1.868 x 3 months = 42030, 15 % = 6305; less 1000 of contributions 5305, all of it
  // taken by the first register, nothing left for the second.
  EXPECT_EQ(first["EditR3Befk3"], "5305");
  EXPECT_EQ(first["EditR3s040k3"], "5305");
  EXPECT_EQ(first["EditR3s050k3"], "0");
  EXPECT_EQ(first["caption"], "ненулевая (выгружаемых строк: 1)");
  {
    SCOPED_TRACE("stage: the record read back");
    ASSERT_FALSE(DocFolder().empty());
    // Not const, because operator[] adds a missing key as an empty string; an absent value then
    // fails its comparison instead of throwing.
    auto card = MainCard();
    EXPECT_EQ(card["П3_Пр"], "2");
    EXPECT_EQ(card["П3_ККТ"], "5305");
    EXPECT_EQ(card["П3_У"], "0");
    EXPECT_EQ(card["П4Ъ"], "1");
    // One item a register, in the order they were added.
    EXPECT_EQ(FixtureCardItems(DocFolder() + "Main.LXB", "Основные", "ПККТ_Уи"),
              (std::vector<std::string>{"5305", "0"}));
    EXPECT_EQ(DocCardField(DocName, "ДД"), "20181020");
  }

  // Laid before the document is opened again, since the print is started from the FormEFFile step
  // inside that call.
  BarcodeProgramLay();
  // Lives to the end of the test: it is asked about the note and the PDF long after the window
  // that opened them has closed.
  const TOpenerStandIn opener;
  std::string fileName;
  std::map<std::string, std::string> again;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          for (const char *name : {"EditINN", "EditR3s030k3", "EditR3s040k3", "EditR3Befk3"})
            again[name] = EnvdText(f, name);
          again["sum"] =
              static_cast<QRadioButton *>(ChildNamed(f, "RadioButtonKKTsum"))->isChecked() ? "1"
                                                                                           : "0";
          ClickButton(f, "BitBtnKKTrtf");
          // Opens FormEFFile, whose step prints the barcodes and fills fileName; only then does
          // Cancel close the declaration.
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("FormEFFile")
        .Then(FileBarcodePrint(fileName));
  }));
  EXPECT_EQ(again["EditINN"], "500100732259");
  EXPECT_EQ(again["EditR3s030k3"], "1000");
  EXPECT_EQ(again["EditR3s040k3"], "5305");
  EXPECT_EQ(again["EditR3Befk3"], "5305");
  EXPECT_EQ(again["sum"], "1");
  {
    SCOPED_TRACE("stage: the explanatory note read by LibreOffice");
    const std::string rtf = DocFolder() + "Poyasn.rtf";
    EXPECT_TRUE(opener.WasOpened(rtf));
    EXPECT_EQ(TOffice::Sheets(rtf), 1);
    const std::string text = TOffice::Text(rtf);
    EXPECT_NE(text.find("МЕРКУРИЙ-115Ф"), std::string::npos);
    EXPECT_NE(text.find("5305"), std::string::npos);
    // The note gives the part used, 5305, and not the full price of the register.
    EXPECT_EQ(text.find("15000"), std::string::npos);
  }
  {
    SCOPED_TRACE("stage: the 5.09 file read by xmllint and printed through TolmTDP");
    // Also stops the test here if no file name was received, before the tools are run on it.
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolder().size())), DocFolder());
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    const auto xpath = [&](const std::string &Path) { return XmlPathOf(fileName, Path); };
    EXPECT_EQ(xpath("string(//@ВерсФорм)"), "5.09");
    EXPECT_EQ(xpath("count(//СвНП/@ОКВЭД)"), "0");
    EXPECT_EQ(xpath("string(//СумНалПУ/@СумРасхККТ)"), "5305");
    EXPECT_EQ(xpath("string(//СумНалПУ/@НалПУРасч)"), "0");
    // Two registers were entered, but the second has 0 used and the non-zero choice keeps it out
    // of the file.
    EXPECT_EQ(xpath("count(//СумККТУмМод)"), "1");
    EXPECT_EQ(xpath("string(//СумККТУмМод/@ДатаРегККТ)"), "01.08.2018");
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    // The PDF is made by a separate program, so its opening is awaited for up to 20 seconds while
    // events are processed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    // The barcodes decoded and joined must give the XML file byte for byte, so a lost or reordered
    // block fails here.
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
}

} // namespace
