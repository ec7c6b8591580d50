#include "catalogues/docs/common/DocFolder.h"

#include "framework/storage/LxDir.h"
#include "framework/storage/LxKey.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <algorithm>

namespace docs {

namespace {

// The length of a proposed folder name: prefix and number.
constexpr int32_t ProposedLength = 8;

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

// Resolves the stored name below PathData; the data folder itself only when AllowData.
bool Resolve(const std::string &PathData, const std::string &Name, bool Create, bool Quiet,
             bool AllowData, std::string &Path) {
  Path = PathData;
  std::string relative;
  if (Name.empty() ? !AllowData
                   : !DocFolderRelative(Name, relative) || (relative.empty() && !AllowData))
    return false;
  return FolderResolve(Path, relative, Create, Quiet);
}

bool AllDigits(const std::string &text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

} // namespace

bool DocFolderRelative(const std::string &Name, std::string &Relative) {
  if (Name.empty() || IsSeparator(Name.front()) || Name.find(':') != std::string::npos)
    return false;
  std::string result, level;
  for (size_t i = 0; i <= Name.size(); ++i) {
    if (i < Name.size() && !IsSeparator(Name[i])) {
      level += Name[i];
      continue;
    }
    if (level == "..")
      return false;
    if (!level.empty() && level != ".")
      result += (result.empty() ? "" : std::string(1, OsPathSep)) + level;
    level.clear();
  }
  Relative = result;
  return true;
}

bool DocFolderResolve(const std::string &PathData, const std::string &Name, bool Create, bool Quiet,
                      std::string &Path) {
  return Resolve(PathData, Name, Create, Quiet, false, Path);
}

bool DocFolderDefine(const std::string &PathData, const std::string &Name, TDocFolderNames &Names) {
  // The name in its stored form, ended by the stored form's separator (an empty name too).
  Names.DocFolderName = !Name.empty() && Name.back() == '\\' ? Name : Name + "\\";
  std::string path;
  const bool ok = DocFolderResolve(PathData, Name, true, false, path);
  // Unresolved, no copy name points into the data folder (house decision 3).
  Names.DocFolderPath = ok ? path : "";
  Names.DocaFile = ok ? path + "Doca.LXB" : "";
  Names.FirmFile = ok ? path + "Firm.LXB" : "";
  Names.VeveFile = ok ? path + "Veve.LXB" : "";
  return ok;
}

std::string DocFolderPropose(const std::string &PathData, const std::string &Pattern,
                             const std::string &Default) {
  std::string relative;
  // A pattern that leads outside the data folder makes and lists no folder there; it is
  // proposed as it stands, for the card check to refuse (house decision 3).
  if (!DocFolderRelative(Pattern, relative) && !Pattern.empty())
    return Pattern;
  const size_t cut = Pattern.find_last_of('\\');
  const std::string sub = cut == std::string::npos ? "" : Pattern.substr(0, cut + 1);
  const std::string prefix = Pattern.substr(sub.size());
  const int32_t width = ProposedLength - int32_t(prefix.size());
  if (width <= 0)
    return prefix;
  std::string folder;
  if (!Resolve(PathData, sub, true, false, true, folder))
    return Default;
  // Windows finds folders whatever the case of their names, and so does the platform layer.
  const std::string upper = StrToUpper(prefix);
  TLxKey key{uint8_t(width), uint8_t(width), '0', '9'};
  for (const auto &entry : OsFolderList(folder, true, false)) {
    const std::string rest = entry.substr(std::min(entry.size(), prefix.size()));
    if (StrToUpper(StrLeft(entry, int32_t(prefix.size()))) == upper &&
        int32_t(rest.size()) == width && AllDigits(rest))
      key.CodeUsedAdd(rest);
  }
  return Pattern + StrPadLeft(key.CodeFreeGet(), '0', width);
}

} // namespace docs
