// The road of the DSV-3 register: a fresh data folder whose kinds catalogue holds both DSV-3
// kinds, an employer with its registration number in the fund, the payroll and personnel
// products laid beside the installation; a new document of the 2016 kind opened from the
// register: the user sets the month, the year, the payment order and the accrual (chosen in
// AccrualsDed12a), opens the list, adds a row and imports the month's persons; the check
// passes, the print and the file are made and checked, the parameters and rows read back. The
// register then changes the document into the 2011 kind, every file kept, and the same
// document opens in ExtraContrib13a with its 2011 print and a file head without a namespace.
#include "forms/common/PayrollReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

// Names the document in the register for the whole test. The kind change leaves this name alone,
// so DocCardField can still find the same document by it afterwards.
const char *const DocName = "ДСВ-3 за июль";
const char *const AccrualWindow = "Начисления и удержания";

// The fixture's steps share one piece of state: FileSteps notes in Xml where the file was saved
// and XmlCheck reads it. XmlCheck therefore belongs after a document run that has queued
// FileSteps.
class ExtraContribRoadTest : public TRoadTest {
protected:
  // Looked up anew on each call. The test asserts that it is not empty before building paths on
  // it, since an empty folder would turn them into paths relative to the working directory.
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  // The cast is unchecked, so Name must be a line edit; a combo box needs its own cast, as
  // ComboBox1 gets below.
  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }

  void EmployerChoose() {
    SCOPED_TRACE("stage: the employer added and chosen in the organisations window");
    // The registration number typed here comes back in the parameters window, the print and the
    // name of the XML file. The ampersand in the full name checks that the name reaches EditName
    // unchanged.
    CardAddAndChoose(OrgsWindow, OrgAdd, "e2e-dsv3-orgs",
                     {{"EditName", "Ромашка"},
                      {"EditUName", "ООО РОМАШКА & К"},
                      {"EditINN", "7707083893"},
                      {"EditKPP", "770701001"},
                      {"EditRNR", "087-001-123456"}},
                     "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // The payroll product with its accruals module, its accruals of 2016 and the totals of July;
  // the personnel product with the cards of 2016.
  void ProductsLay() {
    SCOPED_TRACE("stage: the payroll and personnel products laid beside the installation");
    const TProductsRoot root(Install, {"2016"}, {"Mirvan", "Ordel"});
    ASSERT_TRUE(root.Made);
    ASSERT_TRUE(root.PayrollModulesLay());
    // Two kinds, so that the choice matters: the search for "Доп" in the accruals window has to
    // land on 61 and not on the salary, 5.
    ASSERT_TRUE(AccrualKindsMake(root.YearFolder("Mirvan", "2016") + "AccrualsDed.LXB",
                                 {{"5", "2.1"}, {"61", "9.9"}},
                                 {"Оклад", "Дополнительные страховые взносы"}));
    // Each line starts with the accrual kind and the person and ends with the sum. Person 10 also
    // has 30000 under kind 5; the import must leave it out, so row 2 is expected to hold 1499.50
    // and not 31499.50.
    ASSERT_TRUE(PayTotalsMake(
        PayTotalsFile(root.DataOf("Mirvan"), "2016", 7),
        {{"61", "10", "", "1499.50"}, {"5", "10", "", "30000"}, {"61", "20", "", "800"}}));
    // The К values 10 and 20 match the persons in the payroll totals. The import joins the two
    // products by them: sums from the totals, names and insurance numbers from these cards.
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB",
                                  {{{"К", "10"},
                                    {"ФФ", "Иванов"},
                                    {"ФИ", "Иван"},
                                    {"ФО", "Иванович"},
                                    {"ФПФН", "112-233-445 95"}},
                                   {{"К", "20"},
                                    {"ФФ", "Петрова"},
                                    {"ФИ", "Анна"},
                                    {"ФО", "Сергеевна"},
                                    {"ФПФН", "123-456-789 64"}}}));
  }

  // The file window: built, saved under its prescribed name (kept in Xml), closed.
  void FileSteps(TScriptedUser &User) {
    User.In("SpisXml")
        .Then([](QDialog *w) {
          // The file has to be built before it can be saved, so the step waits for that first.
          EXPECT_TRUE(EFFileBuiltWait(w));
          ClickButton(w, "BitBtnSave");
          ClickButton(w, "BitBtnCancel");
        })
        .In("SaveDialog1")
        .Then([this](QDialog *d) {
          // The name is taken before the dialog is accepted. section(..., -1) keeps what follows
          // the last slash, so a bare name and a full path give the same result. With nothing
          // selected, value(0) yields an empty string and the name comparison in XmlCheck fails.
          auto *dialog = static_cast<QFileDialog *>(d);
          Xml = QtToCp(dialog->directory().absolutePath()) + "/" +
                QtToCp(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1));
          d->accept();
        })
        .In("Сообщение")
        .Answer(mrOK);
  }
  // Both editions are expected to save under the same name, so the name alone does not tell whose
  // file is read. The program name among Values does.
  void XmlCheck(const std::vector<std::string> &Values) {
    EXPECT_EQ(Xml, DocFolder() + "PFR-700-Y-2016-ORG-087-001-123456-DCK-00001-DPT-000000-DCK-"
                                 "00000.XML");
    std::string out;
    // Without a schema xmllint tests well-formedness only; the content is checked by the searches
    // below.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Xml}, out), 0) << out;
    const std::string bytes = FileBytes(Xml);
    // rfind from position 0 can match only at the very start, so this is a prefix test, line
    // ending included.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"Windows-1251\" ?>\r\n", 0), 0u);
    for (const std::string &value : Values)
      EXPECT_NE(bytes.find(value), std::string::npos) << Utf8(value);
  }

  std::string Xml;
};

