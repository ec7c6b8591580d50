// A module that draws the style's standard pictures, as every list and message box of a plug-in
// does, so that a test can unload it while the program's style lives on.
#include "framework/modules/LxExport.h"
#include "framework/ui/LxPictures.h"

#include <QApplication>
#include <QStyle>

LX_EXPORT int32_t IconsDraw() {
  return LxGuard<int32_t>(0, [] {
    return int32_t(LxStandardIcon(QApplication::style(), QStyle::SP_MessageBoxWarning).isNull()
                       ? 0
                       : 1);
  });
}
