// The 2013 form's section 2.1 and 3.1 imports over a DedUzav.LXB of 10,000 persons, a
// personnel Main.LXB of 10,000 cards with birth dates and certificates, and a rate book. The
// cards are read once and found by code, the rate book read once per import, so 10,000
// persons over 1,000 should cost near 10 times. A first argument sets the persons.
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"
#include "forms/pfr/bench/ImportBenchKit.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"

#include <QComboBox>
#include <QPushButton>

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
  pfrbench::ImportSourcesMake(g, tmp, "2013", Persons, Section31 ? "03" : "01", "30000.00");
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
    QPushButton *import = form.findChild<QPushButton *>(QStringLiteral("BitBtnR31Import"));
    if (!import)
      return -1;
    seconds = Seconds([&] { import->click(); }, 1);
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
  const bool met = pfrbench::ImportRatios(
      "2013", n,
      {{"2.1", [](int N) { return Run(N, false); }}, {"3.1", [](int N) { return Run(N, true); }}});
  return met ? 0 : 1;
}
