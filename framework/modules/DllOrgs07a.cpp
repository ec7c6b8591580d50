#include "framework/modules/DllOrgs07a.h"

#include "framework/modules/LxDllShared.h"

namespace {
// Not freed at exit: the module's other state may be gone by then.
TLxDllShared<TDllOrgs07a> &Shared() {
  static auto *shared = new TLxDllShared<TDllOrgs07a>;
  return *shared;
}
} // namespace

void TDllOrgs07a::CodeValueGet(const char *Entry, const std::string &Code, std::string &Value) {
  Value.clear();
  if (!FuncStrBufCall(Entry, "\\ \\" + Code, Value, 1024))
    Value.clear();
}

TDllOrgs07a *DllOrgs07aAlarm() { return Shared().Alarm(); }

void DllOrgs07aRetreat() { Shared().Retreat(); }

TDllOrgs07a *DllOrgs07aShared() { return Shared().Dll(); }
