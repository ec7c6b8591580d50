// The 2014 Form-4 window's "Импорт" over 1,000 and 10,000 funds persons, each with a personnel
// card and a payroll total in each of twelve months: the accrual kinds are read once, each
// month's totals walked once and the personnel file read once, so the time grows with the
// persons. Prints "payroll import, 10000 persons over 1000: <ratio>x (goal 12x)"; a ratio above
// the goal means a walk per person. Both sizes' windows are made up front and their imports timed
// by turns, the median of five groups of rounds or more each.
#include "forms/common/PayrollReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc14a/Edition.h"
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
  static kit::THost host(fsscalc14a::Edition(BenchHost));
  return host;
}

// The window over Persons persons laid under Folder.
std::unique_ptr<fss::bench::TImportWindow> Make(const std::string &Folder, int Persons) {
  const TProductsRoot root(Folder, {"2014"}, {"Vesk10", "Ordel", "Mirvan"});
  std::vector<TFundsPerson> persons;
  std::vector<TFixtureItems> cards;
  std::vector<TPayTotal> month;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    persons.push_back({code,
                       i % 10 ? "01" : "03",
                       {{"ИТ", std::vector<std::string>(12, "60000")}},
                       {{"ФССк", "9.1.01.1", "ФСС", std::vector<std::string>(12, "100")}},
                       {}});
    cards.push_back(
        {{"К", code}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}, {"иДН", "20140101"}, {"иДК", "20141231"}});
    month.push_back({i % 2 ? "3" : "42", code, "5", "1000"});
  }
  DedUzavMake(root.YearFolder("Vesk10", "2014") + "DedUzav.LXB", persons);
  PersonnelMainMake(root.YearFolder("Ordel", "2014") + "Main.LXB", cards);
  ForeignFileMake(root.System + "FssTax.LXB", {{{"СТР", "2014"},
                                                {"КОН", "2014"},
                                                {"МИНС", "0"},
                                                {"МАКС", "624000"},
                                                {"ПРД", "01"},
                                                {"ФСС", "2.9"},
                                                {"СФСС", "0"}},
                                               {{"СТР", "2014"},
                                                {"КОН", "2014"},
                                                {"МИНС", "624000"},
                                                {"ПРД", "01"},
                                                {"ФСС", "0"},
                                                {"СФСС", "18096"}}});
  const std::string payroll = root.DataOf("Mirvan");
  AccrualKindsMake(payroll + "2014/NaUd.LXB", {{"3", "9.1.01.1"}, {"42", "9.1.01.1"}});
  for (int m = 1; m <= 12; ++m)
    PayTotalsMake(PayTotalsFile(payroll, "2014", m), month);
  auto w = std::make_unique<fss::bench::TImportWindow>(
      BenchHost(), fsscalc14a::ReportEdition(), root,
      std::vector<std::string>{"Ordel/Data", "Vesk10/Data", "Mirvan/Data"},
      TDocValues{"4-ФСС", "", "2014", "12 / ", "0", "20150115", "1"}, "2014", "12");
  // The payroll kinds that the window's lists send into table 2.
  w->Form->CellPut("T2NS10", "3, 26");
  w->Form->CellPut("T2NS5", "42");
  return w;
}

// The disabled persons' rows of the last import: a tenth of the persons.
bool Imported(fss::bench::TImportWindow &W, int Persons) {
  const std::string disabled = W.Form->RowList("R1T31")
                                   ? std::to_string(W.Form->RowList("R1T31")->Rows().size())
                                   : "no list";
  if (disabled == std::to_string(Persons / 10))
    return true;
  std::printf("%d persons: %s disabled persons' rows, not %d\n", Persons, disabled.c_str(),
              Persons / 10);
  return false;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("fss_payroll_bench." + std::to_string(getpid())))
          .string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  auto tenth = Make(folder + "/1000", 1000), full = Make(folder + "/10000", 10000);
  const std::vector<benchgoal::TTime> best =
      benchgoal::MedianByTurns({tenth->Import(), full->Import()});
  const bool small = Imported(*tenth, 1000), large = Imported(*full, 10000);
  tenth.reset();
  full.reset();
  std::filesystem::remove_all(folder);
  if (!small || !large) {
    std::printf("the import failed: no ratio\n");
    return 1;
  }
  std::printf("payroll import, 10000 persons: %.3fs, 1000 persons: %.3fs\n", best[1].Median,
              best[0].Median);
  benchgoal::Linear("payroll import, 10000 persons over 1000", best[1], best[0], 10);
  return 0;
}
