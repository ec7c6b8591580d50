/*
 * Makes random GUIDs and lists the folders offered for saving. OsVolumes puts the home folder
 * first, then reads the mount table line by line, keeps writable removable and network mounts, and
 * sorts them; OsRemovableMounts filters that list. OsMountTableSet changes the table and root that
 * later calls use. These two settings are shared without a lock, so they must not be changed while
 * another thread lists volumes.
 */
#include "platform/os/OsSystem.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <set>
#include <sstream>
#include <sys/random.h>
#include <unistd.h>

bool OsGuidCreate(TOsGuid &guid) {
  uint8_t b[16];
  size_t got = 0;
  // getrandom may deliver fewer bytes than asked, so the loop goes on until all 16 are there. On
  // failure the caller's guid is left untouched.
  while (got < sizeof b) {
    ssize_t n = ::getrandom(b + got, sizeof b - got, 0);
    if (n <= 0)
      return false;
    got += n;
  }
  guid.Data1 = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  guid.Data2 = uint16_t(b[4] | b[5] << 8);
  // The top four bits become the version, 4: a random 0x1234 turns into 0x4234.
  guid.Data3 = uint16_t(((b[6] | b[7] << 8) & 0x0FFF) | 0x4000);
  for (int i = 0; i < 8; ++i)
    guid.Data4[i] = b[8 + i];
  // The top two bits become binary 10, the variant, so this byte lies between 80 and BF.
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
    // Three octal digits must follow; otherwise the backslash is copied as it stands. "\040" adds
    // up as 0, 4, 32, a blank. Decoded text is not scanned again, so "\134040" gives the four
    // characters "\040".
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

namespace {
std::string MountTable, MountRoot;

// True only for paths strictly below root: for "/media", "/media/anna" passes, while "/media" and
// "/mediax" do not. Root must not be empty.
bool Under(const std::string &path, const std::string &root) {
  return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
         (root.back() == '/' || path[root.size()] == '/');
}

bool NetworkType(const std::string &type) {
  static const std::set<std::string> network = {"nfs",   "nfs4",  "cifs", "smb3", "smbfs",
                                                "ncpfs", "davfs", "afs",  "ceph", "glusterfs"};
  // A type starting with "fuse." counts as a network one, such as "fuse.sshfs"; the others must
  // match in full.
  return network.count(type) || type.rfind("fuse.", 0) == 0;
}

bool ReadOnly(const std::string &options) {
  std::istringstream in(options);
  std::string option;
  // Whole options are compared, so "errors=remount-ro" is not taken for "ro".
  while (std::getline(in, option, ','))
    if (option == "ro")
      return true;
  return false;
}

std::string WithSep(std::string folder) {
  if (folder.empty() || folder.back() != OsPathSep)
    folder += OsPathSep;
  return folder;
}
} // namespace

void OsMountTableSet(const std::string &Table, const std::string &Root) {
  MountTable = Table;
  MountRoot = Root;
  // Mount points begin with '/', so the root must not end with one; "/" becomes empty.
  while (!MountRoot.empty() && MountRoot.back() == '/')
    MountRoot.pop_back();
}

std::string OsHomeFolder() {
  const char *home = std::getenv("HOME");
  // An empty HOME is treated like a missing one: the user database is asked next, and "/" is the
  // last resort.
  std::string folder = home && *home ? home : "";
  if (folder.empty())
    if (const passwd *pw = ::getpwuid(::getuid()))
      folder = pw->pw_dir ? pw->pw_dir : "";
  return WithSep(OsSuitePath(folder.empty() ? "/" : folder));
}

std::vector<TOsVolume> OsVolumes() {
  std::vector<TOsVolume> out;
  const std::string home = OsHomeFolder();
  out.push_back({home, {}, true, false});
  // Holds UTF-8 names and starts with the home folder, so a mount at that very place is not listed
  // twice.
  std::set<std::string> seen{Utf8OfCp1251(home)};
  std::vector<TOsVolume> volumes;
  std::ifstream in(MountTable.empty() ? std::string("/proc/self/mounts") : MountTable);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string dev, mnt, type, options;
    if (!(ls >> dev >> mnt >> type >> options))
      continue;
    mnt = Unescape(mnt);
    bool removable = false;
    for (const char *root : {"/media", "/run/media", "/mnt"})
      removable = removable || Under(mnt, root);
    bool system = false;
    for (const char *root :
         {"/proc", "/sys", "/dev", "/run", "/boot", "/etc", "/var", "/usr", "/snap", "/tmp"})
      system = system || mnt == root || Under(mnt, root);
    // Removable wins over system: "/run/media/x" is kept although it lies under "/run". A network
    // mount at "/var/nfs" is dropped, and so is a vfat disk mounted at "/mnt" itself.
    if (!(removable || (NetworkType(type) && !system)) || ReadOnly(options))
      continue;
    const std::string native = WithSep(MountRoot + mnt);
    // A name the suite's code page cannot spell would not lead back to the folder.
    const std::string folder = OsSuitePath(native);
    // A mount point that appears twice in the table is taken once. The access test comes last, so
    // only folders that passed the other checks are probed; a missing folder fails it.
    if (Utf8OfCp1251(folder) != native || !seen.insert(native).second ||
        ::access(native.c_str(), W_OK) != 0)
      continue;
    // Without its trailing separator, "/media/anna/KINGSTON/" yields the name "KINGSTON".
    const std::string bare = folder.substr(0, folder.size() - 1);
    volumes.push_back({folder, bare.substr(bare.rfind(OsPathSep) + 1), false, removable});
  }
  // Home is already in the result and takes no part in the sort, so it stays first.
  std::sort(volumes.begin(), volumes.end(),
            [](const TOsVolume &a, const TOsVolume &b) { return a.Folder < b.Folder; });
  out.insert(out.end(), volumes.begin(), volumes.end());
  return out;
}

std::vector<std::string> OsRemovableMounts() {
  std::vector<std::string> out;
  for (const TOsVolume &v : OsVolumes())
    if (v.Removable)
      out.push_back(v.Folder);
  return out;
}

std::string OsSystemFolder() { return std::string(1, OsPathSep); }
