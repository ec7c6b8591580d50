// The road of the SZV-6-3 records: a fresh data folder, the starter kind, an insurer, a new
// document opened from the register in PersRecords63_11a. The user fills the year's
// parameters and opens the report, adds a pack with the category from the reference books,
// enters a person with monthly sums in it, imports two more from the personnel and payroll
// products' cards, fills the pack's ADV-6-4 inventory, prints both documents and writes the
// pack's XML file; Rekv.LXB, the pack card and the person cards read back as entered and
// imported, the prints read through LibreOffice hold the persons and the inventory, the file
// is well-formed and the register keeps the highest pack number as the document's number.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/PfrXml.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"
#include "tests/e2e/RoadFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

// This one string both opens the document and selects the register card that DocCardField reads at
// the end, so both uses must keep the same spelling.
const char *const DocName = "СЗВ-6-3 за 2012 год";

class PersRecords63RoadTest : public TRoadTest {
protected:
  // Asked for anew at every use instead of kept in a field, because the folder belongs to a
  // document that is opened midway through the test.
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  static std::string Text(QWidget *f, const char *Name) {
    // The cast has no run-time check, so Name must belong to a line edit. The text is converted
    // from Qt's form to the code page so that it compares equal to the file's plain literals.
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }

  // The personnel product's cards of 2012 and the payroll product's records of the year: two
  // persons to import, each with one record of the tariff of category НР. The card number
  // (К) differs from the personnel number (ФН) so the list shows which one it takes.
  void ProductsMake() {
    TProductsRoot root(Install, {"2012"}, {"Ordel", "Vesk10"});
    ASSERT_TRUE(root.Made);
    const auto person = [](const char *Code, const char *Number, const char *Surname,
                           const char *Name, const char *Patronymic, const char *Snils) {
      // К and ФН differ on purpose: ПЕТРОВ has 20 and 2. His person card is later found under ТБН
      // "2", which proves that the import stores ФН and not К.
      return TFixtureItems{{"К", Code},  {"ФН", Number},     {"ФФ", Surname},
                           {"ФИ", Name}, {"ФО", Patronymic}, {"ФПФН", Snils}};
    };
    ASSERT_TRUE(
        PersonnelMainMake(root.YearFolder("Ordel", "2012") + "Main.LXB",
                          {person("20", "2", "ПЕТРОВ", "ПЕТР", "ПЕТРОВИЧ", "123-456-789 64"),
                           person("30", "3", "СИДОРОВ", "СИДОР", "СИДОРОВИЧ", "111-111-111 45")}));
    // One sum repeated for twelve months makes the year easy to check: 12 x 100.00 = 1200.00 and
    // 12 x 200.25 = 2403.00, the totals expected in the person cards.
    const auto months = [](const char *Sum) {
      return std::map<std::string, std::vector<std::string>>{
          {"ИТ", std::vector<std::string>(12, Sum)}};
    };
    // Code repeats К of the personnel cards (20 and 30), not ФН. If the two sets stop matching,
    // the imported persons have no sums to be joined with.
    ASSERT_TRUE(DedUzavMake(
        root.YearFolder("Vesk10", "2012") + "DedUzav.LXB",
        {{.Code = "20", .Tariff = "01", .Months = months("100.00"), .Groups = {}, .Extra = {}},
         {.Code = "30", .Tariff = "01", .Months = months("200.25"), .Groups = {}, .Extra = {}}}));
  }
};

