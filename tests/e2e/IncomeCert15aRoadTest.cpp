// The road of the 2015 certificates: a fresh data folder offers the 2015 starter kind; a
// document opened from the register in IncomeCert15a shows its parameters filled from the
// organisation's card; a certificate is added with an address in Russia, a residence abroad
// and two rate sections ("П" with twelve monthly lines from the grid, "Д" with one line) and
// saved; a second one with the same number is refused by the check; the XML file of format
// 5.04 is built, saved under its prescribed name and read by xmllint, and NDFL2.rtf opens; a
// person of the payroll product is imported through PayTotals16a.
// Init.LXB and People.LXB hold the values; the register changes the kind to the 2017 form through
// IncomeCert17a, and a 2013 document to the 2015 form through IncomeCert15a.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "tests/e2e/CertRoadFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Справки за 2016 год";
const char *const OldName = "Справки за 2014 год";
const char *const Editor = "FormP050Job";
const char *const Findings = "Результаты проверки";
// The GUID the modules draw for this road, and the document's date: the file's name and its
// golden file's.
const char *const RoadGuid = "5B1D2C3E-4F60-4718-8A9B-0C1D2E3F4A5B";
// The parts are the offices 7701 and 7702, the INN 7707083893 joined to the KPP 770701001, the
// document's date 10.02.2017 written as 20170210, and RoadGuid. A change to any of these values
// calls for a new name here and a new golden file.
const char *const XmlName =
    "NO_NDFL2_7701_7702_7707083893770701001_20170210_5B1D2C3E-4F60-4718-8A9B-0C1D2E3F4A5B.xml";

using IncomeCert15aRoadTest = TCertRoadTest;

