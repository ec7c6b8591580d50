// The program ended by the system (SIGTERM at a log-out, SIGHUP): it ends as closing its windows
// without saving would. A document open in its plug-in leaves no edit lock on its card and no
// busy mark on its kind and organisation, and nothing typed is written; the launcher itself,
// started as a program, leaves its loop and unloads its modules as on closing.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "platform/ui/UiEnding.h"
#include "tests/e2e/RoadFixture.h"

#include <csignal>
#include <sys/stat.h>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Тестовая форма за 2018 год";

class SignalEndRoadTest : public TRoadTest {
protected:
  void TearDown() override {
    UiEndingReset();
    TRoadTest::TearDown();
  }
  // The counters of a card: its edit lock and busy mark, "-" for each it does not carry.
  static std::string Marks(const std::string &File, const std::string &Code) {
    auto card = FixtureCardRead(File, Code);
    const auto field = [&card](const char *Key) {
      return card.count(Key) ? card.at(Key) : std::string("-");
    };
    return field("И") + " " + field("З");
  }
};

TEST_F(SignalEndRoadTest, SigTermWithADocumentOpenReleasesItsMarksAndWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(KindChoose("Тестовая форма", "KitForm", "KIT\\K", "KitForm.dll"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentMake(DocName));
  const std::string docs = Work + "Data/Main.LXB", kinds = Work + "Data/Veve.LXB",
                    firms = Work + "Data/Firm.LXB";
  const std::string firm = StrDelLeft(Lord->CardFirm, 3);
  const std::string docFolder = DocFolderOf("KIT/");
  ASSERT_FALSE(docFolder.empty());
  const std::string doca = FileBytes(docFolder + "Doca.LXB");
  std::string whileOpen;
  // The card opens the document and stays open over it; in the plug-in the user types, and
  // the system's end comes before he saves.
  DocumentCard([](QDialog *c) { ClickButton(c, "BitBtnOpen"); });
  User().In("FormKitForm").Then([&](QDialog *f) {
    TypeInto(f, "EditName", "ООО Не сохранять");
    whileOpen = Marks(kinds, "KitForm") + ", " + Marks(firms, firm);
    ::raise(SIGTERM);
  });
  ClickButton(Lord.get(), "BitBtnDoc");
  EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  EXPECT_TRUE(UiEnding());
  EXPECT_EQ(whileOpen, "- 1, - 1");
  EXPECT_EQ(Marks(kinds, "KitForm") + ", " + Marks(firms, firm), "- -, - -");
  EXPECT_EQ(DocCardField(DocName, "И"), "-");
  EXPECT_EQ(DocCardField(DocName, "Н"), DocName);
  // Opening made the document's files; what was typed is not in them.
  for (const std::string &f : Entries(docFolder))
    EXPECT_EQ(FileBytes(docFolder + f).find("Не сохранять"), std::string::npos) << f;
  EXPECT_EQ(FileBytes(docFolder + "Doca.LXB"), doca);
  // The loop goes on to close the main window too.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Lord->isVisible(); }, 5000));
}

// The program started as the README starts it: SIGTERM ends its loop with 143, and it unloads
// its modules and writes its last log line as a closed window does.
TEST_F(SignalEndRoadTest, TheProgramEndsItsLoopOnSigTermAndUnloadsItsModules) {
  FileBytesWrite(Prog + "Tolm", FileBytes(TreeFolder() + "Tolm/Tolm"));
  ::chmod(OsNativePath(Prog + "Tolm").c_str(), 0755);
  for (const std::string &f : {Work + "Data", Install + "System", Install + "System/ARus",
                               Prog + "Update", Prog + "UpdLog", Prog + "Shabl", Prog + "Log"})
    OsFolderCreate(f);
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    QProcess tolm;
    tolm.setWorkingDirectory(QString::fromUtf8(OsNativePath(Work)));
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tolm.setProcessEnvironment(env);
    const std::string log = Prog + "Log/" + YMDToday("") + ".txt";
    const size_t from = FileBytes(log).size();
    tolm.start(QString::fromUtf8(OsNativePath(Prog + "Tolm")), {QStringLiteral("/2L:20")});
    ASSERT_TRUE(tolm.waitForStarted(10000));
    QElapsedTimer clock;
    clock.start();
    bool up = false;
    while (!up && clock.elapsed() < 30000 && tolm.state() == QProcess::Running) {
      QThread::msleep(100);
      up = FileBytes(log).find("Tolm: (10) FormLord: FormShow Done", from) != std::string::npos;
    }
    ASSERT_TRUE(up) << Utf8(FileBytes(log));
    ::kill(pid_t(tolm.processId()), signal);
    ASSERT_TRUE(tolm.waitForFinished(10000));
    EXPECT_EQ(tolm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tolm.exitCode(), 128 + signal);
    const std::string text = FileBytes(log).substr(from);
    EXPECT_NE(text.find("Tolm: (0) Выгрузка основных модулей завершена"), std::string::npos)
        << Utf8(text);
  }
}

} // namespace
