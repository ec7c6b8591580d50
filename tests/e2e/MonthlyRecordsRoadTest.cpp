// The road of the monthly SZV-M report: a fresh data folder whose kinds catalogue holds the
// SZV-M kinds, an organisation with its registration number in the fund, a new document
// opened from the register in MonthlyRecords17a; the user fills the title, adds two persons,
// loads a text file (one line merges into a listed person), imports from the personnel
// product's cards of the year and saves. Opened again, the values are back, the check, the
// print and the file run; the document's kind then becomes the 2016 one through the register,
// its record untouched.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxBUse.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const SzvmWindow = "FormMain";
const char *const Editor = "FormSmallRaschet";
const char *const DocName = "СЗВ-М за январь";

// Drives the whole scenario as one test, because each stage depends on the document the previous
// one saved. Windows are answered by steps queued on TScriptedUser, so the order of queued steps
// has to match the order in which the clicks open windows.
class MonthlyRecordsRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("SZVM/"); }
  // The cast is unchecked, so Name must belong to a QLineEdit; combo boxes go through Item
  // instead.
  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  static std::string Item(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QComboBox *>(ChildNamed(f, Name))->currentText());
  }

  // The personnel product's cards of 2017 beside the suite, and the text file of persons.
  void ForeignFilesMake() {
    TProductsRoot root(Install, {"2017"}, {"Ordel"});
    ASSERT_TRUE(root.Made);
    // ФФп differs from ФФ on purpose: Кузнецов must come out as Кузнецов-Лебедев in the import
    // notice, the print and the file.
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2017") + "Main.LXB",
                                  {{{"К", "1"},
                                    {"ФН", "1"},
                                    {"ФФ", "Кузнецов"},
                                    {"ФИ", "Олег"},
                                    {"ФО", "Игоревич"},
                                    {"ФФп", "Кузнецов-Лебедев"},
                                    {"ФПФН", "087-654-321 02"},
                                    {"ФИНН", "771234567859"},
                                    {"С1", "20160101"},
                                    {"С2", ""}}}));
    // Сидорова is new to the list, while Орлов repeats a person entered by hand without numbers,
    // so this line supplies his SNILS and INN.
    FileBytesWrite(TextFile, ";Сидорова;Анна;Ивановна;123-456-789 64;770123456703\r\n"
                             ";Орлов;Павел;Петрович;126-456-789 85;501234567802\r\n");
  }
  static void PersonAdd(TScriptedUser &User, const std::vector<std::string> &Values) {
    // Values is captured by copy because the step runs after PersonAdd has returned.
    User.In(Editor).Then([Values](QDialog *e) {
      // The order here fixes the order of Values, which may hold at most five entries; a shorter
      // list leaves the remaining fields as the editor filled them.
      const char *names[] = {"EditF", "EditI", "EditO", "EditSNILS", "EditINN"};
      for (size_t k = 0; k < Values.size(); ++k)
        TypeInto(e, names[k], Values[k]);
      ClickButton(e, "BitBtnOK");
    });
  }

  // Initialised when the fixture is constructed, so Work must already have its value by then.
  std::string TextFile = Work + "persons.txt";
};

