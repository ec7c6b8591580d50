#pragma once
// The folder of a document below the data folder. A card stores the folder's name as data,
// with "\" between its levels; it becomes a path only here, and only when it stays inside
// the data folder.
#include <string>

namespace docs {

// The path below the data folder that a stored name stands for: "\" and "/" both separate
// levels, empty levels are dropped. False for a name that would leave the data folder or is
// no relative name at all: an absolute name, a drive (any ":"), a ".." level (a folder name
// comes from data and stays inside the data folder: house decision 3). A name without levels
// gives the empty path, the data folder itself.
bool DocFolderRelative(const std::string &Name, std::string &Relative);

// Resolves the folder of a stored name below PathData into Path, a full path with a trailing
// separator; with Create missing levels are made, asking before each unless Quiet. Path is
// PathData first and stays so on failure. False for a name that DocFolderRelative refuses or
// that names the data folder itself: no document lives there, and its files are the
// catalogues' own (house decision 3).
bool DocFolderResolve(const std::string &PathData, const std::string &Name, bool Create, bool Quiet,
                      std::string &Path);

// What opening a document works with: its folder name (the stored name with a trailing
// "\"), the folder's full path and the three card copies in it.
struct TDocFolderNames {
  std::string DocFolderName;
  std::string DocFolderPath;
  std::string DocaFile;
  std::string FirmFile;
  std::string VeveFile;
};

// Sets the names for the stored folder name, making the folder on request (the user is
// asked). When the folder cannot be resolved the path and the card copies are left empty,
// so that no copy can land in the data folder, where the catalogues keep their own files.
bool DocFolderDefine(const std::string &PathData, const std::string &Name, TDocFolderNames &Names);

// A new folder name from a kind's pattern: subfolders, "\", a name prefix. A prefix shorter
// than 8 characters is followed by the first free number that fills it to 8 among the
// folders present in the pattern's subfolder (made on request); a longer prefix is the name
// alone. Default when the subfolder cannot be made; a pattern that would leave the data
// folder comes back as it is, for the card check to refuse.
std::string DocFolderPropose(const std::string &PathData, const std::string &Pattern,
                             const std::string &Default);

} // namespace docs
