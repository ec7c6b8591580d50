#pragma once
// Property.dbf of the payroll product in its Main folder under Root, holding the one row Row
// (FACE, NAME, INNCODE, PRSUR, PRNAME, PRNAME2, INN, TEL, PROFJOB, PROFSUR, PROFNAME,
// PROFNAME2, BOOKSUR, BOOKNAME, BOOKNAME2).
#include "forms/common/Dbf.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"

#include <string>
#include <vector>

namespace ndfl2 {

inline bool PropertyTableMake(const std::string &Root, const std::vector<std::string> &Row) {
  TDbfWriter t;
  for (const char *f :
       {"FACE", "NAME", "INNCODE", "PRSUR", "PRNAME", "PRNAME2", "INN", "TEL", "PROFJOB", "PROFSUR",
        "PROFNAME", "PROFNAME2", "BOOKSUR", "BOOKNAME", "BOOKNAME2"})
    t.FieldAdd(f, 'C', 40);
  t.RowAdd(Row);
  const std::string main = Root + "/Main";
  return (OsFolderExists(main) || OsFolderCreate(main)) && t.Write(main + "/Property.dbf");
}

} // namespace ndfl2
