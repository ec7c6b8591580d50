#pragma once
// The dated code books of the System folder (Profit.mod, Deduct.mod) as small dBase tables:
// a row is CODE, NAME, START, FINISH, NDFLRUS, NDFLNOT, NDFL2DED.
#include "forms/common/Dbf.h"

#include <string>
#include <vector>

namespace ndfl2 {

inline bool ModBookWrite(const std::string &File,
                         const std::vector<std::vector<std::string>> &Rows) {
  TDbfWriter t;
  for (const char *f : {"CODE", "NAME", "START", "FINISH", "NDFLRUS", "NDFLNOT", "NDFL2DED"})
    t.FieldAdd(f, 'C', 20);
  for (const std::vector<std::string> &r : Rows)
    t.RowAdd(r);
  return t.Write(File);
}

} // namespace ndfl2
