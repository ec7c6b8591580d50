// Section 1 of a book of 20,000 entries spread over the working year and a few of another
// year, at a tenth and at full size: the list's load with its sort, numbering and totals;
// one card added (the content drop-down gathered from every entry, the card written, the list
// read again); an idle check for changes; the "_R1.rtf" print of every line. Each step is
// timed at each size and the ratio of full size to the tenth printed: a ratio near 10 is
// linear growth.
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

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace usnbook;

// Milliseconds of one run of Work.
double Timed(const std::function<void()> &Work) {
  const auto start = std::chrono::steady_clock::now();
  Work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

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

struct TFigures {
  double Load, Add, Idle, Print;
};

TFigures Run(const std::string &Folder, int Count) {
  const TBookEdition edition{.Module = "SimpleBook17a", .Caption = "bench"};
  THeadVar g("USN.rtf", "Orgs08a.dll");
  g.PathJob = Folder;
  TDocValues values = {"Книга", "", "2017", "", "", "20170101", ""};
  TBookDoc doc{edition, g, nullptr, values, "Книга"};
  ForeignFileMake(Folder + "Main.LXB", Entries(Count, 19), {{"К", "Код"}});

  auto window = FormBookMake(doc);
  TPeriodTotalsView &view = *window->View;
  view.Use->BaseControl(true, true, true);
  TFigures f{};
  f.Load = Timed([&] { view.ListLoad(false, true, true, true); });
  f.Add = Timed([&] {
    TLxForm *form = nullptr;
    view.EditFormCreate(0, form);
    view.EditFormFree(0, form);
    view.Use->RecordWrite("К", StrOfInt(Count + 100), true, [](TLxBase &b) {
      b.FieldSet("ДД", "20170615");
      b.FieldSet("ДН", "1");
      b.FieldSet("ДС", "Новая");
      b.FieldSet("УД", "1.00");
    });
    view.ListLoad(false, false, false, false);
  });
  view.TimerEnable();
  f.Idle = Timed([&] {
    for (int i = 0; i < 100; ++i)
      view.ChangesCheck();
  });
  view.TimerDisable();
  f.Print = Timed([&] {
    TLxFile file;
    file.FileNameSet(Folder + "2017_R1.rtf");
    file.Rewrite();
    file.Open();
    TRtfPage page(file);
    BookR1Write(page, *window);
    file.Close();
  });
  return f;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const std::string root = OsCurrentFolder() + "usnbook-bench/";
  OsFolderCreate(root);
  std::printf("%8s %12s %12s %14s %12s\n", "entries", "load ms", "add ms", "idle x100 ms",
              "print ms");
  TFigures before{};
  int sizeBefore = 0;
  for (int count : {2000, 20000}) {
    const std::string folder = root + StrOfInt(count) + "/";
    OsFolderCreate(folder);
    const TFigures f = Run(folder, count);
    std::printf("%8d %12.1f %12.1f %14.2f %12.1f\n", count + 19, f.Load, f.Add, f.Idle, f.Print);
    if (sizeBefore > 0)
      for (const auto &[name, big, small] :
           {std::tuple("load", f.Load, before.Load), std::tuple("add", f.Add, before.Add),
            std::tuple("idle", f.Idle, before.Idle), std::tuple("print", f.Print, before.Print)})
        benchgoal::Linear(std::string("book ") + name + ", " + std::to_string(count) +
                              " entries over " + std::to_string(sizeBefore),
                          big, small, double(count) / sizeBefore);
    before = f;
    sizeBefore = count;
  }
  return 0;
}
