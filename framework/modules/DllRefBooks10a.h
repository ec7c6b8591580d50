#pragma once
// The reference books RefBooks10a, one instance per wrapper: the classifier books of the
// organisational and legal forms (OKOPF) and of the forms of ownership (OKFS), their rows keyed
// by period, and the choosers of a code.
#include "framework/modules/LxDllFrm.h"

#include <string>

class TDllRefBooks10a : public TLxDllFrm {
public:
  LX_DLL_CLONE_STR_SETTER(PathSystemSet)
  LX_DLL_CLONE_STR_SETTER(PathARusSet)
  LX_DLL_CLONE_STR_SETTER(PathSysDllSet)

  // The book's file name; empty when the module cannot give it.
  void FileOKOPFGet(std::string &File) { FileGet("FileOKOPFGet", File); }
  void FileOKFSGet(std::string &File) { FileGet("FileOKFSGet", File); }
  // The key of the row that holds Code at Date (YYYYMMDD); K is Default when there is none.
  bool FindKOfPeriodKod(const std::string &File, const std::string &Date, const std::string &Code,
                        const std::string &Default, std::string &K);
  // The book's chooser opening on K; true and the chosen row's key when the user chose one.
  bool ExecutePeriodK(const std::string &Caption, const std::string &File, const std::string &Date,
                      std::string &K) {
    return FuncCloneStr3BufCall("ExecutePeriodK", Caption, File, Date, K, 1024);
  }
  // The code of a row; Default when the book has no such row.
  void FindKodOf(const std::string &File, const std::string &K, const std::string &Default,
                 std::string &Code);

  // The choosers of a code at Date, opening on the current Code. True when a code was chosen;
  // Code is left as it was when the user cancelled.
  bool OKOPFExecuteKod(const std::string &Caption, const std::string &Date, std::string &Code) {
    return ExecuteKod("FileOKOPFGet", Caption, Date, Code);
  }
  bool OKFSExecuteKod(const std::string &Caption, const std::string &Date, std::string &Code) {
    return ExecuteKod("FileOKFSGet", Caption, Date, Code);
  }

private:
  void FileGet(const std::string &Entry, std::string &File);
  bool ExecuteKod(const std::string &FileEntry, const std::string &Caption, const std::string &Date,
                  std::string &Code);
};
