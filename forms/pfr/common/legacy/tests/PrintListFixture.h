#pragma once
// A print's card list made of lines given by their cells (column -> text) and their cards (none:
// the card cannot be read), with the totals under the columns.
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <map>
#include <string>
#include <vector>

namespace pfrlegacy::test {

struct TPrintRow {
  std::map<int, std::string> Cells;
  TCardItems Card;
};

// A person whose numbers and names the card holds padded with blanks.
inline const TCardItems PaddedPerson = {{"ТБН", " 15 "},
                                        {"ФАМ", " Иванов "},
                                        {"ИМЯ", "Иван"},
                                        {"ОТЧ", " Иванович "},
                                        {"СРН", " 112-233-445 95 "}};

// What the log of Folder holds once its logging is stopped.
inline std::string LogTextRead(const std::string &Folder) {
  LogFileDisable();
  std::string text;
  for (const std::string &f : OsFolderList(Folder, false, true))
    text += FileBytes(Folder + f);
  return text;
}

// The list reads Rows, which must outlive it.
inline TPrintList PrintListOfRows(const std::vector<TPrintRow> &Rows,
                                  std::map<int, std::string> Totals = {}) {
  TPrintList list;
  list.Lines = int(Rows.size());
  list.Cell = [&Rows](int Line, int Col) {
    const auto &cells = Rows[size_t(Line)].Cells;
    const auto it = cells.find(Col);
    return it == cells.end() ? std::string() : it->second;
  };
  list.CardRead = [&Rows](int Line, TLxBInfo &Card) {
    for (const auto &[k, v] : Rows[size_t(Line)].Card)
      Card.ItemAdd(k, v);
    return !Rows[size_t(Line)].Card.empty();
  };
  list.Total = [Totals](int Col) {
    const auto it = Totals.find(Col);
    return it == Totals.end() ? std::string() : it->second;
  };
  return list;
}

} // namespace pfrlegacy::test
