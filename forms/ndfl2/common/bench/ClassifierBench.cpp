// The street look-up of the address classifier by bisection over a table of 100,000 streets
// against one of 1,000: the same lookups in both, so a search that reads every row would grow
// a hundred times and one by bisection by the logarithm. Prints "classifier": the larger
// table's time over the smaller one's, against its goal.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/Classifier.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The street code of row R: region 77, city 000, street R, actuality 00.
std::string StreetCode(int R) {
  std::string s = std::to_string(R);
  return "77000000000" + std::string(6 - s.size(), '0') + s + "00";
}

bool StreetsMake(const std::string &File, int Rows) {
  TDbfWriter t;
  for (const auto &[f, n] : {std::pair{"NAME", 40}, {"SOCR", 10}, {"CODE", 19}, {"INDEX", 6}})
    t.FieldAdd(f, 'C', uint8_t(n));
  for (int r = 0; r < Rows; ++r)
    t.RowAdd({"УЛИЦА " + std::to_string(r), "УЛ", StreetCode(r), "101000"}, r % 97 == 5);
  return t.Write(File);
}

// Lookups of codes spread over the table; Right turns false when a name came out wrong.
void Lookups(ndfl2::TDSttUse &Streets, int Rows, bool &Right) {
  for (int i = 0; i < 1000; ++i) {
    const int r = int((int64_t(i) * 7919) % Rows);
    std::string name;
    Streets.FindFieldOfKey(StreetCode(r).substr(0, 17), "NAME", name, "");
    Right = Right && name == (r % 97 == 5 ? "" : "УЛИЦА " + std::to_string(r));
  }
}

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ClassifierBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = folder.string() + "/";
  const std::vector<int> sizes = {1000, 100000};
  std::vector<ndfl2::TDSttUse> streets(sizes.size());
  std::vector<benchgoal::TStep> steps;
  bool right = true;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const std::string file = path + "St" + std::to_string(sizes[i]) + ".dbf";
    if (!StreetsMake(file, sizes[i]))
      return 1;
    streets[i].FileNameSet(file);
    steps.push_back(
        {.Work = [&s = streets[i], rows = sizes[i], &right] { Lookups(s, rows, right); }});
  }
  // The two tables' lookups by turns, each the median of five groups of rounds or more.
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps);
  streets.clear();
  std::filesystem::remove_all(folder);
  if (!right) {
    std::printf("classifier: a lookup found the wrong street\n");
    return 1;
  }
  return benchgoal::Goal("classifier", benchgoal::Ratio(t[1], t[0]), 2) ? 0 : 2;
}
