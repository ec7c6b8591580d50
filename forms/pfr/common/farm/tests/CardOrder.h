#pragma once
// The order in which a document's card holds its keys, as a new card is written.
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

} // namespace pfrfarm::test
