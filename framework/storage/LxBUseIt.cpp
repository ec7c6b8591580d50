#include "framework/storage/LxBUseIt.h"

#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBFollow.h"
#include "framework/storage/LxBPlaces.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/LxKey.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

const std::string CodeField = "К";

// The word "карточка" in its cases, singular and plural.
const struct {
  int32_t Form;
  const char *Word;
} CardWords[] = {
    {0, "карточка"},    {1, "карточки"},   {2, "карточке"},     {3, "карточку"},
    {4, "карточкой"},   {5, "карточке"},   {256, "карточки"},   {257, "карточек"},
    {258, "карточкам"}, {259, "карточки"}, {260, "карточками"}, {261, "карточках"},
};

// Words of the refusal by action: the action's noun and the case of the card word after it.
const struct {
  int32_t Action;
  const char *Noun;
  int32_t Form;
} ActionWords[] = {
    {0, "Действие над ", 4}, {1, "Добавление ", 1},      {2, "Исправление ", 1},
    {3, "Удаление ", 1},     {4, "Разблокирование ", 1},
};

// Some item of the name holds exactly the value.
bool ItemHas(const TLxBInfo &record, const std::string &name, const std::string &value) {
  return std::any_of(record.Items().begin(), record.Items().end(), [&](const TLxBInfoList &item) {
    return item.Name == name && item.Value == value;
  });
}

// To the next record that holds the code field; Code gets its first value.
bool CardNext(TLxBase &base, const std::string &codeKey, std::string &code) {
  while (base.RecordNext()) {
    if (FieldFirstRead(base, codeKey, code))
      return true;
    if (base.Error.Failed())
      return false; // a damaged record: the next step's seek would clear the bit
  }
  return false;
}

} // namespace

// The codes of the file's cards as the last code search marked them, kept in step with the
// file, under the rules they were marked by.
struct TLxBUseIt::TCodesSeen {
  TCodesSeen(const TLxBUseIt &Use, std::string CodeKey)
      : Key(std::move(CodeKey)), Access(Use.AccessCode), LenMin(Use.CodeLenMin),
        LenMax(Use.CodeLenMax), First(Use.CodeCharFirst), Last(Use.CodeCharLast),
        Codes(LenMin, LenMax, First, Last) {}
  bool Same(const TLxBUseIt &Use, const std::string &CodeKey) const {
    return Key == CodeKey && Access == Use.AccessCode && LenMin == Use.CodeLenMin &&
           LenMax == Use.CodeLenMax && First == Use.CodeCharFirst && Last == Use.CodeCharLast;
  }
  std::string Key, Access;
  uint8_t LenMin, LenMax;
  char First, Last;
  TLxKey Codes;
  TLxBFollow Follow;
  // How many cards hold each marked code, so that a deleted card frees its code only when no
  // other card holds it; and the code each card marked, by its first slot. Both are built from
  // the marks in the order made (Marks) only when a card that marked a code gives it back, so
  // that marking every card of a large file costs no lookups; Marked tells those cards by
  // their slot numbers (positions over the slot size).
  std::unordered_map<std::string, int> Holders;
  std::unordered_map<int32_t, std::string> MarkAt;
  std::vector<std::pair<int32_t, std::string>> Marks;
  std::vector<bool> Marked;
  int32_t SlotSize = 0;
  // The code a card marks, empty when it marks none.
  std::string MarkOf(TLxBase &Card) const {
    std::string code;
    if (!FieldFirstRead(Card, Key, code))
      return std::string();
    code.resize(std::min<size_t>(code.size(), 255));
    if (Access.empty())
      return code;
    return code.compare(0, Access.size(), Access) == 0 ? code.substr(Access.size()) : std::string();
  }
  void Mark(TLxBase &Card) {
    std::string mark = MarkOf(Card);
    if (mark.empty() || !Codes.CodeUsedAdd(mark))
      return;
    if (Marks.empty() && SlotSize == 0)
      SlotSize = Card.RecordSize;
    if (Card.Pos >= 0 && SlotSize > 0 && Card.Pos % SlotSize == 0) {
      const size_t slot = size_t(Card.Pos / SlotSize);
      if (Marked.size() <= slot)
        Marked.resize(std::max(slot + 1, Marked.size() * 2));
      Marked[slot] = true;
    } else
      SlotSize = -1; // no longer a slot number for every mark
    Marks.emplace_back(Card.Pos, std::move(mark));
  }
  // Whether the card at First may have marked a code.
  bool MayHold(int32_t First) const {
    if (SlotSize <= 0)
      return true;
    const size_t slot = size_t(First / SlotSize);
    return First < 0 || First % SlotSize != 0 || (slot < Marked.size() && Marked[slot]);
  }
  void MarksTake() {
    for (auto &[at, mark] : Marks) {
      ++Holders[mark];
      MarkAt[at] = std::move(mark);
    }
    Marks.clear();
  }
  // Takes back the code of the card at First, freeing it when no other card holds it.
  void Unmark(int32_t First) {
    if (!MayHold(First))
      return;
    MarksTake();
    const auto at = MarkAt.find(First);
    if (at == MarkAt.end())
      return;
    const auto it = Holders.find(at->second);
    if (it != Holders.end() && --it->second == 0) {
      Codes.CodeUsedRemove(at->second);
      Holders.erase(it);
    }
    MarkAt.erase(at);
  }
  // Marks the cards not seen yet: those added since, or all of them after another change; a
  // card changed in place since gives up its old code for its new one.
  bool Run(TLxBase &Base, int32_t SysRecords) {
    return Follow.Run(
        Base, SysRecords,
        [&] {
          Codes.Clear();
          Holders.clear();
          MarkAt.clear();
          Marks.clear();
          Marked.clear();
          SlotSize = 0;
        },
        [&](TLxBase &Card) { Mark(Card); },
        [&](TLxBase &Card) {
          Unmark(Card.Pos);
          Mark(Card);
        });
  }
};

