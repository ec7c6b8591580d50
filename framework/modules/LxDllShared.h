#pragma once
// A module wrapper that several users within one module share: the first Alarm creates it,
// the last Retreat destroys it (freeing a module still loaded), and the next Alarm creates a
// new one.
#include <cstdint>
#include <memory>

template <class TDll> class TLxDllShared {
public:
  TDll *Alarm() {
    if (FCount++ == 0)
      FDll = std::make_unique<TDll>();
    return FDll.get();
  }
  void Retreat() {
    if (FCount > 0 && --FCount == 0)
      FDll.reset();
  }
  // Null while nobody uses it.
  TDll *Dll() const { return FDll.get(); }
  int32_t Count() const { return FCount; }

private:
  std::unique_ptr<TDll> FDll;
  int32_t FCount = 0;
};

// The one shared wrapper of TDll in this module. Never destroyed: a wrapper still held at exit
// would unload its module after the module's other state is gone.
template <class TDll> TLxDllShared<TDll> &LxDllSharedOf() {
  static auto *shared = new TLxDllShared<TDll>;
  return *shared;
}
