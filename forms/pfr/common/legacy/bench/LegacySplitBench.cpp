// The split of a pack of 20,000 cards into packs of 200: each card is read once and written
// once into its new pack, so the split should cost a small multiple of writing the cards once.
// Prints the split's time over the time of writing as many cards in one pass, the same at
// 2,000 cards, and 20,000 over 2,000, which shows whether the time grows with the cards or
// with their square. Every card but the first pack's 200 moves: 10,000 over 1,000 cards moves 12
// times the cards, 20,000 over 2,000 11 times. A first argument sets the cards in place of 20,000.
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"

namespace pfrlegacy::bench {
namespace {

TTimes Run(int Cards) {
  TTimes t{1e9, 0};
  for (int run = 0; run < 2; ++run) {
    TTestEdition ed;
    TKardUse kard;
    kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
    const TPackSource source{.Code = test::RegisterPackAdd(kard, "00001"),
                             .PackNumber = "00001",
                             .Form = "СЗВ-6-1",
                             .Category = "НР",
                             .KindCell = "1"};
    ed.Values.PackNumberMax = "1";
    TSpisUse use;
    use.FileNameSet(PackFileName(ed, "00001"));
    CardsWrite(use, Cards);
    std::vector<std::string> made;
    t.Work = std::min(t.Work, Seconds([&] { PackSplit(kard, ed, source, made); }, 1));
  }
  TTestEdition ed;
  TSpisUse written;
  int n = 0;
  t.Base = Seconds([&] { CardsWrite(written, Cards); }, 3,
                   [&] { written.FileNameSet(ed.PathJob() + std::to_string(++n) + "Spis.LXB"); });
  return t;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  return BenchMain(argc, argv, 20000, "split", "writing the cards", "cards", Run);
}
