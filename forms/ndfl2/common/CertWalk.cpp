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
                          bool ByLine,
                          const std::function<void(size_t Done, size_t Count)> &Progress) {
  // Each card's number, by its first entry.
  struct TNumber {
    int32_t Number;
    bool Done;
  };
  std::unordered_map<std::string, TNumber> numbers;
  int32_t next = Start;
  for (size_t i = 0; i < Codes.size(); ++i)
    if (!Codes[i].empty()) {
      if (ByLine)
        numbers.try_emplace(Codes[i], TNumber{Start + int32_t(i), false});
      else if (numbers.try_emplace(Codes[i], TNumber{next, false}).second)
        ++next;
    }
  const size_t count = Codes.size();
  size_t renumbered = 0;
  bool all = true;
  const std::string key = Use.CodeKeyGetCall(KindCard);
  // The card of each entry, in the entries' order, at its first entry; Then hears it, and
  // every entry is told done as it passes, so that the progress counts the lines as the user
  // sees them, one by one.
  const auto walk = [&](const std::function<void(const std::string &, int32_t)> &Then) {
    for (size_t i = 0; i < count; ++i) {
      const auto at = Codes[i].empty() ? numbers.end() : numbers.find(Codes[i]);
      if (at != numbers.end() && !at->second.Done) {
        at->second.Done = true;
        ++renumbered;
        Then(Codes[i], at->second.Number);
      }
      if (Progress)
        Progress(i + 1, count);
    }
  };
  // Held once for the whole run: no other program renumbers or edits in between. A card change
  // of the caller's own takes every card itself.
  const bool held = Use.HoldRun([&] {
    TLxBase *base = Use.Hold();
    if (Use.OnCardValueUpdate || !base) {
      walk([&](const std::string &Code, int32_t Number) {
        all = Use.CardValueUpdateCall(KindCard, Code, "ФН", StrOfInt(Number)) && all;
      });
      return all;
    }
    // Where each card starts, read in one pass in the file's order rather than looked up entry
    // by entry; a code the file holds twice (damaged) numbers its first record, as a lookup
    // would.
    std::unordered_map<std::string, int32_t> places;
    for (bool more = base->RecordGo(Use.SysRecordCount) && base->RecordNext();
         more && places.size() < numbers.size(); more = base->RecordNext())
      if (base->ViewFields(key + '\0', true))
        if (const std::string code = base->FieldGet(key, ""); numbers.count(code) != 0)
          places.try_emplace(code, base->Pos);
    if (!base->Error.Ok())
      return false;
    walk([&](const std::string &Code, int32_t Number) {
      const auto place = places.find(Code);
      if (place != places.end() && base->SlotGo(place->second) && base->Edit()) {
        base->FieldSet("ФН", StrOfInt(Number));
        all = base->Update() && all;
      } else
        all = false;
    });
    return base->Error.Ok() && all;
  });
  // A card not found keeps no number.
  return held && all && renumbered == numbers.size();
}

} // namespace ndfl2
