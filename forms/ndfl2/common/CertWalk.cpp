#include "forms/ndfl2/common/CertWalk.h"

#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBVisIt.h"

#include <unordered_set>

namespace ndfl2 {

std::vector<std::string> CertificatesInOrder(TLxBVisIt &List) {
  std::vector<std::string> codes;
  std::unordered_set<std::string> seen;
  const int lines = List.ListBox->Lines.Count();
  for (int line = 0; line < lines; ++line) {
    int32_t kind = KindNone;
    std::string code;
    if (!List.ItemCode.EntryGet(List.RowOfLine(line), kind, code) || code.empty())
      continue;
    if (seen.insert(code).second)
      codes.push_back(code);
  }
  return codes;
}

bool CertificatesRenumber(TLxBUseIt &Use, const std::vector<std::string> &Codes, int32_t Start,
                          const std::function<void(size_t Done, size_t Count)> &Progress) {
  bool all = true;
  // Held once for the whole run: no other program renumbers or edits in between.
  const bool held = Use.HoldRun([&] {
    int32_t next = Start;
    for (size_t i = 0; i < Codes.size(); ++i) {
      all = Use.CardValueUpdateCall(KindCard, Codes[i], "ФН", StrOfInt(next++)) && all;
      if (Progress)
        Progress(i + 1, Codes.size());
    }
    return all;
  });
  return held && all;
}

} // namespace ndfl2
