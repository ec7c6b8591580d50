// The entry points of Kinds07a: no instance index, results in plain buffers of 1024 bytes, the
// card store opened for each call unless the caller holds it. Every one runs guarded.
#include "catalogues/common/CardRef.h"
#include "catalogues/kinds/Kinds07a/HeadVar.h"
#include "catalogues/kinds/common/Main.h"
#include "catalogues/kinds/common/MainFields.h"
#include "catalogues/kinds/common/MainJob.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/storage/LxStr.h"

#include <type_traits>

using namespace kinds07a;
using older::OlderBufPut;
using older::OlderBufText;

namespace {

TCatalogue &Cat() { return Catalogue(); }

template <class F> TLxBool Do(F &&Work) {
  return older::OlderDo<TMainUse>(Cat(), std::forward<F>(Work));
}

TLxBool KeyGet(const char *Ref, const char *Key, char *Buf) {
  return older::OlderGet<TMainUse>(
      Cat(),
      [&](TMainUse &store, std::string &value) {
        const std::string ref = LxText(Ref);
        return !ref.empty() && store.CardValueGetCall(KindCard, CardRefCode(ref), Key, value);
      },
      Buf);
}

// This generation has no instances: its windows work for none.
constexpr int32_t NoClone = -1;

// AddCard and UpdateCard: the code and the sixteen values of this generation.
TLxBool CardAuto(const char *Group, const char *Code, std::initializer_list<const char *> Given,
                 bool Update, char *Buf) {
  std::string code;
  const TLxBool done = Do([&](TMainUse &store) {
    TKindCardValues values;
    size_t k = 0;
    for (const char *v : Given)
      values[k++] = LxText(v);
    return kinds::KindCardAuto(store, NoClone, LxText(Group), LxText(Code), values,
                               KindCardValues16, Update, code, true);
  });
  // A refused add leaves the caller's buffer alone.
  if (done)
    LxGuard([&] { OlderBufPut(Buf, code); });
  return done;
}

} // namespace

OLDER_CATALOGUE_EXPORTS(Cat, "20080903")

LX_EXPORT void PathApplicationSet(const char *Path) {
  LxGuard([&] { Cat().PathApplication = LxText(Path); });
}

LX_EXPORT TLxBool ExecuteCard(const char *Caption, char *Buf) {
  return LxGuard<TLxBool>(0, [&] {
    std::string ref = OlderBufText(Buf);
    if (ref.empty())
      ref = CardRefNone;
    const TLxBool chosen = Do([&](TMainUse &store) {
      return kinds::CardChoose(NoClone, store, Cat().PathApplication, Cat().IconPng,
                               LxText(Caption), ref, true);
    });
    OlderBufPut(Buf, ref);
    return chosen;
  });
}

LX_EXPORT TLxBool FindNamesOfCard(const char *Ref, char *GroupBuf, char *CardBuf) {
  return older::OlderGet<TMainUse>(
      Cat(),
      [&](TMainUse &store, std::string &group, std::string &card) {
        const std::string ref = LxText(Ref);
        if (ref.empty())
          return false;
        const bool groupFound = store.CardValueGetCall(KindGroup, CardRefGroup(ref), "Н", group);
        const bool cardFound = store.CardValueGetCall(KindCard, CardRefCode(ref), "Н", card);
        return groupFound || cardFound;
      },
      GroupBuf, CardBuf);
}

#define KINDS07A_KEY_GETTER(Name, Key)                                                             \
  LX_EXPORT TLxBool Name(const char *Ref, char *Buf) { return KeyGet(Ref, Key, Buf); }
KINDS_KEY_GETTERS(KINDS07A_KEY_GETTER)
#undef KINDS07A_KEY_GETTER

LX_EXPORT TLxBool IsCardInGroup(const char *Ref, const char *Group) {
  if (LxText(Ref).empty() || LxText(Group).empty())
    return 0;
  return Do([&](TMainUse &store) { return store.IsCardInGroup(LxText(Ref), LxText(Group)); });
}

LX_EXPORT TLxBool CardCopyToFile(const char *Ref, const char *File) {
  if (LxText(Ref).empty() || LxText(File).empty())
    return 0;
  return Do([&](TMainUse &store) { return store.CardCopy(LxText(Ref), LxText(File)); });
}

// The values follow the group and the code in the order of KindCardKeys, up to НК.
#define KINDS07A_V16                                                                               \
  const char *V0, const char *V1, const char *V2, const char *V3, const char *V4, const char *V5,  \
      const char *V6, const char *V7, const char *V8, const char *V9, const char *V10,             \
      const char *V11, const char *V12, const char *V13, const char *V14, const char *V15
#define KINDS07A_A16 V0, V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12, V13, V14, V15

LX_EXPORT TLxBool AddCard(const char *Group, const char *Code, KINDS07A_V16, char *Buf) {
  return CardAuto(Group, Code, {KINDS07A_A16}, false, Buf);
}

LX_EXPORT TLxBool UpdateCard(const char *Group, const char *Code, KINDS07A_V16, char *Buf) {
  return CardAuto(Group, Code, {KINDS07A_A16}, true, Buf);
}

// The shapes the older wrappers call these entry points with.
static_assert(std::is_same_v<decltype(&FindYearOfCard), TLxFuncStrBuf>);
static_assert(std::is_same_v<decltype(&FindNamesOfCard), TLxFuncStrBuf2>);
static_assert(std::is_same_v<decltype(&ExecuteCard), TLxFuncStrBuf>);
static_assert(std::is_same_v<decltype(&IsCardInGroup), TLxBoolStr2>);
static_assert(std::is_same_v<decltype(&CardCopyToFile), TLxBoolStr2>);
static_assert(std::is_same_v<decltype(&PathApplicationSet), TLxProcStr>);
