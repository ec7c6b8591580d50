// The 2013 personal records over one SZV-6-4 pack: persons imported as the "Импорт" button
// imports them (the person picker shown with every person marked, each card read through it,
// the automatic job adding it from the payroll cards) against a VozPf.LXB of 50 rows; the pack,
// with 200 cards more, split into packs of 200 by the register's split button, every pack's
// totals refreshed through its person list, and the packs merged back into one by the merge
// button, every deletion confirmed; the split and the merge each move as many cards as were
// imported. Each stage runs at 10,000 persons and at 1,000, both sizes' folders laid first
// and every stage of both by turns, at least three groups of rounds, the register and its
// empty pack made anew before each import; prints each stage's median time at 10,000 over its
// time at 1,000 (near 10 when it grows with the persons, near 100 with their square) and the
// share of the import the VozPf.LXB lookups take alone. A first argument sets the persons in place
// of 10,000.
#include "forms/pfr-records/common/packs/PacksKard.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "platform/prompt/Prompt.h"
#include "testkit/BenchGoal.h"
#include "testkit/BenchPicker.h"

#include <QApplication>
#include <QPushButton>
#include <array>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>

namespace pfrlegacy::bench {
namespace {

enum { sImport, sSplit, sRefresh, sMerge, sVozPf, sStages };
constexpr std::array<const char *, sStages> StageNames = {"import", "split", "refresh", "merge",
                                                          "VozPf lookups"};

// A VozPf.LXB of 50 rows: 49 of other tariffs before the one the persons pay by.
void VozPfMake(const std::string &File) {
  std::vector<TFixtureItems> rows;
  for (int i = 0; i < 49; ++i)
    rows.push_back({{"ПРД", "9" + std::to_string(i)}, {"СХВ", "10"}, {"НАК", "0"}});
  rows.push_back(
      {{"РНЧ", "1967"}, {"МИНС", "0"}, {"МАКС", "0"}, {"ПРД", "01"}, {"СХВ", "16"}, {"НАК", "6"}});
  ForeignFileMake(File, rows);
}

// One size's road: the persons and the VozPf.LXB laid once; before each import the register
// and its window are made anew over one empty pack, and the later stages take the pack as the
// stage before left it: the import's cards and 200 more split, the split packs refreshed and
// merged back.
struct TRoad {
  int Persons = 0;
  test::TWindowEdition Ed;
  TProductsRoot Root;
  std::string VozPf;
  TImportPersons Import;
  std::unique_ptr<pfrpacks::TPacksKard> Kard;
  std::unique_ptr<TNovaUse> Use;
  std::unique_ptr<TImportList> List;
  size_t Packs = 0;
  bool Merged = false, Failed = false;

  explicit TRoad(int InPersons) : Persons(InPersons), Root(Ed.PathJob() + "Root", {"2013"}) {
    EditionSet(Ed);
    Ed.Ordel = Root.DataOf("Ordel");
    Ed.Vesk10 = Root.DataOf("Vesk10");
    VozPf = Ed.PathSystem() + "VozPf.LXB";
    VozPfMake(VozPf);
    Import = ImportPersonsMake(Root, "2013", Persons);
  }
  ~TRoad() { Close(); }
  // The 2013 edition's tables.
  static void EditionSet(test::TWindowEdition &E) {
    E.Values.ReportYearSet("2013");
    E.Values.ReportPeriodSet("3");
    E.Values.ReportRegNumber = "087-001-000001";
    E.Rules.PreviousFromJanuary = true;
    E.Rules.InitialPacks = true;
    E.BaseLimit = pfr::PensionBaseLimit2013;
    E.TariffCheck = pfr::TariffOfCategoryCheck2013;
    E.Rates = FindRatesOfCategory;
    E.Rules.NumRules = NumRulesDigitsSigned;
  }
  void Close() {
    List.reset();
    Use.reset();
    Kard.reset();
  }
  bool Fail(const char *What) {
    std::fprintf(stderr, "%d persons: %s\n", Persons, What);
    Failed = true;
    return false;
  }
  // The merge of the round before gave back one pack of the import's cards and 200 more.
  void MergeCheck() {
    if (!Merged)
      return;
    Merged = false;
    PromptHandlerSet({});
    TNovaUse merged;
    merged.FileNameSet(PackFileName(Ed, "00001"));
    if (Packs != size_t(Persons + 399) / 200 || merged.CardCountGet() != Persons + 200) {
      std::fprintf(stderr, "%zu packs split, %d persons merged back, not %d\n", Packs,
                   merged.CardCountGet(), Persons + 200);
      Failed = true;
    }
  }