// Where each code's card starts, by one walk of the file, kept in step while this thread's holds
// only add and change cards in place (and remove them through CardDelete): a picker or an
// import asking for thousands of cards by code, writing each, walks the file once, not once a
// card. A lone search walks only as far as its card, so the places are read at the second
// search since the file changed otherwise.
struct TLxBUseIt::TCodesAt {
  TCodesAt(const std::string &Key, std::string Name) : File(std::move(Name)), Places(Key) {}
  bool Fits(const std::string &Key, const std::string &Name) const {
    return Places.CodeKey() == Key && File == Name;
  }
  std::string File;
  // The trail's run the searches are counted in.
  uint64_t Epoch = 0;
  int Searches = 0;
  TLxBPlaces Places;
};

TLxBPlaces::TAt TLxBUseIt::CodeAtFind(TLxBase &Base, const std::string &Key,
                                      const std::string &Code) {
  if (!FCodesAt || !FCodesAt->Fits(Key, FileName()))
    FCodesAt = std::make_unique<TCodesAt>(Key, FileName());
  TCodesAt &codes = *FCodesAt;
  if (!codes.Places.Follows(Base, SysRecordCount)) {
    if (codes.Epoch != Base.TrailEpoch()) {
      codes.Epoch = Base.TrailEpoch();
      codes.Searches = 0;
    }
    if (++codes.Searches < 2)
      return TLxBPlaces::TAt::Unknown;
  }
  if (!codes.Places.Follow(Base, SysRecordCount)) {
    FCodesAt.reset();
    Base.Error.Clear();
    Base.RecordGo(SysRecordCount);
    return TLxBPlaces::TAt::Unknown;
  }
  return codes.Places.Find(Base, SysRecordCount, Code);
}

TLxBUseIt::TLxBUseIt() = default;

TLxBUseIt::~TLxBUseIt() = default;

// ---- Callers -----------------------------------------------------------------------------------

void TLxBUseIt::ActionImpossibleShowCall(int32_t kind, const std::string &code, int32_t action) {
  if (OnActionImpossibleShow)
    OnActionImpossibleShow(*this, kind, code, action);
  else
    ActionImpossibleShow(*this, kind, code, action);
}

void TLxBUseIt::SysFieldsDefineCall(TLxBase &base, int32_t n) {
  if (OnSysFieldsDefine)
    OnSysFieldsDefine(base, n);
  else
    SysFieldsDefine(base, n);
}

std::string TLxBUseIt::WordFormGetCall(int32_t kind, int32_t form) {
  return OnWordFormGet ? OnWordFormGet(kind, form) : WordFormGet(kind, form);
}

