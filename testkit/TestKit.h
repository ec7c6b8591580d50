#pragma once
// What every test of the suite shares: fresh folders, file bytes and the scripted answers to
// the message routines.
#include "platform/prompt/Prompt.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// A fresh empty folder under the build's test-output folder, removed when the test passed.
class TTempFolder {
public:
  TTempFolder();
  ~TTempFolder();
  // The folder with a trailing separator (cp1251).
  const std::string &Path() const { return FPath; }
  std::string operator/(const std::string &name) const { return FPath + name; }

private:
  std::string FPath;
};

// The user's home folder made Folder while it lives (file dialogs and the diskette's stand-in
// open there when no removable medium is mounted), and given back after.
class THomeSet {
public:
  explicit THomeSet(const std::string &Folder);
  ~THomeSet();
  THomeSet(const THomeSet &) = delete;
  THomeSet &operator=(const THomeSet &) = delete;

private:
  bool FHad;
  std::string FWas;
};

// Removes the fresh folders of a test program that was killed (its destructors never ran):
// a writer killed on purpose would leave its copy of the installation behind each time.
void TempFoldersOfKilledRemove(long Pid);

std::string FileBytes(const std::string &name);
void FileBytesWrite(const std::string &name, const std::string &bytes);
// What Calls logged into the files of the day ("*.txt") of Folder, made the process's current
// folder while they run: the log of a module given no log folder.
std::string LogInCurrentFolder(const std::string &Folder, const std::function<void()> &Calls);
// The same for a loaded module given no log folder and level 10, whose entry points make and
// free its card store inside its log.
template <class TDll> std::string StoreLogInCurrentFolder(TDll &Dll, const std::string &Folder) {
  Dll.template Entry<void (*)(const char *)>("PathLogSet")("");
  Dll.template Entry<void (*)(int32_t)>("LogLevelSet")(10);
  return LogInCurrentFolder(Folder, [&] {
    for (const char *entry :
         {"LogDefine", "LogEnable", "MainLxBCreate", "MainLxBFree", "LogDisable"})
      Dll.template Entry<void (*)()>(entry)();
  });
}
// Hex dump "7D 7B 63" of bytes, for readable failures.
std::string HexOf(const std::string &bytes);
// How many times Part stands in Text (overlapping ones counted).
size_t TextCount(const std::string &Text, const std::string &Part);
// Each of Texts found in Text after the one before (a printed document read back in its
// order): the first one missing, or empty when all are there.
std::string TextsMissingInOrder(const std::string &Text, const std::vector<std::string> &Texts);
// Runs a tool (searched on PATH) with cp1251 arguments handed over as UTF-8 and waits for
// it; its standard output, as bytes, goes to Output. Answers the exit code, or -1.
int ToolRun(const std::vector<std::string> &Args, std::string &Output);
// A folder of the built tree or the test modules.
std::string TreeFolder();
std::string TestModuleFolder();
// The source tree (without a trailing separator), for golden files and fixtures beside tests.
std::string SourceFolder();
// Copies the files below From to To, making the folders that hold them (folders end with a
// separator); files are read as plain bytes, so a copy takes no lock of what it reads.
void FolderCopy(const std::string &From, const std::string &To);
// FolderCopy for an installation's module folders: the modules are hard links to the built
// ones (a module is replaced by renaming a new file over it, never written in place), every
// other file is copied; a link that cannot be made is a copy.
void FolderShare(const std::string &From, const std::string &To);
// A copy of a folder of the built tree ("System/"), made once per test program: tests that
// open its files, which opens them exclusively, do not refuse each other when run side by side.
std::string TreeFolderCopy(const std::string &Sub);

// A stand-in of the desktop's opener (xdg-open) first on PATH while it lives: it notes each file
// it is asked to open, one line each, and opens nothing.
class TOpenerStandIn {
public:
  TOpenerStandIn();
  ~TOpenerStandIn();
  TOpenerStandIn(const TOpenerStandIn &) = delete;
  TOpenerStandIn &operator=(const TOpenerStandIn &) = delete;
  // The native names of the files opened so far, in order.
  std::vector<std::string> Opened() const;
  // Whether File (cp1251) was opened.
  bool WasOpened(const std::string &File) const;

private:
  TTempFolder Tools;
  std::string Path;
};

// The probe module's journal while it lives: PROBE_JOURNAL names Journal, and the variables
// the probe reads (PROBE_JOURNAL, PROBE_NO_ALARM) are cleared at its end.
class TProbeJournal {
public:
  explicit TProbeJournal(const std::string &Journal);
  ~TProbeJournal();
  // The ParamSet, Alarm and Retreat lines journaled since the last call, the journal emptied.
  std::vector<std::string> Calls();
  TProbeJournal(const TProbeJournal &) = delete;
  TProbeJournal &operator=(const TProbeJournal &) = delete;

private:
  std::string FJournal;
};

// The scripted user of the message routines for tests without windows. Each box takes the
// next answer; a box without an answer fails the test and gets its giving-up result.
class TScriptedPrompt {
public:
  TScriptedPrompt();
  ~TScriptedPrompt();
  // The next box answers Result at once.
  TScriptedPrompt &Answer(int result);
  // The next box is left alone: a timed box waits its interval and answers its automatic
  // result, any other its giving-up result.
  TScriptedPrompt &Ignore();
  // The next box is handled by a function.
  TScriptedPrompt &Then(std::function<int(const TPromptCall &)> step);
  // Every box shown so far.
  std::vector<TPromptCall> Calls;
  size_t Pending() const { return Steps.size(); }
  // Texts of the captions and texts seen, for assertions.
  std::string Seen() const;

private:
  std::deque<std::function<int(const TPromptCall &)>> Steps;
};
