// The road of the RSV-1 calculation of 2014: a fresh data folder, the starter kind, an insurer,
// a document opened from the register in PfrCalc14a. The user fills the title, imports a 2.1
// block from the funds and personnel products' files, adds a 3.4 activity and a student, takes
// section 1 from the sections 2, adds a pack in 2.5.1, opens it with "Р&абота с пачкой" and
// saves; the card is read back. Opened again with edits left unsaved, "Пе&чать" hands
// "00000_R0.rtf" to the viewer and "Фа&йл" writes the 07.00 file, and a file window closed during
// its build saves nothing. Opened again, "Сл. &период" moves it from 12/2014 to 03/2015; "Изменить
// вид" makes it a 2015 calculation. A 2013 calculation of a kind whose change module is
// PfrCalc14a.dll converts.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/Register.h"
#include "framework/output/EFFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <sys/stat.h>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const CalcWindow = "FormMain";
const char *const DocName = "РСВ-1 за 2014 год";

class PfrCalc14aRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  std::vector<std::string> Items(const std::string &File, const std::string &Name) const {
    return FixtureCardItems(File, "Основные", Name);
  }
  // One person paid every month of 2014 under tariff 01, and the person's card.
  void ProductsLay() {
    for (const char *f : {"Vesk10/", "Vesk10/Data/", "Vesk10/Data/2014/", "Ordel/", "Ordel/Data/",
                          "Ordel/Data/2014/"})
      ASSERT_TRUE(OsFolderCreate(Install + f));
    TFundsPerson p;
    p.Code = "1";
    p.Tariff = "01";
    p.Months["ИТ"] = std::vector<std::string>(12, "60000");
    ASSERT_TRUE(DedUzavMake(Install + "Vesk10/Data/2014/DedUzav.LXB", {p}));
    ASSERT_TRUE(PersonnelMainMake(Install + "Ordel/Data/2014/Main.LXB",
                                  {{{"К", "1"}, {"ФН", "1"}, {"ФФ", "ИВАНОВ"}, {"ФИ", "ИВАН"}}}));
  }
  // A check's question answered "Оставить так", its text kept.
  static TScriptedUser::TStep Kept(std::vector<std::string> &Texts) {
    return [&Texts](QDialog *d) {
      Texts.push_back(BoxText(d));
      d->done(mrCancel);
    };
  }
  static std::string Text(QDialog *F, const std::string &Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
};

