// The income code picker over a Profit.mod of 100,000 rows against one of 10,000: every row
// read, the valid ones of the rate listed and sorted, and a name found by the quick search.
// Prints "dbfpicker": the larger run's time over the smaller one's, against its goal.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/CodeRefs.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/BenchGoal.h"

#include <QLineEdit>
#include <filesystem>
#include <string>
#include <unistd.h>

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

// The list loaded and searched; -1 when the search found the wrong row.
double Run(const std::string &Folder, int Rows) {
  const std::string file = Folder + "Profit" + std::to_string(Rows) + ".mod";
  if (!BookMake(file, Rows))
    return -1;
  ndfl2::TFormDPro picker(file);
  picker.List().Date = "20100101";
  picker.List().RateLetter = "П";
  picker.Table().FileNameSet(file);
  bool right = true;
  const double seconds = BenchSeconds([&] {
    ndfl2::TDProView &l = picker.List();
    l.ListLoad(false);
    l.SearchOpen("10000");
    l.EditSearch->setText(CpToQt("100003"));
    right = l.Codes.size() == size_t(Rows - Rows / 10) && l.RowSelected() >= 0 &&
            l.Codes[size_t(l.RowSelected())] == "100003";
  });
  return right ? seconds : -1;
}

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("DbfPickerBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = folder.string() + "/";
  const double small = Run(path, 10000), big = Run(path, 100000);
  std::filesystem::remove_all(folder);
  if (small < 0 || big < 0)
    return 1;
  return benchgoal::Linear("dbfpicker", big, small, 10) ? 0 : 2;
}
