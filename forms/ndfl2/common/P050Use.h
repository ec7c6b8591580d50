#pragma once
// The certificate record file People.LXB: one card a certificate, the person's items and one
// section a tax rate under the prefix of its number and "_". An edition hands in its field
// dictionary.
#include "framework/storage/LxBUseIt.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ndfl2 {

using TP050Dictionary = std::vector<std::pair<const char *, const char *>>;
// The word of a card in the framework's messages, by grammatical form 0 to 5.
using TP050Words = std::array<const char *, 6>;
extern const TP050Words CardWordsLower;   // "справка о доходах" ...
extern const TP050Words CardWordsCapital; // "Справка о доходах" ...

// The key of section Section: "0_НСк" for the rate code of the first.
std::string SectionKey(int32_t Section, const std::string &Key);

class TP050Use : public TLxBUseIt {
public:
  explicit TP050Use(const TP050Dictionary &Dictionary);

  void SysRecordDefine(TLxBase &Base, int32_t N) override;
  void SysFieldsDefine(TLxBase &Base, int32_t N) override;
  std::string WordFormGet(int32_t Kind, int32_t Form) override;
  std::string CodeKeyGet(int32_t Kind) override;
  std::string CardTitleGet(int32_t Kind, TLxBInfo &Record) override;

  const TP050Words *Words = &CardWordsLower;

private:
  const TP050Dictionary &FDictionary;
};

} // namespace ndfl2
