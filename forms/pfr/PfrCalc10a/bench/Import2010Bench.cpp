// The 2010 form's import over a DedUzav.LXB of 10,000 persons, a personnel Main.LXB of 10,000
// cards with birth dates and certificates, and a rate book, once into section 2 and once into
// section 3 with its 4.1 list. The cards are read once and found by code and the rate book read
// once per import, so 10,000 persons over 1,000 should cost near 10 times. A first argument sets
// the persons.
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/bench/ImportBenchKit.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/SectionList.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>

namespace pfrcalc10a::bench {
namespace {

using pfrlegacy::bench::Seconds;

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

// The seconds of one import over Persons persons; negative when it imported wrongly.
double Run(int Persons, bool Section3) {
  TTempFolder tmp;
  pfr::TCalcHeadVar &g = BenchHost().GlobalsAs<pfr::TCalcHeadVar>();
  // Each person passes the limit of 415000 by November.
  pfrbench::ImportSourcesMake(g, tmp, "2010", Persons, Section3 ? "03" : "01", "40000.00");
  // The closing boxes of the import are answered at once, its notice closed; the best of
  // three imports into the same window counts.
  PromptHandlerSet([](const TPromptCall &) { return mrOK; });
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2010", "12", "0", "20110115", "1"};
  TFormMain form(BenchHost(), ini, values);
  TextSet(form.EditYear, "2010");
  form.ComboBoxPeriod->setCurrentIndex(3);
  QPushButton *import = form.findChild<QPushButton *>(QStringLiteral("BitBtnImport"));
  if (!import)
    return -1;
  const double seconds =
      Seconds([&] { import->click(); }, 3,
              [] { TScriptedUser::Get().In("Прочитайте внимательно!").Press("BitBtnCancel"); });
  PromptHandlerSet({});
  const std::string excess = StrOfInt(65000 * Persons) + ".00";
  const bool right = form.Cell(Section3 ? "3_316_3" : "2_216_3") == excess &&
                     form.List31->Store().Count() == (Section3 ? Persons : 0);
  return right ? seconds : -1;
}

} // namespace
} // namespace pfrcalc10a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc10a::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  const bool met = pfrbench::ImportRatios("2010", n,
                                          {{"", [](int N) { return Run(N, false); }},
                                           {"3 and 4.1", [](int N) { return Run(N, true); }}});
  return met ? 0 : 1;
}
