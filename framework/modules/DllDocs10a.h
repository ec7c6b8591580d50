#pragma once
// The wrapper through which the launcher reaches the documents register Docs10a: its folders
// and files, the filters of the user's choice, and the register window.
#include "framework/modules/LxDllFrm.h"

class TDllDocs10a : public TLxDllFrm {
public:
  LX_DLL_CLONE_STR_SETTER(PathAppSet)
  LX_DLL_CLONE_STR_SETTER(PathSystemSet)
  LX_DLL_CLONE_STR_SETTER(PathARusSet)
  LX_DLL_CLONE_STR_SETTER(PathSysDllSet)
  LX_DLL_CLONE_STR_SETTER(PathDataSet)     // holds the document folders
  LX_DLL_CLONE_STR_SETTER(FileMainLxBSet)  // the register's card file
  LX_DLL_CLONE_STR_SETTER(FileFirmLxBSet)  // the organisations card file
  LX_DLL_CLONE_STR_SETTER(FileVeveLxBSet)  // the kinds card file
  LX_DLL_CLONE_STR_SETTER(CardFirmSet)     // organisation filter (card reference)
  LX_DLL_CLONE_STR_SETTER(CardVeveSet)     // document kind filter (card reference)
  LX_DLL_CLONE_STR_SETTER(NameLeftSet)     // name begins with
  LX_DLL_CLONE_STR_SETTER(NameMiddleSet)   // name contains
  LX_DLL_CLONE_STR_SETTER(YearMiddleSet)   // year contains
  LX_DLL_CLONE_STR_SETTER(PeriodMiddleSet) // period contains
  LX_DLL_CLONE_STR_SETTER(StatusMiddleSet) // status contains
  LX_DLL_CLONE_STR_SETTER(PNameMiddleSet)  // document folder name contains
  LX_DLL_CLONE_STR_SETTER(DateMiddleSet)   // document date contains
  LX_DLL_CLONE_STR_SETTER(YMDStartSet)     // first date of the range, YYYYMMDD; empty for none
  LX_DLL_CLONE_STR_SETTER(YMDFinishSet)    // last date of the range, YYYYMMDD; empty for none
  LX_DLL_CLONE_STR_SETTER(PrintSet)        // viewer of printed RTF files; empty for the shell's
  LX_DLL_CLONE_STR_SETTER(PathShablSet)    // templates folder of the barcode printer

  // Opens the register window with this caption; returns when it is closed.
  int32_t Execute(const std::string &Caption) { return FuncCloneStrCall("Execute", Caption); }
};
