// The road of the 2006 certificates: a fresh data folder offers the 2006 starter kind; a
// document of 2009 opened from the register in IncomeCert06a takes the payer's requisites from
// the payroll product's Property.dbf and is accepted; a certificate is typed with a document
// kind and a citizenship chosen through DbfAccess08a and the rate "П" through the rates window
// of IncomTax.mod, a line picked from Profit.mod, the sums and tax taken from their computed
// values with "*", printed from the editor and saved; a person is imported through
// PayTotals08a's NDFL2 set ("И&мпорт новый") and another from the tax-card tables ("И&мпорт");
// the XML file of format 4.00001 is saved under its prescribed name, read by xmllint and equal
// to its golden file byte for byte (its GUID and
// the document's date pinned); its register opens;
// the register turns the document into a 2010 document through IncomeCert10a.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "tests/e2e/CertRoadFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Справки за 2009 год";
const char *const Guid0 = "6B29FC40-CA47-4067-B31D-00DD010662DA";

using IncomeCert06aRoadTest = TCertRoadTest;

std::string Text(QWidget *w, const char *Name) {
  return QtToCp(static_cast<QLineEdit *>(ChildNamed(w, Name))->text());
}

// The payroll product's requisites of the organisation, its personal-card program in 2009 and
// the tax card of person 22: 4000.00 a month of income 2000 and 520 withheld a month.
bool PayrollMake(const TProductsRoot &Root) {
  return CertTableWrite(Root.Product("Main") + "Property.dbf",
                        {"FACE", "NAME", "INNCODE", "INN", "TEL", "PROFJOB", "PROFSUR", "PROFNAME",
                         "PROFNAME2", "BOOKSUR", "BOOKNAME", "BOOKNAME2"},
                        {{"Ю", "ООО РОМАШКА", "770701001", "7707083893", "495-1234567", "Бухгалтер",
                          "Сидорова", "Анна", "Ивановна", "Петрова", "Ольга", "Сергеевна"}},
                        40) &&
         CertTaxCardMake(Root, "2009", "4000.00", "520");
}

// A protocol window's lines once its run ended, then the window closed.
TScriptedUser::TStep ProtocolRead(std::string &Lines) {
  return [&Lines](QDialog *d) {
    auto *w = static_cast<TFormEFFile *>(d);
    ASSERT_TRUE(EFFileBuiltWait(w));
    for (const std::string &line : w->Lines)
      Lines += line + "\n";
    ClickButton(w, "BitBtnCancel");
  };
}

TScriptedUser::TStep AllPicked() {
  return [](QDialog *p) {
    ClickButton(p, "BitBtnSelectAll");
    ClickButton(p, "BitBtnOK");
  };
}

