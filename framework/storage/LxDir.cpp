/*
 * Resolves a folder against a base and proves it usable by testing it with stat and access, so
 * "current" here means the Folder field of a TLxDir. FolderGo tests the old Folder and then the
 * target, while FolderMake walks from the root down and lets LevelMake create what is missing.
 * Both put the old Folder back on failure, which FolderResolve relies on when it tries one after
 * the other.
 */
#include "framework/storage/LxDir.h"

#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char *const Caption = "LxDir - Сообщение";
const char *const FaultTail =
    "\rВозможно диск неисправен или отсутсвует.\r\rУстраните неисправность и нажмите "
    "\"Повтор\".\rЕсли ошибка повторяется, нажмите \"Отмена\",\rа затем закройте "
    "программу и запустите заново.\r";

// The full path of Folder taken relative to Base (a full path ending with a separator).
std::string FullOf(const std::string &base, const std::string &folder) {
  std::string f = folder;
  if (!f.empty() && f.back() != OsPathSep)
    f += OsPathSep;
  // With base /data/ the folder in becomes /data/in/; a folder that begins with the separator
  // ignores the base, and an empty one stands for the base itself.
  if (f.empty() || f.front() != OsPathSep)
    f = base + f;
  return PathSlashAdd(OsFullPath(f));
}

} // namespace

TLxDir::TLxDir() : Folder(OsCurrentFolder()) {}

bool TLxDir::Enterable(const std::string &folder) {
  std::string native = OsNativePath(folder);
  struct stat st;
  if (::stat(native.c_str(), &st) != 0)
    Error = errno;
  else if (!S_ISDIR(st.st_mode))
    Error = ENOTDIR;
  else if (::access(native.c_str(), X_OK) != 0)
    Error = errno;
  else
    Error = 0;
  return Error == 0;
}

bool TLxDir::CurrentSet(const std::string &folder) {
  while (!Enterable(folder)) {
    if (Quiet ||
        MsgRetryAbort(Caption,
                      "\rПапка (каталог):\r" + folder + "\rне может стать текущей!" + FaultTail,
                      "Повтор", "Отмена") != mrRetry)
      return false;
  }
  return true;
}

void TLxDir::FolderSet(const std::string &folder) { Folder = FullOf(OsCurrentFolder(), folder); }

bool TLxDir::FolderGo(const std::string &folder) {
  const std::string old = Folder;
  bool ok = CurrentSet(Folder);
  Folder = FullOf(old, folder);
  if (ok && CurrentSet(Folder))
    return true;
  Folder = old;
  return false;
}

// The level Folder is in place, made on request.
bool TLxDir::LevelMake() {
  if (Enterable(Folder))
    return true;
  if (!Quiet && MsgOKCancel(Caption, "\rПапка (каталог):\r" + Folder + "\rне существует.\r",
                            "Создать", "Отмена") != mrOK)
    return false;
  for (;;) {
    // The result of the creation is not used: the test that follows decides, so a folder that
    // another process made meanwhile counts as success.
    OsFolderCreate(Folder);
    if (Enterable(Folder))
      return true;
    if (Quiet ||
        MsgRetryAbort(Caption, "\rОшибка создания папки (каталога):\r" + Folder + FaultTail,
                      "Повтор", "Отмена") != mrRetry)
      return false;
  }
}

bool TLxDir::FolderMake(const std::string &folder) {
  const std::string old = Folder;
  bool ok = CurrentSet(Folder);
  const std::string target = FullOf(old, folder);
  std::vector<std::string> levels;
  // Splits /a/b/ into a and b, skipping the leading separator. The closing separator that FullOf
  // adds is needed: without it find would give npos, and end + 1 would wrap to 0.
  for (size_t pos = 1, end; pos < target.size(); pos = end + 1) {
    end = target.find(OsPathSep, pos);
    levels.push_back(target.substr(pos, end - pos));
  }
  // LevelMake works on Folder, so Folder itself grows level by level. Levels already made stay on
  // the disk when a later one fails.
  Folder = std::string(1, OsPathSep);
  bool inPlace = ok && LevelMake();
  for (size_t i = 0; inPlace && i < levels.size(); ++i) {
    Folder += levels[i] + OsPathSep;
    inPlace = LevelMake();
  }
  if (inPlace)
    return true;
  Folder = old;
  return false;
}

bool FolderResolve(std::string &BaseFolder, const std::string &Folder, bool Create, bool Quiet) {
  TLxDir dir;
  dir.Quiet = false;
  if (!dir.FolderGo(BaseFolder))
    return false;
  // The first look is quiet so that a missing folder is not offered for retry before it can be
  // created; without Create the failure stays silent.
  dir.Quiet = true;
  bool ok = dir.FolderGo(Folder);
  if (!ok && Create) {
    dir.Quiet = Quiet;
    ok = dir.FolderMake(Folder);
  }
  if (ok)
    BaseFolder = dir.Folder;
  return ok;
}

std::string FolderResolvedOrBase(const std::string &BaseFolder, const std::string &Folder) {
  std::string base = BaseFolder;
  if (base.empty())
    return base;
  if (base.back() != OsPathSep)
    base += OsPathSep;
  std::string resolved = base;
  // Looked at first: a missing folder would be offered for retry.
  if (OsFolderExists(base + Folder) && FolderResolve(resolved, Folder, false, true))
    return resolved;
  return base;
}
