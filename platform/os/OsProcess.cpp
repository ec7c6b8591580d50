#include "platform/os/OsProcess.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"

#include <mutex>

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

static pid_t Spawn(const std::vector<std::string> &args, const std::string &folder) {
  if (args.empty() || args[0].empty())
    return -1;
  std::vector<std::string> native;
  native.reserve(args.size());
  for (size_t k = 0; k < args.size(); ++k)
    native.push_back(k == 0 && args[0].find(OsPathSep) != std::string::npos
                         ? OsNativePath(args[0])
                         : Utf8OfCp1251(args[k]));
  std::vector<char *> argv;
  for (auto &a : native)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  std::string dir = folder.empty() ? std::string() : OsNativePath(folder);
  if (!dir.empty())
    posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  return rc == 0 ? pid : -1;
}

namespace {
// Children started without waiting are reaped at later starts, so none lingers as a zombie.
std::mutex StartedLock;
std::vector<pid_t> Started;

void ReapStarted() {
  std::lock_guard<std::mutex> g(StartedLock);
  std::erase_if(Started, [](pid_t p) {
    int st;
    return ::waitpid(p, &st, WNOHANG) != 0;
  });
}
} // namespace

namespace {
// Starts a program without waiting; a child that ends within Watch milliseconds with an exit
// code that Failed names was not started as asked.
bool StartWatched(const std::vector<std::string> &args, const std::string &folder, int watch,
                  bool (*failed)(int exitCode)) {
  ReapStarted();
  pid_t pid = Spawn(args, folder);
  if (pid < 0)
    return false;
  for (int waited = 0; waited < watch; waited += 5) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid)
      return !(WIFEXITED(status) && failed(WEXITSTATUS(status)));
    if (r < 0)
      return true;
    ::usleep(5000);
  }
  std::lock_guard<std::mutex> g(StartedLock);
  Started.push_back(pid);
  return true;
}
} // namespace

bool OsProcessStart(const std::vector<std::string> &args, const std::string &folder) {
  // posix_spawnp reports a missing program only through the child's exit code 127; give the
  // child a moment so that a failed start is seen as one.
  return StartWatched(args, folder, 100, [](int code) { return code == 127; });
}

int OsProcessRun(const std::vector<std::string> &args, const std::string &folder) {
  pid_t pid = Spawn(args, folder);
  if (pid < 0)
    return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR)
      return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// xdg-open answers a file it has no program for (or a desktop without its tools) with a
// non-zero exit soon after its start; a program it started keeps it waiting or ends it with 0.
bool OsShellOpen(const std::string &file) {
  return StartWatched({"xdg-open", file}, {}, 1000, [](int code) { return code != 0; });
}
