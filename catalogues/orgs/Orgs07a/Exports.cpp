// The entry points of Orgs07a: no instance index, results in plain buffers of 1024 bytes, the
// card store opened for each call unless the caller holds it. Every one runs guarded.
#include "catalogues/orgs/Orgs07a/HeadVar.h"
#include "catalogues/orgs/Orgs07a/Main.h"
#include "catalogues/orgs/common/MainCard.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/storage/LxStr.h"

#include <string_view>
#include <type_traits>

using namespace orgs;
using namespace orgs07a;
using older::OlderBufPut;
using older::OlderBufText;

namespace {

TCatalogue &Cat() { return Catalogue(); }

// Work takes the store and then one string for each buffer, in the buffers' order: one for
// FieldGet, two for FindNamesOfCard.
template <class F, class... TBufs> TLxBool Get(F &&Work, TBufs *...Bufs) {
  return older::OlderGet<TMainUse>(Cat(), std::forward<F>(Work), Bufs...);
}
// For work whose whole answer is the result; no buffer is touched.
template <class F> TLxBool Do(F &&Work) {
  return older::OlderDo<TMainUse>(Cat(), std::forward<F>(Work));
}

// The field getters below end here and differ in the key alone. Key is held by reference, which is
// enough because the work runs before Get returns.
TLxBool FieldGet(const char *Ref, const std::string &Key, char *Buf) {
  return Get([&](TMainUse &store,
                 std::string &value) { return MainFieldFind(store, LxText(Ref), Key, value); },
             Buf);
}

// The key of a fixed-key getter, from the dictionary of the getters.
constexpr const char *GetterKey(std::string_view Name) {
// Each entry of the list becomes one comparison with the getter's name, written out as text. A
// name that is not in the list falls through to nullptr.
#define ORGS07A_KEY_OF(Getter, Key)                                                                \
  if (Name == #Getter)                                                                             \
    return Key;
  ORGS_KEY_GETTERS(ORGS07A_KEY_OF)
#undef ORGS07A_KEY_OF
  return nullptr;
}

} // namespace

OLDER_CATALOGUE_EXPORTS(Cat, "20090922")

LX_EXPORT TLxBool ExecuteCard(const char *Caption, char *Buf) {
  return LxGuard<TLxBool>(0, [&] {
    // Buf is read as well as written: it brings the card to start from and takes the chosen one
    // back.
    std::string ref = OlderBufText(Buf);
    if (ref.empty())
      ref = CardRefNone;
    // The inner block ends the work with the store before the result goes into the caller's
    // buffer.
    bool chosen = false;
    {
      older::TOlderWork work(Cat());
      auto &store = static_cast<TMainUse &>(work.Store());
      std::string caption = LxText(Caption);
      // With no caption given, the catalogue's own word for a card is used, its first letter made
      // a capital.
      if (caption.empty())
        caption = StrFirstUpper(store.WordFormGetCall(KindCard, 256));
      chosen = CardChoose(store, caption, ref);
    }
    // Written whether or not a card was chosen. A buffer that came in empty therefore returns
    // CardRefNone if CardChoose leaves the reference as it was.
    OlderBufPut(Buf, ref);
    return LxBool(chosen);
  });
}

// Field getters.

LX_EXPORT TLxBool FindValueOfCardField(const char *Ref, const char *Key, char *Buf) {
  return FieldGet(Ref, LxText(Key), Buf);
}

// The getters of the older plug-ins' wrapper, with the type and the address line.
#define ORGS07A_GETTER(Name)                                                                       \
  LX_EXPORT TLxBool Name(const char *Ref, char *Buf) {                                             \
    static_assert(GetterKey(#Name) != nullptr);                                                    \
    return FieldGet(Ref, GetterKey(#Name), Buf);                                                   \
  }
// Turns each name of the list into an export. The assertion stops the build for a name without a
// key, which would otherwise make a string from a null pointer at run time.
TOLM_ORGS07A_GETTERS(ORGS07A_GETTER)
ORGS07A_GETTER(FindTypeOfCard)
ORGS07A_GETTER(FindAddressOfCard)
#undef ORGS07A_GETTER

LX_EXPORT TLxBool FindNumberOfCard(const char *Ref, char *Buf) {
  // The key is asked from the catalogue at each call, so it cannot stand in the compile-time
  // dictionary. UpdateNumberOfCard and AddCard use the same one, which keeps reading and writing
  // on one field.
  return FieldGet(Ref, Cat().NumberKey(), Buf);
}

LX_EXPORT TLxBool FindNamesOfCard(const char *Ref, char *GroupBuf, char *CardBuf) {
  // The group comes first in the lambda, as in the buffers; both are strings, so a swap would
  // compile and exchange the names.
  return Get([&](TMainUse &store, std::string &group,
                 std::string &card) { return MainNamesFind(store, LxText(Ref), group, card); },
             GroupBuf, CardBuf);
}

LX_EXPORT TLxBool FindNameINNOfCard(const char *Ref, char *NameBuf, char *INNBuf) {
  return Get([&](TMainUse &store, std::string &name,
                 std::string &inn) { return MainNameINNFind(store, LxText(Ref), name, inn); },
             NameBuf, INNBuf);
}

// Updates.

LX_EXPORT TLxBool UpdateValueOfCardField(const char *Ref, const char *Key, const char *Value) {
  return Do([&](TMainUse &store) {
    return MainFieldUpdate(store, LxText(Ref), LxText(Key), LxText(Value));
  });
}

LX_EXPORT TLxBool UpdateNumberOfCard(const char *Ref, const char *Value) {
  return Do([&](TMainUse &store) {
    return MainFieldUpdate(store, LxText(Ref), Cat().NumberKey(), LxText(Value));
  });
}

LX_EXPORT TLxBool UpdateUValuesOfCard(const char *Ref, const char *UName, const char *INN,
                                      const char *KPP, const char *OGRN) {
  return Do([&](TMainUse &store) {
    // An empty reference gives 0 before CardRefCode sees it, so nothing is updated.
    return !LxText(Ref).empty() && UValuesUpdate(store, 0, CardRefCode(LxText(Ref)), LxText(UName),
                                                 LxText(INN), LxText(KPP), LxText(OGRN));
  });
}

LX_EXPORT TLxBool UpdateFValuesOfCard(const char *Ref, const char *FName, const char *FName1,
                                      const char *FName2, const char *INN, const char *OGRN) {
  // There is no КПП to pass: the editor enables that field for a legal entity alone.
  return Do([&](TMainUse &store) {
    return !LxText(Ref).empty() &&
           FValuesUpdate(store, 0, CardRefCode(LxText(Ref)), LxText(FName), LxText(FName1),
                         LxText(FName2), LxText(INN), LxText(OGRN));
  });
}

LX_EXPORT TLxBool IsCardInGroup(const char *Ref, const char *Group) {
  // Nothing to look for: the card file stays closed.
  if (LxText(Ref).empty() || LxText(Group).empty())
    return 0;
  return Do([&](TMainUse &store) { return CardInGroup(store, LxText(Ref), LxText(Group)); });
}

// An empty reference or file name answers 0 before Do, so no store is opened for it.
LX_EXPORT TLxBool CardCopyToFile(const char *Ref, const char *File) {
  if (LxText(Ref).empty() || LxText(File).empty())
    return 0;
  return Do([&](TMainUse &store) { return CardCopy(store, LxText(Ref), LxText(File)); });
}

// Finding and adding cards.

LX_EXPORT TLxBool FindCodeOfUValues(TLxBool UseUName, const char *UName, TLxBool UseINN,
                                    const char *INN, TLxBool UseKPP, const char *KPP,
                                    TLxBool UseOGRN, const char *OGRN, char *Buf) {
  return Get(
      [&](TMainUse &store, std::string &code) {
        // Each flag travels beside its value. An empty value with its flag set is passed on as it
        // is, not dropped here.
        return CodeOfUValuesFind(store, 0, UseUName, LxText(UName), UseINN, LxText(INN), UseKPP,
                                 LxText(KPP), UseOGRN, LxText(OGRN), code);
      },
      Buf);
}

LX_EXPORT TLxBool FindCodeOfFValues(TLxBool UseFIO, const char *FName, const char *FName1,
                                    const char *FName2, TLxBool UseINN, const char *INN,
                                    TLxBool UseOGRN, const char *OGRN, char *Buf) {
  return Get(
      [&](TMainUse &store, std::string &code) {
        // One flag covers all three parts of the name, so they are passed on as a single
        // condition.
        return CodeOfFValuesFind(store, 0, UseFIO, LxText(FName), LxText(FName1), LxText(FName2),
                                 UseINN, LxText(INN), UseOGRN, LxText(OGRN), code);
      },
      Buf);
}

LX_EXPORT TLxBool AddCard(const char *Group, const char *Type, const char *UName, const char *FName,
                          const char *FName1, const char *FName2, const char *INN, const char *KPP,
                          const char *OGRN, char *Buf) {
  // Declared outside the work, because the buffer is filled after Do has returned.
  std::string code;
  // Uses Do, not Get, so that the buffer stays in this function's hands and is written after
  // success only.
  const TLxBool added = Do([&](TMainUse &store) {
    // Filled by position, and all the values are texts: an exchanged pair would compile and land
    // in the wrong fields.
    const TMainAutoValues values = {LxText(Type),   LxText(UName), LxText(FName), LxText(FName1),
                                    LxText(FName2), LxText(INN),   LxText(KPP),   LxText(OGRN)};
    // The place given for КПП agrees with the editor's table, where it stands before ИНН.
    return MainCardAddAuto(store, LxText(Group), values, Cat().NumberKey(),
                           TMainKppPlace::BeforeINN, code);
  });
  // A failed add leaves the caller's buffer alone.
  if (added)
    LxGuard([&] { OlderBufPut(Buf, code); });
  // The card is already added by now, so the answer does not depend on whether writing the code
  // into Buf worked.
  return added;
}

// The shapes the older wrappers call these entry points with.
static_assert(std::is_same_v<decltype(&FindINNOfCard), TLxFuncStrBuf>);
// Checked at compile time only: a changed parameter list stops the build here, before a wrapper
// can call the entry point through the wrong pointer type.
static_assert(std::is_same_v<decltype(&FindNamesOfCard), TLxFuncStrBuf2>);
static_assert(std::is_same_v<decltype(&ExecuteCard), TLxFuncStrBuf>);
static_assert(std::is_same_v<decltype(&IsCardInGroup), TLxBoolStr2>);
static_assert(std::is_same_v<decltype(&CardCopyToFile), TLxBoolStr2>);
static_assert(std::is_same_v<decltype(&UpdateNumberOfCard), TLxBoolStr2>);
static_assert(std::is_same_v<decltype(&FileMainLxBSet), TLxProcStr>);
static_assert(std::is_same_v<decltype(&MainLxBCreate), TLxProc>);
static_assert(std::is_same_v<decltype(&ParamGet), TLxProcBuf>);
static_assert(std::is_same_v<decltype(&ApplicationDefineIcon), TLxIconDefine>);
static_assert(std::is_same_v<decltype(&LogLevelSet), TLxProcInt>);
