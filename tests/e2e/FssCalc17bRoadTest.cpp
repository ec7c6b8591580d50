// The road of Form-4 of 2017.07: a fresh data folder with the 2017 kind added beside the
// starter kind, an organisation, a document opened from the register in FssCalc17b: the title
// from the organisation's card, tables 1 and 2 typed, a table 1.1 row added, the buttons "3",
// "8" and "9" pressed and the document saved; the record and the register's card hold the
// values. Opened again, the values are back, the check runs and the XML file is built and
// read by xmllint. Then the kind changes to the 2017 kind and back through the register.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const ReportWindow = "FormMain";
const char *const DocName = "4-ФСС за 9 месяцев 2017 года";
const char *const Kind17a = "4-ФСС (форма 2017)";

// The text without blanks and line breaks, as the boxes' characters read one after another.
std::string Packed(const std::string &Text) {
  std::string packed;
  for (char c : Text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      packed += c;
  return packed;
}

class FssCalc17bRoadTest : public TRoadTest {
protected:
  // The document's folder in the data folder, by the kind's pattern "FSS4\F17b".
  std::string DocFolder() const { return DocFolderOf("FSS4/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // Typed as the user types: the field's page shown, keys, then the field left.
  static void Type(QDialog *F, const std::string &Name, const std::string &Text) {
    auto *e = static_cast<QLineEdit *>(ChildNamed(F, Name));
    for (QWidget *w = e->parentWidget(); w; w = w->parentWidget())
      if (auto *tabs = qobject_cast<QTabWidget *>(
              w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
        tabs->setCurrentWidget(w);
        break;
      }
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, CpToQt(Text));
    e->clearFocus();
  }
  // The kind chosen in the kinds window; Above: how many kinds of the list stand after it.
  void KindPick(int Above, const std::string &Code) {
    User().In(KindsWindow).Then([Above](QDialog *w) {
      QWidget *list = ChildNamed(w, "PanelMainLxColLiListBox");
      QTest::keyClick(list, Qt::Key_End);
      for (int k = 0; k < Above; ++k)
        QTest::keyClick(list, Qt::Key_Up);
      ClickButton(w, "BitBtnOK");
    });
    ClickButton(Lord.get(), "BitBtnVeve");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    EXPECT_EQ(Lord->CardVeve, "\\ \\" + Code);
  }
  // Изменить вид in the register's card, answered Заменить; the plug-in's notice and the
  // register's answer are kept.
  void KindChange(std::string &Notice, std::string &Answer) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User()
        .In("Внимание")
        .Answer(mrYes)
        .In("Сообщение")
        .Then([&Notice](QDialog *b) {
          Notice = BoxText(b);
          b->done(mrOK);
        })
        .In("Сообщение")
        .Then([&Answer](QDialog *b) {
          Answer = BoxText(b);
          b->done(mrOK);
        });
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
};

TEST_F(FssCalc17bRoadTest, CalculationTypedSavedCheckedFiledAndChanged) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(KindChoose(Kind17a, "FssCalc17a", "FSS4\\F17a", "FssCalc17a.dll",
                                     {{"EditDllChange", "FssCalc17b.dll"}}));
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
          ClickButton(f, "ButtonR2T61Add");
          ClickButton(f, "ButtonR2T6s3c");
          ClickButton(f, "ButtonR2T7s8");
          ClickButton(f, "ButtonR2T7s9");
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
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(ReportWindow)
        .Then([](QDialog *f) {
          EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditR2T6s3k4"))->text()),
                    "900.00");
          ClickButton(f, "BitBtnCheck");
          ClickButton(f, "BitBtnPrint");
          ClickButton(f, "BitBtnXml");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Ошибки")
        .Answer(mrCancel)
        .In("Ошибки") // before the print
        .Answer(mrOK)
        .In("Ошибки") // before the file
        .Answer(mrOK)
        .In("SpisXml")
        .Then([&fileName](QDialog *w) {
          auto *file = static_cast<TFormEFFile *>(w);
          ASSERT_TRUE(QTest::qWaitFor(
              [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
          EXPECT_EQ(file->BuildState(), TFormEFFile::TBuild::Done);
          file->SaveDialogInit();
          fileName = file->SaveDialog1.InitialDir + file->SaveDialog1.FileName;
          EXPECT_TRUE(file->FileSaveQuiet());
          ClickButton(w, "BitBtnCancel");
        });
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolder() + "FSS4.RTF";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    const std::string packed = Packed(TOffice::Text(rtf));
    for (const char *part :
         {"Регистрационныйномерстрахователя0101234567Стр.001", "ООО Ромашка", "900.00", "Стр.003"})
      EXPECT_NE(packed.find(Packed(part)), std::string::npos) << part;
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
    // Every starter kind stands after the 2017 kind in the kinds window.
    const auto after =
        std::count_if(StarterKinds.begin(), StarterKinds.end(),
                      [](const TStarterKind &k) { return LxCollate(k.Name, Kind17a) > 0; });
    ASSERT_NO_FATAL_FAILURE(KindPick(int(after), "FssCalc17a"));
    ASSERT_NO_FATAL_FAILURE(KindChange(notice, answer));
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\FssCalc17b");
  }
}

} // namespace
