// The 2017.07 Form-4 plug-in, loaded from the installed tree and run through its exports,
// with its document damaged or its disk failing: a document that cannot be read is told and
// never shown as an empty new form, and a save that cannot write is told and keeps the
// window with what the user typed.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxStr.h"
#include "platform/os/Cp1251.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

const char *const Cell = "EditR2T6s1k4"; // table 1, row 1, column 4

class FssDocumentFaultsTest : public TKitFixture {
protected:
  void SetUp() override {
    TreeFormLoad("FssCalc17b");
    Ref = CardAdd("Ромашка");
  }
  void TearDown() override { User().Reset(); }
  TDocValues Values() const { return {"4-ФСС", Ref, "2017", "09 / ", "0", "20171015", "1"}; }

  // Every window the plug-in shows: its report window goes to OnForm, each box is noted and
  // answered with BoxAnswer.
  void Watch() {
    User().Then([this](QDialog *d) {
      Watch();
      if (d->objectName() == QStringLiteral("FormMain")) {
        ++Opened;
        if (OnForm)
          OnForm(d);
        else
          d->done(mrCancel);
      } else {
        Boxes.push_back(QtToCp(d->windowTitle()) + "|" + BoxText(d));
        d->done(BoxAnswer);
      }
    });
  }
  static std::string CellText(QDialog *d) {
    auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(Cell));
    return e ? QtToCp(e->text()) : "(no cell)";
  }
  static void Type(QDialog *d, const std::string &text) {
    auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(Cell));
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, CpToQt(text));
    e->clearFocus();
    QTest::qWait(0);
  }
  // A document saved with the cell typed in.
  std::string Saved(const std::string &typed) {
    BoxAnswer = mrOK;
    OnForm = [typed](QDialog *d) {
      Type(d, typed);
      ClickButton(d, "BitBtnOK");
    };
    Watch();
    TDocValues v = Values();
    EXPECT_TRUE(Form.Execute(v));
    User().Reset();
    OnForm = nullptr;
    return FixtureCardRead(Job + "Main.LXB", "Основные").at("T6s1k4");
  }

  std::string Ref;
  std::function<void(QDialog *)> OnForm;
  int BoxAnswer = mrCancel;
  int Opened = 0;
  std::vector<std::string> Boxes;
};

// Cut and overwritten copies of a filled document, each opened through Execute: either it is
// told (a box, the read box naming the file where the file can be read at all) and the window
// does not open, or the window shows the value as it was; never an empty form.
TEST_F(FssDocumentFaultsTest, Form4_2017_07ADamagedDocumentIsToldNeverShownEmpty) {
  const std::string stored = Saved("1234");
  ASSERT_EQ(stored, "1234.00");
  const std::string name = Job + "Main.LXB", whole = FileBytes(name);
  ASSERT_GT(whole.size(), 1000u);
  int told = 0;
  for (const TDamagedCopy &damage : DamagedCopies(whole, std::string("X\xFF\0", 3))) {
    SCOPED_TRACE(damage.What);
    FileBytesWrite(name, damage.Bytes);
    Opened = 0;
    Boxes.clear();
    std::string shown;
    OnForm = [&shown](QDialog *d) {
      shown = CellText(d);
      ClickButton(d, "BitBtnCancel");
    };
    BoxAnswer = mrCancel;
    Watch();
    TDocValues v = Values();
    const bool saved = Form.Execute(v);
    User().Reset();
    EXPECT_FALSE(saved);
    if (Opened) {
      EXPECT_EQ(shown, stored) << "shown as a new document";
    } else {
      ++told;
      ASSERT_FALSE(Boxes.empty()) << "refused without a word";
      // The engine's read box names the file; the check of a file's structure gives its
      // reason in a box of its own.
      if (damage.Bytes.size() >= 48 && Boxes.back().rfind("Системная ошибка|", 0) != 0) {
        EXPECT_NE(Boxes.back().find(name), std::string::npos) << Utf8OfCp1251(Boxes.back());
      }
    }
  }
  EXPECT_GE(told, 8); // the cut files at least
}

// "Сохранить" while the document cannot be written: told, the window stays with the typed
// value, and a later "Сохранить" on a sound disk writes it.
TEST_F(FssDocumentFaultsTest, Form4_2017_07ASaveThatCannotWriteSaysSoAndKeepsTheWindow) {
  Saved("10");
  const std::string name = Job + "Main.LXB";
  TOsFile holder; // another program holds the document meanwhile
  bool kept = false;
  OnForm = [&](QDialog *d) {
    Type(d, "777");
    ASSERT_TRUE(holder.OpenReadWrite(name));
    ClickButton(d, "BitBtnOK");
    kept = d->isVisible() && CellText(d) == "777.00";
    EXPECT_NE(std::find_if(Boxes.begin(), Boxes.end(),
                           [&](const std::string &b) {
                             return b.find("Ошибка записи файла:\r" + name) != std::string::npos;
                           }),
              Boxes.end())
        << (Boxes.empty() ? "no box" : Boxes.back());
    holder.Close();
    ClickButton(d, "BitBtnOK");
  };
  BoxAnswer = mrOK; // the check's boxes pass; the engine's retry boxes give up
  Watch();
  TDocValues v = Values();
  EXPECT_TRUE(Form.Execute(v));
  User().Reset();
  EXPECT_TRUE(kept);
  EXPECT_EQ(FixtureCardRead(name, "Основные").at("T6s1k4"), "777.00");
}

