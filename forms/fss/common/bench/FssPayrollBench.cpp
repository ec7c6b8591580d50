// The 2014 Form-4 import over 10,000 funds persons, each with a personnel card and a payroll
// total in each of twelve months, against 1,000: the accrual kinds are read once, each month's
// totals walked once and the personnel file read once, so the time grows with the persons.
// Prints "payroll import, 10000 persons over 1000: <ratio>x (goal 12x)"; a ratio above the
// goal means a walk per person.
#include "forms/common/PayrollReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssImport.h"
#include "framework/output/HeadVar.h"
#include "testkit/BenchGoal.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// The time of the import's reading for Persons persons laid under Folder.
double Run(const std::string &Folder, int Persons) {
  std::filesystem::remove_all(Folder);
  const std::string funds = Folder + "/Vesk10/", staff = Folder + "/Ordel/",
                    payroll = Folder + "/Mirvan/", system = Folder + "/System/";
  for (const std::string &f : {funds, staff, payroll + "2014/", system})
    std::filesystem::create_directories(f);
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
  DedUzavMake(funds + "DedUzav.LXB", persons);
  PersonnelMainMake(staff + "Main.LXB", cards);
  ForeignFileMake(system + "FssTax.LXB", {{{"СТР", "2014"},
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
  AccrualKindsMake(payroll + "2014/NaUd.LXB", {{"3", "9.1.01.1"}, {"42", "9.1.01.1"}});
  for (int m = 1; m <= 12; ++m)
    PayTotalsMake(PayTotalsFile(payroll, "2014", m), month);
  THeadVarFss books;
  books.PathSystem = system;
  const fss::f2014::TImportEdition edition = fss::f2014::ImportEdition("624000");
  const std::map<std::string, std::string> lists = {{"T2NS1", "3,26"}, {"T2NS3", "42"}};
  return benchgoal::BestSeconds([&] {
    fss::TImportSectionsResult got;
    fss::FssImportSectionsRead(edition.Sections, {"", funds + "DedUzav.LXB", staff + "Main.LXB"},
                               "12", "2014", false, books, got);
    fss::TPayrollResult pay;
    fss::FssPayrollRead(
        edition.Payroll, payroll, "2014", 12,
        [&lists](const std::string &Key) { return lists.count(Key) ? lists.at(Key) : ""; }, pay);
  });
}

} // namespace

int main() {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("fss_payroll_bench." + std::to_string(getpid())))
          .string();
  const double full = Run(folder, 10000), tenth = Run(folder, 1000);
  std::printf("payroll import, 10000 persons: %.3fs, 1000 persons: %.3fs\n", full, tenth);
  benchgoal::Linear("payroll import, 10000 persons over 1000", full, tenth, 10);
  std::filesystem::remove_all(folder);
  return 0;
}
