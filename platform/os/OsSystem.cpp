#include "platform/os/OsSystem.h"

#include "platform/os/OsPath.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/random.h>
#include <unistd.h>

bool OsGuidCreate(TOsGuid &guid) {
  uint8_t b[16];
  size_t got = 0;
  while (got < sizeof b) {
    ssize_t n = ::getrandom(b + got, sizeof b - got, 0);
    if (n <= 0)
      return false;
    got += n;
  }
  guid.Data1 = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  guid.Data2 = uint16_t(b[4] | b[5] << 8);
  guid.Data3 = uint16_t(((b[6] | b[7] << 8) & 0x0FFF) | 0x4000);
  for (int i = 0; i < 8; ++i)
    guid.Data4[i] = b[8 + i];
  guid.Data4[0] = (guid.Data4[0] & 0x3F) | 0x80;
  return true;
}

std::string OsGuidText(const TOsGuid &g) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", g.Data1,
                g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                g.Data4[5], g.Data4[6], g.Data4[7]);
  return buf;
}

namespace {
// Octal escapes of /proc/self/mounts ("\040" for a blank).
std::string Unescape(const std::string &s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size()) {
      int v = 0;
      bool ok = true;
      for (int k = 1; k <= 3; ++k) {
        char c = s[i + k];
        if (c < '0' || c > '7') {
          ok = false;
          break;
        }
        v = v * 8 + (c - '0');
      }
      if (ok) {
        out += static_cast<char>(v);
        i += 3;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}
} // namespace

std::vector<std::string> OsWritableMounts() {
  static const std::set<std::string> pseudo = {
      "proc",    "sysfs",       "devtmpfs", "devpts",   "cgroup",     "cgroup2", "securityfs",
      "pstore",  "debugfs",     "tracefs",  "mqueue",   "hugetlbfs",  "bpf",     "configfs",
      "fusectl", "binfmt_misc", "autofs",   "efivarfs", "rpc_pipefs", "nsfs",    "ramfs"};
  std::set<std::string> found;
  std::ifstream in("/proc/self/mounts");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string dev, mnt, type;
    if (!(ls >> dev >> mnt >> type))
      continue;
    mnt = Unescape(mnt);
    if (pseudo.count(type))
      continue;
    bool system = false;
    for (const char *p : {"/proc", "/sys", "/dev", "/run", "/boot", "/etc"})
      if (mnt == p || mnt.rfind(std::string(p) + "/", 0) == 0)
        system = mnt.rfind("/run/media/", 0) != 0;
    if (system || ::access(mnt.c_str(), W_OK) != 0)
      continue;
    found.insert(OsSuitePath(mnt));
  }
  std::vector<std::string> out;
  for (auto m : found)
    out.push_back(m.back() == OsPathSep ? m : m + OsPathSep);
  std::sort(out.begin(), out.end(), [](const std::string &a, const std::string &b) {
    if (a == "/" || b == "/")
      return a == "/" && b != "/";
    return a < b;
  });
  return out;
}

std::vector<std::string> OsRemovableMounts() {
  std::vector<std::string> out;
  for (const std::string &m : OsWritableMounts())
    for (const char *root : {"/media/", "/run/media/", "/mnt/"})
      if (m.rfind(root, 0) == 0 && m.size() > std::string(root).size()) {
        out.push_back(m);
        break;
      }
  return out;
}

std::string OsSystemFolder() { return std::string(1, OsPathSep); }
