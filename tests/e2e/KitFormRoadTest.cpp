// The road of a form plug-in built on the kit: a fresh data folder, a kind of the kit's test
// plug-in KitForm added to the kinds catalogue, a document opened from the register, its card
// and list typed into by the user, saved with OK and read back from its record file. Each
// stage is a step of its own; the later stages of the kit follow the same document: its check
// (a refusal fixed, then passing), its print read by LibreOffice, its tax file read by xmllint
// and held against its golden file, that file printed through the real TolmTDP and decoded
// back, and two kind changes from the register, one that converts and one that fails.
#include "framework/output/EFFile.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxColLi.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const KitWindow = "FormKitForm";
const char *const KitRow = "FormKitRow";
const char *const KitFile = "FormKitFile";
const char *const DocName = "Тестовая форма за 2018 год";
// The kind's parameter fixes the GUID of the tax file's name, so that its golden file holds.
const char *const KitGuid = "{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}";
const char *const FileId =
    "NO_KIT_0000_0000_7707083893000000000_20190115_0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0";

class KitFormRoadTest : public TRoadTest {
protected:
  // The document of the road: its folder in the data folder, by the kind's folder pattern.
  std::string DocFolder() const { return Work + "Data/KIT/K0000000/"; }

  std::string MainFile() const { return DocFolder() + "Main.LXB"; }

  // The older kind, whose documents the current plug-in converts, then the current one.
  void KitKindChoose() {
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    ASSERT_NO_FATAL_FAILURE(KindChoose("Тестовая форма (прежняя)", "KitFormOld", "KIT\\O",
                                       "KitFormOld.dll", {{"EditDllChange", "KitForm.dll"}}));
    ASSERT_NO_FATAL_FAILURE(KindChoose(
        "Тестовая форма", "KitForm", "KIT\\K", "KitForm.dll",
        {{"EditDllChange", "KitForm.dll"}, {"EditDllMainParam", std::string("Guid=") + KitGuid}}));
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
  }

  // The document opened in KitForm: its card fields and two rows of its list typed in, then
  // OK. InForm is what the window showed of the organisation.
  void KitDocumentEdit(std::string &InForm) {
    SCOPED_TRACE("stage: the document typed into in KitForm and saved");
    auto row = [](const char *Name, const char *Sum) {
      return [Name, Sum](QDialog *r) {
        TypeInto(r, "EditRowName", Name);
        TypeInto(r, "EditRowSum", Sum);
        ClickButton(r, "BitBtnOK");
      };
    };
    DocumentOpen(DocName, [&](TScriptedUser &User) {
      User.In(KitWindow)
          .Then([&InForm](QDialog *f) {
            SaveScreenshot(f, "e2e-kitform");
            InForm = QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditFirm"))->text());
            TypeInto(f, "EditName", "ООО Ромашка и партнеры");
            TypeInto(f, "EditINN", "7707083893");
            TypeInto(f, "EditDate", "15.01.2019");
            TypeInto(f, "EditNumber", "12");
            ClickButton(f, "PanelRowsLxMasterBitBtnAdd");
            ClickButton(f, "PanelRowsLxMasterBitBtnAdd");
            ClickButton(f, "BitBtnOK");
          })
          .In(KitRow)
          .Then(row("Выручка", "1500.00"))
          .In(KitRow)
          .Then(row("Расходы", "250.50"));
    });
  }

  // The saved record of the document.
  void RecordReadBack(TD060Use &Record) {
    SCOPED_TRACE("stage: the values read back from Main.LXB");
    Record.FileNameSet(MainFile());
    ASSERT_TRUE(Record.MainLoad());
  }

