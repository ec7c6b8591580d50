// The entry points of Kinds10a. Every one runs guarded: nothing thrown leaves the module, and
// a failed call leaves the caller's buffers as they came.
#include "catalogues/common/CardRef.h"
#include "catalogues/kinds/Kinds10a/HeadVar.h"
#include "catalogues/kinds/common/Main.h"
#include "catalogues/kinds/common/MainFields.h"
#include "catalogues/kinds/common/MainJob.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/storage/LxBase.h"

#include <type_traits>

using namespace kinds10a;
using kinds::TMainUse;

namespace {

// A kind field that the card holds; false for a card without it.
TLxBool KeyGet(int32_t Clone, const char *Ref, const std::string &Key, char *Buf, int32_t *Len) {
  return catalogue::CloneBufGet(
      CloneStore, Clone, Buf, Len, [&](TMainUse &store, std::string &value) {
        TLxBInfo card;
        const std::string code = CardRefCode(LxText(Ref));
        if (code.empty() || !store.CardGetCall(KindCard, code, card) || card.FieldCount(Key) == 0)
          return false;
        value = card.FieldGet(Key, value);
        return true;
      });
}

// The add and update entry points: the first Count values of a kind card.
TLxBool CardAuto(int32_t Clone, const char *Group, const char *Code,
                 std::initializer_list<const char *> Given, bool Update, char *Buf, int32_t *Len) {
  return catalogue::CloneBufGet(
      CloneStore, Clone, Buf, Len, [&](TMainUse &store, std::string &code) {
        TKindCardValues values;
        size_t k = 0;
        for (const char *v : Given)
          values[k++] = LxText(v);
        return kinds::KindCardAuto(store, Clone, LxText(Group), LxText(Code), values,
                                   int(Given.size()), Update, code);
      });
}

} // namespace

// Module-wide entry points.

LX_EXPORT void VersionYYYYMMDD(char *Buf) {
  LxGuard([&] { LxBufPutPlain(Buf, 8, "20131206"); });
}

LX_MODULE_LOG_EXPORTS(HeadVar(), "Kinds10a: ")

// The clone table and activation, the folders and the card file.

CATALOGUE_CLONE_EXPORTS(kinds10a, 1)
CATALOGUE_SLOT_TEXT_SETTER(kinds10a, ParamSet, Param)

// The kinds window as a chooser.

LX_EXPORT TLxBool ExecuteCard(int32_t Clone, const char *Caption, char *Buf, int32_t *Len) {
  return catalogue::CloneBufGet(CloneStore, Clone, Buf, Len,
                                [&](TMainUse &store, std::string &ref) {
                                  if (ref.empty())
                                    ref = "\\ \\";
                                  return kinds::CardChoose(Clone, store, CloneSlot(Clone)->PathApp,
                                                           HeadVar().IconPng, LxText(Caption), ref);
                                });
}

// Getters.

LX_EXPORT TLxBool FindNamesOfCard(int32_t Clone, const char *Ref, char *GroupBuf, int32_t *GroupLen,
                                  char *CardBuf, int32_t *CardLen) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    const std::string ref = LxText(Ref);
    if (ref.empty())
      return false;
    std::string group = LxText(GroupBuf), card = LxText(CardBuf);
    const bool groupFound = store.CardValueGetCall(KindGroup, CardRefGroup(ref), "Н", group);
    const bool cardFound = store.CardValueGetCall(KindCard, CardRefCode(ref), "Н", card);
    if (!groupFound && !cardFound)
      return false;
    LxBufPut(GroupBuf, GroupLen, group);
    LxBufPut(CardBuf, CardLen, card);
    return true;
  });
}

LX_EXPORT TLxBool FindValueOfCardField(int32_t Clone, const char *Ref, const char *Key, char *Buf,
                                       int32_t *Len) {
  return catalogue::CloneBufGet(
      CloneStore, Clone, Buf, Len, [&](TMainUse &store, std::string &value) {
        const std::string ref = LxText(Ref);
        return !ref.empty() &&
               store.CardValueGetCall(KindCard, CardRefCode(ref), LxText(Key), value);
      });
}

#define KINDS_KEY_GETTER(Name, Key)                                                                \
  LX_EXPORT TLxBool Name(int32_t Clone, const char *Ref, char *Buf, int32_t *Len) {                \
    return KeyGet(Clone, Ref, Key, Buf, Len);                                                      \
  }
KINDS_KEY_GETTERS(KINDS_KEY_GETTER)
#undef KINDS_KEY_GETTER

LX_EXPORT TLxBool IsCardInGroup(int32_t Clone, const char *Ref, const char *Group) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    return store.IsCardInGroup(LxText(Ref), LxText(Group));
  });
}

LX_EXPORT TLxBool CardCopyToFile(int32_t Clone, const char *Ref, const char *File) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    return store.CardCopyToFile(LxText(Ref), LxText(File));
  });
}

// Adding and updating kind cards without a window. The values follow the group and the code
// in the order of KindCardKeys.

#define KINDS_V16                                                                                  \
  const char *V0, const char *V1, const char *V2, const char *V3, const char *V4, const char *V5,  \
      const char *V6, const char *V7, const char *V8, const char *V9, const char *V10,             \
      const char *V11, const char *V12, const char *V13, const char *V14, const char *V15
#define KINDS_A16 V0, V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12, V13, V14, V15

LX_EXPORT TLxBool AddCard(int32_t Clone, const char *Group, const char *Code, KINDS_V16, char *Buf,
                          int32_t *Len) {
  return CardAuto(Clone, Group, Code, {KINDS_A16}, false, Buf, Len);
}

LX_EXPORT TLxBool UpdateCard(int32_t Clone, const char *Group, const char *Code, KINDS_V16,
                             char *Buf, int32_t *Len) {
  return CardAuto(Clone, Group, Code, {KINDS_A16}, true, Buf, Len);
}

LX_EXPORT TLxBool UpdateCard110920(int32_t Clone, const char *Group, const char *Code, KINDS_V16,
                                   const char *DocName, const char *Valid1, const char *Valid2,
                                   char *Buf, int32_t *Len) {
  return CardAuto(Clone, Group, Code, {KINDS_A16, DocName, Valid1, Valid2}, true, Buf, Len);
}

LX_EXPORT TLxBool UpdateCard131206(int32_t Clone, const char *Group, const char *Code, KINDS_V16,
                                   const char *DocName, const char *Valid1, const char *Valid2,
                                   const char *Title, char *Buf, int32_t *Len) {
  return CardAuto(Clone, Group, Code, {KINDS_A16, DocName, Valid1, Valid2, Title}, true, Buf, Len);
}

// The shapes the callers' wrappers use for these entry points.
static_assert(std::is_same_v<decltype(&FindYearOfCard), TLxFuncCloneStrBuf>);
static_assert(std::is_same_v<decltype(&FindValueOfCardField), TLxFuncCloneStr2Buf>);
static_assert(std::is_same_v<decltype(&FindNamesOfCard), TLxFuncCloneStrBuf2>);
static_assert(std::is_same_v<decltype(&IsCardInGroup), TLxBoolCloneStr2>);
static_assert(std::is_same_v<decltype(&ExecuteCard), TLxFuncCloneStrBuf>);
