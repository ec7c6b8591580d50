// The refresh of the packs register, 50 packs of 200 persons: the register window's refresh
// opens each pack's person list silently, which reads the pack's person file and writes the
// list's totals back into the pack record. Each person file is read once, so the refresh should
// cost a small multiple of reading the 50 files once. Prints the refresh's time over that, the
// same for 5 packs, and 50 packs over 5 (a first argument sets the packs). No message box is
// installed: a box that came would answer its giving-up result unshown.
#include "forms/common/ForeignBase.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"

#include <QApplication>
#include <cstdio>

namespace pfrlegacy::bench {
namespace {

TTimes Run(int Packs) {
  test::TWindowEdition ed;
  ed.Values.ReportYearSet("2015");
  ed.Values.ReportPeriodSet("3");
  TFormKard kard(ed);
  TKardUse &pachki = *kard.View->Use;
  pachki.FileNameSet(ed.PathJob() + "Pachki.LXB");
  std::vector<std::pair<std::string, std::string>> packs; // number, code
  for (int p = 1; p <= Packs; ++p) {
    const std::string number = pfr::PackNumberFormat(p);
    packs.push_back({number, test::RegisterPackAdd(pachki, number)});
    TSpisUse use;
    use.FileNameSet(PackFileName(ed, number));
    CardsWrite(use, 200);
  }
  TTimes t;
  if (!kard.ListReload()) {
    std::fprintf(stderr, "the register of %d packs could not be read\n", Packs);
    return {.Failed = true};
  }
  t.Work = Seconds([&] { kard.PacksRefresh(); });
  // A refresh whose lists never read their files would be quick and wrong.
  for (const auto &[number, code] : packs) {
    std::string count;
    pachki.CardValueDefGet(0, code, "КОЛ", "", count);
    if (count != "200") {
      std::fprintf(stderr, "pack %s: %s persons counted, not 200\n", number.c_str(), count.c_str());
      return {.Failed = true};
    }
  }
  t.Base = Seconds([&] {
    for (const auto &[number, code] : packs)
      TForeignBase(PackFileName(ed, number)).ForEach([](TLxBase &) { return true; });
  });
  return t;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  return BenchMain(argc, argv, 50, "refresh", "reading the files", "packs of 200", Run, 20);
}
