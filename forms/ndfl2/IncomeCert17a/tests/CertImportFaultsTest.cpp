// The 2017 2-NDFL certificates of the installed tree: the import from the payroll product run
// through the exports while the disk fails at each step in turn, of both kinds. Certificates
// are added person by person: after each failed run every certificate there is whole, as the
// sound run makes it, and a person left without one was told.
#include "forms/common/tests/FaultedDocumentFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/common/CertService.h"
#include "framework/output/EFFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxCardTold.h"

#include <QCheckBox>

namespace {

// One pair of values goes into both the organisation's card and every person's ЛИЦО row of the pay
// totals, so the two cannot drift apart.
const char *const OKTMO = "45382000", *const KPP = "770701001";

// The certificates of a file by surname, without the number and code the order of the adds
// gives; the file passes the engine's walk.
std::map<std::string, std::string> CertificatesOf(const std::string &People) {
  std::map<std::string, std::string> made;
  // A run that failed early may have left no file at all. That reads as no certificates, so the
  // callers count everybody as left out instead of failing here.
  if (!OsFileExists(People))
    return made;
  EXPECT_TRUE(RecordsReadTold(People, true)) << "the engine's walk";
  TLxBase base;
  base.FileNameSet(People);
  EXPECT_TRUE(base.BaseOpen());
  // The first record holds the fields' titles, such as "Код" for К, so the walk goes to it and
  // steps on before anything is read. A file with titles alone gives an empty map.
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext()) {
    EXPECT_TRUE(base.View());
    std::string text, surname;
    // The surname becomes the key; К and ФН are dropped because they depend on how many adds came
    // before: with the second of three persons left out, the third need not get the number it has
    // in the sound run. The other fields are joined in their stored order, so a lost, changed or
    // moved field makes the texts differ.
    for (auto &item : base.Items())
      if (item.Name == "ФФ")
        surname = item.Value;
      else if (item.Name != "К" && item.Name != "ФН")
        text += item.Name + "=" + item.Value + " ";
    // A repeated surname would overwrite the earlier entry and hide a certificate added twice, so
    // it is reported here. The people of a test therefore need distinct surnames.
    EXPECT_EQ(made.count(surname), 0u) << surname << " twice";
    made[surname] = text;
  }
  EXPECT_TRUE(base.BaseClose());
  return made;
}

