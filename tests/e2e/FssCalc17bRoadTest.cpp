// The road of Form-4 of 2017.07: a fresh data folder with its starter kinds, an organisation, a
// document opened from the register in FssCalc17b: the title from the organisation's card, tables 1
// and 2 typed, a table 1.1 row added, the buttons "3", "8" and "9" pressed and the document saved;
// the record and the register's card hold the values. Opened again, the values are back, the check
// runs and the XML file is built and read by xmllint. Then the kind changes to the 2017 kind and
// back through the register.
#include "testkit/Office.h"
#include "tests/e2e/FssRoadSteps.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "4-ФСС за 9 месяцев 2017 года";

class FssCalc17bRoadTest : public TFssRoadTest {};

TEST_F(FssCalc17bRoadTest, CalculationTypedSavedCheckedFiledAndChanged) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc17b"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-fsscalc17b");
          EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditINN"))->text()),
                    "7707083893");
          Type(f, "EditStrNum", "0101234567");
          Type(f, "EditKod_Podch", "01011");
          Type(f, "EditR2T6s1k4", "1000");
          Type(f, "EditR2T6s2k4", "100");
          Type(f, "EditR2T6s5k3", "0,2");
          Type(f, "EditR2T7s2c3", "150");
          ClickButton(f, "PanelR2T61LxMasterBitBtnAdd");
          ClickButton(f, "ButtonR2T6s3k2");
          ClickButton(f, "ButtonR2T7s8c2");
          ClickButton(f, "ButtonR2T7s9c2");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormRazdel61")
        .Then([](QDialog *r) {
          TypeInto(r, "EditFSSNum", "0201234567");
          TypeInto(r, "EditINN", "7701234567");
          TypeInto(r, "EditSumVsego", "500");
          ClickButton(r, "BitBtnOK");
        })
        .In("Внимание") // the page count put right
        .Answer(mrOK)
        .In("Ошибки") // Продолжить past the ratios that fail
        .Answer(mrOK);
  }));
  {
    SCOPED_TRACE("stage: the record and the register's card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["StrNum"], "0101234567");
    EXPECT_EQ(card["INN"], "7707083893");
    EXPECT_EQ(card["T6s3k4"], "900.00");
    EXPECT_EQ(card["T6s5k3"], "0.2");
    EXPECT_EQ(card["T7s8c3"], "150.00");
    EXPECT_EQ(card["T7s19c3"], "150.00");
    EXPECT_EQ(card["П61_ФСС"], "0201234567");
    EXPECT_EQ(card["П61_У"], "500.00");
    EXPECT_EQ(card["ПЕР"], "09");
    EXPECT_EQ(card["СТЦ"], "3");
    // The plug-in gives the period back as "09 / "; the register keeps it trimmed.
    EXPECT_EQ(DocCardField(DocName, "ДП"), "09 /");
    EXPECT_EQ(DocCardField(DocName, "ДС"), "0");
  }

  std::string fileName;
  const TOpenerStandIn opener;
  ASSERT_NO_FATAL_FAILURE(CheckPrintFile("EditR2T6s3k4", "900.00", fileName));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolder() + "FSS4.RTF";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    EXPECT_EQ(TOffice::Sheets(rtf), 3);
    const std::string packed = FssPacked(TOffice::Text(rtf));
    for (const char *part :
         {"Регистрационныйномерстрахователя0101234567Стр.001", "ООО Ромашка", "900.00", "Стр.003"})
      EXPECT_NE(packed.find(FssPacked(part)), std::string::npos) << part;
  }
  {
    SCOPED_TRACE("stage: the XML file read by xmllint");
    EXPECT_EQ(fileName, DocFolder() + "0101234567_2017_09.xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    EXPECT_EQ(
        ToolRun({"xmllint", "--xpath", "string(//*[local-name()='TITLE']/@REG_NUM)", fileName},
                out),
        0);
    EXPECT_EQ(out.substr(0, out.find_last_not_of('\n') + 1), "0101234567");
  }

  std::string notice, answer;
  {
    SCOPED_TRACE("stage: the kind changed into the 2017 kind");
    ASSERT_NO_FATAL_FAILURE(KindChange(notice, answer));
    EXPECT_NE(notice.find("Данные преобразованы успешно"), std::string::npos) << notice;
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc17a");
    EXPECT_EQ(MainCard().count("T7s1_1c3"), 0u);
    EXPECT_EQ(MainCard()["T6s3k4"], "900.00");
  }
  {
    SCOPED_TRACE("stage: the kind changed back");
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("FssCalc17a"));
    ASSERT_NO_FATAL_FAILURE(KindChange(notice, answer));
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc17b");
  }
}

} // namespace
