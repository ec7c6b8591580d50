// The list of documents that an older program leaves for the import, Importer06a.txt of the data
// folder: its documents, each added to the register's card file with its folder made below the
// data folder. No document of the list is lost, nothing is made outside the data folder, and the
// list is not written.
#include "outside/Importer06a/FormImport.h"
#include "framework/modules/LxExport.h"
#include "framework/storage/LxStr.h"
#include "fuzz/FuzzKit.h"

#include <QApplication>
#include <filesystem>
#include <set>

namespace {

using namespace fuzzkit;
namespace fs = std::filesystem;

// Every entry below Folder, by its path.
std::set<std::string> Entries(const std::string &Folder) {
  std::set<std::string> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec))
    found.insert(it->path().string());
  return found;
}

size_t LinesWithText(const std::string &Text) {
  size_t count = 0;
  for (std::string line : LxSplit(Text, '\n')) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    count += StrTrim(line).empty() ? 0 : 1;
  }
  return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  static int argc = 1;
  static char name[] = "fuzz_importer_list", *argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  BoxesClear();
  const std::string bytes = Bytes(Data, Size);
  const std::string root = FreshName("import", "") + "/";
  const std::string data = root + "Data/";
  fs::create_directories(data);
  const std::string list = Put(data + "Importer06a.txt", bytes);
  const importer06a::TImportFiles files{root + "Main.LXB", root, data, root + "Firm.LXB",
                                        root + "Veve.LXB"};

  const std::vector<importer06a::TDocValues> docs = importer06a::ImportSourceRead(data);
  FUZZ_CHECK(docs.size() == LinesWithText(bytes), "a document of the list was lost");
  // Besides the documents' folders below the data folder, only the register's own files
  // beside its card file may come into being.
  const std::set<std::string> before = Entries(Folder());
  for (size_t i = 0; i < docs.size() && i < 6; ++i)
    importer06a::ImportDocAdd(files, docs[i]);
  for (const std::string &entry : Entries(Folder())) {
    const fs::path path(entry);
    const bool registerFile =
        path.parent_path().string() + "/" == root && fs::is_regular_file(path);
    FUZZ_CHECK(before.count(entry) != 0 || entry.rfind(data, 0) == 0 || registerFile,
               "the import made " + entry + " outside the data folder");
  }
  Unchanged(list, bytes, "the import");
  fs::remove_all(root);
  return 0;
}
