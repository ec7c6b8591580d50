// The road of the 2010 certificates: a fresh data folder offers the 2010 starter kind; a
// document opened from the register in IncomeCert10a shows the document's year, takes the
// payer's requisites from the payroll product's Property.dbf and is accepted; a certificate of
// the rate "П" with one line is added and saved at the card's own keys; the XML file of
// format 5.01 is saved under its prescribed name and read by xmllint, its register opens; the
// print of all
// certificates opens; the register changes the kind to the 2006 form (a kind of the road's
// own) and back through IncomeCert10a, every stored value kept.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "tests/e2e/CertRoadFixture.h"

#include <QFileDialog>
#include <QLineEdit>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Справки за 2010 год";
const char *const Kind06 = "Справки 2-НДФЛ (2006)";
const char *const Editor = "FormP050Job";

using IncomeCert10aRoadTest = TCertRoadTest;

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
  ASSERT_NO_FATAL_FAILURE(KindChoose(Kind06, "IncomeCert06a", "NDFL2\\N06a", "IncomeCert10a.dll",
                                     {{"EditDllChange", "IncomeCert10a.dll"}}));
  ASSERT_NO_FATAL_FAILURE(KindListChoose("IncomeCert10a", "Справки 2-НДФЛ (2010)", {Kind06}));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::map<std::string, std::string> seen;
  TOpenerStandIn opener;
  auto text = [](QWidget *w, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(w, Name))->text());
  };
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &U) {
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
        .Then([](QDialog *e) {
          TypeInto(e, "EditNumber", "1");
          TypeInto(e, "EditName", "Иванов");
          TypeInto(e, "EditName1", "Иван");
          TypeInto(e, "EditName2", "Иванович");
          ClickButton(e, "PanelStavLxMasterBitBtnAdd");
          // One rate a card: a second add edits the section it has.
          ClickButton(e, "PanelStavLxMasterBitBtnAdd");
          ClickButton(e, "BitBtnOK");
        })
        .In("FormStavka")
        .Then(SectionTyped("BitBtnPDAdd", "12000.00", "1560"))
        .In("Ставки налога...")
        .Then(Chosen("П"))
        .In("FormP050JPDJ")
        .Then([](QDialog *l) {
          ClickButton(l, "ButtonPro");
          TypeInto(l, "EditProSum", "12000.00");
          ClickButton(l, "BitBtnOK");
        })
        .In("Виды доходов...")
        .Then(Chosen("2000"))
        .In("FormStavka")
        .Then([&seen](QDialog *s) {
          seen["again"] = "edited";
          s->done(mrCancel); // Отменить
        })
        // Without birth date and document: warnings only.
        .In("Результаты проверки")
        .Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); }) // Оставить так
        .In("FormP050File")
        .Then([](QDialog *d) {
          EXPECT_TRUE(EFFileBuiltWait(d));
          ClickButton(d, "BitBtnSave");
          ClickButton(d, "BitBtnCancel");
        })
        .In("Итоговые сообщения") // the certificate's warnings
        .Answer(mrOK)
        .In("SaveDialog1")
        .Then([&seen](QDialog *f) {
          auto *dialog = static_cast<QFileDialog *>(f);
          seen["xml"] = QtToCp(dialog->directory().absolutePath()) + "/" +
                        QtToCp(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1));
          f->accept();
        })
        .In("Сообщение")
        .Answer(mrOK)
        .In("Внимание!") // Сформировать реестр сведений?
        .Answer(mrYes);
  }));
  EXPECT_EQ(seen["year"], "2010");
  EXPECT_EQ(seen["yearEditable"], "no");
  EXPECT_EQ(seen["sender"], "Сидорова А.И.");
  EXPECT_EQ(seen["again"], "edited");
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
    EXPECT_EQ(card["ФФ"], "Иванов");
    EXPECT_EQ(card["НСк"], "П");
    EXPECT_EQ(card["ДВК"], "2000");
    EXPECT_EQ(card["УУ"], "12000.00");
    EXPECT_EQ(card["НИ"], "1560");
    EXPECT_EQ(card.count("СтавКол"), 0u);
    EXPECT_EQ(card.count("0_НСк"), 0u);
  }
  {
    SCOPED_TRACE("stage: the XML file of format 5.01");
    const std::string name = StrAfterLastChar(seen["xml"], '/');
    EXPECT_EQ(name.rfind("NO_NDFL2_7701_7702_7707083893770701001_20", 0), 0u) << name;
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", seen["xml"]}, out), 0) << out;
    const std::pair<const char *, const char *> values[] = {
        {"string(/*/@*[local-name()='ВерсФорм'])", "5.01"},
        {"string(/*/*[local-name()='СвРекв']/@*[local-name()='ОКАТО'])", "45286555000"},
        {"string(//*[local-name()='ФИО']/@*[local-name()='Фамилия'])", "Иванов"},
        {"string(//*[local-name()='СведДох']/@*[local-name()='Ставка'])", "13"},
        {"string(//*[local-name()='СГДНалПер']/@*[local-name()='НалИсчисл'])", "1560"}};
    for (const auto &[path, value] : values) {
      EXPECT_EQ(ToolRun({"xmllint", "--xpath", path, seen["xml"]}, out), 0) << path;
      EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt(value)) << path;
    }
  }
  {
    SCOPED_TRACE("stage: the register of the file");
    ASSERT_TRUE(opener.WasOpened(doc + "Reestr.rtf"));
    const std::string reestr = TOffice::Text(doc + "Reestr.rtf");
    EXPECT_NE(reestr.find("Файл: " + StrAfterLastChar(seen["xml"], '/')), std::string::npos)
        << reestr;
    EXPECT_NE(reestr.find("Иванов Иван Иванович"), std::string::npos) << reestr;
  }
  {
    SCOPED_TRACE("stage: the print of all certificates");
    ASSERT_TRUE(opener.WasOpened(doc + "NDFL2.rtf"));
    const std::string printed = TOffice::Text(doc + "NDFL2.rtf");
    for (const char *part : {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
                             "1.3. ОКАТО 45286555000", "Иванов Иван Иванович", "12000.00"})
      EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2006 form and back");
    const std::string people = FileBytes(doc + "People.LXB"), init = FileBytes(doc + "Init.LXB");
    // The 2011 module offers the 2011 kind first.
    EXPECT_EQ(KindChangeTo({mrNo, mrYes}, [](TScriptedUser &) {}), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert06a");
    ASSERT_NO_FATAL_FAILURE(KindListChoose("IncomeCert06a", Kind06, {Kind06}));
    EXPECT_EQ(KindChangeTo({mrYes}, [](TScriptedUser &) {}), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert10a");
    EXPECT_EQ(FileBytes(doc + "People.LXB"), people);
    EXPECT_EQ(FileBytes(doc + "Init.LXB"), init);
  }
}

} // namespace
