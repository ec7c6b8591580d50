#include "forms/envd/common/K1Table.h"

namespace envd {

// One coefficient per year in place of "1.798 for 2017, 1.868 otherwise": that rule would
// compute the tax of 2016, 2019 and 2020 with a wrong K1 (a plainly wrong result mended).
const THeadVarDecl::TK1Table &K1Table1718() {
  static const THeadVarDecl::TK1Table table = {
      {2015, "1.798"},
      {2018, "1.868"},
      {2019, "1.915"},
      {2020, "2.005"},
  };
  return table;
}

} // namespace envd
