// The road of the SZV-4 packs with the ADV-11 statement: a fresh data folder, the starter kind
// with Orgs07a, an insurer, a new document opened from the register in PersRecords4_06a. The
// user confirms the report parameters of 2009, opens the report, adds pack 1 (СЗВ-4-1, НР,
// ИСХД), enters a person with an address and two periods through the stand-ins, imports two
// persons of the personnel product (one with a funds record, so with sums), adds the ADV-11
// pack 2, takes the accrued sums, computes the debt at the end and saves. The record files read
// back hold the values; the register gets the last pack number. The pack's XML file, flat file
// and print and, from the statement, its XML file, flat file and print come out under their
// names.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "СЗВ-4 за 2009";

class PersRecords4RoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  static std::string Text(QWidget *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  // Chooses by position, so the numbers in the script depend on the order of the lists. For
  // ComboBoxFr, 1 gives СЗВ-4-1 and 0 gives АДВ-11, as the cards read back show.
  static void Choose(QWidget *f, const char *Name, int Index) {
    static_cast<QComboBox *>(ChildNamed(f, Name))->setCurrentIndex(Index);
  }

  // The personnel product's cards of 2009 and the funds product's yearly totals of one of them.
  void ProductsMake() {
    // Both products get a folder for 2009, the year the parameters window opens with.
    TProductsRoot root(Install, {"2009"}, {"Ordel", "Pomvar"});
    ASSERT_TRUE(root.Made);
    // С1 and С2 repeat within one card, one pair for each period, so the card is a list of pairs
    // whose order matters. КУЗНЕЦОВ has 20090101 to 20090630, then a period from 20090701 with no
    // end.
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2009") + "Main.LXB",
                                  {{{"К", "1"},
                                    {"ФН", "5"},
                                    {"ФФ", "КУЗНЕЦОВ"},
                                    {"ФИ", "ОЛЕГ"},
                                    {"ФПФН", "087-654-321 02"},
                                    {"ФДр", "19700101"},
                                    {"РГН", "ТУЛА"},
                                    {"С1", "20090101"},
                                    {"С2", "20090630"},
                                    {"С1", "20090701"},
                                    {"С2", ""}},
                                   {{"К", "2"},
                                    {"ФН", "7"},
                                    {"ФФ", "СИДОРОВА"},
                                    {"ФПФН", "112-233-445 95"},
                                    {"С1", "20090301"},
                                    {"СТ", "РКС"}}}));
    // The code 1 ties this funds card to the personnel card by its К, not by its ФН, which is 5.
    // СИДОРОВА gets no funds card, so her sums are expected as 0.00.
    TFundsPerson kuznetsov{.Code = "1", .Tariff = "", .Months = {}, .Groups = {}, .Extra = {}};
    // Twelve months of 10000 make the 120000 from which the sums 9600.00 and 7200.00 in the
    // person's card come.
    kuznetsov.Months["ВС"] = std::vector<std::string>(12, "10000");
    ASSERT_TRUE(DedUzavMake(root.YearFolder("Pomvar", "2009") + "DedUzav.LXB", {kuznetsov},
                            TMonthKey::Bare));
  }
};

