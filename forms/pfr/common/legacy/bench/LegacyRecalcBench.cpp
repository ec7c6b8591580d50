// The recalculation of a pack of 10,000 cards and the load of a debts file for all of them:
// each walks the card file once, reading and writing every card, so each should cost a small
// multiple of writing the cards once. Prints each walk's time over the time of writing as many
// cards in one pass, the same at 1,000 cards, and 10,000 over 1,000, which shows whether the
// time grows with the cards or with their square. A first argument sets the cards in place of
// 10,000.
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"

namespace pfrlegacy::bench {
namespace {

// The card file of Cards cards, with the pack's sums for the recalculation.
void PackMake(TTestEdition &Ed, TSpisUse &Use, int Cards) {
  Use.FileNameSet(Ed.PathJob() + "00001Spis.LXB");
  CardsWrite(Use, Cards);
  Use.PackKind = 1;
  Use.PackSums = {"1000000.00", "500000.00", "300000.00", "150000.00", "0", "0", "0", "0",
                  "900000.00",  "450000.00", "270000.00", "135000.00", "0", "0", "0", "0"};
}

double BaseTime(int Cards) {
  TTestEdition ed;
  TSpisUse written;
  int n = 0;
  return Seconds([&] { CardsWrite(written, Cards); }, 3,
                 [&] { written.FileNameSet(ed.PathJob() + std::to_string(++n) + "Spis.LXB"); });
}

TTimes Recalc(int Cards) {
  TTestEdition ed;
  TSpisUse use;
  PackMake(ed, use, Cards);
  TTimes t;
  t.Work = Seconds([&] { t.Failed = !PackRecalc(use) || t.Failed; });
  t.Base = BaseTime(Cards);
  return t;
}

TTimes DebtsLoad(int Cards) {
  TTestEdition ed;
  TSpisUse use;
  PackMake(ed, use, Cards);
  // Every card's own number, as a debts file of another pack carries them.
  std::vector<std::string> lines;
  for (int i = 1; i <= Cards; ++i)
    lines.push_back(std::to_string(i) + "=" + std::to_string(i) + ".50;1.25");
  const std::string file = ed.PathJob() + "00001._dg";
  TTimes t;
  t.Failed = !DebtsFileWrite(file, lines);
  t.Work = Seconds([&] {
    std::vector<TDebtLine> read;
    int32_t bad = 0;
    t.Failed =
        !DebtsFileRead(file, read, bad) || !DebtsApply(use, TDebtsKind::Debts, read) || t.Failed;
  });
  t.Base = BaseTime(Cards);
  return t;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  const int recalc =
      BenchMain(argc, argv, 10000, "recalculation", "writing the cards", "cards", Recalc);
  const int debts =
      BenchMain(argc, argv, 10000, "debts load", "writing the cards", "cards", DebtsLoad);
  return recalc != 0 ? recalc : debts;
}
