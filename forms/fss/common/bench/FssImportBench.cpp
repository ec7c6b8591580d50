// The Form-4 import over 10,000 funds persons, each with a personnel card: the personnel file is
// read once, so the import costs about what reading its two files costs. Prints
// "<name>: <ratio>x", the import's time over the time of reading both files once with the
// same readers (the best of a few runs each), and the same at 1,000 persons, whose ratio to
// the first shows that the time grows with the persons, not with their square.
#include "forms/common/FundsReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/common/FssImport.h"
#include "testkit/BenchGoal.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// The import's time for Persons persons, and the time of reading its two files once.
std::pair<double, double> Run(const std::string &Folder, int Persons) {
  std::vector<TFundsPerson> funds;
  std::vector<TFixtureItems> cards;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    funds.push_back({code,
                     i % 10 ? "01" : "03",
                     {{"ИТ", std::vector<std::string>(12, "1000")}},
                     {{"ТРк", "2010", "ТР", {"10", "10", "10"}}},
                     {}});
    cards.push_back({{"К", code}, {"ФН", std::to_string(i)}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}});
  }
  const fss::TImportSources s{Folder + "/Init.LXB", Folder + "/DedUzav.LXB", Folder + "/Main.LXB"};
  FundsInitMake(s.Init, {{"ФСС", "0.2"}, {"ФССИНВ", "60"}});
  DedUzavMake(s.DedUzav, funds);
  PersonnelMainMake(s.Personnel, cards);
  const double import = benchgoal::BestSeconds([&] {
    fss::TImportResult out;
    fss::FssImportRead({}, s, 9, true, out);
  });
  const double read = benchgoal::BestSeconds([&] {
    TPersonnelCards staff(s.Personnel);
    staff.Load();
    TDedUzavFile(s.DedUzav).ForEachPerson([](const TDedUzavPerson &) { return true; });
  });
  return {import, read};
}

} // namespace

int main() {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("fss_import_bench." + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(folder);
  const auto [full, fullRead] = Run(folder, 10000);
  const auto [tenth, tenthRead] = Run(folder, 1000);
  std::printf("import over reading, 10000 persons: %.1fx\n", full / std::max(fullRead, 1e-9));
  std::printf("import over reading, 1000 persons: %.1fx\n", tenth / std::max(tenthRead, 1e-9));
  benchgoal::Linear("Form-4 import, 10000 persons over 1000", full, tenth, 10);
  std::filesystem::remove_all(folder);
  return 0;
}
