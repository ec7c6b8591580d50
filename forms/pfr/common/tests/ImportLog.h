// The log an import writes while a test runs it, read back whole, and how often a line of it
// stands there.
#pragma once

#include "framework/storage/LxLog.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <string>

namespace pfr {

class TImportLog {
public:
  explicit TImportLog(const std::string &Folder) : Folder(Folder) {
    OsFolderCreate(Folder);
    LogFileDefine(Folder, "T: ", 0, 1);
    LogFileEnable();
  }
  // Stops the log and gives what it holds.
  std::string Text() const {
    LogFileDisable();
    std::string log;
    for (const std::string &name : OsFolderList(Folder, false, true))
      log += FileBytes(Folder + name);
    return log;
  }
  static size_t Count(const std::string &Log, const std::string &Line) {
    size_t n = 0;
    for (size_t at = Log.find(Line); at != std::string::npos; at = Log.find(Line, at + 1))
      ++n;
    return n;
  }

private:
  std::string Folder;
};

} // namespace pfr
