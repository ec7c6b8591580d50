// The entry points of Docs07a: one register per loaded copy of the module, no instance index,
// results in plain buffers of 1024 bytes. Every one runs guarded: nothing thrown leaves the
// module, and a failed call leaves the caller's buffer as it came.
#include "catalogues/common/CardRef.h"
#include "catalogues/docs/Docs07a/HeadVar.h"
#include "catalogues/docs/Docs07a/Main.h"
#include "framework/modules/LxExport.h"
#include "framework/modules/LxModuleLog.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"

#include <cstring>
#include <type_traits>

using namespace docs07a;

namespace {

// A caller's buffer of 1024 bytes: its text up to the NUL, and at most 1023 characters back.
constexpr int32_t BufCapacity = 1023;
std::string BufText(const char *Buf) {
  return Buf ? std::string(Buf, strnlen(Buf, BufCapacity)) : std::string();
}
void BufPut(char *Buf, const std::string &Value) { LxBufPutPlain(Buf, BufCapacity, Value); }

} // namespace

LX_EXPORT void VersionYYYYMMDD(char *Buf) {
  LxGuard([&] { LxBufPutPlain(Buf, 8, "20080903"); });
}

LX_EXPORT void ParamGet(char *Buf) {
  LxGuard([&] { BufPut(Buf, HeadVar().Param); });
}

LX_MODULE_LOG_EXPORTS_AS(HeadVar(), "Docs07a: ", PathLogSet, ApplicationDefineIcon)

#define DOCS07A_TEXT_SETTER(Entry, Field)                                                          \
  LX_EXPORT void Entry(const char *Text) {                                                         \
    LxGuard([&] { HeadVar().Field = LxText(Text); });                                              \
  }
DOCS07A_TEXT_SETTER(ParamSet, Param)
DOCS07A_TEXT_SETTER(PathApplicationSet, PathApp)
DOCS07A_TEXT_SETTER(PathDataSet, PathData)
DOCS07A_TEXT_SETTER(PathSystemSet, PathSystem)
DOCS07A_TEXT_SETTER(PathARusSet, PathARus)
DOCS07A_TEXT_SETTER(PathSysDllSet, PathSysDll)
DOCS07A_TEXT_SETTER(FileMainLxBSet, FileMain)
DOCS07A_TEXT_SETTER(FileFirmLxBSet, FileFirm)
DOCS07A_TEXT_SETTER(FileVeveLxBSet, FileVeve)
DOCS07A_TEXT_SETTER(NameLeftSet, NameLeft)
DOCS07A_TEXT_SETTER(NameMiddleSet, NameMiddle)
DOCS07A_TEXT_SETTER(YearMiddleSet, YearMiddle)
DOCS07A_TEXT_SETTER(PeriodMiddleSet, PeriodMiddle)
DOCS07A_TEXT_SETTER(StatusMiddleSet, StatusMiddle)
DOCS07A_TEXT_SETTER(PNameMiddleSet, PNameMiddle)
DOCS07A_TEXT_SETTER(PrintSet, PrintProgram)
DOCS07A_TEXT_SETTER(PathShablSet, PathShabl)
#undef DOCS07A_TEXT_SETTER

LX_EXPORT void MainLxBCreate() {
  LxGuard([] { docs07a::MainLxBCreate(); });
}

LX_EXPORT void MainLxBFree() {
  LxGuard([] { docs07a::MainLxBFree(); });
}

LX_EXPORT void CardFirmSet(const char *Ref) {
  LxGuard([&] {
    THeadVar &s = HeadVar();
    CardFilterSet(LxText(Ref), s.CardFirm, s.CardFirmCode, s.CardFirmGroup);
  });
}

LX_EXPORT void CardVeveSet(const char *Ref) {
  LxGuard([&] {
    THeadVar &s = HeadVar();
    CardFilterSet(LxText(Ref), s.CardVeve, s.CardVeveCode, s.CardVeveGroup);
  });
}

// The register window. Answers true once the run is over, also when a missing catalogue module
// (told by its own box) or an unusable card file kept the window from showing. The answer is
// an int32, as the register's hosts read it: a one-byte answer would leave the three upper
// bytes such a host reads undefined, and a true could be read as any number.
LX_EXPORT int32_t Execute(const char *Caption) {
  return LxGuard<int32_t>(0, [&] {
    LxMsgInstall();
    TLogOn log;
    TStoreHeld store;
    std::string caption = LxText(Caption);
    if (caption.empty())
      caption = StrFirstUpper(HeadVar().Use->WordFormGetCall(KindCard, 256));
    RegisterWindowShow(caption);
    return int32_t(1);
  });
}

LX_EXPORT TLxBool FindPNameOfCard(const char *Ref, char *Buf) {
  return LxGuard<TLxBool>(0, [&] {
    const std::string ref = LxText(Ref);
    std::string value = BufText(Buf);
    bool found = false;
    if (!ref.empty()) {
      TLogOn log;
      TStoreHeld store;
      found = HeadVar().Use->CardValueGetCall(KindCard, CardRefCode(ref), docs::KeyFolder, value);
    }
    BufPut(Buf, value);
    return LxBool(found);
  });
}

LX_EXPORT TLxBool AddCard(const char *Group, const char *Name, const char *Veve, const char *Firm,
                          const char *Year, const char *Period, const char *Status,
                          const char *Number, const char *Date, char *Buf) {
  return LxGuard<TLxBool>(0, [&] {
    LxMsgInstall();
    TLogOn log;
    const TAutoValues values = {LxText(Group),  LxText(Name),   LxText(Veve),
                                LxText(Firm),   LxText(Year),   LxText(Period),
                                LxText(Status), LxText(Number), LxText(Date)};
    std::string code;
    const bool added = CardAddAuto(values, code);
    if (added)
      BufPut(Buf, code);
    return LxBool(added);
  });
}

// The shapes the older hosts call these entry points with.
static_assert(std::is_same_v<decltype(&FindPNameOfCard), TLxFuncStrBuf>);
static_assert(std::is_same_v<decltype(&FileMainLxBSet), TLxProcStr>);
static_assert(std::is_same_v<decltype(&::MainLxBCreate), TLxProc>);
static_assert(std::is_same_v<decltype(&ParamGet), TLxProcBuf>);
static_assert(std::is_same_v<decltype(&ApplicationDefineIcon), TLxIconDefine>);
static_assert(std::is_same_v<decltype(&LogLevelSet), TLxProcInt>);
