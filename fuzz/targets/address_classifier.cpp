// The address classifier's dBASE III tables of the folder System/ARus that another program
// delivers: the abbreviations SocrBase.dbf and an element table of each level (Rg, Dt, Ct, Tn,
// St), read by the income certificates' address windows and imports. The input is the two
// tables. A code found by bisection is a live record of the table with that code, and in a table
// sorted by code every live code is found and a listing within a prefix gives exactly the live
// records of that prefix; nothing is written.
#include "forms/ndfl2/common/Classifier.h"
#include "fuzz/FuzzKit.h"

#include <filesystem>
#include <map>
#include <memory>

namespace {

using namespace fuzzkit;
using namespace ndfl2;

struct TLive {
  std::string Code, Name, Socr;
};

// The live records as the reader gives them, read one by one from the first up to a record
// that cannot be read; none when the table does not open.
std::vector<TLive> LiveRecords(const std::string &File) {
  std::vector<TLive> live;
  TRERuve table;
  table.FileNameSet(File);
  if (!table.DbfOpen())
    return live;
  TDBF_Use::LiveRecords(table, [&] {
    live.push_back({table.FieldValue("CODE"), table.FieldValue("NAME"), table.FieldValue("SOCR")});
    return true;
  });
  table.DbfClose();
  return live;
}

bool Sorted(const std::vector<TLive> &Live) {
  for (size_t i = 1; i < Live.size(); ++i)
    if (!(Live[i - 1].Code < Live[i].Code))
      return false;
  return true;
}

// The level whose key completion a code of this length fits: 13 digits for the element
// tables, 17 for streets; the key given is the code without its completion and actuality.
struct TLevelUse {
  const char *Name;
  std::unique_ptr<TADR_Use> (*Make)();
  size_t KeyLength; // the key's own digits before the completion
};
template <class T> std::unique_ptr<TADR_Use> Make() { return std::make_unique<T>(); }
const TLevelUse Levels[] = {{"regions", Make<TDRegUse>, 2},
                            {"districts", Make<TDDstUse>, 5},
                            {"cities", Make<TDCtyUse>, 8},
                            {"towns", Make<TDTwnUse>, 11},
                            {"streets", Make<TDSttUse>, 15}};

void LevelRun(const TLevelUse &Level, const std::string &File, const std::vector<TLive> &Live) {
  std::unique_ptr<TADR_Use> use = Level.Make();
  use->FileNameSet(File);
  const bool sorted = Sorted(Live);
  const auto liveOf = [&](const std::string &Code) {
    for (const TLive &l : Live)
      if (l.Code == Code)
        return &l;
    return static_cast<const TLive *>(nullptr);
  };
  // The first live records' codes and the last one's, and one no record can hold.
  std::vector<std::string> keys = {"\xFF"};
  for (size_t i = 0; i < Live.size() && i < 4; ++i)
    keys.push_back(Live[i].Code);
  if (Live.size() > 4)
    keys.push_back(Live.back().Code);
  for (const std::string &code : keys) {
    const std::string key = code.size() >= 2 ? code.substr(0, code.size() - 2) : code;
    std::string found, name, socr, index, other;
    const bool hit = use->Lookup(key, "GNINMB", found, name, socr, index, other);
    const TLive *live = liveOf(key + "00");
    if (hit) {
      bool ofRecord = false;
      for (const TLive &l : Live)
        ofRecord = ofRecord || (l.Code == found && l.Name == name && l.Socr == socr);
      FUZZ_CHECK(found == key + "00" && ofRecord,
                 std::string(Level.Name) + ": code " + key + " found with values of no record");
    }
    else if (sorted && live)
      FUZZ_CHECK(false, std::string(Level.Name) + ": live code " + key + "00 of a sorted table "
                                                  "was not found");
    std::string text;
    use->FindFieldOfKey(key.substr(0, std::min(key.size(), Level.KeyLength)), "NAME", text, "?");
    use->FindFieldOfKey(key, "INDEX", text, "?");
    use->FindFieldOfKey(key, "GNINMB", text, "?");
    use->FindKeyOfField("NAME", live ? live->Name : "", text, "?");
    use->CodeOfName(key.substr(0, 2), live ? live->Name : "", text, "?", live ? live->Socr : "");
  }

  // Listings within prefixes of the first record's code.
  const std::string first = Live.empty() ? std::string("77") : Live.front().Code;
  for (const size_t length : {size_t(0), size_t(2), size_t(5), first.size()}) {
    const std::string prefix = first.substr(0, std::min(length, first.size()));
    use->PrefixSet(prefix);
    std::multimap<std::string, int> seen;
    use->OnScanRecord = [&](TRERuve &Table) { seen.emplace(Table.FieldValue("CODE"), 0); };
    use->Scan();
    FUZZ_CHECK(seen.size() <= Live.size(), std::string(Level.Name) + ": the listing gave more "
                                                                     "records than the table holds");
    if (sorted) {
      size_t expected = 0;
      for (const TLive &l : Live)
        expected += l.Code.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
      FUZZ_CHECK(seen.size() == expected,
                 std::string(Level.Name) + ": the listing of prefix " + prefix + " gave " +
                     std::to_string(seen.size()) + " of " + std::to_string(expected) + " records");
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  BoxesClear();
  const std::string folder = FreshName("ARus", "") + "/";
  std::filesystem::create_directories(folder);
  const std::vector<std::string> parts = Parts(Bytes(Data, Size), 2);
  const std::string socr = Put(folder + "SocrBase.dbf", parts[0]);
  const std::string elements = Put(folder + "Dt64377.dbf", parts[1]);

  TDShtUse abbrs;
  abbrs.FileNameSet(socr);
  std::string code, name;
  for (const char *level : {"1", "3", "6"}) {
    abbrs.AbbrCodeFind(level, "Г", code, "?");
    abbrs.AbbrCodeFind(level, "\xFF", code, "?");
  }
  abbrs.FindKeyOfField("SOCRNAME", "Город", code, "");
  if (!code.empty())
    abbrs.FindFieldOfKey(code, "SCNAME", name, "");
  abbrs.FindKeyOfField("SCNAME", "ул", code, "");

  const std::vector<TLive> live = LiveRecords(elements);
  for (const TLevelUse &level : Levels)
    LevelRun(level, elements, live);

  Unchanged(socr, parts[0], "the abbreviations' reader");
  Unchanged(elements, parts[1], "the element table's reader");
  std::filesystem::remove_all(folder);
  return 0;
}
