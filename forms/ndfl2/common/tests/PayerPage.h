#pragma once
// The parameters window's payer page as it opens: the named controls that do not lie whole
// within the page (those the user would have to scroll to).
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>
#include <string>
#include <vector>

namespace ndfl2 {

inline std::vector<std::string> PayerPageOutside(QWidget *Window) {
  auto *pages = Window->findChild<QTabWidget *>(QStringLiteral("PageControlMain"));
  pages->setCurrentIndex(1);
  QApplication::processEvents();
  QWidget *page = pages->currentWidget();
  const QRect seen(page->mapTo(Window, QPoint(0, 0)), page->size());
  std::vector<std::string> outside;
  for (const QWidget *w : page->findChildren<QWidget *>())
    if (w->isVisible() && !w->objectName().isEmpty() &&
        !seen.contains(QRect(w->mapTo(Window, QPoint(0, 0)), w->size())))
      outside.push_back(QtToCp(w->objectName()));
  return outside;
}

} // namespace ndfl2