  // The register of one pack, its person file empty, and the import into it as its person
  // list hands it to the job.
  void ImportPrepare() {
    MergeCheck();
    Close();
    for (int p = 1; OsFileExists(PackFileName(Ed, pfr::PackNumberFormat(p))); ++p)
      std::filesystem::remove(PackFileName(Ed, pfr::PackNumberFormat(p)));
    std::filesystem::remove(Ed.PathJob() + "Pachki.LXB");
    Kard = std::make_unique<pfrpacks::TPacksKard>(Ed);
    TKardUse &pachki = *Kard->View->Use;
    pachki.FileNameSet(Ed.PathJob() + "Pachki.LXB");
    int32_t kind = -1;
    std::string code;
    PackRecordAdd(pachki, kind, code,
                  {.Pach = "00001",
                   .Kat = "НР",
                   .Frm = "СЗВ-6-4",
                   .Svd = "исходные",
                   .God = "2013",
                   .Per = "3",
                   .Dgv = "трудовой"});
    Ed.Values.PackNumberMax = "1";
    Use = std::make_unique<TNovaUse>();
    Use->FileNameSet(PackFileName(Ed, "00001"));
    Use->BaseControl(true, true, true);
    Use->PackContract = "трудовой";
    List = std::make_unique<TImportList>(*Use, Ed, "2013", "3");
  }
  void ImportRun() { PersonsImport({List->View, List->Job, "НР", "исходные", "", nullptr}); }

  // The lookups the import makes, three months a person, alone.
  void VozPfRun() {
    std::string insurance, funded;
    const TVozPfHold rates(VozPf); // as the import holds it
    for (int i = 0; i < Persons * 3; ++i)
      VozPfContrib(VozPf, "20130101", "1980", "30000.00", "01", insurance, funded);
  }

  // 200 cards more, copies of the first ones, so that the split and the merge each move as
  // many cards as were imported; the register shows the pack's count as its person list left
  // it, the pack selected.
  void SplitPrepare() {
    if (Use->CardCountGet() != Persons) {
      std::fprintf(stderr, "%d persons imported, not %d\n", Use->CardCountGet(), Persons);
      Failed = true;
      return;
    }
    TLxBase from;
    from.FileNameSet(Use->FileName());
    bool ok = from.BaseOpen() && from.RecordGo(Use->SysRecordCount);
    std::deque<TLxBInfo> first; // the cards cannot be moved
    for (int i = 0; ok && i < 200 && from.RecordNext(); ++i)
      if ((ok = from.View()))
        first.emplace_back().ItemsCopyFrom(from);
    for (TLxBInfo &card : first)
      ok = ok && (from.ItemsCopyFrom(card), from.Append());
    from.BaseClose();
    if (!ok || Use->CardCountGet() != Persons + 200) {
      Fail("the 200 more cards were not written");
      return;
    }
    if (!Kard->ListReload() || Kard->View->ItemCode.Count() != 1) {
      Fail("the register could not be read");
      return;
    }
    Kard->PacksRefresh();
    Kard->View->RowSelect(0);
    if (!Kard->BitBtnSplit200->isEnabled())
      Fail("the split is not offered");
  }
  // A failed stage leaves the stages after it nothing to do.
  void SplitRun() {
    if (!Failed)
      Kard->BitBtnSplit200->click();
  }
  void RefreshPrepare() {
    if (!Failed && !Kard->ListReload())
      Fail("the register could not be read");
  }
  void RefreshRun() {
    if (!Failed)
      Kard->PacksRefresh();
  }
  // The merge through its button: every pack's deletion is confirmed.
  void MergePrepare() {
    if (Failed)
      return;
    Packs = size_t(Kard->View->ItemCode.Count());
    PromptHandlerSet([](const TPromptCall &) { return mrOK; });
    if (!Kard->BitBtnMerge->isEnabled())
      Fail("the merge is not offered");
  }
  void MergeRun() {
    if (Failed)
      return;
    Kard->BitBtnMerge->click();
    Merged = true;
  }
};

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  TRoad full(n), tenth(n / 10);
  // The stages in StageNames' order, both sizes by turns; a round at 10,000 persons takes
  // seconds: at least three groups.
  std::vector<benchgoal::TStep> steps;
  // Each size's stages are one chain: a stage takes the pack the stage before left.
  for (TRoad *road : {&full, &tenth}) {
    const int chain = road == &full ? 0 : 1;
    steps.push_back({[road] { road->ImportRun(); }, [road] { road->ImportPrepare(); }, chain});
    steps.push_back({[road] { road->SplitRun(); }, [road] { road->SplitPrepare(); }, chain});
    steps.push_back({[road] { road->RefreshRun(); }, [road] { road->RefreshPrepare(); }, chain});
    steps.push_back({[road] { road->MergeRun(); }, [road] { road->MergePrepare(); }, chain});
    steps.push_back({[road] { road->VozPfRun(); }});
  }
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps, 3);
  full.MergeCheck();
  tenth.MergeCheck();
  if (full.Failed || tenth.Failed) {
    std::printf("failed: no ratios\n");
    return 1;
  }
  for (int s = 0; s < sStages; ++s) {
    const std::string name = std::string(StageNames[size_t(s)]) + " of " + std::to_string(n) +
                             " persons over " + std::to_string(n / 10);
    benchgoal::Linear(name, best[size_t(s)], best[sStages + size_t(s)], 10);
  }
  std::printf("VozPf lookups over the import, %d persons: %.2f\n", n,
              Ratio(best[sVozPf], best[sImport]).Value);
  return 0;
}
