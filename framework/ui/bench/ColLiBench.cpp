// Load, sort and scroll of a column list of 100,000 rows: the sizes of the suite's largest
// registers; then the goal lines of the load and the sort at 100,000 rows over 10,000. Run:
// QT_QPA_PLATFORM=offscreen colli_bench
#include "framework/ui/LxColLi.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;

struct TBenchList {
  QWidget Window;
  std::unique_ptr<TLxColLi> List;
  const int Rows;

  explicit TBenchList(int Rows = kRows) : Rows(Rows) {
    Window.resize(800, 600);
    auto *panel = new QWidget(&Window);
    panel->setObjectName(QStringLiteral("PanelBench"));
    (new QVBoxLayout(&Window))->addWidget(panel);
    List = std::make_unique<TLxColLi>(panel);
    TLxColLi &l = *List;
    // Surname (text), personnel number (integer), sum (amount, totalled), date.
    l.ColumnsSet({
        {.WidthKind = TLxWidthKind::Weight,
         .Width = 100,
         .SortMode = TLxSortMode::Cycle,
         .SortOrder = TLxSortOrder::Ascending,
         .HeaderText = "ФИО",
         .TotalMode = TLxTotalMode::Rows,
         .TotalAlign = TLxAlign::Right,
         .Storage = TLxStorage::Shown},
        {.Width = 60,
         .SortMode = TLxSortMode::Cycle,
         .ValueType = vtInteger,
         .HeaderText = "Таб.",
         .HeaderAlign = TLxAlign::Right,
         .Storage = TLxStorage::Shown,
         .CellAlign = TLxAlign::Right},
        {.Width = 90,
         .SortMode = TLxSortMode::Cycle,
         .ValueType = vtAmount,
         .HeaderText = "Сумма",
         .HeaderAlign = TLxAlign::Right,
         .TotalMode = TLxTotalMode::AmountSum,
         .TotalAlign = TLxAlign::Right,
         .Storage = TLxStorage::Shown,
         .CellAlign = TLxAlign::Right},
        {.Width = 80,
         .SortMode = TLxSortMode::Cycle,
         .ValueType = vtDate,
         .HeaderText = "Дата",
         .Storage = TLxStorage::Shown},
    });
  }

  void Load() {
    static const char *const names[] = {"Иванов",   "Петрова", "Сидоров",  "Ёлкин",
                                        "Андреева", "Жуков",   "Кузнецов", "Яковлева"};
    TLxColLi &l = *List;
    l.UpdateBegin();
    l.Clear();
    for (int i = 0; i < Rows; ++i) {
      const int k = static_cast<int>((i * 7919LL) % Rows);
      l.CellAdd(0, std::string(names[k % 8]) + " " + std::to_string(k));
      l.CellAdd(1, std::to_string(k - Rows / 2));
      l.CellAdd(2, std::to_string(k % 5000) + "." + std::to_string(k % 100));
      l.CellAdd(3, std::to_string(10 + k % 18) + ".0" + std::to_string(1 + k % 9) + "." +
                       std::to_string(2000 + k % 20));
      l.RowAdd();
    }
    l.UpdateEnd();
  }
};

void BM_Load(benchmark::State &state) {
  TBenchList b;
  for (auto _ : state) {
    b.Load();
    benchmark::DoNotOptimize(b.List->ListBox->Lines.Count());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// Sorts by one column and then by two, as header clicks do.
void BM_Sort(benchmark::State &state) {
  TBenchList b;
  b.Load();
  TLxColLi &l = *b.List;
  TLxColLiItem *byName = l.ColumnGet(0), *byNumber = l.ColumnGet(1);
  for (auto _ : state) {
    byName->SortOrder = TLxSortOrder::Ascending;
    byNumber->SortOrder = TLxSortOrder::None;
    l.Sort();
    byName->SortOrder = TLxSortOrder::None;
    byNumber->SortOrder = TLxSortOrder::Descending;
    l.Sort();
  }
  state.SetItemsProcessed(state.iterations() * kRows * 2);
}
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond);

// One page of the list drawn at a spread of places, as scrolling draws it.
void BM_Scroll(benchmark::State &state) {
  TBenchList b;
  b.Load();
  b.List->Sort();
  b.Window.show();
  TLxListBox &box = *b.List->ListBox;
  int top = 0;
  for (auto _ : state) {
    top = (top + 9973) % kRows;
    box.TopIndexSet(top);
    benchmark::DoNotOptimize(box.viewport()->grab());
  }
}
BENCHMARK(BM_Scroll)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The load and the two sorts at a tenth of the rows and at all of them, timed by turns, the
  // median of five groups of rounds or more each: every round's sorts start from the rows as just
  // loaded.
  TBenchList lists[2] = {TBenchList(kRows / 10), TBenchList(kRows)};
  std::vector<benchgoal::TStep> steps;
  for (TBenchList &b : lists) {
    TLxColLi &l = *b.List;
    steps.push_back({.Work = [&b] { b.Load(); }});
    steps.push_back({.Work = [&l] {
      l.ColumnGet(0)->SortOrder = TLxSortOrder::Ascending;
      l.ColumnGet(1)->SortOrder = TLxSortOrder::None;
      l.Sort();
      l.ColumnGet(0)->SortOrder = TLxSortOrder::None;
      l.ColumnGet(1)->SortOrder = TLxSortOrder::Descending;
      l.Sort();
    }});
  }
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps);
  const benchgoal::TTime load[2] = {best[0], best[2]}, sort[2] = {best[1], best[3]};
  benchgoal::Linear("column list load, 100000 rows over 10000", load[1], load[0], 10);
  // A sort compares n log n times: 12.5x for 10x the rows, within 1.2 times that.
  benchgoal::Goal("column list sort, 100000 rows over 10000", benchgoal::Ratio(sort[1], sort[0]),
                  1.2 * 12.5);
  return 0;
}
