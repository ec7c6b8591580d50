// The road of the 2011 certificates: a fresh data folder offers the 2011 starter kind; a
// document opened from the register in IncomeCert11a takes the year 2011 and a register number;
// the payroll totals import, after the notice of the 2011 child deductions and the question of
// their sums, makes one certificate of two rate sections with the child codes of 2011; the
// certificate is opened, edited and saved; the XML file of format 5.02 is saved under its
// prescribed name, read by xmllint and equal to its golden file byte for byte (its GUID and
// the document's date pinned); the register and the sums sheet open; the exchange file
// goes into a second document; the register changes the kind to the 2013 form and back, and a
// 2010 document becomes a 2011 one after "Выполнить".
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "tests/e2e/CertRoadFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Справки за 2011 год";
const char *const SecondName = "Справки за 2011 год, вторые";
const char *const OldName = "Справки за 2010 год";
// Used twice, so the two must agree: the test pins the file's GUID to it, and the golden file's
// name ends with it.
const char *const Guid0 = "3A4B5C6D-7E8F-4A1B-9C2D-3E4F5A6B7C8D";

using IncomeCert11aRoadTest = TCertRoadTest;

// The parameters of a 2011 document, typed and accepted.
void ParamsTyped(QDialog *w) {
  // Only the first pair names its type; the rest convert to it. The values come back later: 7701,
  // 7702 and the KPP in the XML file's name, "5" as "Реестр № 5" in the register. ExchangeLoaded
  // runs this same function for the second document.
  for (const auto &[edit, value] : {std::pair<const char *, const char *>{"EditYear", "2011"},
                                    {"EditFNSA", "7701"},
                                    {"EditFNSK", "7702"},
                                    {"EditKPP", "770701001"},
                                    {"EditOKATO", "45286555000"},
                                    {"EditReestr", "5"}})
    TypeInto(w, edit, value);
  ClickButton(w, "BitBtnOK");
}

