// The road of the SZV-6-1/6-2 records of the 2010 form: a fresh data folder, the starter
// kind, an insurer, a new document opened from the register in PersRecords6_10a. The user
// reads the warning, types the parameters and the ADV-6-2 sums, opens the report, adds an
// SZV-6-1 pack of category НР, enters a person with his period of service and his sums and saves,
// prints the pack's forms (after its check) and the ADV-6-2 inventory, both read back through
// LibreOffice; the pack card gets the list's totals, Rekv.LXB, Pachki.LXB and 00013Spis.LXB read
// back as entered, and the register keeps the number the plug-in gave back. In the register the
// user then writes the ADV-6-2 file (read by xmllint under its prescribed name) and runs "След.
// период": the person's outgoing debt becomes his incoming one, his current sums and period
// are gone, and the pack card takes the new totals.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/PacksRoadSteps.h"
#include "tests/e2e/RoadFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "СЗВ-6-1 за 2012 год";

class PersRecords6RoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
};

TEST_F(PersRecords6RoadTest, APackOfTheYearWithAPersonFromTheRegister) {
  DocTyped = {{"EditYear", "2012"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PersRecords6_10a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-szv6-orgs"));

  std::map<std::string, std::string> seen, packEntered, personEntered;
  std::vector<std::string> boxes;
  TOpenerStandIn opener;
  std::string advFile, nextQuestion, nextDone;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("Внимание!").Then([&boxes](QDialog *d) {
      boxes.push_back(BoxText(d));
      d->done(mrOK);
    });
    User.In("FormRekv").Then([&](QDialog *f) {
      for (const char *name : {"EditRNR", "EditINN", "EditYear", "EditName"})
        seen[name] = EditText(f, name);
      // A new card opens on the first quarter; the year is ticked.
      seen["quarter ticked"] =
          static_cast<QCheckBox *>(ChildNamed(f, "CheckBox3"))->isChecked() ? "1" : "0";
      static_cast<QCheckBox *>(ChildNamed(f, "CheckBox12"))->click();
      // The 2010 pack number is kept as typed: the user types its five digits.
      TypeInto(f, "EditPach", "00012");
      TypeInto(f, "EditSN", "3000.00");
      TypeInto(f, "EditSU", "1500.00");
      SaveScreenshot(f, "e2e-szv6-rekv");
      User.In("FormKard").Then([&](QDialog *k) {
        User.In("FormKardJob").Then([&](QDialog *j) {
          auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
          e.ComboBoxSv->setCurrentIndex(0);
          e.ComboBoxFr->setCurrentIndex(e.ComboBoxFr->findText(CpToQt("СЗВ-6-1")));
          User.In("Категории (2012 год)").Then([](QDialog *c) {
            static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
            ClickButton(c, "BitBtnOK");
          });
          ClickButton(j, "ButtonKt");
          seen["category"] = TextOf(e.EditKt);
          seen["pack"] = TextOf(e.EditPach);
          ClickButton(j, "BitBtnOK");
        });
        ClickButton(k, "BitBtnAdd");
        User.In("FormSpis").Then([&](QDialog *s) {
          User.In("FormSpisJob").Then([&](QDialog *e) {
            TypeInto(e, "EditFio", "ПЕТРОВ");
            TypeInto(e, "EditIm", "ПЕТР");
            TypeInto(e, "EditOt", "ПЕТРОВИЧ");
            TypeInto(e, "EditPFN", "112-233-445 95");
            TypeInto(e, "EditSct", "2000.00");
            TypeInto(e, "EditUct", "1000.00");
            User.In("Адрес физического лица").Then([](QDialog *a) {
              TypeInto(a, "EditRegionName", "ТУЛЬСКАЯ");
              TypeInto(a, "EditCityName", "ТУЛА");
              TypeInto(a, "EditStreetName", "ЛЕНИНА");
              TypeInto(a, "EditHouse", "5");
              ClickButton(a, "BitBtnOK");
            });
            ClickButton(e, "ButtonARus");
            User.In("FormPeriod").Then([](QDialog *p) {
              TypeInto(p, "EditStart", "01.10.2012");
              TypeInto(p, "EditFinish", "31.12.2012");
              ClickButton(p, "BitBtnOK");
            });
            ClickButton(e, "PanelStagLxMasterBitBtnAdd");
            SaveScreenshot(e, "e2e-szv6-person");
            ClickButton(e, "BitBtnOK");
          });
          ClickButton(s, "BitBtnAdd");
          ClickButton(s, "BButtonRTF"); // the pack's forms, after its check
          ClickButton(s, "BitBtnCancel");
        });
        ClickButton(k, "BitBtnOK");
        ClickButton(k, "BButtonRTF");
        // As entered, before the next period changes them.
        packEntered = FirstCard(DocFolder() + "Pachki.LXB",
                                {"ПАЧ", "ФРМ", "СВД", "КАТ", "КОЛ", "СНЧ", "СУП"});
        personEntered = FirstCard(DocFolder() + "00013Spis.LXB",
                                  {"ФАМ", "ИМЯ", "ОТЧ", "СРН", "С1", "С2", "ССЧ"});
        PfrFileSave(User, advFile, "ADV62Xml");
        ClickButton(k, "BitBtnXml");
        User.In("FormSpis")
            .Wait()
            .In("Внимание!")
            .Then([&](QDialog *b) {
              nextQuestion = BoxText(b);
              ClickButton(b, "OK2Button");
            })
            .In("Сообщение")
            .Then([&](QDialog *b) {
              nextDone = BoxText(b);
              b->done(mrOK);
            });
        ClickButton(k, "BitBtnNext");
        ClickButton(k, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnOK");
    });
  }));
  EXPECT_EQ(seen["EditRNR"], "087-001-123456");
  EXPECT_EQ(seen["EditINN"], "7707083893");
  EXPECT_EQ(seen["EditYear"], "2012");
  EXPECT_EQ(seen["quarter ticked"], "1");
  EXPECT_EQ(seen["category"], "НР");
  EXPECT_EQ(seen["pack"], "00013");
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].find("(512000 руб. для 2012 года)"), std::string::npos) << boxes[0];
  ASSERT_FALSE(DocFolder().empty());

  SCOPED_TRACE("stage: the files read back");
  const auto rekv = FixtureCardRead(DocFolder() + "Rekv.LXB", "Реквизиты и параметры");
  for (const auto &[key, value] : std::map<std::string, std::string>{{"ГОД", "2012"},
                                                                     {"ПЕР", "12"},
                                                                     {"ПАЧ", "00012"},
                                                                     {"СН", "3000.00"},
                                                                     {"СУ", "1500.00"},
                                                                     {"РНР", "087-001-123456"}})
    EXPECT_EQ(rekv.count(key) ? rekv.at(key) : "<none>", value) << key;
  const auto &pack = packEntered;
  ASSERT_FALSE(pack.empty());
  EXPECT_EQ(pack.at("ПАЧ"), "00013");
  EXPECT_EQ(pack.at("ФРМ"), "СЗВ-6-1");
  EXPECT_EQ(pack.at("СВД"), "исходные");
  EXPECT_EQ(pack.at("КАТ"), "НР");
  // The list's totals on the pack card.
  EXPECT_EQ(pack.at("КОЛ"), "1");
  EXPECT_EQ(pack.at("СНЧ"), "2000.00");
  EXPECT_EQ(pack.at("СУП"), "1000.00");
  const auto &person = personEntered;
  ASSERT_FALSE(person.empty());
  EXPECT_EQ(person.at("ФАМ"), "ПЕТРОВ");
  EXPECT_EQ(person.at("СРН"), "112-233-445 95");
  EXPECT_EQ(person.at("С1"), "20121001"); // the year's last quarter
  EXPECT_EQ(person.at("С2"), "20121231");
  EXPECT_EQ(person.at("ССЧ"), "2000.00");

  SCOPED_TRACE("stage: the pack's forms and the ADV-6-2 print");
  // A report of 2012 marks its year in the quarterly row; the row of 2010 stays empty.
  const std::vector<std::string> year = {
      "I квартал", "I полугодие", "9 месяцев", "год:", "X", "Календарного года", "2012"};
  const std::string forms = DocFolder() + "0013SZV6.rtf", inventory = DocFolder() + "ADV62.rtf";
  EXPECT_TRUE(opener.WasOpened(forms));
  EXPECT_TRUE(opener.WasOpened(inventory));
  // The list of persons and the one person's form; the inventory a sheet.
  EXPECT_EQ(TOffice::Sheets(forms), 2);
  EXPECT_EQ(TOffice::Sheets(inventory), 1);
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(TOffice::Text(forms)),
                              {{"1", "ПЕТРОВ ПЕТР ПЕТРОВИЧ"},
                               {"Форма СЗВ-6-1"},
                               {"Регистрационный номер в ПФР", "087-001-123456"},
                               {"ИНН", "7707083893"},
                               {"Код категории застрахованного лица", "НР"},
                               year,
                               {"Отчетный период 2010 года: I полугодие", "год:", "Тип сведений:"},
                               {"X", "- исходная"},
                               {"ПЕТРОВ ПЕТР ПЕТРОВИЧ", "112-233-445 95"},
                               {"2000.00", "1000.00"},
                               {"1", "01.10.2012", "31.12.2012"}}),
            "");
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(TOffice::Text(inventory)),
                              {{"Форма АДВ-6-2"},
                               {"Регистрационный номер в ПФР", "087-001-123456"},
                               year,
                               {"Отчетный период 2010 года: I полугодие",
                                "год:", "Сведения об исходных сведениях:"},
                               {"1", "НР", "2000.00", "1000.00"},
                               {"PFR-700-Y-2012-ORG-087-001-123456-DCK-00013-DPT-000000-DCK-00000"},
                               {"Итого по страхователю", "2000.00", "1000.00"}}),
            "");

  // Execute gave back the highest pack number as the document's number.
  EXPECT_EQ(DocCardField(DocName, "ДН"), "13");

  SCOPED_TRACE("stage: the ADV-6-2 file");
  const std::string prefix = "PFR-700-Y-2012-ORG-087-001-123456-DCK-";
  const std::string tail = "-DPT-000000-DCK-00000.XML";
  EXPECT_EQ(advFile, DocFolder() + prefix + "00012" + tail);
  std::string lint;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", advFile}, lint), 0) << advFile << lint;
  EXPECT_EQ(FileBytes(advFile).rfind("<?xml version=\"1.0\" encoding=\"Windows-1251\" ?>\r\n", 0),
            0u);
  const std::string first = "//СведенияОбИсходныхСведениях[1]/";
  for (const auto &[path, value] : std::map<std::string, std::string>{
           {"string(//НазваниеПрограммы)", "ТОЛМ: PERSRECORDS6_10A"},
           {"string(//Версия)", "2013.03.29"},
           {"string(//ФайлПФР/ИмяФайла)", prefix + "00012" + tail},
           {"string(//НомерПачки/Основной)", "00012"},
           {"string(//Страхователь/РегистрационныйНомер)", "087-001-123456"},
           {"string(//ОтчетныйПериод/Год)", "2012"},
           {"string(//ЧислоИсходныхПачек)", "1"},
           {"string(//ЧислоКорректирующихПачек)", "0"},
           {"string(" + first + "ИмяФайла)", prefix + "00013" + tail},
           {"string(" + first + "КодКатегории)", "НР"},
           {"string(" + first + "СуммаВзносовНаСтраховую/Начислено)", "2000.00"},
           {"string(" + first + "СуммаВзносовНаСтраховую/Уплачено)", "1000.00"},
           {"string(" + first + "КоличествоЗЛ)", "1"},
       })
    EXPECT_EQ(XmlPathOf(advFile, path), Utf8(value)) << path;

  SCOPED_TRACE("stage: the next period");
  EXPECT_NE(nextQuestion.find("по пачке 00013: \"исходные\"-\"НР\"."), std::string::npos)
      << nextQuestion;
  EXPECT_NE(nextDone.find("то можно приступать"), std::string::npos) << nextDone;
  const auto prepared = FirstCard(DocFolder() + "00013Spis.LXB",
                                  {"ФАМ", "СРН", "С1", "ДСЧ", "ССЧ", "УСЧ", "уСЧ", "дСЧ"});
  ASSERT_FALSE(prepared.empty());
  for (const auto &[key, value] : std::map<std::string, std::string>{{"ФАМ", "ПЕТРОВ"},
                                                                     {"СРН", "112-233-445 95"},
                                                                     {"С1", ""},
                                                                     {"ДСЧ", "1000.00"},
                                                                     {"ССЧ", "0.00"},
                                                                     {"УСЧ", "0.00"},
                                                                     {"уСЧ", "0.00"},
                                                                     {"дСЧ", "0.00"}})
    EXPECT_EQ(prepared.at(key), value) << key;
  const auto after = FirstCard(DocFolder() + "Pachki.LXB", {"ПАЧ", "КОЛ", "СНЧ", "СУП"});
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.at("ПАЧ"), "00013");
  EXPECT_EQ(after.at("КОЛ"), "1");
  EXPECT_EQ(after.at("СНЧ"), "0.00");
  EXPECT_EQ(after.at("СУП"), "0.00");
  // The parameters are the report's: the next period leaves them.
  EXPECT_EQ(FixtureCardRead(DocFolder() + "Rekv.LXB", "Реквизиты и параметры").at("СН"), "3000.00");
}

} // namespace
