#pragma once
// A folder as it stands, put back between the rounds of a benchmark: what was made in it since
// (files or folders, at any depth) goes, and its own files are copied back from the shot.
#include <filesystem>
#include <set>
#include <string>

class TFolderShot {
public:
  TFolderShot() = default;
  // Takes Folder as it stands; its files are kept in the folder Shot, which must lie outside it.
  TFolderShot(const std::string &Folder, const std::string &Shot) : FFolder(Folder), FShot(Shot) {
    namespace fs = std::filesystem;
    if (FFolder.filename().empty()) // a name given with its trailing separator
      FFolder = FFolder.parent_path();
    fs::create_directories(FShot);
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(FFolder)) {
      FEntries.insert(e.path());
      if (e.is_regular_file() && e.path().parent_path() == FFolder)
        fs::copy_file(e.path(), FShot / e.path().filename(), fs::copy_options::overwrite_existing);
    }
  }
  void Restore() const {
    namespace fs = std::filesystem;
    std::set<fs::path> made;
    for (auto e = fs::recursive_directory_iterator(FFolder);
         e != fs::recursive_directory_iterator(); ++e)
      if (!FEntries.count(e->path())) {
        made.insert(e->path());
        e.disable_recursion_pending();
      }
    for (const fs::path &p : made)
      fs::remove_all(p);
    for (const fs::directory_entry &e : fs::directory_iterator(FShot))
      fs::copy_file(e.path(), FFolder / e.path().filename(), fs::copy_options::overwrite_existing);
  }

private:
  std::filesystem::path FFolder, FShot;
  std::set<std::filesystem::path> FEntries;
};