TEST_F(IncomeCert15aRoadTest, CertificatesOfThe2015Form) {
  // The year must agree with the "2016" given to the product data below; it returns in EditYear
  // and as ГО in Init.LXB.
  DocTyped = {{"EditYear", "2016"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  // The payroll product with its totals of 2016 and the personnel product's cards of 2016.
  const TProductsRoot root(Install, {"2016"}, {"Mirvan", "Ordel"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(root.PayrollModulesLay());
  // The "5" ties these rows to the personnel card with К 5. The ЛИЦО row carries the same OKTMO
  // and KPP as the parameters typed later, and deduction code 108 is the old one that the import
  // has to replace with 114.
  ASSERT_TRUE(root.PayTotalsDataMake(
      "2016", {{"ЛИЦО", "5", "45382000", "770701001"},
               {"ДОХ", "5", "13", "1", "2000", "20000.00"},
               {"ВЫЧ", "5", "13", "108", "12000.00"},
               {"НАЛ", "5", "13", "1", "2600", "0", "2600", "2600", "0", "0", "0"}}));
  ASSERT_TRUE(
      PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB", {{{"К", "5"},
                                                                         {"ФН", "21"},
                                                                         {"ФФ", "Кузнецов"},
                                                                         {"ФИ", "Олег"},
                                                                         {"ФО", "Петрович"},
                                                                         {"ФСк", "1"},
                                                                         {"ФС1", "20160101"}}}));
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert15a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::map<std::string, std::string> seen;
  TOpenerStandIn opener;
  // It is a named object so that the fixed GUID holds until the XML file has been built; a
  // temporary would be gone at the end of this statement. Without it the file could not match its
  // golden copy.
  const TRoadGuidFixed guid(RoadGuid);
  // The steps follow the order in which windows open, and a click returns when the steps for its
  // window are done. Captions must match exactly: "Внимание!" and "Внимание" are different boxes
  // here, and both occur during the import. The date at the end of the call goes into the XML
  // file's name.
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(
      DocName,
      [&](TScriptedUser &U) {
        U.In("FormI050Job")
            .Then([&](QDialog *w) {
              SaveScreenshot(w, "e2e-ndfl2-15a-params");
              // These fields are read before anything is typed, so they show what the
              // organisation's card and the new document supplied.
              seen["inn"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(w, "EditINN"))->text());
              seen["name"] =
                  QtToCp(static_cast<QLineEdit *>(ChildNamed(w, "EditFirmName"))->text());
              seen["year"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(w, "EditYear"))->text());
              for (const auto &[edit, text] :
                   {std::pair<const char *, const char *>{"EditFNSA", "7701"},
                    {"EditFNSK", "7702"},
                    {"EditKPP", "770701001"},
                    {"EditOKTMO", "45382000"},
                    {"EditPodpisant1Name0", "Петров"},
                    {"EditPodpisant1Name1", "Петр"},
                    {"EditPodpisant1Name2", "Петрович"}})
                TypeInto(w, edit, text);
              ClickButton(w, "BitBtnOK");
            })
            .In("FormP050")
            .Then([&](QDialog *l) {
              SaveScreenshot(l, "e2e-ndfl2-15a-list");
              seen["panel"] = ChildNamed(l, "PanelARus")->isVisible() ? "shown" : "hidden";
              // The first click uses the steps from the first Editor to the first Findings, the
              // second one the next Editor and Findings. The XML file and the print come before
              // the import, so they contain the typed certificate alone, which the golden file
              // relies on.
              ClickButton(l, "BitBtnAdd");
              ClickButton(l, "BitBtnAdd");
              ClickButton(l, "BitBtnFile");
              ClickButton(l, "BitBtnPrint");
              // The import numbers on from 10, past the certificate typed.
              static_cast<QLineEdit *>(ChildNamed(l, "EditRenum"))->setText(QStringLiteral("10"));
              ClickButton(l, "BitBtnImpRur");
              ClickButton(l, "BitBtnCancel");
            })
            .In(Editor)
            .Then([&](QDialog *e) {
              TypeInto(e, "EditNumber", "1");
              TypeInto(e, "EditName", "Иванов");
              TypeInto(e, "EditName1", "Иван");
              TypeInto(e, "EditName2", "Иванович");
              TypeInto(e, "EditINN", "500100732259");
              TypeInto(e, "EditDateBorn", "15.01.1980");
              // The button opens "Документы...", where a later step picks 21; the number is typed
              // once that choice has returned.
              ClickButton(e, "ButtonDoc");
              TypeInto(e, "EditDocNum", "45 01 123456");
              ClickButton(e, "ButtonCitizen");
              ClickButton(e, "ButtonARus");
              // By now the address window has been filled and accepted by its own step, so the
              // line holds the address put together from its parts.
              seen["address"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(e, "EditARus"))->text());
              ClickButton(e, "ButtonAOtherCountry");
              // The field shows the country's name, КАЗАХСТАН, while the card stores the chosen
              // code 398 in ЖС.
              seen["country"] =
                  QtToCp(static_cast<QLineEdit *>(ChildNamed(e, "EditAOtherCountry"))->text());
              TypeInto(e, "EditAOther", "АЛМАТЫ, АБАЯ 1");
              // The first section added is stored under the prefix 0_ and the second under 1_, so
              // the order of the steps for "П" and "Д" decides the fields checked at the end.
              ClickButton(e, "PanelStavLxMasterBitBtnAdd");
              ClickButton(e, "PanelStavLxMasterBitBtnAdd");
              ClickButton(e, "BitBtnOK");
            })
            .In("Документы...")
            .Then(Chosen("21"))
            .In("Гражданство")
            .Then(Chosen("643"))
            .In("Адрес в России")
            .Then([](QDialog *a) {
              // The names are typed in mixed case on purpose: the card and the print keep "Химки",
              // while the XML file must have "ХИМКИ Г". The house number 3 appears in the joined
              // line as "Д. 3".
              for (const auto &[edit, text] :
                   {std::pair<const char *, const char *>{"EditIndex", "141400"},
                    {"EditRegionCode", "50"},
                    {"EditRegionName", "Московская"},
                    {"EditRegionAbbr", "обл"},
                    {"EditCityName", "Химки"},
                    {"EditCityAbbr", "г"},
                    {"EditStreetName", "Мира"},
                    {"EditStreetAbbr", "ул"},
                    {"EditHouse", "3"}})
                TypeInto(a, edit, text);
              ClickButton(a, "BitBtnOK");
            })
            .In("Страна проживания")
            .Then(Chosen("398"))
            .In("FormStavka")
            .Then(SectionTyped("BitBtnPDAddMonth", "12000.00", "1560"))
            .In("Ставки налога...")
            .Then(Chosen("П"))
            .In("FormP050JM12")
            .Then([](QDialog *g) {
              // The grid puts 1000 of income 2000 into the twelve months. That makes 12 x 1000 =
              // 12000.00, the sum given to SectionTyped for this section, and 13% of it is the
              // 1560 of tax.
              TypeInto(g, "EditPro", "2000");
              TypeInto(g, "EditFun", "1000");
              ClickButton(g, "BitBtnFunSet");
              ClickButton(g, "BitBtnOK");
            })
            .In("FormStavka")
            .Then(SectionTyped("BitBtnPDAdd", "5000.00", "650"))
            .In("Ставки налога...")
            .Then(Chosen("Д"))
            .In("FormP050JPDJ")
            .Then([](QDialog *l) {
              // The button opens the list of income kinds, where the next step picks 1010. The
              // 5000.00 matches the section's sum, and its tax of 650 is 13%, the rate that the
              // warning about dividends names.
              ClickButton(l, "ButtonPro");
              TypeInto(l, "EditProSum", "5000.00");
              ClickButton(l, "BitBtnOK");
            })
            .In("Виды доходов...")
            .Then(Chosen("1010"))
            // Without birth date and document: warnings only.
            .In(Findings)
            .Then(FindingsRead(seen["warnings"])) // Оставить так
            .In(Editor)
            .Then([](QDialog *e) {
              TypeInto(e, "EditNumber", "1");
              TypeInto(e, "EditName", "Сидоров");
              TypeInto(e, "EditName1", "Петр");
              // A different correction number does not make the certificate distinct: with number
              // 1 repeated, the check still reports a duplicate.
              TypeInto(e, "EditKorr", "99");
              // "Вернуться" in the findings window leads back to this open editor, so Cancel has
              // to follow to drop the certificate. The first certificate met the same window with
              // warnings alone and was kept.
              ClickButton(e, "BitBtnOK");
              ClickButton(e, "BitBtnCancel");
            })
            .In(Findings)
            .Then(FindingsRead(seen["errors"])) // Вернуться
            .In("FormP050File")
            .Then(CertFileSaved)
            .In("Внимание!") // the warnings of the certificate
            .Answer(mrOK)
            .In("Итоговые сообщения")
            .Answer(mrOK)
            .In("SaveDialog1")
            .Then(ProposalTaken(seen["xml"]))
            .In("Сообщение")
            .Answer(mrOK)
            .In("FormPeop")
            .Then(AllPicked)
            .In("FormImp16")
            .Then(ProtocolRead(seen["import"]))
            .In("Внимание!") // the old child deduction codes
            .Answer(mrOK)
            .In("Внимание") // the start number: the one in the list window
            .Answer(mrOK);
      },
      true, "10.02.2017"));
  EXPECT_EQ(seen["inn"], "7707083893");
  EXPECT_EQ(seen["name"], "ООО РОМАШКА");
  EXPECT_EQ(seen["year"], "2016");
  EXPECT_EQ(seen["panel"], "shown");
  // Region, city and street each have the name before the abbreviation, with the index in front
  // and the house last.
  EXPECT_EQ(seen["address"], "141400, Московская обл, Химки г, Мира ул, Д. 3");
  EXPECT_EQ(seen["country"], "КАЗАХСТАН");
  EXPECT_NE(seen["warnings"].find("Для \"Дивидендов\" (по ставке 13%)"), std::string::npos)
      << seen["warnings"];
  // The refusal is checked by its text; the editor of the second certificate was then left with
  // Cancel.
  EXPECT_NE(seen["errors"].find("Дублируется номер справки"), std::string::npos) << seen["errors"];
  const std::string doc = FolderOf("N15a");
  ASSERT_FALSE(doc.empty());
  {
    SCOPED_TRACE("stage: the XML file of format 5.04 and the print");
    // Comparing the whole file is possible because the GUID and the document's date are fixed. The
    // queries that follow state the main points separately, so they still tell something after the
    // golden file has been renewed.
    GoldenExpect(seen["xml"],
                 SourceFolder() + "/forms/ndfl2/IncomeCert15a/tests/data/road/" + XmlName);
    std::string out;
    // With --noout xmllint prints no document, and the exit code 0 means that the file is
    // well-formed.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", seen["xml"]}, out), 0) << out;
    EXPECT_EQ(
        ToolRun({"xmllint", "--xpath", "string(/*/@*[local-name()='ВерсФорм'])", seen["xml"]}, out),
        0);
    // The tool ends its output with a line break, so the value is trimmed before it is compared.
    EXPECT_EQ(QString::fromStdString(out).trimmed(), QStringLiteral("5.04"));
    EXPECT_EQ(ToolRun({"xmllint", "--xpath",
                       "count(//*[local-name()='АдрМЖРФ'][@*[local-name()='Город']='ХИМКИ "
                       "Г'])",
                       seen["xml"]},
                      out),
              0);
    EXPECT_EQ(QString::fromStdString(out).trimmed(), QStringLiteral("1"));
    ASSERT_TRUE(opener.WasOpened(doc + "NDFL2.rtf"));
    // At the time of the print the document held one certificate, so both sheets are its own.
    EXPECT_EQ(TOffice::Sheets(doc + "NDFL2.rtf"), 2);
    const std::string printed = TOffice::Text(doc + "NDFL2.rtf");
    EXPECT_NE(printed.find("ИВАНОВ"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Химки г"), std::string::npos) << printed;
  }
  {
    SCOPED_TRACE("stage: the import through the payroll totals module of 2016");
    EXPECT_NE(seen["import"].find("(21) Кузнецов Олег Петрович - Резидент"), std::string::npos)
        << seen["import"];
    // The protocol shows the path of the code: 108 with one child becomes 114, and the sum
    // 12000.00 is written on as 12000. The imported card must then have 114 in 0_ДВк.
    EXPECT_NE(seen["import"].find("Вычет: \"108=12000.00\"=>Детей=\"1\"=>\"114=12000\""),
              std::string::npos)
        << seen["import"];
    EXPECT_NE(seen["import"].find("Импорт выполнен"), std::string::npos) << seen["import"];
    // The number 10 comes from EditRenum in the list window, confirmed in the box about the start
    // number. It keeps the imported person apart from the certificate with number 1.
    auto imported = FixtureCardRead(doc + "People.LXB", "10", "ФН");
    EXPECT_EQ(imported["ФФ"], "КУЗНЕЦОВ");
    EXPECT_EQ(imported["0_НСк"], "П");
    EXPECT_EQ(imported["0_ДВк"], "114");
  }
  {
    SCOPED_TRACE("stage: the parameters and the certificate read back");
    auto init = FixtureCardRead(doc + "Init.LXB", "Основные");
    EXPECT_EQ(init["ГО"], "2016");
    EXPECT_EQ(init["FNSK"], "7702");
    EXPECT_EQ(init["ПИНН"], "7707083893");
    EXPECT_EQ(init["ПОКТМО"], "45382000");
    // The card is a map with one value per field name, so for fields repeated by several lines it
    // shows one of them. Reading a missing field with [] gives an empty string, which fails the
    // comparison.
    auto card = FixtureCardRead(doc + "People.LXB", "1", "ФН");
    EXPECT_EQ(card["ФФ"], "ИВАНОВ");
    EXPECT_EQ(card["Nk"], "00");
    EXPECT_EQ(card["РИ"], "141400");
    EXPECT_EQ(card["РГН"], "Химки");
    EXPECT_EQ(card["РД"], "3");
    EXPECT_EQ(card["ЖС"], "398");
    EXPECT_EQ(card["ЖА"], "АЛМАТЫ, АБАЯ 1");
    EXPECT_EQ(card["СтавКол"], "2");
    EXPECT_EQ(card["0_НСк"], "П");
    EXPECT_EQ(card["0_ДВМ"], "12"); // the last of the grid's twelve lines
    EXPECT_EQ(card["0_УУ"], "12000.00");
    EXPECT_EQ(card["1_НСк"], "Д");
    EXPECT_EQ(card["1_ДВК"], "1010");
    EXPECT_EQ(card["1_НИ"], "650");
    EXPECT_EQ(FixtureCardRead(doc + "People.LXB", "Сидоров", "ФФ").size(), 0u);
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2017 form through its module");
    // This change asks twice, first for consent and then with the fields to check, so two steps
    // are needed in this order.
    const std::string told = KindChangeTo({mrYes}, [](TScriptedUser &U) {
      U.In("Внимание!").Answer(mrOK); // Выполнить
      U.In("Внимание!").Answer(mrOK); // the fields to check
    });
    EXPECT_EQ(told, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert17a");
    EXPECT_EQ(FixtureCardRead(doc + "People.LXB", "1", "ФН")["Nk"], "00");
  }
  {
    SCOPED_TRACE("stage: a 2013 document changed to the 2015 form through this module");
    // The starter kind decides the kind of the next document added, so it has to be set back to
    // the 2013 form before the old document is made.
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert13a"));
    // The data folder of the kind's folders is there already: only the document's is made.
    User()
        .In(Register)
        .Then([](QDialog *r) {
          // The click runs through the two windows scripted below, the new document's card and the
          // folder question, before Cancel closes the register.
          ClickButton(r, "BitBtnCardAdd");
          ClickButton(r, "BitBtnCancel");
        })
        .In(DocAdd)
        .Then([](QDialog *c) {
          TypeInto(c, "EditName", OldName);
          ClickButton(c, "BitBtnOK");
        })
        .In(FolderBox)
        .Then(FolderCreate());
    // Up to here the steps have merely been queued; this click opens the register and sets them
    // going.
    ClickButton(Lord.get(), "BitBtnDoc");
    // A window that did not appear leaves steps unused. Stopping here keeps the lines below from
    // working on a document that was not made.
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    const std::string old = FolderOf("N13a");
    ASSERT_FALSE(old.empty());
    // The records are written straight into the file: a heading record and one person. ЖИНН is
    // given a value so that its removal by the change of kind can be seen.
    RecordsAppend(old + "People.LXB",
                  {{{"К", "Код"}}, {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Петров"}, {"ЖИНН", "X"}}});
    const std::string told = KindChangeTo({mrYes}, [](TScriptedUser &U) {
      U.In("Внимание!").Answer(mrOK); // the fields to check
    });
    EXPECT_EQ(told, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(OldName, "КВ"), "\\ \\IncomeCert15a");
    auto card = FixtureCardRead(old + "People.LXB", "1", "ФН");
    // Nk was not among the fields written above, so the change of kind itself must have added it
    // with "00".
    EXPECT_EQ(card["Nk"], "00");
    EXPECT_EQ(card.count("ЖИНН"), 0u);
  }
}

} // namespace
