// The road of the RSV-1 calculation of 2014: a fresh data folder, the starter kind, an insurer,
// a document opened from the register in PfrCalc14a. The user fills the title, imports a 2.1
// block from the funds and personnel products' files, adds a 3.4 activity and a student, takes
// section 1 from the sections 2, adds a pack in 2.5.1, opens it with "Р&абота с пачкой" and
// saves; the card is read back. Opened again, the pack imports two persons through the stand-ins,
// prints its section 6 and statement (read back through LibreOffice), writes its file, moves to
// the next period and is closed: its row counts two cards. Opened again with edits left unsaved,
// "Пе&чать" hands "00000_R0.rtf" to the viewer and "Фа&йл" writes the 07.00 file, and a file window
// closed during its build saves nothing. Opened again, "Сл. &период" moves it from 12/2014 to
// 03/2015; "Изменить вид" makes it a 2015 calculation. A 2013 calculation of a kind whose change
// module is PfrCalc14a.dll converts.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/PfrXml.h"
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
#include <QTableWidget>
#include <QTest>
#include <array>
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
  // The two persons of the pack's import: the first as before, now with the personnel data the
  // pack needs, and a second one paid 500 a month.
  void PackPersonsLay() {
    std::vector<TFundsPerson> paid(2);
    for (size_t i = 0; i < paid.size(); ++i) {
      paid[i].Code = i == 0 ? "1" : "2";
      paid[i].Tariff = "01";
      paid[i].Months["ИТ"] = std::vector<std::string>(12, i == 0 ? "60000" : "500");
    }
    ASSERT_TRUE(DedUzavMake(Install + "Vesk10/Data/2014/DedUzav.LXB", paid));
    ASSERT_TRUE(
        PersonnelMainMake(Install + "Ordel/Data/2014/Main.LXB", {{{"К", "1"},
                                                                  {"ФН", "1"},
                                                                  {"ФФ", "ИВАНОВ"},
                                                                  {"ФИ", "ИВАН"},
                                                                  {"ФПФН", "123-456-789 64"},
                                                                  {"С1", "20140101"},
                                                                  {"С2", " "}},
                                                                 {{"К", "2"},
                                                                  {"ФН", "2"},
                                                                  {"ФФ", "ПЕТРОВА"},
                                                                  {"ФИ", "АННА"},
                                                                  {"ФО", "СЕРГЕЕВНА"},
                                                                  {"ФПФН", "112-233-445 95"},
                                                                  {"С1", "20140101"},
                                                                  {"С2", " "}}}));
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
          // The register's status as it gave it; a new document brings no pack number, so the
          // user gives the calculation's own.
          EXPECT_EQ(Text(f, "EditNumKorrect"), "0");
          EXPECT_EQ(Text(f, "EditPach"), "");
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditPach", "0"},
                                                                  {"EditTel", "495-1234567"},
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
          // A new block starts empty: the user picks the tariff first.
          auto *code = qobject_cast<QComboBox *>(ChildNamed(r, "ComboBoxR2KodTarif"));
          EXPECT_EQ(code->currentIndex(), -1);
          code->setCurrentIndex(code->findText(CpToQt("01"), Qt::MatchStartsWith));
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
  // Opened again: the pack of 2.5.1 takes both persons through "Импорт", its cards move to the
  // next period, its section 6, statement and file are written, and the pack's totals come back
  // into its row.
  ASSERT_NO_FATAL_FAILURE(PackPersonsLay());
  std::array<std::string, 3> packTotals;
  std::string packXml;
  std::vector<std::string> packBoxes;
  {
    const TOpenerStandIn opener;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(CalcWindow)
          .Then([](QDialog *f) {
            ClickButton(f, "BitBtnR251");
            ClickButton(f, "BitBtnOK");
          })
          .In("Внимание")
          .Then(Kept(packBoxes))
          .In("FormIhod")
          .Then([&packTotals](QDialog *d) {
            auto &ihod = *static_cast<pfr::TFormRegister *>(d);
            ASSERT_EQ(ihod.View->ItemCode.Count(), 1);
            const int row = ihod.View->RowOfLine(0);
            ihod.View->RowSelect(row);
            ClickButton(d, "BitBtnOK");
            packTotals = {ihod.View->Cell(pfr::RegColCount, row),
                          ihod.View->Cell(pfr::RegColSum, row),
                          ihod.View->Cell(pfr::RegColAccrued, row)};
            ClickButton(d, "BitBtnCancel");
          })
          .In("FormCrim")
          .Then([](QDialog *d) {
            ClickButton(d, "BitBtnImport");
            ClickButton(d, "BButtonRTF");
            ClickButton(d, "BitBtnPrnVed");
            ClickButton(d, "BitBtnXml");
            ClickButton(d, "BitBtnNext");
            ClickButton(d, "BitBtnCancel");
          })
          .In("Категории (2014 год)")
          .Then([](QDialog *c) {
            static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
            ClickButton(c, "BitBtnOK");
          })
          .In("FormPeop")
          .Then([](QDialog *p) {
            ClickButton(p, "BitBtnSelectAll");
            ClickButton(p, "BitBtnOK");
          });
      PfrFileSave(User, packXml, "CrimXml");
      User.In("Внимание") // the next period agreed to
          .Then([&packBoxes](QDialog *b) {
            packBoxes.push_back(BoxText(b));
            b->done(mrOK);
          })
          .In("Внимание")
          .Then(Kept(packBoxes));
    }));
    const std::string r6 = DocFolder() + "00001_R6.rtf", ved = DocFolder() + "00001Ved.rtf";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return opener.WasOpened(r6) && opener.WasOpened(ved); }, 10000));
  }
  {
    SCOPED_TRACE("stage: the pack's section 6 and statement as LibreOffice reads them");
    const std::string r6 = DocFolder() + "00001_R6.rtf", ved = DocFolder() + "00001Ved.rtf";
    const std::string text = TOffice::Text(r6);
    const std::vector<std::string> lines = OfficeLines(text);
    // Two pages a card after the calculation's five.
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6),
              (std::vector<std::string>{"000006", "000007", "000008", "000009"}))
        << Utf8(text);
    const std::string total =
        "Всего с начала расчетного периода, в том числе за последние три месяца отчетного "
        "периода:";
    EXPECT_EQ(OfficeRunsMissing(
                  lines, {{"ИВАНОВ", "ИВАН", "123-456-789 64"},
                          {"Отчетный период (код)", "0", "Календарный год", "2", "0", "1", "4"},
                          {"6.3. Тип корректировки сведений", "X", "- исходная"},
                          {total, "400", "НР", "720000.00", "624000.00", "0.00", "96000.00",
                           "1 месяц", "401", "НР", "60000.00", "60000.00", "0.00", "0.00"},
                          {"403", "НР", "60000.00", "0.00", "0.00", "60000.00"},
                          {"18480", "- руб.", "00", "- коп."},
                          {"01.10.2014", "31.12.2014"},
                          {"ПЕТРОВА", "АННА", "СЕРГЕЕВНА", "112-233-445 95"},
                          {total, "400", "НР", "6000.00", "6000.00", "0.00", "0.00"},
                          {"01.10.2014", "31.12.2014"}}),
              "")
        << Utf8(text);
    EXPECT_EQ(text.find("Сведения об увольнении"), std::string::npos);
    const std::string statement = TOffice::Text(ved);
    EXPECT_EQ(OfficeRunsMissing(OfficeLines(statement),
                                {{"Ведомость отчетного периода: 2014.12 по пачке: 00001"},
                                 {"1", "ИВАНОВ ИВАН", "123-456-789 64", "180000.00", "84000.00",
                                  "0.00", "96000.00", "18480.00"},
                                 {"2", "ПЕТРОВА АННА СЕРГЕЕВНА", "112-233-445 95", "1500.00",
                                  "1500.00", "0.00", "0.00", "330.00"},
                                 {"ИТОГО", "181500.00", "85500.00", "0.00", "96000.00", "18810.00"},
                                 // the 2014 statement's category lines are tabbed text
                                 {"НР"},
                                 {"Всего\t\t726000.00\t\t630000.00\t\t0.00\t\t96000.00"}}),
              "")
        << Utf8(statement);
  }
  {
    SCOPED_TRACE("stage: the pack's file");
    EXPECT_EQ(packXml, DocFolder() + pfr::PfrPackFileName("2014", "087-001-123456", "00001"));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", packXml}, out), 0) << out;
    const std::string persons = "//*[local-name()='СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ']";
    EXPECT_EQ(XmlPathOf(packXml, "count(" + persons + ")"), "2");
    EXPECT_EQ(XmlPathOf(packXml, "string(//*[local-name()='СтраховыхВзносовОПС'])"), "18810.00");
    EXPECT_EQ(FileBytes(packXml).find("СведенияОбУвольнении"), std::string::npos);
  }
  {
    SCOPED_TRACE("stage: the pack moved to the next period and closed");
    // The quarter's sums went into the earlier ones: the row counts its two cards, no sums.
    EXPECT_EQ(packTotals, (std::array<std::string, 3>{"2", "0.00", "0.00"}));
    ASSERT_EQ(packBoxes.size(), 3u);
    EXPECT_NE(packBoxes[1].find("Выполнить подготовку пачки"), std::string::npos)
        << Utf8(packBoxes[1]);
    for (size_t b : {0u, 2u})
      EXPECT_NE(packBoxes[b].find("тарифа \"09\""), std::string::npos) << Utf8(packBoxes[b]);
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
    // The full check runs first each time: the page count put right once, the title's one insured
    // person against the pack's two and the missing tariff 09 let stand.
    ASSERT_EQ(printChecks.size(), 3u);
    EXPECT_NE(printChecks[0].find("Количество страниц установлено в \"000010\""), std::string::npos)
        << Utf8(printChecks[0]);
    EXPECT_NE(printChecks[1].find("1 <> 2"), std::string::npos) << Utf8(printChecks[1]);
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
    EXPECT_EQ(TOffice::Sheets(rtf), 6);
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
             {"1", "0.00", "0.00", "2",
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
      EXPECT_NE(fileChecks[c].find("1 <> 2"), std::string::npos) << Utf8(fileChecks[c]);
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
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='СведенияОпачкеИсходных']/"
                             "*[local-name()='ИмяФайла'])"),
              pfr::PfrPackFileName("2014", "087-001-123456", "00001"));
    EXPECT_EQ(XmlPathOf(xml, "string(//*[local-name()='СведенияОпачкеИсходных']/"
                             "*[local-name()='КоличествоЗЛвПачке'])"),
              "2");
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
