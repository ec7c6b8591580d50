#include "framework/modules/LxDllUse.h"

TLxDllUse::TLxDllUse(TLxDll *Dll, bool Quiet) : FDll(Dll) {
  if (!FDll || FDll->NotLoaded()) {
    if (FDll && !Quiet)
      FDll->MissingMessageShow();
    return;
  }
  FActive = FDll->Alarm() != 0;
}

TLxDllUse::~TLxDllUse() {
  if (FActive)
    FDll->Retreat();
}

bool LxDllUse(TLxDll *Dll, const std::function<void()> &Work) {
  TLxDllUse use(Dll);
  if (!use)
    return false;
  Work();
  return true;
}
