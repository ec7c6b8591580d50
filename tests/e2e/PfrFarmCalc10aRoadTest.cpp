// The road of the RSV-2 calculation of farm heads, 2010 form: a fresh data folder, the starter
// kind, the head of the household as a person's card, a document opened from the register in
// PfrFarmCalc10a. The user enters two periods of activity, presses 110 (closing its report) and
// 130 to 150, types the 2009 debt and presses 520 and 530, fills the personal-record page by
// its buttons and saves; the card and the register's values are read back. Opened again, it is
// written as its calculation file, its SZV-6-1 pack and its ADV-6-2 inventory; opened once more,
// it prints its four-page calculation and its SZV-6 page the ADV-6-3, SZV-6-1 and ADV-6-2 forms
// to the viewer. The register
// offers no kind change: no newer module converts this form.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "tests/e2e/RoadFixture.h"

#include "platform/os/OsPath.h"
#include "testkit/Office.h"

#include <QLineEdit>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const CalcWindow = "FormMain";
const char *const DocName = "РСВ-2 за 2011 год";

class PfrFarmCalc10aRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const {
    const std::string name = DocCardField(DocName, "ДК");
    return name == "-" ? std::string() : Work + "Data/" + StrCharReplace(name, '\\', '/') + "/";
  }
  std::vector<std::string> Items(const std::string &Key) const {
    return FixtureCardItems(DocFolder() + "Main.LXB", "Основные", Key);
  }
  static std::string Text(QDialog *F, const std::string &Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
  // The head of the household as a person's card, chosen.
  void HeadOfHouseholdChoose() {
    SCOPED_TRACE("stage: the head's card added and chosen");
    User()
        .In(OrgsWindow)
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnCardAdd");
          ClickButton(w, "BitBtnOK");
        })
        .In(OrgAdd)
        .Then([](QDialog *c) {
          ClickButton(c, "RadioGroupFace1");
          const std::pair<const char *, const char *> typed[] = {
              {"EditName", "Сидоров С.С."}, {"EditFName", "Сидоров"},
              {"EditFName1", "Семен"},      {"EditFName2", "Семенович"},
              {"EditINN", "500100732259"},  {"EditRNIP", "087-001-000123"},
              {"EditOKVED", "01.11"},       {"EditPFN", "112-233-445 95"},
              {"EditBorn", "20.03.1962"}};
          for (const auto &[name, text] : typed)
            TypeInto(c, name, text);
          ClickButton(c, "BitBtnOK");
        });
    ClickButton(Lord.get(), "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  static void PeriodAdd(TScriptedUser &User, const char *Begin, const char *End) {
    User.In("FormSmallPeriod").Then([Begin, End](QDialog *d) {
      TextSet(ChildNamed(d, "EditDateBegin"), Begin);
      TextSet(ChildNamed(d, "EditDateEnd"), End);
      ClickButton(d, "BitBtnOK");
    });
  }
};

