/*
 * Writes the books in three groups: record books, dBASE tables, then the address tables in their
 * subfolder. The first failure ends the run and names the book; files written before it stay in
 * place.
 */
#include "outside/SystemBooks/SystemBooks.h"

#include "forms/common/Dbf.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"

namespace systembooks {

namespace {

// The file is made anew: the dictionary first, then the rows.
bool RecordBookWrite(const TRecordBook &Book, const std::string &FileName) {
  TLxBase base;
  base.FileNameSet(FileName);
  if (!base.BaseCreate() || !base.BaseOpen())
    return false;
  bool written = true;
  base.ItemsClear();
  for (const TRecordKey &key : Book.Keys)
    base.ItemAdd(key.Key, key.Caption);
  // This first Append makes the dictionary record, so it must come before any row.
  written = base.Append();
  for (const auto &row : Book.Rows) {
    if (!written)
      break;
    // The items are gathered afresh for each record, or an empty value, which is skipped below,
    // could keep the previous row's.
    base.ItemsClear();
    // A row shorter than the keys leaves the last ones unset.
    for (size_t i = 0; i < Book.Keys.size() && i < row.size(); ++i)
      if (*row[i] != '\0')
        base.ItemAdd(Book.Keys[i].Key, row[i]);
    written = base.Append();
  }
  // BaseClose stands first so that the base is closed even when an Append failed.
  return base.BaseClose() && written;
}

bool DbfBookWrite(const TDbfBook &Book, const std::string &FileName) {
  TDbfWriter table;
  for (const TDbfColumn &column : Book.Columns)
    table.FieldAdd(column.Name, column.Type, column.Length);
  for (const auto &row : Book.Rows)
    table.RowAdd(std::vector<std::string>(row.begin(), row.end()));
  return table.Write(FileName);
}

} // namespace

bool BooksWrite(const std::string &SystemFolder, std::string &Failed) {
  for (const TRecordBook &book : RecordBooks())
    if (!RecordBookWrite(book, SystemFolder + book.FileName)) {
      Failed = book.FileName;
      return false;
    }
  for (const TDbfBook &book : DbfBooks())
    if (!DbfBookWrite(book, SystemFolder + book.FileName)) {
      Failed = book.FileName;
      return false;
    }
  const std::string address = SystemFolder + "ARus" + OsPathSep;
  // The folder must exist before its tables are written.
  if (!OsFolderExists(address) && !OsFolderCreate(address)) {
    Failed = "ARus";
    return false;
  }
  for (const TDbfBook &book : AddressBooks())
    if (!DbfBookWrite(book, address + book.FileName)) {
      Failed = std::string("ARus/") + book.FileName;
      return false;
    }
  return true;
}

} // namespace systembooks
