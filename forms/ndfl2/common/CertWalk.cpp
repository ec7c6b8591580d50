#include "forms/ndfl2/common/CertWalk.h"

#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBVisIt.h"

#include <algorithm>
#include <unordered_set>

namespace ndfl2 {

std::vector<std::string> CertificateLineCodes(TLxBVisIt &List) {
  const int lines = List.ListBox->Lines.Count();
  std::vector<std::string> codes(size_t(std::max(lines, 0)));
  for (int line = 0; line < lines; ++line) {
    int32_t kind = KindNone;
    if (!List.ItemCode.EntryGet(List.RowOfLine(line), kind, codes[size_t(line)]))
      codes[size_t(line)].clear();
  }
  return codes;
}

std::vector<std::string> CertificatesInOrder(TLxBVisIt &List) {
  std::vector<std::string> codes;
  std::unordered_set<std::string> seen;
  for (std::string &code : CertificateLineCodes(List))
    if (!code.empty() && seen.insert(code).second)
      codes.push_back(std::move(code));
  return codes;
}

bool CertificatesRenumber(TLxBUseIt &Use, const std::vector<std::string> &Codes, int32_t Start,
                          const std::function<void(size_t Done, size_t Count)> &Progress) {
  bool all = true;
  // Held once for the whole run: no other program renumbers or edits in between.
  const bool held = Use.HoldRun([&] {
    int32_t next = Start;
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < Codes.size(); ++i) {
      if (!Codes[i].empty() && seen.insert(Codes[i]).second)
        all = Use.CardValueUpdateCall(KindCard, Codes[i], "ФН", StrOfInt(next++)) && all;
      if (Progress)
        Progress(i + 1, Codes.size());
    }
    return all;
  });
  return held && all;
}

} // namespace ndfl2