TEST_F(IncomeCert06aRoadTest, CertificatesOfThe2006Form) {
  DocTyped = {{"EditYear", "2009"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  const TProductsRoot root(Install, {"2009"}, {"Main", "Mirvan", "Ordel", "People", "TaxCard"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(PayrollMake(root));
  ASSERT_TRUE(root.PayrollModulesLay());
  ASSERT_TRUE(root.PayTotalsDataMake(
      "2009", {{"ДОХ", "5", "13", "1", "2000", "20000.00"},
               {"НАЛ", "5", "13", "1", "2600", "0", "2600", "0", "0", "0", "0"}}));
  ASSERT_TRUE(PersonnelMainMake(
      root.YearFolder("Ordel", "2009") + "Main.LXB",
      {{{"К", "5"}, {"ФН", "21"}, {"ФФ", "Кузнецов"}, {"ФИ", "Олег"}, {"ФО", "Петрович"}},
       {{"К", "6"}, {"ФН", "22"}, {"ФФ", "Морозова"}, {"ФИ", "Анна"}, {"ФО", "Ивановна"}}}));
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert06a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::map<std::string, std::string> seen;
  TOpenerStandIn opener;
  const TRoadGuidFixed guid(Guid0);
  ASSERT_NO_FATAL_FAILURE(DocumentOpenOn("10.02.2010", DocName, [&](TScriptedUser &U) {
    U.In("FormI050Job")
        .Then([&](QDialog *w) {
          SaveScreenshot(w, "e2e-ndfl2-06a-params");
          seen["year"] = Text(w, "EditYear");
          ClickButton(w, "BitBtnPropertyImport"); // answered by the next step
          seen["book"] = Text(w, "EditBookName");
          TypeInto(w, "EditFNS", "7702");
          TypeInto(w, "EditOKATO", "45286555000");
          ClickButton(w, "BitBtnOK");
        })
        .In("Внимание!")
        .Answer(mrYes)
        .In("FormP050")
        .Then([&](QDialog *l) {
          SaveScreenshot(l, "e2e-ndfl2-06a-list");
          seen["columns"] = std::to_string(
              static_cast<QWidget *>(ChildNamed(l, "BitBtnImport"))->isVisible() ? 1 : 0);
          ClickButton(l, "BitBtnAdd");
          ClickButton(l, "BitBtnImpRur");
          ClickButton(l, "BitBtnImport");
          ClickButton(l, "BitBtnFile");
          ClickButton(l, "BitBtnCancel");
        })
        .In("FormP050Job")
        .Then([&seen](QDialog *e) {
          seen["sexShown"] = ChildNamed(e, "ComboBoxSex")->isVisible() ? "yes" : "no";
          TypeInto(e, "EditNumber", "1");
          TypeInto(e, "EditName", "Иванов");
          TypeInto(e, "EditName1", "Иван");
          TypeInto(e, "EditName2", "Иванович");
          TypeInto(e, "EditINN", "500100732259");
          TypeInto(e, "EditDateBorn", "15.01.1980");
          ClickButton(e, "ButtonDoc");
          TypeInto(e, "EditDocNum", "45 01 123456");
          ClickButton(e, "ButtonCitizen");
          seen["document"] = Text(e, "EditDoc");
          seen["citizen"] = Text(e, "EditCitizen");
          ClickButton(e, "ButtonPDTax");
          seen["rate"] = Text(e, "EditPDTax");
          ClickButton(e, "BitBtnPDAdd");
          ComputedTaken(e, {"EditSumFull", "EditSumStd", "EditSumHouse", "EditSum", "EditTaxCount",
                            "EditTax"});
          SaveScreenshot(e, "e2e-ndfl2-06a-taxes");
          seen["computed"] = Text(e, "EditTaxCount");
          seen["other"] = e->findChild<QWidget *>(QStringLiteral("EditSumOther")) ? "yes" : "no";
          ClickButton(e, "BitBtnPrint");
          ClickButton(e, "BitBtnOK");
        })
        .In("Документы, удостоверяющие личность")
        .Then(Chosen("21"))
        .In("Общероссийский классификатор стран мира")
        .Then(Chosen("643"))
        .In("FormDTax")
        .Then([](QDialog *d) {
          // The first rate valid in 2009 is "П", 13 %.
          QTest::keyClick(ChildNamed(d, "PanelMainLxColLiListBox"), Qt::Key_Home);
          ClickButton(d, "BitBtnOK");
        })
        .In("FormP050JPDJ")
        .Then([](QDialog *l) {
          TypeInto(l, "EditPro", "2000");
          TypeInto(l, "EditProSum", "12000.00");
          ClickButton(l, "BitBtnOK");
        })
        .In("FormPeop")
        .Then(AllPicked())
        .In("FormImpNew")
        .Then(ProtocolRead(seen["import"]))
        .In("FormPeop")
        .Then(AllPicked())
        .In("FormP050Imp")
        .Then(ProtocolRead(seen["taxcard"]))
        .In("FormP050File")
        .Then(CertFileSaved)
        .In("Итоговые сообщения") // the certificates' warnings
        .Answer(mrOK);
    SavedWithRegister(U, seen["xml"]);
  }));
  EXPECT_EQ(seen["year"], "2009");
  EXPECT_EQ(seen["book"], "ПЕТРОВА");
  EXPECT_EQ(seen["columns"], "1");
  EXPECT_EQ(seen["sexShown"], "no");
  EXPECT_EQ(seen["document"], "Паспорт гражданина Российской Федерации");
  EXPECT_EQ(seen["citizen"], "РОССИЯ");
  EXPECT_EQ(seen["rate"], "13");
  EXPECT_EQ(seen["computed"], "1560");
  EXPECT_EQ(seen["other"], "no");
  const std::string doc = FolderOf("N06a");
  ASSERT_FALSE(doc.empty());
  {
    SCOPED_TRACE("stage: the parameters and the certificate read back");
    auto init = FixtureCardRead(doc + "Init.LXB", "Основные");
    EXPECT_EQ(init["ГО"], "2009");
    EXPECT_EQ(init["ФНС"], "7702");
    EXPECT_EQ(init["ПИНН"], "7707083893");
    EXPECT_EQ(init["ПКПП"], "770701001");
    EXPECT_EQ(init["ПОФ"], "СИДОРОВА");
    EXPECT_EQ(init["ПБИ"], "ОЛЬГА");
    auto card = FixtureCardRead(doc + "People.LXB", "1", "ФН");
    EXPECT_EQ(card["ФФ"], "ИВАНОВ");
    EXPECT_EQ(card["ФП"], "1");
    EXPECT_EQ(card["ФМ"], "21");
    EXPECT_EQ(card["ФГ"], "643");
    EXPECT_EQ(card["НСк"], "П");
    EXPECT_EQ(card["НС%"], "13");
    EXPECT_EQ(card["ДВК"], "2000");
    EXPECT_EQ(card["УУ"], "12000.00");
    EXPECT_EQ(card["НИ"], "1560");
    EXPECT_EQ(card.count("СИУп"), 0u);
    EXPECT_EQ(card.count("НП"), 0u);
    EXPECT_EQ(card.count("ФPr"), 0u);
  }
  {
    SCOPED_TRACE("stage: the imports");
    for (const char *line : {"(21) Кузнецов Олег Петрович - Резидент", "Импорт выполнен"})
      EXPECT_NE(seen["import"].find(line), std::string::npos) << line << "\n" << seen["import"];
    EXPECT_EQ(FixtureCardRead(doc + "People.LXB", "КУЗНЕЦОВ", "ФФ")["НИ"], "2600");
    for (const char *line : {"(22) Морозова Анна Ивановна - Резидент", "Импорт выполнен"})
      EXPECT_NE(seen["taxcard"].find(line), std::string::npos) << line << "\n" << seen["taxcard"];
    auto imported = FixtureCardRead(doc + "People.LXB", "МОРОЗОВА", "ФФ");
    EXPECT_EQ(imported["НСк"], "П");
    EXPECT_EQ(imported["НУ"], "6240");
  }
  {
    SCOPED_TRACE("stage: the XML file of format 4.00001");
    const std::string name = StrAfterLastChar(seen["xml"], '/');
    EXPECT_EQ(name.rfind("ДОХОД_2НДФЛ_7702_7707083893770701001_20", 0), 0u) << name;
    XmlValuesExpect(
        seen["xml"],
        {{"string(/*/@*[local-name()='ВерсФорм'])", "4.00001"},
         {"count(/*/*[local-name()='Справка'])", "3"},
         {"string(/*/*[1]/*[local-name()='ПолучДох']/*[local-name()='ФИО']/*[1])", "ИВАНОВ"}});
    // The GUID and the document date pinned: the file as it came out, byte for byte.
    GoldenExpect(seen["xml"], SourceFolder() +
                                  "/forms/ndfl2/IncomeCert06a/tests/data/road/"
                                  "ДОХОД_2НДФЛ_7702_7707083893770701001_20100210_" +
                                  std::string(Guid0) + ".xml");
  }
  {
    SCOPED_TRACE("stage: the register of the file and the print");
    ASSERT_TRUE(opener.WasOpened(doc + "Reestr.rtf"));
    EXPECT_EQ(TOffice::Sheets(doc + "Reestr.rtf"), 1);
    const std::string reestr = TOffice::Text(doc + "Reestr.rtf");
    for (const char *part : {"в ИФНС 7702", "ИВАНОВ ИВАН ИВАНОВИЧ",
                             "Количество представленных документов (Справок о доходах): 3"})
      EXPECT_NE(reestr.find(part), std::string::npos) << part << "\n" << reestr;
    ASSERT_TRUE(opener.WasOpened(doc + "NDFL2.rtf"));
    EXPECT_EQ(TOffice::Sheets(doc + "NDFL2.rtf"), 1);
    const std::string printed = TOffice::Text(doc + "NDFL2.rtf");
    for (const char *part : {"Утверждена приказом ФНС России от 13.10.2006 № САЭ-3-04/706@",
                             "ИВАНОВ ИВАН ИВАНОВИЧ", "12000.00"})
      EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2010 form");
    const std::string people = FileBytes(doc + "People.LXB");
    EXPECT_EQ(KindChangeTo({mrYes}, [](TScriptedUser &) {}), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert10a");
    EXPECT_EQ(FileBytes(doc + "People.LXB"), people);
  }
}

} // namespace
