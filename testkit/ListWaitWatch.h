#pragma once
// What lists paint while they are filled: the text over a list at each paint ("[]" for its rows
// and columns), "|" when the fill returns, then the paint after it.
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"

#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <functional>
#include <map>
#include <string>

// The list must be shown.
inline std::string PaintedWhile(TLxColLi &List, const std::function<void()> &Fill) {
  TLxListBox *box = List.ListBox;
  std::string painted;
  TLxEventHook spy(box->viewport(), [&painted, box](QEvent *E) {
    if (E->type() == QEvent::Paint)
      painted += "[" + box->WaitText + "]";
    return false;
  });
  Fill();
  painted += "|";
  box->viewport()->repaint();
  return painted;
}

// The list of a shown window with its tabs brought to the front, watched while Fill runs.
inline std::string PaintedInFront(TLxColLi &List, const std::function<void()> &Fill) {
  for (QWidget *w = List.ListBox->parentWidget(); w; w = w->parentWidget())
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
      for (int k = 0; k < tabs->count(); ++k)
        if (tabs->widget(k)->isAncestorOf(List.ListBox))
          tabs->setCurrentIndex(k);
  QApplication::processEvents();
  return PaintedWhile(List, Fill);
}

// Each named list of a shown window watched while Fill runs.
inline std::map<std::string, std::string>
PaintedWhileFilled(const std::map<std::string, TLxColLi *> &Lists,
                   const std::function<void()> &Fill) {
  std::map<std::string, std::string> seen;
  for (const auto &[name, list] : Lists)
    seen[name] = PaintedInFront(*list, Fill);
  return seen;
}

// Each named list panel of a shown window watched while it is filled again.
inline std::map<std::string, std::string>
PaintedWhileFilled(const std::map<std::string, TLxMaster *> &Masters) {
  std::map<std::string, std::string> seen;
  for (const auto &[name, master] : Masters)
    seen[name] = PaintedInFront(*master->ColLi, [master] { master->Fill(); });
  return seen;
}
