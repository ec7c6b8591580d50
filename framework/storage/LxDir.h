#pragma once
// Turns a folder given by the user or a setting, absolute or relative to a base folder, into
// a full path that exists, creating missing levels on request and asking the user before
// each creation and after each failure unless told to be quiet. Existence is tested without
// touching the process's current folder, which every module of the process shares.
#include <cstdint>
#include <string>

class TLxDir {
public:
  // Folder is the process's current folder; quiet.
  TLxDir();

  // The folder exists and can be entered; otherwise, unless Quiet, the retry box.
  bool CurrentSet(const std::string &folder);
  // Folder becomes the full path of the folder (relative to the process's current folder),
  // ending with a separator.
  void FolderSet(const std::string &folder);
  // The folder, relative to Folder, exists: Folder becomes its full path. On failure Folder
  // keeps its value.
  bool FolderGo(const std::string &folder);
  // As FolderGo, creating the missing levels.
  bool FolderMake(const std::string &folder);

  int32_t Error = 0; // errno of the last test of a folder, 0 for success
  std::string Folder;
  bool Quiet = true;

private:
  bool Enterable(const std::string &folder);
  bool LevelMake();
};

// Resolves Folder against BaseFolder and on success puts the full path into BaseFolder. A
// missing base folder is offered for retry; a missing folder is made when Create is set,
// with questions unless Quiet.
bool FolderResolve(std::string &BaseFolder, const std::string &Folder, bool Create, bool Quiet);
// The full path of Folder taken relative to BaseFolder when it exists, else BaseFolder; nothing
// is made or asked. BaseFolder may come without its closing separator (a folder typed in the
// settings); a non-empty answer ends with one.
std::string FolderResolvedOrBase(const std::string &BaseFolder, const std::string &Folder);
