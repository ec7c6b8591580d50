#pragma once
// A row of a section list from its cells by key, the group's defaults for the others.
#include "forms/pfr/common/SectionList.h"

#include <map>
#include <string>

namespace pfrcalc14a {

inline void RowAdd(pfr::TSectionList &List, const std::map<std::string, std::string> &Cells) {
  TRowStore::TRow row;
  for (const TRowKey &k : List.Store().Group().Keys) {
    const auto it = Cells.find(k.Key);
    row.push_back(it == Cells.end() ? k.Default : it->second);
  }
  List.Store().Add(row);
}

} // namespace pfrcalc14a
