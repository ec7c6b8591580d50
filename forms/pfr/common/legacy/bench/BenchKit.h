#pragma once
// What the legacy packs' benchmarks share: the sides of a ratio timed by turns, a pack's person
// file filled with cards in one pass, and the persons an import reads with the person list's side
// of it, over the tests' edition in a folder of its own.
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/legacy/PackImport.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxBVisIt.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace pfrlegacy::bench {

using test::TTestEdition;

using benchgoal::Ratio;

// The application of a benchmark whose windows are made but never shown.
inline void BenchWindowsStart(int &argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
}

// The time of the work measured and of what it is measured against; Failed when the work
// did not do what it should, which leaves its times meaningless.
struct TTimes {
  benchgoal::TTime Work, Base;
  bool Failed = false;
};

// One size's side of a benchmark over a fixture made up front: the work and what it is measured
// against, each a step whose Setup puts back what the previous round changed. Right tells,
// after the rounds, whether the work did what it should; Failed, that the fixture could not be
// made.
struct TSide {
  benchgoal::TStep Work, Base;
  std::function<bool()> Right = [] { return true; };
  bool Failed = false;
};

// Makes the sides at N (the first argument, else Default) and at N / 10, times their four
// steps by turns over Rounds rounds, and prints the work over its base at both (against
// BaseGoal when the work has one) and the work at N over the work at N / 10: near 10 when the
// time grows with N, near 100 when it grows with its square.
inline int BenchMain(int argc, char **argv, int Default, const char *Work, const char *Base,
                     const char *Unit, const std::function<TSide(int)> &Make, double BaseGoal = 0,
                     int Rounds = 5) {
  const int n = argc > 1 ? std::atoi(argv[1]) : Default;
  const TSide full = Make(n), small = Make(n / 10);
  if (full.Failed || small.Failed) {
    std::printf("%s failed: no ratios\n", Work);
    return 1;
  }
  const std::vector<benchgoal::TTime> s =
      benchgoal::MedianByTurns({full.Work, full.Base, small.Work, small.Base}, Rounds);
  if (!full.Right() || !small.Right()) {
    std::printf("%s failed: no ratios\n", Work);
    return 1;
  }
  for (const auto &[count, work, base] :
       {std::tuple(n, s[0], s[1]), std::tuple(n / 10, s[2], s[3])}) {
    const std::string name =
        std::string(Work) + " over " + Base + ", " + std::to_string(count) + " " + Unit;
    if (BaseGoal > 0)
      benchgoal::Goal(name, Ratio(work, base), BaseGoal);
    else
      std::printf("%s: %.1fx\n", name.c_str(), Ratio(work, base).Value);
  }
  benchgoal::Linear(std::string(Work) + " of " + std::to_string(n) + " " + Unit + " over " +
                        std::to_string(n / 10),
                    s[0], s[2], 10);
  return 0;
}

// Count cards of a person after the file's system record, written in one pass.
inline bool CardsWrite(TPackUse &Use, int Count) {
  if (!Use.BaseControl(false, false, false))
    return false;
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return false;
  bool ok = true;
  for (int i = 1; i <= Count && ok; ++i) {
    const std::string n = std::to_string(i);
    base.ItemsClear();
    const std::pair<const char *, std::string> items[] = {
        {"К", n},          {"ТБН", n},       {"ФАМ", "ИВАНОВ" + n}, {"ИМЯ", "ИВАН"}, {"СРН", n},
        {"ССЧ", "100.00"}, {"УСЧ", "50.00"}, {"СНЧ", "30.00"},      {"УНЧ", "15.00"}};
    for (const auto &[key, value] : items)
      base.FieldSet(key, value);
    ok = base.Append();
  }
  base.BaseClose();
  return ok;
}

// Persons to import into a pack of Year, in Root: their personal cards (born 1980, employed
// since 2012) and payroll cards of 30,000.00 a month under tariff 01; Personnel reads the
// personal cards once, as what an import is measured against.
struct TImportPersons {
  std::vector<std::string> Codes;
  std::string Main, DedUzav;
  std::unique_ptr<TPersonnelCards> Personnel;
  bool CardGet(const std::string &Code, TLxBInfo &Card) const {
    const TForeignRecord *card = Personnel->CardOf(Code);
    if (card)
      Card.ItemsCopyFrom(card->Items());
    return card != nullptr;
  }
};
inline TImportPersons ImportPersonsMake(const TProductsRoot &Root, const std::string &Year,
                                        int Persons) {
  TImportPersons p;
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    p.Codes.push_back(code);
    cards.push_back({{"К", code},
                     {"ФН", std::to_string(i)},
                     {"ФФ", "ИВАНОВ" + code},
                     {"ФИ", "ИВАН"},
                     {"ФО", "ИВАНОВИЧ"},
                     {"ФПФН", "112-233-445 95"},
                     {"ФДр", "19800101"},
                     {"С1", "20120101"},
                     {"С2", " "}});
    funds.push_back({code, "01", {{"ИТ", std::vector<std::string>(12, "30000.00")}}, {}, {}});
  }
  p.Main = Root.YearFolder("Ordel", Year) + "Main.LXB";
  p.DedUzav = Root.YearFolder("Vesk10", Year) + "DedUzav.LXB";
  PersonnelMainMake(p.Main, cards);
  DedUzavMake(p.DedUzav, funds);
  p.Personnel = std::make_unique<TPersonnelCards>(p.Main);
  return p;
}

// The person list's side of an import: the card job over Use in a list view, Use set up as
// an initial pack of category НР for the period of Year and Months, its sums zero.
struct TImportList {
  TSpisJob Job;
  QWidget Panel;
  TLxBVisIt View{&Panel};
  TImportList(TPackUse &Use, TTestEdition &Edition, const std::string &Year,
              const std::string &Months) {
    Use.PackCategory = "НР";
    Use.PackKind = 0;
    Use.PackYear = Year;
    Use.PackPeriod = Months;
    Use.PeriodCode = LegacyPeriodCode(Year, Months);
    Use.PeriodBegin = PeriodBeginOfCode(Year, Use.PeriodCode);
    Use.PeriodEnd = PeriodEndOfCode(Year, Use.PeriodCode);
    for (std::string &s : Use.PackSums)
      s = "0.00";
    Job.Use = &Use;
    Job.Place = {&Edition, nullptr, nullptr};
    View.Job = &Job;
    Job.VisIt = &View;
  }
};

} // namespace pfrlegacy::bench