TEST_F(PersRecords63RoadTest, APackWithAPersonFromTheRegisterSavedWrittenAndReadBack) {
  // The year is fixed because much below depends on it: the products' 2012 folders, the title of
  // the categories window, ГОД in the cards and the name of the XML file.
  DocTyped = {{"EditYear", "2012"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PersRecords63_11a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-szv63-orgs"));
  // The cards must be on disk before the document is opened, since the import runs inside its
  // dialogs. A fatal assertion in a helper leaves just that helper, so the wrapper is what stops
  // the test here.
  ASSERT_NO_FATAL_FAILURE(ProductsMake());

  // Declared outside the dialog script because the prints are opened while the dialogs run, but
  // WasOpened is asked after they have closed.
  TOpenerStandIn opener;
  // Carries values out of the dialogs to the checks below. A key that no handler filled reads as
  // an empty string, so a dialog that never appeared shows up as a mismatch.
  std::map<std::string, std::string> seen;
  bool yearTicked = false;
  // Each handler is registered before the click that brings up its dialog, because that click does
  // not return until the dialog is closed. This is why the script nests and reads inside out: the
  // answer comes first, then the button.
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormRekv").Then([&](QDialog *f) {
      // Read before anything is typed, so the values are those the form received from the insurer
      // and the new document.
      for (const char *name : {"EditRNR", "EditINN", "EditKPP", "EditYear", "EditName"})
        seen[name] = Text(f, name);
      // The test never ticks this box. It must already be on, in agreement with the 12 expected
      // later in ПЕР and ДП.
      yearTicked = static_cast<QCheckBox *>(ChildNamed(f, "CheckBox12"))->isChecked();
      TypeInto(f, "EditDate", "15.01.2013");
      TypeInto(f, "EditBookName0", "ПЕТРОВА");
      SaveScreenshot(f, "e2e-szv63-rekv");
      User.In("FormKard").Then([&](QDialog *k) {
        User.In("FormKardJob").Then([&](QDialog *j) {
          // Index 0 is set explicitly in both lists, so the result does not hang on their
          // defaults. The pack card must then hold "исходные" in СВД and "0" in ДГВ.
          static_cast<QComboBox *>(ChildNamed(j, "ComboBoxSv"))->setCurrentIndex(0);
          static_cast<QComboBox *>(ChildNamed(j, "ComboBoxDg"))->setCurrentIndex(0);
          User.In("Категории (2012 год)").Then([](QDialog *c) {
            static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
            ClickButton(c, "BitBtnOK");
          });
          // When this click returns, the categories window has been answered, so EditKt can be
          // read on the next line. Both fields are read before OK closes the form.
          ClickButton(j, "ButtonKt");
          seen["category"] = Text(j, "EditKt");
          seen["pack"] = Text(j, "EditPach");
          ClickButton(j, "BitBtnOK");
        });
        ClickButton(k, "BitBtnAdd");
        // Registered after the pack has been added and before OK on the pack list, which opens the
        // persons of that pack.
        User.In("FormSpis").Then([&](QDialog *s) {
          User.In("FormSpisJob").Then([&](QDialog *e) {
            TypeInto(e, "EditTbn", "1");
            // Typed in mixed case on purpose: the card and the print are expected to hold ИВАНОВ
            // in capitals.
            TypeInto(e, "EditFio", "Иванов");
            TypeInto(e, "EditIm", "Иван");
            TypeInto(e, "EditOt", "Иванович");
            TypeInto(e, "EditPFN", "112-233-445 95");
            // The trailing 3 is the month: the sums come back as У03 and у03 and in the row
            // "Март", while У04 must stay 0.00.
            TypeInto(e, "EditProSum3", "1000.50");
            TypeInto(e, "EditDedSum3", "1000.50");
            ClickButton(e, "BitBtnOK");
          });
          ClickButton(s, "BitBtnAdd");
          // Selecting everything takes both product cards, which with the person typed by hand
          // gives the 3 expected in КОЛ.
          User.In("FormPeop").Then([&](QDialog *p) {
            ClickButton(p, "BitBtnSelectAll");
            ClickButton(p, "BitBtnOK");
          });
          ClickButton(s, "BitBtnImport");
          // Printed after the import, so the file holds all three persons.
          ClickButton(s, "BButtonRTF");
          User.In("FormAdv64").Then([&](QDialog *a) {
            seen["adv count"] = Text(a, "EditKol");
            // Typed before the print and before OK, because the remark is looked for in both
            // places: the inventory's RTF and Прим of the pack card.
            TypeInto(a, "EditPrim", "без замечаний");
            ClickButton(a, "BButtonRTF");
            ClickButton(a, "BitBtnOK");
          });
          ClickButton(s, "BitBtnADV64");
          User.In("SpisXml").Then([&](QDialog *x) {
            auto &w = *static_cast<pfr::TFormPfrXml *>(x);
            // The file must be fully built before its name is asked for and it is saved.
            ASSERT_TRUE(EFFileBuiltWait(x));
            w.SaveDialogInit();
            // SaveDialogInit has just put the proposed name here. It is a bare file name, so the
            // checks below prefix it with DocFolder().
            seen["xml"] = w.SaveDialog1.FileName;
            EXPECT_TRUE(w.FileSaveQuiet());
            ClickButton(x, "BitBtnCancel");
          });
          ClickButton(s, "BitBtnXml");
          ClickButton(s, "BitBtnCancel");
        });
        // Returns once the person list has been cancelled. The pack list is still open then and
        // needs its own Cancel.
        ClickButton(k, "BitBtnOK");
        ClickButton(k, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnOK");
    });
  }));
  EXPECT_EQ(seen["EditRNR"], "087-001-123456");
  EXPECT_EQ(seen["EditINN"], "7707083893");
  EXPECT_EQ(seen["EditKPP"], "770701001");
  EXPECT_EQ(seen["EditYear"], "2012");
  EXPECT_EQ(seen["EditName"], "ООО РОМАШКА");
  EXPECT_TRUE(yearTicked);
  // With an empty folder the paths below would become relative and the reads would look in the
  // wrong place, so the test stops here.
  ASSERT_FALSE(DocFolder().empty());

  SCOPED_TRACE("stage: the files read back");
  const auto rekv = FixtureCardRead(DocFolder() + "Rekv.LXB", "Реквизиты и параметры");
  for (const auto &[key, value] : std::map<std::string, std::string>{{"ГОД", "2012"},
                                                                     {"ПЕР", "12"},
                                                                     {"ДЗП", "15.01.2013"},
                                                                     {"БФ", "ПЕТРОВА"},
                                                                     {"РНР", "087-001-123456"}})
    EXPECT_EQ(rekv.count(key) ? rekv.at(key) : "<none>", value) << key;
  EXPECT_EQ(DocCardField(DocName, "ДГ"), "2012");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "12");
  EXPECT_EQ(seen["category"], "НР");
  EXPECT_EQ(seen["pack"], "00001");
  const auto pack = FixtureCardRead(DocFolder() + "Pachki.LXB", "00001", "ПАЧ");
  // Сум and Соб add up the three persons: 1000.50 + 1200.00 + 2403.00 = 4603.50.
  for (const auto &[key, value] : std::map<std::string, std::string>{{"ФРМ", "СЗВ-6-3"},
                                                                     {"СВД", "исходные"},
                                                                     {"КАТ", "НР"},
                                                                     {"ДГВ", "0"},
                                                                     {"ГОД", "2012"},
                                                                     {"КОЛ", "3"},
                                                                     {"Сум", "4603.50"},
                                                                     {"Соб", "4603.50"}})
    EXPECT_EQ(pack.count(key) ? pack.at(key) : "<none>", value) << key;
  // The person typed by hand and the two imported, each by its personnel number.
  for (const auto &[number, card] :
       std::map<std::string, std::map<std::string, std::string>>{{"1",
                                                                  {{"ФАМ", "ИВАНОВ"},
                                                                   {"СРН", "112-233-445 95"},
                                                                   {"У03", "1000.50"},
                                                                   {"у03", "1000.50"},
                                                                   {"У04", "0.00"},
                                                                   {"Сум", "1000.50"},
                                                                   {"Соб", "1000.50"}}},
                                                                 {"2",
                                                                  {{"ФАМ", "ПЕТРОВ"},
                                                                   {"ИМЯ", "ПЕТР"},
                                                                   {"СРН", "123-456-789 64"},
                                                                   {"У01", "100.00"},
                                                                   {"у12", "100.00"},
                                                                   {"Сум", "1200.00"},
                                                                   {"Соб", "1200.00"}}},
                                                                 {"3",
                                                                  {{"ФАМ", "СИДОРОВ"},
                                                                   {"ОТЧ", "СИДОРОВИЧ"},
                                                                   {"СРН", "111-111-111 45"},
                                                                   {"У06", "200.25"},
                                                                   {"у06", "200.25"},
                                                                   {"Сум", "2403.00"},
                                                                   {"Соб", "2403.00"}}}}) {
    // The file name starts with the pack number, and the card is picked by the personnel number in
    // ТБН.
    const auto person = FixtureCardRead(DocFolder() + "00001Spis.LXB", number, "ТБН");
    for (const auto &[key, value] : card)
      EXPECT_EQ(person.count(key) ? person.at(key) : "<none>", value) << number << " " << key;
  }
  // The earlier trace lives until the test ends, so a failure from here on prints both stages; the
  // newer one tells where it happened.
  SCOPED_TRACE("stage: both prints read by LibreOffice");
  EXPECT_EQ(seen["adv count"], "3");
  EXPECT_EQ(pack.count("Прим") ? pack.at("Прим") : "<none>", "без замечаний");
  for (const auto &[file, runs] : std::map<std::string, std::vector<std::vector<std::string>>>{
           {"00001s63.rtf",
            {{"1", "112-233-445 95", "ИВАНОВ ИВАН ИВАНОВИЧ"},
             {"2", "123-456-789 64", "ПЕТРОВ ПЕТР ПЕТРОВИЧ"},
             {"3", "111-111-111 45", "СИДОРОВ СИДОР СИДОРОВИЧ"},
             {"Фамилия", "ИВАНОВ", "Тип сведений:", "Имя", "ИВАН", "X", "- исходная"},
             {"Март", "1000.50", "1000.50"},
             {"Итого", "1000.50", "1000.50"},
             {"Фамилия", "ПЕТРОВ", "Тип сведений:", "Имя", "ПЕТР"},
             {"Итого", "1200.00", "1200.00"},
             {"Фамилия", "СИДОРОВ", "Тип сведений:", "Имя", "СИДОР"},
             {"Июнь", "200.25", "200.25"},
             {"Итого", "2403.00", "2403.00"}}},
           {"00001a64.rtf",
            {{"Регистрационный номер ПФР", "087-001-123456", "X", "- исходная"},
             {"Примечания:", "без замечаний"},
             {"Всего начислено", "4603.50", "4603.50"}}}}) {
    EXPECT_TRUE(opener.WasOpened(DocFolder() + file)) << file;
    // The list and a form for each of the three persons; the inventory a sheet.
    EXPECT_EQ(TOffice::Sheets(DocFolder() + file), file == "00001s63.rtf" ? 4 : 1) << file;
    // An empty answer means that nothing is missing; otherwise the comparison itself prints what
    // was not found.
    EXPECT_EQ(OfficeRunsMissing(OfficeLines(TOffice::Text(DocFolder() + file)), runs), "") << file;
  }
  // The name is put together from the year 2012, the insurer's registration number and the pack
  // number 00001.
  EXPECT_EQ(seen["xml"], "PFR-700-Y-2012-ORG-087-001-123456-DCK-00001-DPT-000000-DCK-00000.XML");
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", DocFolder() + seen["xml"]}, out), 0) << out;
  // The head names the program and its version as the module itself gives them.
  const std::string xml = FileBytes(DocFolder() + seen["xml"]);
  // Searched as raw bytes, so these literals and the written file must share one encoding.
  for (const char *line : {"<НазваниеПрограммы>ТОЛМ: PERSRECORDS63_11A</НазваниеПрограммы>",
                           "<Версия>2013.03.29</Версия>"})
    EXPECT_NE(xml.find(line), std::string::npos) << line;
  // Execute gave back the highest pack number as the document's number.
  EXPECT_EQ(DocCardField(DocName, "ДН"), "1");
}

} // namespace
