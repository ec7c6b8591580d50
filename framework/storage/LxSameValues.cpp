/*
 * Groups row numbers by value and walks the pairs of equal rows from those groups.
 */
#include "framework/storage/LxSameValues.h"

#include <algorithm>

// The span points into the stored rows, so it must not be used after a further Add.
std::span<const size_t> TLxSameValues::Later(const std::string &Value, size_t Row) const {
  const auto it = FRows.find(Value);
  if (it == FRows.end())
    return {};
  const std::vector<size_t> &rows = it->second;
  // The search needs sorted rows: of {1, 4, 7}, Row 4 leaves {7}.
  const auto from = std::upper_bound(rows.begin(), rows.end(), Row);
  return {from, rows.end()};
}

void TLxSameValues::Append(const std::string &Value, size_t Row, std::vector<size_t> &To) const {
  const std::span<const size_t> later = Later(Value, Row);
  To.insert(To.end(), later.begin(), later.end());
}

bool SameValuePairsWalk(const std::vector<std::string> &Values,
                        const std::function<bool(size_t I, size_t J)> &Pair) {
  TLxSameValues rows;
  for (size_t i = 0; i < Values.size(); ++i)
    rows.Add(Values[i], i);
  for (size_t i = 0; i < Values.size(); ++i)
    for (const size_t j : rows.Later(Values[i], i))
      if (!Pair(i, j))
        return false;
  return true;
}
