#pragma once
// What the family's import benchmarks share: the funds and personnel products' files of a year
// with Persons persons of one tariff (every other one born before 1967, each with a certificate
// from 2012 into 2014, each paid Monthly every month), the rate book, and the ratio of an import
// over all persons to one over a tenth of them.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "platform/os/OsPath.h"
#include "testkit/BenchGoal.h"
#include "testkit/TestKit.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace pfrbench {

inline void ImportSourcesMake(pfr::TCalcHeadVar &G, const TTempFolder &Tmp, const std::string &Year,
                              int Persons, const std::string &Tariff, const std::string &Monthly) {
  G.PathSystem = Tmp / "System/";
  G.PathVesk10Data = Tmp / "Vesk10/";
  G.PathOrdelData = Tmp / "Ordel/";
  for (const std::string &f : {G.PathSystem, G.PathVesk10Data, G.PathVesk10Data + Year + "/",
                               G.PathOrdelData, G.PathOrdelData + Year + "/"})
    OsFolderCreate(f);
  ForeignFileMake(G.PathSystem + "VozPf.LXB", {{{"СТР", Year},
                                                {"КОН", Year},
                                                {"МИНС", "0"},
                                                {"МАКС", "0"},
                                                {"РНЧ", "1967"},
                                                {"РКН", "2100"},
                                                {"ПРД", Tariff},
                                                {"НАК", "6"}}});
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    cards.push_back({{"К", code},
                     {"ФФ", "ИВАНОВ"},
                     {"ФИ", "ИВАН"},
                     {"ФДр", i % 2 ? "19600101" : "19800101"},
                     {"иДН", "20120101"},
                     {"иДК", "20140101"}});
    funds.push_back({code, Tariff, {{"ИТ", std::vector<std::string>(12, Monthly)}}, {}, {}});
  }
  PersonnelMainMake(G.PathOrdelData + Year + "/Main.LXB", cards);
  DedUzavMake(G.PathVesk10Data + Year + "/DedUzav.LXB", funds);
}

// Each import's ratio at N persons over N / 10 printed against 10x within 12x (an import
// without a name as the year's only); false when one failed or missed it. Run answers the seconds of an import over the
// persons, negative when it imported wrongly.
inline bool
ImportRatios(const std::string &Year, int N,
             const std::vector<std::pair<std::string, std::function<double(int)>>> &Runs) {
  bool met = true;
  for (const auto &[name, run] : Runs) {
    const double full = run(N), tenth = run(N / 10);
    if (full < 0 || tenth < 0) {
      std::printf("%s %s import failed: no ratio\n", Year.c_str(), name.c_str());
      met = false;
      continue;
    }
    met = benchgoal::Linear(Year + (name.empty() ? "" : " " + name) + " import " +
                                std::to_string(N) + " over " + std::to_string(N / 10),
                            full, tenth, 10) &&
          met;
  }
  return met;
}

} // namespace pfrbench
