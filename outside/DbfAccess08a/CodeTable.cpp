/*
 * Reads a code table into rows and either offers them for choice or finds the name of one code.
 * The file is read anew on each call and no rows are kept between calls. CardEntry and
 * FindNameEntry wrap this for plain buffers, testing the module's state and the pointer they write
 * through before any file is read.
 */
#include "outside/DbfAccess08a/CodeTable.h"

#include "forms/common/DbfUse.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "outside/common/OutsideModule.h"

namespace dbfaccess {

namespace {
// Characters without the NUL, for buffers of 1024 bytes.
constexpr int32_t Capacity = 1023;

// The comparison is exact, so callers trim the code they seek; of rows with the same code the
// first is taken, and -1 means none.
int RowOfCode(const outside::TCodeRows &Rows, const std::string &Code) {
  for (size_t i = 0; i < Rows.size(); ++i)
    if (Rows[i][0] == Code)
      return int(i);
  return -1;
}
} // namespace

bool CodeRowsRead(const std::string &File, outside::TCodeRows &Rows) {
  Rows.clear();
  TDBF_Use table;
  table.FileNameSet(File);
  if (!table.Available()) {
    LogWrite(0, "Нет файла " + File);
    return false;
  }
  // Tells an empty table from one that did not open: both leave Rows empty, but only the first
  // sets this flag and returns true. The handlers must be in place before Scan, which calls them.
  bool opened = false;
  table.OnScanOpened = [&](TRERuve &) { opened = true; };
  table.OnScanRecord = [&](TRERuve &t) {
    Rows.push_back({t.FieldValue("CODE"), t.FieldValue("NAME")});
  };
  table.Scan();
  return opened;
}

bool CodeChoose(const std::string &Caption, const std::string &File, std::string &Code) {
  outside::TCodeRows rows;
  if (!CodeRowsRead(File, rows))
    return false;
  // A code the table lacks goes in as -1. The answer indexes rows, which must stay unchanged until
  // the code is taken from it.
  const int chosen =
      outside::CodeChoose(Caption, {"Код", "Наименование"}, rows, RowOfCode(rows, StrTrim(Code)));
  if (chosen < 0)
    return false;
  Code = rows[size_t(chosen)][0];
  return true;
}

bool CodeNameFind(const std::string &File, const std::string &Code, std::string &Name) {
  outside::TCodeRows rows;
  if (!CodeRowsRead(File, rows))
    return false;
  const int row = RowOfCode(rows, StrTrim(Code));
  if (row < 0)
    return false;
  Name = rows[size_t(row)][1];
  return true;
}

TLxBool CardEntry(const char *Caption, const char *File, char *Code) {
  return LxGuard(TLxBool(0), [&] {
    if (!outside::ModuleActive() || !Code)
      return TLxBool(0);
    // One buffer serves as input and answer, so the code is copied out first and the buffer
    // rewritten only after a choice.
    std::string code = outside::PlainText(Code, Capacity);
    if (!CodeChoose(Caption, LxText(File), code))
      return TLxBool(0);
    LxBufPutPlain(Code, Capacity, code);
    return TLxBool(1);
  });
}

TLxBool FindNameEntry(const char *File, const char *Code, char *Name) {
  return LxGuard(TLxBool(0), [&] {
    std::string name;
    // The order matters: the table is read only for an active module with a buffer to fill, and a
    // code not found leaves Name untouched.
    if (!outside::ModuleActive() || !Name || !CodeNameFind(LxText(File), LxText(Code), name))
      return TLxBool(0);
    LxBufPutPlain(Name, Capacity, name);
    return TLxBool(1);
  });
}

} // namespace dbfaccess
