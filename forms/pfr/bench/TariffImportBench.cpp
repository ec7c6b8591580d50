// The section 2.1 import and "Тарифы..." over a DedUzav.LXB of 10,000 persons and a personnel
// Main.LXB of 10,000 cards. The cards are looked up by code in what was read once and the
// tariff book is asked once per product code, so each command should cost a small multiple of
// reading its files once. Prints each command's time over the time of reading both files; the
// same at 1,000 persons; and 10,000 over 1,000, near 10 when the time grows with the persons,
// near 100 when it grows with their square; both sizes timed by turns. A first argument sets the
// persons. The 2014 form's import runs the same way over its own year.
#include "forms/common/FundsReaders.h"
#include "forms/common/Host.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc14a/FormRazdel2.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/FormRazdel2.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/bench/ImportBenchKit.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace pfrcalc15a::bench {
namespace {

using pfrlegacy::bench::TSide;

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

enum class TRun { Import, Tariffs, Import2014 };

// The files of Persons persons and the window of the command, kept while both sizes are timed.
struct TFixture {
  TTempFolder Tmp;
  pfrbench::TSourceFolders Folders;
  std::string Main, DedUzav;
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2016", "12", "0", "20160415", "1"};
  std::unique_ptr<TFormMain> Form;
  std::unique_ptr<TFormRazdel2> Editor;
  std::unique_ptr<pfrcalc14a::TFormRazdel2> Editor2014;
};

// Each import fills the section anew from the same files, and the command asks the same book
// again: no step needs its input put back, only the globals pointed at its own files.
TSide Make(int Persons, TRun What) {
  const std::string year = What == TRun::Import2014 ? "2014" : "2016";
  const auto f = std::make_shared<TFixture>();
  THeadVar &g = BenchHost().GlobalsAs<THeadVar>();
  g.PathSystem = f->Tmp / "System/";
  g.PathVesk10Data = f->Tmp / "Vesk10/";
  g.PathOrdelData = f->Tmp / "Ordel/";
  for (const std::string &d : {g.PathSystem, g.PathVesk10Data, g.PathVesk10Data + year + "/",
                               g.PathOrdelData, g.PathOrdelData + year + "/"})
    OsFolderCreate(d);
  f->Folders = pfrbench::TSourceFolders::Of(g);
  RecordsAppend(g.PathSystem + "Ktrf.LXB",
                {{{"КОД", "К"}}, {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "01"}, {"РСВ", "01"}}});
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    cards.push_back({{"К", code}, {"ФН", std::to_string(i)}, {"ФФ", "ИВАНОВ"}, {"ФИ", "ИВАН"}});
    funds.push_back({code, "01", {{"ИТ", std::vector<std::string>(12, "30000.00")}}, {}, {}});
  }
  f->Main = g.PathOrdelData + year + "/Main.LXB";
  f->DedUzav = g.PathVesk10Data + year + "/DedUzav.LXB";
  PersonnelMainMake(f->Main, cards);
  DedUzavMake(f->DedUzav, funds);
  const auto folders = [f] { f->Folders.Set(BenchHost().GlobalsAs<THeadVar>()); };
  TSide side;
  if (What == TRun::Tariffs) {
    f->Form = std::make_unique<TFormMain>(BenchHost(), f->Ini, f->Values);
    TextSet(f->Form->EditYear, "2016");
    QPushButton *tariffs =
        f->Form->findChild<QPushButton *>(QStringLiteral("PanelR2LxMasterBitBtnCheck"));
    if (!tariffs) {
      side.Failed = true;
      return side;
    }
    side.Work = {[tariffs] { tariffs->click(); }, folders};
  } else if (What == TRun::Import2014) {
    f->Editor2014 = std::make_unique<pfrcalc14a::TFormRazdel2>(&g);
    f->Editor2014->Year = year;
    f->Editor2014->Period = "12";
    f->Editor2014->ComboBoxR2KodTarif->setCurrentIndex(0);
    side.Work = {[f] { f->Editor2014->BitBtnImportClick(); }, folders};
    side.Right = [f, Persons] {
      return f->Editor2014->Cell("207", "k3") == std::to_string(Persons);
    };
  } else {
    f->Editor = std::make_unique<TFormRazdel2>(&g);
    f->Editor->Year = "2016";
    f->Editor->Period = "12";
    f->Editor->ComboBoxR2KodTarif->setCurrentIndex(0);
    side.Work = {[f] { f->Editor->BitBtnImportClick(); }, folders};
    side.Right = [f, Persons] { return f->Editor->Cell("207", "k3") == std::to_string(Persons); };
  }
  side.Base = {[f] {
    TPersonnelCards personnel(f->Main);
    personnel.Load();
    TDedUzavFile(f->DedUzav).ForEachPerson([](const TDedUzavPerson &) { return true; });
  }};
  return side;
}

} // namespace
} // namespace pfrcalc15a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc15a::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const int import =
      pfrlegacy::bench::BenchMain(argc, argv, 10000, "the 2.1 import", "reading its files",
                                  "persons", [](int N) { return Make(N, TRun::Import); });
  const int tariffs =
      pfrlegacy::bench::BenchMain(argc, argv, 10000, "the tariffs command", "reading its files",
                                  "persons", [](int N) { return Make(N, TRun::Tariffs); });
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  const TSide full = Make(n, TRun::Import2014), tenth = Make(n / 10, TRun::Import2014);
  const std::vector<benchgoal::TTime> s = benchgoal::MedianByTurns({full.Work, tenth.Work});
  if (full.Failed || tenth.Failed || !full.Right() || !tenth.Right()) {
    std::printf("2014 2.1 import failed: no ratios\n");
    return 1;
  }
  benchgoal::Linear("2014 2.1 import " + std::to_string(n) + " over " + std::to_string(n / 10),
                    s[0], s[1], 10);
  return import || tariffs;
}
