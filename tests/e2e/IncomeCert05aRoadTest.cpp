// The road of the 2005 certificates: a fresh data folder offers the 2005 starter kind; a
// document opened from the register in IncomeCert05a through the older organisations module
// shows the document's year and is accepted with its tax office; a certificate is typed with
// its sex, a rate chosen among the System folder's rates, one income line and a tax transfer,
// and saved at the keys of the 2005 card; the НДФЛ2 file is saved under its prescribed name,
// read by xmllint and equal to its golden file byte for byte (its GUID and
// the document's date pinned), its register opens, the print of all certificates opens; opened
// again, the document gives the certificate back as it was saved; then two persons of the payroll
// product's People.dbf are imported, a resident at 13% with his Moscow street and a
// non-resident at 30%.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "tests/e2e/CertRoadFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <array>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Справки за 2005 год";
// The value serves twice: TRoadGuidFixed receives it before the document is opened, and the path
// of the golden file ends in it. A new value therefore needs a golden file of that name.
const char *const Guid0 = "5D6E7F80-91A2-4B3C-8D4E-5F6A7B8C9D0E";

using IncomeCert05aRoadTest = TCertRoadTest;

// The income codes of the System folder.
bool IncomesMake(const std::string &System) {
  // The single row has to carry code 2000, because the income line typed in the editor and both
  // persons of PayrollMake's Profit.dbf use it. Its letters "П" and "Б" are also the INFO letters
  // that RatesMake gives to 13 and 30, and the import stage expects "П" on the resident's card and
  // "Б" on the non-resident's.
  TDbfWriter t;
  for (const char *f : {"CODE", "NAME", "START", "FINISH", "NDFLRUS", "NDFLNOT", "NDFL2DED"})
    t.FieldAdd(f, 'C', 30);
  t.RowAdd({"2000", "Заработная плата", "", "", "П", "Б", "С"});
  return t.Write(System + "Profit.mod");
}

// The document kinds and countries of the System folder.
bool CodesMake(const std::string &File,
               const std::vector<std::pair<const char *, const char *>> &Rows) {
  // One layout serves Document.cod, Country.cod and Region.cod. CODE is three characters wide,
  // enough for "643" as well as "10". The rows are written in the order given, and the test
  // depends on that order when it picks a document kind by key.
  TDbfWriter t;
  t.FieldAdd("CODE", 'C', 3);
  t.FieldAdd("NAME", 'C', 60);
  for (const auto &[code, name] : Rows)
    t.RowAdd({code, name});
  return t.Write(File);
}

// The classifier of the address folder: the regions and the streets of Moscow.
bool ClassifierMake(const std::string &ARus) {
  // Regions and streets share this four-column layout. CODE is 17 wide for the street codes; the
  // region's code has only 13 digits.
  const auto table = [](const std::string &File,
                        const std::vector<std::array<const char *, 4>> &Rows) {
    TDbfWriter t;
    for (const auto &[f, n] : {std::pair{"NAME", 40}, {"SOCR", 10}, {"CODE", 17}, {"INDEX", 6}})
      t.FieldAdd(f, 'C', uint8_t(n));
    for (const auto &r : Rows)
      t.RowAdd({r[0], r[1], r[2], r[3]});
    return t.Write(File);
  };
  // The folder is created only when it is missing, and the chain stops at the first table that
  // fails, so the caller's ASSERT_TRUE ends the test. АРБАТ has to stay the first street, since
  // the test takes it with the Home key. Its row can be traced to the saved card: digits 12 to 15
  // of 77000000000000200 are the "0002" expected under "РУ", and the index 119002 is the street's
  // own, not the region's 101000.
  return (OsFolderExists(ARus) || OsFolderCreate(ARus)) &&
         table(ARus + "Rg643.dbf", {{"МОСКВА", "Г", "7700000000000", "101000"}}) &&
         table(ARus + "St64377.dbf", {{"АРБАТ", "УЛ", "77000000000000200", "119002"},
                                      {"ТВЕРСКАЯ", "УЛ", "77000000000028700", "125009"}});
}

