#include "framework/modules/DllRefBooks10a.h"

void TDllRefBooks10a::FileGet(const std::string &Entry, std::string &File) {
  File.clear();
  FuncCloneBufCall(Entry, File, 4096);
}

bool TDllRefBooks10a::FindKOfPeriodKod(const std::string &File, const std::string &Date,
                                       const std::string &Code, const std::string &Default,
                                       std::string &K) {
  K = Default;
  std::string key;
  if (!FuncCloneStr3BufCall("FindKOfPeriodKod", File, Date, Code, key, 1024))
    return false;
  K = key;
  return true;
}

void TDllRefBooks10a::FindKodOf(const std::string &File, const std::string &K,
                                const std::string &Default, std::string &Code) {
  Code = Default;
  std::string code;
  if (FuncCloneStr2BufCall("FindKodOf", File, K, code, 1024))
    Code = code;
}

bool TDllRefBooks10a::ExecuteKod(const std::string &FileEntry, const std::string &Caption,
                                 const std::string &Date, std::string &Code) {
  std::string file, k;
  FileGet(FileEntry, file);
  FindKOfPeriodKod(file, Date, Code, "", k);
  if (!ExecutePeriodK(Caption, file, Date, k))
    return false;
  FindKodOf(file, k, "", Code);
  return !Code.empty();
}
