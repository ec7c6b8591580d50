#pragma once
#include "framework/modules/LxDll.h"

// A module loaded for one action: its log goes off and it is let go when the action ends,
// whatever happened.
struct TDllLetGo {
  TLxDll &Dll;
  ~TDllLetGo() {
    Dll.LogDisable();
    Dll.Unload();
  }
};
