#pragma once
// The split of the balance of settlements with the fund (table 2, buttons "9" and "19"): the
// fund's debt of row 9 into its parts from the excess of expenses (row 10) and from overpaid
// contributions (row 11), or the insurer's debt of row 19 with its arrears (row 20).
#include <functional>
#include <string>
#include <vector>

namespace fsscalc17b {

struct TSplit {
  // The rows written, by key; an empty text is shown as "0.00" once normalised.
  std::vector<std::pair<std::string, std::string>> Rows;
  // The warnings shown, in order ("Стр.9 не равна сумме стр.10+11!" ...).
  std::vector<std::string> Messages;
};

// The split over the cell texts that Get answers.
TSplit SettlementSplit(const std::function<std::string(const std::string &Key)> &Get);

} // namespace fsscalc17b
