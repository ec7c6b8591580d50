// The certificates' XML file of format 4.00001 built from a document opened through the host,
// saved under its prescribed name, checked by xmllint and equal to its golden file: a legal
// entity's resident with two certificates, at "П" (monthly lines, a deduction of a line, the
// year's standard and property deductions with the notice) and at "В"; a non-resident at "Б"
// living abroad with "&" and a double quote in his name; then the register of the file.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert06a/P050File.h"
#include "forms/ndfl2/IncomeCert06a/Tables.h"
#include "forms/ndfl2/IncomeCert06a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/tests/CertFileSteps.h"
#include "forms/ndfl2/common/tests/SaveProposal.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>

namespace incomecert06a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

const char *const Guid = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";

// The person Петров at two rates, the non-resident at 30 %.
const std::vector<TCard> Cards = {{{"К", "Код"}},
                                  {{"К", "1"},          {"ФН", "1"},
                                   {"ФФ", "Петров"},    {"ФИ", "Иван"},
                                   {"ФО", "Ильич"},     {"ФИНН", "500100732259"},
                                   {"ФС", "1"},         {"ФП", "1"},
                                   {"ФДр", "19800115"}, {"ФГ", "643"},
                                   {"ФМ", "21"},        {"ФМн", "45 01 123456"},
                                   {"РС", "643"},       {"РИ", "141400"},
                                   {"РР", "50"},        {"РРН", "Московская"},
                                   {"РРС", "обл"},      {"РГН", "Химки"},
                                   {"РГС", "г"},        {"РУН", "Мира"},
                                   {"РУС", "ул"},       {"РД", "3"},
                                   {"РК", "12"},        {"НСк", "П"},
                                   {"НС%", "13"},       {"ДВМ", "1"},
                                   {"ДВК", "2000"},     {"ДВУ", "30000.00"},
                                   {"ДВк", ""},         {"ДВу", ""},
                                   {"ДВМ", "2"},        {"ДВК", "2760"},
                                   {"ДВУ", "5000.00"},  {"ДВк", "503"},
                                   {"ДВу", "4000.00"},  {"ДВМ", "13"},
                                   {"ДВК", ""},         {"ДВУ", ""},
                                   {"ДВк", "103"},      {"ДВу", "800.00"},
                                   {"ДВМ", "13"},       {"ДВК", ""},
                                   {"ДВУ", ""},         {"ДВк", "311"},
                                   {"ДВу", "20000.00"}, {"УУ", "35000.00"},
                                   {"СИУс", "800.00"},  {"СИУи", "20000.00"},
                                   {"УО", "10200.00"},  {"СИн", "125"},
                                   {"СИд", "20080203"}, {"СИфнс", "7701"},
                                   {"НИ", "1326"},      {"НУ", "1300"},
                                   {"НПв", "0.00"},     {"НПз", "7.60"},
                                   {"НПу", "0"},        {"Нфнс", "0"},
                                   {"НД+", "19"},       {"НД-", "0"}},
                                  {{"К", "2"},          {"ФН", "2"},
                                   {"ФФ", "Петров"},    {"ФИ", "Иван"},
                                   {"ФО", "Ильич"},     {"ФИНН", "500100732259"},
                                   {"ФС", "1"},         {"ФП", "1"},
                                   {"ФДр", "19800115"}, {"ФГ", "643"},
                                   {"ФМ", "21"},        {"ФМн", "45 01 123456"},
                                   {"РС", "643"},       {"РИ", "141400"},
                                   {"РР", "50"},        {"РРН", "Московская"},
                                   {"РРС", "обл"},      {"РГН", "Химки"},
                                   {"РГС", "г"},        {"РУН", "Мира"},
                                   {"РУС", "ул"},       {"РД", "3"},
                                   {"РК", "12"},        {"НСк", "В"},
                                   {"НС%", "35"},       {"ДВМ", "6"},
                                   {"ДВК", "2740"},     {"ДВУ", "10000.00"},
                                   {"ДВк", "501"},      {"ДВу", "4000.00"},
                                   {"УУ", "10000.00"},  {"УО", "6000.00"},
                                   {"НИ", "2100"},      {"НУ", "2100"}},
                                  {{"К", "3"},
                                   {"ФН", "3"},
                                   {"ФФ", "Смит&Сын"},
                                   {"ФИ", "Джон \"Младший\""},
                                   {"ФС", "2"},
                                   {"ФП", "1"},
                                   {"ФДр", "19750520"},
                                   {"ФГ", "840"},
                                   {"ФМ", "10"},
                                   {"ФМн", "AB 123456"},
                                   {"РР", "77"},
                                   {"РГН", "Москва"},
                                   {"РГС", "г"},
                                   {"ЖС", "840"},
                                   {"ЖА", "New York, 5th Avenue 1"},
                                   {"НСк", "Б"},
                                   {"НС%", "30"},
                                   {"ДВМ", "3"},
                                   {"ДВК", "2000"},
                                   {"ДВУ", "50000.00"},
                                   {"ДВк", ""},
                                   {"ДВу", ""},
                                   {"УУ", "50000.00"},
                                   {"УО", "50000.00"},
                                   {"НИ", "15000"},
                                   {"НУ", "15000"}}};

