#include "framework/modules/LxDllFrm.h"

void TLxDllFrm::AppIconDefine(const std::string &Png) {
  auto f = Entry<TLxIconDefine>("AppIconDefine");
  if (!f)
    f = Entry<TLxIconDefine>("ApplicationDefineIcon");
  if (f)
    f(Png.data(), int32_t(Png.size()));
}
