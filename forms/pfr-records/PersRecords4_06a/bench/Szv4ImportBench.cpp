// The import of an SZV-4 pack and the split by 200, at 1,000 and 10,000 persons, each through
// its button: the import's person picker over a personnel card file shown and every person
// marked, each card then read through the picker and added against a DedUzav.LXB of as many
// records; the pack list's split of a pack of those cards and 200 more, which moves as many
// cards as were imported into packs of 200. Both sizes' folders are laid first; the reading
// of the import's two input files, the import and the split of both sizes then run by turns,
// five rounds, the person list opened anew over an empty person file before each import and
// the pack list over pack 2 laid anew before each split. Prints each step's median time and its
// time per card, then the goals: the import of 10,000 against reading its two input files,
// and each step at 10,000 over 1,000.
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
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "testkit/BenchGoal.h"
#include "testkit/BenchPicker.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace persrecords4_06a;
double Print(int Count, const char *Name, double Time) {
  std::printf("%6d cards %-10s %8.3f s %10.1f us/card\n", Count, Name, Time, Time * 1e6 / Count);
  return Time;
}

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

// One size's folder: the personnel cards and the DedUzav.LXB the import reads, the pack's
// person list opened anew over an empty person file before each import, and the pack list
// opened anew over pack 2 (the imported cards and 200 more) before each split.
struct TFixture {
  int Count = 0;
  std::string Folder;
  TProductsRoot Root;
  TDocValues Values;
  std::unique_ptr<TLxBUse> Ini;
  std::unique_ptr<pfrrecords::TFormRekv> Rekv;
  std::unique_ptr<TSzv4Doc> Doc;
  std::unique_ptr<TSpisUse> Use;
  std::unique_ptr<QWidget> Panel;
  std::unique_ptr<pfrrecords::TKardView> View;
  std::unique_ptr<TFormSpis> List;
  std::unique_ptr<TFormKard> Packs;
  bool Alarmed = false; // the pack register held for the pack list
  int Added = 0;