TEST_F(PfrFarmCalc10aRoadTest, CalculationOfTwoPeriodsSavedAndItsKindKept) {
  DocTyped = {{"EditYear", "2011"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrFarmCalc10a"));
  ASSERT_NO_FATAL_FAILURE(HeadOfHouseholdChoose());
  std::string proposed;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(
      DocName,
      [&](TScriptedUser &User) {
        User.In(CalcWindow).Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrfarmcalc10a");
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-000123");
          EXPECT_EQ(Text(f, "EditYear"), "2011");
          EXPECT_EQ(Text(f, "EditNamePlat0"), "Сидоров");
          const std::pair<const char *, const char *> typed[] = {{"EditNumTFOMS", "45000123"},
                                                                 {"EditOGRNIP", "304500116000157"},
                                                                 {"EditOKATO", "46228501000"},
                                                                 {"EditNumTel", "8-495-1234567"},
                                                                 {"EditPach", "1"}};
          for (const auto &[name, text] : typed)
            TypeInto(f, name, text);
          // Left, the pack number is padded to its five digits.
          EditExitRun(static_cast<QLineEdit *>(ChildNamed(f, "EditPach")));
          EXPECT_EQ(Text(f, "EditPach"), "00001");
          ClickButton(f, "PanelR21LxMasterBitBtnAdd");
          ClickButton(f, "PanelR21LxMasterBitBtnAdd");
          ClickButton(f, "Button110_2");
          for (const char *row : {"130", "140", "150"})
            ClickButton(f, std::string("Button") + row + "_2");
          TypeInto(f, "Edit510_3", "1000.00");
          TypeInto(f, "Edit510_4", "0.01");
          ClickButton(f, "Button520_2");
          ClickButton(f, "Button530_2");
          for (const char *b : {"Button1", "Button2", "ButtonPachADV62", "ButtonPachSZV61"})
            ClickButton(f, b);
          EXPECT_EQ(Text(f, "EditSU"), "11258.00");
          ClickButton(f, "BitBtnOK");
        });
        // The first period as proposed, cut at June; the second typed.
        User.In("FormSmallPeriod").Then([&proposed](QDialog *d) {
          proposed = Text(d, "EditDateBegin") + "-" + Text(d, "EditDateEnd");
          TextSet(ChildNamed(d, "EditDateEnd"), "30.06.2011");
          ClickButton(d, "BitBtnOK");
        });
        PeriodAdd(User, "01.09.2011", "31.12.2011");
        User.In("Выполнен расчет...").Answer(mrOK);
      },
      true));
  EXPECT_EQ(proposed, "01.01.2011-31.12.2011");
  {
    SCOPED_TRACE("stage: the card and the register's values");
    ASSERT_FALSE(DocFolder().empty());
    auto card = FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
    // Ten whole months of 2011 for a head born before 1967.
    const std::pair<const char *, const char *> stored[] = {
        {"NumTFOMS", "45000123"}, {"110_3", "11258.00"},    {"110_4", "0.00"},
        {"110_5", "1342.30"},     {"110_6", "866.00"},      {"130_3", "11258.00"},
        {"140_6", "866.00"},      {"150_3", "0.00"},        {"510_4", "0.01"},
        {"520_3", "1000.00"},     {"530_3", "0.00"},        {"SN", "11258.00"},
        {"NU", "0.00"},           {"Pach", "00001"},        {"PachADV62", "00002"},
        {"PachSZV61", "00003"},   {"Doc", "ПАСПОРТ РОССИИ"}};
    for (const auto &[key, value] : stored)
      EXPECT_EQ(card[key], value) << key;
    EXPECT_EQ(Items("П21_Д1"), (std::vector<std::string>{"20110101", "20110901"}));
    EXPECT_EQ(Items("П21_Д2"), (std::vector<std::string>{"20110630", "20111231"}));
    EXPECT_EQ(DocCardField(DocName, "ДН"), "3");
  }
  std::string calc, szv61, adv62;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow).Then([](QDialog *f) {
      ClickButton(f, "BitBtnFile");
      ClickButton(f, "BitBtnSZV61Xml");
      ClickButton(f, "BitBtnADV62Xml");
      ClickButton(f, "BitBtnCancel");
    });
    PfrFileSave(User, calc);
    PfrFileSave(User, szv61, "SZV61Xml");
    PfrFileSave(User, adv62, "ADV62Xml");
  }));
  {
    SCOPED_TRACE("stage: the three files");
    const std::string head = DocFolder() + "PFR-700-Y-2011-ORG-087-001-000123-DCK-";
    EXPECT_EQ(calc, head + "00001-DPT-000000-DCK-00000.XML");
    EXPECT_EQ(szv61, head + "00003-DPT-000000-DCK-00000.XML");
    EXPECT_EQ(adv62, head + "00002-DPT-000000-DCK-00000.XML");
    const std::pair<std::string, std::vector<const char *>> parts[] = {
        {calc,
         {"<РегистрационныйНомерТФОМС>45000123</РегистрационныйНомерТФОМС>",
          "<КоличествоПериодов>2</КоличествоПериодов>",
          "<СтраховыеВзносыТФОМС>866.00</СтраховыеВзносыТФОМС>",
          "<КодСтроки>510</КодСтроки>\r\n<ОПСстраховаяЧасть>1000.00</ОПСстраховаяЧасть>"}},
        {szv61,
         {"<ВидФормы>СЗВ-6-1</ВидФормы>", "<Начислено>11258</Начислено>",
          "<НомерСтроки>2</НомерСтроки>\r\n<ДатаНачалаПериода>01.09.2011</ДатаНачалаПериода>"}},
        {adv62,
         {"<ТипСтрокиОсведениях>ПО СТРАХОВАТЕЛЮ</ТипСтрокиОсведениях>",
          "<ИмяФайла>PFR-700-Y-2011-ORG-087-001-000123-DCK-00003-DPT-000000-DCK-00000.XML"}}};
    for (const auto &[file, wanted] : parts) {
      const std::string text = FileBytes(file);
      for (const char *part : wanted)
        EXPECT_NE(text.find(part), std::string::npos) << file << ": " << part;
      std::string out;
      EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
    }
  }
  {
    SCOPED_TRACE("stage: the calculation and the SZV-6 page's three prints handed to the viewer");
    // The launcher hands its viewer to the plug-in; this one notes the file it is given.
    ArgsNoterWrite(Work, "viewer");
    Lord->IniMUse->ViewerProgram = Work + "viewer";
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(CalcWindow).Then([](QDialog *f) {
        for (const char *b : {"BitBtnPrint", "BitBtnADV63", "BitBtnSZV61", "BitBtnADV62"})
          ClickButton(f, b);
        ClickButton(f, "BitBtnCancel");
      });
    }));
    const std::string calc = DocFolder() + "FSS4.RTF", adv63 = DocFolder() + "ADV63.rtf",
                      szv6 = DocFolder() + "0003SZV6.rtf", adv62 = DocFolder() + "ADV62.rtf";
    const std::string shown = OsNativePath(calc) + "\n" + OsNativePath(adv63) + "\n" +
                              OsNativePath(szv6) + "\n" + OsNativePath(adv62) + "\n";
    EXPECT_TRUE(QTest::qWaitFor([&] { return FileBytes(Work + "started") == shown; }, 10000))
        << FileBytes(Work + "started");
    const std::pair<std::string, std::vector<std::string>> prints[] = {
        {calc,
         {"Форма РСВ-2 ПФР", "Сидоров Семен Семенович", "Раздел 1.", "01.01.2011", "30.06.2011",
          "01.09.2011", "31.12.2011", "Итого выплат", "Раздел 3.", "1000.00",
          "Достоверность и полноту сведений"}},
        {adv63, {"Форма АДВ-6-3", "087-001-000123", "Календарного года", "2011", "11258.00"}},
        {szv6,
         {"Список застрахованных лиц", "Сидоров Семен Семенович", "Форма СЗВ-6-1", "112-233-445 95",
          "11258.00", "Период работы:", "01.01.2011", "30.06.2011", "01.09.2011", "31.12.2011"}},
        {adv62,
         {"Форма АДВ-6-2", "087-001-000123", "11258.00",
          "PFR-700-Y-2011-ORG-087-001-000123-DCK-00003-DPT-000000-DCK-00000",
          "Итого по страхователю", "11258"}}};
    // The calculation's four pages; the list and the head's form; each inventory a sheet.
    const std::map<std::string, int> sheets = {{calc, 4}, {adv63, 1}, {szv6, 2}, {adv62, 1}};
    for (const auto &[file, wanted] : prints) {
      EXPECT_EQ(TOffice::Sheets(file), sheets.at(file)) << file;
      EXPECT_EQ(TextsMissingInOrder(TOffice::Text(file), wanted), "") << file;
    }
  }
  {
    SCOPED_TRACE("stage: the kind kept");
    // The kind names no change module, so the register offers no change.
    DocumentCard([](QDialog *c) {
      EXPECT_FALSE(ChildNamed(c, "BitBtnVeveChange")->isEnabled());
      ClickButton(c, "BitBtnOK");
    });
    ClickButton(Lord.get(), "BitBtnDoc");
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrFarmCalc10a");
  }
}

} // namespace
