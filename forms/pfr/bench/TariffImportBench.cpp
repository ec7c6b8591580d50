// The section 2.1 import and "Тарифы..." over a DedUzav.LXB of 10,000 persons and a personnel
// Main.LXB of 10,000 cards. The cards are looked up by code in what was read once and the
// tariff book is asked once per product code, so each command should cost a small multiple of
// reading its files once. Prints each command's time over the time of reading both files; the
// same at 1,000 persons; and 10,000 over 1,000, near 10 when the time grows with the persons,
// near 100 when it grows with their square. A first argument sets the persons. The 2014 form's
// import runs the same way over its own year.
#include "forms/common/FundsReaders.h"
#include "forms/common/Host.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc14a/FormRazdel2.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/FormRazdel2.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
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

using pfrlegacy::bench::Seconds;
using pfrlegacy::bench::TTimes;

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

enum class TRun { Import, Tariffs, Import2014 };

// Each import fills the section anew from the same files: the best of three, so that a pause
// of the machine does not decide the ratio.
constexpr int ImportRounds = 3;

TTimes Run(int Persons, TRun What) {
  const bool Tariffs = What == TRun::Tariffs;
  const std::string year = What == TRun::Import2014 ? "2014" : "2016";
  TTempFolder tmp;
  THeadVar &g = BenchHost().GlobalsAs<THeadVar>();
  g.PathSystem = tmp / "System/";
  g.PathVesk10Data = tmp / "Vesk10/";
  g.PathOrdelData = tmp / "Ordel/";
  for (const std::string &f : {g.PathSystem, g.PathVesk10Data, g.PathVesk10Data + year + "/",
                               g.PathOrdelData, g.PathOrdelData + year + "/"})
    OsFolderCreate(f);
  RecordsAppend(g.PathSystem + "Ktrf.LXB",
                {{{"КОД", "К"}}, {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "01"}, {"РСВ", "01"}}});
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    cards.push_back({{"К", code}, {"ФН", std::to_string(i)}, {"ФФ", "ИВАНОВ"}, {"ФИ", "ИВАН"}});
    funds.push_back({code, "01", {{"ИТ", std::vector<std::string>(12, "30000.00")}}, {}, {}});
  }
  const std::string main = g.PathOrdelData + year + "/Main.LXB";
  const std::string dedUzav = g.PathVesk10Data + year + "/DedUzav.LXB";
  PersonnelMainMake(main, cards);
  DedUzavMake(dedUzav, funds);
  TTimes t;
  if (Tariffs) {
    TLxIni ini;
    TDocValues values = {"РСВ-1", "", "2016", "12", "0", "20160415", "1"};
    TFormMain form(BenchHost(), ini, values);
    TextSet(form.EditYear, "2016");
    QPushButton *tariffs =
        form.findChild<QPushButton *>(QStringLiteral("PanelR2LxMasterBitBtnCheck"));
    if (!tariffs) {
      t.Failed = true;
      return t;
    }
    t.Work = Seconds([&] { tariffs->click(); }, 1);
  } else if (What == TRun::Import2014) {
    pfrcalc14a::TFormRazdel2 editor(&g);
    editor.Year = year;
    editor.Period = "12";
    editor.ComboBoxR2KodTarif->setCurrentIndex(0);
    t.Work = Seconds([&] { editor.BitBtnImportClick(); }, ImportRounds);
    t.Failed = editor.Cell("207", "k3") != std::to_string(Persons);
  } else {
    TFormRazdel2 editor(&g);
    editor.Year = "2016";
    editor.Period = "12";
    editor.ComboBoxR2KodTarif->setCurrentIndex(0);
    t.Work = Seconds([&] { editor.BitBtnImportClick(); }, ImportRounds);
    t.Failed = editor.Cell("207", "k3") != std::to_string(Persons);
  }
  t.Base = Seconds([&] {
    TPersonnelCards personnel(main);
    personnel.Load();
    TDedUzavFile(dedUzav).ForEachPerson([](const TDedUzavPerson &) { return true; });
  });
  return t;
}

} // namespace
} // namespace pfrcalc15a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc15a::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const int import =
      pfrlegacy::bench::BenchMain(argc, argv, 10000, "the 2.1 import", "reading its files",
                                  "persons", [](int N) { return Run(N, TRun::Import); });
  const int tariffs =
      pfrlegacy::bench::BenchMain(argc, argv, 10000, "the tariffs command", "reading its files",
                                  "persons", [](int N) { return Run(N, TRun::Tariffs); });
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  const TTimes full = Run(n, TRun::Import2014), tenth = Run(n / 10, TRun::Import2014);
  if (full.Failed || tenth.Failed) {
    std::printf("2014 2.1 import failed: no ratios\n");
    return 1;
  }
  benchgoal::Linear("2014 2.1 import " + std::to_string(n) + " over " + std::to_string(n / 10),
                    full.Work, tenth.Work, 10);
  return import || tariffs;
}
