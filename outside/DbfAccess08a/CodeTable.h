#pragma once
// A code table of the System folder (Document.cod, Country.cod): a dBase III file whose live
// records give a code (field CODE) and its name (NAME). The module's entries choose a code in
// it and name one; they take no instance index and work while any instance is activated.
#include "framework/modules/LxExport.h"
#include "outside/common/CodeChoose.h"

#include <string>

namespace dbfaccess {

// The rows of the table, code and name, in the file's order; false when it is missing or
// cannot be read.
bool CodeRowsRead(const std::string &File, outside::TCodeRows &Rows);
// The chooser over the table opening on Code; on true Code is the chosen row's.
bool CodeChoose(const std::string &Caption, const std::string &File, std::string &Code);
// The name of Code; false for a code the table lacks.
bool CodeNameFind(const std::string &File, const std::string &Code, std::string &Name);

// The entries over plain buffers of 1024 bytes: the code goes in and, on true, comes back;
// the name is written only on true.
TLxBool CardEntry(const char *Caption, const char *File, char *Code);
TLxBool FindNameEntry(const char *File, const char *Code, char *Name);

} // namespace dbfaccess

// The choosers of both tables, exported by the module that expands it.
#define DBFACCESS_CARD_EXPORTS                                                                     \
  LX_EXPORT TLxBool DocumentCODCard(const char *File, char *Code) {                                \
    return dbfaccess::CardEntry("Документы, удостоверяющие личность", File, Code);                 \
  }                                                                                                \
  LX_EXPORT TLxBool CountryCODCard(const char *File, char *Code) {                                 \
    return dbfaccess::CardEntry("Общероссийский классификатор стран мира", File, Code);            \
  }
// The names of both tables' codes.
#define DBFACCESS_FINDNAME_EXPORTS                                                                 \
  LX_EXPORT TLxBool DocumentCODFindName(const char *File, const char *Code, char *Name) {          \
    return dbfaccess::FindNameEntry(File, Code, Name);                                             \
  }                                                                                                \
  LX_EXPORT TLxBool CountryCODFindName(const char *File, const char *Code, char *Name) {           \
    return dbfaccess::FindNameEntry(File, Code, Name);                                             \
  }
