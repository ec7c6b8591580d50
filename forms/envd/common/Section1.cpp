#include "forms/envd/common/Section1.h"

#include "framework/storage/LxStr.h"

#include <algorithm>

namespace envd {

TSplit Section1Split(const std::vector<TPageTax> &Pages, const std::string &L010,
                     const std::string &L040, std::vector<TSection1Line> &Lines) {
  // Without line 010 the divisor is 1. Where that would multiply a line 040 by a page's tax,
  // each line would get a plainly wrong sum: Section 1 stays as it was.
  if (NumStrIsZero(L010) && NumStrNonZero(L040) &&
      std::any_of(Pages.begin(), Pages.end(),
                  [](const TPageTax &p) { return NumStrNonZero(p.Tax); }))
    return TSplit::NoDivisor;
  std::vector<TSection1Line> lines;
  for (size_t r = 0; r < Pages.size(); ++r) {
    const std::string &o = Pages[r].Oktmo;
    if (std::any_of(lines.begin(), lines.end(),
                    [&o](const TSection1Line &l) { return l.Oktmo == o; }))
      continue;
    std::string s = Pages[r].Tax;
    for (size_t later = r + 1; later < Pages.size(); ++later)
      if (Pages[later].Oktmo == o)
        s = NumStrAdd(s, Pages[later].Tax);
    const std::string sum =
        NumStrIsZero(L010) ? std::string("0")
                           : StrOfFloat(0, FloatOfStr(L040) * FloatOfStr(s) / FloatOfStr(L010));
    lines.push_back({o, sum});
  }
  Lines = std::move(lines);
  return NumStrIsZero(L010) ? TSplit::Empty : TSplit::Done;
}

} // namespace envd
