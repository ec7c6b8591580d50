#pragma once
// The month grid's code names: over the System folder's books as shipped, every income and
// deduction code in force at a date, typed into the grid and left, names itself whole beside
// its code; and the grid as its editor opened it, the longest names read back as it shows them.
#include "framework/ui/LxText.h"
#include "outside/SystemBooks/SystemBooks.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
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


struct TGridNames {
  std::string Names;             // each name, " (cut)" after one that needs more room, "\n"
  std::vector<std::string> Cuts; // the captions of the window with too little room
  int Width = 0, FrameHeight = 0;
};

// The income code Income and the deduction code Deduction typed and left in the grid Grid.
inline TGridNames GridNamesOf(QDialog *Grid, const char *Income, const char *Deduction) {
  TGridNames seen;
  seen.Width = Grid->width();
  seen.FrameHeight = Grid->frameGeometry().height();
  // A window not active gets no focus changes, so no field would be left.
  Grid->activateWindow();
  QApplication::setActiveWindow(Grid);
  for (const auto &[code, next, typed] : {std::tuple{"EditPro", "EditDed", Income},
                                          std::tuple{"EditDed", "EditProSum1", Deduction}}) {
    ChildNamed(Grid, code)->setFocus();
    TypeInto(Grid, code, typed);
    ChildNamed(Grid, next)->setFocus();
  }
  QCoreApplication::processEvents();
  for (const char *name : {"EditProInfo", "EditDedInfo"}) {
    auto *info = static_cast<QPlainTextEdit *>(ChildNamed(Grid, name));
    seen.Names += QtToCp(info->toPlainText()) +
                  (info->verticalScrollBar()->maximum() == 0 ? "\n" : " (cut)\n");
  }
  seen.Cuts = CutTexts(Grid);
  return seen;
}

// The longest names of the books of 2010 and 2011: a material aid's income and its deduction.
inline const char *const MaterialAidNames =
    "Материальная помощь, оказываемая работодателями своим работникам, а также бывшим своим "
    "работникам, уволившимся в связи с выходом на пенсию по инвалидности или по возрасту\n"
    "Вычет из суммы материальной помощи, оказываемой работодателями своим работникам, а также "
    "бывшим своим работникам, уволившимся в связи с выходом на пенсию по инвалидности или по "
    "возрасту\n";

} // namespace ndfl2
