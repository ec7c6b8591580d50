#pragma once
// The check of a pack's cards before its print and its file: no two cards with one insurance
// number, on SZV-6-4 packs one contract type for the whole pack, and at most 200 cards. Each
// finding is a box the user may pass on; the answer is whether the output may go on.
#include <string>
#include <vector>

namespace pfrlegacy {

// A line of the person list as the check reads it: N, the names, СНИЛС and the contract.
struct TCheckRow {
  std::string N, Surname, Name, Patronymic, Snils, Contract;
};

// Nova: the contract check after the duplicates; PackContract the pack's contract type.
bool CardsCheck(const std::vector<TCheckRow> &Rows, bool Nova, const std::string &PackContract);

// The name of a pack's printed file: the document folder + the pack number trimmed, filled on
// the left with "0" to four characters (a longer one keeps its last four) + Ending.
std::string PackPrintFileName(const std::string &Folder, const std::string &PackNumber,
                              const std::string &Ending);

} // namespace pfrlegacy
