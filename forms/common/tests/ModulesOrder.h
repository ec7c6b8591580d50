#pragma once
// What a plug-in's Execute does around its window: the order in which it binds and lets go of its
// outside modules and the organisations catalogue, as the plug-in's own log lines of its module
// loads tell it, and the log block framing a document that cannot be opened.
#include "forms/common/Host.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kittest {

// "AddrDir08a.dll загружен", "Orgs08a.dll выгружен" ...: each load and unload the plug-in
// (Prefix, "FssCalc14a: ") logs, in order; the modules' own logs are left out.
inline std::vector<std::string> ModuleStepsOf(const std::string &Log, const std::string &Prefix) {
  std::vector<std::string> steps;
  const std::string own = Prefix + "(20) LxDll: ";
  for (std::string line : LxSplit(Log, '\n')) {
    const size_t at = line.find(own);
    if (at == std::string::npos)
      continue;
    line = line.substr(at + own.size());
    for (const char *word : {" загружен (", " выгружен ("}) {
      const size_t w = line.find(word);
      // A wrapper destroyed after its unload tells it once more, with no use left: "(0)".
      if (w == std::string::npos || line.compare(w + std::string(word).size(), 2, "0)") == 0)
        continue;
      const std::string path = line.substr(0, w);
      const size_t slash = path.find_last_of("/\\");
      steps.push_back((slash == std::string::npos ? path : path.substr(slash + 1)) +
                      std::string(word).substr(0, std::string(word).size() - 2));
    }
  }
  return steps;
}

// The steps of Outside loaded in their order before the organisations catalogue and let go after
// it, last first.
inline std::vector<std::string> OutsideAroundCatalogue(const std::vector<std::string> &Outside) {
  std::vector<std::string> steps;
  for (const std::string &m : Outside)
    steps.push_back(m + " загружен");
  steps.push_back("Orgs08a.dll загружен");
  steps.push_back("Orgs08a.dll выгружен");
  for (auto m = Outside.rbegin(); m != Outside.rend(); ++m)
    steps.push_back(*m + " выгружен");
  return steps;
}

// Execute left with Cancel: the outside modules (Outside, "AddrDir08a.dll" ...) are
// loaded in their order before the organisations catalogue and let go after it, last first.
inline void OutsideBoundFirstExpect(kit::THost &Host, TScriptedUser &User, const TDocValues &Doc,
                                    const std::string &Prefix,
                                    const std::function<std::string()> &Log,
                                    const std::vector<std::string> &Outside) {
  const int32_t level = Host.Globals().LogLevel;
  Host.Globals().LogLevel = 20;
  Host.LogDefine();
  Host.LogEnable();
  TDocValues v = Doc;
  User.In("FormMain").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  EXPECT_FALSE(Host.Execute(v));
  Host.LogDisable();
  Host.Globals().LogLevel = level;
  EXPECT_EQ(ModuleStepsOf(Log(), Prefix), OutsideAroundCatalogue(Outside));
}

// Execute over a document folder whose record cannot be opened (every box answered Cancel):
// no window opens, and the log frames the failure as a run left unsaved: "Отчет..." with the
// values and the folders, then "Отчет закрыт" with the values again.
inline void UnopenedDocumentLoggedExpect(kit::THost &Host, TScriptedUser &User,
                                         const TDocValues &Doc, const std::string &Prefix,
                                         const std::string &Job,
                                         const std::function<std::string()> &Log) {
  static const char Foreign[] = "X\xFF\0 not a record file";
  FileBytesWrite(Job + "Main.LXB", std::string(Foreign, sizeof Foreign - 1));
  int windows = 0;
  std::function<void(QDialog *)> answer;
  answer = [&](QDialog *d) {
    User.Then(answer);
    if (d->objectName() == QStringLiteral("FormMain"))
      ++windows;
    d->done(mrCancel);
  };
  User.Then(answer);
  Host.LogDefine();
  Host.LogEnable();
  TDocValues v = Doc;
  EXPECT_FALSE(Host.Execute(v));
  Host.LogDisable();
  User.Reset();
  EXPECT_EQ(windows, 0);
  const std::string own = Prefix + "(0) ", number = "- Номер: " + Doc[dvNumber];
  std::vector<std::string> heads;
  for (std::string line : LxSplit(Log(), '\n')) {
    const size_t at = line.find(own);
    if (at == std::string::npos)
      continue;
    line = line.substr(at + own.size());
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.starts_with("Отчет") || line == number)
      heads.push_back(line);
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"Отчет...", number, "Отчет закрыт", number}));
}

} // namespace kittest