// The tax rates of the System folder: the 2005 letters and one rate not yet valid in 2005.
bool RatesMake(const std::string &System) {
  // The INFO letter and the TAXVAL number are what the card later holds under "НСк" and "НС%". "П"
  // has to stay the first row, because the test chooses 13 % by pressing Home in the list of
  // rates.
  TDbfWriter t;
  for (const char *f : {"INFO", "TAXVAL", "START", "FINISH"})
    t.FieldAdd(f, 'C', 10);
  t.RowAdd({"П", "13", "20010101", ""});
  t.RowAdd({"Д", "9", "20010101", ""});
  t.RowAdd({"Б", "30", "20010101", ""});
  t.RowAdd({"Ж", "15", "20080101", ""});
  return t.Write(System + "IncomTax.mod");
}

// The payroll product's persons and tax card of 2005: a resident and a non-resident.
bool PayrollMake(const TProductsRoot &Root) {
  // Writes one table whose fields are all 30 characters wide, so the payroll tables differ only in
  // field names and rows.
  const auto table = [](const std::string &File, const std::vector<std::string> &Fields,
                        const std::vector<std::vector<std::string>> &Rows) {
    TDbfWriter t;
    for (const std::string &f : Fields)
      t.FieldAdd(f, 'C', 30);
    // Each row is taken by copy so that it can be resized to the number of fields. A short row is
    // filled with empty strings: the second person gives 12 of the 19 values, which leaves COUNTRY
    // and the whole address blank. A row with too many values would lose the surplus without any
    // error.
    for (std::vector<std::string> r : Rows) {
      r.resize(Fields.size());
      t.RowAdd(r);
    }
    return t.Write(File);
  };
  // Builds the field names of a table with one column a month: {"CODE"} and "INCOME" give CODE,
  // INCOME1 to INCOME12, 13 names in all.
  const auto monthly = [](std::vector<std::string> Head, const std::string &Prefix) {
    for (int m = 1; m <= 12; ++m)
      Head.push_back(Prefix + std::to_string(m));
    return Head;
  };
  // The length 14 is the two leading values plus twelve months, each with the same amount. It must
  // match the 14 names that monthly makes from a head of two fields.
  const auto row = [](const char *Person, const char *Code, const char *Amount) {
    std::vector<std::string> r = {Person, Code};
    r.resize(14, Amount);
    return r;
  };
  // Person 31 is taxed 260 in each of twelve months, which is 13 % of the monthly 2000.00 in
  // Profit.dbf. The year's 12 x 260 = 3120 is the value the import stage expects under "ПБУ", so
  // the income, the tax and that expectation change together.
  std::vector<std::string> tax = {"31"};
  tax.resize(13, "260");
  const std::string card = Root.Product("TaxCard");
  // The codes 31 and 32 tie the five tables together. Tax.dbf has a row for the first person only,
  // Carry.dbf lists both, and Deduct.dbf gets its fields but no rows, so there are no deductions
  // to import. The street stands in STREETN without an abbreviation and STREETC is empty, which is
  // what brings up the address questions in the import stage.
  return table(Root.Product("People") + "People.dbf",
               {"CODE", "SURNAME", "NAME", "NAME2", "SEX", "INN", "BORNDATE", "DOCUM", "DOCSER",
                "DOCNUM", "STATUS", "CITIZEN", "COUNTRY", "POSTIND", "REGION", "STREETN", "STREETC",
                "HOUSE", "FLAT"},
               {{"31", "Петров", "Петр", "Петрович", "МУЖСКОЙ", "500100732259", "19750620",
                 "Паспорт гражданина РФ", "45 02", "654321", "РЕЗИДЕНТ", "РОССИЯ", "РОССИЯ",
                 "125009", "МОСКВА", "Тверская", "", "7", "3"},
                {"32", "Козлович", "Янка", "", "МУЖСКОЙ", "", "19800101",
                 "Паспорт иностранного гражданина", "", "MP1234567", "НЕРЕЗИДЕНТ", "БЕЛАРУСЬ"}}) &&
         table(card + "Tax.dbf", monthly({"CODE"}, "INCOME"), {tax}) &&
         table(card + "Carry.dbf", {"CODE"}, {{"31"}, {"32"}}) &&
         table(card + "Profit.dbf", monthly({"CODE", "PROFITC"}, "PROFIT"),
               {row("31", "2000", "2000.00"), row("32", "2000", "1000.00")}) &&
         table(card + "Deduct.dbf", monthly({"CODE", "DEDUCTC"}, "DEDUCT"), {});
}

