// The refresh of the packs register, 50 packs of 200 persons: the register window's refresh
// opens each pack's person list silently, which reads the pack's person file, writes the list's
// totals back into the pack record and closes at its 100 ms timer's next tick. Each person file
// is read once, so the refresh should cost a small multiple of its floor: reading the 50 files
// once and one such tick a pack. Prints the refresh's time over that, the same for 5 packs, and
// 50 packs over 5, both sizes timed by turns (a first argument sets the packs). No message box
// is installed: a box that came would answer its giving-up result unshown.
#include "forms/common/ForeignBase.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace pfrlegacy::bench {
namespace {

// The register of Packs packs of 200 persons in its window, kept while both sizes are timed.
struct TFixture {
  test::TWindowEdition Ed;
  std::unique_ptr<TFormKard> Kard;
  std::vector<std::pair<std::string, std::string>> Packs; // number, code
};

// A refresh of the same packs is the same work each round.
TSide Make(int Packs) {
  const auto f = std::make_shared<TFixture>();
  f->Ed.Values.ReportYearSet("2015");
  f->Ed.Values.ReportPeriodSet("3");
  f->Kard = std::make_unique<TFormKard>(f->Ed);
  TKardUse &pachki = *f->Kard->View->Use;
  pachki.FileNameSet(f->Ed.PathJob() + "Pachki.LXB");
  for (int p = 1; p <= Packs; ++p) {
    const std::string number = pfr::PackNumberFormat(p);
    f->Packs.push_back({number, test::RegisterPackAdd(pachki, number)});
    TSpisUse use;
    use.FileNameSet(PackFileName(f->Ed, number));
    CardsWrite(use, 200);
  }
  TSide side;
  if (!f->Kard->ListReload()) {
    std::fprintf(stderr, "the register of %d packs could not be read\n", Packs);
    side.Failed = true;
    return side;
  }
  side.Work = {[f] { f->Kard->PacksRefresh(); }};
  side.Base = {[f] {
    for (const auto &[number, code] : f->Packs) {
      TForeignBase(PackFileName(f->Ed, number)).ForEach([](TLxBase &) { return true; });
      QEventLoop tick;
      QTimer::singleShot(100, &tick, &QEventLoop::quit);
      tick.exec();
    }
  }};
  // A refresh whose lists never read their files would be quick and wrong.
  side.Right = [f] {
    for (const auto &[number, code] : f->Packs) {
      std::string count;
      f->Kard->View->Use->CardValueDefGet(0, code, "КОЛ", "", count);
      if (count != "200") {
        std::fprintf(stderr, "pack %s: %s persons counted, not 200\n", number.c_str(),
                     count.c_str());
        return false;
      }
    }
    return true;
  };
  return side;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  return BenchMain(argc, argv, 50, "refresh", "reading the files and a tick a pack", "packs of 200",
                   Make, 2);
}
