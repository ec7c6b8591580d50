// The import of an SZV-6-3 pack at 1,000 and 10,000 persons against a DedUzav.LXB of as many
// records, kept in the reverse order so that a search per person would walk far: the file is
// read once into an index by КФ, then every person is added with the months at the base
// limit. Prints the time of the read and of the run and their time per person; the figures
// per person stay level when the import grows linearly.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersRecords63_11a/Import63.h"
#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxStr.h"

#include "testkit/BenchGoal.h"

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
  std::vector<std::string> codes, tariffs;
  for (int i = 0; i < Count; ++i) {
    const std::string code = StrOfInt(i + 1);
    cards.push_back(
        {{"К", code}, {"ФН", code}, {"ФФ", "ФАМИЛИЯ" + code}, {"ФПФН", "112-233-445 95"}});
    funds.push_back({.Code = StrOfInt(Count - i),
                     .Tariff = "01",
                     .Months = {{"ИТ", std::vector<std::string>(12, "50000.00")}},
                     .Groups = {{"ПФРФк", "9.1.01.1", "ПФРФ", {"1000.00"}}},
                     .Extra = {}});
    codes.push_back(code);
    tariffs.push_back("01");
  }
  const std::string dedUzav = Folder + "/DedUzav.LXB";
  DedUzavMake(dedUzav, funds);

  pfrpacks::TPfrRecordsHead head;
  head.PathJob = Folder + "/";
  const pfrpacks::TPacksPlugin plugin{.Rekv = pfrpacks::RekvPacks2012,
                                      .TariffCheck = pfr::TariffOfCategoryCheck2012};
  pfrpacks::TPacksLegacy edition(head, plugin);
  TSpisUse use;
  use.FileNameSet(Folder + "/00001Spis.LXB");
  use.PackCategory = "СХ";
  use.PackYear = "2012";
  use.BaseControl(true, true, true);
  QWidget panel;
  TSpisView view(&panel, edition, use);
  // The picker hands the cards over by code; kept in a map so that only the import is timed.
  std::map<std::string, TFixtureItems> byCode;
  for (const TFixtureItems &card : cards)
    byCode[card[0].second] = card;

  TClock::time_point start = TClock::now();
  pfrlegacy::TDedUzavIndex payroll;
  payroll.Read(dedUzav);
  TTimes times;
  times.Read = Print(Count, "read", Since(start));
  start = TClock::now();
  const int added = PersonsImport63Run({view, *view.CardJob, nullptr}, codes, tariffs, payroll,
                                       [&byCode](const std::string &Code, TLxBInfo &Card) {
                                         Card.ItemsClear();
                                         for (const auto &[name, value] : byCode.at(Code))
                                           Card.ItemAdd(name, value);
                                         return true;
                                       });
  times.Import = Print(added, "import", Since(start));
  return times;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  std::vector<TTimes> times;
  for (int count : {1000, 10000}) {
    char pattern[] = "/tmp/szv63bench.XXXXXX";
    const char *folder = mkdtemp(pattern);
    if (!folder)
      return 1;
    times.push_back(Run(folder, count));
    std::filesystem::remove_all(folder);
  }
  benchgoal::Linear("SZV-6-3 read, 10000 persons over 1000", times[1].Read, times[0].Read, 10);
  benchgoal::Linear("SZV-6-3 import, 10000 persons over 1000", times[1].Import, times[0].Import,
                    10);
  return 0;
}
