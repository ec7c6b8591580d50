// The road of the 2013 certificates: a fresh data folder offers the 2013 starter kind; a
// document opened from the register in IncomeCert13a shows its parameters and the sender
// filled from the organisation's card; a certificate is added with two rate sections ("П" with
// a line and a property notice, "Д" with a line) and saved; a second one with the same number is
// refused by the check; the XML file of format 5.03 is built, saved under its prescribed name and
// read by xmllint; the print of all certificates, the register and the sums sheet open; zeroing
// refuses while a certificate is locked, and the exchange file goes into a second document; a
// person of the payroll product is imported through PayTotals08a's NDFL2 set, and another from
// the payroll product's tax-card tables through "Импорт данных". Init.LXB and
// People.LXB hold the values; the register changes the kind to the 2015 form through
// IncomeCert15a, and a 2011 document to the 2013 form through IncomeCert13a.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "tests/e2e/CertRoadFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using namespace tolm;
using namespace tolm::e2e;

// DocCardField looks a document up by its title, and this test keeps three documents in one
// register, so the titles have to stay distinct.
const char *const DocName = "Справки за 2014 год";
const char *const OldName = "Справки за 2012 год";
const char *const SecondName = "Справки за 2014 год, вторые";
// The script's In() is given form names such as FormP050Job as well as captions such as this one,
// so a changed caption in the program stops the script at that window.
const char *const Editor = "FormP050Job";
const char *const Findings = "Результаты проверки";

using IncomeCert13aRoadTest = TCertRoadTest;

// The parameters of a 2014 document, typed and accepted.
void ParamsTyped(QDialog *w) {
  // The INN and the firm's name are left out because they must arrive from the organisation's
  // card. The first three values return in the XML file's name: 7701, 7702, then the INN
  // 7707083893 joined to the KPP 770701001. The second document is given the same parameters
  // through ExchangeLoaded.
  for (const auto &[edit, value] : {std::pair<const char *, const char *>{"EditFNSA", "7701"},
                                    {"EditFNSK", "7702"},
                                    {"EditKPP", "770701001"},
                                    {"EditOKTMO", "45382000"},
                                    {"EditSenderJob", "Бухгалтер"},
                                    {"EditSenderName", "СИДОРОВА А.И."}})
    TypeInto(w, edit, value);
  ClickButton(w, "BitBtnOK");
}

