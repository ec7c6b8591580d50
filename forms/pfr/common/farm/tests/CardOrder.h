#pragma once
// The order in which a document's card holds its keys, as the file holds them.
#include "framework/storage/LxBUse.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pfrfarm::test {

// The keys of Of that the record holds, each once, in the order of their first items.
inline std::vector<std::string> KeysInOrder(const TLxBInfo &Record,
                                            const std::vector<std::string> &Of) {
  std::vector<std::string> keys;
  for (const TLxBInfoList &item : Record.Items())
    if (std::find(Of.begin(), Of.end(), item.Name) != Of.end() &&
        std::find(keys.begin(), keys.end(), item.Name) == keys.end())
      keys.push_back(item.Name);
  return keys;
}

// The same of the card Code in the file; {"-"} when there is no such card.
inline std::vector<std::string> CardKeysInOrder(const std::string &FileName,
                                                const std::string &Code,
                                                const std::vector<std::string> &Of) {
  TLxBUse base;
  base.FileNameSet(FileName);
  std::vector<std::string> keys = {"-"};
  base.RecordRead("К", Code, false, [&](TLxBase &r) { keys = KeysInOrder(r, Of); });
  return keys;
}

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
