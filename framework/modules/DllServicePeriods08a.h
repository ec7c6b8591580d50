#pragma once
// The periods-of-service modules: ServicePeriods08a with an instance index and the older
// ServicePeriods07a without one. One period crosses as its 13 values (start and finish as
// YYYYMMDD, the conditions, the bases and their amounts), each in a buffer of 1024 bytes.
#include "framework/modules/LxDllFrm.h"

#include <array>
#include <string>

inline constexpr int ServicePeriodValueCount = 13;
using TServicePeriod = std::array<std::string, ServicePeriodValueCount>;
// The values' names in exchange order, as a stored period names them.
enum TServicePeriodValue : int {
  spStart,
  spFinish,
  spTer,
  spWork,
  spStav,
  spStM,
  spStD,
  spStPr,
  spVys,
  spVysM,
  spVysD,
  spVysSt,
  spVysKod
};
inline constexpr const char *ServicePeriodNames[ServicePeriodValueCount] = {
    "Start", "Finish", "Ter",   "Work",  "Stav",   "St_M",   "St_D",
    "St_Pr", "Vys",    "Vys_M", "Vys_D", "Vys_St", "Vys_Kod"};
// Any value beyond the two dates filled in: the period has special conditions.
inline bool ServicePeriodSpecial(const TServicePeriod &Period) {
  for (int i = spTer; i < ServicePeriodValueCount; ++i)
    if (!Period[size_t(i)].empty())
      return true;
  return false;
}

class TDllServicePeriods08a : public TLxDllFrm {
public:
  LX_DLL_CLONE_STR_SETTER(PathAppSet)
  LX_DLL_CLONE_STR_SETTER(PathSystemSet)
  LX_DLL_CLONE_STR_SETTER(PathSysDllSet)
  // The reporting period the caller works in, YYYYMMDD.
  LX_DLL_CLONE_STR_SETTER(PeriodSet)

  // The module's period editor over the 13 values; on true they are the edited ones, on false
  // (cancelled, no module, no entry) they stay as they were.
  bool Execute(TServicePeriod &Values) { return PeriodCall("Execute", Values); }
  // Whether the loaded module has the simplified editor.
  bool ExecuteSimpleExists() const { return ProcExists("ExecuteSimple"); }
  bool ExecuteSimple(TServicePeriod &Values) { return PeriodCall("ExecuteSimple", Values); }

private:
  bool PeriodCall(const std::string &Name, TServicePeriod &Values);
};

class TDllServicePeriods07a : public TLxDllFrm {
public:
  TDllServicePeriods07a() { FCloneUsed = false; }

  LX_DLL_STR_SETTER(PathApplicationSet)
  LX_DLL_STR_SETTER(PathSystemSet)
  LX_DLL_STR_SETTER(PathSysDllSet)
  LX_DLL_STR_SETTER(PeriodSet)

  bool Execute(TServicePeriod &Values) { return PeriodCall("Execute", Values); }
  bool ExecuteSimpleExists() const { return ProcExists("ExecuteSimple"); }
  bool ExecuteSimple(TServicePeriod &Values) { return PeriodCall("ExecuteSimple", Values); }

protected:
  // A module that hands out instance indexes is of the current generation, not this one.
  bool Fits() const override { return !ProcExists("CloneCreate"); }

private:
  bool PeriodCall(const std::string &Name, TServicePeriod &Values);
};
