// The НДФЛ2 file of format 4.00 built from a document opened through the host, saved under its
// prescribed name, read by xmllint and equal to its golden file: a legal entity's resident at
// "П" with monthly lines, a standard deduction of the year and two tax transfers, and a
// non-resident at "Б" living abroad with "&" in his name; the register offered after the save.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert05a/P050File.h"
#include "forms/ndfl2/IncomeCert05a/Tables.h"
#include "forms/ndfl2/IncomeCert05a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/tests/CertFileSteps.h"
#include "forms/ndfl2/common/tests/SaveProposal.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsSystem.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace incomecert05a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

// One fixed value goes both into the stamp source and into the file names expected below. The
// golden file in tests/data is looked up under a name that holds it, so changing it here also
// means renaming that file and changing whatever the file repeats of it.
const char *const Guid = "5B1E0D2A-7C3F-4E6A-9B8D-1F2E3D4C5B6A";

// The first row is a heading and no certificate, hence the "Cards.size() - 1" below. The order of
// the pairs matters: keys repeat, and each group of five from "ДВМ" to "ДВу" is one line, with " "
// holding the place of an absent value. The sums must agree by hand: 10000 + 10000 = 20000, less
// 800 is 19200, 13% of it is 2496, and the two transfers 1300 + 1196 give 2496 again. For the
// second person 30% of 50000 is 15000.
const std::vector<TCard> Cards = {{{"К", "Код"}},
                                  {{"К", "1"},
                                   {"ФН", "1"},
                                   {"ФФ", "ПЕТРОВ"},
                                   {"ФИ", "ИВАН"},
                                   {"ФО", "ИЛЬИЧ"},
                                   {"ФИНН", "500100732259"},
                                   {"ФС", "1"},
                                   {"ФП", "1"},
                                   {"ФДр", "19800115"},
                                   {"ФГ", "643"},
                                   {"ФМ", "21"},
                                   {"ФМн", "45 01 123456"},
                                   {"РИ", "141400"},
                                   {"РР", "50"},
                                   {"РРН", "МОСКОВСКАЯ"},
                                   {"РРС", "ОБЛ"},
                                   {"РГН", "ХИМКИ"},
                                   {"РГС", "Г"},
                                   {"РУН", "МИРА"},
                                   {"РУС", "УЛ"},
                                   {"РД", "3"},
                                   {"РК", "12"},
                                   {"НСк", "П"},
                                   {"НС%", "13"},
                                   {"ДВМ", "1"},
                                   {"ДВК", "2000"},
                                   {"ДВУ", "10000.00"},
                                   {"ДВк", " "},
                                   {"ДВу", " "},
                                   {"ДВМ", "2"},
                                   {"ДВК", "2000"},
                                   {"ДВУ", "10000.00"},
                                   {"ДВк", " "},
                                   {"ДВу", " "},
                                   {"ДВМ", "13"},
                                   {"ДВК", " "},
                                   {"ДВУ", " "},
                                   {"ДВк", "103"},
                                   {"ДВу", "800.00"},
                                   {"УУ", "20000.00"},
                                   {"СИУс", "800.00"},
                                   {"СИУи", "0.00"},
                                   {"УО", "19200.00"},
                                   {"НИ", "2496"},
                                   {"НУ", "2496"},
                                   {"ПБО", "46223501000"},
                                   {"ПБК", "18210102021011000110"},
                                   {"ПБУ", "1300"},
                                   {"ПБО", "46223501000"},
                                   {"ПБК", "18210102021011000110"},
                                   {"ПБУ", "1196"}},
                                  {{"К", "2"},
                                   {"ФН", "2"},
                                   {"ФФ", "СМИТ&СЫН"},
                                   {"ФИ", "ДЖОН"},
                                   {"ФС", "2"},
                                   {"ФП", "1"},
                                   {"ФДр", "19750520"},
                                   {"ФГ", "840"},
                                   {"ФМ", "10"},
                                   {"ФМн", "AB 123456"},
                                   {"ЖС", "840"},
                                   {"ЖА", "New York, 5th Avenue 1"},
                                   {"НСк", "Б"},
                                   {"НС%", "30"},
                                   {"ДВМ", "3"},
                                   {"ДВК", "2000"},
                                   {"ДВУ", "50000.00"},
                                   {"ДВк", " "},
                                   {"ДВу", " "},
                                   {"УУ", "50000.00"},
                                   {"УО", "50000.00"},
                                   {"НИ", "15000"},
                                   {"НУ", "15000"},
                                   {"ПБО", "46223501000"},
                                   {"ПБК", "18210102030011000110"},
                                   {"ПБУ", "15000"}}};

