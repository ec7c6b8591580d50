// AddrDir08a: the address directory's entry points.
#include "framework/modules/LxExport.h"
#include "outside/AddrDir08a/AddressCheck.h"
#include "outside/AddrDir08a/Countries.h"
#include "outside/AddrDir08a/FormAddress.h"
#include "outside/common/OutsideModule.h"

OUTSIDE_MODULE_EXPORTS("AddrDir08a: ")
OUTSIDE_PATH_SETTER(PathAppSet, PathApp)
OUTSIDE_PATH_SETTER(PathSystemSet, PathSystem)
OUTSIDE_PATH_SETTER(PathARusSet, PathARus)
OUTSIDE_PATH_SETTER(PathSysDllSet, PathSysDll)

LX_EXPORT TLxBool Execute(int32_t Clone, const char *Caption, const char *Title, const char *Extra,
                          LX_ADDR21_PARAMS(char *, Buf)) {
  return LxGuard(TLxBool(0), [&] {
    // The test of Clone stands first, so no window opens for an inactive one.
    return LxBool(outside::CloneActive(Clone) &&
                  addrdir08a::AddressExecute(LxText(Caption), LxText(Title), LxText(Extra),
                                             {LX_ADDR21_LIST(Buf)}));
  });
}

LX_EXPORT TLxBool Verify(int32_t Clone, char *Buf, int32_t *Len, const char *Separator,
                         LX_ADDR21_PARAMS(const char *, Part)) {
  return LxGuard(TLxBool(0), [&] {
    // An inactive Clone returns before Buf is touched. Past this point the text is put whether or
    // not the address is sound: empty for a sound one, the joined faults otherwise.
    if (!outside::CloneActive(Clone))
      return TLxBool(0);
    std::string text;
    const bool sound = addrdir08a::AddressVerify({LX_ADDR21_LIST(Part)}, LxText(Separator), text);
    LxBufPut(Buf, Len, text);
    return LxBool(sound);
  });
}

LX_EXPORT TLxBool CountryExecuteKod(int32_t Clone, const char *Caption, char *CodeBuf,
                                    int32_t *CodeLen, char *NameBuf, int32_t *NameLen) {
  return LxGuard(TLxBool(0), [&] {
    // Both lengths are dereferenced just below, so a null one is refused before the buffers are
    // read or the chooser opens.
    if (!outside::CloneActive(Clone) || !CodeLen || !NameLen)
      return TLxBool(0);
    std::string code = outside::PlainText(CodeBuf, *CodeLen);
    std::string name = outside::PlainText(NameBuf, *NameLen);
    if (!addrdir08a::CountryChoose(LxText(Caption), code, name))
      return TLxBool(0);
    // Code and name are put back together and only after a choice; on cancel both buffers and both
    // lengths keep what the caller gave.
    LxBufPut(CodeBuf, CodeLen, code);
    LxBufPut(NameBuf, NameLen, name);
    return TLxBool(1);
  });
}

LX_EXPORT TLxBool CountryNameOfKod(int32_t Clone, const char *Code, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    std::string name;
    // The lookup runs only for an active Clone. An unknown code gives 0 with Buf and Len
    // unchanged, so the caller must look at the result before using the name.
    if (!outside::CloneActive(Clone) || !addrdir08a::CountryNameOf(LxText(Code), name))
      return TLxBool(0);
    LxBufPut(Buf, Len, name);
    return TLxBool(1);
  });
}
