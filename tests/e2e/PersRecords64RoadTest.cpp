// The road of the 2013 personal records: a fresh data folder, the starter kind, an insurer,
// a new document opened from the register in PersRecords64_13a. The user fills the
// parameters and opens the report, adds an SZV-6-4 pack (its category chosen through the
// reference books' stand-in), opens it, adds a person with a service period and the
// calculation of the quarter, and saves; Rekv.LXB, Pachki.LXB and the person card read back
// as entered, and the register keeps the number the plug-in gave back. In the person list the
// user writes the pack's file, its forms and its ADV-6-5 inventory; in the register the ADV-6-2
// inventory's file and print: the files read by xmllint under their prescribed names and held
// against their golden files, the prints by LibreOffice.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/PacksRoadSteps.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QTableWidget>
#include <algorithm>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "СЗВ-6-4 за 1 квартал";

class PersRecords64RoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
};

TEST_F(PersRecords64RoadTest, APackWithAPersonFromTheRegisterSavedAndReadBack) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PersRecords64_13a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-szv64-orgs"));

  TOpenerStandIn opener;
  std::map<std::string, std::string> seen;
  std::vector<std::string> boxes;
  std::string packFile, advFile;
  const auto box = [&boxes](TScriptedUser &User, const char *Caption, int Result) {
    User.In(Caption).Then([&boxes, Result](QDialog *d) {
      boxes.push_back(BoxText(d));
      d->done(Result);
    });
  };
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    box(User, "Внимание!", mrOK); // the limit of the base
    User.In("FormRekv").Then([&](QDialog *f) {
      for (const char *name : {"EditRNR", "EditINN", "EditKPP", "EditYear", "EditName"})
        seen[name] = EditText(f, name);
      TypeInto(f, "EditPach", "7");
      // The inventory's requisites as the golden file holds them.
      TypeInto(f, "EditDate", "15.04.2013");
      TypeInto(f, "EditForma", "ооо");
      TypeInto(f, "EditName", "Ромашка & <Лютик>");
      TypeInto(f, "EditShortName", "Ромашка");
      TypeInto(f, "EditSN", "1000.00");
      SaveScreenshot(f, "e2e-szv64-rekv");
      User.In("FormKard").Then([&](QDialog *k) {
        User.In("FormKardJob").Then([&](QDialog *j) {
          auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
          e.ComboBoxSv->setCurrentIndex(0);
          e.ComboBoxFr->setCurrentIndex(e.ComboBoxFr->findText(CpToQt("СЗВ-6-4")));
          e.ComboBoxDg->setCurrentIndex(0);
          User.In("Категории (2013 год)").Then([](QDialog *c) {
            static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
            ClickButton(c, "BitBtnOK");
          });
          ClickButton(j, "ButtonKt");
          seen["category"] = TextOf(e.EditKt);
          seen["pack"] = TextOf(e.EditPach);
          ClickButton(j, "BitBtnOK");
        });
        ClickButton(k, "BitBtnAdd");
        User.In("FormNova").Then([&](QDialog *s) {
          User.In("FormNovaJob").Then([&](QDialog *e) {
            TypeInto(e, "EditFio", "ИВАНОВ");
            TypeInto(e, "EditIm", "ИВАН");
            TypeInto(e, "EditOt", "ИВАНОВИЧ");
            TypeInto(e, "EditPFN", "112-233-445 95");
            User.In("FormPeriod").Then([](QDialog *p) {
              TypeInto(p, "EditStart", "01.01.2013");
              TypeInto(p, "EditFinish", "31.03.2013");
              ClickButton(p, "BitBtnOK");
            });
            ClickButton(e, "PanelStagLxMasterBitBtnAdd");
            for (const auto &[edit, value] :
                 std::map<const char *, const char *>{{"EditCalcSum1", "10000.00"},
                                                      {"EditCalcSum2", "10000.00"},
                                                      {"EditCalcSum3", "10000.00"}})
              TypeInto(e, edit, value);
            ClickButton(e, "BitBtnSumToStdUxx");
            ClickButton(e, "ButtonCalcQ");
            ClickButton(e, "ButtonCalcY");
            ClickButton(e, "ButtonCalc");
            seen["calc"] = EditText(e, "EditSQ");
            ClickButton(e, "BitBtnMoveSN");
            ClickButton(e, "BitBtnOK");
          });
          ClickButton(s, "BitBtnAdd");
          PfrFileSave(User, packFile, "NovaXml");
          ClickButton(s, "BitBtnXml");
          ClickButton(s, "BButtonRTF");
          User.In("FormAdv65").Then([](QDialog *a) {
            TypeInto(a, "Edit5", "  Справка о стаже ");
            TypeInto(a, "Edit4", " 2 ");
            ClickButton(a, "BButtonRTF");
            ClickButton(a, "BitBtnCancel");
          });
          ClickButton(s, "BitBtnADV65");
          ClickButton(s, "BitBtnPrnVed");
          ClickButton(s, "BitBtnCancel");
        });
        ClickButton(k, "BitBtnOK");
        PfrFileSave(User, advFile, "ADV62Xml");
        ClickButton(k, "BitBtnXml");
        ClickButton(k, "BButtonRTF");
        ClickButton(k, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnOK");
    });
  }));
  EXPECT_EQ(seen["EditRNR"], "087-001-123456");
  EXPECT_EQ(seen["EditINN"], "7707083893");
  EXPECT_EQ(seen["EditYear"], "2013");
  EXPECT_EQ(seen["category"], "НР");
  EXPECT_EQ(seen["pack"], "00008");
  // 16 per cent of the quarter's 30000.00 for the insurance part of category НР in 2013.
  EXPECT_EQ(seen["calc"], "4800.00");
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].find("(568000 руб. для 2013 года)"), std::string::npos) << boxes[0];
  ASSERT_FALSE(DocFolder().empty());

  SCOPED_TRACE("stage: the files read back");
  const auto rekv = FixtureCardRead(DocFolder() + "Rekv.LXB", "Реквизиты и параметры");
  for (const auto &[key, value] : std::map<std::string, std::string>{{"ГОД", "2013"},
                                                                     {"ПЕР", "3"},
                                                                     {"ПАЧ", "00007"},
                                                                     {"СН", "1000.00"},
                                                                     {"РНР", "087-001-123456"}})
    EXPECT_EQ(rekv.count(key) ? rekv.at(key) : "<none>", value) << key;
  const auto pack =
      FirstCard(DocFolder() + "Pachki.LXB", {"ПАЧ", "ФРМ", "СВД", "КАТ", "КОЛ", "ЧК", "СНЧ", "СН"});
  EXPECT_EQ(pack.at("ПАЧ"), "00008");
  EXPECT_EQ(pack.at("ФРМ"), "СЗВ-6-4");
  EXPECT_EQ(pack.at("СВД"), "исходные");
  EXPECT_EQ(pack.at("КАТ"), "НР");
  EXPECT_EQ(pack.at("КОЛ"), "1");
  EXPECT_EQ(pack.at("ЧК"), "30000.00");
  EXPECT_EQ(pack.at("СНЧ"), seen["calc"]);
  EXPECT_EQ(pack.at("СН"), "1000.00"); // the report's sums on an initial pack
  const auto person = FirstCard(DocFolder() + "00008Spis.LXB",
                                {"ФАМ", "ИМЯ", "ОТЧ", "СРН", "С1", "С2", "ЧК", "ССЧ"});
  EXPECT_EQ(person.at("ФАМ"), "ИВАНОВ");
  EXPECT_EQ(person.at("СРН"), "112-233-445 95");
  EXPECT_EQ(person.at("С1"), "20130101");
  EXPECT_EQ(person.at("С2"), "20130331");
  EXPECT_EQ(person.at("ЧК"), "30000.00");
  EXPECT_EQ(person.at("ССЧ"), seen["calc"]);

  SCOPED_TRACE("stage: the pack's file and forms, the inventory's file and print");
  const std::string prefix = "PFR-700-Y-2013-ORG-087-001-123456-DCK-";
  const std::string tail = "-DPT-000000-DCK-00000.XML";
  EXPECT_EQ(packFile, DocFolder() + prefix + "00008" + tail);
  EXPECT_EQ(advFile, DocFolder() + prefix + "00007" + tail);
  for (const std::string &file : {packFile, advFile}) {
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << file << out;
    EXPECT_EQ(FileBytes(file).rfind("<?xml version=\"1.0\" encoding=\"Windows-1251\" ?>\r\n"
                                    "<ФайлПФР>\r\n",
                                    0),
              0u)
        << file;
  }
  const std::map<std::string, std::string> packValues = {
      {"string(//НазваниеПрограммы)", "ТОЛМ: PERSRECORDS64_13A"},
      {"string(//Версия)", "2014.03.31"},
      {"string(//ИмяФайла)", prefix + "00008" + tail},
      {"string(//Фамилия)", "ИВАНОВ"},
  };
  for (const auto &[path, value] : packValues)
    EXPECT_EQ(XmlPathOf(packFile, path), Utf8(value)) << path;
  // Nothing in either file is dated or random: the date of the inventory is typed.
  const std::string golden = SourceFolder() + "/tests/e2e/data/" + prefix;
  EXPECT_EQ(FileBytes(packFile), FileBytes(golden + "00008" + tail));
  EXPECT_EQ(FileBytes(advFile), FileBytes(golden + "00007" + tail));
  const std::map<std::string, std::string> advValues = {
      {"string(//ЧислоИсходныхПачек)", "1"},
      {"string(//ЧислоКорректирующихПачек)", "0"},
      {"string(//СведенияОбИсходныхСведениях[1]/ИмяФайла)", prefix + "00008" + tail},
      {"string(//СведенияОбИсходныхСведениях[1]/КоличествоЗЛ)", "1"},
      {"string(//СведенияОбИсходныхСведениях[3]/ТипСтрокиОсведениях)", "ПО СТРАХОВАТЕЛЮ"},
      {"string(//СведенияОбИсходныхСведениях[3]/СуммаВзносовНаСтраховую/Начислено)", seen["calc"]},
      {"count(//СведенияОкорректирующихСведениях)", "0"},
  };
  for (const auto &[path, value] : advValues)
    EXPECT_EQ(XmlPathOf(advFile, path), Utf8(value)) << path;
  const std::string forms = DocFolder() + "0008_S64.rtf", inventory = DocFolder() + "ADV62.rtf";
  EXPECT_TRUE(opener.WasOpened(forms));
  EXPECT_TRUE(opener.WasOpened(inventory));
  const std::string formsText = TOffice::Text(forms);
  for (const char *value : {"ИВАНОВ", "112-233-445 95", "087-001-123456"})
    EXPECT_NE(formsText.find(value), std::string::npos) << value;
  // The list of persons, then a sheet a form.
  EXPECT_EQ(TOffice::Sheets(forms), 2);
  // The form's information types as this edition words them, a blank before the dash; its own
  // rows 56 twips left of the margin, the payments table's cells ending at the form's edges.
  const std::string formsRtf = FileBytes(forms);
  for (const char *type : {" - исходная\\cell", " - корректирующая\\cell", " - отменяющая\\cell"})
    EXPECT_NE(formsRtf.find(type), std::string::npos) << type;
  const std::vector<std::string> formsRows = RtfRowPlaces(formsRtf);
  EXPECT_NE(std::find(formsRows.begin(), formsRows.end(), "-56 28: 2268 3969 6804 9639"),
            formsRows.end())
      << ::testing::PrintToString(formsRows);
  // The pack's ADV-6-5 inventory names its documents in this edition's wording.
  const std::string packInventory = DocFolder() + "0008_A65.rtf";
  EXPECT_TRUE(opener.WasOpened(packInventory));
  std::string packInventoryText = TOffice::Text(packInventory);
  std::replace(packInventoryText.begin(), packInventoryText.end(), '\n', ' ');
  EXPECT_NE(packInventoryText.find("Сведения о начисленных и уплаченных страховых взносах на "
                                   "обязательное пенсионное страхование и страховом стаже "
                                   "застрахованного лица СЗВ-6-4"),
            std::string::npos)
      << packInventoryText;
  EXPECT_EQ(TOffice::Sheets(packInventory), 1);
  EXPECT_EQ(TOffice::Sheets(inventory), 1);

  SCOPED_TRACE("stage: the prints' layout");
  const auto styled = [](const std::string &Flat, const char *Text, const char *Property) {
    return OfficeRunStyled(Flat, Text, Property) ? std::string()
                                                 : std::string(Text) + ": " + Property;
  };
  const char *const arial = "style:font-name=\"Arial\"";
  // The forms: every text in Arial, the approval note at 5 pt to the left, the heads of the
  // blocks in bold, the service period's dates centred, the payments' first heads merged down.
  const std::string formsFlat = TOffice::Flat(forms);
  for (const auto &[text, property] : std::vector<std::pair<const char *, const char *>>{
           {"Форма СЗВ-6-4", arial},
           {"Фамилия", arial},
           {"Реквизиты страхователя:", "fo:font-weight=\"bold\""},
           {"Отчетный период:", "fo:font-weight=\"bold\""},
           {"Тип сведений:", "fo:font-weight=\"bold\""},
           {"01.01.2013", "fo:text-align=\"center\""},
           {"31.03.2013", "fo:text-align=\"center\""}})
    EXPECT_EQ(styled(formsFlat, text, property), "");
  EXPECT_NE(formsFlat.find("table:number-rows-spanned=\"2\""), std::string::npos);
  // The service period's cells stand at their top, not in the row's middle.
  EXPECT_TRUE(OfficeCellStyled(formsFlat, "01.01.2013", "style:family=\"table-cell\""));
  for (const char *date : {"01.01.2013", "31.03.2013"})
    EXPECT_FALSE(OfficeCellStyled(formsFlat, date, "style:vertical-align=\"middle\"")) << date;
  // ADV-6-5: Arial, the form's codes at 9 pt, the other documents' name underlined after its
  // label in one cell and their count, both trimmed; the contributions' totals to the right.
  const std::string packInventoryFlat = TOffice::Flat(packInventory);
  for (const auto &[text, property] : std::vector<std::pair<const char *, const char *>>{
           {"Форма АДВ-6-5", arial},
           {"Код по ОКУД", "fo:font-size=\"9pt\""},
           {"Справка о стаже", "style:text-underline-style=\"solid\""},
           {"2", "fo:font-weight=\"bold\""},
           {"4800.00", "fo:text-align=\"end\""}})
    EXPECT_EQ(styled(packInventoryFlat, text, property), "");
  EXPECT_NE(packInventoryFlat.find(Utf8("Иные входящие документы: </text:span><text:span")),
            std::string::npos);
  // ADV-6-2: Arial, its title in bold with its letters spaced.
  const std::string inventoryFlat = TOffice::Flat(inventory);
  for (const char *property : {arial, "fo:letter-spacing=", "fo:font-weight=\"bold\""})
    EXPECT_EQ(styled(inventoryFlat, "ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР", property),
              "");
  // The statement for internal control: landscape, Arial, the person and the period.
  const std::string statement = DocFolder() + "0008Ved.rtf";
  EXPECT_TRUE(opener.WasOpened(statement));
  const std::string statementFlat = TOffice::Flat(statement);
  EXPECT_EQ(OfficeLandscapeSections(statementFlat), 1u);
  const std::string statementText = TOffice::Text(statement);
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(statementText),
                              {{"Ведомость отчетного периода: 2013.03 по пачке: 00008"},
                               {"ИВАНОВ ИВАН ИВАНОВИЧ"},
                               {"(01.01.2013-31.03.2013)"}}),
            "")
      << statementText;
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(inventory));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Форма АДВ-6-2"},
                                      {"Регистрационный номер в ПФР", "087-001-123456"},
                                      {"I квартал", "X"},
                                      {"Сведения об исходных сведениях:"},
                                      {"1", "НР", seen["calc"]},
                                      {"Итого по страхователю", seen["calc"]}}),
            "");
  // Execute gave back the highest pack number as the document's number.
  EXPECT_EQ(DocCardField(DocName, "ДН"), "8");
}

} // namespace
