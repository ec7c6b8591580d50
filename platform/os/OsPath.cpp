/*
 * Turns cp1251 names into UTF-8 paths for POSIX calls and turns the answers back into cp1251.
 * OsNativePath is the way in: the file and folder operations pass their names through it, so they
 * reach an entry spelt in another case. Names coming back go through OsSuitePath. OsFullPath edits
 * text and looks up no entry, and OsSameFile joins the two steps. Nothing is cached, so a name is
 * looked up on disk afresh at each call.
 */
#include "platform/os/OsPath.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsFault.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat does not follow links, so a dangling link still counts as existing and keeps its spelling.
bool NativeExists(const std::string &native) {
  struct stat st;
  return ::lstat(native.c_str(), &st) == 0;
}

// Finds the one entry of a folder whose name equals Component ignoring cp1251 case.
bool CaseMatch(const std::string &folder, const std::string &component, std::string &found) {
  DIR *d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d)
    return false;
  // The \x01 fallback keeps a character outside the page from turning into '?', which a real file
  // name may contain.
  const std::string want = Cp1251UpperStr(Cp1251OfUtf8(component, '\x01'));
  int matches = 0;
  while (dirent *e = ::readdir(d)) {
    std::string name = e->d_name;
    // An entry the page cannot spell is passed over, since its converted form could equal another
    // name.
    if (name == "." || name == ".." || !Utf8FitsCp1251(name))
      continue;
    if (Cp1251UpperStr(Cp1251OfUtf8(name)) == want) {
      found = name;
      ++matches;
    }
  }
  ::closedir(d);
  // Two entries that differ only in case, such as "Cd" and "cD", leave no way to choose for "CD",
  // so that counts as not found. The caller must use the found name only on true.
  return matches == 1;
}

std::string WithSep(std::string s) {
  if (s.empty() || s.back() != OsPathSep)
    s += OsPathSep;
  return s;
}

} // namespace

// Tries the whole path as written first, then rebuilds it from the left, so each folder is already
// corrected when the next component is looked up in it. With "/data/Firm.LXB" on disk,
// "/Data/firm.lxb" grows as "/", "/data", "/data/", "/data/Firm.LXB".
std::string OsNativePath(const std::string &name) {
  std::string native = Utf8OfCp1251(name);
  if (native.empty() || NativeExists(native))
    return native;
  // Walk the components, replacing any that exists only in another case.
  std::string out;
  size_t pos = 0;
  if (native[0] == '/') {
    out = "/";
    pos = 1;
  }
  // Once a component has no match, nothing below it can exist, so the rest keeps its given
  // spelling. This lets a new file be created under the name asked for.
  bool lost = false;
  while (pos <= native.size()) {
    size_t end = native.find('/', pos);
    if (end == std::string::npos)
      end = native.size();
    std::string comp = native.substr(pos, end - pos);
    if (!comp.empty()) {
      std::string candidate = out + comp;
      if (!lost && !NativeExists(candidate) && comp != "." && comp != "..") {
        std::string found;
        if (CaseMatch(out, comp, found))
          candidate = out + found;
        else
          lost = true;
      }
      out = candidate;
    }
    // A separator is added only where the input had one, so trailing and doubled separators
    // survive.
    if (end < native.size())
      out += '/';
    pos = end + 1;
  }
  return out;
}

std::string OsSuitePath(const std::string &native) { return Cp1251OfUtf8(native); }

