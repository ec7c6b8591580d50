// The 2017 Form-4 window's "Импорт" over 1,000 and 10,000 funds persons, each with a personnel
// card: the personnel file is read once, so the import costs about what reading its two files
// costs. Prints the import's time over the time of reading both files once with the same
// readers at both sizes, then the goal: 10,000 persons over 1,000 within 12x, which a walk per
// person would miss. Both sizes' windows are made up front; their imports and reads are timed by
// turns, the median of five groups of rounds or more each.
#include "forms/common/FundsReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc17a/Edition.h"
#include "forms/fss/common/bench/FssBenchWindow.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

kit::THost &BenchHost() {
  static kit::THost host(fsscalc17a::Edition(BenchHost));
  return host;
}

// One size's files and window.
struct TSize {
  int Persons = 0;
  std::string Year, Staff;
  std::unique_ptr<fss::bench::TImportWindow> Window;
};

TSize Make(const std::string &Folder, int Persons) {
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
  TSize s{Persons, root.YearFolder("Vesk10", "2017"), root.YearFolder("Ordel", "2017") + "Main.LXB",
          nullptr};
  FundsInitMake(s.Year + "Init.LXB", {{"ФСС", "0.2"}, {"ФССИНВ", "60"}});
  DedUzavMake(s.Year + "DedUzav.LXB", funds);
  PersonnelMainMake(s.Staff, cards);
  s.Window = std::make_unique<fss::bench::TImportWindow>(
      BenchHost(), fsscalc17a::ReportEdition(), root,
      std::vector<std::string>{"Ordel/Data", "Vesk10/Data"},
      TDocValues{"4-ФСС", "", "2017", "06 / ", "0", "20170714", "1"}, "2017", "06");
  return s;
}

// The import's sum of six months of 1000 for every person, as the last round left it.
bool Imported(const TSize &S) {
  const std::string sum = S.Window->Form->Cell("T6s1k3");
  if (sum == std::to_string(6000 * S.Persons) + ".00")
    return true;
  std::printf("%d persons: the import gave %s\n", S.Persons, sum.c_str());
  return false;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("fss_import_bench." + std::to_string(getpid())))
          .string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  TSize sizes[2] = {Make(folder + "/1000", 1000), Make(folder + "/10000", 10000)};
  std::vector<benchgoal::TStep> steps;
  for (const TSize &s : sizes) {
    steps.push_back(s.Window->Import());
    steps.push_back({.Work = [&s] {
      TPersonnelCards cardsRead(s.Staff);
      cardsRead.Load();
      TDedUzavFile(s.Year + "DedUzav.LXB").ForEachPerson([](const TDedUzavPerson &) {
        return true;
      });
    }});
  }
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps);
  const bool small = Imported(sizes[0]), large = Imported(sizes[1]);
  for (TSize &s : sizes)
    s.Window.reset();
  std::filesystem::remove_all(folder);
  if (!small || !large) {
    std::printf("the import failed: no ratios\n");
    return 1;
  }
  std::printf("import %.3fs over reading %.3fs, 10000 persons: %.1fx\n", best[2].Median,
              best[3].Median, benchgoal::Ratio(best[2], best[3]).Value);
  std::printf("import %.3fs over reading %.3fs, 1000 persons: %.1fx\n", best[0].Median,
              best[1].Median, benchgoal::Ratio(best[0], best[1]).Value);
  benchgoal::Linear("Form-4 import, 10000 persons over 1000", best[2], best[0], 10);
  return 0;
}
