#pragma once
// The reference books of the System folder that the suite's plug-ins read and other products of
// the maker would deliver: record books (.LXB) and dBASE III tables. Each book is one table
// here, in the order its file holds it; SystemBooksWrite lays them into a System folder.
#include <cstdint>
#include <string>
#include <vector>

namespace systembooks {

// A record book: record 1 is its dictionary, one item a key with its caption; every later
// record is one row, its values in the order of the keys. An empty value is not stored.
struct TRecordKey {
  const char *Key;
  const char *Caption;
};
struct TRecordBook {
  const char *FileName;
  std::vector<TRecordKey> Keys;
  std::vector<std::vector<const char *>> Rows;
};

// A dBASE III table in code page 866 (values here in 1251), in the file's record order. The
// file name may lead with a subfolder of the System folder ("ARus/").
struct TDbfColumn {
  const char *Name;
  char Type;
  uint8_t Length;
};
struct TDbfBook {
  const char *FileName;
  std::vector<TDbfColumn> Columns;
  std::vector<std::vector<const char *>> Rows;
};

const std::vector<TRecordBook> &RecordBooks();
const std::vector<TDbfBook> &DbfBooks();
// The classifier tables of the address folder System/ARus, named within it.
const std::vector<TDbfBook> &AddressBooks();

// Writes every book into the folder (ending with a separator), the address tables into its
// ARus subfolder (made when missing). False at the first book that could not be written,
// named in Failed.
bool BooksWrite(const std::string &SystemFolder, std::string &Failed);

} // namespace systembooks
