#pragma once
// The order in which a farm calculation's card holds its items, as the file holds them.
#include "framework/storage/LxBUse.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pfrfarm::test {

// The names of the card "Основные" in FileName that Keys lists, in the order of the card's
// items, each once.
inline std::vector<std::string> CardTitleOrder(const std::string &FileName,
                                               const std::vector<std::string> &Keys) {
  std::vector<std::string> names;
  TLxBUse base;
  base.FileNameSet(FileName);
  base.RecordRead("К", "Основные", false, [&](TLxBase &r) {
    for (const TLxBInfoList &item : r.Items())
      if (std::find(Keys.begin(), Keys.end(), item.Name) != Keys.end() &&
          std::find(names.begin(), names.end(), item.Name) == names.end())
        names.push_back(item.Name);
  });
  return names;
}

// Order's keys that Held holds, in Order's order: what a card written in Order holds, its keys
// stored empty removed.
inline std::vector<std::string> HeldInOrder(const std::vector<std::string> &Order,
                                            const std::vector<std::string> &Held) {
  std::vector<std::string> r;
  for (const std::string &k : Order)
    if (std::find(Held.begin(), Held.end(), k) != Held.end())
      r.push_back(k);
  return r;
}

} // namespace pfrfarm::test
