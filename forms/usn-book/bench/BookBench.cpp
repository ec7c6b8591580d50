// Section 1 of a book of 20,000 entries spread over the working year and a few of another
// year, at a tenth and at full size: the list's load with its sort, numbering and totals;
// one card added (the content drop-down gathered from every entry, the card written, the list
// read again); an idle check for changes; the "_R1.rtf" print of every line. Each step is
// timed at each size and the ratio of full size to the tenth printed: a ratio near 10 is
// linear growth. Both sizes' windows are made up front and their steps timed by turns, the median
// of five groups of rounds or more each; each round's load starts from the book as written, before
// the card added.
#include "forms/common/RtfPage.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/usn-book/common/BookRtf.h"
#include "forms/usn-book/common/BookSectionWindow.h"
#include "forms/usn-book/common/PeriodTotalsView.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/BenchGoal.h"
#include "testkit/FolderShot.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace usnbook;

// Entries spread over the months of 2017, with OtherYear entries of 2016.
std::vector<TFixtureItems> Entries(int Count, int OtherYear) {
  std::vector<TFixtureItems> cards;
  cards.reserve(size_t(Count + OtherYear));
  for (int i = 0; i < Count + OtherYear; ++i) {
    const int month = 1 + i % 12, day = 1 + (i / 12) % 28;
    const std::string year = i < Count ? "2017" : "2016";
    cards.push_back(
        {{"К", StrOfInt(i + 1)},
         {"ДД", year + StrPadLeft(StrOfInt(month), '0', 2) + StrPadLeft(StrOfInt(day), '0', 2)},
         {"ДН", StrOfInt(i % 500)},
         {"ДС", "Операция " + StrOfInt(i % 300)},
         {"УД", StrOfInt(i % 1000) + ".50"},
         {"УР", "0.25"}});
  }
  return cards;
}

// One size's book: its entries' file, a copy of the folder's files as written, and the section
// window over it.
struct TBook {
  TBook(const std::string &Folder, int Count) : Count(Count), Folder(Folder) {
    G.PathJob = Folder;
    ForeignFileMake(Folder + "Main.LXB", Entries(Count, 19), {{"К", "Код"}});
    Window = FormBookMake(Doc);
    Window->View->Use->BaseControl(true, true, true);
    Kept = TFolderShot(Folder, Folder.substr(0, Folder.size() - 1) + ".shot/");
  }
  TBook(const TBook &) = delete;
  TBook &operator=(const TBook &) = delete;

  // The book's files as written, the card added by the last round gone.
  void Restore() const { Kept.Restore(); }

  TPeriodTotalsView &View() { return *Window->View; }

  // The load, the add, the idle checks and the print, in this order in every round.
  std::vector<benchgoal::TStep> Steps() {
    return {
        {.Work = [this] { View().ListLoad(false, true, true, true); },
         .Setup = [this] { Restore(); }},
        {.Work =
             [this] {
               TLxForm *form = nullptr;
               View().EditFormCreate(0, form);
               View().EditFormFree(0, form);
               View().Use->RecordWrite("К", StrOfInt(Count + 100), true, [](TLxBase &b) {
                 b.FieldSet("ДД", "20170615");
                 b.FieldSet("ДН", "1");
                 b.FieldSet("ДС", "Новая");
                 b.FieldSet("УД", "1.00");
               });
               View().ListLoad(false, false, false, false);
             }},
        {.Work =
             [this] {
               for (int i = 0; i < 100; ++i)
                 View().ChangesCheck();
             },
         .Setup = [this] { View().TimerEnable(); }},
        {.Work =
             [this] {
               TLxFile file;
               file.FileNameSet(Folder + "2017_R1.rtf");
               file.Rewrite();
               file.Open();
               file.WritesGather(); // as the print command writes
               TRtfPage page(file);
               BookR1Write(page, *Window);
               file.Close();
             },
         .Setup = [this] { View().TimerDisable(); }},
    };
  }

  const int Count;
  const std::string Folder;
  const TBookEdition Edition{.Module = "SimpleBook17a",
                             .Caption = "bench",
                             .YearLabel = true,
                             .Gate = TYearGate::RefuseBefore2017,
                             .Section5 = true,
                             .StepSelects = true};
  THeadVar G{"USN.rtf", "Orgs08a.dll"};
  TDocValues Values = {"Книга", "", "2017", "", "", "20170101", ""};
  TBookDoc Doc{Edition, G, nullptr, Values, "Книга"};
  std::unique_ptr<TFormPeriod> Window;
  TFolderShot Kept;
};

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const std::string root = OsCurrentFolder() + "usnbook-bench/";
  OsFolderCreate(root);
  const int counts[2] = {2000, 20000};
  std::unique_ptr<TBook> books[2];
  std::vector<benchgoal::TStep> steps;
  for (int i = 0; i < 2; ++i) {
    const std::string folder = root + StrOfInt(counts[i]) + "/";
    std::filesystem::remove_all(folder.substr(0, folder.size() - 1) + ".shot");
    OsFolderCreate(folder);
    books[i] = std::make_unique<TBook>(folder, counts[i]);
    for (benchgoal::TStep &step : books[i]->Steps())
      steps.push_back(std::move(step));
  }
  // Milliseconds: load, add, idle and print of the tenth, then of the full book.
  std::vector<benchgoal::TTime> ms = benchgoal::MedianByTurns(steps);
  for (benchgoal::TTime &t : ms)
    t = t / 1e-3;
  std::printf("%8s %12s %12s %14s %12s\n", "entries", "load ms", "add ms", "idle x100 ms",
              "print ms");
  for (int i = 0; i < 2; ++i)
    std::printf("%8d %12.1f %12.1f %14.2f %12.1f\n", counts[i] + 19, ms[size_t(4 * i)].Median,
                ms[size_t(4 * i + 1)].Median, ms[size_t(4 * i + 2)].Median,
                ms[size_t(4 * i + 3)].Median);
  const char *const names[4] = {"load", "add", "idle", "print"};
  for (size_t k = 0; k < 4; ++k)
    benchgoal::Linear(std::string("book ") + names[k] + ", " + std::to_string(counts[1]) +
                          " entries over " + std::to_string(counts[0]),
                      ms[4 + k], ms[k], double(counts[1]) / counts[0]);
  return 0;
}
