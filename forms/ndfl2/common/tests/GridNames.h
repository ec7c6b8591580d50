#pragma once
// The month grid's code names over the System folder's books as shipped: every income and
// deduction code in force at a date, typed into the grid and left, names itself whole beside
// its code.
#include "framework/ui/LxText.h"
#include "outside/SystemBooks/SystemBooks.h"
#include "testkit/ScriptedUser.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ndfl2 {

// The codes of the shipped Profit.mod and Deduct.mod in force at Date (YYYYMMDD), each with
// the grid's field it is typed into.
inline std::vector<std::pair<const char *, std::string>> ShippedCodesAt(const std::string &Date) {
  std::vector<std::pair<const char *, std::string>> codes;
  for (const systembooks::TDbfBook &book : systembooks::DbfBooks()) {
    const std::string file = book.FileName;
    if (file != "Profit.mod" && file != "Deduct.mod")
      continue;
    for (const std::vector<const char *> &row : book.Rows) {
      const std::string start = row[2], finish = row[3];
      if (start <= Date && (finish.empty() || finish >= Date))
        codes.emplace_back(file == "Profit.mod" ? "EditPro" : "EditDed", row[0]);
    }
  }
  return codes;
}

// Types each code into the shown grid (the income codes first, so that the deduction code is
// open) and leaves it; the codes whose name is empty or needs more lines than its field shows,
// one a line with the name. Longest gets the length of the longest name.
inline std::string GridNamesCut(QWidget *Grid,
                                const std::vector<std::pair<const char *, std::string>> &Codes,
                                size_t &Longest) {
  std::string cut;
  Longest = 0;
  // Leaving a field is a focus change of the active window.
  Grid->activateWindow();
  QCoreApplication::processEvents();
  for (const auto &[field, code] : Codes) {
    const bool income = std::string(field) == "EditPro";
    auto *edit = static_cast<QLineEdit *>(ChildNamed(Grid, field));
    edit->setFocus();
    edit->clear();
    TypeInto(Grid, field, code);
    ChildNamed(Grid, income ? "EditDed" : "EditProSum1")->setFocus();
    QCoreApplication::processEvents();
    auto *info =
        static_cast<QPlainTextEdit *>(ChildNamed(Grid, income ? "EditProInfo" : "EditDedInfo"));
    const std::string name = TextOf(info);
    Longest = std::max(Longest, name.size());
    if (name.empty() || info->verticalScrollBar()->maximum() != 0)
      cut += code + ": " + name + "\n";
  }
  return cut;
}

} // namespace ndfl2
