#include "framework/modules/DllOrgs07a.h"

namespace {
// Not freed at exit: the module's other state may be gone by then.
TDllOrgs07a *Shared = nullptr;
int32_t SharedCount = 0;
} // namespace

void TDllOrgs07a::CodeValueGet(const char *Entry, const std::string &Code, std::string &Value) {
  Value.clear();
  if (!FuncStrBufCall(Entry, "\\ \\" + Code, Value, 1024))
    Value.clear();
}

TDllOrgs07a *DllOrgs07aAlarm() {
  if (SharedCount == 0)
    Shared = new TDllOrgs07a;
  ++SharedCount;
  return Shared;
}

void DllOrgs07aRetreat() {
  if (SharedCount == 0)
    return;
  if (--SharedCount == 0) {
    delete Shared;
    Shared = nullptr;
  }
}

TDllOrgs07a *DllOrgs07aShared() { return Shared; }