// The stages build on one another: the document made by the scripted session supplies the XML, the
// register and the exchange file, the exchange file fills the second document, and that one then
// changes its kind. A failed ASSERT in the test body therefore ends the whole road, while a failed
// EXPECT lets later stages run.
TEST_F(IncomeCert11aRoadTest, CertificatesOfThe2011Form) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  const TProductsRoot root(Install, {"2011"}, {"Mirvan", "Ordel"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(root.PayrollModulesLay());
  // Each row holds a record kind, the person's key "5" and the rate. Rates 13 and 9 for the same
  // person must give one certificate with two sections; in the 9 % section the tax of 900 is 9 %
  // of 10000.00.
  ASSERT_TRUE(root.PayTotalsDataMake(
      "2011", {{"ДОХ", "5", "13", "1", "2000", "84000.00"},
               {"ВЫЧ", "5", "13", "108", "36000"},
               {"НАЛ", "5", "13", "1", "3120", "0", "3120", "3120", "0", "0", "0"},
               {"ДОХ", "5", "9", "5", "1010", "10000.00"},
               {"НАЛ", "5", "9", "5", "900", "0", "900", "900", "0", "0", "0"}}));
  // "К" is "5", the key used in the totals rows, which is how the sums meet this name. "ФН" here
  // is the personnel number 21; the import protocol prints it as "(21)" and the certificate keeps
  // it in "ФTN".
  ASSERT_TRUE(
      PersonnelMainMake(root.YearFolder("Ordel", "2011") + "Main.LXB", {{{"К", "5"},
                                                                         {"ФН", "21"},
                                                                         {"ФФ", "Кузнецов"},
                                                                         {"ФИ", "Олег"},
                                                                         {"ФО", "Петрович"},
                                                                         {"ФИНН", "500100732259"},
                                                                         {"ФДр", "19800115"},
                                                                         {"ФМ", "21"},
                                                                         {"ФМн", "45 01 123456"},
                                                                         {"ФГ", "643"},
                                                                         {"РИ", "141400"},
                                                                         {"РР", "50"}}}));
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert11a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  // The steps write here by reference while DocumentOpenOn runs, and the checks read it
  // afterwards. A step that never ran leaves its entry empty, so the comparison with it fails.
  std::map<std::string, std::string> seen;
  TOpenerStandIn opener;
  const TRoadGuidFixed guid(Guid0);
  const std::string exchange = Work + "NDFL2._nd";
  // Steps are listed in the order the dialogs appear, not by the button that raises them. The
  // list's step clicks its buttons one after another, and the dialogs of each click are answered
  // by the entries further down, so reordering the clicks means reordering those entries too. The
  // date given here becomes 20120210 in the XML file's name.
  ASSERT_NO_FATAL_FAILURE(DocumentOpenOn("10.02.2012", DocName, [&](TScriptedUser &U) {
    U.In("FormI050Job")
        .Then([&](QDialog *w) {
          SaveScreenshot(w, "e2e-ndfl2-11a-params");
          ParamsTyped(w);
        })
        .In("FormP050")
        .Then([&](QDialog *l) {
          SaveScreenshot(l, "e2e-ndfl2-11a-list");
          // The import comes first because the list has no certificate to edit before it; the edit
          // precedes the file so that the XML and the register carry the new patronymic.
          ClickButton(l, "BitBtnImpRur");
          // The imported certificate, the list's first line, edited.
          for (QWidget *list : l->findChildren<QWidget *>())
            if (list->objectName().endsWith(QStringLiteral("LxColLiListBox"))) {
              // The Home key puts the selection on the first line, so that the Edit button acts on
              // the imported certificate. The list is found by the ending of its object name.
              list->setFocus();
              QTest::keyClick(list, Qt::Key_Home);
            }
          ClickButton(l, "BitBtnEdit");
          ClickButton(l, "BitBtnFile");
          // Read while the list is still open and after the file is saved. The texts are kept in
          // seen for the later stage.
          ASSERT_NO_FATAL_FAILURE(
              RegisterAndSumsRead(l, FolderOf("N11a"), seen["reestr"], seen["sums"]));
          // Raises the second "SaveDialog1" below, the one answered with the exchange path. The
          // first belongs to the XML file and takes the proposed name, so these two entries cannot
          // be swapped.
          l->findChild<QAction *>(QStringLiteral("MenuServiceSave"))->trigger();
          ClickButton(l, "BitBtnCancel");
        })
        .In("Прочитайте ВНИМАТЕЛЬНО!")
        .Then([&](QDialog *n) {
          seen["notice"] = "shown";
          n->done(mrOK);
        })
        .In("FormPeop")
        .Then(AllPicked)
        .In("FormImpNew")
        .Then(ProtocolRead(seen["import"]))
        .In("Внимание!")
        .Answer(mrOK) // Изменять
        .In("FormP050Job")
        .Then([](QDialog *e) {
          // Only the patronymic changes, from Петрович to Павлович. The protocol must still show
          // the old one, while the card and the register show the new one.
          TypeInto(e, "EditName2", "Павлович");
          ClickButton(e, "BitBtnOK");
        })
        .In("Результаты проверки")                                // warnings only
        .Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); }) // Оставить так
        .In("FormP050File")
        .Then(CertFileSaved)
        .In("Итоговые сообщения")
        .Answer(mrOK)
        .In("SaveDialog1")
        .Then(ProposalTaken(seen["xml"]))
        .In("Сообщение") // saved; no register offered
        .Answer(mrOK)
        .In("SaveDialog1")
        .Then(FileChosen(exchange))
        .In("Сообщение")
        .Answer(mrOK);
  }));
  EXPECT_EQ(seen["notice"], "shown");
  const std::string doc = FolderOf("N11a");
  ASSERT_FALSE(doc.empty());
  {
    SCOPED_TRACE("stage: the import and the edit read back");
    // The old child code 108 is split by the number of children: 36000 for 3 children becomes
    // 12000 under 114, 12000 under 115 and 36000 under 116. That is 60000 in all, so the sums
    // change along with the codes.
    for (const char *line :
         {"(21) Кузнецов Олег Петрович - Резидент", "   по ставке 13% (N=1)",
          "   по ставке 9% (N=1)",
          "     Вычет: \"108=36000\"=>Детей=\"3\"=>\"114=12000\", \"115=12000\", \"116=36000\" "
          "ПРОВЕРЬТЕ!",
          "Импорт выполнен"})
      EXPECT_NE(seen["import"].find(line), std::string::npos) << line << "\n" << seen["import"];
    auto init = FixtureCardRead(doc + "Init.LXB", "Основные");
    EXPECT_EQ(init["ГО"], "2011");
    EXPECT_EQ(init["ПОКАТО"], "45286555000");
    EXPECT_EQ(init["Reestr"], "5");
    // A 2011 document stores ОКАТО only; the ОКТМО key must be absent, not merely empty, hence
    // count.
    EXPECT_EQ(init.count("ПОКТМО"), 0u);
    // Found by "ФН", which in this file is the certificate's number 1, not the personnel number
    // 21.
    auto card = FixtureCardRead(doc + "People.LXB", "1", "ФН");
    EXPECT_EQ(card["ФФ"], "КУЗНЕЦОВ") << "through the names in capitals";
    EXPECT_EQ(card["ФО"], "ПАВЛОВИЧ");
    EXPECT_EQ(card["ФTN"], "21");
    EXPECT_EQ(card["СтавКол"], "2");
  }
  {
    SCOPED_TRACE("stage: the XML file of format 5.02");
    const std::string name = StrAfterLastChar(seen["xml"], '/');
    // rfind with position 0 tests the beginning only. The date and GUID that follow are covered by
    // the golden file's comparison.
    EXPECT_EQ(name.rfind("NO_NDFL2_7701_7702_7707083893770701001_", 0), 0u) << name;
    // These repeat part of what the byte comparison covers, but a failure here names the value
    // that differs. One "Документ" with two "СведДох" is the one person with rates 13 and 9; code
    // 116 shows that the replaced deductions reached the file.
    XmlValuesExpect(
        seen["xml"],
        {{"string(/*/@*[local-name()='ВерсФорм'])", "5.02"},
         {"string(/*/*[local-name()='СвРекв']/@*[local-name()='ПризнакФ'])", "1"},
         {"string(/*/*[local-name()='СвРекв']/@*[local-name()='ОКАТО'])", "45286555000"},
         {"count(//*[local-name()='Документ'])", "1"},
         {"count(//*[local-name()='СведДох'])", "2"},
         {"count(//*[local-name()='ПредВычССИ'][@*[local-name()='КодВычет']='116'])", "1"}});
    // The GUID and the document date pinned: the file as it came out, byte for byte.
    const std::string golden = SourceFolder() +
                               "/forms/ndfl2/IncomeCert11a/tests/data/road/"
                               "NO_NDFL2_7701_7702_7707083893770701001_20120210_" +
                               std::string(Guid0) + ".xml";
    GoldenExpect(seen["xml"], golden);
  }
  {
    SCOPED_TRACE("stage: the register and the sums sheet");
    for (const char *part :
         {"ОКАТО налогового агента: 45286555000", "Реестр № 5", "КУЗНЕЦОВ ОЛЕГ ПАВЛОВИЧ", "Итого:"})
      EXPECT_NE(seen["reestr"].find(part), std::string::npos) << part << "\n" << seen["reestr"];
    for (const char *part : {"НЕ ДЛЯ ПРЕДСТАВЛЕНИЯ В НАЛОГОВЫЙ ОРГАН", "84000.00", "10000.00"})
      EXPECT_NE(seen["sums"].find(part), std::string::npos) << part << "\n" << seen["sums"];
  }
  {
    SCOPED_TRACE("stage: the exchange file loaded into a second document");
    std::string second;
    // The assignment sits inside the macro so that a fatal failure in the helper stops the test
    // here. The result is the path of the second document's certificates table, read directly
    // below.
    ASSERT_NO_FATAL_FAILURE(second = ExchangeLoaded(SecondName, ParamsTyped, exchange, doc));
    ASSERT_FALSE(second.empty());
    const auto card = FixtureCardRead(second, "1", "ФН");
    EXPECT_EQ(card.at("ФФ"), "КУЗНЕЦОВ");
    EXPECT_EQ(card.at("СтавКол"), "2");
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2013 form and back");
    const std::string people = FileBytes(doc + "People.LXB");
    std::string notice;
    // Shared by both changes, and notice is not cleared between them. A missing second notice
    // would still be caught, since the text left over names ОКТМО and the second check expects
    // ОКАТО.
    const auto noticed = [&notice](TScriptedUser &U) {
      U.In("Внимание!").Then([&notice](QDialog *b) {
        notice = BoxText(b);
        b->done(mrOK);
      });
    };
    EXPECT_EQ(KindChangeTo({mrYes}, noticed), "\rВид документа изменен!\r");
    EXPECT_EQ(notice, "\rНе забудьте определить код \"ОКТМО\"!\r");
    EXPECT_EQ(DocCardField(SecondName, "КВ"), "\\ \\IncomeCert13a");
    // The document is of the 2013 kind by now, so that kind is chosen before the register is asked
    // to change it back.
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert13a"));
    // The 2015 module offers the 2015 kind first.
    EXPECT_EQ(KindChangeTo({mrNo, mrYes}, noticed), "\rВид документа изменен!\r");
    EXPECT_EQ(notice, "\rНе забудьте определить код \"ОКАТО\"!\r");
    EXPECT_EQ(DocCardField(SecondName, "КВ"), "\\ \\IncomeCert11a");
    EXPECT_EQ(FileBytes(doc + "People.LXB"), people);
  }
  {
    SCOPED_TRACE("stage: a 2010 document becomes a 2011 one after \"Выполнить\"");
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert10a"));
    ASSERT_NO_FATAL_FAILURE(DocumentAdded(OldName));
    std::string confirm;
    // Two texts are checked separately: confirm is the warning about losing the sums, shown before
    // the conversion, and told is the message KindChangeTo returns once it is done.
    const std::string told = KindChangeTo({mrYes}, [&confirm](TScriptedUser &U) {
      U.In("Внимание!").Then([&confirm](QDialog *b) {
        confirm = BoxText(b);
        b->done(mrOK); // Выполнить
      });
    });
    EXPECT_EQ(confirm,
              "\rПреобразование будет выполнено\rс потерей сумм доходов, вычетов, налогов!\r");
    EXPECT_EQ(told, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(OldName, "КВ"), "\\ \\IncomeCert11a");
  }
}

} // namespace