std::string TLxBUseIt::CodeKeyGetCall(int32_t kind) {
  return OnCodeKeyGet ? OnCodeKeyGet(kind) : CodeKeyGet(kind);
}

std::string TLxBUseIt::CodeNewGetCall(int32_t kind, TLxBase &base) {
  return OnCodeNewGet ? OnCodeNewGet(kind, base) : CodeNewGet(kind, base);
}

bool TLxBUseIt::CardNewCall(int32_t kind, TLxBInfo &record) {
  return OnCardNew ? OnCardNew(kind, record) : CardNew(kind, record);
}

std::string TLxBUseIt::CardTitleGetCall(int32_t kind, TLxBInfo &record) {
  return OnCardTitleGet ? OnCardTitleGet(kind, record) : CardTitleGet(kind, record);
}

bool TLxBUseIt::CardExistsCall(int32_t kind, const std::string &code) {
  return OnCardExists ? OnCardExists(kind, code) : CardExists(kind, code);
}

bool TLxBUseIt::CardValueGetCall(int32_t kind, const std::string &code, const std::string &key,
                                 std::string &value) {
  return OnCardValueGet ? OnCardValueGet(kind, code, key, value)
                        : CardValueGet(kind, code, key, value);
}

bool TLxBUseIt::CardValueDefGetCall(int32_t kind, const std::string &code, const std::string &key,
                                    const std::string &deflt, std::string &value) {
  return OnCardValueDefGet ? OnCardValueDefGet(kind, code, key, deflt, value)
                           : CardValueDefGet(kind, code, key, deflt, value);
}

bool TLxBUseIt::CardGetCall(int32_t kind, const std::string &code, TLxBInfo &record) {
  return OnCardGet ? OnCardGet(kind, code, record) : CardGet(kind, code, record);
}

bool TLxBUseIt::CardValuesGetCall(int32_t kind, const std::string &code, const std::string &key,
                                  const std::string &separator, std::string &text) {
  return OnCardValuesGet ? OnCardValuesGet(kind, code, key, separator, text)
                         : CardValuesGet(kind, code, key, separator, text);
}

bool TLxBUseIt::CodeOfValueFindCall(int32_t kind, const std::string &key, const std::string &value,
                                    std::string &code) {
  return OnCodeOfValueFind ? OnCodeOfValueFind(kind, key, value, code)
                           : CodeOfValueFind(kind, key, value, code);
}

bool TLxBUseIt::CodeOfValueDefFindCall(int32_t kind, const std::string &key,
                                       const std::string &value, const std::string &deflt,
                                       std::string &code) {
  return OnCodeOfValueDefFind ? OnCodeOfValueDefFind(kind, key, value, deflt, code)
                              : CodeOfValueDefFind(kind, key, value, deflt, code);
}

bool TLxBUseIt::CodeOfValuesFindCall(int32_t kind, const std::string &pairs, std::string &code) {
  return OnCodeOfValuesFind ? OnCodeOfValuesFind(kind, pairs, code)
                            : CodeOfValuesFind(kind, pairs, code);
}

bool TLxBUseIt::CardValueUpdateCall(int32_t kind, const std::string &code, const std::string &key,
                                    const std::string &value) {
  return OnCardValueUpdate ? OnCardValueUpdate(kind, code, key, value)
                           : CardValueUpdate(kind, code, key, value);
}

void TLxBUseIt::CodeGenPrepareCall(int32_t kind, TLxKey &key) {
  if (OnCodeGenPrepare)
    OnCodeGenPrepare(kind, key);
  else
    CodeGenPrepare(kind, key);
}

// ---- Dictionary, words and titles --------------------------------------------------------------

void TLxBUseIt::SysRecordDefine(TLxBase &base, int32_t n) {
  SysFieldsDefineCall(base, n);
  if (n != 1)
    return;
  base.FieldSet(LxCardClaim, "Востребованность");
  base.FieldSet(LxCardEditLock, "Исправление");
  base.FieldSet(LxCardBusy, "Занятость");
}

void TLxBUseIt::SysFieldsDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    base.FieldSet(CodeField, "Код");
}

std::string TLxBUseIt::WordFormGet(int32_t /*kind*/, int32_t form) {
  for (const auto &w : CardWords)
    if (w.Form == form)
      return w.Word;
  return std::string();
}

