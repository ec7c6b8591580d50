#pragma once
// The split of an SZV-4 pack by 200 cards: the first 200 stay, each further 200 go to a new
// pack of the same category, form and information type, numbered after the counter.
#include "forms/pfr-records/PersRecords4_06a/Packs.h"

#include <string>
#include <vector>

namespace persrecords4_06a {

// The pack as the list shows it.
struct TPackRow {
  std::string Number, Category, Form, InfoType;
};

// Splits the pack's person file. A new pack never takes a number whose person file exists
// already (the next free one is taken), a pack into which nothing moved is taken away again,
// and a card that cannot be moved stops the split with a box. LastPackNumber follows the
// packs made; New gets their numbers. Boxes say why nothing was split.
bool PackSplit(TKardUse &Kard, const std::string &PathJob, std::string &LastPackNumber,
               const TPackRow &Source, std::vector<std::string> &New);

} // namespace persrecords4_06a
