#include "forms/ndfl2/common/CertWalk.h"

#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBVisIt.h"

#include <algorithm>
#include <unordered_map>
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
  // Each card's number, by its first entry, and how many entries it stands for.
  struct TNumber {
    int32_t Number;
    size_t Entries;
    bool Done;
  };
  std::unordered_map<std::string, TNumber> numbers;
  int32_t next = Start;
  for (const std::string &code : Codes)
    if (!code.empty()) {
      const auto [at, fresh] = numbers.try_emplace(code, TNumber{next, 0, false});
      next += fresh ? 1 : 0;
      ++at->second.Entries;
    }
  const size_t count = Codes.size();
  size_t done = 0, renumbered = 0;
  bool all = true;
  const std::string key = Use.CodeKeyGetCall(KindCard);
  // Held once for the whole run: no other program renumbers or edits in between. The cards
  // are taken in one pass in the file's order, each known by its code as it comes, rather
  // than looked up entry by entry; a code the file holds twice (damaged) numbers its first
  // record, as a lookup would. A card change of the caller's own takes every card itself.
  const bool held = Use.HoldRun([&] {
    TLxBase *base = Use.Hold();
    if (Use.OnCardValueUpdate || !base) {
      for (size_t i = 0; i < count; ++i) {
        const auto at = Codes[i].empty() ? numbers.end() : numbers.find(Codes[i]);
        if (at != numbers.end() && !at->second.Done) {
          at->second.Done = true;
          ++renumbered;
          all = Use.CardValueUpdateCall(KindCard, Codes[i], "ФН", StrOfInt(at->second.Number)) &&
                all;
        }
        if (Progress)
          Progress(++done, count);
      }
      return all;
    }
    for (bool more = base->RecordGo(Use.SysRecordCount) && base->RecordNext();
         more && renumbered < numbers.size(); more = base->RecordNext()) {
      if (!base->ViewFields(key + '\0', true))
        continue;
      const auto at = numbers.find(base->FieldGet(key, ""));
      if (at == numbers.end() || at->second.Done)
        continue;
      at->second.Done = true;
      ++renumbered;
      if (base->Edit()) {
        base->FieldSet("ФН", StrOfInt(at->second.Number));
        all = base->Update() && all;
      } else
        all = false;
      done += at->second.Entries;
      if (Progress)
        Progress(done, count);
    }
    return base->Error.Ok() && all;
  });
  // The entries that name no card are done too.
  if (Progress && done < count)
    Progress(count, count);
  // A card not found keeps no number.
  return held && all && renumbered == numbers.size();
}

} // namespace ndfl2
