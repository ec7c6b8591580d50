#pragma once
// An installation laid out as the launcher expects it, in a fresh folder: the program folder
// Prog with its Dll, Update, UpdLog, Shabl and Log folders, System with ARus and SysDll beside
// it, and the data folder Work/Data. Every folder exists, so reading the command line asks
// nothing.
#include "framework/storage/LxLog.h"
#include "launcher/HeadVar.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class TLauncherTree : public ::testing::Test {
protected:
  TLauncherTree() {
    for (const char *f : {"Prog", "Prog/Dll", "Prog/Update", "Prog/UpdLog", "Prog/Shabl",
                          "Prog/Log", "System", "System/ARus", "SysDll", "Work", "Work/Data"})
      OsFolderCreate(Tmp / f);
  }
  ~TLauncherTree() override { LogFileDisable(); }

  // The launcher's log in the tree's log folder, and its lines without time and prefix.
  void LogStart() {
    LogFileDefine(Prog + "Log/", "Tolm: ", 0, 20);
    LogFileEnable();
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    for (const auto &name : OsFolderList(Prog + "Log/", false, true)) {
      const std::string text = FileBytes(Prog + "Log/" + name);
      for (size_t pos = 0, next; (next = text.find("\r\n", pos)) != std::string::npos;
           pos = next + 2) {
        const std::string line = text.substr(pos, next - pos);
        const size_t level = line.find(") ");
        if (line.find(" Tolm: (") != std::string::npos && level != std::string::npos)
          lines.push_back(line.substr(level + 2));
      }
    }
    return lines;
  }
  bool Logged(const std::string &line) const {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The folders of the tree, with more arguments after the data folder's.
  std::vector<std::string> Args(std::vector<std::string> more = {}) const {
    more.insert(more.begin(), "/D:" + Data);
    return more;
  }
  bool CommandLine(const std::vector<std::string> &more = {}) {
    return tolm::CommandLineRead(Args(more), Prog);
  }
  // A module file of the test modules or of the built tree, copied under another name.
  static void ModuleCopy(const std::string &from, const std::string &to) {
    FileBytesWrite(to, FileBytes(OsModuleFile(from)));
  }
  static std::string OsModuleFile(const std::string &name) {
    return name.find(OsPathSep) == std::string::npos ? TestModuleFolder() + name + ".so" : name;
  }

  TTempFolder Tmp;
  const std::string Prog = Tmp / "Prog/", Data = Tmp / "Work/Data/";
};
