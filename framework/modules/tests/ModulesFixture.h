#pragma once
// What the wrapper tests share: a fresh folder holding this program's log and the journal the
// probe modules write, and the scripted answers to the missing-module box.
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class TModulesFixture : public testing::Test {
protected:
  TModulesFixture() : JournalFile(Tmp / "journal.txt") {
    ::setenv("PROBE_JOURNAL", JournalFile.c_str(), 1);
    LogFileDefine(Tmp / "log/", "T: ", 0, 20);
    OsFolderCreate(Tmp / "log");
    LogFileEnable();
  }
  ~TModulesFixture() override {
    LogFileDisable();
    ::unsetenv("PROBE_JOURNAL");
  }

  // A test module by the name the system would give it.
  static std::string Probe(const std::string &name) { return TestModuleFolder() + name + ".dll"; }

  static std::vector<std::string> Lines(const std::string &text, const std::string &end) {
    std::vector<std::string> lines;
    for (size_t pos = 0, next; (next = text.find(end, pos)) != std::string::npos;
         pos = next + end.size())
      lines.push_back(text.substr(pos, next - pos));
    return lines;
  }
  // The messages of this program's log lines, without time, prefix and level.
  std::vector<std::string> LogLines() const {
    std::string text;
    for (const auto &name : OsFolderList(Tmp / "log", false, true))
      text += FileBytes(Tmp / "log/" + name);
    auto lines = Lines(text, "\r\n");
    for (auto &line : lines)
      line = line.substr(line.find("(20) ") + 5);
    return lines;
  }
  std::vector<std::string> JournalLines() const { return Lines(FileBytes(JournalFile), "\n"); }
  void JournalClear() const { OsFileDelete(JournalFile); }

  TTempFolder Tmp;
  const std::string JournalFile;
  TScriptedPrompt Prompt;
};
