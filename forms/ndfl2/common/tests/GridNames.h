#pragma once
// The month grid as its editor opened it: the longest names of the books typed in by their
// codes, read back as the window shows them.
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <string>
#include <tuple>
#include <vector>

namespace ndfl2 {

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
