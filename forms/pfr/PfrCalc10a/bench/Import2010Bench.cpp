// The 2010 form's import over a DedUzav.LXB of 10,000 persons, a personnel Main.LXB of 10,000
// cards with birth dates and certificates, and a rate book, once into section 2 and once into
// section 3 with its 4.1 list. The cards are read once and found by code and the rate book read
// once per import, so 10,000 persons over 1,000, imported by turns, should cost near 10 times. A
// first argument sets the persons.
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/bench/ImportBenchKit.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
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

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

// The files of Persons persons and the window that imports them, kept while both sizes are
// timed; an import over the same files fills the same cells and list anew each round.
struct TFixture {
  TTempFolder Tmp;
  pfrbench::TSourceFolders Folders;
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2010", "12", "0", "20110115", "1"};
  std::unique_ptr<TFormMain> Form;
};

pfrbench::TImport Make(int Persons, bool Section3) {
  const auto f = std::make_shared<TFixture>();
  pfr::TCalcHeadVar &g = BenchHost().GlobalsAs<pfr::TCalcHeadVar>();
  // Each person passes the limit of 415000 by November.
  pfrbench::ImportSourcesMake(g, f->Tmp, "2010", Persons, Section3 ? "03" : "01", "40000.00");
  f->Folders = pfrbench::TSourceFolders::Of(g);
  f->Form = std::make_unique<TFormMain>(BenchHost(), f->Ini, f->Values);
  TextSet(f->Form->EditYear, "2010");
  f->Form->ComboBoxPeriod->setCurrentIndex(3);
  QPushButton *import = f->Form->findChild<QPushButton *>(QStringLiteral("BitBtnImport"));
  if (!import)
    return {{[] {}}, [] { return false; }};
  // Before each import its notice is to be closed.
  return {{[import] { import->click(); },
           [f] {
             f->Folders.Set(BenchHost().GlobalsAs<pfr::TCalcHeadVar>());
             TScriptedUser::Get().In("Прочитайте внимательно!").Press("BitBtnCancel");
           }},
          [f, Persons, Section3] {
            const std::string excess = StrOfInt(65000 * Persons) + ".00";
            return f->Form->Cell(Section3 ? "3_316_3" : "2_216_3") == excess &&
                   f->Form->List31->Store().Count() == (Section3 ? Persons : 0);
          }};
}

} // namespace
} // namespace pfrcalc10a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc10a::bench;
  return pfrbench::ImportBenchMain(argc, argv, "2010",
                                   {{"", [](int N) { return Make(N, false); }},
                                    {"3 and 4.1", [](int N) { return Make(N, true); }}});
}
