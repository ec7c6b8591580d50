// The road of the 2010 certificates: a fresh data folder offers the 2010 starter kind; a
// document opened from the register in IncomeCert10a shows the document's year, takes the
// payer's requisites from the payroll product's Property.dbf and is accepted; a certificate of
// the rate "П" with the passport of the documents book is added on the editor's own pages: the
// rate chosen in the rates book, a line whose income code is picked from the System folder's
// Profit.mod, two months from the grid, the sums and taxes taken from their computed values
// with "*"; its check finds nothing; it is saved at the card's own
// keys; the XML file of format 5.01 is saved under its prescribed name, read by xmllint and
// equal to its golden file byte for byte (its GUID and
// the document's date pinned), its register
// opens; the print of all certificates opens; the register changes the kind to the 2006 form
// (its starter kind) and back through IncomeCert10a, every stored value kept.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "tests/e2e/CertRoadFixture.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Справки за 2010 год";
const char *const Kind06 = "Справки 2-НДФЛ (2006)";
const char *const Editor = "FormP050Job";
const char *const Guid0 = "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0";

using IncomeCert10aRoadTest = TCertRoadTest;

// A code picker's row found by the quick search on its code column, and chosen.
TScriptedUser::TStep Picked(const char *Code) {
  return [Code](QDialog *d) {
    QTest::keyClick(ChildNamed(d, "PanelMainLxColLiListBox"), Code[0]);
    TypeInto(d, "PanelMainLxColLiEditSearch", Code);
    ClickButton(d, "BitBtnOK");
  };
}

// The payroll product's requisites of the organisation: the first live record.
bool PropertyMake(const std::string &Main) {
  TDbfWriter t;
  for (const char *f : {"FACE", "NAME", "INNCODE", "PRSUR", "PRNAME", "PRNAME2", "INN", "TEL",
                        "PROFJOB", "PROFSUR", "PROFNAME", "PROFNAME2"})
    t.FieldAdd(f, 'C', 40);
  t.RowAdd({"Ю", "ООО РОМАШКА", "770701001", "", "", "", "7707083893", "495-1234567", "Бухгалтер",
            "Сидорова", "Анна", "Ивановна"});
  return t.Write(Main + "Property.dbf");
}

