#include "framework/modules/LxDllUse.h"

bool LxDllReady(TLxDll *Dll, bool Quiet) {
  if (Dll && !Dll->NotLoaded())
    return true;
  if (Dll && !Quiet)
    Dll->MissingMessageShow();
  return false;
}

TLxDllUse::TLxDllUse(TLxDll *Dll, bool Quiet) : FDll(Dll) {
  FActive = LxDllReady(FDll, Quiet) && FDll->Alarm() != 0;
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
