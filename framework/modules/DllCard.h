#pragma once
// Base of the wrappers of the older catalogue modules (organisations, document kinds, import):
// one state per loaded copy, so no instance index, and results in plain buffers. Callers load
// them with LoadWarn: a missing older module is always reported.
#include "framework/modules/LxDllFrm.h"

class TDllCard : public TLxDllFrm {
public:
  TDllCard() { FCloneUsed = false; }

  void FileMainLxBSet(const std::string &FileName) { ProcStrCall("FileMainLxBSet", FileName); }
  void MainLxBCreate() { ProcCall("MainLxBCreate"); }
  void MainLxBFree() { ProcCall("MainLxBFree"); }
  bool ExecuteCard(const std::string &Caption, std::string &Ref) {
    return FuncStrBufCall("ExecuteCard", Caption, Ref, 1024);
  }
  bool FindNamesOfCard(const std::string &Ref, std::string &GroupName, std::string &CardName,
                       int32_t MaxLen);
  // The import module's run; its answer means nothing.
  void Execute(const std::string &Caption) { FuncStrCall("Execute", Caption); }
  // The modules answer both with a one-byte Boolean.
  bool IsCardInGroup(const std::string &Ref, const std::string &Group) {
    return BoolStr2Call("IsCardInGroup", Ref, Group);
  }
  bool CardCopyToFile(const std::string &Ref, const std::string &FileName) {
    return BoolStr2Call("CardCopyToFile", Ref, FileName);
  }
};
