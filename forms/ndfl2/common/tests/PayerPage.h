#pragma once
// The parameters window's payer page as it opens: the named controls that do not lie whole
// within the page (those the user would have to scroll to) and the labels whose text is cut.
#include "forms/common/Host.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>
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
    else if (const auto *label = qobject_cast<const QLabel *>(w);
             label && label->isVisible() && !label->wordWrap() &&
             label->width() < label->minimumSizeHint().width())
      outside.push_back(QtToCp(w->objectName()) + " cut");
  return outside;
}

// The window's size and what of its payer page lies outside, as the document opens it.
struct TPayerPageSeen {
  QSize Size;
  std::vector<std::string> Outside;
  // Pixels the payer's page scrolls by (0 with no scroll bar shown).
  int Scrolls = -1;
};

// Them as the document of Values opens, the parameters window then cancelled.
inline TPayerPageSeen PayerPageOpened(kit::THost &Host, TDocValues Values) {
  TPayerPageSeen seen;
  TScriptedUser::Get().In("FormI050Job").Then([&seen](QDialog *D) {
    seen.Size = D->size();
    seen.Outside = PayerPageOutside(D);
    if (const auto *page = D->findChild<QScrollArea *>(QStringLiteral("TabSheetProperty")))
      seen.Scrolls =
          page->verticalScrollBar()->isVisible() ? page->verticalScrollBar()->maximum() : 0;
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Host.Execute(Values));
  return seen;
}

} // namespace ndfl2