// Lays an organisation's card and a payroll product's data for three people, then lets a test
// repeat the same import and read back the certificates it made.
class CertImportFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    ModuleCopy("SysDll/DbfAccess08a.so", SysDll + "DbfAccess08a.so");
    for (const char *m : {"PayTotals16a", "PayTotals08a", "AccrualsDed12a"})
      ModuleCopy(std::string("SysDll/") + m + ".so", SysDll + m + ".so");
    const std::string ref = CardAdd("Ромашка");
    CardFieldsSet(ref, {{"ЮН", "ООО Ромашка"},
                        {"ИНН", "7707083893"},
                        {"КПП", KPP},
                        {"ФНС", "7701"},
                        {"ОКТМО", OKTMO},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ДО", "Петрович"}});
    // The card has to exist by now: its reference, returned by CardAdd, is one of the document's
    // values.
    Values = {"Справки за 2017", ref, "2017", "", "", "20180215", "1"};
    ASSERT_TRUE(Root.Made);
    ASSERT_TRUE(Root.PayrollModulesLay());
    // Two residents and a foreign citizen, each with income of the year.
    ASSERT_TRUE(
        PersonnelMainMake(Root.YearFolder("Ordel", "2017") + "Main.LXB", {{{"К", "1"},
                                                                           {"ФН", "11"},
                                                                           {"ФФ", "Иванов"},
                                                                           {"ФИ", "Иван"},
                                                                           {"ФО", "Иванович"},
                                                                           {"ФИНН", "500100732259"},
                                                                           {"ФДр", "19800115"},
                                                                           {"ФМ", "21"},
                                                                           {"ФМн", "45 01 123456"},
                                                                           {"ФГ", "643"},
                                                                           {"ФСк", "1"},
                                                                           {"ФС1", "20170101"}},
                                                                          {{"К", "2"},
                                                                           {"ФН", "12"},
                                                                           {"ФФ", "Шмидт"},
                                                                           {"ФИ", "Ганс"},
                                                                           {"ФГ", "276"},
                                                                           {"ЖИНН", "DE1234"},
                                                                           {"ФСк", "2"},
                                                                           {"ФС1", "20170101"}},
                                                                          {{"К", "3"},
                                                                           {"ФН", "13"},
                                                                           {"ФФ", "Петров"},
                                                                           {"ФИ", "Петр"},
                                                                           {"ФСк", "1"},
                                                                           {"ФС1", "20170101"}}}));
    // The second column ties each row to К of the person in Main.LXB above. The tax agrees with
    // the income at the rate given: 13% of 50000.00 is 6500, 30% of 30000.00 is 9000, 13% of
    // 10000.00 is 1300.
    ASSERT_TRUE(Root.PayTotalsDataMake(
        "2017", {{"ЛИЦО", "1", OKTMO, KPP},
                 {"ДОХ", "1", "13", "1", "2000", "50000.00"},
                 {"НАЛ", "1", "13", "12", "6500", "0", "6500", "6500", "0", "0", "0"},
                 {"ЛИЦО", "2", OKTMO, KPP},
                 {"ДОХ", "2", "30", "1", "2000", "30000.00"},
                 {"НАЛ", "2", "30", "1", "9000", "0", "9000", "9000", "0", "0", "0"},
                 {"ЛИЦО", "3", OKTMO, KPP},
                 {"ДОХ", "3", "13", "2", "2000", "10000.00"},
                 {"НАЛ", "3", "13", "2", "1300", "0", "1300", "1300", "0", "0", "0"}}));
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("IncomeCert17a"));
  }
  // The import of every person run from the certificates' list; the boxes of the run, the
  // protocol's lines among them.
  std::vector<std::string> Import() {
    std::vector<std::string> protocol;
    // Steps are found by the window's name, not by their order here. The import's windows come up
    // from the click on BitBtnImpRur, and the list is cancelled after it.
    std::vector<std::string> boxes =
        Run({{"FormI050Job", [](QDialog *d) { ClickButton(d, "BitBtnOK"); }},
             {"FormP050",
              [](QDialog *d) {
                ClickButton(d, "BitBtnImpRur");
                ClickButton(d, "BitBtnCancel");
              }},
             {"FormPeop",
              [](QDialog *d) {
                static_cast<QCheckBox *>(ChildNamed(d, "CheckBox13"))->setChecked(false);
                ClickButton(d, "BitBtnSelectAll");
                ClickButton(d, "BitBtnOK");
              }},
             {"FormImp16", [&protocol](QDialog *d) {
                // The lines are taken only once the file is built. A fatal assertion inside a
                // lambda leaves that lambda alone, not the test.
                ASSERT_TRUE(EFFileBuiltWait(d));
                protocol = static_cast<TFormEFFile *>(d)->Lines;
                ClickButton(d, "BitBtnCancel");
              }}});
    // Protocol lines join the boxes under a prefix of their own, so a person reported only in the
    // protocol still counts as told when the run is compared with the sound one.
    for (const std::string &line : protocol)
      boxes.push_back("protocol|" + line);
    return boxes;
  }
  std::map<std::string, std::string> Certificates() { return CertificatesOf(Job + "People.LXB"); }
  // Built with the fixture, before SetUp runs, which checks Made before it fills the folders.
  TProductsRoot Root{Tmp.Path(), {"2017"}, {"Mirvan", "Ordel"}};
};

