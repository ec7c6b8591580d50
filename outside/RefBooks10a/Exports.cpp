// RefBooks10a: the reference books' entry points.
#include "framework/modules/LxExport.h"
#include "outside/RefBooks10a/Books.h"
#include "outside/common/OutsideModule.h"

#include <type_traits>

namespace {

using refbooks10a::TBook;
using refbooks10a::TChooserLook;
using refbooks10a::TRowField;
using refbooks10a::TRowFilter;

// The book a file name names, for an activated instance.
const TBook *BookOf(int32_t Clone, const char *File) {
  return outside::CloneActive(Clone) ? refbooks10a::BookOfFile(LxText(File)) : nullptr;
}

TLxBool FileGet(int32_t Clone, const TBook &Book, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    const outside::TCloneSlot *slot = outside::CloneActive(Clone);
    if (!slot)
      return TLxBool(0);
    LxBufPut(Buf, Len, refbooks10a::BookFileName(Book, slot->PathSystem));
    return TLxBool(1);
  });
}

TLxBool FieldOf(int32_t Clone, const char *File, const char *Key, TRowField Field, char *Buf,
                int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    const TBook *book = BookOf(Clone, File);
    std::string value;
    if (!book || !refbooks10a::BookFieldOfKey(*book, LxText(Key), Field, value))
      return TLxBool(0);
    LxBufPut(Buf, Len, value);
    return TLxBool(1);
  });
}

// A chooser over the book's rows at Date that pass Filter, opening on the key in the buffer.
TLxBool Choose(int32_t Clone, const char *Caption, const char *File, const char *Date,
               const TRowFilter &Filter, TChooserLook Look, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    const TBook *book = BookOf(Clone, File);
    if (!book || !Len)
      return TLxBool(0);
    std::string key = outside::PlainText(Buf, *Len);
    if (!refbooks10a::BookChoose(*book, LxText(Caption), LxText(Date), Filter, Look, key))
      return TLxBool(0);
    LxBufPut(Buf, Len, key);
    return TLxBool(1);
  });
}

} // namespace

OUTSIDE_MODULE_EXPORTS("RefBooks10a: ")
OUTSIDE_PATH_SETTER(PathSystemSet, PathSystem)
OUTSIDE_PATH_SETTER(PathARusSet, PathARus)
OUTSIDE_PATH_SETTER(PathSysDllSet, PathSysDll)

// The books' file names.
LX_EXPORT TLxBool FileOKOPFGet(int32_t Clone, char *Buf, int32_t *Len) {
  return FileGet(Clone, refbooks10a::BookOKOPF, Buf, Len);
}
LX_EXPORT TLxBool FileOKFSGet(int32_t Clone, char *Buf, int32_t *Len) {
  return FileGet(Clone, refbooks10a::BookOKFS, Buf, Len);
}
LX_EXPORT TLxBool FileNDFLTaxGet(int32_t Clone, char *Buf, int32_t *Len) {
  return FileGet(Clone, refbooks10a::BookNDFLTax, Buf, Len);
}
LX_EXPORT TLxBool FileNDFLProGet(int32_t Clone, char *Buf, int32_t *Len) {
  return FileGet(Clone, refbooks10a::BookNDFLPro, Buf, Len);
}
LX_EXPORT TLxBool FileNDFLDedGet(int32_t Clone, char *Buf, int32_t *Len) {
  return FileGet(Clone, refbooks10a::BookNDFLDed, Buf, Len);
}

LX_EXPORT TLxBool FindKOfPeriodKod(int32_t Clone, const char *File, const char *Date,
                                   const char *Code, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    const TBook *book = BookOf(Clone, File);
    std::string key;
    if (!book || !refbooks10a::BookKeyOfCode(*book, LxText(Date), LxText(Code), key))
      return TLxBool(0);
    LxBufPut(Buf, Len, key);
    return TLxBool(1);
  });
}

// A row's fields by its key.
LX_EXPORT TLxBool FindKodOf(int32_t Clone, const char *File, const char *Key, char *Buf,
                            int32_t *Len) {
  return FieldOf(Clone, File, Key, TRowField::Code, Buf, Len);
}
LX_EXPORT TLxBool FindNameOf(int32_t Clone, const char *File, const char *Key, char *Buf,
                             int32_t *Len) {
  return FieldOf(Clone, File, Key, TRowField::Name, Buf, Len);
}
LX_EXPORT TLxBool FindRemOf(int32_t Clone, const char *File, const char *Key, char *Buf,
                            int32_t *Len) {
  return FieldOf(Clone, File, Key, TRowField::Rem, Buf, Len);
}
LX_EXPORT TLxBool FindTaxOf(int32_t Clone, const char *File, const char *Key, char *Buf,
                            int32_t *Len) {
  return FieldOf(Clone, File, Key, TRowField::Tax, Buf, Len);
}
LX_EXPORT TLxBool FindRedOf(int32_t Clone, const char *File, const char *Key, char *Buf,
                            int32_t *Len) {
  return FieldOf(Clone, File, Key, TRowField::Red, Buf, Len);
}

// The choosers: every row at the date, the same as the pension fund lists them, the income
// codes of a rate and the deduction codes of a rate and of reduction classes.
LX_EXPORT TLxBool ExecutePeriodK(int32_t Clone, const char *Caption, const char *File,
                                 const char *Date, char *Buf, int32_t *Len) {
  return Choose(Clone, Caption, File, Date, {}, TChooserLook::Periods, Buf, Len);
}
LX_EXPORT TLxBool PFRExecutePeriodK(int32_t Clone, const char *Caption, const char *File,
                                    const char *Date, char *Buf, int32_t *Len) {
  return Choose(Clone, Caption, File, Date, {}, TChooserLook::PensionFund, Buf, Len);
}
LX_EXPORT TLxBool NDFLProExecutePeriodTaxK(int32_t Clone, const char *Caption, const char *File,
                                           const char *Date, const char *Rate, char *Buf,
                                           int32_t *Len) {
  return Choose(Clone, Caption, File, Date, {LxText(Rate), ""}, TChooserLook::Periods, Buf, Len);
}
LX_EXPORT TLxBool NDFLDedExecutePeriodTaxRedK(int32_t Clone, const char *Caption, const char *File,
                                              const char *Date, const char *Rate, const char *Red,
                                              char *Buf, int32_t *Len) {
  return Choose(Clone, Caption, File, Date, {LxText(Rate), LxText(Red)}, TChooserLook::Periods, Buf,
                Len);
}

static_assert(std::is_same_v<decltype(&ExecutePeriodK), TLxFuncCloneStr3Buf>);
static_assert(std::is_same_v<decltype(&NDFLProExecutePeriodTaxK), TLxFuncCloneStr4Buf>);
static_assert(std::is_same_v<decltype(&NDFLDedExecutePeriodTaxRedK), TLxFuncCloneStr5Buf>);
