#pragma once
// The month grid's code names over the System folder's books as shipped: every income and
// deduction code in force at a date, typed into the grid and left, names itself whole beside
// its code.
#include "framework/ui/LxText.h"
#include "outside/SystemBooks/SystemBooks.h"
#include "testkit/ScriptedUser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ndfl2 {

using TGridCodes = std::vector<std::pair<const char *, std::string>>;

// Lays the shipped books into the System folder; the codes of its Profit.mod and Deduct.mod in
// force at Date (YYYYMMDD), each with the grid's field it is typed into. None when the books
// could not be written.
inline TGridCodes ShippedBooksAt(const std::string &System, const std::string &Date) {
  TGridCodes codes;
  std::string failed;
  if (!systembooks::BooksWrite(System, failed))
    return codes;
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

// The scripted user's step at the shown grid: types each code (the income codes first, so that
// the deduction code is open) and leaves it; Cut gets the codes whose name is empty or needs
// more lines than its field shows, one a line with the name, and a line when even the longest
// name is short (the books' long names never met). Then Cancel.
inline std::function<void(QDialog *)> GridNamesStep(const TGridCodes &Codes, std::string &Cut) {
  return [&Codes, &Cut](QDialog *Grid) {
    Cut.clear();
    size_t longest = 0;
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
      longest = std::max(longest, name.size());
      if (name.empty() || info->verticalScrollBar()->maximum() != 0)
        Cut += code + ": " + name + "\n";
    }
    if (longest < 150)
      Cut += "the longest name has " + std::to_string(longest) + " characters\n";
    ClickButton(Grid, "BitBtnCancel");
  };
}

} // namespace ndfl2
