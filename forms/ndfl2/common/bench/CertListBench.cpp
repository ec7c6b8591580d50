// The certificate list over 10,000 certificates of two rates each: the list loaded from
// People.LXB and the certificates renumbered in the order shown, beside the plainest work on
// the same file: every record read, and every record rewritten once in one pass.
// Every step, the file made anew before each load, is timed by turns with the others, each the
// median of five groups of rounds or more. Prints how many times the baseline's time each step
// takes, the renumbering against its goal.
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "framework/storage/LxBase.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Certificates = 10000;

const ndfl2::TP050Dictionary Dictionary = {{"ФН", "Номер справки"}, {"ФФ", "Фамилия"}};

void Print(const char *Name, double Time, double Baseline) {
  std::printf("%s: %.2fx\n", Name, Baseline > 0 ? Time / Baseline : 0.0);
}

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("CertListBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "People.LXB").string();
  if (!BenchCertificatesMake(file, Certificates))
    return 1;

  QWidget panel;
  ndfl2::TP050View view(&panel, Dictionary, nullptr);
  view.Use().FileNameSet(file);
  view.ColumnsDefine();
  std::vector<std::string> codes;
  TLxBase base;
  base.FileNameSet(file);
  // Each round loads the file made anew (the renumbering of the round before put back), walks
  // and renumbers it, one chain: a renumbering run without its load would renumber the file the
  // round before renumbered. The baselines, the records read one after the other and rewritten
  // in one pass, take their turns in the same rounds.
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns({
      {.Work = [&] { view.ListLoad(false, false, false, false); },
       .Setup =
           [&] {
             std::filesystem::remove(file);
             BenchCertificatesMake(file, Certificates);
           },
       .Chain = 0},
      {.Work = [&] { codes = ndfl2::CertificatesInOrder(view); }, .Chain = 0},
      {.Work = [&] { ndfl2::CertificatesRenumber(view.Use(), codes, 1, false, nullptr); }, .Chain = 0},
      {.Work = [&] { BenchRecordsWalk(file); }},
      {.Work =
           [&] {
             base.BaseOpen();
             for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
               if (base.Edit()) {
                 base.FieldSet("ФН", base.FieldGet("ФН", ""));
                 base.Update();
               }
             base.BaseClose();
           }},
  });
  if (view.ItemCode.Count() != 2 * Certificates || int(codes.size()) != Certificates)
    return 1;
  const benchgoal::TTime &load = t[0], &walk = t[1], &renumber = t[2], &read = t[3],
                         &rewrite = t[4];
  Print("list load / records read", load, read);
  Print("walk in display order / records read", walk, read);
  benchgoal::Goal("2-NDFL renumbering / records rewritten", benchgoal::Ratio(renumber, rewrite), 5);
  std::filesystem::remove_all(folder);
  return 0;
}
