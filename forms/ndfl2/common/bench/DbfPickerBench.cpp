// The income code picker over a Profit.mod of 100,000 rows against one of 10,000: every row
// read, the valid ones of the rate listed and sorted, and a name found by the quick search.
// Prints both runs' times and "dbfpicker": the larger run's time over the smaller one's, against
// its goal.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/CodeRefs.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/BenchGoal.h"

#include <QLineEdit>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Rows rows, every tenth expired, the names in an order of their own.
bool BookMake(const std::string &File, int Rows) {
  TDbfWriter t;
  for (const char *f : {"CODE", "NAME", "START", "FINISH", "NDFLRUS", "NDFLNOT", "NDFL2DED"})
    t.FieldAdd(f, 'C', 12);
  for (int r = 0; r < Rows; ++r)
    t.RowAdd({std::to_string(100000 + r), "Доход " + std::to_string((r * 7919) % Rows), "",
              r % 10 == 0 ? "20091231" : "", "П", "Б", "С"});
  return t.Write(File);
}

// The picker over File, made anew before each round so that the search starts from an empty
// box.
struct TPicker {
  std::string File;
  int Rows = 0;
  std::unique_ptr<ndfl2::TFormDPro> Form;
  bool Right = true;

  void Open() {
    Form = std::make_unique<ndfl2::TFormDPro>(File);
    Form->List().Date = "20100101";
    Form->List().RateLetter = "П";
    Form->Table().FileNameSet(File);
  }
  // The list loaded and searched; Right turns false when the search found the wrong row.
  void Run() {
    ndfl2::TDProView &l = Form->List();
    l.ListLoad(false);
    l.SearchOpen("10000");
    l.EditSearch->setText(CpToQt("100003"));
    Right = Right && l.Codes.size() == size_t(Rows - Rows / 10) && l.RowSelected() >= 0 &&
            l.Codes[size_t(l.RowSelected())] == "100003";
  }
};

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("DbfPickerBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = folder.string() + "/";
  std::vector<TPicker> pickers(2);
  std::vector<benchgoal::TStep> steps;
  for (size_t i = 0; i < pickers.size(); ++i) {
    TPicker &p = pickers[i];
    p.Rows = i == 0 ? 10000 : 100000;
    p.File = path + "Profit" + std::to_string(p.Rows) + ".mod";
    if (!BookMake(p.File, p.Rows))
      return 1;
    steps.push_back({.Work = [&p] { p.Run(); }, .Setup = [&p] { p.Open(); }});
  }
  // The two books' runs by turns, each the median of five groups of rounds or more.
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps);
  const bool right = pickers[0].Right && pickers[1].Right;
  pickers.clear();
  std::filesystem::remove_all(folder);
  if (!right)
    return 1;
  std::printf("%6d rows %8.2f ms\n%6d rows %8.2f ms\n", 10000, t[0] * 1e3, 100000, t[1] * 1e3);
  return benchgoal::Linear("dbfpicker", t[1], t[0], 10) ? 0 : 2;
}
