// The road of the 2017 contributions calculation: a fresh data folder, the starter kind, an
// organisation, a document opened from the register in InsuranceContrib17a. The user picks the
// organisation, fills the title, adds an appendix 1 entry and computes its contributions,
// presses the appendix 2 and section 1 buttons, adds a section 3 person with one category
// through the sums editor, and saves; the card and the register's card hold the values, the
// correction number in the status. Opened again, all is back; the import over the funds and
// personnel products' files of a special database fills appendices 1, 2 and 9 and section 3,
// the check passes, "Фа&йл" builds the XML file, "&Сохранить" writes it under its prescribed
// name (held against its golden file) and TolmTDP prints its barcode, decoded back; the next
// period moves the report on and "Отменить" asks.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const Window = "FormMain";
const char *const DocName = "РСВ за 1 квартал";
// Stands in for the GUID the window makes, which differs from run to run. It is part of the golden
// file's name as well as of its content, so both change with it.
const char *const Guid0 = "00000000-0000-0000-0000-000000000000";

// One test drives this fixture twice over the same document. The first opening types and saves the
// values. ProductsLay then puts the products' files in place for the import of the second opening,
// which is cancelled in the end.
class InsuranceContribRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("RSV/"); }
  // The file is read anew at each call, so the result shows what is saved at that moment, not what
  // a window displays. A key the card lacks gives an empty string through operator[], so a missing
  // field fails its comparison instead of crashing.
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // The cast is unchecked: Name has to belong to a QLineEdit. Combo boxes are read through
  // currentText() instead.
  static std::string Text(QWidget *w, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(w, Name))->text());
  }
  // The first item whose text begins with Prefix wins, so a short prefix such as "1" depends on
  // the order of the list.
  static void Choose(QWidget *w, const char *Name, const std::string &Prefix) {
    auto *c = static_cast<QComboBox *>(ChildNamed(w, Name));
    for (int k = 0; k < c->count(); ++k)
      if (QtToCp(c->itemText(k)).rfind(Prefix, 0) == 0) {
        c->setCurrentIndex(k);
        return;
      }
    // A non-fatal failure: the selection stays as it was and the calling step goes on, so its
    // window still gets its closing click.
    ADD_FAILURE() << Prefix << " not in " << Name;
  }
  // The products' files of a special database that the installation's marker names: an
  // employee with a name for the fund and contract payments, and a temporarily staying
  // foreigner.
  void ProductsLay() {
    const TProductsRoot installed(Install, {"2017"}, {"Ordel", "Vesk10"});
    ASSERT_TRUE(installed.Made && Special.Made);
    // The marker lies in the installed Tolm folder but points to Special. The payments and
    // personnel cards are written under Special alone, so the totals expected later cannot come
    // from the installed products.
    ASSERT_TRUE(ChDirMake(installed.Tolm + "_ChDir_._OK", {"LxBase=" + Special.Root}));
    // Three months of 30000 give 90000 for employee 1, and three of 20000 give 60000 for employee
    // 2, the foreigner. These sums and the 1000 under ФСС are the source of the figures checked
    // after the import.
    ASSERT_TRUE(DedUzavMake(Special.YearFolder("Vesk10", "2017") + "DedUzav.LXB",
                            {{"1",
                              "01",
                              {{"ИТ", {"30000", "30000", "30000"}}},
                              {{"ФССк", "9.3.2", "ФСС", {"1000"}}},
                              {}},
                             {"2", "01ВП", {{"ИТ", {"20000", "20000", "20000"}}}, {}, {}}}));
    // К repeats the employee numbers of DedUzav.LXB, which is how a person and the payments belong
    // together. The second card has no ФО or ФИНН, so the import also meets a person without a
    // patronymic or tax number.
    ASSERT_TRUE(PersonnelMainMake(Special.YearFolder("Ordel", "2017") + "Main.LXB",
                                  {{{"К", "1"},
                                    {"ФФ", "Петров"},
                                    {"ФИ", "Пётр"},
                                    {"ФО", "Петрович"},
                                    {"ФФп", "Петров-Водкин"},
                                    {"ФИНН", "500100732259"},
                                    {"ФПФН", "112-233-445 95"},
                                    {"ФДр", "19800101"},
                                    {"ФГ", "643"},
                                    {"ФП", "1"},
                                    {"ФМ", "21"},
                                    {"ФМс", "45 03"},
                                    {"ФМн", "123456"},
                                    {"С1", "20160101"}},
                                   {{"К", "2"},
                                    {"ФФ", "Смит"},
                                    {"ФИ", "Джон"},
                                    {"ФПФН", "123-456-789 64"},
                                    {"ФДр", "19900202"},
                                    {"ФГ", "840"},
                                    {"ФП", "1"},
                                    {"ФМ", "10"},
                                    {"ФМн", "AB1234567"},
                                    {"С1", "20170101"}}}));
  }
  // A member rather than a local of ProductsLay, because the import reads these folders long after
  // that method has returned. Whether they were made is asserted there, as a member initializer
  // cannot hold an ASSERT.
  TProductsRoot Special{Tmp / "Особая/", {"2017"}, {"Ordel", "Vesk10"}};

  // The step keeps the pointer, not a copy of the text, and runs later, when the chooser opens.
  // Text must live until then, as string literals do.
  static TScriptedUser::TStep Search(const char *Text) {
    return [Text](QDialog *d) {
      TypeInto(d, "EditSearch", Text);
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(InsuranceContribRoadTest, CalculationFilledSavedCheckedAndMovedOn) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("InsuranceContrib17a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  // The steps are queued in the order the windows open, not in the order they close. A click that
  // opens a window is answered by the next step while the clicking step is still under way, so
  // moving a click means moving its answer too.
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-rsv17");
          // The organisation's name and ИНН are not typed below, yet are expected in the saved
          // card: they come from this choice. It precedes the typing, so the typed values have the
          // last word.
          ClickButton(f, "BitBtnFirm");
          for (const auto &[name, value] : std::vector<std::pair<const char *, std::string>>{
                   {"EditFNSK", "7707"},
                   {"EditFNSA", "7707"},
                   {"EditKPP", "770701001"},
                   {"EditOKVED", "62.01"},
                   {"EditTel", "495-1234567"},
                   {"EditPodpisant1Name0", "Сидоров"},
                   {"EditPodpisant1Name1", "Сидор"},
                   {"EditPodpisant1Name2", "Сидорович"},
                   {"EditDate", "20.04.2017"},
                   {"EditR1s010_OKTMO", "45382000"},
                   {"EditR1P2s010q", "1"},
                   {"EditR1P2s010y", "1"},
                   {"EditR1P2s020m1", "1000.00"}})
            TypeInto(f, name, value);
          Choose(f, "ComboBoxKodPlace", "214");
          ClickButton(f, "PanelR1P1LxMasterBitBtnAdd");
          // The section 1 buttons follow the appendix 1 entry because they draw on it: its 220.00
          // appears in R1s031 once saved.
          ClickButton(f, "BitBtnR1_OPS");
          ClickButton(f, "BitBtnR1_OMS");
          // The clicks go down the rows of appendix 2 and end in section 1. The 1000.00 typed in
          // row 020 leads to 29.00 in row 060, at 2.9 percent, and the last button brings that
          // 29.00 to R1s111.
          for (const char *b : {"ButtonR1P2s020q", "ButtonR1P2s020y", "ButtonR1P2s050a2",
                                "ButtonR1P2s060a2", "ButtonR1P2s090a2", "BitBtnR1_OSS"})
            ClickButton(f, b);
          ClickButton(f, "PanelR3LxMasterBitBtnAdd");
          ClickButton(f, "BitBtnOK");
        })
        .In(OrgsWindow)
        .Press("BitBtnOK")
        .In("FormRaz1P1")
        .Then([](QDialog *d) {
          // The names are put together from row and column, for example EditP11s030m1, six fields
          // in all.
          for (const char *row : {"030", "050"})
            for (const char *col : {"m1", "q", "y"})
              TypeInto(d, (std::string("EditP11s") + row + col).c_str(), "1000.00");
          // Computes the contributions from the sums just typed, so it has to come after them: 22
          // percent of 1000.00 is the 220.00 expected in R1P11VAll1.
          ClickButton(d, "ButtonP11s060a2");
          ClickButton(d, "BitBtnOK");
        })
        .In("Сообщение")
        .Answer(mrOK) // row 060 of appendix 2 is in development
        .In("FormRaz3")
        .Then([](QDialog *d) {
          for (const auto &[name, value] :
               std::vector<std::pair<const char *, std::string>>{{"EditNumber", "1"},
                                                                 {"EditF", "ИВАНОВ"},
                                                                 {"EditI", "ИВАН"},
                                                                 {"EditO", "ИВАНОВИЧ"},
                                                                 {"EditSNILS", "112-233-445 95"},
                                                                 {"EditINN", "500100732259"},
                                                                 {"EditDateBorn", "01.01.1980"},
                                                                 {"EditDocNum", "45 03 123456"}})
            TypeInto(d, name, value);
          for (const char *combo : {"ComboBoxSex", "ComboBoxOPS", "ComboBoxOMS", "ComboBoxOSS"})
            Choose(d, combo, "1");
          // The next three clicks each open a window. Their answers are queued below in the same
          // order: "РОССИЯ" for the citizenship, "21" for the document, then FormRaz3Sum.
          ClickButton(d, "ButtonCitizen");
          ClickButton(d, "ButtonDoc");
          ClickButton(d, "PanelSumLxMasterBitBtnAdd");
          ClickButton(d, "BitBtnOK");
        })
        .Then(Search("РОССИЯ"))
        .Then(Search("21"))
        .In("FormRaz3Sum")
        .Then([](QDialog *d) {
          // Opens the category chooser, answered by the last step of the script, "НР".
          ClickButton(d, "ButtonCtgr");
          TypeInto(d, "EditA1", "1000.00");
          TypeInto(d, "EditB1", "1000.00");
          // Pressed once the sums are in, as it works out the contribution from them: 22 percent
          // of 1000.00 is 220.00.
          ClickButton(d, "BitBtnV");
          ClickButton(d, "BitBtnOK");
        })
        .Then(Search("НР"));
  }));
  {
    SCOPED_TRACE("stage: the card and the register's card read back");
    auto card = MainCard();
    EXPECT_EQ(card["Ф_ЮН"], "ООО Ромашка");
    EXPECT_EQ(card["Ф_ИНН"], "7707083893");
    EXPECT_EQ(card["Ф_П1Ф"], "Сидоров");
    EXPECT_EQ(card["Д_М"], "214");
    EXPECT_EQ(card["Д_П"], "21");
    EXPECT_EQ(card["Д_Г"], "2017");
    // Dates are typed as 20.04.2017 but stored with the year first. The same form returns in the
    // register's card and in the XML file's name.
    EXPECT_EQ(card["Д_Д"], "20170420");
    EXPECT_EQ(card["R1ok"], "1");
    EXPECT_EQ(card["R1P1KodTarif"], "01");
    EXPECT_EQ(card["R1P11VAll1"], "220.00");
    EXPECT_EQ(card["R1s031"], "220.00");
    EXPECT_EQ(card["R1P2s060m1"], "29.00");
    EXPECT_EQ(card["R1s111"], "29.00");
    EXPECT_EQ(card["R3_F"], "ИВАНОВ");
    EXPECT_EQ(card["R3_Sex"], "1");
    EXPECT_EQ(card["R3_Citizen"], "643");
    EXPECT_EQ(card["R3_DocKod"], "21");
    // The editor's columns are stored as one string with a tab before each cell, four cells here.
    // The category chosen once stands in all four, while the sums typed into the fields ending in
    // 1 count in the second cell.
    EXPECT_EQ(card["R3_Q_Ctgr"], "\tНР\tНР\tНР\tНР");
    EXPECT_EQ(card["R3_Q_Vzn"], "\t0.00\t220.00\t0.00\t0.00");
    EXPECT_EQ(card["R3_QSum"], "1000.00");
    EXPECT_EQ(DocCardField(DocName, "ДС"), "0");
    EXPECT_EQ(DocCardField(DocName, "ДД"), "20170420");
  }
  // Laid only now, since the first opening does not import. It has to precede the second opening,
  // where the import looks for the special database.
  ASSERT_NO_FATAL_FAILURE(ProductsLay());
  BarcodeProgramLay();
  std::map<std::string, std::string> again;
  // Has to exist before the print starts and until the wait for the PDF at the end of the test,
  // because it records which files were opened.
  const TOpenerStandIn opener;
  std::string fileName;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(Window)
        .Then([&](QDialog *f) {
          // Read before the import is pressed, so these are the values loaded from the saved card.
          // The import writes over part of the form.
          for (const char *name :
               {"EditKPP", "EditR1s031", "EditDate", "EditPodpisant1Name0", "EditR1P2s060m1"})
            again[name] = Text(f, name);
          ClickButton(f, "BitBtnImport");
          for (const char *name : {"EditR1P2s010y", "EditR1P2s030y", "EditR1P2s054y",
                                   "EditR1P2s060y", "EditR1s030", "EditR1s050"})
            again[name] = Text(f, name);
          ClickButton(f, "BitBtnFile");
          ClickButton(f, "BitBtnPeriod");
          again["period"] =
              QtToCp(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->currentText());
          ClickButton(f, "BitBtnCancel");
        })
        .In("FormImpKKV")
        .Then([](QDialog *d) {
          // The second entry of the list, the special database named by the marker.
          static_cast<QComboBox *>(ChildNamed(d, "ComboBoxChDir"))->setCurrentIndex(1);
          ClickButton(d, "BitBtnGo");
        })
        .In("Вопрос")
        .Answer(mrNo) // "Пошаговый просмотр"
        .In("Особые ФИО для ПФР...")
        .Answer(mrOK)
        .In("Сообщение")
        .Answer(mrOK) // "Закрыть" after "Импорт завершен"
        .In("Внимание")
        .Answer(mrOK) // rows 160-180 to be checked
        .In("FormEFFile")
        .Then([&](QDialog *w) {
          auto *file = static_cast<TFormEFFile *>(w);
          // The XML is built while the window is already open; qWaitFor keeps the event loop
          // running so that the build can finish, for ten seconds at most.
          ASSERT_TRUE(QTest::qWaitFor(
              [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
          // Leaving Pending does not yet mean success, so the outcome is checked apart from the
          // wait.
          EXPECT_EQ(file->BuildState(), TFormEFFile::TBuild::Done);
          ClickButton(w, "BitBtnSave");
          // Taken after the Save click has returned, when the save dialog has been accepted and
          // its path is settled.
          fileName = file->SaveDialog1.FileName;
          ClickButton(w, "BitBtnFNTaxDoc");
          ClickButton(w, "BitBtnCancel");
        })
        .In("SaveDialog1")
        .Then([](QDialog *d) { d->accept(); })
        .In("Сообщение")
        .Answer(mrOK) // the file written
        .In("Внимание!")
        .Answer(mrOK) // "Установить"
        .In("Внимание!")
        .Answer(2); // the changes dropped
  }));
  EXPECT_EQ(again["EditKPP"], "770701001");
  EXPECT_EQ(again["EditR1s031"], "220.00");
  EXPECT_EQ(again["EditDate"], "20.04.2017");
  EXPECT_EQ(again["EditPodpisant1Name0"], "Сидоров");
  EXPECT_EQ(again["EditR1P2s060m1"], "29.00");
  EXPECT_EQ(StrLeft(again["period"], 2), "31");
  // The window showed 31 after the period button, but the changes were dropped.
  EXPECT_EQ(MainCard()["Д_П"], "21"); // cancelled: the card keeps the first quarter
  {
    SCOPED_TRACE("stage: the import's appendices");
    // The import replaced the 1 typed at the first opening with its two employees.
    EXPECT_EQ(again["EditR1P2s010y"], "2");
    EXPECT_EQ(again["EditR1P2s030y"], "1000.00");
    EXPECT_EQ(again["EditR1P2s054y"], "60000.00");
    // 22 percent of both employees' payments: 90000 + 60000 = 150000, which gives 33000.00.
    EXPECT_EQ(again["EditR1s030"], "33000.00");
    // 5.1 percent of 90000 is 4590.00: the foreigner's 60000 does not enter this base, while it
    // does enter the one of row 030.
    EXPECT_EQ(again["EditR1s050"], "4590.00");
  }
  {
    SCOPED_TRACE("stage: the XML file read by xmllint, held against its golden file and "
                 "printed through TolmTDP");
    // Fatal, because the name is cut out below by the length of this folder.
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolder().size())), DocFolder());
    const std::string name = StrDelLeft(fileName, int32_t(DocFolder().size()));
    // The fixed part of the name is 50 characters long, up to and including the underscore before
    // the GUID. The same 50 is used below to cut the GUID out, so the two must change together.
    EXPECT_EQ(StrLeft(name, 50), "NO_RASCHSV_7707_7707_7707083893770701001_20170420_");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    // The person typed at the first opening has the same СНИЛС and ИНН as employee 1, and the file
    // holds two persons, not three.
    EXPECT_EQ(XmlPathOf(fileName, "count(//ПерсСвСтрахЛиц)"), "2");
    EXPECT_EQ(XmlPathOf(fileName, "count(//СвИноГражд)"), "1");
    // The GUID is the window's own; the golden file holds a fixed one.
    const std::string guid = StrBeforeLastChar(StrDelLeft(name, 50), '.');
    std::string bytes = FileBytes(fileName);
    // Every occurrence is replaced in the copy in memory; the saved file keeps its own GUID. The
    // search goes on from the same place, where the zeros no longer match.
    for (size_t at = bytes.find(guid); at != std::string::npos; at = bytes.find(guid, at))
      bytes.replace(at, guid.size(), Guid0);
    EXPECT_EQ(bytes,
              FileBytes(SourceFolder() + "/tests/e2e/data/" +
                        "NO_RASCHSV_7707_7707_7707083893770701001_20170420_" + Guid0 + ".xml"));
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    // The print runs on after its click, so the PDF may come later than the window's closing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    // The decoded barcodes are joined and compared with the file as saved, own GUID included, not
    // with the copy changed for the golden file.
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }
}

} // namespace