class Xml400001Test : public TDocumentFixture {
protected:
  Xml400001Test() {
    StampSourcesFix([] { return std::string(Guid); }, {});
  }
  ~Xml400001Test() override { StampSourcesFix({}, {}); }
  // Opens the document, builds the file (continuing past the certificates' findings) and
  // saves it where the save dialog proposes, answering the register's question with Register;
  // with Patronymic, the sender's patronymic typed so.
  std::string Saved(int Register, const char *Patronymic = nullptr) {
    std::string saved;
    User()
        .In("FormI050Job")
        .Then([Patronymic](QDialog *w) {
          if (Patronymic)
            static_cast<QLineEdit *>(ChildNamed(w, "EditSenderName2"))->setText(CpToQt(Patronymic));
          static_cast<QLineEdit *>(ChildNamed(w, "EditFNS"))->setText(CpToQt("7702"));
          static_cast<QLineEdit *>(ChildNamed(w, "EditSprav"))->setText(CpToQt("100"));
          ClickButton(w, "BitBtnOK");
        })
        .In("FormP050")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnFile");
          ClickButton(w, "BitBtnCancel");
        })
        .In("FormP050File")
        .Then([this](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          QObject::connect(w->GaugeProgress, &QProgressBar::valueChanged, d, [this, w](int V) {
            if (w->GaugeProgress->maximum() > 0) // not the resets
              Gauge.push_back(std::to_string(V) + "/" +
                              std::to_string(w->GaugeProgress->maximum()) + " " +
                              QtToCp(w->LabelProgress->text()));
          });
          ASSERT_TRUE(EFFileBuiltWait(w));
          EXPECT_EQ(w->BuildState(), TFormEFFile::TBuild::Done);
          ClickButton(d, "BitBtnSave");
          ClickButton(d, "BitBtnCancel");
        })
        .In("Итоговые сообщения")
        .Answer(mrOK)
        .In("SaveDialog1")
        .Then(ndfl2::SaveProposalTaken(saved))
        .In("Сообщение")
        .Then([this](QDialog *b) {
          SavedBox = BoxText(b);
          b->done(mrOK);
        })
        .In("Внимание!") // Сформировать реестр сведений?
        .Answer(Register);
    TDocValues values = NewValues();
    EXPECT_TRUE(TestHost().Execute(values));
    return saved;
  }
  // Each step of the build's gauge, its range and the progress label it came with; the box
  // that told the file was saved.
  std::vector<std::string> Gauge;
  std::string SavedBox;
};

TEST_F(Xml400001Test, LegalEntitysCertificates) {
  RecordsAppend(Job + "People.LXB", Cards);
  TOpenerStandIn opener;
  const std::string saved = Saved(mrYes);
  const std::string name =
      "ДОХОД_2НДФЛ_7702_7707083893770701001_20090210_" + std::string(Guid) + ".xml";
  EXPECT_EQ(saved, Job + name);
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", saved}, out), 0) << out;
  EXPECT_EQ(FileBytes(saved),
            FileBytes(SourceFolder() + "/forms/ndfl2/IncomeCert06a/tests/data/" + name));
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//Справка[3]/ПолучДох/ФИО/Имя)", saved}, out),
            0);
  EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("ДЖОН \"МЛАДШИЙ\""));
  // One step for the head and one a certificate, over a range of the list's lines + 1.
  EXPECT_EQ(Gauge, (std::vector<std::string>{"1/4 Служебная часть", "2/4 1/3 Ошибок:0 Сообщений:0",
                                             "3/4 2/3 Ошибок:0 Сообщений:1",
                                             "4/4 3/3 Ошибок:0 Сообщений:2"}));
  // The saved name broken after "_" only: a piece without one stays 40 characters whole.
  const std::string head = "\rФайл:\r\"", tail = "\"\rсохранен успешно.\r";
  ASSERT_EQ(SavedBox.substr(0, head.size()), head) << SavedBox;
  ASSERT_EQ(SavedBox.substr(SavedBox.size() - tail.size()), tail) << SavedBox;
  std::string joined;
  std::vector<std::string> pieces;
  for (std::string rest = SavedBox.substr(head.size(), SavedBox.size() - head.size() - tail.size());
       ;) {
    const size_t cr = rest.find('\r');
    pieces.push_back(rest.substr(0, cr));
    if (cr == std::string::npos)
      break;
    rest.erase(0, cr + 1);
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    joined += pieces[i];
    EXPECT_LE(pieces[i].size(), 40u) << pieces[i];
    const bool last = i + 1 == pieces.size();
    EXPECT_TRUE(last || pieces[i].back() == '_' ||
                (pieces[i].find('_') == std::string::npos && pieces[i].size() == 40))
        << pieces[i];
  }
  EXPECT_EQ(joined, saved);
  EXPECT_GT(pieces.size(), 2u) << SavedBox;

  // The register of the certificates: the saved file's name, the sender, the count and totals.
  ASSERT_TRUE(opener.WasOpened(Job + "Reestr.rtf"));
  const std::string reestr = TOffice::Text(Job + "Reestr.rtf");
  for (const char *part : {"сведений о доходах физических лиц за 2008 год", "в ИФНС 7702",
                           "Налоговый агент: ООО РОМАШКА", "ФИО СИДОРОВА АННА ИВАНОВНА",
                           "Количество представленных документов (Справок о доходах): 3",
                           "Смит&Сын Джон", "95000.00", "18400"})
    EXPECT_NE(reestr.find(part), std::string::npos) << part << "\n" << reestr;
  EXPECT_NE(reestr.find("Файл: " + name.substr(0, name.size() - 4)), std::string::npos) << reestr;
}

