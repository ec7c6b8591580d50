// The road of a form plug-in built on the kit: a fresh data folder, a kind of the kit's test
// plug-in KitForm added to the kinds catalogue, a document opened from the register, its card
// and list typed into by the user, saved with OK and read back from its record file. Each
// stage is a step of its own, so the later stages of the kit (the check, the RTF print, the
// XML file, the barcode print, the kind change) follow the same document.
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "tests/e2e/RoadFixture.h"

#include <vector>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const KitWindow = "FormKitForm";
const char *const KitRow = "FormKitRow";

class KitFormRoadTest : public TRoadTest {
protected:
  // The document of the road: its folder in the data folder, by the kind's folder pattern.
  std::string DocFolder() const { return Work + "Data/KIT/K0000000/"; }

  void KitKindChoose() {
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    ASSERT_NO_FATAL_FAILURE(KindChoose("Тестовая форма", "KIT", "KIT\\K", "KitForm.dll"));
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
    DocumentOpen("Тестовая форма за 2018 год", [&](TScriptedUser &User) {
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
    Record.FileNameSet(DocFolder() + "Main.LXB");
    ASSERT_TRUE(Record.MainLoad());
  }
};

TEST_F(KitFormRoadTest, DocumentTypedInItsPlugInIsSavedIntoItsRecord) {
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
  EXPECT_EQ(DocCardField("Тестовая форма за 2018 год", "ДН"), "12");
}

} // namespace