// The stages build on one another: each works on the document as the one before left it. The
// helpers are wrapped in ASSERT_NO_FATAL_FAILURE because a fatal assertion inside a helper leaves
// only that helper, and the test would otherwise run on.
TEST_F(ExtraContribRoadTest, RegisterFilledImportedCheckedPrintedFiledAndChangedIntoThe2011Kind) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ExtraContrib16a"));
  ASSERT_NO_FATAL_FAILURE(EmployerChoose());
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  // Declared before the first print and kept to the end of the test, so that WasOpened can be
  // asked in a later stage.
  TOpenerStandIn opener;

  std::map<std::string, std::string> shown;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormRekv")
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-dsv3-rekv");
          // Read before anything is typed, so these two values can only have come from the chosen
          // employer.
          shown["EditRNR"] = Text(f, "EditRNR");
          shown["EditName"] = Text(f, "EditName");
          TypeInto(f, "EditYear", "2016");
          // The index counts from zero and is stored as it is: ПЕР reads back as "6", while the
          // payroll totals were laid for month 7.
          static_cast<QComboBox *>(ChildNamed(f, "ComboBox1"))->setCurrentIndex(6);
          // Stored padded to five digits. That "00001" then begins the names of the rows' file and
          // the print, and stands in the XML file's name.
          TypeInto(f, "EditPach", "1");
          TypeInto(f, "EditNPl", "345");
          TypeInto(f, "EditDatePl", "05.08.2016");
          TypeInto(f, "EditIsplPl", "08.08.2016");
          TypeInto(f, "EditDateUpl", "2016");
          TypeInto(f, "EditBookJob", "Главный бухгалтер");
          TypeInto(f, "EditBookName0", "Сидорова");
          TypeInto(f, "EditBookName1", "Ольга");
          TypeInto(f, "EditBookName2", "Петровна");
          // The click returns only after the accruals window has been answered by the next step of
          // the script, which is why EditNU can be read on the following line.
          ClickButton(f, "ButtonNU");
          shown["EditNU"] = Text(f, "EditNU");
          ClickButton(f, "BitBtnOK");
        })
        .In(AccrualWindow)
        .Then([](QDialog *d) {
          TypeInto(d, "EditSearch", "Доп");
          ClickButton(d, "BitBtnOK");
        })
        .In("FormSpis")
        .Then([&](QDialog *l) {
          SaveScreenshot(l, "e2e-dsv3-list");
          ClickButton(l, "BitBtnAdd");
          // Set after the row numbered 1 is added and before the import, whose two persons are
          // read back as rows 2 and 3.
          TypeInto(l, "EditRenum", "2");
          ClickButton(l, "BitBtnImport");
          ClickButton(l, "BButtonRTF");
          ClickButton(l, "BitBtnXml");
          ClickButton(l, "BitBtnCancel");
        })
        .In("FormSpisJob")
        .Then([](QDialog *e) {
          TypeInto(e, "EditTbn", "1");
          TypeInto(e, "EditPFN", "087-654-321 02");
          // The ampersand must stay as typed in the stored row and in the print, but become &amp;
          // in the XML file.
          TypeInto(e, "EditFio", "Кузнецов & сын");
          TypeInto(e, "EditIm", "Олег");
          TypeInto(e, "EditOt", "Игоревич");
          TypeInto(e, "EditProSum1", "2000");
          TypeInto(e, "EditDedSum1", "2000");
          ClickButton(e, "BitBtnOK");
        });
    // Queued last because the file window opens from the list's BitBtnXml, after the added row's
    // window is done with.
    FileSteps(User);
  }));
  EXPECT_EQ(shown["EditRNR"], "087-001-123456");
  EXPECT_EQ(shown["EditName"], "ООО РОМАШКА & К");
  EXPECT_EQ(shown["EditNU"], "61");
  ASSERT_FALSE(DocFolder().empty());
  EXPECT_EQ(DocCardField(DocName, "ДН"), "1");

  {
    SCOPED_TRACE("stage: the parameters and the rows read back");
    const auto rekv = FixtureCardRead(DocFolder() + "Rekv.LXB", "Реквизиты и параметры");
    const std::vector<std::pair<const char *, const char *>> stored = {
        {"ГОД", "2016"},         {"ПЕР", "6"},    {"НчУд", "61"},
        {"ПЧК", "00001"},        {"ПЛЖ", "345"},  {"ДтПЛЖ", "05.08.2016"},
        {"ИсПЛЖ", "08.08.2016"}, {"УПЛ", "2016"}, {"РНР", "087-001-123456"},
        {"БФ", "СИДОРОВА"}};
    // A missing key shows as "-" in the failure instead of throwing from at(), so the remaining
    // keys are still compared.
    for (const auto &[key, value] : stored)
      EXPECT_EQ(rekv.count(key) ? rekv.at(key) : "-", value) << key;
    const std::string spis = DocFolder() + "00001Spis.LXB";
    // Joins five fields with bars, a missing one as empty text. An imported person has no у01, so
    // row 2 ends in a bare bar: "...|1499.50|". The keys У01 and у01 differ only in case and are
    // separate sums.
    const auto row = [&spis](const char *Number) {
      const auto card = FixtureCardRead(spis, Number, "ТБН");
      std::string line;
      for (const char *key : {"ФАМ", "ИМЯ", "СРН", "У01", "у01"})
        line += std::string(line.empty() ? "" : "|") + (card.count(key) ? card.at(key) : "");
      return line;
    };
    EXPECT_EQ(row("1"), "КУЗНЕЦОВ & СЫН|ОЛЕГ|087-654-321 02|2000|2000");
    EXPECT_EQ(row("2"), "ИВАНОВ|ИВАН|112-233-445 95|1499.50|");
    EXPECT_EQ(row("3"), "ПЕТРОВА|АННА|123-456-789 64|800|");
  }

  {
    SCOPED_TRACE("stage: the 2016 print read by LibreOffice, the file by xmllint");
    const std::string rtf = DocFolder() + "00001DSV3.rtf";
    EXPECT_TRUE(opener.WasOpened(rtf));
    const std::string text = TOffice::Text(rtf);
    // This print shows whole roubles: 1499.50 becomes 1500, the sum 2000 + 1499.50 + 800 = 4299.50
    // becomes 4300, and with the other 2000 the total 6299.50 becomes 6300.
    for (const char *value : {"Реестр", "087-001-123456", "7707083893", "770701001", "345",
                              "05.08.2016", "08.08.2016", "КУЗНЕЦОВ & СЫН ОЛЕГ ИГОРЕВИЧ",
                              "ИВАНОВ ИВАН ИВАНОВИЧ", "1500", "4300", "6300", "СИДОРОВА О.П."})
      EXPECT_NE(text.find(value), std::string::npos) << value;
    // Proves that the rounded sum replaced the exact one and does not merely stand beside it.
    EXPECT_EQ(text.find("1499.50"), std::string::npos);
    EXPECT_EQ(TOffice::Sheets(rtf), 1);
    // The file keeps the kopecks that the print rounds away. The 0.00 belongs to the imported
    // persons, who have no second sum.
    XmlCheck({"<ФайлПФР xmlns=\"http://schema.pfr.ru\">",
              "<НазваниеПрограммы>ТОЛМ: ExtraContrib16А", "<Фамилия>КУЗНЕЦОВ &amp; СЫН</Фамилия>",
              "<Фамилия>ИВАНОВ</Фамилия>", "<КоличествоСтрок>3</КоличествоСтрок>",
              "<СуммаДСВРаботника>4299.50</СуммаДСВРаботника>",
              "<СуммаДСВРаботодателя>2000.00</СуммаДСВРаботодателя>",
              "<СуммаДСВОбщая>6299.50</СуммаДСВОбщая>",
              "<СуммаДСВРаботодателя>0.00</СуммаДСВРаботодателя>",
              "<НомерПоручения>345</НомерПоручения>"});
  }

  {
    SCOPED_TRACE("stage: the kind changed into the 2011 one, every file kept");
    // Every file of the document but the register's own cards of it (document, organisation,
    // kind).
    const auto files = [this] {
      std::map<std::string, std::string> all;
      // A folder's name ends in a slash and is recorded with empty content, so only its presence
      // is compared.
      for (const std::string &f : Entries(DocFolder()))
        if (f != "Doca.LXB" && f != "Firm.LXB" && f != "Veve.LXB")
          all[f] = f.back() == '/' ? "" : FileBytes(DocFolder() + f);
      return all;
    };
    // Must be taken before KindChange, or there would be nothing to compare with.
    const auto before = files();
    // Guards the comparison: two empty snapshots would be equal and prove nothing.
    EXPECT_EQ(before.count("00001Spis.LXB") + before.count("Rekv.LXB"), 2u);
    EXPECT_EQ(KindChange(), "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ExtraContrib13a");
    const auto after = files();
    for (const auto &[name, bytes] : before)
      EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name;
    // The loop finds lost or altered files; the equal count also rules out added ones.
    EXPECT_EQ(after.size(), before.size());
  }

  {
    SCOPED_TRACE("stage: the document opened in the 2011 edition, printed and filed");
    // The register lists the documents of the kind chosen in the launcher.
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ExtraContrib13a"));
    std::map<std::string, std::string> again;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In("FormRekv")
          .Then([&](QDialog *f) {
            for (const char *name : {"EditNU", "EditNPl", "EditPach", "EditIsplPl"})
              again[name] = Text(f, name);
            ClickButton(f, "BitBtnOK");
          })
          .In("FormSpis")
          .Then([](QDialog *l) {
            // Writes to the same name as the 2016 print, so the text read below is the new
            // edition's.
            ClickButton(l, "BButtonRTF");
            ClickButton(l, "BitBtnXml");
            ClickButton(l, "BitBtnCancel");
          });
      FileSteps(User);
    }));
    EXPECT_EQ(again["EditNU"], "61");
    EXPECT_EQ(again["EditNPl"], "345");
    EXPECT_EQ(again["EditPach"], "00001");
    EXPECT_EQ(again["EditIsplPl"], "08.08.2016");
    const std::string text = TOffice::Text(DocFolder() + "00001DSV3.rtf");
    // Unlike the 2016 print, this one shows sums with kopecks.
    for (const char *value : {"РЕЕСТР", "ЗАСТРАХОВАННЫХ ЛИЦ", "1499.50", "4299.50", "6299.50"})
      EXPECT_NE(text.find(value), std::string::npos) << value;
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "00001DSV3.rtf"), 1);
    // The seal's place two empty lines under the head's signature.
    std::string lines = text;
    std::erase(lines, '\r');
    // The first line break ends the signature's line, the other two are the empty lines.
    EXPECT_NE(lines.find("\n\n\nМ.П.\n"), std::string::npos) << lines;
    // The 2011 layout as the button prints it: the three persons and the totals give their row
    // definition again before \row, the six signature rows the whole row's width.
    const std::string bytes = FileBytes(DocFolder() + "00001DSV3.rtf");
    const auto count = [&bytes](const std::string &What) {
      size_t n = 0;
      for (size_t at = bytes.find(What); at != std::string::npos; at = bytes.find(What, at + 1))
        ++n;
      return n;
    };
    // Two rows defined once, four rows (three persons and the totals) defined twice, six signature
    // rows once: 2 + 8 + 6 = 16.
    EXPECT_EQ(count("\\trowd"), 2u + 2 * 4 + 6);
    EXPECT_EQ(count("\\trwWidth10677"), 6u);
    // The closing bracket straight after the root's name already excludes an attribute there; the
    // search for xmlns below covers the whole file.
    XmlCheck({"<ФайлПФР>", "<НазваниеПрограммы>ТОЛМ: ExtraContrib13А",
              "<Версия>2016.10.10</Версия>", "<СуммаДСВОбщая>6299.50</СуммаДСВОбщая>"});
    EXPECT_EQ(FileBytes(Xml).find("xmlns"), std::string::npos);
  }
}

} // namespace