class Xml400Test : public TDocumentFixture {
protected:
  // The stamp source is fixed before the test body runs, so the document executed there already
  // gets the known Guid.
  Xml400Test() {
    StampSourcesFix([] { return std::string(Guid); }, {});
  }
  // Empty arguments take the fixed source away again. As this is the destructor, it also happens
  // when an ASSERT has left the test early, and the later tests don't inherit the Guid.
  ~Xml400Test() override { StampSourcesFix({}, {}); }
};

// The parameters of a legal entity, its sender with his three names, accepted.
void ParamsAccept(QDialog *w) {
  // Only the first entry spells out std::pair; the braced ones after it take their type from it.
  // The names must belong to QLineEdit children, because the cast is unchecked. "7701",
  // "7707083893" and "770701001" come back in the expected file name, the last two run together.
  for (const auto &[edit, text] : {std::pair{"EditFNS", "7701"},
                                   {"EditFirmName", "ООО РОМАШКА"},
                                   {"EditINN", "7707083893"},
                                   {"EditKPP", "770701001"},
                                   {"EditTel", "495-1234567"},
                                   {"EditSenderJob", "БУХГАЛТЕР"},
                                   {"EditSenderName", "СИДОРОВА"},
                                   {"EditSenderName1", "АННА"},
                                   {"EditSenderName2", "ИВАНОВНА"}})
    static_cast<QLineEdit *>(ChildNamed(w, edit))->setText(CpToQt(text));
  ClickButton(w, "BitBtnOK");
}