std::string TLxBUseIt::CodeKeyGet(int32_t /*kind*/) { return CodeField; }

bool TLxBUseIt::CardNew(int32_t /*kind*/, TLxBInfo &record) {
  record.ItemsClear();
  return !record.Items().empty();
}

std::string TLxBUseIt::CardTitleGet(int32_t kind, TLxBInfo &record) {
  return record.FieldGet(CodeKeyGetCall(kind), "Ну, в общем, вот эта вот :-)");
}

void TLxBUseIt::CodeGenPrepare(int32_t /*kind*/, TLxKey & /*key*/) {}

// ---- Refusals ----------------------------------------------------------------------------------

void TLxBUseIt::ActionImpossible(int32_t kind, const std::string &code, int32_t action) {
  if (OnActionImpossible)
    OnActionImpossible(*this, kind, code, action);
  else
    ActionImpossibleShowCall(kind, code, action);
}

void TLxBUseIt::ActionImpossibleShow(TLxBUseIt & /*sender*/, int32_t kind, const std::string &code,
                                     int32_t action) {
  const std::string genitive = WordFormGetCall(kind, 1);
  std::string noun, word = genitive;
  for (const auto &a : ActionWords)
    if (a.Action == action) {
      noun = a.Noun;
      word = WordFormGetCall(kind, a.Form);
    }
  MsgCancelTextLast("Внимание!", "Отмена",
                    "\r" + noun + word + " невозможно!\r" +
                        "\rОбратитесь к обслуживающему персоналу." + "\rКод доступа: (" +
                        AccessCode + ")\rКод " + genitive + ": (" + code + ")\r");
}

// ---- Queries -----------------------------------------------------------------------------------

bool TLxBUseIt::CacheCheck() {
  if (CacheActive() && StampChanged() && !FindCacheUpdate()) {
    CacheClear();
    return false;
  }
  return true;
}

bool TLxBUseIt::CardRead(const std::function<bool(TLxBase &)> &seek, const TTest &match,
                         const TAnswer &answer,
                         const std::pair<std::string, std::string> *KeyValue) {
  SearchBegun();
  // A cache that could not be brought in line was cleared: the file is read, the visit of
  // the empty cache neither made nor logged.
  if (CacheActive() && CacheCheck()) {
    TLxBase *snapshot = nullptr;
    if (KeyValue) {
      if (Cache.Find(KeyValue->first, KeyValue->second, snapshot)) {
        Cache.MoveUp();
        answer(*snapshot);
        return true;
      }
    } else
      for (bool more = Cache.First(snapshot); more; more = Cache.Next(snapshot))
        if (match(*snapshot)) {
          Cache.MoveUp();
          answer(*snapshot);
          return true;
        }
  }
  TLxBase own;
  TLxBase *held = WorkOpen(own);
  if (!held)
    return false;
  TLxBase &base = *held;
  bool found = false;
  if (base.RecordGo(SysRecordCount))
    while (!found && seek(base) && base.View())
      found = match(base);
  SearchEnded(base);
  if (found) {
    answer(base);
    if (CacheActive())
      Cache.Add(1, base, true);
  }
  WorkClose(base);
  StampSeen = base.Stamp;
  return found;
}

bool TLxBUseIt::CardByCode(int32_t kind, const std::string &code, const TAnswer &answer) {
  if (FileName().empty() || code.empty())
    return false;
  const std::string key = CodeKeyGetCall(kind);
  const std::pair<std::string, std::string> keyValue(key, code);
  bool first = true;
  return CardRead(
      [&](TLxBase &base) {
        if (std::exchange(first, false)) {
          bool known = false;
          const bool found = HeldFind(base, key, code, known);
          if (known)
            return found;
          if (const TLxBPlaces::TAt at = CodeAtFind(base, key, code);
              at != TLxBPlaces::TAt::Unknown)
            return at == TLxBPlaces::TAt::Found;
        }
        return base.RecordFind(key, code);
      },
      [&](TLxBInfo &card) { return card.FieldGet(key, "") == code; }, answer, &keyValue);
}

bool TLxBUseIt::CardExists(int32_t kind, const std::string &code) {
  return CardByCode(kind, code, [](TLxBInfo &) {});
}

