/*
 * Binding loads the module, hands it the log settings and paths, then activates it; release undoes
 * this in reverse and skips a module that never loaded.
 */
#include "forms/common/ModuleHold.h"

#include "framework/modules/LxDllFrm.h"
#include "framework/modules/LxExport.h"

namespace kit {

void TModuleHoldBase::Bind(THost &Host, TLxDllFrm &Dll, const std::string &FileName,
                           const std::function<void(TLxDllFrm &)> &Paths) {
  FDll = &Dll;
  const THeadVar &g = Host.Globals();
  Dll.CandidatesSysAdd(g.PathSysDll, g.PathApplication, FileName);
  FLoaded = Dll.LoadWarn();
  if (!FLoaded)
    return;
  Host.ModuleLogHandOn(Dll);
  Paths(Dll);
  FActive = Dll.Alarm() != 0;
}

// TModuleHold's Dll is already destroyed here, so the derived destructor must release it.
TModuleHoldBase::~TModuleHoldBase() = default;

void TModuleHoldBase::Release() {
  if (!FDll || !FLoaded)
    return;
  LxGuard([this] {
    if (FActive)
      FDll->Retreat();
    FDll->LogDisable();
    FDll->Unload();
  });
  FLoaded = FActive = false;
}

} // namespace kit
