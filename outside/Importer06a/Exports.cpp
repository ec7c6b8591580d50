// Importer06a: the older generation's entry points, no instance index. The register hands
// over its files and folders, then runs the import window under its caption.
#include "framework/modules/LxExport.h"
#include "outside/Importer06a/FormImport.h"
#include "outside/common/OutsideModule.h"
#include "platform/ui/UiModal.h"

#include <type_traits>

namespace {

importer06a::TImportFiles &Files() {
  static importer06a::TImportFiles files;
  return files;
}
std::string Param;

} // namespace

LX_EXPORT void VersionYYYYMMDD(char *Buf) {
  LxGuard([&] { LxBufPutPlain(Buf, 8, "20061120"); });
}
LX_EXPORT void ParamSet(const char *Line) {
  LxGuard([&] { Param = LxText(Line); });
}
LX_MODULE_LOG_EXPORTS_AS(outside::ModuleLog(), "Importer06a: ", PathLogSet, ApplicationDefineIcon)

#define IMPORTER_TEXT_SETTER(Entry, Field)                                                         \
  LX_EXPORT void Entry(const char *Text) {                                                         \
    LxGuard([&] { Files().Field = LxText(Text); });                                                \
  }
IMPORTER_TEXT_SETTER(FileMainLxBSet, MainFile)
IMPORTER_TEXT_SETTER(PathApplicationSet, PathApp)
IMPORTER_TEXT_SETTER(PathDataSet, PathData)
IMPORTER_TEXT_SETTER(FileFirmLxBSet, FileFirm)
IMPORTER_TEXT_SETTER(FileVeveLxBSet, FileVeve)
#undef IMPORTER_TEXT_SETTER

// Runs the import to its end; answers the number of documents added.
LX_EXPORT int32_t Execute(const char *Caption) {
  return LxGuard<int32_t>(0, [&] {
    outside::WindowsPrepare();
    importer06a::TFormImport form(LxText(Caption), Files());
    UiModalShow(&form);
    return int32_t(form.Added);
  });
}

static_assert(std::is_same_v<decltype(&Execute), TLxFuncStr>);
static_assert(std::is_same_v<decltype(&FileMainLxBSet), TLxProcStr>);
static_assert(std::is_same_v<decltype(&ApplicationDefineIcon), TLxIconDefine>);
