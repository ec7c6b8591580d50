#pragma once
// The older address directory AddrDir07a: no instance index, its folders given without one,
// the address window with the caller's settings file and the check of an address.
#include "framework/modules/DllAddrDir08a.h"

class TDllAddrDir07a : public TLxDllFrm {
public:
  TDllAddrDir07a() { FCloneUsed = false; }

  LX_DLL_STR_SETTER(PathApplicationSet)
  LX_DLL_STR_SETTER(PathSystemSet)
  LX_DLL_STR_SETTER(PathARusSet)
  LX_DLL_STR_SETTER(PathSysDllSet)

  // The module's address window with the current parts; on true every part is taken back,
  // on false none.
  bool Execute(const std::string &Caption, const std::string &Title,
               const std::string &SettingsFile, TAddressParts &Parts);
  // The module's check of an address. List gets the lines of its text, whatever the answer;
  // false and no lines when the module or its entry is missing.
  bool Verify(std::vector<std::string> &List, const TAddressParts &Parts);

protected:
  // A module that hands out instance indexes is of the current generation, not this one.
  bool Fits() const override { return !ProcExists("CloneCreate"); }
};