TEST_F(CertImportFaultsTest,
       Ndfl2_2017PayrollImportOnAFailingDiskLeavesEachCertificateWholeAndTellsTheRest) {
  // Taken before the sound run, so that putting these files back also removes the certificates
  // that run adds.
  const std::map<std::string, std::string> files = DataFiles();
  const std::vector<std::string> sound = Import();
  const std::map<std::string, std::string> after = Certificates();
  // Guards the comparisons below: with an empty sound result, no failed run could ever count as
  // having left somebody out.
  ASSERT_EQ(after.size(), 3u);
  int failed = 0;
  for (const TDiskFaultKind kind : {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError}) {
    SCOPED_TRACE("kind " + std::to_string(int(kind)));
    // The sound run, or the last run of the previous kind, has left its certificates in place;
    // each kind starts from the untouched data.
    DataFilesPut(files);
    std::vector<std::string> boxes;
    DiskFault::EveryStep(
        kind, [&] { boxes = Import(); },
        [&](int k) {
          SCOPED_TRACE(k);
          ++failed;
          const bool told = DiskFault::ToldApart(boxes, sound);
          const std::map<std::string, std::string> made = Certificates();
          for (const auto &[surname, text] : made) {
            // Asserted first because at() throws for a surname the sound run did not make.
            ASSERT_TRUE(after.count(surname)) << surname;
            EXPECT_EQ(text, after.at(surname)) << surname;
          }
          // Silence is accepted only when nobody is missing: two certificates of three need a
          // message, while a fault that cost no certificate may pass without one.
          if (made.size() < after.size()) {
            EXPECT_TRUE(told) << "persons left out without a word";
          }
          // Without this the next run would import the same people on top of this run's
          // certificates.
          DataFilesPut(files);
        });
    // Reads what the last run left: the check above puts the files back after each failed run, so
    // a full set here comes from a closing run that no fault touched.
    EXPECT_EQ(Certificates(), after);
  }
  // Counted over both kinds; a run in which the faults never reached the import would otherwise
  // pass with nothing checked.
  EXPECT_GT(failed, 10);
}

// The exchange file of certificates loaded into a document's file, certificate by certificate,
// with the disk failing at each step: every certificate there is whole and a load that left
// one out answers false, which the list tells as "Файл данных НЕ загружен!".
TEST(CertLoadFaults, Ndfl2_2017ExchangeFileLoadedOnAFailingDiskLeavesEachCertificateWhole) {
  TTempFolder tmp;
  const std::string exchange = tmp / "NDFL2._nd", target = tmp / "People.LXB";
  RecordsAppend(
      exchange,
      {{{"К", "Код"}, {"ФН", "Номер справки"}, {"СтавКол", "Количество ставок"}},
       {{"К", "1"},
        {"ФН", "1"},
        {"ФФ", "Аксенов"},
        {"СтавКол", "1"},
        {"0_УУ", "100.00"},
        {"ФАд", std::string(300, 'a')}},
       {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}, {"СтавКол", "1"}, {"0_УУ", "200.00"}},
       {{"К", "3"}, {"ФН", "3"}, {"ФФ", "Волков"}, {"СтавКол", "1"}, {"0_УУ", "300.00"}}});
  // The target already holds a certificate with К 1, the code of the first one in the exchange
  // file, so the load must add to the file and not replace by code: one and three make four.
  RecordsAppend(target,
                {{{"К", "Код"}, {"ФН", "Номер справки"}}, {{"К", "1"}, {"ФФ", "Васильев"}}});
  const std::string before = FileBytes(target);
  std::vector<std::string> lines;
  ASSERT_TRUE(ndfl2::CertFileLoad(exchange, target, lines));
  const std::map<std::string, std::string> after = CertificatesOf(target);
  ASSERT_EQ(after.size(), 4u);
  int failed = 0;
  for (const TDiskFaultKind kind : {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError}) {
    SCOPED_TRACE("kind " + std::to_string(int(kind)));
    FileBytesWrite(target, before);
    // Declared outside the lambdas because the check reads it after each failed run, and the last
    // run's answer is still needed after the loop.
    bool loaded = false;
    DiskFault::EveryStep(
        kind,
        [&] {
          // The same vector is handed to every run, so it is emptied to keep out lines of an
          // earlier one.
          lines.clear();
          loaded = ndfl2::CertFileLoad(exchange, target, lines);
        },
        [&](int k) {
          SCOPED_TRACE(k);
          ++failed;
          const std::map<std::string, std::string> made = CertificatesOf(target);
          for (const auto &[surname, text] : made) {
            ASSERT_TRUE(after.count(surname)) << surname;
            EXPECT_EQ(text, after.at(surname)) << surname;
          }
          // The rule goes one way: fewer than four certificates require the answer false, but
          // false with all four present is accepted.
          if (made.size() < after.size()) {
            EXPECT_FALSE(loaded) << "certificates left out, the load answered done";
          }
          // Whole bytes are put back, so the next step again starts from the single certificate of
          // Васильев.
          FileBytesWrite(target, before);
        });
    // With the faults used up, the closing load must answer true and give the same four
    // certificates as the sound one.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(CertificatesOf(target), after);
  }
  EXPECT_GT(failed, 10);
}

} // namespace
