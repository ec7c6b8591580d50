#include "framework/storage/LxLog.h"

#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"

#include <cerrno>
#include <chrono>
#include <limits>
#include <thread>

namespace {

uint32_t EnableCount = 0;
int32_t Mode = 0;
int32_t Level = 0;
std::string Folder;
std::string Prefix;
TLogClock Clock;

TD_Class Now() {
  if (Clock)
    return Clock();
  TD_Class now;
  now.NowSet();
  return now;
}

// Another writer holds the file only for the moment of its line, so an attempt waits for it
// a while instead of failing at once: lines of busy neighbours must not be lost.
void OpenWaiting(TLxFile &file) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(LogLockWaitMs);
  for (;;) {
    file.Open();
    if (file.Opened() || file.Handle().LastError() != EWOULDBLOCK ||
        std::chrono::steady_clock::now() >= until)
      return;
    file.Error.Clear();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

} // namespace

void LogFileDefine(const std::string &folder, const std::string &prefix, int32_t mode,
                   int32_t level) {
  Folder = folder;
  Prefix = prefix;
  Mode = mode;
  Level = level;
}

void LogFileEnable() {
  if (EnableCount != std::numeric_limits<uint32_t>::max())
    ++EnableCount;
}

void LogFileDisable() {
  if (EnableCount != 0)
    --EnableCount;
}

bool LogLevelCheck(int32_t level) { return EnableCount != 0 && level <= Level; }

void LogClockSet(TLogClock clock) { Clock = std::move(clock); }

std::string LogFileName(const TD_Class &moment) {
  std::string digits = moment.TextGet('\0', "", '\0', '\0').substr(0, 8); // YYYYMMDD
  if (Mode == 1)
    return Folder + "Log" + digits.substr(3) + ".txt";
  return Folder + digits + ".txt";
}

void LogWrite(int32_t level, const char *message) {
  if (LogLevelCheck(level))
    LogWrite(level, std::string(message));
}

void LogWrite(int32_t level, const std::string &message) {
  if (!LogLevelCheck(level))
    return;
  TD_Class moment = Now();
  // "YYYYMMDD hh:mm:ss.mmm": the line takes the time.
  std::string time = moment.TextGet('\0', " ", ':', '.').substr(9);
  std::string line = time + " " + Prefix + "(" + StrOfInt(level) + ") " + message;

  TLxFile file;
  file.FileNameSet(LogFileName(moment));
  // Made only when missing: another module may have written the day's first line just now.
  if (!file.Exists()) {
    TOsFile created;
    created.CreateNew(file.FileName());
  }
  for (int attempt = 0; attempt < 4; ++attempt) {
    file.Error.Clear();
    OpenWaiting(file);
    file.Seek(file.Size());
    file.StrWrite(attempt == 0 ? line + "\r\n" : line + " [" + StrOfInt(attempt) + "]\r\n");
    file.CloseOk();
    if (file.Error.Ok())
      return;
    file.Close();
  }
}
