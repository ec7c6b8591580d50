#pragma once
// What the catalogues' AddCard benchmarks share: the card files of 2,000 and
// 20,000 cards written in one pass (their index built as the store builds it), one read of
// the file's bytes, and the run of adds through the built module into each, with the goals:
// an add at 20,000 cards beside one read of the file, and beside an add at 2,000. Both files
// are made up front; the adds into each and the reads of each are timed by turns over a few
// rounds, each round's adds into the file as the fixture left it.
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/BenchGoal.h"
#include "testkit/FolderShot.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace catalogbench {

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
inline void FileRead(const std::string &File) {
  TLxFile file;
  file.FileNameSet(File);
  file.OpenRead();
  file.StrRead(int(file.Size()));
  file.Close();
}

// The module under test: Load loads it and points it at File (false when it cannot be
// loaded), Add adds the card of N, Unload lets it go. Prepare makes what the module needs beside
// its card file, once for each file. Append writes the cards more (the organisations' cards by
// default); FileName is the card file's name in the run's folder. Growth is how much an add may
// cost more at 20,000 cards than at 2,000, 1 for an add that costs the same in any file. Base is
// what one add is set against at 20,000 cards (one read of the file's bytes by default), named
// BaseName, with its goal BaseGoal. Adds is how many adds are timed in each file in a round;
// Rounds how many rounds.
struct TAddModule {
  std::function<bool(const std::string &File)> Load;
  std::function<bool(int N)> Add;
  std::function<void()> Unload;
  std::function<bool(const std::string &File)> Prepare = nullptr;
  std::function<bool(const std::string &File, int Count)> Append = nullptr;
  std::string FileName = "Firm.LXB";
  double Growth = 1;
  std::function<void(const std::string &File)> Base = nullptr;
  std::string BaseName = "one read of the file";
  double BaseGoal = 5;
  int Adds = 500;
  int Rounds = 5;
};

// One size's run folder, and it as its fixture left it, so that a round's adds can be undone.
struct TFixture {
  std::string Folder, File, ShotFolder;
  int Cards = 0;
  TFolderShot Shot;
};

// The module's first add makes the file, the cards are written behind its back, and the folder
// is taken as it stands.
inline bool FixtureMake(TAddModule &Module, TFixture &Fixture) {
  if (Module.Prepare && !Module.Prepare(Fixture.File))
    return false;
  if (!Module.Load(Fixture.File)) {
    std::fprintf(stderr, "the module could not be loaded\n");
    return false;
  }
  const bool ok = Module.Add(0) && (Module.Append ? Module.Append(Fixture.File, Fixture.Cards - 1)
                                                  : CardsAppend(Fixture.File, Fixture.Cards - 1));
  Module.Unload();
  if (!ok)
    return false;
  Fixture.Shot = TFolderShot(Fixture.Folder, Fixture.ShotFolder);
  return true;
}

// Both sizes and the goal lines, each named after Module.
inline int Main(int argc, char **argv, const std::string &Name, TAddModule &Module) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (Name + "AddBench." + std::to_string(::getpid()));
  TFixture fixtures[2];
  const int sizes[2] = {2000, 20000};
  for (int i = 0; i < 2; ++i) {
    const std::filesystem::path run = folder / std::to_string(sizes[i]);
    std::filesystem::create_directories(run / "log");
    TFixture &f = fixtures[i];
    f.Folder = run.string();
    f.File = (run / Module.FileName).string();
    f.ShotFolder = (folder / (std::to_string(sizes[i]) + ".shot")).string();
    f.Cards = sizes[i];
    if (!FixtureMake(Module, f)) {
      std::fprintf(stderr, "%d cards: the fixture could not be made\n", sizes[i]);
      std::filesystem::remove_all(folder);
      return 1;
    }
  }
  // Each round loads the module on the file put back, and its first add, which reads the file
  // and its index, is left out of the adds timed.
  bool loaded = false, failed[2] = {false, false};
  std::vector<benchgoal::TStep> steps;
  for (int i = 0; i < 2; ++i) {
    const TFixture &f = fixtures[i];
    steps.push_back({.Work =
                         [&, i] {
                           int added = 0;
                           for (int n = 1; loaded && n <= Module.Adds; ++n)
                             added += Module.Add(n) ? 1 : 0;
                           failed[i] = failed[i] || added != Module.Adds;
                         },
                     .Setup =
                         [&] {
                           if (loaded)
                             Module.Unload();
                           f.Shot.Restore();
                           loaded = Module.Load(f.File);
                           loaded = loaded && Module.Add(-1);
                         }});
    steps.push_back({.Work = [&] { Module.Base ? Module.Base(f.File) : FileRead(f.File); }});
  }
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps, Module.Rounds);
  if (loaded)
    Module.Unload();
  std::filesystem::remove_all(folder);
  for (int i = 0; i < 2; ++i)
    if (failed[i])
      std::fprintf(stderr, "%d cards: the adds did not all succeed\n", sizes[i]);
    else
      std::printf("%6d cards: %.3f ms an add, %.3f ms %s\n", sizes[i],
                  best[size_t(2 * i)].Median / Module.Adds * 1e3,
                  best[size_t(2 * i + 1)].Median * 1e3, Module.BaseName.c_str());
  if (failed[0] || failed[1])
    return 1;
  const benchgoal::TTime add[2] = {best[0] / double(Module.Adds), best[2] / double(Module.Adds)};
  benchgoal::Goal(Name + " AddCard into 20000 cards over " + Module.BaseName,
                  benchgoal::Ratio(add[1], best[3]), Module.BaseGoal);
  benchgoal::Linear(Name + " AddCard into 20000 cards over into 2000", add[1], add[0],
                    Module.Growth);
  return 0;
}

} // namespace catalogbench