TEST_F(PersRecords4RoadTest, PacksPersonsAndTheStatementSaved) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PersRecords4_06a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-szv4-orgs"));
  ASSERT_NO_FATAL_FAILURE(ProductsMake());

  std::map<std::string, std::string> seen;
  // Must exist before the prints are started and until WasOpened is asked about them at the end.
  TOpenerStandIn opener;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormRekv").Then([&seen](QDialog *f) {
      for (const char *name : {"EditYear", "EditStag1", "EditStag2", "EditRNR"})
        seen[name] = Text(f, name);
      TypeInto(f, "EditPeriod", "4");
      ClickButton(f, "BitBtnOK");
    });
    User.In("FormKard").Then([&seen](QDialog *k) {
      // Add opens FormKardJob for a new pack, and OK opens the selected one. The first pair thus
      // leads to the persons of pack 1 in FormSpis, the second to the statement of pack 2 in
      // FormADV.
      ClickButton(k, "BitBtnAdd");
      ClickButton(k, "BitBtnOK"); // the new pack is the selected one
      ClickButton(k, "BitBtnAdd");
      ClickButton(k, "BitBtnOK");
      // Read when the statement has just been closed and is the selected pack; the button is
      // expected to be off for it.
      seen["split"] = ChildNamed(k, "BitBtnSplit")->isEnabled() ? "on" : "off";
      SaveScreenshot(k, "e2e-szv4-packs");
      ClickButton(k, "BitBtnCancel");
    });
    User.In("FormKardJob").Then([&seen](QDialog *e) {
      // The number offered for the first pack, 1, is read and left as it is. For the second pack
      // the script types 2 itself.
      seen["offered"] = Text(e, "EditPach");
      Choose(e, "ComboBoxKt", 0);
      Choose(e, "ComboBoxFr", 1);
      Choose(e, "ComboBoxSv", 0);
      ClickButton(e, "BitBtnOK");
    });
    User.In("FormSpis").Then([](QDialog *s) {
      ClickButton(s, "BitBtnAdd");
      ClickButton(s, "BitBtnImport");
      SaveScreenshot(s, "e2e-szv4-persons");
      // The XML and flat files both open a window called FormEFFile, so the two fileSave steps
      // below must be registered in the order of these clicks. The print opens no window that
      // needs a step.
      ClickButton(s, "BitBtnXml");
      ClickButton(s, "BitBtnFile");
      ClickButton(s, "BButtonRTF");
      ClickButton(s, "BitBtnCancel");
    });
    User.In("FormSpisJob").Then([&seen](QDialog *e) {
      TypeInto(e, "EditTbn", "1");
      // Typed in small letters and stored in capitals: the card is later found under ИВАНОВ, with
      // ИВАН in ИМЯ. No patronymic is typed, so the card must have no ОТЧ.
      TypeInto(e, "EditFio", "иванов");
      TypeInto(e, "EditIm", "иван");
      TypeInto(e, "EditPFN", "112-233-445 95");
      // Only this sum is entered. It is stored as 1500.00 in ССЧ, while СНЧ, left alone, becomes
      // 0.00.
      TypeInto(e, "EditSct", "1500");
      ClickButton(e, "Button1");
      seen["address"] = Text(e, "EditAdr");
      // Two clicks need two FormPeriod steps; each click returns with its period already in the
      // list, which is what the second offer is built on.
      ClickButton(e, "PanelStagLxMasterBitBtnAdd");
      ClickButton(e, "PanelStagLxMasterBitBtnAdd");
      SaveScreenshot(e, "e2e-szv4-card");
      ClickButton(e, "BitBtnOK");
    });
    User.In("Адрес физического лица").Then([](QDialog *a) {
      TypeInto(a, "EditCountryName", "РОССИЯ");
      TypeInto(a, "EditCityName", "ТУЛА");
      TypeInto(a, "EditCityAbbr", "Г");
      TypeInto(a, "EditHouse", "5");
      ClickButton(a, "BitBtnOK");
    });
    User.In("FormPeriod").Then([&seen](QDialog *p) {
      // The first period is offered as the whole year. Ending it on 31.03.2009 makes the second
      // one start on the next day, 01.04.2009, and run to the end of the year.
      seen["first"] = Text(p, "EditStart") + "-" + Text(p, "EditFinish");
      TypeInto(p, "EditFinish", "31.03.2009");
      ClickButton(p, "BitBtnOK");
    });
    User.In("FormPeriod").Then([&seen](QDialog *p) {
      seen["second"] = Text(p, "EditStart") + "-" + Text(p, "EditFinish");
      ClickButton(p, "BitBtnOK");
    });
    User.In("FormPeop").Then([](QDialog *p) {
      // Both persons of the personnel product are taken, which with the typed one makes the 3
      // persons expected everywhere below.
      ClickButton(p, "BitBtnSelectAll");
      ClickButton(p, "BitBtnOK");
    });
    // A file window: built, saved under the prescribed name.
    const auto fileSave = [&User, &seen](const char *File) {
      // File is captured by value, since the parameter is gone when the step runs. User and seen
      // are held by reference and outlive the lambda.
      User.In("FormEFFile").Then([&seen, File](QDialog *w) {
        auto *window = static_cast<TFormEFFile *>(w);
        // A plain expectation, so that a file that was not built still lets the step go on and
        // close its window.
        EXPECT_TRUE(EFFileBuiltWait(w));
        // SaveDialogInit comes first because the quiet save shows no dialog in which a name could
        // be given. A failed save leaves "" in seen and so fails the comparison of names.
        window->SaveDialogInit();
        seen[File] = window->FileSaveQuiet() ? window->SaveDialog1.FileName : "";
        ClickButton(w, "BitBtnCancel");
      });
    };
    // The pack's XML file, then its flat file.
    fileSave("xml");
    // Registered before the second pack's steps, because the file windows of pack 1 open while its
    // person list is still on screen.
    fileSave("flat");
    User.In("FormKardJob").Then([](QDialog *e) {
      TypeInto(e, "EditPach", "2");
      Choose(e, "ComboBoxKt", 0);
      Choose(e, "ComboBoxFr", 0);
      Choose(e, "ComboBoxSv", 0);
      ClickButton(e, "BitBtnOK");
    });
    User.In("Внимание!").Then([&seen](QDialog *b) {
      // The new statement has no earlier number of persons, so the box shows a blank against the 3
      // counted from the packs; OK accepts the 3.
      seen["count"] = LabelText(b, "Label1");
      ClickButton(b, "OKButton");
    });
    User.In("FormADV").Then([&seen](QDialog *a) {
      seen["persons"] = Text(a, "EditPeopCount");
      seen["packs"] = Text(a, "EditPachCount");
      // The accrued sums are taken first because the debt is computed from them. They are the
      // totals of pack 1: 1500 + 9600 + 0 = 11100 and 0 + 7200 + 0 = 7200. No payment is entered,
      // so the debt at the end comes to the same two amounts.
      ClickButton(a, "PanelNachKBMasterBitBtnNach");
      ClickButton(a, "PanelFinKBMasterBitBtnCalc");
      SaveScreenshot(a, "e2e-szv4-adv11");
      ClickButton(a, "BitBtnXml");
      ClickButton(a, "BitBtnFile");
      ClickButton(a, "BButtonRTF");
      ClickButton(a, "BitBtnOK");
    });
    // Same window name as for pack 1, so these steps must follow the first two and keep the order
    // of the XML and flat file clicks in the statement.
    fileSave("advxml");
    fileSave("advflat");
  }));
  EXPECT_EQ(seen["EditYear"], "2009");
  EXPECT_EQ(seen["EditStag1"], "01.01.2009");
  EXPECT_EQ(seen["EditStag2"], "31.12.2009");
  EXPECT_EQ(seen["EditRNR"], "087-001-123456");
  EXPECT_EQ(seen["offered"], "1");
  EXPECT_EQ(seen["address"], "РОССИЯ, ТУЛА Г, ДОМ 5");
  EXPECT_EQ(seen["first"], "01.01.2009-31.12.2009");
  EXPECT_EQ(seen["second"], "01.04.2009-31.12.2009");
  EXPECT_EQ(seen["count"], "\nИзменено число застрахованных лиц.\n\nПрежнее значение: \nЗначение "
                           "из пачек: 3\n");
  EXPECT_EQ(seen["persons"], "3");
  EXPECT_EQ(seen["packs"], "1");
  EXPECT_EQ(seen["split"], "off");
  ASSERT_FALSE(DocFolder().empty());
  // The register keeps the number of the last pack, 2, though the parameters window was given
  // none.
  EXPECT_EQ(DocCardField(DocName, "ДН"), "2");

  {
    SCOPED_TRACE("stage: the pack's XML and flat files");
    // DCK-00001 is the pack number in five digits; the flat file has it as a three-digit
    // extension.
    EXPECT_EQ(seen["xml"],
              DocFolder() + "PFR-700-Y-2009-ORG-087-001-123456-DCK-00001-DPT-000000-DCK-00000.XML");
    EXPECT_EQ(seen["flat"], DocFolder() + "12345600.001");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", seen["xml"]}, out), 0) << out;
    EXPECT_EQ(ToolRun({"xmllint", "--xpath", "count(//ИС_СЗВ-4-1)", seen["xml"]}, out), 0);
    // The break after the 3 is added by xmllint to the result of the expression.
    EXPECT_EQ(out, "3\n");
    // The literal below is split after \x8D because a hex escape takes in all the hex digits that
    // follow it, and the 41 would become part of the byte.
    const std::string flat = FileBytes(seen["flat"]);
    // Code page 866 with CR LF: "ИН41" is bytes 88 8D 34 31.
    EXPECT_NE(flat.find("\"\x88\x8D"
                        "41\",3\r\n"),
              std::string::npos);
    const std::string print = DocFolder() + "0001SZV4.rtf";
    // Fatal, because the counts and searches below need the print to exist.
    ASSERT_TRUE(opener.WasOpened(print));
    // ADV-6-1, the list of the three persons and a form for each.
    EXPECT_EQ(TOffice::Sheets(print), 5);
    const std::string text = TOffice::Text(print);
    // 9600.00 is the sum of the person with a funds card, and 01/04/2009 is the start of the
    // second typed period in the form the print uses.
    for (const char *value : {"Форма АДВ-6-1", "Список застрахованных лиц", "Форма СЗВ-4-1",
                              "ИВАНОВ ИВАН", "КУЗНЕЦОВ ОЛЕГ", "9600.00", "01/04/2009"})
      EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
    // The list names each person as the person list shows them, and so does the person's form.
    size_t names = 0;
    // Each search starts one position after the last hit, so the loop counts every occurrence.
    // Exactly two are expected, one in the list and one in the form.
    for (size_t at = text.find("КУЗНЕЦОВ ОЛЕГ"); at != std::string::npos;
         at = text.find("КУЗНЕЦОВ ОЛЕГ", at + 1))
      ++names;
    EXPECT_EQ(names, 2u) << text;
  }

  {
    SCOPED_TRACE("stage: the statement's XML file, flat file and print");
    EXPECT_EQ(seen["advxml"],
              DocFolder() + "PFR-700-Y-2009-ORG-087-001-123456-DCK-00002-DPT-000000-DCK-00000.XML");
    EXPECT_EQ(seen["advflat"], DocFolder() + "12345600.002");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", seen["advxml"]}, out), 0) << out;
    // string() gives the text of the first matching element, here the accrued insurance sum of the
    // statement.
    EXPECT_EQ(ToolRun({"xmllint", "--xpath",
                       "string(//ВЕДОМОСТЬ_УПЛАТЫ/НачисленияЗаПериод/Страховые)", seen["advxml"]},
                      out),
              0);
    EXPECT_EQ(out, "11100.00\n");
    const std::string flat = FileBytes(seen["advflat"]);
    // "ЗКНЦ" in code page 866 with the debt at the end of 2009.
    EXPECT_NE(flat.find("\"\x87\x8A\x8D\x96\",2009,11100.00,7200.00,0.00\r\n"), std::string::npos);
    const std::string print = DocFolder() + "0002AD11.rtf";
    ASSERT_TRUE(opener.WasOpened(print));
    EXPECT_EQ(TOffice::Sheets(print), 1);
    const std::string text = TOffice::Text(print);
    // The sums are searched for without their decimals, so the check does not depend on how the
    // print writes them.
    for (const char *value : {"Форма АДВ-11", "087-001-123456", "Пачка: 2", "11100", "7200"})
      EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
  }

  {
    SCOPED_TRACE("stage: Rekv.LXB and Pachki.LXB read back");
    const auto rekv = FixtureCardRead(DocFolder() + "Rekv.LXB", "Реквизиты и параметры");
    // The parameters follow the packs: ПАЧ holds the last number, 2. СТ1 is kept as the text
    // 01.01.2009, while the dates of periods are stored as 20090101.
    EXPECT_EQ(rekv.count("ПАЧ") ? rekv.at("ПАЧ") : "-", "2");
    EXPECT_EQ(rekv.count("ГОД") ? rekv.at("ГОД") : "-", "2009");
    EXPECT_EQ(rekv.count("ПЕР") ? rekv.at("ПЕР") : "-", "4");
    EXPECT_EQ(rekv.count("СТ1") ? rekv.at("СТ1") : "-", "01.01.2009");
    const std::string pachki = DocFolder() + "Pachki.LXB";
    const auto first = FixtureCardRead(pachki, "1", "ПАЧ"),
               second = FixtureCardRead(pachki, "2", "ПАЧ");
    EXPECT_EQ(first.count("ФРМ") ? first.at("ФРМ") : "-", "СЗВ-4-1");
    EXPECT_EQ(first.count("КАТ") ? first.at("КАТ") : "-", "НР");
    EXPECT_EQ(first.count("СВД") ? first.at("СВД") : "-", "ИСХД");
    EXPECT_EQ(second.count("ФРМ") ? second.at("ФРМ") : "-", "АДВ-11");
  }

  {
    SCOPED_TRACE("stage: 1Spis.LXB read back");
    // The leading digit of the file name is the pack number: 1Spis.LXB holds the persons of pack
    // 1, 2Adv.LXB the statement of pack 2.
    const std::string spis = DocFolder() + "1Spis.LXB";
    const auto typed = FixtureCardRead(spis, "ИВАНОВ", "ФАМ");
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(typed.at("ИМЯ"), "ИВАН");
    EXPECT_EQ(typed.at("ССЧ"), "1500.00");
    EXPECT_EQ(typed.at("СНЧ"), "0.00");
    EXPECT_EQ(typed.at("РГН"), "ТУЛА");
    EXPECT_EQ(typed.count("ОТЧ"), 0u);
    // The map of a card has room for one value per key, so repeated fields are read through
    // FixtureCardItems, which finds the card by its К.
    const std::string code = typed.at("К");
    EXPECT_EQ(FixtureCardItems(spis, code, "С1"),
              (std::vector<std::string>{"20090101", "20090401"}));
    // The items of С1 and С2 pair up by position: 20090101 to 20090331, then 20090401 to 20091231.
    // Blank items come back as one space, so the lists keep one item for each period.
    EXPECT_EQ(FixtureCardItems(spis, code, "С2"),
              (std::vector<std::string>{"20090331", "20091231"}));
    EXPECT_EQ(FixtureCardItems(spis, code, "СДк"), (std::vector<std::string>{" ", " "}));
    // Born in 1970: 8% and 6% of 120000 by the rates book of 2009.
    const auto kuznetsov = FixtureCardRead(spis, "КУЗНЕЦОВ", "ФАМ");
    ASSERT_FALSE(kuznetsov.empty());
    EXPECT_EQ(kuznetsov.at("ССЧ"), "9600.00");
    EXPECT_EQ(kuznetsov.at("СНЧ"), "7200.00");
    // The open end of the second imported period also reads back as a space and is not filled with
    // the end of the year.
    EXPECT_EQ(FixtureCardItems(spis, kuznetsov.at("К"), "С2"),
              (std::vector<std::string>{"20090630", " "}));
    const auto sidorova = FixtureCardRead(spis, "СИДОРОВА", "ФАМ");
    ASSERT_FALSE(sidorova.empty());
    EXPECT_EQ(sidorova.at("ССЧ"), "0.00");
    EXPECT_EQ(sidorova.at("СТ"), "РКС");
  }

  {
    SCOPED_TRACE("stage: 2Adv.LXB read back");
    const std::string adv = DocFolder() + "2Adv.LXB";
    // A list of one item proves both the value and that the field is not repeated. The sums of the
    // statement are stored without decimals, 11100, unlike the 9600.00 of the person cards.
    const auto items = [&](const char *Key) { return FixtureCardItems(adv, "АДВ-11", Key); };
    EXPECT_EQ(items("ЧСЛ"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(items("ДАТ"), (std::vector<std::string>{"20091231"}));
    EXPECT_EQ(items("Т2П"), (std::vector<std::string>{"Р"}));
    EXPECT_EQ(items("Т2С"), (std::vector<std::string>{"11100"}));
    EXPECT_EQ(items("Т2Н"), (std::vector<std::string>{"7200"}));
    EXPECT_EQ(items("Т4Г"), (std::vector<std::string>{"2009"}));
    EXPECT_EQ(items("Т4С"), (std::vector<std::string>{"11100"}));
  }
}

} // namespace
