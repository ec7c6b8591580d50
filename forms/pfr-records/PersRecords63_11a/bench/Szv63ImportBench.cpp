// The import of an SZV-6-3 pack at 1,000 and 10,000 persons as its "Импорт" button runs it:
// the payroll's DedUzav.LXB of as many records (kept in the reverse order, so that a search
// per person would walk far) read into its index, the tariff picker over the personnel cards
// shown with every person marked, and each card read through the picker and added with the
// months at the base limit. Prints the time of reading the two input files once and of the
// import, and their time per person; the goals: each at 10,000 over 1,000.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersRecords63_11a/Import63.h"
#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxStr.h"

#include "forms/common/PersonnelReaders.h"
#include "testkit/BenchGoal.h"
#include "testkit/BenchPicker.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace persrecords63_11a;
using TClock = std::chrono::steady_clock;

double Since(TClock::time_point From) {
  return std::chrono::duration<double>(TClock::now() - From).count();
}

double Print(int Count, const char *Name, double Time) {
  std::printf("%6d persons %-12s %8.3f s %10.1f us/person\n", Count, Name, Time,
              Time * 1e6 / Count);
  return Time;
}

struct TTimes {
  double Read = 0, Import = 0;
};

TTimes Run(const std::string &Folder, int Count) {
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds;

  for (int i = 0; i < Count; ++i) {
    const std::string code = StrOfInt(i + 1);
    cards.push_back(
        {{"К", code}, {"ФН", code}, {"ФФ", "ФАМИЛИЯ" + code}, {"ФПФН", "112-233-445 95"}});
    funds.push_back({.Code = StrOfInt(Count - i),
                     .Tariff = "01",
                     .Months = {{"ИТ", std::vector<std::string>(12, "50000.00")}},
                     .Groups = {{"ПФРФк", "9.1.01.1", "ПФРФ", {"1000.00"}}},
                     .Extra = {}});
  }
  TProductsRoot root(Folder + "/", {"2012"}, {"Ordel", "Vesk10"});
  const std::string dedUzav = root.YearFolder("Vesk10", "2012") + "DedUzav.LXB";
  const std::string staff = root.YearFolder("Ordel", "2012") + "Main.LXB";
  DedUzavMake(dedUzav, funds);
  PersonnelMainMake(staff, cards);

  pfrpacks::TPfrRecordsHead head;
  head.PathSystem = root.System;
  head.PathJobSet(Folder + "/");
  head.ProductFoldersSet({"Ordel/Data", "Vesk10/Data"});
  const pfrpacks::TPacksPlugin plugin{.Rekv = pfrpacks::RekvPacks2012,
                                      .TariffCheck = pfr::TariffOfCategoryCheck2012};
  pfrpacks::TPacksLegacy edition(head, plugin);
  TSpisUse use;
  use.FileNameSet(Folder + "/00001Spis.LXB");
  use.PackCategory = "НР";
  use.PackYear = "2012";
  use.BaseControl(true, true, true);
  QWidget panel;
  TSpisView view(&panel, edition, use);
  use.PeriodBegin = "20120101";
  use.PeriodEnd = "20121231";

  TClock::time_point start = TClock::now();
  {
    TPersonnelCards personnel(staff);
    personnel.Load();
    pfrlegacy::TDedUzavIndex payroll;
    payroll.Read(dedUzav);
  }
  TTimes times;
  times.Read = Print(Count, "read", Since(start));
  start = TClock::now();
  PersonsImport63({view, *view.CardJob, nullptr}, nullptr);
  times.Import = Print(use.CardCountGet(), "import", Since(start));
  if (use.CardCountGet() != Count)
    std::printf("  %d of %d persons imported\n", use.CardCountGet(), Count);
  return times;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  std::vector<TTimes> times;
  // The first run warms up what a program does once (the first window shown), and is dropped.
  for (int count : {1000, 1000, 10000}) {
    char pattern[] = "/tmp/szv63bench.XXXXXX";
    const char *folder = mkdtemp(pattern);
    if (!folder)
      return 1;
    times.push_back(Run(folder, count));
    std::filesystem::remove_all(folder);
  }
  times.erase(times.begin());
  benchgoal::Linear("SZV-6-3 import, 10000 persons over 1000", times[1].Import, times[0].Import,
                    10);
  return 0;
}