bool TLxBUseIt::CardValueGet(int32_t kind, const std::string &code, const std::string &key,
                             std::string &value) {
  if (key.empty())
    return false;
  return CardByCode(kind, code, [&](TLxBInfo &card) { value = card.FieldGet(key, value); });
}

bool TLxBUseIt::CardValueDefGet(int32_t kind, const std::string &code, const std::string &key,
                                const std::string &deflt, std::string &value) {
  value = deflt;
  return CardValueGetCall(kind, code, key, value);
}

bool TLxBUseIt::CardGet(int32_t kind, const std::string &code, TLxBInfo &record) {
  return CardByCode(kind, code, [&](TLxBInfo &card) { record.ItemsCopyFrom(card); });
}

bool TLxBUseIt::CardValuesGet(int32_t kind, const std::string &code, const std::string &key,
                              const std::string &separator, std::string &text) {
  if (key.empty())
    return false;
  return CardByCode(kind, code, [&](TLxBInfo &card) {
    for (const TLxBInfoList &item : card.Items())
      if (item.Name == key)
        text += item.Value + separator;
  });
}

bool TLxBUseIt::CodeOfValueFind(int32_t kind, const std::string &key, const std::string &value,
                                std::string &code) {
  if (FileName().empty() || key.empty() || value.empty())
    return false;
  const std::string codeKey = CodeKeyGetCall(kind);
  std::string text;
  return CardRead(
      [&](TLxBase &base) {
        while (CardNext(base, codeKey, text)) {
          if (FieldFirstRead(base, key, text) && text == value)
            return true;
          if (base.Error.Failed())
            return false;
        }
        return false;
      },
      [&](TLxBInfo &card) {
        return !card.FieldGet(codeKey, "").empty() && card.FieldGet(key, "") == value;
      },
      [&](TLxBInfo &card) { code = card.FieldGet(codeKey, ""); });
}

bool TLxBUseIt::CodeOfValueDefFind(int32_t kind, const std::string &key, const std::string &value,
                                   const std::string &deflt, std::string &code) {
  code = deflt;
  return CodeOfValueFindCall(kind, key, value, code);
}

bool TLxBUseIt::CodeOfValuesFind(int32_t kind, const std::string &pairs, std::string &code) {
  if (FileName().empty() || pairs.size() < 2)
    return false;
  std::vector<std::pair<std::string, std::string>> wanted;
  std::string rest = pairs.substr(1), name, value;
  for (bool more = true; more;) {
    more = StrSplitChar(name, rest, pairs[0]);
    value.clear();
    if (more)
      more = StrSplitChar(value, rest, pairs[0]);
    wanted.emplace_back(name, value);
  }
  return ItemSearch(
      kind,
      [&](TLxBInfo &card) {
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](const auto &p) { return ItemHas(card, p.first, p.second); });
      },
      [&](TLxBInfo &card) { code = card.FieldGet(CodeKeyGetCall(kind), ""); });
}

bool TLxBUseIt::ItemSearch(int32_t kind, const std::function<bool(TLxBInfo &)> &match,
                           const std::function<void(TLxBInfo &)> &answer) {
  if (FileName().empty())
    return false;
  const std::string codeKey = CodeKeyGetCall(kind);
  std::string text;
  return CardRead([&](TLxBase &base) { return CardNext(base, codeKey, text); },
                  [&](TLxBInfo &card) { return card.FieldCount(codeKey) > 0 && match(card); },
                  answer);
}

bool TLxBUseIt::ValueHeldElsewhere(int32_t kind, const std::string &key, const std::string &value,
                                   const std::string &code) {
  const std::string codeKey = CodeKeyGetCall(kind);
  return ItemSearch(
      kind,
      [&](TLxBInfo &card) {
        return card.FieldGet(key, "") == value && card.FieldGet(codeKey, "") != code;
      },
      [](TLxBInfo &) {});
}

int32_t TLxBUseIt::SuffixNumberMax(int32_t kind, const std::string &key,
                                   const std::string &baseText, char openChar, char closeChar) {
  if (FileName().empty())
    return 0;
  TLxBase own;
  TLxBase *held = WorkOpen(own);
  if (!held)
    return 0;
  TLxBase &base = *held;
  const std::string codeKey = CodeKeyGetCall(kind), head = baseText + openChar;
  int32_t highest = 0;
  std::string text;
  bool more = base.RecordGo(SysRecordCount);
  while (more && CardNext(base, codeKey, text)) {
    if (FieldFirstRead(base, key, text) && text.size() > head.size() &&
        text.compare(0, head.size(), head) == 0 && text.back() == closeChar)
      highest =
          std::max(highest, IntOfStr(text.substr(head.size(), text.size() - head.size() - 1)));
    more = base.Error.Ok();
  }
  SearchEnded(base);
  WorkClose(base);
  return highest;
}

