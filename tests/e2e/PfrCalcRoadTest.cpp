// The road of the RSV-1 calculation of 2015: a fresh data folder, the starter kind, an insurer,
// a document opened from the register in PfrCalc15a. The user fills the title, adds a 2.1
// tariff through "&Импорт" from the funds and personnel products' files, takes section 1 from
// the sections 2, adds a pack in 2.5.1, types a person card, imports the two persons of the
// same files into the pack ("Импорт"), writes the pack's file, prints its section 6 ("Пе&чать")
// and its statement ("В&едомость") and saves; the prints read back through LibreOffice carry
// two pages a card numbered on from the calculation's pages, and the statement the persons,
// sums and totals; the pack's register row shows its two cards and sums, the card "Основные" is
// read back. Opened again, the window shows the same, "Пе&чать" prints the pack's 2.5 row and
// "Фа&йл" writes the 07.00 file, read by xmllint.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/PfrXml.h"
#include "forms/pfr/common/section6/CrimJob.h"
#include "forms/pfr/common/section6/Register.h"
#include "framework/output/EFFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const CalcWindow = "FormMain";
const char *const DocName = "РСВ-1 за 2016 год";

class PfrCalcRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // The year's files of the funds and personnel products beside the installation's System
  // folder, and the tariff book of the System folder.
  void ProductsLay() {
    for (const char *f : {"Vesk10/", "Vesk10/Data/", "Vesk10/Data/2016/", "Ordel/", "Ordel/Data/",
                          "Ordel/Data/2016/"})
      ASSERT_TRUE(OsFolderCreate(Install + f));
    // Two persons paid every month of 2016 under tariff 01; the first is the person whose card
    // the user types in the pack, the import makes both cards anew.
    std::vector<TFundsPerson> paid(2);
    for (size_t i = 0; i < paid.size(); ++i) {
      paid[i].Code = i == 0 ? "1" : "2";
      paid[i].Tariff = "01";
      paid[i].Months["ИТ"] = std::vector<std::string>(12, i == 0 ? "1000" : "500");
    }
    ASSERT_TRUE(DedUzavMake(Install + "Vesk10/Data/2016/DedUzav.LXB", paid));
    ASSERT_TRUE(
        PersonnelMainMake(Install + "Ordel/Data/2016/Main.LXB", {{{"К", "1"},
                                                                  {"ФН", "1"},
                                                                  {"ФФ", "ИВАНОВ"},
                                                                  {"ФИ", "ИВАН"},
                                                                  {"ФПФН", "123-456-789 64"},
                                                                  {"С1", "20160101"},
                                                                  {"С2", " "}},
                                                                 {{"К", "2"},
                                                                  {"ФН", "2"},
                                                                  {"ФФ", "ПЕТРОВА"},
                                                                  {"ФИ", "АННА"},
                                                                  {"ФО", "СЕРГЕЕВНА"},
                                                                  {"ФПФН", "112-233-445 95"},
                                                                  {"С1", "20160101"},
                                                                  {"С2", " "}}}));
    RecordsAppend(
        Install + "System/Ktrf.LXB",
        {{{"КОД", "К"}},
         {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "01"}, {"РСВ", "01"}, {"КАТ", "НР"}}});
  }
  static std::string Text(QDialog *F, const std::string &Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
  // The pack's file name as the calculation lists it in 2.5.
  static std::string PackFileName() {
    return pfr::PfrPackFileName("2016", "087-001-123456", "00001");
  }
  // The 2.5.1 register: a pack added, a person card added in the card editor, then "Импорт"
  // of both persons of the personnel product (the typed card replaced by its person's), the
  // pack's file written and saved ("XML-фа&йл"; Xml takes its path), and the pack's totals as
  // the register lists them once the pack window is closed.
  static void InitialPackFill(TScriptedUser &User, std::array<std::string, 3> &Totals,
                              std::string &Xml) {
    User.In("FormIhod")
        .Then([&Totals](QDialog *d) {
          auto &ihod = *static_cast<pfr::TFormRegister *>(d);
          ClickButton(d, "BitBtnAdd");
          ASSERT_EQ(ihod.View->ItemCode.Count(), 1);
          const int row = ihod.View->RowOfLine(0);
          ihod.View->RowSelect(row);
          ClickButton(d, "BitBtnOK"); // "Работа с пачкой"
          Totals = {ihod.View->Cell(pfr::RegColCount, row), ihod.View->Cell(pfr::RegColSum, row),
                    ihod.View->Cell(pfr::RegColAccrued, row)};
          ClickButton(d, "BitBtnCancel");
        })
        .In("FormIhodJob")
        .Press("BitBtnOK")
        .In("FormCrim")
        .Then([](QDialog *d) {
          ClickButton(d, "BitBtnAdd");
          ClickButton(d, "BitBtnImport");
          ClickButton(d, "BitBtnXml");
          ClickButton(d, "BButtonRTF");
          ClickButton(d, "BitBtnPrnVed");
          ClickButton(d, "BitBtnCancel");
        })
        .In("FormCrimJob")
        .Then([](QDialog *d) {
          auto &job = *static_cast<pfr::TFormCrimJob *>(d);
          TextSet(job.EditTbn, "1");
          TextSet(job.EditFio, "ИВАНОВ");
          TextSet(job.EditIm, "ИВАН");
          TextSet(job.EditSNILS, "123-456-789 64");
          job.MasterSum->BitBtnAdd->click();
          ClickButton(d, "BitBtnNach");
          ClickButton(d, "BitBtnOK");
        })
        .In("FormCrimSum")
        .Then([](QDialog *s) {
          ClickButton(s, "ButtonCategory");
          TextSet(ChildNamed(s, "EditA1"), "1000");
          TextSet(ChildNamed(s, "EditB1"), "1000");
          ClickButton(s, "BitBtnOK");
        })
        .In("Категории (2016 год)")
        .Then([](QDialog *c) {
          static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
          ClickButton(c, "BitBtnOK");
        })
        .In("FormPeop")
        .Then([](QDialog *p) {
          ClickButton(p, "BitBtnSelectAll");
          ClickButton(p, "BitBtnOK");
        })
        .In("Сообщение") // the import done
        .Answer(mrOK);
    PfrFileSave(User, Xml, "CrimXml");
  }
};

