/*
 * Gives tests throwaway folders, plain byte access to files, tool runs and scripted answers to
 * message boxes. Objects that change process-wide state, such as HOME, PATH or the prompt handler,
 * do it in their constructor and end it in their destructor, so their lifetime bounds the effect.
 * The folder copies and the readers of logs, journals and opened files build on FileBytes.
 */
#include "testkit/TestKit.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

#ifndef TOLM_TEST_OUTPUT
#define TOLM_TEST_OUTPUT "/tmp/tolm-test-output"
#endif

TTempFolder::TTempFolder() {
  static std::atomic<int> counter{0};
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "tmp";
  // Parameterized tests have slashes in their names, which would turn one folder into nested ones.
  for (char &c : name)
    if (c == '/')
      c = '_';
  // The process id keeps test programs running side by side apart, and the counter keeps folders
  // of one test apart: "Suite.Name.4321.0", then "Suite.Name.4321.1". TempFoldersOfKilledRemove
  // depends on this ending.
  std::string base = std::string(TOLM_TEST_OUTPUT) + "/tmp/" + name + "." +
                     std::to_string(::getpid()) + "." + std::to_string(counter++);
  // Process ids come round again, so a folder kept from an earlier failure may have the same name.
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  FPath = base + "/";
}

THomeSet::THomeSet(const std::string &Folder) {
  const char *was = std::getenv("HOME");
  // An unset HOME and an empty one both leave FWas empty; this flag tells the destructor which to
  // bring back.
  FHad = was != nullptr;
  FWas = was ? was : "";
  setenv("HOME", Folder.c_str(), 1);
}

THomeSet::~THomeSet() {
  if (FHad)
    setenv("HOME", FWas.c_str(), 1);
  else
    unsetenv("HOME");
}

TTempFolder::~TTempFolder() {
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  // With no test running there is no result to ask for, and the folder is removed as well. The
  // error code keeps a failed removal from throwing out of the destructor.
  if (!info || !info->result()->Failed()) {
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
  }
}

