#pragma once
// A print's card list made of lines given by their cells (column -> text) and their cards (none:
// the card cannot be read), with the totals under the columns.
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"

#include <map>
#include <string>
#include <vector>

namespace pfrlegacy::test {

struct TPrintRow {
  std::map<int, std::string> Cells;
  TCardItems Card;
};

// The list reads Rows, which must outlive it.
inline TPrintList PrintListOfRows(const std::vector<TPrintRow> &Rows,
                                  std::map<int, std::string> Totals = {}) {
  TPrintList list;
  list.Lines = int(Rows.size());
  list.Cell = [&Rows](int Line, int Col) {
    const auto &cells = Rows[size_t(Line)].Cells;
    const auto it = cells.find(Col);
    return it == cells.end() ? std::string() : it->second;
  };
  list.CardRead = [&Rows](int Line, TLxBInfo &Card) {
    for (const auto &[k, v] : Rows[size_t(Line)].Card)
      Card.ItemAdd(k, v);
    return !Rows[size_t(Line)].Card.empty();
  };
  list.Total = [Totals](int Col) {
    const auto it = Totals.find(Col);
    return it == Totals.end() ? std::string() : it->second;
  };
  return list;
}

} // namespace pfrlegacy::test