TEST_F(IncomeCert10aRoadTest, CertificatesOfThe2010Form) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  const TProductsRoot root(Install, {"2010"}, {"Main"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(PropertyMake(root.Product("Main")));
  ASSERT_NO_FATAL_FAILURE(KindListChoose("IncomeCert10a", "Справки 2-НДФЛ (2010)"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::map<std::string, std::string> seen;
  TOpenerStandIn opener;
  const TRoadGuidFixed guid(Guid0);
  auto text = [](QWidget *w, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(w, Name))->text());
  };
  ASSERT_NO_FATAL_FAILURE(DocumentOpenOn("10.02.2011", DocName, [&](TScriptedUser &U) {
    U.In("FormI050Job")
        .Then([&](QDialog *w) {
          SaveScreenshot(w, "e2e-ndfl2-10a-params");
          seen["year"] = text(w, "EditYear");
          seen["yearEditable"] =
              static_cast<QLineEdit *>(ChildNamed(w, "EditYear"))->isReadOnly() ? "no" : "yes";
          ClickButton(w, "BitBtnPropertyImport"); // answered by the next step
          seen["sender"] = text(w, "EditSenderName");
          TypeInto(w, "EditFNSA", "7701");
          TypeInto(w, "EditFNSK", "7702");
          TypeInto(w, "EditOKATO", "45286555000");
          ClickButton(w, "BitBtnOK");
        })
        .In("Внимание!")
        .Answer(mrYes)
        .In("FormP050")
        .Then([&](QDialog *l) {
          SaveScreenshot(l, "e2e-ndfl2-10a-list");
          ClickButton(l, "BitBtnAdd");
          ClickButton(l, "BitBtnFile");
          ClickButton(l, "BitBtnPrint");
          ClickButton(l, "BitBtnCancel");
        })
        .In(Editor)
        .Then([&seen](QDialog *e) {
          TypeInto(e, "EditNumber", "1");
          TypeInto(e, "EditName", "Иванов");
          TypeInto(e, "EditName1", "Иван");
          TypeInto(e, "EditName2", "Иванович");
          TypeInto(e, "EditINN", "500100732259");
          TypeInto(e, "EditDateBorn", "15.01.1980");
          ClickButton(e, "ButtonDoc");
          TypeInto(e, "EditDocNum", "45 01 123456");
          ClickButton(e, "ButtonPDTax");
          ClickButton(e, "BitBtnPDAdd");
          ClickButton(e, "BitBtnPDAddMonth");
          ComputedTaken(e, {"EditSumFull", "EditSumStd", "EditSumHouse", "EditSumOther", "EditSum",
                            "EditTaxCount", "EditTax", "EditTaxPerech"});
          SaveScreenshot(e, "e2e-ndfl2-10a-taxes");
          seen["computed"] =
              QtToCp(static_cast<QLineEdit *>(ChildNamed(e, "EditTaxCount"))->text());
          ClickButton(e, "BitBtnOK");
        })
        .In("Документы...")
        .Then(Chosen("21"))
        .In("Ставки налога...")
        .Then(Chosen("П"))
        .In("FormP050JPDJ")
        .Then([](QDialog *l) {
          ClickButton(l, "ButtonPro");
          TypeInto(l, "EditProSum", "12000.00");
          ClickButton(l, "BitBtnOK");
        })
        .In("Виды доходов")
        .Then(Picked("2000"))
        .In("FormP050JM12")
        .Then([](QDialog *g) {
          ClickButton(g, "ButtonPro");
          TypeInto(g, "EditProSum2", "1000.00");
          QWidget *march = ChildNamed(g, "EditProSum3");
          march->setFocus();
          QTest::keyClicks(march, QStringLiteral("*")); // February's again
          ClickButton(g, "BitBtnOK");
        })
        .In("Виды доходов")
        .Then(Picked("2000"))
        // A sound certificate: the editor's check shows nothing.
        .In("FormP050File")
        .Then(CertFileSaved); // and no warnings of the certificate
    SavedWithRegister(U, seen["xml"]);
  }));
  EXPECT_EQ(seen["year"], "2010");
  EXPECT_EQ(seen["yearEditable"], "no");
  EXPECT_EQ(seen["sender"], "СИДОРОВА А.И.") << "the card's sender held in capitals";
  EXPECT_EQ(seen["computed"], "1820");
  const std::string doc = FolderOf("N10a");
  ASSERT_FALSE(doc.empty());
  {
    SCOPED_TRACE("stage: the parameters and the certificate read back");
    auto init = FixtureCardRead(doc + "Init.LXB", "Основные");
    EXPECT_EQ(init["ГО"], "2010");
    EXPECT_EQ(init["ПИНН"], "7707083893");
    EXPECT_EQ(init["ПКПП"], "770701001");
    EXPECT_EQ(init["ПОКАТО"], "45286555000");
    EXPECT_EQ(init["ПОД"], "Бухгалтер");
    EXPECT_EQ(init.count("Priznak"), 0u);
    auto card = FixtureCardRead(doc + "People.LXB", "1", "ФН");
    EXPECT_EQ(card["ФФ"], "ИВАНОВ") << "typed into the names in capitals";
    EXPECT_EQ(card["НСк"], "П");
    EXPECT_EQ(card["ДВК"], "2000");
    EXPECT_EQ(card["УУ"], "14000.00");
    EXPECT_EQ(card["УО"], "14000.00");
    EXPECT_EQ(card["НИ"], "1820");
    EXPECT_EQ(card["НП"], "1820");
    EXPECT_EQ(card.count("СтавКол"), 0u);
    EXPECT_EQ(card.count("0_НСк"), 0u);
  }
  {
    SCOPED_TRACE("stage: the XML file of format 5.01");
    const std::string name = StrAfterLastChar(seen["xml"], '/');
    EXPECT_EQ(name.rfind("NO_NDFL2_7701_7702_7707083893770701001_20", 0), 0u) << name;
    XmlValuesExpect(
        seen["xml"],
        {{"string(/*/@*[local-name()='ВерсФорм'])", "5.01"},
         {"string(/*/*[local-name()='СвРекв']/@*[local-name()='ОКАТО'])", "45286555000"},
         {"string(//*[local-name()='ФИО']/@*[local-name()='Фамилия'])", "ИВАНОВ"},
         {"string(//*[local-name()='СведДох']/@*[local-name()='Ставка'])", "13"},
         {"string(//*[local-name()='СГДНалПер']/@*[local-name()='НалИсчисл'])", "1820"}});
    // The GUID and the document date pinned: the file as it came out, byte for byte.
    GoldenExpect(seen["xml"], SourceFolder() +
                                  "/forms/ndfl2/IncomeCert10a/tests/data/road/"
                                  "NO_NDFL2_7701_7702_7707083893770701001_20110210_" +
                                  std::string(Guid0) + ".xml");
  }
  {
    SCOPED_TRACE("stage: the register of the file");
    ASSERT_TRUE(opener.WasOpened(doc + "Reestr.rtf"));
    EXPECT_EQ(TOffice::Sheets(doc + "Reestr.rtf"), 1);
    const std::string reestr = TOffice::Text(doc + "Reestr.rtf");
    EXPECT_NE(reestr.find("Файл: " + StrAfterLastChar(seen["xml"], '/')), std::string::npos)
        << reestr;
    EXPECT_NE(reestr.find("ИВАНОВ ИВАН ИВАНОВИЧ"), std::string::npos) << reestr;
  }
  {
    SCOPED_TRACE("stage: the print of all certificates");
    ASSERT_TRUE(opener.WasOpened(doc + "NDFL2.rtf"));
    EXPECT_EQ(TOffice::Sheets(doc + "NDFL2.rtf"), 1);
    const std::string printed = TOffice::Text(doc + "NDFL2.rtf");
    for (const char *part : {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
                             "1.3. ОКАТО 45286555000", "ИВАНОВ ИВАН ИВАНОВИЧ", "12000.00"})
      EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2006 form and back");
    const std::string people = FileBytes(doc + "People.LXB"), init = FileBytes(doc + "Init.LXB");
    // The 2011 module offers the 2011 kind first.
    EXPECT_EQ(KindChangeTo({mrNo, mrYes}, [](TScriptedUser &) {}), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert06a");
    ASSERT_NO_FATAL_FAILURE(KindListChoose("IncomeCert06a", Kind06));
    EXPECT_EQ(KindChangeTo({mrYes}, [](TScriptedUser &) {}), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert10a");
    EXPECT_EQ(FileBytes(doc + "People.LXB"), people);
    EXPECT_EQ(FileBytes(doc + "Init.LXB"), init);
  }
}

} // namespace
