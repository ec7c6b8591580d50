#pragma once
// The reference books of classifier codes: the organisational and legal forms (OKOPF) and the
// forms of ownership (OKFS). A row holds a code and its name for a period (from a date, and to
// a date unless it is still in force); a row's key is its code and the start of its period, so
// a code that was reissued has one row a period.
//
// The books are built into the module. Their file names (in the system folder) only name them:
// a book is known by the last part of the name, letter case ignored.
//
// A date selects the rows still in force on it or later: the catalogue asks with an early date
// to be offered every code a card may hold.
#include <string>

namespace refbooks10a {

struct TBook;

extern const TBook BookOKOPF, BookOKFS;

// The book's file name in the system folder (a bare name when no folder was given).
std::string BookFileName(const TBook &Book, const std::string &SystemFolder);
// The book a file name names; null for none.
const TBook *BookOfFile(const std::string &File);
// The key of the row that holds Code at Date; false for none.
bool BookKeyOfCode(const TBook &Book, const std::string &Date, const std::string &Code,
                   std::string &Key);
// The code of a row; false for a key the book does not hold.
bool BookCodeOfKey(const TBook &Book, const std::string &Key, std::string &Code);
// The chooser of the rows at Date, opening on Key; on true Key is the chosen row's.
bool BookChoose(const TBook &Book, const std::string &Caption, const std::string &Date,
                std::string &Key);

} // namespace refbooks10a