TEST_F(PfrCalcRoadTest, CalculationImportedSavedAndFiled) {
  DocTyped = {{"EditYear", "2016"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc15a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-pfrcalc15a-orgs"));
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  std::array<std::string, 3> packTotals;
  std::string packXml;
  const TOpenerStandIn opener;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrcalc15a");
          // The title from the insurer's card.
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-123456");
          EXPECT_EQ(Text(f, "EditKPP"), "770701001");
          EXPECT_EQ(Text(f, "EditFirmName"), "ООО Ромашка");
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditTel", "495-1234567"},
                                                                  {"EditOKVED", "74.84"},
                                                                  {"EditZ_Face", "2"},
                                                                  {"EditSr_Chisl", "1"},
                                                                  {"EditFIO1", "Петров Петр"}})
            TypeInto(f, name, text);
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "ButtonR1_R2");
          for (const char *row : {"ButtonR1s130k2", "ButtonR1s140k2", "ButtonR1s150k2"})
            ClickButton(f, row);
          ClickButton(f, "CheckBoxR25ok");
          TypeInto(f, "EditNameShort", "Ромашка");
          ClickButton(f, "BitBtnR251");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormRazdel2")
        .Then([](QDialog *r) {
          ClickButton(r, "BitBtnImport");
          EXPECT_EQ(Text(r, "EditR2s200k3"), "18000.00");
          ClickButton(r, "BitBtnOK");
        })
        .In("Сообщение") // the import done
        .Answer(mrOK)
        .In("Внимание!") // "Взять"
        .Answer(mrOK)
        .In("Внимание") // the page count put right before the register
        .Answer(mrOK);
    InitialPackFill(User, packTotals, packXml);
    User.In("Внимание") // and again for the persons' two pages each
        .Answer(mrOK);
  }));
  {
    SCOPED_TRACE("stage: the pack's totals in the register");
    EXPECT_EQ(packTotals, (std::array<std::string, 3>{"2", "4500.00", "990.00"}));
  }
  {
    SCOPED_TRACE("stage: the pack's file");
    EXPECT_EQ(packXml, DocFolder() + PackFileName());
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", packXml}, out), 0) << out;
    // The typed card gave way to its person's imported one: two persons, each once.
    const std::string persons = "//*[local-name()='СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ']";
    EXPECT_EQ(XmlPathOf(packXml, "count(" + persons + ")"), "2");
    for (const auto &[n, snils] : std::vector<std::pair<const char *, const char *>>{
             {"1", "123-456-789 64"}, {"2", "112-233-445 95"}})
      EXPECT_EQ(XmlPathOf(packXml,
                          "string((" + persons + ")[" + n + "]/*[local-name()='СтраховойНомер'])"),
                snils);
    EXPECT_EQ(XmlPathOf(packXml, "string(//*[local-name()='СтраховыхВзносовОПС'])"), "990.00");
  }
  {
    SCOPED_TRACE("stage: the card read back");
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["Kod"], "01");
    EXPECT_EQ(card["R2S200K3"], "18000.00");
    EXPECT_EQ(card["R2S205K3"], "3960.00");
    EXPECT_EQ(card["1_110_2a"], "3960.00");
    EXPECT_EQ(card["1_150_2a"], "3960.00");
    EXPECT_EQ(card["NumPFR"], "087-001-123456");
    EXPECT_EQ(card["Page"], "000008");
    EXPECT_EQ(card["R25ok"], "1");
    EXPECT_EQ(card["Period"], "12");
    EXPECT_EQ(DocCardField(DocName, "ДП"), "12");
  }

  {
    SCOPED_TRACE("stage: the pack's section 6 and statement as LibreOffice reads them");
    const std::string r6 = DocFolder() + "00001_R6.rtf", ved = DocFolder() + "00001Ved.rtf";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return opener.WasOpened(r6) && opener.WasOpened(ved); }, 10000));
    const std::string text = TOffice::Text(r6);
    const std::vector<std::string> lines = OfficeLines(text);
    // The calculation's four pages come first: two a card from page 5 on.
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6),
              (std::vector<std::string>{"000005", "000006", "000007", "000008"}))
        << Utf8(text);
    const std::string total =
        "Всего с начала расчетного периода, в том числе за последние три месяца отчетного "
        "периода:";
    EXPECT_EQ(OfficeRunsMissing(
                  lines, {{"ИВАНОВ", "ИВАН", "123-456-789 64"},
                          {"Отчетный период (код)", "0", "Календарный год", "2", "0", "1", "6"},
                          {total, "400", "НР", "12000.00", "12000.00", "0.00", "0.00", "1 месяц",
                           "401", "НР", "1000.00", "1000.00"},
                          {"660", "- руб.", "00", "- коп."},
                          {"Итого", "0.00", "0.00", "0.00"},
                          {"1", "01.10.2016", "31.12.2016"},
                          {"ПЕТРОВА", "АННА", "СЕРГЕЕВНА", "112-233-445 95"},
                          {total, "400", "НР", "6000.00", "6000.00", "0.00", "0.00", "1 месяц",
                           "401", "НР", "500.00", "500.00"},
                          {"330", "- руб.", "00", "- коп."},
                          {"1", "01.10.2016", "31.12.2016"}}),
              "")
        << Utf8(text);
    const std::string statement = TOffice::Text(ved);
    EXPECT_EQ(OfficeRunsMissing(OfficeLines(statement),
                                {{"Ведомость отчетного периода: 2016.12 по пачке: 00001"},
                                 {"ООО Ромашка"},
                                 {"1", "ИВАНОВ ИВАН", "123-456-789 64", "3000.00", "3000.00",
                                  "0.00", "0.00", "660.00", "(01.01.2016-  .  .    )"},
                                 {"2", "ПЕТРОВА АННА СЕРГЕЕВНА", "112-233-445 95", "1500.00",
                                  "1500.00", "0.00", "0.00", "330.00", "(01.01.2016-  .  .    )"},
                                 {"ИТОГО", "4500.00", "4500.00", "0.00", "0.00", "990.00"},
                                 {"НР", "Пред.", "13500.00", "13500.00", "0.00", "0.00", "2"},
                                 {"3 месяц", "1500.00", "1500.00", "0.00", "0.00", "2", "Всего",
                                  "18000.00", "18000.00", "0.00", "0.00"}}),
              "")
        << Utf8(statement);
  }
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow)
        .Then([](QDialog *f) {
          EXPECT_EQ(Text(f, "Edit1_110_2a"), "3960.00");
          EXPECT_EQ(Text(f, "EditTel"), "495-1234567");
          EXPECT_TRUE(static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR25ok"))->isChecked());
          ClickButton(f, "BitBtnPrint");
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnCancel");
        })
        .In("MainXml")
        .Then([&fileName](QDialog *w) {
          auto *file = static_cast<TFormEFFile *>(w);
          ASSERT_TRUE(QTest::qWaitFor(
              [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
          file->SaveDialogInit();
          fileName = file->SaveDialog1.InitialDir + file->SaveDialog1.FileName;
          EXPECT_TRUE(file->FileSaveQuiet());
          ClickButton(w, "BitBtnCancel");
        });
  }));
  {
    SCOPED_TRACE("stage: the print as LibreOffice reads it");
    const std::string rtf = DocFolder() + "00000_R0.rtf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    const std::string text = TOffice::Text(rtf);
    const std::vector<std::string> lines = OfficeLines(text);
    // Title, section 1, the one tariff and 2.5, numbered on.
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6),
              (std::vector<std::string>{"000001", "000002", "000003", "000004"}))
        << Utf8(text);
    EXPECT_EQ(TOffice::Sheets(rtf), 4);
    EXPECT_EQ(
        OfficeRunsMissing(
            lines,
            {{"Форма РСВ-1 ПФР", "Регистрационный номер ПФР", "0", "8", "7", "-", "0", "0", "1"},
             {"ООО Ромашка"},
             {"КПП", "7", "7", "0", "7", "0", "1", "0", "0", "1", "Номер контактного телефона"},
             {"Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю"},
             {"Петров Петр"},
             {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам"},
             {"Начислено страховых взносов с начала расчетного периода", "110", "3960.00"},
             {"Всего к уплате (с.100+с.110+с.120)", "130", "3960.00"},
             {"Код тарифа", "0", "1", "2.1. Расчет страховых взносов по тарифу <*>"},
             {"200", "18000.00"},
             {"с сумм, не превышающих предельную базу для начисления страховых взносов", "205",
              "3960.00"},
             {"с сумм, превышающих предельную величину базы для начисления страховых взносов",
              "206", "0.00"},
             {"2.5.1. Перечень пачек документов исходных сведений индивидуального"},
             {"1", "4500.00", "990.00", "2", PackFileName(), "ИТОГО", "4500.00", "990.00", "2",
              "X"},
             {"2.5.2. Перечень пачек документов корректирующих сведений индивидуального"},
             {"ИТОГО", "0.00", "0.00", "0.00", "0", "X"}}),
        "")
        << Utf8(text);
  }
  {
    SCOPED_TRACE("stage: the 07.00 file read by xmllint");
    EXPECT_EQ(fileName,
              DocFolder() + "PFR-700-Y-2016-ORG-087-001-123456-DCK-00000-DPT-000000-DCK-00000.XML");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    EXPECT_EQ(XmlPathOf(fileName, "string(//*[local-name()='КодТарифа'])"), "01");
    const std::string pack = "//*[local-name()='ПереченьПачекИсходныхСведенийПУ']/"
                             "*[local-name()='СведенияОпачкеИсходных']/*[local-name()='";
    for (const auto &[leaf, value] : std::vector<std::pair<std::string, std::string>>{
             {"БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную", "4500.00"},
             {"СтраховыхВзносовОПС", "990.00"},
             {"КоличествоЗЛвПачке", "2"},
             {"ИмяФайла", PackFileName()}})
      EXPECT_EQ(XmlPathOf(fileName, "string(" + pack + leaf + "'])"), value) << leaf;
  }
}

} // namespace
