// The debts list of the pension fund's packs written while the disk fails at each step: the
// old list or the new one, whole, and the writer says which.
#include "forms/pfr/common/legacy/PackService.h"
#include "testkit/WholeWrite.h"

namespace {

TEST(PackServiceFault, TheDebtsListWrittenOnAFailingDiskIsTheOldOneOrTheNewOneWhole) {
  TTempFolder dir;
  const std::string name = dir / "Dolg.txt";
  std::vector<std::string> lines;
  std::string whole;
  for (int i = 0; i < 40; ++i) {
    lines.push_back("087-001-" + std::to_string(100000 + i) + ";ПЕТРОВ;1500.00");
    whole += lines.back() + "\r\n";
  }
  EveryFaultLeavesOldOrNew(dir, name, whole, {},
                           [&] { return pfrlegacy::DebtsFileWrite(name, lines); });
}

} // namespace
