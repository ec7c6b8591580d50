// The catalogues' card files that the import of documents from older programs reads and claims
// cards in: the document kinds (Veve.LXB) and the organisations (Firm.LXB) of an older register.
// The input is the two files; one document of the list names the first card of each, and its
// import adds it to the register and raises those cards' claims. In a card file that could be
// read to its end, the card named is claimed once more (or a box names it as a claim that could
// not be changed) and every card reads as it did but for its claim and the form its counters
// are written in.
#include "catalogues/common/CardRef.h"
#include "forms/common/ForeignBase.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "fuzz/FuzzKit.h"
#include "outside/Importer06a/FormImport.h"

#include <QApplication>
#include <algorithm>
#include <climits>
#include <filesystem>

namespace {

using namespace fuzzkit;

using TItems = std::vector<std::pair<std::string, std::string>>;

// A counter as the cards' rules read it: its first value, none unless above 0.
int64_t Counter(const TForeignRecord &Record, const std::string &Name) {
  return std::max(IntOfStr(Record.Field(Name, "0")), 0);
}

// Every item of a record but its counters, which the claims rewrite in their own form (one
// value above 0, or none), and the busy counter's value.
TItems Unclaimed(const TForeignRecord &Record) {
  TItems items;
  TLxBInfo &info = Record.Items();
  for (bool more = info.ItemFirst(); more; more = info.ItemNext())
    if (info.ItemNameGet() != LxCardClaim && info.ItemNameGet() != LxCardBusy)
      items.emplace_back(info.ItemNameGet(), info.ItemValueGet());
  items.emplace_back(LxCardBusy, std::to_string(Counter(Record, LxCardBusy)));
  return items;
}

struct TCatalogue {
  std::string Name;
  bool Whole = false;
  std::vector<TForeignRecord> Cards;
  std::string FirstCode() const { return Cards.empty() ? "1" : Cards.front().Field("К", "1"); }
};

// Whole when every record of the list loaded: a record the walk passes over (its last slot cut
// by the end of the file) may read once a later write lengthens the file.
TCatalogue CatalogueRead(const std::string &Name) {
  TCatalogue c;
  c.Name = Name;
  bool unread = false;
  c.Whole = TForeignBase(Name).ForEach(
                [&](TLxBase &Base) {
                  c.Cards.emplace_back().Take(Base);
                  return true;
                },
                [&](int) { unread = true; }) &&
            !unread;
  return c;
}

// The claims of the cards of that code together.
int64_t Claims(const TCatalogue &Catalogue, const std::string &Code) {
  int64_t sum = 0;
  for (const TForeignRecord &card : Catalogue.Cards)
    if (card.Field("К", "") == Code)
      sum += Counter(card, LxCardClaim);
  return sum;
}

void Compare(const TCatalogue &Before, bool Added, const std::string &What) {
  if (!Before.Whole)
    return;
  const TCatalogue after = CatalogueRead(Before.Name);
  const std::string code = Before.FirstCode();
  // A code that holds the reference's separator cannot be named by a reference.
  bool named = false;
  for (const TForeignRecord &card : Before.Cards)
    named = named || card.Field("К", "") == code;
  named = named && CardRefCode(CardRefMake("\\", code)) == code;
  // A claim that could not be written is named in a box, its card and its file; a counter at
  // its largest stays there.
  bool full = false;
  for (const TForeignRecord &card : Before.Cards)
    full = full || (card.Field("К", "") == code && Counter(card, LxCardClaim) == INT32_MAX);
  if (Added && named && !full && !BoxSeen("К:" + code + "\r" + Before.Name))
    FUZZ_CHECK(Claims(after, code) == Claims(Before, code) + 1,
               "the card the document names was not claimed in the " + What);
  FUZZ_CHECK(after.Whole, "the import's claims damaged the " + What);
  FUZZ_CHECK(after.Cards.size() == Before.Cards.size(),
             "the import's claims lost a card of the " + What);
  for (size_t i = 0; i < after.Cards.size(); ++i)
    FUZZ_CHECK(Unclaimed(after.Cards[i]) == Unclaimed(Before.Cards[i]),
               "the import's claims changed card " + std::to_string(i + 2) + " of the " + What);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  static int argc = 1;
  static char name[] = "fuzz_import_catalogues", *argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  BoxesClear();
  const std::string root = FreshName("catalogues", "") + "/";
  const std::string data = root + "Data/";
  std::filesystem::create_directories(data);
  const std::vector<std::string> parts = Parts(Bytes(Data, Size), 2);
  const TCatalogue kinds = CatalogueRead(Put(root + "Veve.LXB", parts[0]));
  const TCatalogue firms = CatalogueRead(Put(root + "Firm.LXB", parts[1]));

  const importer06a::TImportFiles files{root + "Main.LXB", root, data, firms.Name, kinds.Name};
  importer06a::TDocValues doc = {"Документ",
                                 CardRefMake("\\", kinds.FirstCode()),
                                 CardRefMake("\\", firms.FirstCode()),
                                 "2014",
                                 "03",
                                 "0",
                                 "",
                                 "20140415",
                                 "1"};
  const bool added = importer06a::ImportDocAdd(files, doc);
  Compare(kinds, added, "kinds' file");
  Compare(firms, added, "organisations' file");
  std::filesystem::remove_all(root);
  return 0;
}