// The register names the sender by his three names with a blank between each, as typed: without
// a patronymic the bold name ends in its blank.
TEST_F(Xml400001Test, TheRegistersSenderNamedByHisThreeNamesUntrimmed) {
  RecordsAppend(Job + "People.LXB", Cards);
  TOpenerStandIn opener;
  Saved(mrYes, "");
  ASSERT_TRUE(opener.WasOpened(Job + "Reestr.rtf"));
  const std::string rtf = FileBytes(Job + "Reestr.rtf");
  EXPECT_NE(rtf.find(" ФИО {\\b СИДОРОВА АННА }"), std::string::npos) << rtf;
}

// The name of the file: the single tax office, an entrepreneur's INN alone, the document date
// as stored; a date not eight characters long gives 1 January 2001.
TEST(Xml400001Name, OfficeNumbersDate) {
  ndfl2::TI050Use p(ParamsTable);
  p.Guid = "G";
  p.Set("ФНС", "7702");
  p.Set("ПИНН", "7707083893");
  p.Set("ПКПП", "770701001");
  const struct {
    int32_t Type;
    const char *Date, *Id;
  } cases[] = {{0, "20090210", "ДОХОД_2НДФЛ_7702_7707083893770701001_20090210_G"},
               {1, "20090210", "ДОХОД_2НДФЛ_7702_7707083893_20090210_G"},
               {0, "2009021", "ДОХОД_2НДФЛ_7702_7707083893770701001_20010101_G"}};
  for (const auto &c : cases) {
    p.SetInt("ПТ", c.Type);
    EXPECT_EQ(ndfl2::BuildReportFileName(ParamsWindow.FileId, p, c.Date, true), c.Id) << c.Date;
  }
}

// A name changed in the save dialog is put back: the 2006 box shows the prescribed name alone,
// broken after "_", and the file is saved under it in the chosen folder.
TEST_F(Xml400001Test, AChangedNameIsPutBackAndShownAlone) {
  RecordsAppend(Job + "People.LXB", Cards);
  const std::string name = "ДОХОД_2НДФЛ_7702_7707083893770701001_20090210_" + std::string(Guid);
  std::string told;
  ndfl2::CertFileRenamedSteps(
      User(),
      [](QDialog *w) {
        static_cast<QLineEdit *>(ChildNamed(w, "EditFNS"))->setText(CpToQt("7702"));
        ClickButton(w, "BitBtnOK");
      },
      true, told);
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(told, "\rИмя файла не должно изменяться!\rБудет восстановлено предписанное имя:\r\""
                  "ДОХОД_2НДФЛ_7702_7707083893770701001_\r20090210_\r" +
                      std::string(Guid) + ".xml\"\r");
  EXPECT_TRUE(OsFileExists(Job + name + ".xml"));
  EXPECT_FALSE(OsFileExists(Job + "other.xml"));
}

// Each run of the 2006 file window draws a GUID of its own for the file's identifier.
TEST_F(Xml400001Test, EachFileWindowItsOwnGuid) {
  int drawn = 0;
  StampSourcesFix(
      [&drawn] { return "5B1E0D2A-7C3F-4E6A-9B8D-1F2E3D4C5B6" + std::to_string(++drawn); }, {});
  RecordsAppend(Job + "People.LXB", Cards);
  std::vector<std::string> ids;
  ndfl2::CertFileTwiceSteps(User(), "EditFNS", ids);
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]);
}

// The 2006 file window holds the certificates' file while it is shown; held elsewhere, the
// file is not built and no window is shown.
TEST_F(Xml400001Test, TheCertificatesFileHeldWhileTheWindowIsShown) {
  RecordsAppend(Job + "People.LXB", Cards);
  std::vector<std::string> seen;
  ndfl2::CertFileHeldSteps(User(), "EditFNS", true, false, Job + "People.LXB", seen);
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"box", "window", "box", "held"}));
}

} // namespace
} // namespace incomecert06a
