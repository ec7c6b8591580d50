// RefBooks10a: the reference books' entry points.
#include "framework/modules/LxExport.h"
#include "outside/RefBooks10a/Books.h"
#include "outside/common/OutsideModule.h"

namespace {

// The book a file name names, for an activated instance.
const refbooks10a::TBook *BookOf(int32_t Clone, const char *File) {
  return outside::CloneActive(Clone) ? refbooks10a::BookOfFile(LxText(File)) : nullptr;
}

TLxBool FileGet(int32_t Clone, const refbooks10a::TBook &Book, char *Buf, int32_t *Len) {
  const outside::TCloneSlot *slot = outside::CloneActive(Clone);
  if (!slot)
    return 0;
  LxBufPut(Buf, Len, refbooks10a::BookFileName(Book, slot->PathSystem));
  return 1;
}

} // namespace

OUTSIDE_MODULE_EXPORTS("RefBooks10a: ")
OUTSIDE_PATH_SETTER(PathSystemSet, PathSystem)
OUTSIDE_PATH_SETTER(PathARusSet, PathARus)
OUTSIDE_PATH_SETTER(PathSysDllSet, PathSysDll)

LX_EXPORT TLxBool FileOKOPFGet(int32_t Clone, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] { return FileGet(Clone, refbooks10a::BookOKOPF, Buf, Len); });
}

LX_EXPORT TLxBool FileOKFSGet(int32_t Clone, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] { return FileGet(Clone, refbooks10a::BookOKFS, Buf, Len); });
}

LX_EXPORT TLxBool FindKOfPeriodKod(int32_t Clone, const char *File, const char *Date,
                                   const char *Code, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    const refbooks10a::TBook *book = BookOf(Clone, File);
    std::string key;
    if (!book || !refbooks10a::BookKeyOfCode(*book, LxText(Date), LxText(Code), key))
      return TLxBool(0);
    LxBufPut(Buf, Len, key);
    return TLxBool(1);
  });
}

LX_EXPORT TLxBool ExecutePeriodK(int32_t Clone, const char *Caption, const char *File,
                                 const char *Date, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    const refbooks10a::TBook *book = BookOf(Clone, File);
    if (!book || !Len)
      return TLxBool(0);
    std::string key = outside::PlainText(Buf, *Len);
    if (!refbooks10a::BookChoose(*book, LxText(Caption), LxText(Date), key))
      return TLxBool(0);
    LxBufPut(Buf, Len, key);
    return TLxBool(1);
  });
}

LX_EXPORT TLxBool FindKodOf(int32_t Clone, const char *File, const char *Key, char *Buf,
                            int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    const refbooks10a::TBook *book = BookOf(Clone, File);
    std::string code;
    if (!book || !refbooks10a::BookCodeOfKey(*book, LxText(Key), code))
      return TLxBool(0);
    LxBufPut(Buf, Len, code);
    return TLxBool(1);
  });
}