int32_t TLxBUseIt::ItemCount(int32_t kind) {
  const std::string head = "ItemCount(" + StrOfInt(kind) + ")";
  LogWrite(11, head + "...");
  TLxBase own;
  TLxBase *held = FileName().empty() ? nullptr : WorkOpen(own);
  int32_t count = -1;
  if (held) {
    const std::string codeKey = CodeKeyGetCall(kind);
    std::string text;
    count = 0;
    bool more = held->RecordGo(SysRecordCount);
    while (more && CardNext(*held, codeKey, text))
      ++count;
    SearchEnded(*held);
    // A count broken off by a read error is no count (a failure reported as success).
    if (ReadFailed())
      count = -1;
    WorkClose(*held);
  }
  LogWrite(10, head + "=" + StrOfInt(count));
  return count;
}

// ---- Changes -----------------------------------------------------------------------------------

bool TLxBUseIt::CardLocate(TLxBase &base, TLxIndUs &index, const std::string &code,
                           const std::string &key) {
  // The index goes on matching the file after a change only when it matched the file before.
  index.BaseStamp = base.Stamp;
  bool known = false;
  const bool found = HeldFind(base, key, code, known);
  if (known)
    return found;
  if (IndexUse)
    return index.RecordLocate(base, key, code, SysRecordCount);
  if (const TLxBPlaces::TAt at = CodeAtFind(base, key, code); at != TLxBPlaces::TAt::Unknown)
    return at == TLxBPlaces::TAt::Found;
  return base.RecordGo(SysRecordCount) && base.RecordFind(key, code);
}

bool TLxBUseIt::CacheFind(const std::string &key, const std::string &code) {
  TLxBase *snapshot = nullptr;
  return Cache.Find(key, code, snapshot);
}

void TLxBUseIt::CacheRefresh(int32_t kind, const std::string &code, TLxBase &base) {
  if (!CacheActive())
    return;
  if (CacheFind(CodeKeyGetCall(kind), code)) {
    Cache.Update(base, true);
    Cache.MoveUp();
  } else
    Cache.Add(1, base, true);
}

bool TLxBUseIt::CardChange(int32_t kind, const std::string &code,
                           const std::function<bool(TLxBase &, const std::string &)> &change,
                           const std::function<void(TLxBase &, const std::string &)> &cached) {
  if (FileName().empty() || code.empty())
    return false;
  const std::string key = CodeKeyGetCall(kind);
  CacheCheck();
  TLxBase own;
  TLxBase *held = WorkOpen(own);
  if (!held)
    return false;
  TLxBase &base = *held;
  TLxIndUs index;
  index.BaseNameSet(FileName());
  SearchBegun();
  const bool located = CardLocate(base, index, code, key);
  if (!located)
    SearchEnded(base);
  bool done = located && change(base, key);
  if (done && IndexUse)
    index.IndxStampUpdate(base.Stamp);
  if (done && CacheActive())
    cached(base, key);
  WorkClose(base);
  StampSeen = base.Stamp;
  return done;
}

bool TLxBUseIt::CardValueUpdate(int32_t kind, const std::string &code, const std::string &key,
                                const std::string &value) {
  return CardChange(
      kind, code,
      [&](TLxBase &base, const std::string & /*codeKey*/) {
        if (!base.Edit())
          return false;
        base.FieldSet(key, value);
        return base.Update();
      },
      // Found by the code it had: the code itself may be the field that changed.
      [&](TLxBase &base, const std::string & /*codeKey*/) { CacheRefresh(kind, code, base); });
}

