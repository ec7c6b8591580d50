// The automatic add of the built Orgs08a module ("AddCard", as the imports call it) into card
// files of 2,000 and 20,000 cards: each add's time beside one read of the file's bytes, and the
// add at 20,000 beside the add at 2,000, which stays level when an add costs the same in any
// file. The files are written in one pass (their index built as the store builds it), then
// the module adds a run of cards into each.
#include "framework/modules/DllOrgs08a.h"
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

namespace {

using TAddCard = TLxBool (*)(int32_t, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, const char *,
                             char *, int32_t *);

constexpr int Adds = 500;

double Seconds(const std::function<void()> &Work, int Runs = 1) {
  return benchgoal::BestSeconds(Work, Runs);
}

// Count cards more after what the module's first add left, as the automatic add writes them,
// and the file's index built anew.
bool CardsAppend(const std::string &File, int Count) {
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return false;
  bool ok = true;
  for (int i = 1; i <= Count && ok; ++i) {
    const std::string code = StrOfInt(1000000 + i);
    base.ItemsClear();
    const std::pair<const char *, std::string> items[] = {{"К", code},
                                                          {"Н", "ООО Фирма " + code},
                                                          {"Тип", "0"},
                                                          {"ЮН", "ООО Фирма " + code},
                                                          {"ИНН", "7701234567"},
                                                          {"КПП", "770101001"},
                                                          {"ОГРН", "1027700000001"},
                                                          {"ДН", "1"},
                                                          {"П", " "}};
    for (const auto &[key, value] : items)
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
double FileRead(const std::string &File) {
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

TTimes Run(const std::string &Folder, int Cards) {
  TTimes t;
  const std::string file = Folder + "/Firm.LXB";
  TDllOrgs08a orgs;
  orgs.Candidates = {TreeFolder() + "Tolm/Dll/Orgs08a.dll"};
  if (!orgs.LoadQuiet()) {
    std::fprintf(stderr, "Orgs08a could not be loaded\n");
    t.Failed = true;
    return t;
  }
  orgs.FileMainLxBSet(file);
  auto add = orgs.Entry<TAddCard>("AddCard");
  const auto addOne = [&](int N) {
    const std::string name = "ООО Новая " + StrOfInt(N);
    TLxBuf buf("", 1024);
    return add && add(orgs.Clone(), "", "0", name.c_str(), "", "", "", "7701234567", "770101001",
                      "1027700000001", buf.Data(), buf.Len());
  };
  // The cards written behind the module's back change the file, so its next add reads the
  // index again, once for the run: that add is left out of the adds timed.
  t.Failed = orgs.Alarm() != 1 || !addOne(0) || !CardsAppend(file, Cards - 1) || !addOne(-1);
  if (!t.Failed) {
    int added = 0;
    t.Add = Seconds([&] {
              for (int i = 1; i <= Adds; ++i)
                added += addOne(i) ? 1 : 0;
            }) /
            Adds;
    t.Failed = added != Adds;
    t.Read = FileRead(file);
  }
  orgs.Retreat();
  if (t.Failed)
    std::fprintf(stderr, "%d cards: the adds did not all succeed\n", Cards);
  else
    std::printf("%6d cards: %.3f ms an add, %.3f ms a read of the file\n", Cards, t.Add * 1e3,
                t.Read * 1e3);
  return t;
}

} // namespace

int main(int argc, char **argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("Orgs08aAddBench." + std::to_string(::getpid()));
  TTimes times[2];
  const int sizes[2] = {2000, 20000};
  for (int i = 0; i < 2; ++i) {
    const std::filesystem::path run = folder / std::to_string(sizes[i]);
    std::filesystem::create_directories(run / "log");
    times[i] = Run(run.string(), sizes[i]);
  }
  std::filesystem::remove_all(folder);
  if (times[0].Failed || times[1].Failed)
    return 1;
  benchgoal::Goal("AddCard into 20000 cards over one read of the file",
                  benchgoal::Ratio(times[1].Add, times[1].Read), 5);
  benchgoal::Linear("AddCard into 20000 cards over into 2000", times[1].Add, times[0].Add, 1);
  return 0;
}
