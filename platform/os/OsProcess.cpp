#include "platform/os/OsProcess.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

std::vector<std::string> OsCommandLineSplit(const std::string &line) {
  std::vector<std::string> args;
  size_t i = 0, n = line.size();
  auto blank = [&](size_t k) { return line[k] == ' ' || line[k] == '\t'; };
  while (i < n && blank(i))
    ++i;
  if (i >= n)
    return args;
  // The program name: no backslash rules.
  std::string prog;
  if (line[i] == '"') {
    ++i;
    while (i < n && line[i] != '"')
      prog += line[i++];
    if (i < n)
      ++i;
  }
  while (i < n && !blank(i))
    prog += line[i++];
  args.push_back(prog);
  for (;;) {
    while (i < n && blank(i))
      ++i;
    if (i >= n)
      break;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || !blank(i))) {
      if (line[i] == '\\') {
        size_t slashes = 0;
        while (i < n && line[i] == '\\') {
          ++slashes;
          ++i;
        }
        if (i < n && line[i] == '"') {
          arg.append(slashes / 2, '\\');
          if (slashes % 2) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(slashes, '\\');
        }
      } else if (line[i] == '"') {
        if (quoted && i + 1 < n && line[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += line[i++];
      }
    }
    args.push_back(arg);
  }
  return args;
}

namespace {
// A program's argument vector and start folder, made ready before any fork.
struct TSpawn {
  std::vector<std::string> Native;
  std::vector<char *> Argv;
  posix_spawn_file_actions_t Actions;
  bool Ok = false;

  TSpawn(const std::vector<std::string> &args, const std::string &folder) {
    posix_spawn_file_actions_init(&Actions);
    if (args.empty() || args[0].empty())
      return;
    Native.reserve(args.size());
    for (size_t k = 0; k < args.size(); ++k)
      Native.push_back(k == 0 && args[0].find(OsPathSep) != std::string::npos
                           ? OsNativePath(args[0])
                           : Utf8OfCp1251(args[k]));
    for (auto &a : Native)
      Argv.push_back(a.data());
    Argv.push_back(nullptr);
    const std::string dir = folder.empty() ? std::string() : OsNativePath(folder);
    if (!dir.empty())
      posix_spawn_file_actions_addchdir_np(&Actions, dir.c_str());
    Ok = true;
  }
  ~TSpawn() { posix_spawn_file_actions_destroy(&Actions); }
  TSpawn(const TSpawn &) = delete;
  TSpawn &operator=(const TSpawn &) = delete;

  pid_t Start() {
    pid_t pid = -1;
    if (!Ok || ::posix_spawnp(&pid, Argv[0], &Actions, nullptr, Argv.data(), environ) != 0)
      return -1;
    return pid;
  }
};

int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR)
      return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts a program without waiting; a child that ends within Watch milliseconds with an exit
// code that Failed names was not started as asked. A short-lived helper child starts the
// program, watches it and ends: the program is then no child of ours, and the system reaps it
// when it ends, so it never lingers as a defunct child however long we run.
bool StartWatched(const std::vector<std::string> &args, const std::string &folder, int watch,
                  bool (*failed)(int exitCode)) {
  TSpawn spawn(args, folder);
  if (!spawn.Ok)
    return false;
  const pid_t helper = ::fork();
  if (helper < 0)
    return false;
  if (helper == 0) {
    // Only calls that are safe after a fork of a threaded program.
    const pid_t pid = spawn.Start();
    if (pid < 0)
      ::_exit(1);
    for (int waited = 0; waited < watch; waited += 5) {
      int status = 0;
      const pid_t r = ::waitpid(pid, &status, WNOHANG);
      if (r == pid)
        ::_exit(WIFEXITED(status) && failed(WEXITSTATUS(status)) ? 1 : 0);
      if (r < 0)
        ::_exit(0);
      ::usleep(5000);
    }
    ::_exit(0);
  }
  return WaitFor(helper) == 0;
}
} // namespace

bool OsProcessStart(const std::vector<std::string> &args, const std::string &folder) {
  // posix_spawnp reports a missing program only through the child's exit code 127; give the
  // child a moment so that a failed start is seen as one.
  return StartWatched(args, folder, 100, [](int code) { return code == 127; });
}

int OsProcessRun(const std::vector<std::string> &args, const std::string &folder) {
  TSpawn spawn(args, folder);
  const pid_t pid = spawn.Start();
  return pid < 0 ? -1 : WaitFor(pid);
}

// xdg-open answers a file it has no program for (or a desktop without its tools) with a
// non-zero exit soon after its start; a program it started keeps it waiting or ends it with 0.
bool OsShellOpen(const std::string &file) {
  return StartWatched({"xdg-open", file}, {}, 1000, [](int code) { return code != 0; });
}