// The parameters accepted, "Сведени&я" pressed in the list, and InFile run in the file window.
TScriptedUser &FileWindowRun(TScriptedUser &User, const TScriptedUser::TStep &InFile) {
  // This only queues steps: the windows appear later, when the test calls Execute. The user is
  // returned so that a test can go on chaining the dialogs that follow the file window.
  return User.In("FormI050Job")
      .Then(ParamsAccept)
      .In("FormP050")
      .Then([](QDialog *w) {
        // The list is opened on and closed within one step, so the script needs no second step for
        // it after those of the file window.
        ClickButton(w, "BitBtnFile");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then(InFile);
}

TEST_F(Xml400Test, LegalEntitysCertificates) {
  RecordsAppend(Job + "People.LXB", Cards);
  TOpenerStandIn opener;
  // The steps write into these by reference while Execute runs, and the checks read them
  // afterwards, so they have to live in the test body and not in a step.
  std::string saved, gauge, suffix, done, minimum;
  bool memoReadOnly = false;
  FileWindowRun(User(),
                [&gauge, &minimum, &memoReadOnly](QDialog *d) {
                  auto *file = static_cast<TFormEFFile *>(d);
                  minimum =
                      std::to_string(d->minimumWidth()) + "x" + std::to_string(d->minimumHeight());
                  memoReadOnly = file->MemoFile->isReadOnly();
                  // The highest step and range the build's gauge reaches.
                  int top = 0, range = 0;
                  // The highest values are collected from the signal, because the gauge's position
                  // after the build need not be the highest it reached. The connection is made
                  // before the wait, during which the build goes on.
                  QObject::connect(file->GaugeProgress, &QProgressBar::valueChanged, d,
                                   [&top, &range, bar = file->GaugeProgress](int V) {
                                     top = std::max(top, V);
                                     range = std::max(range, bar->maximum());
                                   });
                  // A failed ASSERT returns from this lambda alone, not from the test; the save is
                  // then not pressed and the checks after Execute still run.
                  ASSERT_TRUE(EFFileBuiltWait(file));
                  gauge = std::to_string(top) + "/" + std::to_string(range);
                  ClickButton(d, "BitBtnSave");
                  ClickButton(d, "BitBtnCancel");
                })
      .In("SaveDialog1")
      .Then([&saved, &suffix](QDialog *d) {
        // The suffix is read before the proposal is taken, while the dialog is still open.
        suffix = QtToCp(static_cast<QFileDialog *>(d)->defaultSuffix());
        ndfl2::SaveProposalTaken(saved)(d);
      })
      .In("Сообщение")
      .Then([&done](QDialog *b) {
        done = BoxText(b);
        b->done(mrOK);
      })
      .In("Внимание!") // Сформировать реестр сведений?
      .Answer(mrYes);
  TDocValues values = NewValues();
  // The whole script plays inside this call. It is an ASSERT because everything below examines
  // what the run has left behind.
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(minimum, "400x300");
  EXPECT_TRUE(memoReadOnly);
  EXPECT_EQ(suffix, "xml");
  // The saved name in lines of at most 40, each but the last ending after its last "_" or cut
  // at 40 when it has none: a folder separator breaks no line.
  const std::string head = "\rФайл:\r\"", tail = "\"\rсохранен успешно.\r";
  // Both ends must be there before the middle is cut out: with a shorter text the substr below
  // could start past the end and throw.
  ASSERT_TRUE(done.starts_with(head) && done.ends_with(tail)) << done;
  const QStringList lines =
      CpToQt(done.substr(head.size(), done.size() - head.size() - tail.size()))
          .split(QLatin1Char('\r'));
  // Joined without a separator, the lines must give the saved path exactly, so the breaking has
  // neither dropped nor added a character.
  EXPECT_EQ(QtToCp(lines.join(QString())), saved);
  // The last line is left out, since it ends where the name ends. Lengths are taken from QString,
  // so a Cyrillic letter counts as one and not as its bytes.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QString &line = lines[i];
    EXPECT_LE(line.size(), 40) << i;
    EXPECT_TRUE(line.endsWith(QLatin1Char('_')) ||
                (line.size() == 40 && !line.contains(QLatin1Char('_'))))
        << QtToCp(line);
  }
  // Without this a text left in a single line would pass the loop unchecked. The file name alone
  // has 37 + 9 + 40 = 86 characters, more than two lines of 40 can hold.
  EXPECT_GT(lines.size(), 2) << done;
  const std::string name =
      "ДОХОД_2НДФЛ_7701_7707083893770701001_15022006_" + std::string(Guid) + ".xml";
  EXPECT_EQ(saved, Job + name);
  // The service part's three steps and one a certificate.
  EXPECT_EQ(gauge,
            std::to_string(Cards.size() - 1 + 3) + "/" + std::to_string(Cards.size() - 1 + 3));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", saved}, out), 0) << out;
  // The comparison is byte for byte, so encoding, line ends and the order of attributes count as
  // well as the values.
  EXPECT_EQ(FileBytes(saved),
            FileBytes(SourceFolder() + "/forms/ndfl2/IncomeCert05a/tests/data/" + name));
  // The name is read back through a parser, which shows that "&" was escaped in the file and is
  // restored on reading. The output is trimmed below because xmllint ends it with a line break.
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//ИнфЧаст[2]/ФизЛицо/ФИО/Фамилия)", saved}, out),
            0);
  EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("СМИТ&СЫН"));

  ASSERT_TRUE(opener.WasOpened(Job + "Reestr.rtf"));
  const std::string reestr = TOffice::Text(Job + "Reestr.rtf");
  // The two sums are totals over both certificates: 20000 + 50000 = 70000.00 and 2496 + 15000 =
  // 17496.
  for (const char *part : {"сведений о доходах физических лиц за 2005 год",
                           "Налоговый агент: ООО РОМАШКА", "ПЕТРОВ ИВАН ИЛЬИЧ", "70000.00", "17496",
                           // The sender by his three names.
                           "Отправитель: Должность БУХГАЛТЕР ФИО СИДОРОВА АННА ИВАНОВНА",
                           // The 2005 signature lines end at their words.
                           "Подпись налогового агента\t", "Дата принятия в налоговый орган\t",
                           "Подпись работника налогового органа\t"})
    EXPECT_NE(reestr.find(part), std::string::npos) << part << "\n" << reestr;
  EXPECT_NE(reestr.find("Файл: " + name), std::string::npos) << reestr;
}

// The 2005 file window holds the certificates' file while it is shown; held elsewhere, the
// file is not built and no window is shown.
TEST_F(Xml400Test, TheCertificatesFileHeldWhileTheWindowIsShown) {
  RecordsAppend(Job + "People.LXB", Cards);
  std::vector<std::string> seen;
  ndfl2::CertFileHeldSteps(User(), ParamsAccept, false, false, Job + "People.LXB", seen);
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  // Comparing the whole list fixes the order too, and a window or box too many fails as surely as
  // a missing one.
  EXPECT_EQ(seen, (std::vector<std::string>{"box", "window", "box", "held"}));
}

