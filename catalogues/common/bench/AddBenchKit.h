#pragma once
// What the catalogues' AddCard benchmarks share: the card files of 2,000 and
// 20,000 cards written in one pass (their index built as the store builds it), one read of
// the file's bytes, and the run of adds through the built module into each, with the goals:
// an add at 20,000 cards beside one read of the file, and beside an add at 2,000.
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/BenchGoal.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace catalogbench {

inline double Seconds(const std::function<void()> &Work, int Runs = 1) {
  return benchgoal::BestSeconds(Work, Runs);
}

// The items of card Code of an organisations card file, as the automatic add writes them.
using TBenchItems = std::vector<std::pair<std::string, std::string>>;
inline TBenchItems FirmItems(const std::string &Code) {
  return {{"К", Code},
          {"Н", "ООО Фирма " + Code},
          {"Тип", "0"},
          {"ЮН", "ООО Фирма " + Code},
          {"ИНН", "7701234567"},
          {"КПП", "770101001"},
          {"ОГРН", "1027700000001"},
          {"ДН", "1"},
          {"П", " "}};
}

// Count cards more after what the module's first add left, each of ItemsOf its code, and the
// file's index built anew.
inline bool
CardsAppend(const std::string &File, int Count,
            const std::function<TBenchItems(const std::string &Code)> &ItemsOf = FirmItems) {
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return false;
  bool ok = true;
  for (int i = 1; i <= Count && ok; ++i) {
    base.ItemsClear();
    for (const auto &[key, value] : ItemsOf(StrOfInt(1000000 + i)))
      base.FieldSet(key, value);
    base.ItemsGroup();
    ok = base.Append();
  }
  TLxIndUs index;
  index.BaseNameSet(File);
  ok = ok && base.RecordGo(1) && index.IndxBuild(base);
  return base.BaseClose() && ok;
}

// The file's bytes read once, the least any add that looked at every card would cost.
inline double FileRead(const std::string &File) {
  return Seconds(
      [&] {
        TLxFile file;
        file.FileNameSet(File);
        file.OpenRead();
        file.StrRead(int(file.Size()));
        file.Close();
      },
      3);
}

struct TTimes {
  double Add = 0, Read = 0;
  bool Failed = false;
};

// The module under test: Load loads it and points it at File (false when it cannot be
// loaded), Add adds the card of N, Unload lets it go. Append writes the cards more (the
// organisations' cards by default); FileName is the card file's name in the run's folder.
// Growth is how much an add may cost more at 20,000 cards than at 2,000, 1 for an add that
// costs the same in any file. Base is what one add is set against at 20,000 cards (one read
// of the file's bytes by default), named BaseName, with its goal BaseGoal. Adds is how many adds
// are timed in each file.
struct TAddModule {
  std::function<bool(const std::string &File)> Load;
  std::function<bool(int N)> Add;
  std::function<void()> Unload;
  std::function<bool(const std::string &File, int Count)> Append = nullptr;
  std::string FileName = "Firm.LXB";
  double Growth = 1;
  std::function<double(const std::string &File)> Base = nullptr;
  std::string BaseName = "one read of the file";
  double BaseGoal = 5;
  int Adds = 500;
};

inline TTimes Run(TAddModule &Module, const std::string &Folder, int Cards) {
  TTimes t;
  const std::string file = Folder + "/" + Module.FileName;
  if (!Module.Load(file)) {
    std::fprintf(stderr, "the module could not be loaded\n");
    t.Failed = true;
    return t;
  }
  // The cards written behind the module's back change the file, so its next add reads the
  // index again, once for the run: that add is left out of the adds timed.
  t.Failed = !Module.Add(0) ||
             !(Module.Append ? Module.Append(file, Cards - 1) : CardsAppend(file, Cards - 1)) ||
             !Module.Add(-1);
  if (!t.Failed) {
    int added = 0;
    t.Add = Seconds([&] {
              for (int i = 1; i <= Module.Adds; ++i)
                added += Module.Add(i) ? 1 : 0;
            }) /
            Module.Adds;
    t.Failed = added != Module.Adds;
    t.Read = Module.Base ? Module.Base(file) : FileRead(file);
  }
  Module.Unload();
  if (t.Failed)
    std::fprintf(stderr, "%d cards: the adds did not all succeed\n", Cards);
  else
    std::printf("%6d cards: %.3f ms an add, %.3f ms %s\n", Cards, t.Add * 1e3, t.Read * 1e3,
                Module.BaseName.c_str());
  return t;
}

// Both runs and the goal lines, each named after Module.
inline int Main(int argc, char **argv, const std::string &Name, TAddModule &Module) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (Name + "AddBench." + std::to_string(::getpid()));
  TTimes times[2];
  const int sizes[2] = {2000, 20000};
  for (int i = 0; i < 2; ++i) {
    const std::filesystem::path run = folder / std::to_string(sizes[i]);
    std::filesystem::create_directories(run / "log");
    times[i] = Run(Module, run.string(), sizes[i]);
  }
  std::filesystem::remove_all(folder);
  if (times[0].Failed || times[1].Failed)
    return 1;
  benchgoal::Goal(Name + " AddCard into 20000 cards over " + Module.BaseName,
                  benchgoal::Ratio(times[1].Add, times[1].Read), Module.BaseGoal);
  benchgoal::Linear(Name + " AddCard into 20000 cards over into 2000", times[1].Add, times[0].Add,
                    Module.Growth);
  return 0;
}

} // namespace catalogbench
