// The entry points of Docs10a. Every one runs guarded: nothing thrown leaves the module, and
// a failed call leaves the caller's buffers as they came.
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/orgs/common/CardRef.h"
#include "framework/modules/LxExport.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

using namespace docs10a;

namespace {

// A setter of a slot's value.
template <class F> void SlotSet(int32_t Clone, F &&Set) {
  LxGuard([&] {
    if (THeadVarItem *slot = CloneSlot(Clone))
      Set(*slot);
  });
}

TLxBool FieldGet(int32_t Clone, const char *Ref, const std::string &Key, char *Buf, int32_t *Len) {
  return LxGuard<TLxBool>(0, [&] {
    THeadVarItem *slot = CloneActive(Clone);
    const std::string ref = LxText(Ref);
    std::string value = LxText(Buf);
    if (!slot || ref.empty() ||
        !slot->Use->CardValueGetCall(docs::KindCard, CardRefCode(ref), Key, value))
      return TLxBool(0);
    LxBufPut(Buf, Len, value);
    return TLxBool(1);
  });
}

} // namespace

// Module-wide entry points.

LX_EXPORT void VersionYYYYMMDD(char *Buf) {
  LxGuard([&] { LxBufPutPlain(Buf, 8, "20181005"); });
}

LX_EXPORT void AppIconDefine(const char *Png, int32_t Size) {
  LxGuard([&] { HeadVar().IconPng = Png && Size > 0 ? std::string(Png, size_t(Size)) : ""; });
}

LX_EXPORT void LogPathSet(const char *Path) {
  LxGuard([&] { HeadVar().LogPath = LxText(Path); });
}

LX_EXPORT void LogLevelSet(int32_t Level) {
  LxGuard([&] { HeadVar().LogLevel = Level; });
}

LX_EXPORT void LogDefine() {
  LxGuard([&] { LogFileDefine(HeadVar().LogPath, "Docs10a: ", 0, HeadVar().LogLevel); });
}

LX_EXPORT void LogEnable() {
  LxGuard([&] {
    if (!HeadVar().LogPath.empty())
      LogFileEnable();
  });
}

LX_EXPORT void LogDisable() {
  LxGuard([&] { LogFileDisable(); });
}

// The clone table and activation.

LX_EXPORT void CloneCreate(int32_t *Index) {
  LxGuard([&] {
    if (Index)
      *Index = CloneSlotTake();
  });
}

LX_EXPORT void CloneFree(int32_t Clone) {
  LxGuard([&] { CloneSlotFree(Clone); });
}

// Answers an int32 like every other catalogue's Alarm: the callers read one.
LX_EXPORT int32_t Alarm(int32_t Clone) {
  return LxGuard<int32_t>(0, [&] { return CloneAlarm(Clone); });
}

LX_EXPORT int32_t Retreat(int32_t Clone) {
  return LxGuard<int32_t>(1, [&] { return CloneRetreat(Clone); });
}

// Folders and files.

#define DOCS_SLOT_TEXT_SETTER(Entry, Field)                                                        \
  LX_EXPORT void Entry(int32_t Clone, const char *Text) {                                          \
    SlotSet(Clone, [&](THeadVarItem &slot) { slot.Field = LxText(Text); });                        \
  }
DOCS_SLOT_TEXT_SETTER(PathAppSet, PathApp)
DOCS_SLOT_TEXT_SETTER(PathSystemSet, PathSystem)
DOCS_SLOT_TEXT_SETTER(PathARusSet, PathARus)
DOCS_SLOT_TEXT_SETTER(PathSysDllSet, PathSysDll)
DOCS_SLOT_TEXT_SETTER(ParamSet, Param)
DOCS_SLOT_TEXT_SETTER(FileFirmLxBSet, FileFirm)
DOCS_SLOT_TEXT_SETTER(FileVeveLxBSet, FileVeve)
DOCS_SLOT_TEXT_SETTER(PathDataSet, PathData)
// The filters of the list.
DOCS_SLOT_TEXT_SETTER(NameLeftSet, NameLeft)
DOCS_SLOT_TEXT_SETTER(NameMiddleSet, NameMiddle)
DOCS_SLOT_TEXT_SETTER(YearMiddleSet, YearMiddle)
DOCS_SLOT_TEXT_SETTER(PeriodMiddleSet, PeriodMiddle)
DOCS_SLOT_TEXT_SETTER(StatusMiddleSet, StatusMiddle)
DOCS_SLOT_TEXT_SETTER(PNameMiddleSet, PNameMiddle)
DOCS_SLOT_TEXT_SETTER(DateMiddleSet, DateMiddle)
DOCS_SLOT_TEXT_SETTER(YMDStartSet, YMDStart)
DOCS_SLOT_TEXT_SETTER(YMDFinishSet, YMDFinish)
// What the form plug-ins are handed.
DOCS_SLOT_TEXT_SETTER(PrintSet, PrintProgram)
#undef DOCS_SLOT_TEXT_SETTER

LX_EXPORT void PathShablSet(int32_t Clone, const char *Path) {
  SlotSet(Clone, [&](THeadVarItem &slot) {
    slot.PathShabl = LxText(Path);
    LogWrite(0, "Папка шаблонов PDF417: \"" + slot.PathShabl + "\"");
  });
}

LX_EXPORT void ParamGet(int32_t Clone, char *Buf, int32_t *Len) {
  SlotSet(Clone, [&](THeadVarItem &slot) { LxBufPut(Buf, Len, slot.Param); });
}

LX_EXPORT void FileMainLxBSet(int32_t Clone, const char *File) {
  SlotSet(Clone, [&](THeadVarItem &slot) { slot.MainFileSet(LxText(File)); });
}

LX_EXPORT void CardFirmSet(int32_t Clone, const char *Ref) {
  SlotSet(Clone, [&](THeadVarItem &slot) {
    CardFilterSet(LxText(Ref), slot.CardFirm, slot.CardFirmCode, slot.CardFirmGroup);
  });
}

LX_EXPORT void CardVeveSet(int32_t Clone, const char *Ref) {
  SlotSet(Clone, [&](THeadVarItem &slot) {
    CardFilterSet(LxText(Ref), slot.CardVeve, slot.CardVeveCode, slot.CardVeveGroup);
  });
}

// The register window. Answers false when it could not be shown.

LX_EXPORT int32_t Execute(int32_t Clone, const char *Caption) {
  return LxGuard<int32_t>(0, [&] {
    THeadVarItem *slot = CloneActive(Clone);
    std::string caption = LxText(Caption);
    if (caption.empty())
      caption = StrFirstUpper(docs::TMainUse().WordFormGet(docs::KindCard, 256));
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
