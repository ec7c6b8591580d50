// The DSV-3 person list's long commands at 1,000 and 10,000 rows: the import of a month's
// payroll totals matched against as many personnel cards, then "Очистить" over the person file
// (every other row with zero sums) and "Нумерация" of the rows left. Both sizes' folders are
// laid first; every step of both sizes then runs by turns, five rounds, the person file laid
// anew before each "Очистить" and laid and cleared before each "Нумерация". Prints each step's
// median time and its time per row, then each step at 10,000 over 1,000 against its goal of
// linear growth.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/common/dsv3/Dsv3Row.h"
#include "framework/storage/LxBUseIt.h"
#include "platform/os/OsPath.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace pfrrecords;

const char *const StepNames[] = {"import", "Очистить", "Нумерация"};
constexpr int StepCount = 3;

// One size's folder: the payroll totals and personnel cards the import reads, and the person
// file the other two commands change.
struct TFixture {
  int Rows = 0;
  std::string Folder, Mirvan, Ordel, File;
  std::vector<TFixtureItems> FileRows;
  std::vector<std::string> Codes; // the rows left after "Очистить"
  std::vector<TPersonImportEntry> Entries;
  std::unique_ptr<TLxBUseIt> Use;
  int Removed = 0;

  TFixture(const std::string &InFolder, int InRows) : Rows(InRows), Folder(InFolder) {
    TProductsRoot root(Folder + "/", {"2016"});
    Mirvan = root.DataOf("Mirvan");
    Ordel = root.DataOf("Ordel");
    std::vector<TPayTotal> totals;
    std::vector<TFixtureItems> cards;
    for (int i = 0; i < Rows; ++i) {
      const std::string code = std::to_string(Rows - i); // the cards in the other order
      totals.push_back({"5", std::to_string(i + 1), "", std::to_string(100 + i)});
      cards.push_back({{"К", code}, {"ФФ", "Фамилия" + code}, {"ФИ", "Имя"}, {"ФПФН", code}});
    }
    PayTotalsMake(PayTotalsFile(Mirvan, "2016", 3), totals);
    PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB", cards);
    File = Folder + "/00001Spis.LXB";
    for (int i = 0; i < Rows; ++i)
      FileRows.push_back({{"К", std::to_string(i + 1)},
                          {"ТБН", std::to_string(i + 1)},
                          {"ФАМ", "Фамилия"},
                          {"У01", i % 2 ? "100" : "0"}});
    for (int i = 1; i < Rows; i += 2)
      Codes.push_back(std::to_string(i + 1));
  }
  void Import() {
    Entries.clear();
    PersonImportRead(Mirvan, Ordel, "2016", 3, "5", Entries);
  }
  void FileLay() {
    std::filesystem::remove(File);
    ForeignFileMake(File, FileRows);
    benchgoal::FileSettled(File);
  }
  void Clear() { ZeroCardsRemove(File, Dsv3PersonList.SumKeys, Rows, {}, Removed); }
  void RenumberPrepare() {
    FileLay();
    Clear();
    benchgoal::FileSettled(File);
    Use = std::make_unique<TLxBUseIt>();
    Use->FileNameSet(File);
  }
  void Renumber() { CardsRenumber(*Use, Dsv3PersonList, Codes, 1, {}); }
};

void Print(int Rows, int Step, double Time) {
  std::printf("%6d rows  %-12s %8.3f s %10.1f us/row\n", Rows, StepNames[Step], Time,
              Time * 1e6 / Rows);
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("Dsv3ImportBench." + std::to_string(::getpid()));
  std::vector<std::unique_ptr<TFixture>> sizes;
  std::vector<benchgoal::TStep> steps;
  for (int rows : {1000, 10000}) {
    std::filesystem::create_directories(folder / std::to_string(rows));
    TFixture &f = *sizes.emplace_back(
        std::make_unique<TFixture>((folder / std::to_string(rows)).string(), rows));
    steps.push_back({[&f] { f.Import(); }});
    steps.push_back({[&f] { f.Clear(); }, [&f] { f.FileLay(); }});
    steps.push_back({[&f] { f.Renumber(); }, [&f] { f.RenumberPrepare(); }});
  }
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps);
  for (size_t size = 0; size < sizes.size(); ++size) {
    const TFixture &f = *sizes[size];
    for (int step = 0; step < StepCount; ++step)
      Print(f.Rows, step, best[size * StepCount + size_t(step)]);
    size_t named = 0;
    for (const TPersonImportEntry &e : f.Entries)
      named += e.Surname.empty() ? 0 : 1;
    if (named != size_t(f.Rows))
      std::printf("  only %zu of %d rows named\n", named, f.Rows);
  }
  for (int step = 0; step < StepCount; ++step)
    benchgoal::Linear(std::string("DSV-3 ") + StepNames[step] + ", 10000 rows over 1000",
                      best[StepCount + size_t(step)], best[size_t(step)], 10);
  sizes.clear();
  std::filesystem::remove_all(folder);
  return 0;
}