bool TLxBUseIt::CardDelete(int32_t kind, const std::string &code) {
  return CardChange(
      kind, code,
      [&](TLxBase &base, const std::string &codeKey) {
        // A code search in step with the file frees the card's code and follows on, so that
        // replacing cards one by one does not read the file again for every new code.
        // So do the places of the codes.
        TCodesSeen *seen = FCodesSeen && FCodesSeen->Same(*this, codeKey) &&
                                   FCodesSeen->Follow.Follows(base, SysRecordCount)
                               ? FCodesSeen.get()
                               : nullptr;
        TLxBPlaces *places = FCodesAt && FCodesAt->Fits(codeKey, FileName()) &&
                                     FCodesAt->Places.Follows(base, SysRecordCount)
                                 ? &FCodesAt->Places
                                 : nullptr;
        if (seen || places) {
          // What was added since, the card just written among it, is taken in first.
          base.PosSave();
          if (seen && !seen->Run(base, SysRecordCount))
            seen = nullptr;
          if (places && !places->Follow(base, SysRecordCount))
            places = nullptr;
          base.PosRestore();
        }
        const int32_t first = base.Pos;
        if (!base.DeleteForward())
          return false;
        if (seen) {
          seen->Unmark(first);
          seen->Follow.RemovedAdopt(base);
        }
        if (places)
          places->Removed(base, code, first);
        return true;
      },
      [&](TLxBase &, const std::string &codeKey) {
        if (CacheFind(codeKey, code))
          Cache.Delete();
      });
}

std::string TLxBUseIt::CodeNewGet(int32_t kind, TLxBase &base) {
  const std::string key = CodeKeyGetCall(kind);
  // Every card of the file holds a code the new one must not take. The cards were marked by
  // the last search; only those added since are read, unless the file changed otherwise.
  if (!FCodesSeen || !FCodesSeen->Same(*this, key))
    FCodesSeen = std::make_unique<TCodesSeen>(*this, key);
  TLxKey &generator = FCodesSeen->Codes;
  FCodesSeen->Run(base, SysRecordCount);
  const uint64_t marked = generator.Changes();
  CodeGenPrepareCall(kind, generator);
  std::string free = base.Error.Failed() ? std::string() : generator.CodeFreeGet();
  // Codes the preparation marked are not the file's: the next search starts afresh.
  if (base.Error.Failed() || generator.Changes() != marked)
    FCodesSeen.reset();
  return free.empty() ? free : AccessCode + free;
}

std::string CardLockLetter(TLxBInfo &Record, const std::string &None) {
  return !Record.FieldGet("И", "").empty() ? "И" : !Record.FieldGet("З", "").empty() ? "З" : None;
}

namespace {

// The first card of each of Codes in one walk of the file: Take(code, text) with the card's
// record data.
template <class TTake>
void FirstCardsWalk(TLxBUseIt &Use, const std::vector<std::string> &Codes, TTake Take) {
  const std::unordered_set<std::string> wanted(Codes.begin(), Codes.end());
  std::unordered_set<std::string> taken;
  taken.reserve(wanted.size());
  const std::string key = Use.CodeKeyGetCall(KindCard);
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return;
  std::string text;
  for (bool more = base.RecordGo(Use.SysRecordCount) && base.RecordNext(); more;
       more = base.RecordNext()) {
    if (!base.ViewText(text))
      continue;
    std::string code = TLxBase::FieldOfText(text, key);
    if (wanted.count(code) && taken.insert(code).second)
      Take(std::move(code), text);
  }
  base.BaseClose();
}

} // namespace

TCardsOfCodes CardsOfCodes(TLxBUseIt &Use, const std::vector<std::string> &Codes) {
  TCardsOfCodes cards;
  cards.reserve(Codes.size());
  FirstCardsWalk(Use, Codes, [&](std::string Code, const std::string &Text) {
    auto &card = cards[std::move(Code)];
    card = std::make_unique<TLxBInfo>();
    TLxBase::ItemsOfText(Text, *card);
  });
  return cards;
}

void TCardTexts::Load(TLxBUseIt &Use, const std::vector<std::string> &Codes) {
  FTexts.clear();
  FTexts.reserve(Codes.size());
  FirstCardsWalk(Use, Codes, [&](std::string Code, const std::string &Text) {
    FTexts.emplace(std::move(Code), Text);
  });
}

bool TCardTexts::Read(const std::string &Code, TLxBInfo &Card) const {
  const auto found = FTexts.find(Code);
  if (found == FTexts.end())
    return false;
  TLxBase::ItemsOfText(found->second, Card);
  return true;
}
