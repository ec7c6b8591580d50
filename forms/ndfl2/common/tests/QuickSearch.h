#pragma once
// Whether a letter typed in a certificate list window opens its quick search.
#include "forms/ndfl2/common/FormP050.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

namespace ndfl2 {

inline bool QuickSearchOpens(QDialog *List) {
  TP050View &view = *static_cast<TFormP050 *>(List)->View;
  QWidget *box = view.ListBox;
  box->setFocus();
  const QString letter = CpToQt("А");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
  QApplication::sendEvent(box, &press);
  const bool opened = view.SearchActive();
  if (opened)
    view.SearchClose();
  return opened;
}

} // namespace ndfl2
