// AddrDir07a: the older address directory's entry points, without an instance index. The
// window and the check are those of AddrDir08a.
#include "framework/modules/LxExport.h"
#include "framework/storage/LxLog.h"
#include "outside/AddrDir08a/AddressCheck.h"
#include "outside/AddrDir08a/FormAddress.h"
#include "outside/common/OutsideModule.h"

namespace {
// The most Verify writes, whatever room its caller names.
constexpr int32_t VerifyCapacity = 16383;
} // namespace

OUTSIDE_OLDER_MODULE_EXPORTS("AddrDir07a: ")
OUTSIDE_OLDER_PATH_SETTER(PathApplicationSet, PathApp)
OUTSIDE_OLDER_PATH_SETTER(PathSystemSet, PathSystem)
OUTSIDE_OLDER_PATH_SETTER(PathARusSet, PathARus)
OUTSIDE_OLDER_PATH_SETTER(PathSysDllSet, PathSysDll)

// The third text is the caller's settings file; the window keeps nothing in it.
LX_EXPORT TLxBool Execute(const char *Caption, const char *Title, const char *SettingsFile,
                          LX_ADDR21_PARAMS(char *, Buf)) {
  return LxGuard(TLxBool(0), [&] {
    if (!outside::OlderActive())
      return TLxBool(0);
    LogWrite(10, "Execute: " + LxText(SettingsFile));
    return LxBool(
        addrdir08a::AddressExecute(LxText(Caption), LxText(Title), "", {LX_ADDR21_LIST(Buf)}));
  });
}

// Buf holds MaxLen characters and a NUL.
LX_EXPORT TLxBool Verify(char *Buf, int32_t MaxLen, const char *Separator,
                         LX_ADDR21_PARAMS(const char *, Part)) {
  return LxGuard(TLxBool(0), [&] {
    if (!outside::OlderActive())
      return TLxBool(0);
    std::string text;
    const bool sound = addrdir08a::AddressVerify({LX_ADDR21_LIST(Part)}, LxText(Separator), text);
    LxBufPutPlain(Buf, MaxLen < VerifyCapacity ? MaxLen : VerifyCapacity, text);
    return LxBool(sound);
  });
}
