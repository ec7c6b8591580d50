// The DSV-3 person list's long commands at 1,000 and 10,000 rows: the import of a month's
// payroll totals matched against as many personnel cards, then "Очистить" over the person file
// (every other row with zero sums) and "Нумерация" of the rows left. Prints each step's time
// and its time per row, then each step at 10,000 over 1,000 against its goal of linear growth.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/common/dsv3/Dsv3Row.h"
#include "framework/storage/LxBUseIt.h"
#include "platform/os/OsPath.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using namespace pfrrecords;

double Seconds(const std::function<void()> &Step) {
  const auto start = std::chrono::steady_clock::now();
  Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const char *const StepNames[] = {"import", "Очистить", "Нумерация"};
using TTimes = std::array<double, 3>;

double Print(int Rows, int Step, double Time) {
  std::printf("%6d rows  %-12s %8.3f s %10.1f us/row\n", Rows, StepNames[Step], Time,
              Time * 1e6 / Rows);
  return Time;
}

TTimes Run(const std::string &Folder, int Rows) {
  TProductsRoot root(Folder + "/", {"2016"});
  std::vector<TPayTotal> totals;
  std::vector<TFixtureItems> cards;
  for (int i = 0; i < Rows; ++i) {
    const std::string code = std::to_string(Rows - i); // the cards in the other order
    totals.push_back({"5", std::to_string(i + 1), "", std::to_string(100 + i)});
    cards.push_back({{"К", code}, {"ФФ", "Фамилия" + code}, {"ФИ", "Имя"}, {"ФПФН", code}});
  }
  PayTotalsMake(PayTotalsFile(root.DataOf("Mirvan"), "2016", 3), totals);
  PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB", cards);

  TTimes times{};
  std::vector<TPersonImportEntry> entries;
  times[0] = Print(Rows, 0, Seconds([&] {
                     PersonImportRead(root.DataOf("Mirvan"), root.DataOf("Ordel"), "2016", 3, "5",
                                      entries);
                   }));
  size_t named = 0;
  for (const TPersonImportEntry &e : entries)
    named += e.Surname.empty() ? 0 : 1;
  if (named != size_t(Rows))
    std::printf("  only %zu of %d rows named\n", named, Rows);

  const std::string file = Folder + "/00001Spis.LXB";
  std::vector<TFixtureItems> rows;
  for (int i = 0; i < Rows; ++i)
    rows.push_back({{"К", std::to_string(i + 1)},
                    {"ТБН", std::to_string(i + 1)},
                    {"ФАМ", "Фамилия"},
                    {"У01", i % 2 ? "100" : "0"}});
  ForeignFileMake(file, rows);
  int removed = 0;
  times[1] = Print(
      Rows, 1, Seconds([&] { ZeroCardsRemove(file, Dsv3PersonList.SumKeys, Rows, {}, removed); }));
  std::vector<std::string> codes;
  for (int i = 1; i < Rows; i += 2)
    codes.push_back(std::to_string(i + 1));
  TLxBUseIt use;
  use.FileNameSet(file);
  times[2] = Print(Rows, 2, Seconds([&] { CardsRenumber(use, Dsv3PersonList, codes, 1, {}); }));
  return times;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("Dsv3ImportBench." + std::to_string(::getpid()));
  std::vector<TTimes> times;
  for (int rows : {1000, 10000}) {
    std::filesystem::create_directories(folder / std::to_string(rows));
    times.push_back(Run((folder / std::to_string(rows)).string(), rows));
  }
  for (int step = 0; step < 3; ++step)
    benchgoal::Linear(std::string("DSV-3 ") + StepNames[step] + ", 10000 rows over 1000",
                      times[1][step], times[0][step], 10);
  std::filesystem::remove_all(folder);
  return 0;
}
