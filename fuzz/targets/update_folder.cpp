// The files of an update folder that the launcher reads: the kinds file Veve.LXB, whose cards
// count as taken only when the whole file was read; the names in the update folder, of which
// only bare module names are modules; and the protocol folders of the day, of which the next
// one is a new name. Input: the kinds file, then the names, one a line.
#include "fuzz/FuzzKit.h"
#include "launcher/Update.h"
#include "platform/os/OsPath.h"

#include <filesystem>
#include <set>

namespace {

using namespace fuzzkit;

std::vector<std::string> Lines(const std::string &Text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = Text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(Text.substr(from, at - from));
  lines.push_back(Text.substr(from));
  return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const std::vector<std::string> parts = Parts(Bytes(Data, Size), 2);
  const TInputFile kindsFile(parts[0], "Veve", ".LXB");
  const std::string &kinds = kindsFile.Name;
  const bool taken = tolm::UpdateKindCardsRead(kinds, [](const std::string &, const std::string &,
                                                         const TKindCardValues &) { return true; });
  Unchanged(kinds, parts[0], "the kinds update's reader");
  FUZZ_CHECK(!taken || RecordListWhole(kinds, true),
             "a kinds file read only in part counts as taken");

  // The names: modules among them, and the protocol folders of 15 January 2024.
  const std::string log = FreshName("UpdLog", "/");
  std::filesystem::create_directory(log);
  std::set<std::string> folders;
  for (const std::string &line : Lines(parts[1])) {
    const std::string name = line.substr(0, 120);
    if (tolm::UpdateModuleName(name))
      FUZZ_CHECK(name != ".." && name.find_first_of("/\\") == std::string::npos,
                 "a module name that leaves the update folder: " + name);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos || folders.size() >= 16)
      continue;
    if (OsFolderCreate(log + name))
      folders.insert(name);
  }
  const std::string next = tolm::ProtocolFolderName(log, "20240115");
  FUZZ_CHECK(next.compare(0, 6, "240115") == 0 && next.size() >= 8,
             "the protocol folder is not named by the day: " + next);
  for (const std::string &name : OsFolderList(log, true, false))
    FUZZ_CHECK(name != next, "the next protocol folder is one that exists: " + next);
  std::error_code ec;
  std::filesystem::remove_all(log, ec);
  return 0;
}
