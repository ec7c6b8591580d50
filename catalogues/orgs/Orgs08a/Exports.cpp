// The entry points of Orgs08a. Every one runs guarded: nothing thrown leaves the module, and
// a failed call leaves the caller's buffers as they came.
#include "catalogues/orgs/Orgs08a/HeadVar.h"
#include "catalogues/orgs/common/MainCard.h"
#include "framework/storage/LxStr.h"

#include <type_traits>

using namespace orgs;
using namespace orgs08a;

namespace {

// Common body of the card field getters. CloneBufGet finds the clone's store and carries the value
// to Buf and Len, so the callback only has to fill the string and say whether the field was found.
TLxBool FieldGet(int32_t Clone, const char *Ref, const std::string &Key, char *Buf, int32_t *Len) {
  return catalogue::CloneBufGet(CloneStore, Clone, Buf, Len,
                                [&](TMainUse &store, std::string &value) {
                                  return MainFieldFind(store, LxText(Ref), Key, value);
                                });
}

} // namespace

// Module-wide entry points.

LX_EXPORT void VersionYYYYMMDD(char *Buf) {
  // There is no length argument to check against, so the 8 has to match the eight characters of
  // the YYYYMMDD text.
  LxGuard([&] { LxBufPutPlain(Buf, 8, "20181005"); });
}

LX_MODULE_LOG_EXPORTS(HeadVar(), "Orgs08a: ")

// The clone table and activation, the folders and the card file.

CATALOGUE_CLONE_EXPORTS(orgs08a, 1)

// Kept for callers of the older interface.
LX_EXPORT void MainLxBCreate(int32_t /*Clone*/) {}
LX_EXPORT void MainLxBFree(int32_t /*Clone*/) {}

// The suffix is taken from the line just stored, so the assignment comes first. NumberKey builds
// on that suffix: a new line can change the field that FindNumberOfCard, UpdateNumberOfCard and
// AddCard work with.
LX_EXPORT void ParamSet(int32_t Clone, const char *Line) {
  catalogue::CloneSet(CloneSlot, Clone, [&](THeadVarItem &slot) {
    slot.Param = LxText(Line);
    MainNumberSuffixTake(slot.Param, slot.NumberSuffix);
  });
}

// The card chooser.

LX_EXPORT TLxBool ExecuteCard(int32_t Clone, const char *Caption, char *Buf, int32_t *Len) {
  return LxGuard<TLxBool>(0, [&] {
    THeadVarItem *slot = CloneSlot(Clone);
    // An unknown clone leaves before Buf is touched. A known clone that is not active goes on
    // instead: it also answers 0, but gets its reference written back.
    if (!slot)
      return TLxBool(0);
    // Buf is both input and output: it brings the reference to open on and takes the result, so it
    // is copied before anything is written.
    std::string ref = LxText(Buf);
    // An empty reference becomes two backslashes with a space between them, and the caller gets
    // that text back even when no chooser runs.
    if (ref.empty())
      ref = "\\ \\";
    bool chosen = false;
    // Store is null while the clone is not active, and CardChooser is null until a window has
    // installed itself, so both are tested before the call.
    if (slot->Store && CardChooser) {
      std::string caption = LxText(Caption);
      // The default caption is asked from the store, so this can only stand inside the test for
      // it.
      if (caption.empty())
        caption = StrFirstUpper(slot->Store->WordFormGetCall(KindCard, 256));
      chosen = CardChooser(Clone, *slot, caption, ref);
    }
    // Written whether or not a card was chosen, so the caller must go by the result and not by a
    // changed buffer.
    LxBufPut(Buf, Len, ref);
    return LxBool(chosen);
  });
}

// Field getters.

LX_EXPORT TLxBool FindValueOfCardField(int32_t Clone, const char *Ref, const char *Key, char *Buf,
                                       int32_t *Len) {
  return FieldGet(Clone, Ref, LxText(Key), Buf, Len);
}

#define ORGS_KEY_GETTER(Name, Key)                                                                 \
  LX_EXPORT TLxBool Name(int32_t Clone, const char *Ref, char *Buf, int32_t *Len) {                \
    return FieldGet(Clone, Ref, Key, Buf, Len);                                                    \
  }
// Expands to one exported getter for each name and key pair of the list, all running through
// FieldGet with a fixed key.
ORGS_KEY_GETTERS(ORGS_KEY_GETTER)
#undef ORGS_KEY_GETTER

