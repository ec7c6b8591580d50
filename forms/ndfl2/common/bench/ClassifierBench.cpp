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

// Lookups of codes spread over the table; -1 when a name came out wrong.
double Run(const std::string &Folder, int Rows) {
  const std::string file = Folder + "St" + std::to_string(Rows) + ".dbf";
  if (!StreetsMake(file, Rows))
    return -1;
  ndfl2::TDSttUse streets;
  streets.FileNameSet(file);
  bool right = true;
  // The best of five runs, so that a busy machine does not decide the ratio.
  double best = -1;
  for (int run = 0; run < 5; ++run) {
    const double seconds = BenchSeconds([&] {
      for (int i = 0; i < 1000; ++i) {
        const int r = int((int64_t(i) * 7919) % Rows);
        std::string name;
        streets.FindFieldOfKey(StreetCode(r).substr(0, 17), "NAME", name, "");
        right = right && name == (r % 97 == 5 ? "" : "УЛИЦА " + std::to_string(r));
      }
    });
    best = best < 0 || seconds < best ? seconds : best;
  }
  return right ? best : -1;
}

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ClassifierBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = folder.string() + "/";
  const double small = Run(path, 1000), big = Run(path, 100000);
  std::filesystem::remove_all(folder);
  if (small < 0 || big < 0) {
    std::printf("classifier: a lookup found the wrong street\n");
    return 1;
  }
  return benchgoal::Goal("classifier", benchgoal::Ratio(big, small), 2) ? 0 : 2;
}
