#include "forms/envd/common/K1Table.h"

namespace envd {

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
