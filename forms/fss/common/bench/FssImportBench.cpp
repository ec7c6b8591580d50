// The 2017 Form-4 window's "Импорт" over 1,000 and 10,000 funds persons, each with a personnel
// card: the personnel file is read once, so the import costs about what reading its two files
// costs. Prints the import's time over the time of reading both files once with the same
// readers (the best of a few runs each) at both sizes, then the goal: 10,000 persons over
// 1,000 within 12x, which a walk per person would miss.
#include "forms/common/FundsReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc17a/Edition.h"
#include "forms/fss/common/bench/FssBenchWindow.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

kit::THost &BenchHost() {
  static kit::THost host(fsscalc17a::Edition(BenchHost));
  return host;
}

struct TTimes {
  double Import = 0, Read = 0;
  bool Failed = false;
};

TTimes Run(const std::string &Folder, int Persons) {
  std::filesystem::remove_all(Folder);
  const TProductsRoot root(Folder, {"2017"}, {"Ordel", "Vesk10"});
  std::vector<TFundsPerson> funds;
  std::vector<TFixtureItems> cards;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    funds.push_back({code,
                     i % 10 ? "01" : "03",
                     {{"ИТ", std::vector<std::string>(12, "1000")}},
                     {{"ТРк", "2017", "ТР", {"10", "10", "10"}}},
                     {}});
    cards.push_back({{"К", code}, {"ФН", std::to_string(i)}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}});
  }
  const std::string year = root.YearFolder("Vesk10", "2017"),
                    staff = root.YearFolder("Ordel", "2017") + "Main.LXB";
  FundsInitMake(year + "Init.LXB", {{"ФСС", "0.2"}, {"ФССИНВ", "60"}});
  DedUzavMake(year + "DedUzav.LXB", funds);
  PersonnelMainMake(staff, cards);
  fss::bench::TImportWindow w(BenchHost(), fsscalc17a::ReportEdition(), root,
                              {"Ordel/Data", "Vesk10/Data"},
                              {"4-ФСС", "", "2017", "06 / ", "0", "20170714", "1"}, "2017", "06");
  TTimes t;
  t.Import = w.Import();
  // Six months of 1000 for every person.
  t.Failed = w.Form->Cell("T6s1k3") != std::to_string(6000 * Persons) + ".00";
  if (t.Failed)
    std::printf("%d persons: the import gave %s\n", Persons, w.Form->Cell("T6s1k3").c_str());
  t.Read = benchgoal::BestSeconds([&] {
    TPersonnelCards cardsRead(staff);
    cardsRead.Load();
    TDedUzavFile(year + "DedUzav.LXB").ForEachPerson([](const TDedUzavPerson &) { return true; });
  });
  return t;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("fss_import_bench." + std::to_string(getpid())))
          .string();
  Run(folder, 1000); // the first window of the program, dropped
  const TTimes tenth = Run(folder, 1000), full = Run(folder, 10000);
  std::filesystem::remove_all(folder);
  if (full.Failed || tenth.Failed) {
    std::printf("the import failed: no ratios\n");
    return 1;
  }
  std::printf("import %.3fs over reading %.3fs, 10000 persons: %.1fx\n", full.Import, full.Read,
              benchgoal::Ratio(full.Import, full.Read));
  std::printf("import %.3fs over reading %.3fs, 1000 persons: %.1fx\n", tenth.Import, tenth.Read,
              benchgoal::Ratio(tenth.Import, tenth.Read));
  benchgoal::Linear("Form-4 import, 10000 persons over 1000", full.Import, tenth.Import, 10);
  return 0;
}