TEST_F(PfrCalc14aRoadTest, CalculationFilledSavedMovedAndConverted) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc14a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-pfrcalc14a-orgs"));
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  int packs = -1;
  std::string opened, packColumns;
  // Section 3.4 beside a block of tariff 01 is let stand wherever the check runs.
  std::vector<std::string> tariff09;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrcalc14a");
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-123456");
          EXPECT_EQ(Text(f, "EditYear"), "2014");
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditTel", "495-1234567"},
                                                                  {"EditOKVED", "74.84"},
                                                                  {"EditZ_Face", "1"},
                                                                  {"EditSr_Chisl", "1"},
                                                                  {"EditFIO1", "Петров Петр"}})
            TypeInto(f, name, text);
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "CheckBoxR35ok");
          ClickButton(f, "PanelR35MasterLxMasterBitBtnAdd");
          TypeInto(f, "EditR35s351k3", "14.05.2012");
          TypeInto(f, "EditR35s351k4", "ПИ № ФС77-12345");
          ClickButton(f, "CheckBoxR5ok");
          ClickButton(f, "PanelR5Master0LxMasterBitBtnAdd");
          ClickButton(f, "PanelR5Master1LxMasterBitBtnAdd");
          ClickButton(f, "ButtonR1_R2");
          for (const char *row : {"ButtonR1s130k2", "ButtonR1s140k2", "ButtonR1s150k2"})
            ClickButton(f, row);
          ClickButton(f, "BitBtnR251");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormRazdel2")
        .Then([](QDialog *r) {
          ClickButton(r, "BitBtnImport");
          EXPECT_EQ(Text(r, "EditR2s200k3"), "720000.00");
          // The limit of 2014 is passed in the last month: the medical excess too.
          EXPECT_EQ(Text(r, "EditR2s213k3"), "96000.00");
          ClickButton(r, "BitBtnOK");
        })
        .In("Сообщение") // the import done
        .Answer(mrOK)
        .In("FormRazdel35")
        .Then([](QDialog *d) {
          TypeInto(d, "EditName", "Издание газет");
          TypeInto(d, "EditOKVED", "22.12");
          TypeInto(d, "EditSum", "150000");
          ClickButton(d, "BitBtnOK");
        })
        .In("FormRazdel5")
        .Then([](QDialog *d) {
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditName0", "Сидоров"},
                                                                  {"EditName1", "Олег"},
                                                                  {"EditName2", "Ильич"},
                                                                  {"EditSNum1", "15"},
                                                                  {"EditSDate1", "01.02.2014"},
                                                                  {"EditSNum2", "16"},
                                                                  {"EditSDate2", "01.09.2013"},
                                                                  {"EditSumVsego", "1200"}})
            TypeInto(d, name, text);
          ClickButton(d, "BitBtnOK");
        })
        .In("FormRazd501")
        .Then([](QDialog *d) {
          TypeInto(d, "EditDMY", "15.03.2014");
          TypeInto(d, "EditNum", "17");
          ClickButton(d, "BitBtnOK");
        })
        .In("Внимание!") // "Взять"
        .Answer(mrOK)
        .In("Внимание") // the page count put right before the register
        .Answer(mrOK)
        .In("Внимание")
        .Then(Kept(tariff09))
        .In("FormIhod")
        .Then([&packs, &opened](QDialog *d) {
          ClickButton(d, "BitBtnAdd");
          packs = static_cast<pfr::TFormRegister *>(d)->View->ItemCode.Count();
          opened = QtToCp(static_cast<QPushButton *>(ChildNamed(d, "BitBtnOK"))->text());
          ClickButton(d, "BitBtnOK");
          ClickButton(d, "BitBtnCancel");
        })
        .In("FormIhodJob")
        .Press("BitBtnOK")
        .In("FormCrim")
        .Then([&packColumns](QDialog *d) {
          auto &list = *static_cast<pfr::TFormCrim *>(d)->View;
          for (TLxColLiItem *c = list.Columns.Next; c; c = c->Next)
            packColumns += c->HeaderText + ";";
          ClickButton(d, "BitBtnCancel");
        })
        .In("Внимание")
        .Then(Kept(tariff09));
  }));
  EXPECT_EQ(packs, 1);
  // "Р&абота с пачкой" opens the 2014 card list: no "Уволен" column.
  EXPECT_EQ(opened, "Р&абота с пачкой");
  EXPECT_EQ(packColumns, ";N;Фамилия;Имя;Отчество;СНИЛС;Сумма;База;Договор;Превышение;Начислено;;");
  {
    SCOPED_TRACE("stage: the card read back");
    auto card = MainCard();
    EXPECT_EQ(card["Kod"], "01");
    EXPECT_EQ(card["R2S200K3"], "720000.00");
    EXPECT_EQ(card["R2S213K3"], "96000.00");
    // Section 1 takes the contributions within and above the limit.
    EXPECT_EQ(card["1_110_2a"], "146880.00");
    EXPECT_EQ(card["R35_Н"], "Издание газет");
    EXPECT_EQ(card["R35_У"], "150000");
    EXPECT_EQ(card["R5_Ф"], "Сидоров");
    EXPECT_EQ(card["R501_М"], "17");
    EXPECT_EQ(card["R35s351k3"], "14.05.2012");
    EXPECT_EQ(card["Tel"], "495-1234567");
    EXPECT_EQ(card["Period"], "12");
    EXPECT_EQ(card["Year"], "2014");
    EXPECT_EQ(DocCardField(DocName, "ДГ"), "2014");
  }
  // The viewer: a script that notes the file it is given.
  const std::string viewer = Tmp / "viewer.sh";
  FileBytesWrite(viewer, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
  ::chmod(OsNativePath(viewer).c_str(), 0755);
  Lord->IniMUse->ViewerProgram = viewer;
  std::string xml, cancelled;
  std::vector<std::string> printChecks, fileChecks;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          TypeInto(f, "EditTel", "495-7654321");
          ClickButton(f, "CheckBoxR25ok");
          ClickButton(f, "BitBtnPrint");
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("Внимание")
        .Then(Kept(printChecks))
        .In("Внимание")
        .Then(Kept(printChecks))
        .In("Внимание")
        .Then(Kept(printChecks))
        .In("Внимание")
        .Then(Kept(fileChecks))
        .In("Внимание")
        .Then(Kept(fileChecks));
    PfrFileSave(User, xml, "MainXml");
    // The file window closed while it builds: the build ends, says so and saves nothing.
    User.In("Внимание")
        .Then(Kept(fileChecks))
        .In("Внимание")
        .Then(Kept(fileChecks))
        .In("MainXml")
        .Then([](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          w->TimerActivate->stop();
          QCoreApplication::postEvent(d, new QCloseEvent);
          w->FileBuild();
        })
        .In("Внимание")
        .Then([&cancelled](QDialog *b) {
          cancelled = BoxText(b);
          b->done(mrCancel);
        })
        .In("Внимание!") // the edits given up
        .Answer(mrCancel);
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    // The full check runs first each time: the page count put right once, the empty pack and the
    // missing tariff 09 let stand.
    ASSERT_EQ(printChecks.size(), 3u);
    EXPECT_NE(printChecks[0].find("Количество страниц установлено"), std::string::npos)
        << Utf8(printChecks[0]);
    const std::string rtf = DocFolder() + "00000_R0.rtf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewer + ".log"); }, 10000));
    EXPECT_EQ(FileBytes(viewer + ".log"), OsNativePath(rtf) + "\n");
    const std::string text = TOffice::Text(rtf);
    const std::vector<std::string> lines = OfficeLines(text);
    // Title, section 1, the tariff, 2.5, 3.3 with 3.4 and 5, numbered on.
    EXPECT_EQ(
        OfficeBoxesAfter(lines, "Стр.", 6),
        (std::vector<std::string>{"000001", "000002", "000003", "000004", "000005", "000006"}))
        << Utf8(text);
    EXPECT_EQ(
        OfficeRunsMissing(
            lines,
            {{"Форма РСВ-1 ПФР", "Регистрационный номер ПФР", "0", "8", "7", "-", "0", "0", "1"},
             {"Номер корректировки"},
             {"Номер контактного телефона", "4", "9", "5", "-", "7", "6", "5", "4", "3", "2", "1"},
             {"Петров Петр"},
             {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам"},
             {"Начислено страховых взносов с начала расчетного периода", "110", "146880.00"},
             {"Код тарифа", "0", "1", "2.1. Расчет страховых взносов по тарифу <*>"},
             {"200", "720000.00"},
             {"с сумм, не превышающих предельную базу для начисления страховых взносов", "205"},
             {"с сумм, превышающих предельную величину базы для начисления страховых взносов",
              "206"},
             {"213", "96000.00"},
             {"2.5.1. Перечень пачек документов исходных сведений индивидуального"},
             {"1", "0.00", "0.00", "0",
              "PFR-700-Y-2014-ORG-087-001-123456-DCK-00001-DPT-000000-DCK-00000.XML"},
             {"2.5.2. Перечень пачек документов корректирующих сведений индивидуального"},
             {"ИТОГО", "0.00", "0.00", "0.00", "0", "X"},
             // 3.3 not ticked beside the ticked 3.4.
             {"341", "---", "---"},
             {"Издание газет (код ОКВЕД 22.12)", "150000", "100.00000"},
             {"Сведения из реестра СМИ <****>", "351", "14.05.2012", "ПИ № ФС77-12345"},
             {"Раздел 5. Сведения, необходимые для применения положений пункта 1 части 3"},
             {"1", "Сидоров Олег Ильич", "15 от 01.02.2014", "16 от 01.09.2013", "1200.00"}}),
        "")
        << Utf8(text);
  }
  {
    SCOPED_TRACE("stage: the 07.00 file");
    ASSERT_EQ(fileChecks.size(), 4u);
    for (size_t c : {0u, 2u})
      EXPECT_NE(fileChecks[c].find("Разделе 2.5.1"), std::string::npos) << Utf8(fileChecks[c]);
    EXPECT_EQ(cancelled, "\rФормирование сведений ОТМЕНЕНО!\r");
    EXPECT_EQ(xml,
              DocFolder() + "PFR-700-Y-2014-ORG-087-001-123456-DCK-00000-DPT-000000-DCK-00000.XML");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='Телефон'])"), "495-7654321");
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='КодТарифа'])"), "01");
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='НаОбязательноеМедицинскоеСтрахование']/"
                             "*[local-name()='ПревышающиеПредельнуюВеличинуБазы']//"
                             "*[local-name()='СуммаВсегоСначалаРасчетногоПериода'])"),
              "96000.00");
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='СведенияПоВидуДеятельности']/"
                             "*[local-name()='НаименованиеВидаЭД'])"),
              Utf8("ИЗДАНИЕ ГАЗЕТ"));
    EXPECT_EQ(XmlPathOf(xml, "count(//*[local-name()='СведенияОпачкеИсходных'])"), "1");
    // The edits were given up: the card keeps what was saved before.
    EXPECT_EQ(MainCard()["Tel"], "495-1234567");
    EXPECT_NE(MainCard()["R25ok"], "1");
  }
  std::vector<std::string> warnings;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          EXPECT_EQ(Text(f, "EditTel"), "495-1234567");
          ClickButton(f, "BitBtnNextPeriod");
          EXPECT_EQ(Text(f, "EditYear"), "2015");
          ClickButton(f, "BitBtnOK");
        })
        .In("Внимание!") // "Установить"
        .Answer(mrOK)
        .In("Внимание!") // the pack kept in 2.5.1
        .Answer(mrOK)
        // The new year's section 1 is summed anew later: its totals rows kept as they are.
        .In("Внимание")
        .Then(Kept(warnings))
        .In("Внимание")
        .Then(Kept(warnings))
        .In("Внимание")
        .Then(Kept(tariff09));
  }));
  ASSERT_EQ(tariff09.size(), 3u);
  for (const std::string &t : tariff09)
    EXPECT_NE(t.find("\"Раздел 3.4\" присутствует в отчете,\rно нет \"Раздела 2\" с кодом "
                     "тарифа \"09\"!"),
              std::string::npos)
        << Utf8(t);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("строке 110"), std::string::npos) << Utf8(warnings[0]);
  EXPECT_NE(warnings[1].find("строке 130"), std::string::npos) << Utf8(warnings[1]);
  {
    SCOPED_TRACE("stage: the next period stored");
    auto card = MainCard();
    EXPECT_EQ(card["Year"], "2015");
    EXPECT_EQ(card["Period"], "03");
    EXPECT_EQ(card["R2S200K3b"], "0.00");
    EXPECT_EQ(DocCardField(DocName, "ДГ"), "2015");
  }
  {
    SCOPED_TRACE("stage: the kind changed to the 2015 calculation");
    EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrCalc15a");
    EXPECT_TRUE(Items(DocFolder() + "Main.LXB", "R2S213K3").size() == 1u);
    EXPECT_EQ(Items(DocFolder() + "Main.LXB", "R2S213K3")[0], " ");
  }
}

TEST_F(PfrCalc14aRoadTest, A2013CalculationBecomesA2014One) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  // The 2013 kind is a starter kind, changed by PfrCalc14a.dll.
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc13a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentMake("РСВ-1 за 2013 год"));
  const std::string main = DocFolderOf("PFR/") + "Main.LXB";
  RecordsAppend(main, {{{"К", "Код"}},
                       {{"К", "Основные"},
                        {"Year", "2013"},
                        {"Period", "12"},
                        {"1_150_3", "-250.00"},
                        {"Kod", "01"},
                        {"R2S200K3", "100.00"}}});
  EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
  EXPECT_EQ(DocCardField("РСВ-1 за 2013 год", "КВ"), "\\ \\PfrCalc14a");
  EXPECT_EQ(Items(main, "Year"), std::vector<std::string>{"2014"});
  EXPECT_EQ(Items(main, "1_100_2a"), std::vector<std::string>{"-250.00"});
  EXPECT_TRUE(Items(main, "R2S200K3").empty());
}

} // namespace
