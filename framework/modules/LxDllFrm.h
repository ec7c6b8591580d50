#pragma once
// A module wrapper that also hands the caller's application icon over (the PNG form of
// framework/modules/LxExport.h).
#include "framework/modules/LxDll.h"

class TLxDllFrm : public TLxDll {
public:
  // Png: the bytes of the caller's icon as a PNG image. The entry "AppIconDefine", or
  // "ApplicationDefineIcon" in modules that export only that, gets them for the duration of
  // the call; nothing happens when the module has neither.
  virtual void AppIconDefine(const std::string &Png);
  void ApplicationDefineIcon(const std::string &Png) { AppIconDefine(Png); }
};