TEST_F(MonthlyRecordsRoadTest, ReportFilledImportedSavedCheckedPrintedFiledAndConverted) {
  DocTyped = {{"EditYear", "2017"}, {"EditPeriod", "01"}};
  // A fatal failure inside a helper only returns from that helper; the wrapper is what stops the
  // test itself.
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("MonthlyRecords17a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-szvm-orgs"));
  ASSERT_NO_FATAL_FAILURE(ForeignFilesMake());
  TOpenerStandIn opener;

  std::map<std::string, std::string> typed;
  std::string special;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(SzvmWindow).Then([&](QDialog *f) {
      SaveScreenshot(f, "e2e-szvm");
      // Read before anything is typed, so it shows the number the form came up with.
      typed["EditNumPFR"] = Text(f, "EditNumPFR");
      // Quotes and an ampersand are included to exercise escaping in the exported XML.
      TypeInto(f, "EditNameK", "ООО \"Ромашка\" & К");
      TypeInto(f, "EditGUID", "0F8FAD5B-D9CB-469F-A165-70867728950E");
      // Read back from the widgets rather than copied from the literals, so fields the user never
      // typed are also compared after reopening.
      for (const char *name : {"EditNameK", "EditGUID", "EditPFR", "EditINN", "EditKPP", "EditYear",
                               "EditDate", "EditTime"})
        typed[name] = Text(f, name);
      // These five clicks set the order of the steps queued below: two person editors, the text
      // file, the import, then saving.
      ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
      ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
      ClickButton(f, "BitBtnLoad");
      ClickButton(f, "BitBtnImport");
      ClickButton(f, "BitBtnOK");
    });
    // The editor's new person starts as a copy of the selected one: every field typed.
    PersonAdd(User, {"Петров", "Пётр", "Петрович", "112-233-445 95", "500100732259"});
    // The empty strings are passed explicitly, since otherwise the numbers copied from Петров
    // would stay in the editor.
    PersonAdd(User, {"Орлов", "Павел", "Петрович", "", ""});
    // Without SNILS and INN: both kept with "Оставить так"; the text file brings them.
    User.In("Внимание! Ошибка!").Answer(mrCancel).In("Внимание!").Answer(mrCancel);
    User.In("OpenDialog1")
        .Then([this](QDialog *d) {
          static_cast<QFileDialog *>(d)->selectFile(QString::fromUtf8(OsNativePath(TextFile)));
          d->accept();
        })
        .In("Внимание")
        .Answer(mrCancel) // "Оставить"
        .In("Внимание")
        .Answer(mrCancel) // "Оставить"
        .In("Внимание!")
        .Answer(mrOK)
        .In("FormPeop")
        .Then([](QDialog *p) {
          ClickButton(p, "BitBtnSelectAll");
          ClickButton(p, "BitBtnOK");
        })
        .In("Особые ФИО для ПФР...")
        .Then([&special](QDialog *i) {
          // The text has to be taken before done() closes the window; special lives in the test
          // body, so it is still there for the later check.
          special = QtToCp(i->findChild<QPlainTextEdit *>()->toPlainText());
          i->done(mrOK);
        });
  }));
  EXPECT_EQ(typed["EditNumPFR"], "087-001-123456");
  // The same registration number cut to its first two groups without the dash: 087-001-123456
  // gives 087001.
  EXPECT_EQ(typed["EditPFR"], "087001");
  EXPECT_NE(special.find("Кузнецов Олег Игоревич: Фамилия для ПФР=\"Кузнецов-Лебедев\""),
            std::string::npos)
      << special;
  ASSERT_FALSE(DocFolder().empty());
  EXPECT_EQ(DocCardField(DocName, "ДС"), "1");
  EXPECT_EQ(DocCardField(DocName, "ДН"), "-");
  const auto card = FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  // Only the presence of the keys is checked; an empty value would pass.
  for (const char *key : {"NumPFR", "PFR", "Type", "NameK", "INN", "KPP", "Year", "Period",
                          "TipForm", "Date", "Time", "GUID"})
    EXPECT_FALSE(card.count(key) == 0) << key;

  std::map<std::string, std::string> again;
  std::string xml;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(SzvmWindow).Then([&](QDialog *f) {
      for (const char *name : {"EditNameK", "EditGUID", "EditPFR", "EditINN", "EditKPP", "EditYear",
                               "EditDate", "EditTime"})
        again[name] = Text(f, name);
      again["period"] = Item(f, "ComboBoxPeriod");
      ClickButton(f, "BitBtnPrint");
      ClickButton(f, "BitBtnFile");
      ClickButton(f, "BitBtnCancel");
    });
    // Queued after the form's step because the saving starts from its BitBtnFile click; xml is
    // compared with the expected path below.
    PfrFileSave(User, xml);
  }));
  for (const char *name : {"EditNameK", "EditGUID", "EditPFR", "EditINN", "EditKPP", "EditYear",
                           "EditDate", "EditTime"})
    EXPECT_EQ(again[name], typed[name]) << name;
  // The period typed as "01" is shown by the combo box with its month name.
  EXPECT_EQ(again["period"], "01 - январь");

  {
    SCOPED_TRACE("stage: the print read by LibreOffice, the file by xmllint");
    EXPECT_TRUE(opener.WasOpened(DocFolder() + "SZVM.RTF"));
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "SZVM.RTF"), 1);
    const std::string text = TOffice::Text(DocFolder() + "SZVM.RTF");
    // One value per source: the organisation, the hand-typed person, the imported card with its
    // special surname, and the text file.
    for (const char *value : {"087-001-123456", "исхд", "Петров Пётр Петрович",
                              "Кузнецов-Лебедев Олег Игоревич", "123-456-789 64"})
      EXPECT_NE(text.find(value), std::string::npos) << value;
    // Turns the date from dd.mm.yyyy into yyyymmdd for the file name: 05.02.2017 would give 2017,
    // 02, 05, so 20170205. A date shorter than six characters would make substr throw.
    EXPECT_EQ(xml, DocFolder() + "ПФР_087-001-123456_087001_СЗВ-М_" + again["EditDate"].substr(6) +
                       again["EditDate"].substr(3, 2) + again["EditDate"].substr(0, 2) +
                       "_0F8FAD5B-D9CB-469F-A165-70867728950E.XML");
    std::string out;
    // Without a schema, xmllint proves only that the XML is well formed; the contents are checked
    // below.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
    const std::string bytes = FileBytes(xml);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    // Surnames are expected in capitals here, unlike in the print. The SNILS of Орлов comes only
    // from the text file, so finding it shows that the merge reached the saved list.
    for (const char *value : {"ООО \"Ромашка\" &amp; К", "ОРЛОВ", "126-456-789 85",
                              "КУЗНЕЦОВ-ЛЕБЕДЕВ", "<ИНН>770123456703</ИНН>",
                              "<АФ2:ПрограммаПодготовки>ТОЛМ: MonthlyRecords17a "
                              "(2018.06.20)</АФ2:ПрограммаПодготовки>"})
      EXPECT_NE(bytes.find(Utf8(value)), std::string::npos) << value;
    // A doubled escape would mean the ampersand in the name was escaped twice.
    EXPECT_EQ(bytes.find(Utf8("&amp;amp;")), std::string::npos);
  }

  {
    SCOPED_TRACE("stage: the kind changed into the 2016 one, the record untouched");
    // Taken before the change so that the record can be compared byte for byte afterwards; only
    // the register card may name the new kind.
    const std::string before = FileBytes(DocFolder() + "Main.LXB");
    EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\MonthlyRecords16a");
    EXPECT_EQ(FileBytes(DocFolder() + "Main.LXB"), before);
  }
}

} // namespace
