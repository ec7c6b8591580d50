// The repeated-group store over 10,000 persons, loaded from and saved to a real record file,
// beside the plainest way of keeping the same values: one line per person in a flat file.
// Prints how many times the baseline's time each step takes, against its goal: the median of five
// groups of rounds or more each, the four steps timed by turns.
#include "forms/common/RowStore.h"
#include "framework/storage/LxBase.h"
#include "testkit/BenchGoal.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Persons = 10000;
constexpr int Rounds = 5;

const TRowGroup Group{.Keys = {{"R5_Ф"}, {"R5_И"}, {"R5_О"}, {"R5_С"}, {"R5_У"}, {"R5_у"}}};

std::vector<std::string> PersonOf(int i) {
  const std::string n = std::to_string(i);
  return {"Фамилия" + n, "Имя" + n, "Отчество" + n, "112-233-" + n, n + ".00", n + ".50"};
}

void Print(const char *Name, const benchgoal::TTime &Time, const benchgoal::TTime &Baseline,
           double Goal) {
  benchgoal::Goal(Name, benchgoal::Ratio(Time, Baseline), Goal);
}

} // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("RowStoreBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string recordFile = (folder / "Main.LXB").string();
  const std::string flatFile = (folder / "Persons.txt").string();

  TRowStore store(Group);
  for (int i = 0; i < Persons; ++i)
    store.Add(PersonOf(i));
  {
    TLxBase base;
    base.FileNameSet(recordFile);
    if (!base.BaseCreate() || !base.BaseOpen())
      return 1;
    base.ItemAdd("К", "Код");
    base.Append();
    base.ItemsClear();
    base.ItemAdd("Н", "Основные");
    store.Save(base);
    base.Append();
    base.BaseClose();
  }

  // The store: the record read, the group loaded, saved and the record written back. The
  // baseline: the same values as tab-separated lines, written before they are read. The four
  // by turns, each save writing the same values again.
  TLxBase base;
  base.FileNameSet(recordFile);
  std::vector<std::vector<std::string>> flat;
  const auto before = std::filesystem::file_size(recordFile);
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(
      {{.Work =
            [&] {
              base.BaseOpen();
              base.RecordGo(2);
              base.View();
              store.Load(base);
              base.BaseClose();
            }},
       {.Work =
            [&] {
              base.BaseOpen();
              base.RecordGo(2);
              base.Edit();
              store.Save(base);
              base.Update();
              base.BaseClose();
            },
        .Setup = [&] { benchgoal::FileSettled(recordFile); }},
       {.Work =
            [&] {
              std::ofstream out(flatFile, std::ios::binary | std::ios::trunc);
              for (int row = 0; row < store.Count(); ++row) {
                const std::vector<std::string> values = store.Row(row);
                for (size_t k = 0; k < values.size(); ++k)
                  out << (k ? "\t" : "") << values[k];
                out << "\r\n";
              }
            },
        .Setup = [&] { benchgoal::FileSettled(flatFile); }},
       {.Work =
            [&] {
              flat.clear();
              std::ifstream in(flatFile, std::ios::binary);
              std::string line;
              while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r')
                  line.pop_back();
                std::vector<std::string> values;
                std::istringstream fields(line);
                std::string value;
                while (std::getline(fields, value, '\t'))
                  values.push_back(value);
                flat.push_back(std::move(values));
              }
            }}},
      Rounds);
  const benchgoal::TTime &storeLoad = best[0], &storeSave = best[1], &flatSave = best[2],
                         &flatLoad = best[3];
  std::printf("record file %ju bytes before the rounds, %ju after; load %.2f ms, save %.2f ms, "
              "flat write %.2f ms, flat read %.2f ms\n",
              std::uintmax_t(before), std::uintmax_t(std::filesystem::file_size(recordFile)),
              storeLoad.Median * 1e3, storeSave.Median * 1e3, flatSave.Median * 1e3,
              flatLoad.Median * 1e3);
  if (store.Count() != Persons)
    return 1;
  if (int(flat.size()) != Persons)
    return 1;

  Print("store load over flat read", storeLoad, flatLoad, 5);
  Print("store save over flat write", storeSave, flatSave, 5);
  std::filesystem::remove_all(folder);
  return 0;
}
