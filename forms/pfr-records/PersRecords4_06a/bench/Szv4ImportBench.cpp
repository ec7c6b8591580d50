// The import of an SZV-4 pack and the split by 200, at 1,000 and 10,000 persons, each through
// its button: the import's person picker over a personnel card file shown and every person
// marked, each card then read through the picker and added against a DedUzav.LXB of as many
// records; the pack list's split of a pack of those cards and 200 more, which moves as many
// cards as were imported into packs of 200. Prints each step's time and its time per card,
// then the goals: the import of 10,000 against reading its two input files once, and each
// step at 10,000 over 1,000.
#include "forms/common/FundsReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersRecords4_06a/Edition.h"
#include "forms/pfr-records/PersRecords4_06a/PackList.h"
#include "forms/pfr-records/PersRecords4_06a/Packs.h"
#include "forms/pfr-records/PersRecords4_06a/SpisJob.h"
#include "forms/pfr-records/PersRecords4_06a/SpisList.h"
#include "forms/pfr-records/common/older07/KardView07.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "testkit/BenchGoal.h"
#include "testkit/BenchPicker.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace persrecords4_06a;
using TClock = std::chrono::steady_clock;

double Since(TClock::time_point From) {
  return std::chrono::duration<double>(TClock::now() - From).count();
}

double Print(int Count, const char *Name, double Time) {
  std::printf("%6d cards %-10s %8.3f s %10.1f us/card\n", Count, Name, Time, Time * 1e6 / Count);
  return Time;
}

// The import's and the split's times, and the time of reading the import's two files once.
struct TTimes {
  double Import = 0, Split = 0, Read = 0;
};

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

