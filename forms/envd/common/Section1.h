#pragma once
// Section 1 of the declaration: the tax payable per OKTMO code, line 040 of Section 3 spread
// over the OKTMO codes of the pages in proportion to their tax.
#include <string>
#include <vector>

namespace envd {

struct TSection1Line {
  std::string Oktmo, Sum;
  bool operator==(const TSection1Line &) const = default;
};

// A page's OKTMO and tax (line 110), in the order the pages were added.
struct TPageTax {
  std::string Oktmo, Tax;
};

enum class TSplit {
  Done,      // Lines holds the new Section 1
  Empty,     // line 010 is zero, and line 040 or every tax: 0 for each OKTMO
  NoDivisor, // line 010 is zero, line 040 and some tax are not: Section 1 stays as it was
};

// The codes in the order of their first page; each code's sum is line 040 x its tax / line
// 010 in whole roubles.
TSplit Section1Split(const std::vector<TPageTax> &Pages, const std::string &L010,
                     const std::string &L040, std::vector<TSection1Line> &Lines);

} // namespace envd