LX_EXPORT TLxBool FindNumberOfCard(int32_t Clone, const char *Ref, char *Buf, int32_t *Len) {
  // The key is built from the slot before FieldGet is entered, so this needs a guard and a test
  // for an unknown clone of its own.
  return LxGuard<TLxBool>(0, [&] {
    const THeadVarItem *slot = CloneSlot(Clone);
    return slot ? FieldGet(Clone, Ref, slot->NumberKey(), Buf, Len) : TLxBool(0);
  });
}

// Both name buffers are read first and serve as starting values. They are written only when the
// names were found, so a miss leaves them as they came.
LX_EXPORT TLxBool FindNamesOfCard(int32_t Clone, const char *Ref, char *GroupBuf, int32_t *GroupLen,
                                  char *CardBuf, int32_t *CardLen) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    std::string group = LxText(GroupBuf), card = LxText(CardBuf);
    if (!MainNamesFind(store, LxText(Ref), group, card))
      return false;
    LxBufPut(GroupBuf, GroupLen, group);
    LxBufPut(CardBuf, CardLen, card);
    return true;
  });
}

LX_EXPORT TLxBool FindNameINNOfCard(int32_t Clone, const char *Ref, char *NameBuf, int32_t *NameLen,
                                    char *INNBuf, int32_t *INNLen) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    const std::string ref = LxText(Ref);
    // Leaves before either buffer is read or written, unlike a search that finds nothing, which
    // still writes both back.
    if (ref.empty())
      return false;
    std::string name = LxText(NameBuf), inn = LxText(INNBuf);
    const bool found = MainNameINNFind(store, ref, name, inn);
    // Both buffers go back whatever was found.
    LxBufPut(NameBuf, NameLen, name);
    LxBufPut(INNBuf, INNLen, inn);
    return found;
  });
}

LX_EXPORT TLxBool FindARusOfG(int32_t Clone, const char *Ref, LX_ADDR21_COUNTED_PARAMS(B, L)) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    TAddressParts parts;
    // The parts are complete before the first buffer is written, so a card that is not found
    // leaves all 21 buffers alone.
    if (!MainAddressFind(store, LxText(Ref), parts))
      return false;
    // Both macro lists run in parameter order, and index i joins a buffer, its length and
    // parts[i]. A part moved in only one of the three would reach the caller under another's
    // place.
    char *bufs[] = {LX_ADDR21_LIST(B)};
    int32_t *lens[] = {LX_ADDR21_LIST(L)};
    for (int i = 0; i < AddressPartCount; ++i)
      LxBufPut(bufs[i], lens[i], parts[size_t(i)]);
    return true;
  });
}

// Updates.

LX_EXPORT TLxBool UpdateValueOfCardField(int32_t Clone, const char *Ref, const char *Key,
                                         const char *Value) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    return MainFieldUpdate(store, LxText(Ref), LxText(Key), LxText(Value));
  });
}

LX_EXPORT TLxBool UpdateNumberOfCard(int32_t Clone, const char *Ref, const char *Value) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    // The slot needs no null test here: the callback runs with a store, and CloneStore yields one
    // only from a slot that exists.
    return MainFieldUpdate(store, LxText(Ref), CloneSlot(Clone)->NumberKey(), LxText(Value));
  });
}

LX_EXPORT TLxBool UpdateUValuesOfCard(int32_t Clone, const char *Ref, const char *UName,
                                      const char *INN, const char *KPP, const char *OGRN) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    // This update takes the card's code, so the reference is reduced by CardRefCode first;
    // MainFieldUpdate above takes the whole reference.
    return UValuesUpdate(store, 0, CardRefCode(LxText(Ref)), LxText(UName), LxText(INN),
                         LxText(KPP), LxText(OGRN));
  });
}

LX_EXPORT TLxBool UpdateFValuesOfCard(int32_t Clone, const char *Ref, const char *FName,
                                      const char *FName1, const char *FName2, const char *INN,
                                      const char *OGRN) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    return FValuesUpdate(store, 0, CardRefCode(LxText(Ref)), LxText(FName), LxText(FName1),
                         LxText(FName2), LxText(INN), LxText(OGRN));
  });
}

LX_EXPORT TLxBool IsCardInGroup(int32_t Clone, const char *Ref, const char *Group) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    return CardInGroup(store, LxText(Ref), LxText(Group));
  });
}

LX_EXPORT TLxBool CardCopyToFile(int32_t Clone, const char *Ref, const char *File) {
  return catalogue::CloneDo(CloneStore, Clone, [&](TMainUse &store) {
    return CardCopy(store, LxText(Ref), LxText(File));
  });
}