TTimes Run(const std::string &Folder, int Count) {
  TProductsRoot root(Folder + "/", {"2009"}, {"Ordel", "Pomvar"});
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds;
  std::vector<std::string> codes;
  for (int i = 0; i < Count; ++i) {
    const std::string code = StrOfInt(i + 1);
    cards.push_back({{"К", code},
                     {"ФН", code},
                     {"ФФ", "ФАМИЛИЯ" + code},
                     {"ФПФН", "112-233-445 95"},
                     {"С1", "20090101"},
                     {"С2", "20091231"},
                     {"СТ", "РКС"}}); // special data, as an SZV-4-1 pack takes it
    // The funds records in the reverse order, so that a search per person would walk far.
    funds.push_back({.Code = StrOfInt(Count - i),
                     .Tariff = "",
                     .Months = {{"ВС", {"1000"}}},
                     .Groups = {},
                     .Extra = {}});
    codes.push_back(code);
  }
  PersonnelMainMake(root.YearFolder("Ordel", "2009") + "Main.LXB", cards);
  DedUzavMake(root.YearFolder("Pomvar", "2009") + "DedUzav.LXB", funds, TMonthKey::Bare);
  TTimes times;
  TClock::time_point start = TClock::now();
  {
    TPersonnelCards staff(root.YearFolder("Ordel", "2009") + "Main.LXB");
    staff.Load();
    TDedUzavFile(root.YearFolder("Pomvar", "2009") + "DedUzav.LXB")
        .ForEachPerson([](const TDedUzavPerson &) { return true; });
  }
  times.Read = Since(start);

  THeadVar &g = Host().Globals();
  g.PathSystem = root.System;
  g.PathJobSet(Folder + "/");
  g.ProductFoldersSet({"Ordel/Data", "Pomvar/Data"});
  TDocValues values{"", "", "2009", "4", "", "20100115", "1"};
  std::unique_ptr<TLxBUse> ini = pfrrecords::RekvRecordMake();
  ini->FileNameSet(Folder + "/Rekv.LXB");
  ini->BaseControl(true, true, true);
  pfrrecords::TFormRekv rekv(Host(), static_cast<TLxIni &>(*ini), values, {true});
  TSzv4Doc doc{Host(), rekv, values, "20090101", "20091231"};

  TSpisUse use;
  use.FileNameSet(Folder + "/1Spis.LXB");
  use.BaseControl(true, true, true);
  QWidget panel;
  pfrrecords::TKardViewEdition edition;
  edition.EditFormMake = [&doc, &use] { return new TFormSpisJob(doc, use); };
  pfrrecords::TKardView view(&panel, edition, std::make_unique<TSpisJob>(doc));
  auto &job = static_cast<TSpisJob &>(*view.KardJob);
  job.Use = &use;
  // What the "Импорт" button runs: its picker shown over the personnel cards (loaded, every
  // person marked, OK), then each marked card looked up by the picker as the import asks.
  const TPackRow pack{"1", "НР", "СЗВ-4-1", "ИСХД"};
  doc.PeriodBegin = "20090101";
  doc.PeriodEnd = "20091231";
  use.FormSet("СЗВ-4-1");
  int added = 0;
  {
    TFormSpis list(doc, use, pack);
    start = TClock::now();
    list.BitBtnImportClick();
    times.Import = Since(start);
    added = use.CardCountGet();
  }
  Print(added, "import", times.Import);
  if (added != Count)
    std::printf("  %d of %d persons imported\n", added, Count);

  // The split through its button in the pack list: pack 2 holds the imported cards and 200
  // more, so that the split moves as many cards as were imported.
  const std::string second = PackFileName(Folder + "/", "2", "СЗВ-4-1");
  std::filesystem::copy_file(use.FileName(), second);
  {
    TLxBase from, to;
    from.FileNameSet(use.FileName());
    to.FileNameSet(second);
    bool ok = from.BaseOpen() && to.BaseOpen() && from.RecordGo(use.SysRecordCount);
    for (int i = 0; ok && i < 200 && from.RecordNext(); ++i)
      ok = from.View() && (to.ItemsCopyFrom(from), to.Append());
    from.BaseClose();
    to.BaseClose();
  }
  KardUseAlarm();
  KardUse()->FileNameSet(Folder + "/Pachki.LXB");
  KardUse()->BaseControl(true, true, true);
  int32_t kind = 0;
  std::string code;
  PackRecordAdd(*KardUse(), kind, code, "2", "НР", "СЗВ-4-1", "ИСХД");
  doc.LastPackNumber() = "2";
  int moved = 0;
  {
    TFormKard packs(doc);
    packs.ListPrepare();
    packs.View->RowSelect(0);
    start = TClock::now();
    packs.BitBtnSplitClick();
    times.Split = Since(start);
  }
  KardUseRetreat();
  for (int pack = 3; OsFileExists(PackFileName(Folder + "/", StrOfInt(pack), "СЗВ-4-1")); ++pack) {
    TSpisUse made;
    made.FileNameSet(PackFileName(Folder + "/", StrOfInt(pack), "СЗВ-4-1"));
    moved += made.CardCountGet();
  }
  Print(moved, "split", times.Split);
  if (moved != Count)
    std::printf("  %d of %d cards moved\n", moved, Count);
  return times;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  std::vector<TTimes> times;
  // The first run warms up what a program does once (the first window shown), and is dropped.
  for (int count : {1000, 1000, 10000}) {
    char pattern[] = "/tmp/szv4bench.XXXXXX";
    const char *folder = mkdtemp(pattern);
    if (!folder)
      return 1;
    times.push_back(Run(folder, count));
    std::filesystem::remove_all(folder);
  }
  times.erase(times.begin());
  benchgoal::Goal("SZV-4 import of 10000 persons over reading its files",
                  benchgoal::Ratio(times[1].Import, times[1].Read), 30);
  benchgoal::Linear("SZV-4 import, 10000 persons over 1000", times[1].Import, times[0].Import, 10);
  benchgoal::Linear("SZV-4 split by 200, 10000 cards moved over 1000", times[1].Split,
                    times[0].Split, 10);
  return 0;
}
