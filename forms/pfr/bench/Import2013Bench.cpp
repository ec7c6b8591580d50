// The 2013 form's section 2.1 and 3.1 imports over a DedUzav.LXB of 10,000 persons, a
// personnel Main.LXB of 10,000 cards with birth dates and certificates, and a rate book. The
// cards are read once and found by code, the rate book read once per import, so 10,000
// persons over 5,000 should cost near 2 times. A first argument sets the persons.
#include "forms/common/Host.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"
#include "forms/pfr/PfrCalc13a/Import31.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <QComboBox>

#include <cstdio>
#include <cstdlib>

namespace pfrcalc13a::bench {
namespace {

using pfrlegacy::bench::Seconds;

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

// The seconds of one import over Persons persons; negative when it imported wrongly.
double Run(int Persons, bool Section31) {
  TTempFolder tmp;
  pfr::TCalcHeadVar &g = BenchHost().GlobalsAs<pfr::TCalcHeadVar>();
  g.PathSystem = tmp / "System/";
  g.PathVesk10Data = tmp / "Vesk10/";
  g.PathOrdelData = tmp / "Ordel/";
  for (const std::string &f : {g.PathSystem, g.PathVesk10Data, g.PathVesk10Data + "2013/",
                               g.PathOrdelData, g.PathOrdelData + "2013/"})
    OsFolderCreate(f);
  const std::string tariff = Section31 ? "03" : "01";
  ForeignFileMake(g.PathSystem + "VozPf.LXB",
                  {{{"СТР", "2013"}, {"КОН", "2013"}, {"МИНС", "0"}, {"МАКС", "0"},
                    {"РНЧ", "1967"}, {"РКН", "2100"}, {"ПРД", tariff}, {"НАК", "6"}}});
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    cards.push_back({{"К", code},
                     {"ФФ", "ИВАНОВ"},
                     {"ФИ", "ИВАН"},
                     {"ФДр", i % 2 ? "19600101" : "19800101"},
                     {"иДН", "20120101"},
                     {"иДК", "20140101"}});
    funds.push_back({code, tariff, {{"ИТ", std::vector<std::string>(12, "30000.00")}}, {}, {}});
  }
  PersonnelMainMake(g.PathOrdelData + "2013/Main.LXB", cards);
  DedUzavMake(g.PathVesk10Data + "2013/DedUzav.LXB", funds);
  // The closing box of each import is answered at once.
  PromptHandlerSet([](const TPromptCall &) { return mrOK; });
  double seconds = 0;
  bool right = false;
  if (Section31) {
    TLxIni ini;
    TDocValues values = {"РСВ-1", "", "2013", "12", "0", "20140115", "1"};
    TFormMain form(BenchHost(), ini, values);
    TextSet(form.EditYear, "2013");
    form.ComboBoxPeriod->setCurrentIndex(3);
    seconds = Seconds([&] { Section31Import(form); }, 1);
    right = form.List31->Store().Count() == Persons;
  } else {
    TFormRazdel2 editor(&g);
    editor.Year = "2013";
    editor.Period = "12";
    editor.ComboBoxR2KodTarif->setCurrentIndex(0);
    seconds = Seconds([&] { editor.BitBtnImportClick(); }, 1);
    right = editor.Cell("260", "k3") == std::to_string(Persons);
  }
  PromptHandlerSet({});
  return right ? seconds : -1;
}

} // namespace
} // namespace pfrcalc13a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc13a::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  bool met = true;
  for (const auto &[section31, name] : {std::pair{false, "2.1"}, std::pair{true, "3.1"}}) {
    const double full = Run(n, section31), half = Run(n / 2, section31);
    if (full < 0 || half < 0) {
      std::printf("2013 %s import failed: no ratio\n", name);
      met = false;
      continue;
    }
    met = benchgoal::Goal(std::string("2013 ") + name + " import " + std::to_string(n) +
                              " over " + std::to_string(n / 2),
                          benchgoal::Ratio(full, half), 2.5) &&
          met;
  }
  return met ? 0 : 1;
}
