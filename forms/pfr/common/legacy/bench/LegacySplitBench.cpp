// The split of a pack into packs of 200: each card is read once and written once into its new
// pack, so the split should cost a small multiple of writing the cards once. The first pack's
// 200 cards stay, so a pack of 20,200 cards moves 20,000 and one of 2,200 moves 2,000: the work
// grows tenfold. Prints the split's time over the time of writing as many cards in one pass, at
// 20,000 and 2,000 cards moved, and 20,000 over 2,000, which shows whether the time grows with
// the cards or with their square. Both sizes are timed by turns, each split over a pack made
// anew. A first argument sets the cards moved in place of 20,000.
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"

namespace pfrlegacy::bench {
namespace {

// One pack of Cards cards in a register of its own, made anew before each split.
struct TPack {
  TTestEdition Ed;
  TKardUse Kard;
  TPackSource Source;
  std::vector<std::string> Made;
  bool Split = false;
  explicit TPack(int Cards) {
    Kard.FileNameSet(Ed.PathJob() + "Pachki.LXB");
    Source = {.Code = test::RegisterPackAdd(Kard, "00001"),
              .PackNumber = "00001",
              .Form = "СЗВ-6-1",
              .Category = "НР",
              .KindCell = "1"};
    Ed.Values.PackNumberMax = "1";
    TSpisUse use;
    use.FileNameSet(PackFileName(Ed, "00001"));
    CardsWrite(use, Cards);
  }
};

struct TFixture {
  int Cards;
  std::unique_ptr<TPack> Pack;
  TTestEdition Ed;
  TSpisUse Written;
  int Files = 0;
};

TSide Make(int Cards) {
  const auto f = std::make_shared<TFixture>();
  f->Cards = Cards;
  TSide side;
  // The split empties the pack it splits: each round splits a pack made anew.
  side.Work = {[f] {
                 f->Pack->Split =
                     PackSplit(f->Pack->Kard, f->Pack->Ed, f->Pack->Source, f->Pack->Made);
               },
               [f] {
                 f->Pack.reset();
                 f->Pack = std::make_unique<TPack>(f->Cards + 200);
               }};
  side.Base = {
      [f] { CardsWrite(f->Written, f->Cards); },
      [f] { f->Written.FileNameSet(f->Ed.PathJob() + std::to_string(++f->Files) + "Spis.LXB"); }};
  // Every further 200 cards went to a new pack.
  side.Right = [f] {
    return f->Pack->Split && f->Pack->Made.size() == size_t((f->Cards + 199) / 200);
  };
  return side;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  return BenchMain(argc, argv, 20000, "split", "writing the cards", "cards moved", Make);
}
