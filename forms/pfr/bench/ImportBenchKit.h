#pragma once
// What the family's import benchmarks share: the funds and personnel products' files of a year
// with Persons persons of one tariff (every other one born before 1967, each with a certificate
// from 2012 into 2014, each paid Monthly every month), the rate book, and the ratio of an import
// over all persons to one over a tenth of them, the two timed by turns; the 2012 and 2013
// forms' imports through their buttons, and a program's run of its ratios.
#include "forms/common/Host.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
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

// The folders of one fixture's files in the globals, set again before each of its imports
// while another size's fixture exists too.
struct TSourceFolders {
  std::string System, Vesk10, Ordel;
  template <class TGlobals> static TSourceFolders Of(const TGlobals &G) {
    return {G.PathSystem, G.PathVesk10Data, G.PathOrdelData};
  }
  template <class TGlobals> void Set(TGlobals &G) const {
    G.PathSystem = System;
    G.PathVesk10Data = Vesk10;
    G.PathOrdelData = Ordel;
  }
};

// One import over a fixture made up front: its step (Setup points the globals at the
// fixture's files) and, after the rounds, whether it imported rightly.
struct TImport {
  benchgoal::TStep Work;
  std::function<bool()> Right;
};

// Each import's ratio at N persons over N / 10, both made up front and timed by turns over
// Rounds rounds, printed against 10x within 12x (an import without a name as the year's only);
// false when one failed or missed it.
inline bool
ImportRatios(const std::string &Year, int N,
             const std::vector<std::pair<std::string, std::function<TImport(int)>>> &Makes,
             int Rounds = 5) {
  bool met = true;
  for (const auto &[name, make] : Makes) {
    const TImport full = make(N), tenth = make(N / 10);
    const std::vector<benchgoal::TTime> s =
        benchgoal::MedianByTurns({full.Work, tenth.Work}, Rounds);
    if (!full.Right() || !tenth.Right()) {
      std::printf("%s %s import failed: no ratio\n", Year.c_str(), name.c_str());
      met = false;
      continue;
    }
    met = benchgoal::Linear(Year + (name.empty() ? "" : " " + name) + " import " +
                                std::to_string(N) + " over " + std::to_string(N / 10),
                            s[0], s[1], 10) &&
          met;
  }
  return met;
}

using TImportMakes = std::vector<std::pair<std::string, std::function<TImport(int)>>>;

// A program's ratios at the first argument's persons (10,000 without one), offscreen, the
// closing boxes of the imports answered at once; 0 when every goal was met.
inline int ImportBenchMain(int argc, char **argv, const std::string &Year,
                           const TImportMakes &Makes) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  PromptHandlerSet([](const TPromptCall &) { return mrOK; });
  const bool met = ImportRatios(Year, n, Makes);
  PromptHandlerSet({});
  return met ? 0 : 1;
}

// The 2012 and 2013 forms' imports over Persons persons, each paid Monthly every month (past
// the year's limit by December): section 2's through the table window's "Импорт", filling the
// same cells anew each round, or 3.1's through the main window's, into the empty list each
// round, as the first import does.
template <class TFormMain, class TFormRazdel2>
TImport CalcImportMake(kit::THost &Host, const TDocValues &Values, const std::string &Monthly,
                       int Persons, bool Section31) {
  struct TFixture {
    TTempFolder Tmp;
    TSourceFolders Folders;
    TLxIni Ini;
    TDocValues Values;
    std::unique_ptr<TFormMain> Form;
    std::unique_ptr<TFormRazdel2> Editor;
  };
  const auto f = std::make_shared<TFixture>();
  f->Values = Values;
  const std::string &year = Values[2];
  pfr::TCalcHeadVar &g = Host.GlobalsAs<pfr::TCalcHeadVar>();
  ImportSourcesMake(g, f->Tmp, year, Persons, Section31 ? "03" : "01", Monthly);
  f->Folders = TSourceFolders::Of(g);
  const auto folders = [f, &g] { f->Folders.Set(g); };
  if (Section31) {
    f->Form = std::make_unique<TFormMain>(Host, f->Ini, f->Values);
    TextSet(f->Form->EditYear, year);
    f->Form->ComboBoxPeriod->setCurrentIndex(3);
    QPushButton *import =
        f->Form->template findChild<QPushButton *>(QStringLiteral("BitBtnR31Import"));
    if (!import)
      return {{[] {}}, [] { return false; }};
    return {{[import] { import->click(); },
             [f, folders] {
               folders();
               f->Form->List31->Store().Clear();
             }},
            [f, Persons] { return f->Form->List31->Store().Count() == Persons; }};
  }
  f->Editor = std::make_unique<TFormRazdel2>(&g);
  f->Editor->Year = year;
  f->Editor->Period = "12";
  f->Editor->ComboBoxR2KodTarif->setCurrentIndex(0);
  return {{[f] { f->Editor->BitBtnImportClick(); }, folders},
          [f, Persons] { return f->Editor->Cell("260", "k3") == std::to_string(Persons); }};
}

} // namespace pfrbench
