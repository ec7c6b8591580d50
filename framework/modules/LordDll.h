#pragma once
// Wrappers of the payroll product's modules: each setter passes one value with the instance
// index to the entry of its own name.
#include "framework/modules/LxDllFrm.h"

class TLordDll : public TLxDllFrm {
public:
  LX_DLL_CLONE_STR_SETTER(PathLxBaseSet) // the payroll product's record-file folder
  LX_DLL_CLONE_STR_SETTER(PathBDSet)     // its database folder
  LX_DLL_CLONE_STR_SETTER(PathSysSet)    // its system folder
  LX_DLL_CLONE_STR_SETTER(PathExpSet)    // export folder
  LX_DLL_CLONE_STR_SETTER(PrnAppSet)     // print viewer program
  LX_DLL_CLONE_STR_SETTER(PathAppSet)
  LX_DLL_CLONE_STR_SETTER(PathDataSet)
  LX_DLL_CLONE_STR_SETTER(FileNameSet)
  void YearSet(int32_t Year) { ProcCloneIntCall("YearSet", Year); }
  void MonthSet(int32_t Month) { ProcCloneIntCall("MonthSet", Month); }
};

// The outside accruals and deductions module AccrualsDed12a.
class TDllAccrualsDed12a : public TLordDll {
public:
  // The module's chooser; S goes in as the current choice and comes back on true.
  bool ExecuteNU(std::string &S) { return FuncCloneBufCall("ExecuteNU", S, 1023); }
};