  // The document opened again: the check with the name cleared refuses, with the name typed
  // back in and a wrong INN it warns and the user goes back, with the INN mended it passes; then
  // the print and the tax file with its barcode. The boxes' texts go to Boxes.
  void KitCommandsRun(std::vector<std::string> &Boxes) {
    SCOPED_TRACE("stage: check, print, tax file and barcode in KitForm");
    const auto box = [&Boxes](QDialog *b) {
      Boxes.push_back(BoxText(b));
      b->done(mrOK);
    };
    DocumentAgain([&](TScriptedUser &User) {
      User.In(KitWindow)
          .Then([](QDialog *f) {
            TypeInto(f, "EditName", "  ");
            ClickButton(f, "BitBtnCheck");
            TypeInto(f, "EditName", "ООО Ромашка и партнеры");
            TypeInto(f, "EditINN", "7707083890");
            ClickButton(f, "BitBtnCheck");
            TypeInto(f, "EditINN", "7707083893");
            ClickButton(f, "BitBtnCheck");
            ClickButton(f, "BitBtnPrint");
            ClickButton(f, "BitBtnFile");
            ClickButton(f, "BitBtnOK");
          })
          .In("Внимание!")
          .Then(box)
          .In("Внимание!")
          .Then(box) // Вернуться
          .In("Проверка")
          .Then(box)
          .In(KitFile)
          .Then([](QDialog *w) {
            auto *file = static_cast<TFormEFFile *>(w);
            ASSERT_TRUE(QTest::qWaitFor(
                [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
            EXPECT_EQ(file->BuildState(), TFormEFFile::TBuild::Done);
            ClickButton(w, "BitBtnFNTaxDoc");
            ClickButton(w, "BitBtnCancel");
          });
    });
  }

  // The older kind chosen in the kinds window, so that the register shows its documents.
  void OlderKindChoose() {
    SCOPED_TRACE("stage: the older kind chosen in the kinds window");
    KindListChoose("KitFormOld", "Тестовая форма (прежняя)", {"Тестовая форма"});
  }

  // Изменить вид in the register's card of the document, answered Заменить; the register's
  // answer goes to Answer.
  void KindChange(std::string &Answer) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User().In("Внимание").Answer(mrYes).In("Сообщение").Then([&Answer](QDialog *b) {
      Answer = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
};

// Whether Wanted stands in Text once its blanks and line breaks are taken out.
bool HasPacked(const std::string &Text, const std::string &Wanted) {
  std::string packed;
  for (char c : Text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      packed += c;
  return packed.find(Wanted) != std::string::npos;
}

TEST_F(KitFormRoadTest, DocumentTypedInItsPlugInGoesTheKitsWholeRoad) {
  ASSERT_NO_FATAL_FAILURE(KitKindChoose());
  std::string inForm;
  ASSERT_NO_FATAL_FAILURE(KitDocumentEdit(inForm));
  EXPECT_EQ(inForm, "Ромашка");

  TD060Use record;
  ASSERT_NO_FATAL_FAILURE(RecordReadBack(record));
  TLxBInfo &main = *record.MainRecord;
  EXPECT_EQ(main.FieldGet("Ф_НАИМ", ""), "ООО Ромашка и партнеры");
  EXPECT_EQ(main.FieldGet("Ф_ИНН", ""), "7707083893");
  EXPECT_EQ(main.FieldGet("Д_ДАТА", ""), "20190115");
  EXPECT_EQ(main.FieldGet("Д_НОМ", ""), "12");
  std::vector<std::string> rows;
  for (bool on = main.ItemFind("С_Н"); on; on = main.ItemFindNext("С_Н"))
    rows.push_back(main.ItemValueGet());
  EXPECT_EQ(rows, (std::vector<std::string>{"Выручка", "Расходы"}));

  // The values the plug-in gave back reached the register's card of the document.
  EXPECT_EQ(DocCardField(DocName, "ДН"), "12");

  // The barcode printer of the installation, and the desktop's opener that shows the print
  // and the printed PDF.
  BarcodeProgramLay();
  const TOpenerStandIn opener;
  std::vector<std::string> boxes;
  ASSERT_NO_FATAL_FAILURE(KitCommandsRun(boxes));
  {
    SCOPED_TRACE("stage: the check refused the empty name, warned of the INN, then passed");
    EXPECT_EQ(boxes, (std::vector<std::string>{"\rНе указано наименование организации!\r",
                                               "\rИНН не прошел проверку контрольной суммы.\r",
                                               "\rОшибок не обнаружено.\r"}));
  }
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolder() + "KitForm.rtf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    EXPECT_EQ(TOffice::Sheets(rtf), 1);
    const std::string text = TOffice::Text(rtf);
    EXPECT_NE(text.find("Наименование: ООО Ромашка и партнеры"), std::string::npos) << text;
    EXPECT_TRUE(HasPacked(text, "ИНН7707083893")) << text;
  }
  const std::string xml = DocFolder() + FileId + ".xml";
  {
    SCOPED_TRACE("stage: the tax file read by xmllint and held against its golden file");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0);
    EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//Файл/Документ/СвНП/@НаимОрг)", xml}, out),
              0);
    EXPECT_EQ(out.substr(0, out.find_last_not_of('\n') + 1), Utf8("ООО Ромашка и партнеры"));
    const std::string golden = FileBytes(SourceFolder() + "/tests/e2e/data/" + FileId + ".xml");
    EXPECT_EQ(FileBytes(xml), golden) << HexOf(FileBytes(xml));
  }
  {
    SCOPED_TRACE("stage: the tax file printed through TolmTDP decodes to its bytes");
    const std::string pdf = DocFolder() + FileId + ".pdf";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    const TPdf417Read read = Pdf417Read(work, pdf);
    EXPECT_EQ(read.Joined(), FileBytes(xml));
  }

  std::string answer;
  {
    SCOPED_TRACE("stage: the kind changed into the older one, the name under its key");
    ASSERT_NO_FATAL_FAILURE(KindChange(answer));
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\KitFormOld");
    TD060Use converted;
    ASSERT_NO_FATAL_FAILURE(RecordReadBack(converted));
    EXPECT_EQ(converted.MainRecord->FieldGet("Ф_НАЗВ", ""), "ООО Ромашка и партнеры");
    EXPECT_EQ(converted.MainRecord->FieldGet("Ф_НАИМ", "-"), "-");
    EXPECT_EQ(converted.MainRecord->FieldGet("Д_ВИД", ""), "KitFormOld");
  }
  {
    SCOPED_TRACE("stage: the kind change back refused, the kind and the record kept");
    ASSERT_NO_FATAL_FAILURE(OlderKindChoose());
    const std::string before = FileBytes(MainFile());
    ASSERT_NO_FATAL_FAILURE(KindChange(answer));
    EXPECT_EQ(answer, "\rВид документа НЕ изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\KitFormOld");
    EXPECT_EQ(FileBytes(MainFile()), before);
  }
}

// The register is a list, not a chooser: Enter, Да and a double click on a document row open
// nothing; the document opens from its card window, which Space (Исправить) shows.
TEST_F(KitFormRoadTest, RegisterOpensADocumentOnlyThroughItsCardWindow) {
  ASSERT_NO_FATAL_FAILURE(KitKindChoose());
  std::string inForm;
  ASSERT_NO_FATAL_FAILURE(KitDocumentEdit(inForm));
  bool okOff = false;
  std::string opened;
  User()
      .In(Register)
      .Then([&okOff](QDialog *r) {
        auto *list = static_cast<TLxListBox *>(ChildNamed(r, "PanelMainLxColLiListBox"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        okOff = !static_cast<QPushButton *>(ChildNamed(r, "BitBtnOK"))->isEnabled();
        QTest::keyClick(list, Qt::Key_Return);
        ClickButton(r, "BitBtnOK");
        const int row = list->ItemIndex() - list->TopIndex();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           QPoint(10, row * list->ItemHeight + list->ItemHeight / 2));
        QTest::keyClick(list, Qt::Key_Space);
        ClickButton(r, "BitBtnCancel");
      })
      .In(DocEdit)
      .Then([](QDialog *c) {
        ClickButton(c, "BitBtnOpen");
        ClickButton(c, "BitBtnOK");
      })
      .In(KitWindow)
      .Then([&opened](QDialog *f) {
        opened = QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditName"))->text());
        ClickButton(f, "BitBtnCancel");
      });
  ClickButton(Lord.get(), "BitBtnDoc");
  ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  EXPECT_TRUE(okOff);
  EXPECT_EQ(opened, "ООО Ромашка и партнеры");
}

} // namespace