// The table cells of the report window that take a number, in their order.
std::vector<QLineEdit *> NumberCells(QDialog *d) {
  std::vector<QLineEdit *> cells;
  for (auto *e : d->findChildren<QLineEdit *>())
    if (e->objectName().startsWith(QStringLiteral("EditR2T6s")) && e->isEnabled() &&
        !e->isReadOnly())
      cells.push_back(e);
  std::sort(cells.begin(), cells.end(),
            [](QLineEdit *a, QLineEdit *b) { return a->objectName() < b->objectName(); });
  return cells;
}

// The same number typed into the first and the last cell of table 1, then "Сохранить".
void BothTypedAndSaved(QDialog *d, int value) {
  const std::vector<QLineEdit *> cells = NumberCells(d);
  ASSERT_GE(cells.size(), 2u);
  for (QLineEdit *e : {cells.front(), cells.back()}) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::number(value));
    e->clearFocus();
  }
  QTest::qWait(0);
  ClickButton(d, "BitBtnOK");
}

// The writer of the kill test, run as a program of its own by the test below: saves the
// document over and over, the same number typed into the first and the last cell of table 1
// each time, counting up from TOLM_FSS_FROM, until it is killed. Not a test by itself.
TEST_F(FssDocumentFaultsTest, DISABLED_SaverUntilKilled) {
  const char *root = std::getenv("TOLM_FSS_ROOT");
  ASSERT_NE(root, nullptr);
  const std::string r = root;
  Settings.LogPath = r + "Log/";
  Settings.PathApp = r + "Tolm/";
  Settings.PathSystem = Settings.PathARus = r + "System/";
  Settings.PathSysDll = r + "SysDll/";
  Settings.FileFirm = r + "Data/Firm.LXB";
  Settings.PathJob = r + "Data/DOC/";
  Form.SettingsHand(Settings);
  Ref = std::getenv("TOLM_FSS_REF");
  BoxAnswer = mrOK;
  int value = std::atoi(std::getenv("TOLM_FSS_FROM"));
  OnForm = [&value](QDialog *d) { BothTypedAndSaved(d, value); };
  for (;; ++value) {
    Watch();
    TDocValues v = Values();
    Form.Execute(v);
    User().Reset();
    FileBytesWrite(r + "saved", std::to_string(value));
  }
}

// The plug-in's save killed at random moments, again and again: each time the document opens
// through the plug-in whole, both cells holding the same number, the one saved last or the
// one it was saving, never a mix and never an empty form.
TEST_F(FssDocumentFaultsTest, Form4_2017_07ASaveKilledAtAnyMomentLeavesTheDocumentBeforeOrAfter) {
  const std::string root = App.substr(0, App.size() - 5); // the installation's folder
  ASSERT_EQ(App, root + "Tolm/");
  BoxAnswer = mrOK;
  OnForm = [](QDialog *d) { BothTypedAndSaved(d, 1); };
  Watch();
  TDocValues first = Values();
  ASSERT_TRUE(Form.Execute(first));
  User().Reset();
  std::mt19937 random(20171015);
  int last = 1, killedHolding = 0;
  int64_t round = 0; // microseconds
  std::vector<std::string> args = {
      "/proc/self/exe", "--gtest_also_run_disabled_tests",
      "--gtest_filter=FssDocumentFaultsTest.DISABLED_SaverUntilKilled"};
  std::vector<char *> argv;
  for (auto &a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE(run);
    const int from = last + 1;
    ::setenv("TOLM_FSS_ROOT", root.c_str(), 1);
    ::setenv("TOLM_FSS_REF", Ref.c_str(), 1);
    ::setenv("TOLM_FSS_FROM", std::to_string(from).c_str(), 1);
    OsFileDelete(root + "saved");
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // Once the writer has saved, a kill at a random moment of its next rounds of the window
    // and the save: within half the time the first writer took to its first save.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 15000 && !OsFileExists(root + "saved"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(OsFileExists(root + "saved")) << "the writer never saved";
    if (round == 0)
      round = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::steady_clock::now() - start)
                  .count() /
              2;
    if (run % 2 == 0) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, round)(random)));
    } else {
      // Aimed at the save itself: once the writer holds the document (its lock byte set), a
      // kill within the next 0.3 ms lands among the save's writes.
      const int fd = ::open(OsNativePath(Job + "Main.LXB").c_str(), O_RDONLY);
      char lock = 0;
      for (int i = 0; i < 2000000 && !(::pread(fd, &lock, 1, 47) == 1 && lock != 0); ++i) {
      }
      ::close(fd);
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, 300)(random)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    TempFoldersOfKilledRemove(child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
    killedHolding += FileBytes(Job + "Main.LXB")[47] != '\0';

    // Reopened through the plug-in: a lock byte left set is freed as the user frees it.
    std::vector<std::string> shown;
    OnForm = [&shown](QDialog *d) {
      for (QLineEdit *e : NumberCells(d))
        shown.push_back(QtToCp(e->text()));
      ClickButton(d, "BitBtnCancel");
    };
    BoxAnswer = mrOK;
    Opened = 0;
    Boxes.clear();
    Watch();
    TDocValues v = Values();
    Form.Execute(v);
    User().Reset();
    ASSERT_EQ(Opened, 1) << (Boxes.empty() ? "" : Boxes.back());
    ASSERT_GE(shown.size(), 2u);
    const int first = std::atoi(shown.front().c_str()), end = std::atoi(shown.back().c_str());
    EXPECT_EQ(first, end) << "a mix of two saves";
    EXPECT_GE(first, last) << "an older save came back";
    if (first > last) // the writer finished some saves, and may have been killed in the next
      last = first;
  }
  EXPECT_GE(last, 40); // each writer saved once at least
  RecordProperty("Saves", last);
  RecordProperty("KilledWhileHolding", killedHolding);
}

} // namespace
