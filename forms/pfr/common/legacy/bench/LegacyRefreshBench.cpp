// The refresh of the packs register, 50 packs of 200 persons: for each pack its context is
// set from its record, its person list loaded through the framework's card list view and the
// list's totals written back into the pack record. Each person file is read once, so the
// refresh should cost a small multiple of reading the 50 files once. Prints the refresh's time
// over that, the same for 25 packs, and 50 packs over 25 (a first argument sets the packs). The
// list here is a card list view with the columns the register reads back (the count and the four
// sums of an initial pack).
#include "forms/common/ForeignBase.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "framework/ui/LxBVisIt.h"
#include "platform/ui/UiApp.h"

#include <QApplication>
#include <QWidget>

namespace pfrlegacy::bench {
namespace {

// The person list's columns that the register reads: 1 the count, 7, 8, 11, 12 the sums.
class TTotalsView : public TLxBVisIt {
public:
  using TLxBVisIt::TLxBVisIt;
  static constexpr std::pair<int, const char *> Sums[] = {
      {7, "ССЧ"}, {8, "УСЧ"}, {11, "СНЧ"}, {12, "УНЧ"}};
  void ColumnsDefine() override {
    std::vector<TLxColLiColumn> columns(13, TLxColLiColumn{.Width = 10});
    columns[1] = {.Width = 20, .TotalMode = TLxTotalMode::Rows, .Storage = TLxStorage::Shown};
    for (const auto &[column, key] : Sums)
      columns[size_t(column)] = {
          .Width = 40, .TotalMode = TLxTotalMode::DecimalSum, .Storage = TLxStorage::Shown};
    ColumnsSet(columns);
  }
  void RecordLoad(TLxBase &Record) override {
    ItemCode.EntryAdd(0, Record.FieldGet("К", ""));
    CellAdd(1, Record.FieldGet("ТБН", ""));
    for (const auto &[column, key] : Sums)
      CellAdd(column, Record.FieldGet(key, ""));
    RowAdd();
  }
  std::string Total(int Column) {
    const TLxColLiItem *c = ColumnGet(Column);
    return c && c->SectionDown >= 0 ? HeaderDown->Texts[size_t(c->SectionDown)] : "";
  }
};

TTimes Run(int Packs) {
  TTestEdition ed;
  ed.Values.ReportYear = "2015";
  ed.Values.ReportPeriod = "03";
  TKardUse kard;
  kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
  std::vector<std::pair<std::string, std::string>> packs; // number, code
  for (int p = 1; p <= Packs; ++p) {
    const std::string number = pfr::PackNumberFormat(p);
    packs.push_back({number, test::RegisterPackAdd(kard, number)});
    TSpisUse use;
    use.FileNameSet(PackFileName(ed, number));
    CardsWrite(use, 200);
  }
  QWidget panel;
  TSpisUse use;
  TLxBVisItJobIt job;
  job.Use = &use;
  TTotalsView view(&panel);
  view.Job = &job;
  view.ColumnsDefine();
  TTimes t;
  t.Work = Seconds([&] {
    for (const auto &[number, code] : packs) {
      PackContextSet(use, ed, {"СЗВ-6-1", "НР", "", number}, kard, code);
      view.ListLoad(false, false, false, false);
      PackTotalsWrite(kard, code, false, use.PackKind, true,
                      [&view](int Column) { return view.Total(Column); });
    }
  });
  t.Base = Seconds([&] {
    for (const auto &[number, code] : packs)
      TForeignBase(PackFileName(ed, number)).ForEach([](TLxBase &) { return true; });
  });
  return t;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  return BenchMain(argc, argv, 50, "refresh", "reading the files", "packs of 200", Run);
}
