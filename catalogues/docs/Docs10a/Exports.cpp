// The entry points of Docs10a. Every one runs guarded: nothing thrown leaves the module, and
// a failed call leaves the caller's buffers as they came.
#include "catalogues/common/CardRef.h"
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

using namespace docs10a;

namespace {

TLxBool FieldGet(int32_t Clone, const char *Ref, const std::string &Key, char *Buf, int32_t *Len) {
  return catalogue::CloneBufGet(
      CloneActive, Clone, Buf, Len, [&](THeadVarItem &slot, std::string &value) {
        const std::string ref = LxText(Ref);
        return !ref.empty() && slot.Use->CardValueGetCall(KindCard, CardRefCode(ref), Key, value);
      });
}

} // namespace

// Module-wide entry points.

LX_EXPORT void VersionYYYYMMDD(char *Buf) {
  LxGuard([&] { LxBufPutPlain(Buf, 8, "20181005"); });
}

LX_MODULE_LOG_EXPORTS(HeadVar(), "Docs10a: ")

// The clone table and activation, the folders and the card file. Alarm answers an int32 like
// every other catalogue's, where a byte is worded: the callers' wrappers read an int32 (0 = not
// activated), and a byte answer would leave its upper bytes undefined, so a refused activation
// could read as done (the fault this mends).

CATALOGUE_CLONE_EXPORTS(docs10a, 1)

// Folders and files.

CATALOGUE_SLOT_TEXT_SETTER(docs10a, ParamSet, Param)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, FileFirmLxBSet, FileFirm)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, FileVeveLxBSet, FileVeve)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, PathDataSet, PathData)
// The filters of the list.
CATALOGUE_SLOT_TEXT_SETTER(docs10a, NameLeftSet, NameLeft)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, NameMiddleSet, NameMiddle)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, YearMiddleSet, YearMiddle)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, PeriodMiddleSet, PeriodMiddle)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, StatusMiddleSet, StatusMiddle)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, PNameMiddleSet, PNameMiddle)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, DateMiddleSet, DateMiddle)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, YMDStartSet, YMDStart)
CATALOGUE_SLOT_TEXT_SETTER(docs10a, YMDFinishSet, YMDFinish)
// What the form plug-ins are handed.
CATALOGUE_SLOT_TEXT_SETTER(docs10a, PrintSet, PrintProgram)

LX_EXPORT void PathShablSet(int32_t Clone, const char *Path) {
  catalogue::CloneSet(CloneSlot, Clone, [&](THeadVarItem &slot) {
    slot.PathShabl = LxText(Path);
    LogWrite(0, "Папка шаблонов PDF417: \"" + slot.PathShabl + "\"");
  });
}

LX_EXPORT void CardFirmSet(int32_t Clone, const char *Ref) {
  catalogue::CloneSet(CloneSlot, Clone, [&](THeadVarItem &slot) {
    CardFilterSet(LxText(Ref), slot.CardFirm, slot.CardFirmCode, slot.CardFirmGroup);
  });
}

LX_EXPORT void CardVeveSet(int32_t Clone, const char *Ref) {
  catalogue::CloneSet(CloneSlot, Clone, [&](THeadVarItem &slot) {
    CardFilterSet(LxText(Ref), slot.CardVeve, slot.CardVeveCode, slot.CardVeveGroup);
  });
}

// The register window. Answers false only for a slot that is not active: there is no store
// to show, and a window that never opened is no success (house decision 7); a missing
// catalogue is told by the window itself.

LX_EXPORT int32_t Execute(int32_t Clone, const char *Caption) {
  return LxGuard<int32_t>(0, [&] {
    THeadVarItem *slot = CloneActive(Clone);
    std::string caption = LxText(Caption);
    if (caption.empty())
      caption = StrFirstUpper(docs::TMainUse().WordFormGet(KindCard, 256));
    return int32_t(slot && RegisterShow && RegisterShow(Clone, *slot, caption));
  });
}

// Card values.

LX_EXPORT TLxBool FindValueOfCardField(int32_t Clone, const char *Ref, const char *Key, char *Buf,
                                       int32_t *Len) {
  return FieldGet(Clone, Ref, LxText(Key), Buf, Len);
}

LX_EXPORT TLxBool FindPNameOfCard(int32_t Clone, const char *Ref, char *Buf, int32_t *Len) {
  return FieldGet(Clone, Ref, docs::KeyFolder, Buf, Len);
}