  TFixture(const std::string &InFolder, int InCount)
      : Count(InCount), Folder(InFolder), Root(Folder + "/", {"2009"}, {"Ordel", "Pomvar"}) {
    std::vector<TFixtureItems> cards;
    std::vector<TFundsPerson> funds;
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
    }
    PersonnelMainMake(Root.YearFolder("Ordel", "2009") + "Main.LXB", cards);
    DedUzavMake(Root.YearFolder("Pomvar", "2009") + "DedUzav.LXB", funds, TMonthKey::Bare);
  }
  ~TFixture() { Close(); }

  void Read() {
    TPersonnelCards staff(Root.YearFolder("Ordel", "2009") + "Main.LXB");
    staff.Load();
    TDedUzavFile(Root.YearFolder("Pomvar", "2009") + "DedUzav.LXB")
        .ForEachPerson([](const TDedUzavPerson &) { return true; });
  }
  void Close() {
    Packs.reset();
    if (Alarmed)
      KardUseRetreat();
    Alarmed = false;
    List.reset();
    View.reset();
    Panel.reset();
    Use.reset();
    Doc.reset();
    Rekv.reset();
    Ini.reset();
  }
  // The host's folders are this size's.
  void GlobalsSet() {
    THeadVar &g = Host().Globals();
    g.PathSystem = Root.System;
    g.PathJobSet(Folder + "/");
    g.ProductFoldersSet({"Ordel/Data", "Pomvar/Data"});
  }
  // What the "Импорт" button runs: its picker shown over the personnel cards (loaded, every
  // person marked, OK), then each marked card looked up by the picker as the import asks.
  void ImportPrepare() {
    Close();
    GlobalsSet();
    std::filesystem::remove(Folder + "/1Spis.LXB");
    Values = {"", "", "2009", "4", "", "20100115", "1"};
    Ini = pfrrecords::RekvRecordMake();
    Ini->FileNameSet(Folder + "/Rekv.LXB");
    Ini->BaseControl(true, true, true);
    Rekv = std::make_unique<pfrrecords::TFormRekv>(Host(), static_cast<TLxIni &>(*Ini), Values,
                                                   pfrrecords::TRekvEdition{true});
    Doc = std::make_unique<TSzv4Doc>(Host(), *Rekv, Values, "20090101", "20091231");
    Use = std::make_unique<TSpisUse>();
    Use->FileNameSet(Folder + "/1Spis.LXB");
    Use->BaseControl(true, true, true);
    Panel = std::make_unique<QWidget>();
    const pfrrecords::TKardViewEdition edition{
        .Columns = {},
        .Keys = {},
        .EditFormMake = [this] { return new TFormSpisJob(*Doc, *Use); },
        .Totals = false};
    View = std::make_unique<pfrrecords::TKardView>(Panel.get(), edition,
                                                   std::make_unique<TSpisJob>(*Doc));
    static_cast<TSpisJob &>(*View->KardJob).Use = Use.get();
    Doc->PeriodBegin = "20090101";
    Doc->PeriodEnd = "20091231";
    Use->FormSet("СЗВ-4-1");
    List = std::make_unique<TFormSpis>(*Doc, *Use, TPackRow{"1", "НР", "СЗВ-4-1", "ИСХД"});
  }
  void Import() { List->BitBtnImportClick(); }

  // The split through its button in the pack list: pack 2 holds the imported cards and 200
  // more, so that the split moves as many cards as were imported.
  void SplitPrepare() {
    List.reset();
    Packs.reset();
    GlobalsSet();
    Added = Use->CardCountGet();
    for (int pack = 2; OsFileExists(PackFileName(Folder + "/", StrOfInt(pack), "СЗВ-4-1")); ++pack)
      std::filesystem::remove(PackFileName(Folder + "/", StrOfInt(pack), "СЗВ-4-1"));
    std::filesystem::remove(Folder + "/Pachki.LXB");
    const std::string second = PackFileName(Folder + "/", "2", "СЗВ-4-1");
    std::filesystem::copy_file(Use->FileName(), second);
    {
      TLxBase from, to;
      from.FileNameSet(Use->FileName());
      to.FileNameSet(second);
      bool ok = from.BaseOpen() && to.BaseOpen() && from.RecordGo(Use->SysRecordCount);
      for (int i = 0; ok && i < 200 && from.RecordNext(); ++i)
        ok = from.View() && (to.ItemsCopyFrom(from), to.Append());
      from.BaseClose();
      to.BaseClose();
    }
    if (!Alarmed)
      KardUseAlarm();
    Alarmed = true;
    KardUse()->FileNameSet(Folder + "/Pachki.LXB");
    KardUse()->BaseControl(true, true, true);
    int32_t kind = 0;
    std::string code;
    PackRecordAdd(*KardUse(), kind, code, "2", "НР", "СЗВ-4-1", "ИСХД");
    Doc->LastPackNumber() = "2";
    Packs = std::make_unique<TFormKard>(*Doc);
    Packs->ListPrepare();
    Packs->View->RowSelect(0);
  }
  void Split() { Packs->BitBtnSplitClick(); }

  // The cards in the packs the last split made.
  int Moved() {
    Packs.reset();
    int moved = 0;
    for (int pack = 3; OsFileExists(PackFileName(Folder + "/", StrOfInt(pack), "СЗВ-4-1"));
         ++pack) {
      TSpisUse made;
      made.FileNameSet(PackFileName(Folder + "/", StrOfInt(pack), "СЗВ-4-1"));
      moved += made.CardCountGet();
    }
    return moved;
  }
};

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  std::vector<std::unique_ptr<TFixture>> sizes;
  std::vector<std::string> folders;
  std::vector<benchgoal::TStep> steps;
  for (int count : {1000, 10000}) {
    char pattern[] = "/tmp/szv4bench.XXXXXX";
    const char *folder = mkdtemp(pattern);
    if (!folder)
      return 1;
    folders.push_back(folder);
    TFixture &f = *sizes.emplace_back(std::make_unique<TFixture>(folder, count));
    steps.push_back({[&f] { f.Read(); }});
    steps.push_back({[&f] { f.Import(); }, [&f] { f.ImportPrepare(); }});
    steps.push_back({[&f] { f.Split(); }, [&f] { f.SplitPrepare(); }});
  }
  // Read, import, split of each size.
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps);
  for (size_t size = 0; size < sizes.size(); ++size) {
    TFixture &f = *sizes[size];
    Print(f.Count, "read", best[size * 3]);
    Print(f.Added, "import", best[size * 3 + 1]);
    if (f.Added != f.Count)
      std::printf("  %d of %d persons imported\n", f.Added, f.Count);
    const int moved = f.Moved();
    Print(moved, "split", best[size * 3 + 2]);
    if (moved != f.Count)
      std::printf("  %d of %d cards moved\n", moved, f.Count);
  }
  benchgoal::Goal("SZV-4 import of 10000 persons over reading its files",
                  benchgoal::Ratio(best[4], best[3]), 30);
  benchgoal::Linear("SZV-4 import, 10000 persons over 1000", best[4], best[1], 10);
  benchgoal::Linear("SZV-4 split by 200, 10000 cards moved over 1000", best[5], best[2], 10);
  sizes.clear();
  for (const std::string &folder : folders)
    std::filesystem::remove_all(folder);
  return 0;
}