void TempFoldersOfKilledRemove(long Pid) {
  const std::string mark = "." + std::to_string(Pid) + ".";
  std::error_code ec;
  for (const auto &e :
       std::filesystem::directory_iterator(std::string(TOLM_TEST_OUTPUT) + "/tmp", ec)) {
    const std::string name = e.path().filename().string();
    // Only names ending in the mark and a number count. For process 4321, "Suite.Name.4321.0"
    // goes, while "Suite.Name.4321.log" and "Suite.Name.14321.0" stay.
    const size_t at = name.rfind(mark);
    if (at != std::string::npos && at + mark.size() < name.size() &&
        name.find_first_not_of("0123456789", at + mark.size()) == std::string::npos)
      std::filesystem::remove_all(e.path(), ec);
  }
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string FileBytes(const std::string &name) {
  std::ifstream in(OsNativePath(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t TextCount(const std::string &Text, const std::string &Part) {
  size_t n = 0;
  // Moving on by one character rather than by the length of Part counts overlaps: "aa" stands
  // twice in "aaa". An empty Part counts as 0.
  for (size_t at = Text.find(Part); !Part.empty() && at != std::string::npos;
       at = Text.find(Part, at + 1))
    ++n;
  return n;
}

void FileBytesWrite(const std::string &name, const std::string &bytes) {
  std::ofstream out(OsNativePath(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TextsMissingInOrder(const std::string &Text, const std::vector<std::string> &Texts) {
  size_t at = 0;
  for (const std::string &t : Texts) {
    at = Text.find(t, at);
    if (at == std::string::npos)
      return t;
    // The next search starts behind this match, so no characters serve twice: "ab" followed by "b"
    // is not found in "ab", and "b" is returned.
    at += t.size();
  }
  return "";
}

std::string HexOf(const std::string &bytes) {
  std::string out;
  char buf[4];
  // Taken as unsigned, a byte such as E0 prints as two digits; a negative char would widen to
  // FFFFFFE0.
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02X", c);
    if (!out.empty())
      out += ' ';
    out += buf;
  }
  return out;
}

std::string TreeFolder() {
#ifdef TOLM_TREE
  return std::string(TOLM_TREE) + "/";
#else
  return OsProgramFolder();
#endif
}

namespace {

// Copies the files below From to To; with LinkModules a module is a hard link where one can
// be made.
void FolderWalkCopy(const std::string &From, const std::string &To, bool LinkModules) {
  for (const std::string &f : OsFolderList(From, false, true)) {
    // Done per file, so a folder that holds no files directly is not created by this call.
    OsFolderCreate(To);
    const bool module = f.size() > 3 && f.compare(f.size() - 3, 3, ".so") == 0;
    // A linked module skips the chmod below, which would otherwise change the mode of the built
    // file itself, as both names share it.
    if (LinkModules && module &&
        ::link(OsNativePath(From + f).c_str(), OsNativePath(To + f).c_str()) == 0)
      continue;
    // Writing the bytes does not carry the source's mode over, so each copy is given 0755 to keep
    // programs runnable.
    FileBytesWrite(To + f, FileBytes(From + f));
    ::chmod(OsNativePath(To + f).c_str(), 0755);
  }
  for (const std::string &d : OsFolderList(From, true, false))
    FolderWalkCopy(From + d + "/", To + d + "/", LinkModules);
}

} // namespace

void FolderCopy(const std::string &From, const std::string &To) { FolderWalkCopy(From, To, false); }

void FolderShare(const std::string &From, const std::string &To) { FolderWalkCopy(From, To, true); }

// The first call for a Sub copies it and later calls return the same folder, so what one test
// changes there is seen by the next test in the program. Sub is compared as text: "System" and
// "System/" would be copied separately.
std::string TreeFolderCopy(const std::string &Sub) {
  static TTempFolder copies;
  static std::vector<std::string> made;
  const std::string to = copies / Sub;
  if (std::find(made.begin(), made.end(), Sub) == made.end()) {
    FolderCopy(TreeFolder() + Sub, to);
    made.push_back(Sub);
  }
  return to;
}

std::string SourceFolder() {
#ifdef TOLM_SOURCE_DIR
  return TOLM_SOURCE_DIR;
#else
  return ".";
#endif
}

std::string TestModuleFolder() {
#ifdef TOLM_TESTMOD_DIR
  return std::string(TOLM_TESTMOD_DIR) + "/";
#else
  return OsProgramFolder();
#endif
}

TScriptedPrompt::TScriptedPrompt() {
  // The handler holds this object's address, so the object has to stay in place until the
  // destructor takes the handler down.
  PromptHandlerSet([this](const TPromptCall &call) {
    // Recorded before the script is looked at, so Calls and Seen include an unexpected box too.
    Calls.push_back(call);
    if (Steps.empty()) {
      ADD_FAILURE() << "unexpected box: " << Utf8OfCp1251(call.Caption) << " / "
                    << Utf8OfCp1251(call.Text);
      return PromptGivingUpResult(call);
    }
    // The step leaves the queue before it runs, so it may itself add further steps, and Pending no
    // longer counts it.
    auto step = std::move(Steps.front());
    Steps.pop_front();
    return step(call);
  });
}

// Leaves an empty handler, not the one that was set before this object.
TScriptedPrompt::~TScriptedPrompt() { PromptHandlerSet({}); }

TScriptedPrompt &TScriptedPrompt::Answer(int result) {
  Steps.push_back([result](const TPromptCall &) { return result; });
  return *this;
}

TScriptedPrompt &TScriptedPrompt::Ignore() {
  Steps.push_back([](const TPromptCall &call) {
    if (call.IntervalMs > 0) {
      // The wait is real: a box with an interval of 3000 ms holds the test for three seconds.
      std::this_thread::sleep_for(std::chrono::milliseconds(call.IntervalMs));
      return call.AutoResult;
    }
    return PromptGivingUpResult(call);
  });
  return *this;
}

TScriptedPrompt &TScriptedPrompt::Then(std::function<int(const TPromptCall &)> step) {
  Steps.push_back(std::move(step));
  return *this;
}

std::string TScriptedPrompt::Seen() const {
  std::string out;
  for (auto &c : Calls)
    out += c.Caption + "|" + c.Text + "\n";
  return out;
}

TOpenerStandIn::TOpenerStandIn() {
  const char *path = std::getenv("PATH");
  Path = path ? path : "/usr/bin:/bin";
  // The script finds its record through its own path, so "opened" lands beside it in Tools
  // whatever the caller's current folder is.
  FileBytesWrite(Tools / "xdg-open", "#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
  ::chmod(OsNativePath(Tools / "xdg-open").c_str(), 0755);
  ::setenv("PATH", (OsNativePath(Tools.Path()) + ":" + Path).c_str(), 1);
}

TOpenerStandIn::~TOpenerStandIn() { ::setenv("PATH", Path.c_str(), 1); }

TProbeJournal::TProbeJournal(const std::string &Journal) : FJournal(Journal) {
  ::setenv("PROBE_JOURNAL", Journal.c_str(), 1);
}

TProbeJournal::~TProbeJournal() {
  ::unsetenv("PROBE_JOURNAL");
  ::unsetenv("PROBE_NO_ALARM");
}

std::vector<std::string> TProbeJournal::Calls() {
  std::vector<std::string> seen;
  // No journal file means that nothing was journaled, which gives an empty list.
  std::istringstream lines(std::filesystem::exists(FJournal) ? FileBytes(FJournal) : std::string());
  for (std::string l; std::getline(lines, l);)
    for (const char *head : {"ParamSet ", "Alarm ", "Retreat "})
      if (l.rfind(head, 0) == 0)
        seen.push_back(l);
  // Removing the file is what limits the next call to newer lines; lines with other heads are
  // dropped with it.
  std::filesystem::remove(FJournal);
  return seen;
}

std::vector<std::string> TOpenerStandIn::Opened() const {
  std::vector<std::string> lines;
  // The record first appears when something is opened; until then the list is empty.
  std::istringstream in(OsFileExists(Tools / "opened") ? FileBytes(Tools / "opened") : "");
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

bool TOpenerStandIn::WasOpened(const std::string &File) const {
  const auto opened = Opened();
  // The whole line must equal the native name, so the same file opened under another spelling,
  // such as a relative path, does not match.
  return std::find(opened.begin(), opened.end(), OsNativePath(File)) != opened.end();
}

int ToolRun(const std::vector<std::string> &Args, std::string &Output) {
  Output.clear();
  if (Args.empty())
    return -1;
  std::vector<std::string> utf8;
  for (const auto &a : Args)
    utf8.push_back(Utf8OfCp1251(a));
  std::vector<char *> argv;
  // The pointers lead into the strings of utf8, so that vector must be complete before this loop
  // and stay unchanged until the tool has started.
  for (auto &a : utf8)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  // Output goes through a file because the tool is waited for before anything is read; a full pipe
  // would block it and the wait would not end.
  char name[] = "/tmp/tolm-tool-XXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0)
    return -1;
  ::close(fd);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Only standard output is redirected; error messages still go where the test program's own go.
  posix_spawn_file_actions_addopen(&fa, 1, name, O_WRONLY | O_TRUNC, 0600);
  pid_t pid = -1;
  int status = -1;
  // The raw status is unpacked here: exit code 3 arrives as 768 and becomes 3. A tool that did not
  // start or was ended by a signal gives -1.
  if (::posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0 &&
      ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    status = WEXITSTATUS(status);
  else
    status = -1;
  posix_spawn_file_actions_destroy(&fa);
  // Read whatever the status, so the output of a failed tool is available too.
  std::ifstream in(name, std::ios::binary);
  Output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  ::unlink(name);
  return status;
}

std::string LogInCurrentFolder(const std::string &Folder, const std::function<void()> &Calls) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(Folder);
  Calls();
  // The current folder belongs to the whole process, so it is put back before reading. A relative
  // Folder then resolves below as it did on entry.
  std::filesystem::current_path(before);
  std::string log;
  // Every ".txt" file directly in Folder is joined, including any that stood there before Calls,
  // in no fixed order.
  for (const auto &entry : std::filesystem::directory_iterator(Folder))
    if (entry.path().extension() == ".txt")
      log += FileBytes(entry.path().string());
  return log;
}