// Finding and adding cards.

LX_EXPORT TLxBool FindCodeOfUValues(int32_t Clone, TLxBool UseUName, const char *UName,
                                    TLxBool UseINN, const char *INN, TLxBool UseKPP,
                                    const char *KPP, TLxBool UseOGRN, const char *OGRN, char *Buf,
                                    int32_t *Len) {
  return catalogue::CloneBufGet(
      CloneStore, Clone, Buf, Len, [&](TMainUse &store, std::string &code) {
        // Each flag stands right before the value it governs. The values are converted whatever
        // the flags say, and the code found goes out through CloneBufGet.
        return CodeOfUValuesFind(store, 0, UseUName, LxText(UName), UseINN, LxText(INN), UseKPP,
                                 LxText(KPP), UseOGRN, LxText(OGRN), code);
      });
}

LX_EXPORT TLxBool FindCodeOfFValues(int32_t Clone, TLxBool UseFIO, const char *FName,
                                    const char *FName1, const char *FName2, TLxBool UseINN,
                                    const char *INN, TLxBool UseOGRN, const char *OGRN, char *Buf,
                                    int32_t *Len) {
  return catalogue::CloneBufGet(
      CloneStore, Clone, Buf, Len, [&](TMainUse &store, std::string &code) {
        // One flag, UseFIO, governs the three name parts together; there is no KPP for this kind
        // of search.
        return CodeOfFValuesFind(store, 0, UseFIO, LxText(FName), LxText(FName1), LxText(FName2),
                                 UseINN, LxText(INN), UseOGRN, LxText(OGRN), code);
      });
}

LX_EXPORT TLxBool AddCard(int32_t Clone, const char *Group, const char *Type, const char *UName,
                          const char *FName, const char *FName1, const char *FName2,
                          const char *INN, const char *KPP, const char *OGRN, char *Buf,
                          int32_t *Len) {
  return catalogue::CloneBufGet(
      CloneStore, Clone, Buf, Len, [&](TMainUse &store, std::string &code) {
        // Filled by position, so the order must follow the members of TMainAutoValues. All eight
        // come from LxText, and two swapped values would still compile.
        const TMainAutoValues values = {LxText(Type),   LxText(UName),  LxText(FName),
                                        LxText(FName1), LxText(FName2), LxText(INN),
                                        LxText(KPP),    LxText(OGRN)};
        // Passes the same number key that FindNumberOfCard and UpdateNumberOfCard use for this
        // clone; code carries the card's code back to Buf.
        return MainCardAddAuto(store, LxText(Group), values, CloneSlot(Clone)->NumberKey(),
                               TMainKppPlace::AfterINN, code);
      });
}

// The shapes the callers' wrappers use for these entry points.
static_assert(std::is_same_v<decltype(&FindTypeOfCard), TLxFuncCloneStrBuf>);
// is_same_v wants an exact match: turning one const char * parameter into char * already stops the
// build, rather than letting a caller use a wrong signature at run time.
static_assert(std::is_same_v<decltype(&FindValueOfCardField), TLxFuncCloneStr2Buf>);
static_assert(std::is_same_v<decltype(&FindNamesOfCard), TLxFuncCloneStrBuf2>);
static_assert(std::is_same_v<decltype(&FindARusOfG), TLxFuncARusOfG>);
static_assert(std::is_same_v<decltype(&IsCardInGroup), TLxBoolCloneStr2>);
static_assert(std::is_same_v<decltype(&ExecuteCard), TLxFuncCloneStrBuf>);
// ParamGet, Alarm and PathAppSet come out of the export macros, so these lines also catch a change
// made in a macro.
static_assert(std::is_same_v<decltype(&ParamGet), TLxProcCloneBuf>);
static_assert(std::is_same_v<decltype(&Alarm), TLxFuncClone>);
static_assert(std::is_same_v<decltype(&PathAppSet), TLxProcCloneStr>);
static_assert(std::is_same_v<decltype(&AppIconDefine), TLxIconDefine>);
static_assert(std::is_same_v<decltype(&VersionYYYYMMDD), TLxProcBuf>);
static_assert(std::is_same_v<decltype(&CloneFree), TLxProcInt>);
static_assert(std::is_same_v<decltype(&LogLevelSet), TLxProcInt>);
static_assert(std::is_same_v<decltype(&MainLxBCreate), TLxProcClone>);
