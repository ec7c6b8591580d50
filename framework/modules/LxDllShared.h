#pragma once
// A module wrapper that several users within one module share: the first Alarm creates it,
// the last Retreat destroys it (freeing a module still loaded), and the next Alarm creates a
// new one. The count stops at its maximum rather than wrapping to 0, which would let the next
// Alarm make a second wrapper while the first is still in use.
#include <cstdint>
#include <limits>
#include <memory>

template <class TDll> class TLxDllShared {
public:
  TDll *Alarm() {
    if (FCount == std::numeric_limits<uint32_t>::max())
      return FDll.get();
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
  uint32_t Count() const { return FCount; }

protected:
  uint32_t FCount = 0;

private:
  std::unique_ptr<TDll> FDll;
};

// The one shared wrapper of TDll in this module. Never destroyed: a wrapper still held at exit
// would unload its module after the module's other state is gone.
template <class TDll> TLxDllShared<TDll> &LxDllSharedOf() {
  static auto *shared = new TLxDllShared<TDll>;
  return *shared;
}
