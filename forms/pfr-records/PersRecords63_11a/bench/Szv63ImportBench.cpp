// The import of an SZV-6-3 pack at 1,000 and 10,000 persons, a click on the "Импорт" button of
// the pack's person list, shown offscreen, until the list is shown again: the payroll's
// DedUzav.LXB of as many records (kept in the reverse order, so that a search per person would
// walk far) read into its index, the tariff picker over the personnel cards shown with every
// person marked, each card read through the picker and added with the months at the base
// limit, and the list read again. Both sizes' folders are laid first; the reading of the two
// input files and the import of both sizes then run by turns, five groups of rounds or more,
// the person list window opened anew over an empty person file before each import. Prints the
// median time of the reading and of the import, and their time per person; the goal: the
// import at 10,000 over 1,000.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersRecords63_11a/Import63.h"
#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr-records/PersRecords63_11a/Plugin63.h"
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxStr.h"

#include "forms/common/PersonnelReaders.h"
#include "testkit/BenchGoal.h"
#include "testkit/BenchPicker.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace persrecords63_11a;
double Print(int Count, const char *Name, double Time) {
  std::printf("%6d persons %-12s %8.3f s %10.1f us/person\n", Count, Name, Time,
              Time * 1e6 / Count);
  return Time;
}

// One size's folder: the payroll and personnel files the import reads, and the pack's person
// list, made anew with an empty person file before each import.
struct TFixture {
  int Count = 0;
  std::string Folder, DedUzav, Staff;
  pfrpacks::TPfrRecordsHead Head;
  // The shipped module's own table.
  const pfrpacks::TPacksPlugin &Plugin = persrecords63_11a::Plugin63();
  std::unique_ptr<pfrpacks::TPacksLegacy> Edition;
  std::unique_ptr<TSpisUse> Use;
  std::unique_ptr<TFormSpis> List;

  TFixture(const std::string &InFolder, int InCount) : Count(InCount), Folder(InFolder) {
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
    DedUzav = root.YearFolder("Vesk10", "2012") + "DedUzav.LXB";
    Staff = root.YearFolder("Ordel", "2012") + "Main.LXB";
    DedUzavMake(DedUzav, funds);
    PersonnelMainMake(Staff, cards);
    Head.PathSystem = root.System;
    Head.PathJobSet(Folder + "/");
    Head.ProductFoldersSet({"Ordel/Data", "Vesk10/Data"});
  }
  void Read() {
    TPersonnelCards personnel(Staff);
    personnel.Load();
    pfrlegacy::TDedUzavIndex payroll;
    payroll.Read(DedUzav);
  }
  // The pack's person list window shown over an empty person file.
  void ListOpen() {
    List.reset();
    Use.reset();
    Edition.reset();
    std::filesystem::remove(Folder + "/00001Spis.LXB");
    Edition = std::make_unique<pfrpacks::TPacksLegacy>(Head, Plugin);
    Use = std::make_unique<TSpisUse>();
    Use->FileNameSet(Folder + "/00001Spis.LXB");
    Use->PackCategory = "НР";
    Use->PackYear = "2012";
    Use->BaseControl(true, true, true);
    Use->PeriodBegin = "20120101";
    Use->PeriodEnd = "20121231";
    List = std::make_unique<TFormSpis>(*Edition, *Use);
    List->PackNumber = "00001";
    List->ListPrepare();
    List->show();
    QApplication::processEvents();
  }
  // The click, and the list painted again.
  void Import() {
    List->BitBtnImport->click();
    QApplication::processEvents();
  }
};

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  std::vector<std::unique_ptr<TFixture>> sizes;
  std::vector<benchgoal::TStep> steps;
  std::vector<std::string> folders;
  for (int count : {1000, 10000}) {
    char pattern[] = "/tmp/szv63bench.XXXXXX";
    const char *folder = mkdtemp(pattern);
    if (!folder)
      return 1;
    folders.push_back(folder);
    TFixture &f = *sizes.emplace_back(std::make_unique<TFixture>(folder, count));
    steps.push_back({[&f] { f.Read(); }});
    steps.push_back({[&f] { f.Import(); }, [&f] { f.ListOpen(); }});
  }
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps);
  for (size_t size = 0; size < sizes.size(); ++size) {
    const TFixture &f = *sizes[size];
    Print(f.Count, "read", best[size * 2]);
    Print(f.Use->CardCountGet(), "import", best[size * 2 + 1]);
    if (f.Use->CardCountGet() != f.Count)
      std::printf("  %d of %d persons imported\n", f.Use->CardCountGet(), f.Count);
  }
  benchgoal::Linear("SZV-6-3 import, 10000 persons over 1000", best[3], best[1], 10);
  sizes.clear();
  for (const std::string &folder : folders)
    std::filesystem::remove_all(folder);
  return 0;
}
