// The 2012 form's section 2 and 3.1 imports over a DedUzav.LXB of 10,000 persons, a personnel
// Main.LXB of 10,000 cards with birth dates and certificates, and a rate book. The cards are
// read once and found by code, the rate book read once per import, so 10,000 persons over 1,000
// should cost near 10 times, the two sizes imported by turns. A first argument sets the persons.
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc12a/Edition.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc12a/FormRazdel2.h"
#include "forms/pfr/bench/ImportBenchKit.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"

#include <QComboBox>
#include <QPushButton>

#include <cstdlib>

namespace pfrcalc12a::bench {
namespace {

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

// The files of Persons persons and the window that imports them, kept while both sizes are
// timed; the section 2 import over the same files fills the same cells anew each round.
struct TFixture {
  TTempFolder Tmp;
  pfrbench::TSourceFolders Folders;
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2012", "12", "0", "20130115", "1"};
  std::unique_ptr<TFormMain> Form;
  std::unique_ptr<TFormRazdel2> Editor;
};

pfrbench::TImport Make(int Persons, bool Section31) {
  const auto f = std::make_shared<TFixture>();
  pfr::TCalcHeadVar &g = BenchHost().GlobalsAs<pfr::TCalcHeadVar>();
  // Each person passes the limit of 512000 by December.
  pfrbench::ImportSourcesMake(g, f->Tmp, "2012", Persons, Section31 ? "03" : "01", "50000.00");
  f->Folders = pfrbench::TSourceFolders::Of(g);
  const auto folders = [f] { f->Folders.Set(BenchHost().GlobalsAs<pfr::TCalcHeadVar>()); };
  if (Section31) {
    f->Form = std::make_unique<TFormMain>(BenchHost(), f->Ini, f->Values);
    TextSet(f->Form->EditYear, "2012");
    f->Form->ComboBoxPeriod->setCurrentIndex(3);
    QPushButton *import = f->Form->findChild<QPushButton *>(QStringLiteral("BitBtnR31Import"));
    if (!import)
      return {{[] {}}, [] { return false; }};
    // The import into a full list deletes its rows one by one first: each round imports into
    // the empty list.
    return {{[import] { import->click(); },
             [f, folders] {
               folders();
               f->Form->List31->Store().Clear();
             }},
            [f, Persons] { return f->Form->List31->Store().Count() == Persons; }};
  }
  f->Editor = std::make_unique<TFormRazdel2>(&g);
  f->Editor->Year = "2012";
  f->Editor->Period = "12";
  f->Editor->ComboBoxR2KodTarif->setCurrentIndex(0);
  return {{[f] { f->Editor->BitBtnImportClick(); }, folders},
          [f, Persons] { return f->Editor->Cell("260", "k3") == std::to_string(Persons); }};
}

} // namespace
} // namespace pfrcalc12a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc12a::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  // The closing box of each import is answered at once.
  PromptHandlerSet([](const TPromptCall &) { return mrOK; });
  const bool met = pfrbench::ImportRatios("2012", n,
                                          {{"section 2", [](int N) { return Make(N, false); }},
                                           {"3.1", [](int N) { return Make(N, true); }}});
  PromptHandlerSet({});
  return met ? 0 : 1;
}