// stat follows links, so a link to a regular file counts as a file.
bool OsFileExists(const std::string &name) {
  struct stat st;
  return ::stat(OsNativePath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool OsFolderExists(const std::string &name) {
  struct stat st;
  return ::stat(OsNativePath(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool OsFolderCreate(const std::string &name) {
  return ::mkdir(OsNativePath(name).c_str(), 0777) == 0;
}

bool OsFileDelete(const std::string &name) {
  // A non-zero answer is an errno value: the call fails with it before the disk is touched.
  if (const int fault = OsFaultAsk(TOsFaultOp::Delete, 0, nullptr)) {
    errno = fault;
    return false;
  }
  return ::unlink(OsNativePath(name).c_str()) == 0;
}

bool OsFolderDelete(const std::string &name) { return ::rmdir(OsNativePath(name).c_str()) == 0; }

bool OsFileRename(const std::string &from, const std::string &to) {
  if (const int fault = OsFaultAsk(TOsFaultOp::Rename, 0, nullptr)) {
    errno = fault;
    return false;
  }
  return ::rename(OsNativePath(from).c_str(), OsNativePath(to).c_str()) == 0;
}

std::vector<std::string> OsFolderList(const std::string &name, bool folders, bool files) {
  std::vector<std::string> out;
  std::string native = OsNativePath(name);
  DIR *d = ::opendir(native.empty() ? "." : native.c_str());
  if (!d)
    return out;
  while (dirent *e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (entry == "." || entry == "..")
      continue;
    struct stat st;
    // stat follows links: a link to a folder is listed as a folder, and a dangling link is left
    // out.
    if (::stat((WithSep(native) + entry).c_str(), &st) != 0)
      continue;
    bool isDir = S_ISDIR(st.st_mode);
    if ((isDir && folders) || (!isDir && files))
      out.push_back(OsSuitePath(entry));
  }
  ::closedir(d);
  // readdir promises no order. The sort compares cp1251 bytes, so "B" comes before "a".
  std::sort(out.begin(), out.end());
  return out;
}

int64_t OsFileTimeGet(const std::string &name) {
  struct stat st;
  if (::stat(OsNativePath(name).c_str(), &st) != 0)
    return -1;
  // Nanoseconds are cut to whole milliseconds: 1194876309 s and 250000000 ns give 1194876309250.
  return int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

bool OsFileTimeSet(const std::string &name, int64_t unixMs) {
  timespec ts[2];
  ts[0].tv_sec = 0;
  // The first entry is the access time, which is left as it is; only the modification time
  // changes.
  ts[0].tv_nsec = UTIME_OMIT;
  ts[1].tv_sec = unixMs / 1000;
  ts[1].tv_nsec = (unixMs % 1000) * 1000000;
  return ::utimensat(AT_FDCWD, OsNativePath(name).c_str(), ts, 0) == 0;
}

int64_t OsFileSize(const std::string &name) {
  struct stat st;
  if (::stat(OsNativePath(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return -1;
  return st.st_size;
}

std::string OsCurrentFolder() {
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf))
    return std::string(1, OsPathSep);
  return WithSep(OsSuitePath(buf));
}

std::string OsProgramFile() {
  char buf[PATH_MAX];
  // readlink writes no closing zero, so one byte of the buffer is held back for it.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0)
    return std::string();
  buf[n] = 0;
  return OsSuitePath(buf);
}

static std::string FolderOfFile(const std::string &file) {
  size_t p = file.rfind(OsPathSep);
  // The separator stays on: "/opt/app/run" gives "/opt/app/".
  return p == std::string::npos ? std::string() : file.substr(0, p + 1);
}

std::string OsProgramFolder() { return FolderOfFile(OsProgramFile()); }

std::string OsModuleFolderOf(const void *address) {
  Dl_info info;
  if (::dladdr(address, &info) == 0 || !info.dli_fname)
    return OsProgramFolder();
  std::string file = info.dli_fname;
  // A name without a slash tells no folder, so the program's own folder is used instead.
  if (file.find('/') == std::string::npos)
    return OsProgramFolder();
  char buf[PATH_MAX];
  // Links are resolved, so the answer is the folder of the real file; if that fails, the loader's
  // name is used as it is.
  if (::realpath(file.c_str(), buf))
    file = buf;
  return FolderOfFile(OsSuitePath(file));
}

std::string OsFullPath(const std::string &name) {
  std::string path = name;
  if (path.empty() || path[0] != OsPathSep)
    path = OsCurrentFolder() + path;
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t end = path.find(OsPathSep, pos);
    if (end == std::string::npos)
      end = path.size();
    std::string comp = path.substr(pos, end - pos);
    // ".." removes the component before it and does nothing at the root, so "/.." gives "/". From
    // "/a/b/../c/./d/" the parts left are a, c and d.
    if (comp == "..") {
      if (!parts.empty())
        parts.pop_back();
    } else if (!comp.empty() && comp != ".") {
      parts.push_back(comp);
    }
    pos = end + 1;
  }
  std::string out;
  for (auto &p : parts)
    out += OsPathSep + p;
  if (out.empty())
    return std::string(1, OsPathSep);
  // A trailing separator in the name is kept, as the split above drops it.
  if (!name.empty() && name.back() == OsPathSep)
    out += OsPathSep;
  return out;
}

bool OsSameFile(const std::string &a, const std::string &b) {
  // Normalising comes first, so a folder that ".." cancels is never looked up. Names are compared,
  // not inodes, so neither file has to exist.
  return OsNativePath(OsFullPath(a)) == OsNativePath(OsFullPath(b));
}
