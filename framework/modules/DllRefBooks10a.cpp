/*
 * Looks up rows of the reference books in steps: an entry point gives the book's file, the file
 * with a date and code gives a row key, and the key gives a field. The code choosers put a dialog
 * between the last two steps and share one routine, each supplying its own dialog call as a
 * function.
 */
#include "framework/modules/DllRefBooks10a.h"

bool TDllRefBooks10a::FileGet(const std::string &Entry, std::string &File) {
  File.clear();
  if (FuncCloneBufCall(Entry, File, 4096))
    return true;
  File.clear();
  return false;
}

bool TDllRefBooks10a::FindKOfPeriodKod(const std::string &File, const std::string &Date,
                                       const std::string &Code, const std::string &Default,
                                       std::string &K) {
  // K is overwritten before the arguments are passed on, so it must not be the same string as
  // File, Date or Code.
  K = Default;
  std::string key;
  if (!FuncCloneStr3BufCall("FindKOfPeriodKod", File, Date, Code, key, 1024))
    return false;
  K = key;
  return true;
}

bool TDllRefBooks10a::PFRExecutePeriodK(const std::string &Caption, const std::string &File,
                                        const std::string &Date, std::string &K) {
  // The choice is made by whether the module exports the entry, not by the outcome of the call, so
  // a cancelled dialog does not open a second one.
  const char *entry = ProcExists("PFRExecutePeriodK") ? "PFRExecutePeriodK" : "ExecutePeriodK";
  return FuncCloneStr3BufCall(entry, Caption, File, Date, K, 1024);
}

void TDllRefBooks10a::FieldGet(const std::string &Entry, const std::string &File,
                               const std::string &K, const std::string &Default,
                               std::string &Value) {
  Value = Default;
  // The answer goes to a local string first, so a failed call cannot disturb the default already
  // placed in Value.
  std::string value;
  if (FuncCloneStr2BufCall(Entry, File, K, value, 1024))
    Value = value;
}

bool TDllRefBooks10a::ExecuteKod(
    const std::string &FileEntry, const std::string &Date, std::string &Code,
    const std::function<bool(const std::string &File, std::string &K)> &Chooser) {
  std::string file, k;
  FileGet(FileEntry, file);
  // The result is ignored on purpose of the flow: a code not found leaves k empty, and the chooser
  // is still called.
  FindKOfPeriodKod(file, Date, Code, "", k);
  if (!Chooser(file, k))
    return false;
  // Code is first written here, after the chooser succeeded, which is why cancelling preserves it.
  // If the chosen row yields no code, Code ends up empty and the answer is false.
  FindKodOf(file, k, "", Code);
  return !Code.empty();
}

bool TDllRefBooks10a::OKOPFExecuteKod(const std::string &Caption, const std::string &Date,
                                      std::string &Code) {
  return ExecuteKod("FileOKOPFGet", Date, Code, [&](const std::string &File, std::string &K) {
    return ExecutePeriodK(Caption, File, Date, K);
  });
}

bool TDllRefBooks10a::OKFSExecuteKod(const std::string &Caption, const std::string &Date,
                                     std::string &Code) {
  return ExecuteKod("FileOKFSGet", Date, Code, [&](const std::string &File, std::string &K) {
    return ExecutePeriodK(Caption, File, Date, K);
  });
}

bool TDllRefBooks10a::NDFLProExecuteKod(const std::string &Caption, const std::string &Date,
                                        const std::string &Rate, std::string &Code) {
  return ExecuteKod("FileNDFLProGet", Date, Code, [&](const std::string &File, std::string &K) {
    return FuncCloneStr4BufCall("NDFLProExecutePeriodTaxK", Caption, File, Date, Rate, K, 1024);
  });
}

bool TDllRefBooks10a::NDFLDedExecuteKod(const std::string &Caption, const std::string &Date,
                                        const std::string &Rate, const std::string &Red,
                                        std::string &Code) {
  return ExecuteKod("FileNDFLDedGet", Date, Code, [&](const std::string &File, std::string &K) {
    return FuncCloneStr5BufCall("NDFLDedExecutePeriodTaxRedK", Caption, File, Date, Rate, Red, K,
                                1024);
  });
}

void TDllRefBooks10a::OfKod(const std::string &FileEntry, const std::string &FieldEntry,
                            const std::string &Date, const std::string &Code, std::string &Value) {
  // Value is cleared before Code is used, so a caller must pass two different strings.
  Value.clear();
  std::string file, k;
  FileGet(FileEntry, file);
  if (FindKOfPeriodKod(file, Date, Code, "", k))
    FieldGet(FieldEntry, file, k, "", Value);
}
