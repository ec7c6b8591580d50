#pragma once
// A farm row dialog as the user sees it at its opening size and at its least size.
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace pfrfarm::test {

// What the dialog, shown, lacks: at its opening size every row in view without scrolling;
// brought down to its least size (Least) each edit at its own height, each wrapped caption
// with all its lines, the rows scrolling up and down at their whole width, the last of them
// (Last) reachable and the buttons in view.
inline std::vector<std::string> ShrunkFaults(QDialog *D, QSize Least, const char *Last) {
  std::vector<std::string> faults;
  QCoreApplication::processEvents();
  auto *scroll = D->findChild<QScrollArea *>(QStringLiteral("ScrollBoxMain"));
  if (!scroll)
    faults.push_back("no scrolling rows");
  else if (scroll->verticalScrollBar()->maximum() > 0)
    faults.push_back("scrolls at opening");
  if (D->minimumSize() != Least)
    faults.push_back("least size");
  D->resize(Least);
  QCoreApplication::processEvents();
  if (D->size() != Least)
    faults.push_back("not brought down");
  for (QWidget *w : D->findChildren<QWidget *>()) {
    const std::string name = QtToCp(w->objectName());
    if (auto *e = qobject_cast<QLineEdit *>(w); e && e->height() < e->minimumSizeHint().height())
      faults.push_back("squeezed " + name);
    if (auto *l = qobject_cast<QLabel *>(w);
        l && l->wordWrap() && l->height() < l->heightForWidth(l->width()))
      faults.push_back("cut " + name);
  }
  if (!scroll)
    return faults;
  if (scroll->verticalScrollBar()->maximum() == 0)
    faults.push_back("does not scroll");
  if (scroll->widget()->width() < scroll->widget()->minimumSizeHint().width())
    faults.push_back("cut sideways");
  auto *last = D->findChild<QWidget *>(QString::fromLatin1(Last));
  scroll->ensureWidgetVisible(last);
  QCoreApplication::processEvents();
  if (!scroll->viewport()->rect().contains(
          QRect(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size())))
    faults.push_back("last row out of reach");
  for (auto *b : D->findChildren<QPushButton *>())
    if (b->objectName() == QStringLiteral("BitBtnOK") ||
        b->objectName() == QStringLiteral("BitBtnCancel"))
      if (b->mapTo(D, QPoint(0, b->height())).y() > D->height())
        faults.push_back("out of view " + QtToCp(b->objectName()));
  return faults;
}

// A heading of sums that does not stand over the fields it heads: each heading (first) must
// begin at the left edge of its first field's caption and reach the right edge of the field
// (second), so that it heads the captions as well as the edits.
inline std::vector<std::string>
HeadingFaults(QDialog *D, std::initializer_list<std::pair<const char *, const char *>> Headings) {
  std::vector<std::string> faults;
  QCoreApplication::processEvents();
  for (const auto &[heading, field] : Headings) {
    auto *h = D->findChild<QLabel *>(QString::fromLatin1(heading));
    auto *e = D->findChild<QLineEdit *>(QString::fromLatin1(field));
    QLabel *caption = nullptr;
    for (auto *l : D->findChildren<QLabel *>())
      if (l->buddy() == e)
        caption = l;
    if (!h || !e || !caption) {
      faults.push_back(std::string("missing ") + heading);
      continue;
    }
    const int left = h->mapTo(D, QPoint(0, 0)).x();
    if (left > caption->mapTo(D, QPoint(0, 0)).x())
      faults.push_back(std::string(heading) + " right of " + QtToCp(caption->objectName()));
    if (left + h->width() < e->mapTo(D, QPoint(e->width(), 0)).x())
      faults.push_back(std::string(heading) + " short of " + field);
  }
  return faults;
}

} // namespace pfrfarm::test
