// The recalculation of a pack of 10,000 cards and the load of a debts file for all of them:
// each walks the card file once, reading and writing every card, so each should cost a small
// multiple of writing the cards once. Prints each walk's time over the time of writing as many
// cards in one pass, the same at 1,000 cards, and 10,000 over 1,000, which shows whether the
// time grows with the cards or with their square; both sizes timed by turns. A first argument
// sets the cards in place of 10,000.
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

// A pack of Cards cards and a folder for the cards written as the base, kept while both sizes
// are timed.
struct TFixture {
  int Cards;
  TTestEdition Ed;
  TSpisUse Use, Written;
  int Files = 0;
  bool Failed = false;
  explicit TFixture(int Count) : Cards(Count) { PackMake(Ed, Use, Cards); }
};

// Each round writes the cards into a file of its own.
benchgoal::TStep BaseStep(const std::shared_ptr<TFixture> &F) {
  return {
      [F] { CardsWrite(F->Written, F->Cards); },
      [F] { F->Written.FileNameSet(F->Ed.PathJob() + std::to_string(++F->Files) + "Spis.LXB"); }};
}

// A recalculation over the same cards is the same work each round.
TSide Recalc(int Cards) {
  const auto f = std::make_shared<TFixture>(Cards);
  TSide side;
  side.Work = {[f] { f->Failed = !PackRecalc(f->Use) || f->Failed; }};
  side.Base = BaseStep(f);
  side.Right = [f] { return !f->Failed; };
  return side;
}

// The same debts applied again set the same sums.
TSide DebtsLoad(int Cards) {
  const auto f = std::make_shared<TFixture>(Cards);
  // Every card's own number, as a debts file of another pack carries them.
  std::vector<std::string> lines;
  for (int i = 1; i <= Cards; ++i)
    lines.push_back(std::to_string(i) + "=" + std::to_string(i) + ".50;1.25");
  const std::string file = f->Ed.PathJob() + "00001._dg";
  TSide side;
  side.Failed = !DebtsFileWrite(file, lines);
  side.Work = {[f, file] {
    std::vector<TDebtLine> read;
    int32_t bad = 0;
    f->Failed = !DebtsFileRead(file, read, bad) || !DebtsApply(f->Use, TDebtsKind::Debts, read) ||
                f->Failed;
  }};
  side.Base = BaseStep(f);
  side.Right = [f] { return !f->Failed; };
  return side;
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
