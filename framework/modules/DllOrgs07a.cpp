#include "framework/modules/DllOrgs07a.h"

#include "framework/modules/LxDllShared.h"

void TDllOrgs07a::CodeValueGet(const char *Entry, const std::string &Code, std::string &Value) {
  Value.clear();
  if (!FuncStrBufCall(Entry, "\\ \\" + Code, Value, 1024))
    Value.clear();
}

TDllOrgs07a *DllOrgs07aAlarm() { return LxDllSharedOf<TDllOrgs07a>().Alarm(); }

void DllOrgs07aRetreat() { LxDllSharedOf<TDllOrgs07a>().Retreat(); }

TDllOrgs07a *DllOrgs07aShared() { return LxDllSharedOf<TDllOrgs07a>().Dll(); }
