#pragma once
// An outside module that a window binds for its own lifetime: looked for among the system
// modules, loaded with its missing-module box, handed the plug-in's log settings, icon and
// folders, and activated; on destruction deactivated, its log disabled and unloaded. A
// missing module leaves the window working: the wrapper's calls then do nothing.
#include "forms/common/Host.h"

#include <functional>
#include <memory>
#include <string>

namespace kit {

class TModuleHoldBase {
public:
  TModuleHoldBase(const TModuleHoldBase &) = delete;
  TModuleHoldBase &operator=(const TModuleHoldBase &) = delete;
  virtual ~TModuleHoldBase();
  // Loaded and active.
  bool Active() const { return FActive; }
  // Undoes the binding, once: a window that holds several lets them go in its own order; the
  // holder calls it again while its wrapper still lives.
  void Release();

protected:
  TModuleHoldBase() = default;
  // Binds Dll as the class comment says; Paths hands it its folders.
  void Bind(THost &Host, TLxDllFrm &Dll, const std::string &FileName,
            const std::function<void(TLxDllFrm &)> &Paths);

private:
  TLxDllFrm *FDll = nullptr;
  bool FLoaded = false, FActive = false;
};

// T has PathSystemSet, PathARusSet and PathSysDllSet (the address directory, the reference
// books).
template <class T> class TModuleHold : public TModuleHoldBase {
public:
  TModuleHold(THost &Host, const std::string &FileName) {
    Bind(Host, Dll, FileName, [&Host](TLxDllFrm &D) {
      T &d = static_cast<T &>(D);
      const THeadVar &g = Host.Globals();
      d.PathSystemSet(g.PathSystem);
      d.PathARusSet(g.PathARus);
      d.PathSysDllSet(g.PathSysDll);
    });
  }
  ~TModuleHold() override { Release(); }
  T Dll;
};

} // namespace kit