// Returns the text in the program's code page, so that it compares directly with the literals of
// this test. The cast is unchecked: the name must belong to a QLineEdit.
std::string Text(QWidget *w, const char *Name) {
  return QtToCp(static_cast<QLineEdit *>(ChildNamed(w, Name))->text());
}

// The stages run on one data folder and build on each other: the certificate saved first is read
// from the card, then from the reopened document, and the import adds its persons to the same
// People.LXB. The handlers mostly store what they see, and the comparisons follow once the windows
// are closed.
TEST_F(IncomeCert05aRoadTest, CertificatesOfThe2005Form) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  // The root is made before PayrollMake, which writes into its People and TaxCard folders, and it
  // stays in scope until the import at the end of the test reads them.
  const TProductsRoot root(Install, {"2005"}, {"People", "TaxCard"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(PayrollMake(root));
  ASSERT_TRUE(RatesMake(Install + "System/"));
  ASSERT_TRUE(IncomesMake(Install + "System/"));
  ASSERT_TRUE(ClassifierMake(Install + "System/ARus/"));
  // The order of the rows matters: the test takes the document kind with the End key, so "21" has
  // to be last. The texts matter too, since the import expects code 21 for the resident, whose
  // People.dbf row holds only the words.
  ASSERT_TRUE(CodesMake(Install + "System/Document.cod", {{"10", "Паспорт иностранного гражданина"},
                                                          {"21", "Паспорт гражданина РФ"}}));
  ASSERT_TRUE(CodesMake(Install + "System/Country.cod", {{"643", "РОССИЯ"}, {"112", "БЕЛАРУСЬ"}}));
  ASSERT_TRUE(CodesMake(Install + "System/Region.cod", {{"77", "МОСКВА"}}));
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert05a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  // Carries values out of the window handlers. A key that no handler has set reads as an empty
  // string, so a skipped step shows up as a failed comparison below.
  std::map<std::string, std::string> seen;
  // Declared outside the stages because it is asked about two openings far apart: the register
  // after the first session and the printed certificate after the second.
  TOpenerStandIn opener;
  const TRoadGuidFixed guid(Guid0);
  // The document is dated in February 2006 while its year is expected to be 2005. The date also
  // appears as 10022006 in the name of the golden file, so the two have to change together. The
  // windows are scripted in the order they open, not the order they close: the list's handler is
  // still at its Add click while the editor and the dialogs under it play their steps.
  ASSERT_NO_FATAL_FAILURE(DocumentOpenOn("10.02.2006", DocName, [&](TScriptedUser &U) {
    U.In("FormI050Job")
        .Then([&](QDialog *w) {
          SaveScreenshot(w, "e2e-ndfl2-05a-params");
          seen["year"] = Text(w, "EditYear");
          TypeInto(w, "EditFNS", "7701");
          TypeInto(w, "EditFirmName", "ООО РОМАШКА");
          TypeInto(w, "EditINN", "7707083893");
          TypeInto(w, "EditKPP", "770701001");
          ClickButton(w, "BitBtnOK");
        })
        .In("FormP050")
        .Then([&](QDialog *l) {
          SaveScreenshot(l, "e2e-ndfl2-05a-list");
          // The click comes back only when the editor has been closed, so the file made further
          // down already has the certificate in the list.
          ClickButton(l, "BitBtnAdd");
          // The list offers no print of all certificates: the editor prints its own.
          EXPECT_FALSE(ChildNamed(l, "BitBtnPrint")->isVisible());
          ClickButton(l, "BitBtnFile");
          ClickButton(l, "BitBtnCancel");
        })
        .In("FormP050Job")
        .Then([&seen](QDialog *e) {
          TypeInto(e, "EditNumber", "1");
          TypeInto(e, "EditName", "Иванова");
          TypeInto(e, "EditName1", "Мария");
          TypeInto(e, "EditName2", "Ивановна");
          // The combo box counts from 0 while the card and the XML count from 1: index 1 is saved
          // as "2", and the reopened editor has to show index 1 again.
          static_cast<QComboBox *>(ChildNamed(e, "ComboBoxSex"))->setCurrentIndex(1);
          TypeInto(e, "EditDateBorn", "15.03.1970");
          // Nothing is typed into this field before it is read; the test expects the editor to
          // offer РОССИЯ by itself.
          seen["citizen"] = Text(e, "EditCitizen");
          ClickButton(e, "ButtonDoc");
          seen["document"] = Text(e, "EditDoc");
          TypeInto(e, "EditDocNum", "45 03 123456");
          ClickButton(e, "ButtonARus");
          seen["address"] = Text(e, "EditARus");
          // The rate, a line and the sums and taxes their computed values, on the pages.
          ClickButton(e, "ButtonPDTax");
          ClickButton(e, "BitBtnPDAdd");
          // These values come after the rate and the income line because they are computed from
          // them: 12000.00 at 13 % is 1560, the amount later expected under both "НИ" and "НУ".
          // With the two equal, the debts read next are "0/0".
          ComputedTaken(e, {"EditSumFull", "EditSumStd", "EditSumHouse", "EditSum", "EditTaxCount",
                            "EditTax"});
          seen["debts"] = Text(e, "EditTaxPlus") + "/" + Text(e, "EditTaxMinus");
          ClickButton(e, "BitBtnBTAdd");
          SaveScreenshot(e, "e2e-ndfl2-05a-editor");
          ClickButton(e, "BitBtnOK");
        })
        .In("FormDDoc")
        .Then([](QDialog *d) {
          // End selects the last row of Document.cod, code 21, which the card must then hold under
          // "ФМ".
          QTest::keyClick(ChildNamed(d, "PanelMainLxColLiListBox"), Qt::Key_End);
          ClickButton(d, "BitBtnOK");
        })
        .In("FormP050JAdr")
        .Then([](QDialog *a) {
          SaveScreenshot(a, "e2e-ndfl2-05a-address");
          ClickButton(a, "ButtonRegion");
          ClickButton(a, "ButtonStreet");
          TypeInto(a, "EditHouse", "5");
          TypeInto(a, "EditFlat", "12");
          ClickButton(a, "BitBtnOK");
        })
        .In("FormDRegion")
        .Then([](QDialog *d) {
          QTest::keyClick(ChildNamed(d, "PanelMainLxColLiListBox"), Qt::Key_Home);
          ClickButton(d, "BitBtnOK");
        })
        .In("FormDStreet")
        .Then([](QDialog *d) {
          // Home selects the first street of the classifier, АРБАТ. ТВЕРСКАЯ, the second, is the
          // street of the imported resident.
          QTest::keyClick(ChildNamed(d, "PanelMainLxColLiListBox"), Qt::Key_Home);
          ClickButton(d, "BitBtnOK");
        })
        .In("FormDTax")
        .Then([](QDialog *d) {
          SaveScreenshot(d, "e2e-ndfl2-05a-rates");
          // The first rate valid in 2005 is "П", 13 %.
          QTest::keyClick(ChildNamed(d, "PanelMainLxColLiListBox"), Qt::Key_Home);
          ClickButton(d, "BitBtnOK");
        })
        .In("FormP050JPDJ")
        .Then([](QDialog *l) {
          TypeInto(l, "EditPro", "2000");
          TypeInto(l, "EditProSum", "12000.00");
          ClickButton(l, "BitBtnOK");
        })
        .In("FormP050JBTJ")
        .Then([](QDialog *t) {
          // The sum equals the tax computed in the editor, 13 % of 12000.00. Another amount here
          // would break the agreement that lets the editor close without a question.
          TypeInto(t, "EditOKATO", "45286555000");
          TypeInto(t, "EditSum", "1560");
          // The editor's check then asks nothing: every value agrees with the lines.
          ClickButton(t, "BitBtnOK");
        })
        .In("FormP050File")
        .Then(CertFileSaved);
    // Called after the chain, so its steps follow those of the file window. It is handed the map's
    // own element, and the XML path is read from that key later; std::map keeps such a reference
    // valid while other keys are added.
    SavedWithRegister(U, seen["xml"]);
  }));
  EXPECT_EQ(seen["year"], "2005");
  EXPECT_EQ(seen["debts"], "0/0");
  EXPECT_EQ(seen["citizen"], "РОССИЯ");
  EXPECT_EQ(seen["document"], "Паспорт гражданина РФ");
  // Empty parts of the address keep their places: three blanks stand between the region and the
  // street, and "Корп." has no number after it.
  EXPECT_EQ(seen["address"], "РОССИЯ, 119002, МОСКВА Г,  ,  ,  , АРБАТ УЛ, Дом 5, Корп. , Кв. 12");
  const std::string doc = FolderOf("N05a");
  ASSERT_FALSE(doc.empty());
  {
    SCOPED_TRACE("stage: the parameters and the certificate read back");
    auto init = FixtureCardRead(doc + "Init.LXB", "Основные");
    EXPECT_EQ(init["ГО"], "2005");
    EXPECT_EQ(init["ФНС"], "7701");
    EXPECT_EQ(init["ПИНН"], "7707083893");
    EXPECT_EQ(init["ИКП"], "18210102021011000110");
    // The card is looked up by its "ФН" value, here the number typed into EditNumber. The imported
    // persons are found the same way under their payroll codes, 31 and 32.
    auto card = FixtureCardRead(doc + "People.LXB", "1", "ФН");
    // The names are expected in capitals though they were typed in mixed case, and the birth date
    // 15.03.1970 as 19700315. The code under "ПБК" was not typed into the transfer line; it is the
    // same as "ИКП" of the parameters.
    const std::pair<const char *, const char *> keys[] = {{"ФФ", "ИВАНОВА"},
                                                          {"ФИ", "МАРИЯ"},
                                                          {"ФП", "2"},
                                                          {"ФДр", "19700315"},
                                                          {"ФС", "1"},
                                                          {"РС", "643"},
                                                          {"РР", "77"},
                                                          {"РРН", "МОСКВА"},
                                                          {"РУ", "0002"},
                                                          {"РУН", "АРБАТ"},
                                                          {"РИ", "119002"},
                                                          {"РД", "5"},
                                                          {"РК", "12"},
                                                          {"ФМ", "21"},
                                                          {"ФМн", "45 03 123456"},
                                                          {"ФГ", "643"},
                                                          {"НСк", "П"},
                                                          {"НС%", "13"},
                                                          {"ДВМ", "1"},
                                                          {"ДВК", "2000"},
                                                          {"ДВУ", "12000.00"},
                                                          {"УУ", "12000.00"},
                                                          {"НИ", "1560"},
                                                          {"НУ", "1560"},
                                                          {"ПБО", "45286555000"},
                                                          {"ПБК", "18210102021011000110"},
                                                          {"ПБУ", "1560"}};
    // The key is looked for first, because operator[] would turn a missing key into an empty
    // string and hide the difference between absent and blank.
    for (const auto &[key, value] : keys)
      EXPECT_EQ(card.count(key) ? card[key] : "none", value) << key;
    EXPECT_EQ(card.count("ФPr"), 0u);
    EXPECT_EQ(card.count("СтавКол"), 0u);
  }
  {
    SCOPED_TRACE("stage: the НДФЛ2 file and its register");
    const std::string name = StrAfterLastChar(seen["xml"], '/');
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The prefix joins the office 7701, the ИНН 7707083893 and the КПП 770701001 typed in
    // the first window.
    EXPECT_EQ(name.rfind("ДОХОД_2НДФЛ_7701_7707083893770701001_", 0), 0u) << name;
    XmlValuesExpect(seen["xml"], {{"string(//ОбщСвСЧ/ВерсФорм)", "4.00"},
                                  {"string(//ФизЛицо/ФИО/Фамилия)", "ИВАНОВА"},
                                  {"string(//ФизЛицо/Пол)", "2"},
                                  {"string(//АдрРФ/Улица)", "АРБАТ УЛ"},
                                  {"string(//Доходы/Ставка)", "13"},
                                  {"string(//ПерНалБюдж/КБК)", "18210102021011000110"},
                                  {"string(//СГДНалПер/НИОблСумм)", "1560"}});
    // The GUID and the document date pinned: the file as it came out, byte for byte.
    GoldenExpect(seen["xml"], SourceFolder() +
                                  "/forms/ndfl2/IncomeCert05a/tests/data/road/"
                                  "ДОХОД_2НДФЛ_7701_7707083893770701001_10022006_" +
                                  std::string(Guid0) + ".xml");
    ASSERT_TRUE(opener.WasOpened(doc + "Reestr.rtf"));
    EXPECT_EQ(TOffice::Sheets(doc + "Reestr.rtf"), 1);
    const std::string reestr = TOffice::Text(doc + "Reestr.rtf");
    EXPECT_NE(reestr.find("ИВАНОВА МАРИЯ ИВАНОВНА"), std::string::npos) << reestr;
    EXPECT_NE(reestr.find("Файл: " + name), std::string::npos) << reestr;
  }
  {
    SCOPED_TRACE("stage: the document opened again gives the certificate back");
    DocumentAgain([&](TScriptedUser &U) {
      U.In("FormI050Job")
          .Then([&](QDialog *w) {
            seen["office"] = Text(w, "EditFNS");
            ClickButton(w, "BitBtnOK");
          })
          .In("FormP050")
          .Then([](QDialog *l) {
            // The list box is found by the end of its name, whatever prefix it has in this window.
            // Home makes the first certificate the current one before the edit button is clicked.
            for (QWidget *w : l->findChildren<QWidget *>())
              if (w->objectName().endsWith(QStringLiteral("LxColLiListBox")))
                QTest::keyClick(w, Qt::Key_Home);
            ClickButton(l, "BitBtnEdit");
            ClickButton(l, "BitBtnCancel");
          })
          .In("FormP050Job")
          .Then([&](QDialog *e) {
            seen["name"] = Text(e, "EditName");
            seen["sex"] =
                StrOfInt(static_cast<QComboBox *>(ChildNamed(e, "ComboBoxSex"))->currentIndex());
            // Prints during this session, but the result is checked in the next stage, which
            // therefore depends on this click.
            ClickButton(e, "BitBtnPrint");
            ClickButton(e, "BitBtnCancel");
          });
    });
    EXPECT_EQ(seen["office"], "7701");
    EXPECT_EQ(seen["name"], "ИВАНОВА");
    EXPECT_EQ(seen["sex"], "1");
  }
  {
    SCOPED_TRACE("stage: the certificate printed from its editor");
    ASSERT_TRUE(opener.WasOpened(doc + "NDFL2.rtf"));
    EXPECT_EQ(TOffice::Sheets(doc + "NDFL2.rtf"), 1);
    const std::string printed = TOffice::Text(doc + "NDFL2.rtf");
    for (const char *part :
         {"Утверждена приказом ФНС России от 25.11.2005 № САЭ-3-04/616@", "в ИМНС 7701",
          "ИВАНОВА МАРИЯ ИВАНОВНА", "Улица АРБАТ УЛ", "12000.00", "18210102021011000110"})
      EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
  }
  {
    SCOPED_TRACE("stage: two persons imported from the payroll tables");
    std::vector<std::string> protocol;
    DocumentAgain([&](TScriptedUser &U) {
      U.In("FormI050Job")
          .Press("BitBtnOK")
          .In("FormP050")
          .Then([](QDialog *l) {
            ClickButton(l, "BitBtnImport");
            ClickButton(l, "BitBtnCancel");
          })
          .In("FormI050Imp")
          .Then([](QDialog *w) {
            SaveScreenshot(w, "e2e-ndfl2-05a-import-params");
            ClickButton(w, "BitBtnOK");
          })
          .In("FormDPpl")
          .Then([](QDialog *w) {
            SaveScreenshot(w, "e2e-ndfl2-05a-persons");
            ClickButton(w, "BitBtnMarkAll");
            ClickButton(w, "BitBtnOK");
          })
          .In("FormP050Imp")
          .Then([&protocol](QDialog *w) {
            // The protocol is copied only after the wait, since it is complete only when the
            // window has finished its work. It is copied because the window is closed by the next
            // click.
            EXPECT_TRUE(EFFileBuiltWait(w));
            protocol = static_cast<TFormEFFile *>(w)->Lines;
            ClickButton(w, "BitBtnCancel");
          })
          // "Контроль адресов" is on: each person's address is offered for review. The
          // resident's street, typed in People.dbf without its abbreviation, is questioned as
          // the window opens; once the questions are answered the review is left, the address
          // kept as the import found it.
          .In("FormP050JAdr")
          .Then([&seen](QDialog *a) {
            SaveScreenshot(a, "e2e-ndfl2-05a-import-address");
            seen["reviewed"] =
                Text(a, "EditStreet") + " " + Text(a, "EditHouse") + " " + Text(a, "EditFlat");
            ClickButton(a, "BitBtnCancel");
          })
          .In("Внимание!")
          .Then([&seen](QDialog *b) {
            seen["questions"] = BoxText(b);
            b->done(mrCancel);
          })
          .In("Внимание!")
          .Then([&seen](QDialog *b) {
            // Only the first 20 bytes of the second question are kept: the carriage return and
            // "Наименование улицы " with its closing space, one byte a letter in the code page.
            // They follow directly on the text of the first box, so one comparison covers both
            // questions and their order.
            seen["questions"] += BoxText(b).substr(0, 20);
            b->done(mrOK);
          })
          .In("FormP050JAdr")
          .Press("BitBtnCancel");
    });
    EXPECT_EQ(seen["questions"], "\rУлица указана вручную!\rПредпочтительно выбрать ее из "
                                 "справочника.\r\rНаименование улицы ");
    EXPECT_EQ(seen["reviewed"], "ТВЕРСКАЯ 7 3");
    // The rates follow the STATUS of each person, 13 from the "П" row of RatesMake and 30 from its
    // "Б" row. The two spaces after "Янка" are the place of the missing patronymic.
    const std::vector<std::string> expected = {"(31) Петров Петр Петрович - Резидент",
                                               "   по ставке 13%",
                                               "(32) Козлович Янка  - Нерезидент",
                                               "   по ставке 30%",
                                               std::string(44, '=')};
    EXPECT_EQ(protocol, expected);
    // The values come from the payroll tables through the code tables: "Паспорт гражданина РФ"
    // becomes 21, and "ПБУ" is the twelve monthly taxes of 260.
    auto resident = FixtureCardRead(doc + "People.LXB", "31", "ФН");
    const std::pair<const char *, const char *> keys[] = {{"ФФ", "ПЕТРОВ"},
                                                          {"ФМ", "21"},
                                                          {"НСк", "П"},
                                                          {"РРН", "МОСКВА"},
                                                          {"РУН", "ТВЕРСКАЯ"},
                                                          {"РД", "7"},
                                                          {"ПБК", "18210102021011000110"},
                                                          {"ПБУ", "3120"}};
    for (const auto &[key, value] : keys)
      EXPECT_EQ(resident[key], value) << key;
    // The non-resident differs from the resident in three linked values: the rate letter, the
    // citizenship 112 found in Country.cod by the name БЕЛАРУСЬ, and the budget code, which has
    // 030 where the resident's has 021.
    auto other = FixtureCardRead(doc + "People.LXB", "32", "ФН");
    EXPECT_EQ(other["НСк"], "Б");
    EXPECT_EQ(other["ФГ"], "112");
    EXPECT_EQ(other["ПБК"], "18210102030011000110");
  }
}

} // namespace
