// The 2013 personal records over one SZV-6-4 pack: persons imported as the "Импорт" button
// imports them (the person picker shown with every person marked, each card read through it,
// the automatic job adding it from the payroll cards) against a VozPf.LXB of 50 rows; the pack,
// with 200 cards more, split into packs of 200 by the register's split button, every pack's
// totals refreshed through its person list, and the packs merged back into one by the merge
// button, every deletion confirmed; the split and the merge each move as many cards as were
// imported. Each stage runs at 10,000 persons and at 1,000; prints each stage's time at 10,000
// over its time at 1,000 (near 10 when it grows with the persons, near 100 with their square)
// and the share of the import the VozPf.LXB lookups take alone. A first argument sets the
// persons in place of 10,000.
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

namespace pfrlegacy::bench {
namespace {

enum { sImport, sSplit, sRefresh, sMerge, sVozPf, sStages };
constexpr std::array<const char *, sStages> StageNames = {"import", "split", "refresh", "merge",
                                                          "VozPf lookups"};
struct TStages {
  std::array<double, sStages> Seconds{};
  bool Failed = false;
};

// A VozPf.LXB of 50 rows: 49 of other tariffs before the one the persons pay by.
void VozPfMake(const std::string &File) {
  std::vector<TFixtureItems> rows;
  for (int i = 0; i < 49; ++i)
    rows.push_back({{"ПРД", "9" + std::to_string(i)}, {"СХВ", "10"}, {"НАК", "0"}});
  rows.push_back(
      {{"РНЧ", "1967"}, {"МИНС", "0"}, {"МАКС", "0"}, {"ПРД", "01"}, {"СХВ", "16"}, {"НАК", "6"}});
  ForeignFileMake(File, rows);
}

TStages Run(int Persons) {
  TStages t;
  test::TWindowEdition ed;
  ed.Values.ReportYearSet("2013");
  ed.Values.ReportPeriodSet("3");
  ed.Values.ReportRegNumber = "087-001-000001";
  // The 2013 edition's tables.
  ed.PreviousFromJanuary = true;
  ed.InitialPacks = true;
  ed.BaseLimit = pfr::PensionBaseLimit2013;
  ed.TariffCheck = pfr::TariffOfCategoryCheck2013;
  ed.Rates = FindRatesOfCategory;
  ed.NumRules = NumRulesDigitsSigned;
  const TProductsRoot root(ed.PathJob() + "Root", {"2013"});
  ed.Ordel = root.DataOf("Ordel");
  ed.Vesk10 = root.DataOf("Vesk10");
  const std::string vozPf = ed.PathSystem() + "VozPf.LXB";
  VozPfMake(vozPf);
  const TImportPersons persons = ImportPersonsMake(root, "2013", Persons);

  pfrpacks::TPacksKard kard(ed);
  TKardUse &pachki = *kard.View->Use;
  pachki.FileNameSet(ed.PathJob() + "Pachki.LXB");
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
  ed.Values.PackNumberMax = "1";

  // The import into the pack's person file, as its person list hands it to the job.
  TNovaUse use;
  use.FileNameSet(PackFileName(ed, "00001"));
  use.BaseControl(true, true, true);
  use.PackContract = "трудовой";
  TImportList list(use, ed, "2013", "3");
  t.Seconds[sImport] = Seconds(
      [&] {
        PersonsImport({list.View, list.Job, "НР", "исходные", "", nullptr});
      },
      1);
  if (use.CardCountGet() != Persons) {
    std::fprintf(stderr, "%d persons imported, not %d\n", use.CardCountGet(), Persons);
    return {.Failed = true};
  }
  // The lookups the import makes, three months a person, alone.
  t.Seconds[sVozPf] = Seconds(
      [&] {
        std::string insurance, funded;
        const TVozPfHold rates(vozPf); // as the import holds it
        for (int i = 0; i < Persons * 3; ++i)
          VozPfContrib(vozPf, "20130101", "1980", "30000.00", "01", insurance, funded);
      },
      1);

  // 200 cards more, copies of the first ones, so that the split and the merge each move as
  // many cards as were imported.
  {
    TLxBase from;
    from.FileNameSet(use.FileName());
    bool ok = from.BaseOpen() && from.RecordGo(use.SysRecordCount);
    std::deque<TLxBInfo> first; // the cards cannot be moved
    for (int i = 0; ok && i < 200 && from.RecordNext(); ++i)
      if ((ok = from.View()))
        first.emplace_back().ItemsCopyFrom(from);
    for (TLxBInfo &card : first)
      ok = ok && (from.ItemsCopyFrom(card), from.Append());
    from.BaseClose();
    if (!ok || use.CardCountGet() != Persons + 200) {
      std::fprintf(stderr, "the 200 more cards were not written\n");
      return {.Failed = true};
    }
  }
  // The split through its button in the pack list, with the pack selected.
  if (!kard.ListReload() || kard.View->ItemCode.Count() != 1) {
    std::fprintf(stderr, "the register could not be read\n");
    return {.Failed = true};
  }
  // The register shows the pack's count as its person list left it.
  kard.PacksRefresh();
  kard.View->RowSelect(0);
  if (!kard.BitBtnSplit200->isEnabled()) {
    std::fprintf(stderr, "the split is not offered for a pack of %d cards\n", Persons + 200);
    return {.Failed = true};
  }
  t.Seconds[sSplit] = Seconds([&] { kard.BitBtnSplit200->click(); }, 1);
  if (!kard.ListReload()) {
    std::fprintf(stderr, "the register could not be read\n");
    return {.Failed = true};
  }
  t.Seconds[sRefresh] = Seconds([&] { kard.PacksRefresh(); }, 1);

  // The merge through its button: every pack's deletion is confirmed.
  const size_t packs = size_t(kard.View->ItemCode.Count());
  PromptHandlerSet([](const TPromptCall &) { return mrOK; });
  if (!kard.BitBtnMerge->isEnabled()) {
    std::fprintf(stderr, "the merge is not offered\n");
    return {.Failed = true};
  }
  t.Seconds[sMerge] = Seconds([&] { kard.BitBtnMerge->click(); }, 1);
  PromptHandlerSet({});
  TNovaUse merged;
  merged.FileNameSet(PackFileName(ed, "00001"));
  if (packs != size_t(Persons + 399) / 200 || merged.CardCountGet() != Persons + 200) {
    std::fprintf(stderr, "%zu packs split, %d persons merged back, not %d\n", packs,
                 merged.CardCountGet(), Persons + 200);
    return {.Failed = true};
  }
  return t;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  const TStages full = Run(n), tenth = Run(n / 10);
  if (full.Failed || tenth.Failed) {
    std::printf("failed: no ratios\n");
    return 1;
  }
  for (int s = 0; s < sStages; ++s) {
    const std::string name = std::string(StageNames[size_t(s)]) + " of " + std::to_string(n) +
                             " persons over " + std::to_string(n / 10);
    benchgoal::Linear(name, full.Seconds[size_t(s)], tenth.Seconds[size_t(s)], 10);
  }
  std::printf("VozPf lookups over the import, %d persons: %.2f\n", n,
              Ratio(full.Seconds[sVozPf], full.Seconds[sImport]));
  return 0;
}
