/*
 * Runs the log module against real files in a temporary folder and judges it by the bytes on disk.
 * A replaced clock supplies the moment, so both the name of the day's file and the stamp of each
 * line are known beforehand. The enable count, the clock and the file definition belong to the
 * module, not to a test, so the fixture resets them before each test, and the test body then
 * enables the log, redefines its file or moves the moment. The last two tests add a rival writer,
 * first a second handle on the file, then two forked processes.
 */
#include "framework/storage/LxLog.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A moment in the stamp's own words.
TD_Class Moment(int y, int mo, int d, int h, int mi, int s, int ms) {
  TD_Class t;
  // Three 16-bit words hold the moment. For 2017-03-05 14:03:27.086 they are 2017 * 16 + 3 =
  // 32275, 5 * 2048 + 14 * 64 + 3 = 11139 and 27 * 1024 + 86 = 27734.
  t.YearMonth = uint16_t(y * 16 + mo);
  t.DayHourMinute = uint16_t(d * 2048 + h * 64 + mi);
  t.SecondMSec = uint16_t(s * 1024 + ms);
  return t;
}

// Splits at CR LF and drops the line ends. An unfinished last line fails the test here instead of
// being returned.
std::vector<std::string> Lines(const std::string &bytes) {
  std::vector<std::string> out;
  size_t pos = 0, end;
  while ((end = bytes.find("\r\n", pos)) != std::string::npos) {
    out.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  EXPECT_EQ(pos, bytes.size()) << "text after the last line end";
  return out;
}

// The module's log starts each test switched off, with the clock at a fixed moment.
struct TLog : ::testing::Test {
  TTempFolder Tmp;
  TD_Class At = Moment(2017, 3, 5, 14, 3, 27, 86);
  void SetUp() override {
    // No limit lies below INT_MIN, so this check only tells whether the log is still on; the loop
    // takes off each enable left over.
    while (LogLevelCheck(INT_MIN))
      LogFileDisable();
    // The clock reads At at every call, so a test moves time by assigning to it.
    LogClockSet([this] { return At; });
    LogFileDefine(Tmp.Path(), "Orgs08a: ", 0, 20);
  }
  void TearDown() override {
    while (LogLevelCheck(INT_MIN))
      LogFileDisable();
    // The clock holds a pointer to this fixture and must be gone before the fixture is destroyed.
    LogClockSet({});
  }
};

TEST_F(TLog, LineFormatAndDailyFile) {
  LogFileEnable();
  LogWrite(20, "LxBase: BaseOpen...");
  LogWrite(0, "Печать завершена");
  EXPECT_EQ(FileBytes(Tmp / "20170305.txt"), "14:03:27.086 Orgs08a: (20) LxBase: BaseOpen...\r\n"
                                             "14:03:27.086 Orgs08a: (0) Печать завершена\r\n");
}

TEST_F(TLog, FileNames) {
  struct TCase {
    int32_t Mode;
    TD_Class At;
    const char *Name;
  };
  // Mode 1 keeps only the last digit of the year: 2009 gives 9 and 2017 gives 7.
  const TCase cases[] = {
      {1, Moment(2009, 12, 31, 12, 0, 0, 0), "Log91231.txt"},
      {1, Moment(2017, 3, 5, 0, 0, 0, 0), "Log70305.txt"},
      {0, Moment(2017, 3, 5, 0, 0, 0, 0), "20170305.txt"},
      {2, Moment(2009, 12, 31, 0, 0, 0, 0), "20091231.txt"},
  };
  for (const TCase &c : cases) {
    LogFileDefine(Tmp.Path(), "", c.Mode, 0);
    EXPECT_EQ(LogFileName(c.At), Tmp / c.Name);
  }
}

TEST_F(TLog, LinesAroundMidnightGoToTwoFiles) {
  LogFileDefine(Tmp.Path(), "Tolm: ", 1, 0);
  LogFileEnable();
  At = Moment(2009, 12, 31, 23, 59, 59, 999);
  LogWrite(0, "old year");
  // The log stays enabled across midnight, so the file has to be chosen at each write.
  At = Moment(2010, 1, 1, 0, 0, 0, 0);
  LogWrite(0, "new year");
  EXPECT_EQ(FileBytes(Tmp / "Log91231.txt"), "23:59:59.999 Tolm: (0) old year\r\n");
  EXPECT_EQ(FileBytes(Tmp / "Log00101.txt"), "00:00:00.000 Tolm: (0) new year\r\n");
}

TEST_F(TLog, LevelsAndCountedEnable) {
  LogWrite(0, "not enabled");
  EXPECT_FALSE(OsFileExists(Tmp / "20170305.txt"));

  LogFileEnable();
  LogFileEnable();
  // The limit is 20 and is itself let through; 21 is the first level dropped.
  LogWrite(21, "too deep");
  LogWrite(20, "one");
  LogFileDisable();
  LogWrite(20, "two");
  EXPECT_TRUE(LogLevelCheck(20));
  LogFileDisable();
  EXPECT_FALSE(LogLevelCheck(0));
  LogWrite(0, "off");
  LogFileDisable(); // stays at 0: one enable turns it on again
  LogFileEnable();
  LogWrite(-5, "three");
  std::vector<std::string> lines = Lines(FileBytes(Tmp / "20170305.txt"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "14:03:27.086 Orgs08a: (20) one");
  EXPECT_EQ(lines[1], "14:03:27.086 Orgs08a: (20) two");
  EXPECT_EQ(lines[2], "14:03:27.086 Orgs08a: (-5) three");
}

TEST_F(TLog, AnExistingFileIsAppendedTo) {
  FileBytesWrite(Tmp / "20170305.txt", "earlier\r\n");
  LogFileEnable();
  LogWrite(0, "later");
  EXPECT_EQ(FileBytes(Tmp / "20170305.txt"), "earlier\r\n14:03:27.086 Orgs08a: (0) later\r\n");
}

TEST_F(TLog, ARepeatedAttemptMarksItsLine) {
  LogFileEnable();
  LogWrite(0, "first");
  std::string name = Tmp / "20170305.txt";
  // Held by another writer for longer than one attempt waits, then released.
  TOsFile holder;
  ASSERT_TRUE(holder.OpenReadWrite(name));
  std::thread release([&holder] {
    // One and a half waits: the first attempt runs out, the second gets the file halfway through,
    // hence the mark [1].
    std::this_thread::sleep_for(std::chrono::milliseconds(LogLockWaitMs * 3 / 2));
    holder.Close();
  });
  LogWrite(0, "second");
  release.join();
  EXPECT_EQ(FileBytes(name), "14:03:27.086 Orgs08a: (0) first\r\n"
                             "14:03:27.086 Orgs08a: (0) second [1]\r\n");
}

// Two programs logging into one folder at once, the day's file not made yet: every line of
// both arrives, whole and once.
TEST_F(TLog, TwoProcessesLoseNoLine) {
  const int count = 3000;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    // A child must close its copy of the write end, or its own read would never see the pipe end.
    // It leaves through _exit, so it runs neither the fixture's cleanup nor the remaining tests.
    if (children[c] == 0) {
      ::close(go[1]);
      char b;
      if (::read(go[0], &b, 1) != 0) // the parent closes the pipe to start both at once
        ::_exit(2);
      LogFileDefine(Tmp.Path(), c == 0 ? "A: " : "B: ", 0, 0);
      LogFileEnable();
      for (int i = 0; i < count; ++i)
        LogWrite(0, "line " + std::to_string(i));
      ::_exit(0);
    }
  }
  ::close(go[0]);
  ::close(go[1]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  std::map<std::string, int> seen;
  for (const std::string &line : Lines(FileBytes(Tmp / "20170305.txt")))
    ++seen[line.substr(13)];
  EXPECT_EQ(seen.size(), size_t(2 * count));
  for (const char *prefix : {"A: ", "B: "})
    for (int i = 0; i < count; ++i) {
      std::string line = std::string(prefix) + "(0) line " + std::to_string(i);
      // Looking up a missing line inserts it with count 0, so the size is compared before this
      // loop.
      ASSERT_EQ(seen[line], 1) << line;
    }
}

} // namespace