// A name changed in the 2005 save dialog is put back; the box shows the prescribed name alone,
// broken after "_", and the file is saved under it in the chosen folder.
TEST_F(Xml400Test, AChangedNameIsPutBackAndShownAlone) {
  RecordsAppend(Job + "People.LXB", Cards);
  const std::string name = "ДОХОД_2НДФЛ_7701_7707083893770701001_15022006_" + std::string(Guid);
  std::string told;
  ndfl2::CertFileRenamedSteps(User(), ParamsAccept, false, told);
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  // The break falls after the last "_" that fits into 40: the first piece has 37 characters and
  // "15022006_" would make it 46. That piece in turn stands alone, because the Guid with ".xml"
  // already fills 40.
  EXPECT_EQ(told, "\rИмя файла не должно изменяться!\rБудет восстановлено предписанное имя:\r\""
                  "ДОХОД_2НДФЛ_7701_7707083893770701001_\r15022006_\r" +
                      std::string(Guid) + ".xml\"\r");
  EXPECT_TRUE(OsFileExists(Job + name + ".xml"));
  // The prescribed file's existence would not rule out a second copy under the changed name, so
  // its absence is checked separately.
  EXPECT_FALSE(OsFileExists(Job + "other.xml"));
}

// "&На дискету" of the 2005 window opens the save dialog on the diskette (the first removable
// medium, else the home folder) and the file is saved where the user points; the window offers
// no drive menu.
TEST_F(Xml400Test, TheDisketteButtonSavesOnTheDiskette) {
  RecordsAppend(Job + "People.LXB", Cards);
  // Two separate folders keep the place where the dialog may open apart from the place where the
  // user saves. The home folder is declared before the object that sets it, so it is removed only
  // after that object is gone.
  TTempFolder home, aside;
  const THomeSet homeSet(home.Path());
  const std::string name =
      "ДОХОД_2НДФЛ_7701_7707083893770701001_15022006_" + std::string(Guid) + ".xml";
  std::string opened;
  // It starts as true so that a step that never gets as far as reading the menu fails the check
  // below.
  bool menu = true;
  FileWindowRun(User(),
                [&menu](QDialog *d) {
                  auto *file = static_cast<TFormEFFile *>(d);
                  ASSERT_TRUE(EFFileBuiltWait(file));
                  menu = !file->PopupMenu1->actions().isEmpty();
                  ClickButton(d, "BitBtnSaveA");
                  ClickButton(d, "BitBtnCancel");
                })
      .In("SaveDialog1")
      .Then([&opened, &aside, &name](QDialog *d) {
        auto *dialog = static_cast<QFileDialog *>(d);
        opened = QtToCp(dialog->directory().absolutePath()) + "/";
        // The folder is changed first, then the plain file name is selected in it.
        dialog->setDirectory(CpToQt(aside.Path()));
        dialog->selectFile(CpToQt(name));
        d->accept();
      })
      .In("Сообщение")
      .Answer(mrOK)
      .In("Внимание!") // Сформировать реестр сведений?
      .Answer(mrNo);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_FALSE(menu);
  const std::vector<std::string> removable = OsRemovableMounts();
  // The expected folder depends on the machine running the test, so both outcomes are allowed for.
  // The home path goes through QDir just as the dialog's did, to compare like with like.
  EXPECT_EQ(opened, removable.empty() ? QtToCp(QDir(CpToQt(home.Path())).absolutePath()) + "/"
                                      : removable.front());
  EXPECT_EQ(FileBytes(aside / name),
            FileBytes(SourceFolder() + "/forms/ndfl2/IncomeCert05a/tests/data/" + name));
}

// No fixture is needed: the Guid is put straight into the parameters and the name is asked for
// without any window.
TEST(File05a, TheNamesDateForms) {
  ndfl2::TI050Use p{ParamsTable};
  p.Guid = Guid;
  p.Set("ФНС", "7701");
  p.Set("ПИНН", "500100732259");
  p.Set("ПКПП", "770701001");
  struct TCase {
    int32_t PayerType;
    const char *Date, *Name;
  } cases[] = {{0, "20060215", "ДОХОД_2НДФЛ_7701_500100732259770701001_15022006_"},
               {1, "20060215", "ДОХОД_2НДФЛ_7701_500100732259_15022006_"},
               {1, "2006021", "ДОХОД_2НДФЛ_7701_500100732259_01012001_"}};
  for (const TCase &c : cases) {
    p.SetInt("ПТ", c.PayerType);
    EXPECT_EQ(P050FileName(p, c.Date), c.Name + std::string(Guid) + ".xml") << c.Date;
  }
}

} // namespace
} // namespace incomecert05a