TEST_F(IncomeCert13aRoadTest, CertificatesOfThe2013Form) {
  // The year typed for a new document has to match the year of the product data made below. It is
  // read back twice: in EditYear of the parameters window and as ГО in Init.LXB.
  DocTyped = {{"EditYear", "2014"}};
  // A failed ASSERT inside a helper leaves just that helper. The wrapper is what stops the test
  // here, so that later stages do not run on a half-made data folder.
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  // The payroll product with its totals of 2014 and the personnel product's cards of 2014.
  const TProductsRoot root(Install, {"2014"}, {"Mirvan", "Ordel", "People", "TaxCard"});
  ASSERT_TRUE(root.Made);
  // The tax card of person 22: 5000.00 a month of income 2000 and 650 withheld a month.
  ASSERT_TRUE(CertTaxCardMake(root, "2014", "5000.00", "650"));
  ASSERT_TRUE(root.PayrollModulesLay());
  // The "5" in each row is the person's К in the personnel card below. The sums agree with one
  // another: 20000.00 of income less the deduction of 10000 leaves 10000, and 13% of that is the
  // 1300 in the tax row. Code 111 is there to be turned into 122, which the protocol must report.
  ASSERT_TRUE(root.PayTotalsDataMake(
      "2014", {{"ДОХ", "5", "13", "1", "2000", "20000.00"},
               {"ВЫЧ", "5", "13", "111", "10000"},
               {"НАЛ", "5", "13", "1", "1300", "0", "1300", "1300", "0", "0", "0"}}));
  // К links a person to the payroll rows, while ФН is the number that reaches the certificate as
  // ФTN. Person 22 has the tax card and person 21 has the payroll totals, so the two imports each
  // have someone to bring in.
  ASSERT_TRUE(PersonnelMainMake(
      root.YearFolder("Ordel", "2014") + "Main.LXB",
      {{{"К", "5"}, {"ФН", "21"}, {"ФФ", "Кузнецов"}, {"ФИ", "Олег"}, {"ФО", "Петрович"}},
       {{"К", "6"}, {"ФН", "22"}, {"ФФ", "Морозова"}, {"ФИ", "Анна"}, {"ФО", "Ивановна"}}}));
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert13a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  // Entries such as seen["errors"] are handed to steps while the script is being built and are
  // filled when the window opens. That works because std::map keeps references to its elements
  // valid while further keys are added; a container that moves its elements would break it.
  std::map<std::string, std::string> seen;
  // It has to exist before the print is asked for and live until the last stages, where WasOpened
  // is asked about NDFL2.rtf.
  TOpenerStandIn opener;
  const std::string exchange = Work + "NDFL2._nd";
  // The cast is not checked at run time, so the name passed must belong to a line edit. The text
  // is converted to the code page of the literals it is compared with.
  auto text = [](QWidget *w, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(w, Name))->text());
  };
  // Steps stand in the order in which windows open, not in the order of the clicks within one
  // step. A click that opens a window returns when later steps have closed it, so the FormP050
  // step spans nearly the whole script. Its first BitBtnAdd uses up the steps from the first
  // Editor to the first Findings, and the second one the next Editor and Findings. Moving a click
  // therefore means moving its steps too.
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &U) {
    U.In("FormI050Job")
        .Then([&](QDialog *w) {
          SaveScreenshot(w, "e2e-ndfl2-13a-params");
          // The three fields are read before ParamsTyped, since its OK closes the window.
          seen["inn"] = text(w, "EditINN");
          seen["name"] = text(w, "EditFirmName");
          seen["year"] = text(w, "EditYear");
          ParamsTyped(w);
        })
        .In("FormP050")
        .Then([&](QDialog *l) {
          SaveScreenshot(l, "e2e-ndfl2-13a-list");
          ClickButton(l, "BitBtnAdd");
          ClickButton(l, "BitBtnAdd");
          ClickButton(l, "BitBtnFile");
          ClickButton(l, "BitBtnPrint");
          // This comes after BitBtnFile because the register is expected to name the XML file
          // built there. A failure leaves the lambda at once, so the steps meant for the remaining
          // clicks stay unused.
          ASSERT_NO_FATAL_FAILURE(
              RegisterAndSumsRead(l, FolderOf("N13a"), seen["reestr"], seen["sums"]));
          // Another program's editor holds the first certificate: zeroing refuses, the
          // exchange file is unloaded all the same.
          ASSERT_NO_FATAL_FAILURE(CertFirstLockSet(FolderOf("N13a") + "People.LXB", "1"));
          ClickButton(l, "BitBtnZero");
          // The export has to run while the lock is set. Otherwise the later check that the second
          // document has no И field would prove nothing.
          l->findChild<QAction *>(QStringLiteral("MenuServiceSave"))->trigger();
          ASSERT_NO_FATAL_FAILURE(CertFirstLockSet(FolderOf("N13a") + "People.LXB", ""));
          ClickButton(l, "BitBtnImpRur");
          l->findChild<QAction *>(QStringLiteral("MenuEditImport"))->trigger();
          ClickButton(l, "BitBtnCancel");
        })
        .In(Editor)
        .Then([&](QDialog *e) {
          TypeInto(e, "EditNumber", "1");
          TypeInto(e, "EditName", "Иванов");
          TypeInto(e, "EditName1", "Иван");
          TypeInto(e, "EditName2", "Иванович");
          // This form has no visible correction number, and the saved card accordingly has no Nk
          // until the kind is changed to the 2015 form.
          seen["korr"] = ChildNamed(e, "EditKorr")->isVisible() ? "shown" : "hidden";
          // The order of the two sections decides their prefixes in People.LXB: the first, "П", is
          // stored under 0_ and the second, "Д", under 1_.
          ClickButton(e, "PanelStavLxMasterBitBtnAdd");
          ClickButton(e, "PanelStavLxMasterBitBtnAdd");
          ClickButton(e, "BitBtnOK");
        })
        .In("FormStavka")
        .Then([](QDialog *s) {
          // The property notice of the tax office, typed before the lines and sums.
          TypeInto(s, "EditRightNum", "125");
          TypeInto(s, "EditRightDate", "03.02.2014");
          TypeInto(s, "EditRightFNS", "7701");
          // SectionTyped returns a step, which is called here at once so that it runs after the
          // notice has been typed. The tax is 13% of the sum: 12000.00 gives 1560.
          SectionTyped("BitBtnPDAdd", "12000.00", "1560")(s);
        })
        .In("Ставки налога...")
        .Then(Chosen("П"))
        .In("FormP050JPDJ")
        .Then([](QDialog *l) {
          // The button opens "Виды доходов...", answered by the step that follows this one; the
          // sum is typed after that choice has returned.
          ClickButton(l, "ButtonPro");
          TypeInto(l, "EditProSum", "12000.00");
          ClickButton(l, "BitBtnOK");
        })
        .In("Виды доходов...")
        .Then(Chosen("2000"))
        .In("FormStavka")
        .Then(SectionTyped("BitBtnPDAdd", "5000.00", "450"))
        .In("Ставки налога...")
        .Then(Chosen("Д"))
        .In("FormP050JPDJ")
        .Then([](QDialog *l) {
          // The dividend section is taxed at 9% here: 5000.00 gives the 450 typed into it and read
          // back as 1_НИ.
          ClickButton(l, "ButtonPro");
          TypeInto(l, "EditProSum", "5000.00");
          ClickButton(l, "BitBtnOK");
        })
        .In("Виды доходов...")
        .Then(Chosen("1010"))
        // Without birth date and document: warnings only.
        .In(Findings)
        .Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); }) // Оставить так
        .In(Editor)
        .Then([](QDialog *e) {
          TypeInto(e, "EditNumber", "1");
          TypeInto(e, "EditName", "Сидоров");
          TypeInto(e, "EditName1", "Петр");
          // The repeated number 1 makes OK open the findings window. "Вернуться" leads back to
          // this editor, which is still open, so the next click has to leave it without saving.
          ClickButton(e, "BitBtnOK");
          ClickButton(e, "BitBtnCancel");
        })
        .In(Findings)
        .Then(FindingsRead(seen["errors"])) // Вернуться
        .In("FormP050File")
        .Then(CertFileSaved)
        .In("Итоговые сообщения") // the warnings of the certificate; no closing box
        .Answer(mrOK)
        .In("SaveDialog1")
        .Then(ProposalTaken(seen["xml"]))
        .In("Сообщение")
        .Answer(mrOK)
        .In("Внимание")
        .Answer(mrOK) // Выполнить
        .In("Внимание")
        .Then([&](QDialog *b) {
          // The text must be taken before done() closes the box. It is the second of two boxes
          // with this caption, the first having been accepted.
          seen["zero"] = BoxText(b);
          b->done(mrCancel);
        })
        .In("SaveDialog1")
        .Then(FileChosen(exchange))
        .In("Сообщение")
        .Answer(mrOK)
        .In("FormPeop")
        .Then(AllPicked)
        .In("FormImpNew")
        .Then(ProtocolRead(seen["import"]))
        .In("FormPeop")
        .Then(AllPicked)
        .In("FormP050Imp")
        .Then(ProtocolRead(seen["taxcard"]))
        .In("Внимание!")
        .Answer(mrOK); // Изменять
  }));
  // No step types these values, so they can come only from the organisation's card and the new
  // document's year.
  EXPECT_EQ(seen["inn"], "7707083893");
  EXPECT_EQ(seen["name"], "ООО РОМАШКА");
  EXPECT_EQ(seen["year"], "2014");
  EXPECT_EQ(seen["korr"], "hidden");
  EXPECT_NE(seen["errors"].find("  ? Дублируется номер справки"), std::string::npos)
      << seen["errors"];
  // File names are appended directly, so the result has to end with a separator. An empty one
  // would turn the reads below into relative paths.
  const std::string doc = FolderOf("N13a");
  ASSERT_FALSE(doc.empty());
  {
    SCOPED_TRACE("stage: the parameters and the certificate read back");
    // Reading a missing field with [] gives an empty string and so fails the comparison, but it
    // also inserts the key. Absence is therefore asked with count().
    auto init = FixtureCardRead(doc + "Init.LXB", "Основные");
    EXPECT_EQ(init["ГО"], "2014");
    EXPECT_EQ(init["FNSK"], "7702");
    EXPECT_EQ(init["ПИНН"], "7707083893");
    EXPECT_EQ(init["ПОКТМО"], "45382000");
    EXPECT_EQ(init["ПОД"], "Бухгалтер");
    EXPECT_EQ(init["ПОФ"], "СИДОРОВА А.И.");
    EXPECT_EQ(init.count("ШКф"), 0u);
    auto card = FixtureCardRead(doc + "People.LXB", "1", "ФН");
    EXPECT_EQ(card["ФФ"], "ИВАНОВ");
    EXPECT_EQ(card.count("Nk"), 0u);
    EXPECT_EQ(card["ФС"], "1");
    EXPECT_EQ(card["СтавКол"], "2");
    EXPECT_EQ(card["0_НСк"], "П");
    EXPECT_EQ(card["0_ДВК"], "2000");
    EXPECT_EQ(card["0_УУ"], "12000.00");
    EXPECT_EQ(card["0_СИн"], "125");
    // The date typed as 03.02.2014 is stored with the year first.
    EXPECT_EQ(card["0_СИд"], "20140203");
    EXPECT_EQ(card["0_СИфнс"], "7701");
    EXPECT_EQ(card.count("0_НА"), 0u);
    EXPECT_EQ(card["1_НСк"], "Д");
    EXPECT_EQ(card["1_ДВК"], "1010");
    EXPECT_EQ(card["1_НИ"], "450");
    EXPECT_EQ(FixtureCardRead(doc + "People.LXB", "Сидоров", "ФФ").size(), 0u);
  }
  {
    SCOPED_TRACE("stage: the XML file of format 5.03");
    const std::string name = StrAfterLastChar(seen["xml"], '/');
    // The rest of the name depends on the day of the run, so the comparison stops after the
    // century digits "20" and the extension is checked apart.
    EXPECT_EQ(name.rfind("NO_NDFL2_7701_7702_7707083893770701001_20", 0), 0u) << name;
    EXPECT_EQ(StrRight(name, 4), ".xml");
    // Matching by local-name() keeps the queries independent of namespace prefixes. One Документ
    // shows that the refused certificate stayed out, two СведДох are its two rate sections, and
    // string() takes the first match, hence the 1560 of section "П".
    XmlValuesExpect(
        seen["xml"],
        {{"string(/*/@*[local-name()='ВерсФорм'])", "5.03"},
         {"count(//*[local-name()='Документ'])", "1"},
         {"string(//*[local-name()='ФИО']/@*[local-name()='Фамилия'])", "ИВАНОВ"},
         {"count(//*[local-name()='СведДох'])", "2"},
         {"count(//*[local-name()='АдрМЖРФ'])", "1"},
         {"string(//*[local-name()='СГДНалПер']/@*[local-name()='НалИсчисл'])", "1560"}});
  }
  {
    SCOPED_TRACE("stage: the import through the payroll totals module's NDFL2 set");
    for (const char *line :
         {"(21) Кузнецов Олег Петрович - Резидент", "   по ставке 13% (N=",
          "     Вычет: \"111=10000\"=>\"122=10000\" ИСПРАВЬТЕ!", "Импорт выполнен"})
      EXPECT_NE(seen["import"].find(line), std::string::npos) << line << "\n" << seen["import"];
    // Surnames are stored in capitals, so the search uses capitals although the personnel card has
    // "Кузнецов".
    auto imported = FixtureCardRead(doc + "People.LXB", "КУЗНЕЦОВ", "ФФ");
    EXPECT_EQ(imported["ФTN"], "21");
    EXPECT_EQ(imported["0_НСк"], "П");
    EXPECT_EQ(imported["0_НИ"], "1300");
  }
  {
    SCOPED_TRACE("stage: the import from the tax-card tables");
    // Both people are picked, but person 21 has no tax card, so his lines end in "нет доходов и
    // вычетов" and just person 22 brings a section.
    for (const char *line :
         {"(21) Кузнецов Олег Петрович - Резидент", "   нет доходов и вычетов",
          "(22) Морозова Анна Ивановна - Резидент", "   по ставке 13% (N=", "Импорт выполнен"})
      EXPECT_NE(seen["taxcard"].find(line), std::string::npos) << line << "\n" << seen["taxcard"];
    auto imported = FixtureCardRead(doc + "People.LXB", "МОРОЗОВА", "ФФ");
    EXPECT_EQ(imported["ФTN"], "22");
    EXPECT_EQ(imported["СтавКол"], "1");
    EXPECT_EQ(imported["0_НСк"], "П");
    EXPECT_EQ(imported["0_НУ"], "7800");
    EXPECT_EQ(imported["0_НИ"], "7800");
  }
  {
    SCOPED_TRACE("stage: the print of all certificates, the register and the sums sheet");
    ASSERT_TRUE(opener.WasOpened(doc + "NDFL2.rtf"));
    // The print was made before either import, so both sheets belong to the one certificate typed
    // by hand.
    EXPECT_EQ(TOffice::Sheets(doc + "NDFL2.rtf"), 2);
    const std::string printed = TOffice::Text(doc + "NDFL2.rtf");
    for (const char *part :
         {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
          "2.2. Фамилия, Имя, Отчество ИВАНОВ ИВАН ИВАНОВИЧ", "3. Доходы, облагаемые по ставке 13%",
          "Страница 2", "12000.00", "Налоговый агент \tБухгалтер", "СИДОРОВА А.И."})
      EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
    EXPECT_NE(seen["reestr"].find("ИВАНОВ ИВАН ИВАНОВИЧ"), std::string::npos) << seen["reestr"];
    EXPECT_NE(seen["reestr"].find("к файлу " + StrAfterLastChar(seen["xml"], '/')),
              std::string::npos)
        << seen["reestr"];
    EXPECT_NE(seen["sums"].find("Отправитель: Должность Бухгалтер ФИО СИДОРОВА А.И."),
              std::string::npos)
        << seen["sums"];
  }
  {
    SCOPED_TRACE("stage: zeroing refused while a certificate is locked; the exchange file");
    EXPECT_NE(seen["zero"].find("Разблокировать"), std::string::npos) << seen["zero"];
    EXPECT_EQ(FixtureCardRead(doc + "People.LXB", "1", "ФН")["0_УУ"], "12000.00") << "not zeroed";
    EXPECT_EQ(FixtureCardRead(exchange, "1", "ФН")["ФФ"], "ИВАНОВ");
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2015 form through its module");
    // Unlike the 2011 to 2013 change below, this one rewrites the certificates: Nk was absent
    // before and must now be "00".
    const std::string told = KindChangeTo({mrYes}, [](TScriptedUser &U) {
      U.In("Внимание!").Answer(mrOK); // the fields to check
    });
    EXPECT_EQ(told, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert15a");
    EXPECT_EQ(FixtureCardRead(doc + "People.LXB", "1", "ФН")["Nk"], "00");
  }
  {
    SCOPED_TRACE("stage: the exchange file loaded into a second document");
    std::string second;
    // The variable is declared outside because the macro runs its statement in a scope of its own.
    // This stage must precede the choice of another starter kind: the new document is still
    // expected to be of IncomeCert13a, although the first one has already moved on.
    ASSERT_NO_FATAL_FAILURE(second = ExchangeLoaded(SecondName, ParamsTyped, exchange, doc));
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(DocCardField(SecondName, "КВ"), "\\ \\IncomeCert13a");
    const auto card = FixtureCardRead(second, "1", "ФН");
    // The card is const, so at() replaces []; a missing field throws and fails the test.
    EXPECT_EQ(card.at("ФФ"), "ИВАНОВ");
    EXPECT_EQ(card.at("0_СИн"), "125");
    EXPECT_EQ(card.count("И"), 0u) << "the lock stays behind";
  }
  {
    SCOPED_TRACE("stage: a 2011 document changed to the 2013 form through this module");
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert11a"));
    ASSERT_NO_FATAL_FAILURE(DocumentAdded(OldName));
    const std::string old = FolderOf("N11a");
    ASSERT_FALSE(old.empty());
    RecordsAppend(old + "People.LXB",
                  {{{"К", "Код"}}, {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Петров"}}});
    // The bytes are kept to show that this change of kind leaves the certificates file exactly as
    // it was and alters the document's card.
    const std::string before = FileBytes(old + "People.LXB");
    std::string notice;
    const std::string told = KindChangeTo({mrYes}, [&notice](TScriptedUser &U) {
      // The notice is read and then accepted, which lets the change go on to the message returned
      // in told.
      U.In("Внимание!").Then([&notice](QDialog *b) {
        notice = BoxText(b);
        b->done(mrOK);
      });
    });
    EXPECT_EQ(notice, "\rНе забудьте определить код \"ОКТМО\"!\r");
    EXPECT_EQ(told, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(OldName, "КВ"), "\\ \\IncomeCert13a");
    EXPECT_EQ(FileBytes(old + "People.LXB"), before);
  }
}

} // namespace
