#include "testkit/WindowFit.h"

#include "platform/ui/UiText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

std::vector<std::string> CutTexts(QWidget *window) {
  std::vector<std::string> cut;
  // The part of a control its parents and siblings leave to be seen.
  auto check = [&](QWidget *w, const QString &text, QSize need) {
    const QSize seen = w->visibleRegion().boundingRect().size();
    if (w->isVisible() && !text.isEmpty() &&
        (seen.width() < need.width() || seen.height() < need.height()))
      cut.push_back(w->objectName().toStdString() + ": " + QtToCp(text));
  };
  for (QLabel *l : window->findChildren<QLabel *>())
    if (!l->wordWrap())
      check(l, l->text(), l->minimumSizeHint());
  for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
    if (!qobject_cast<QPushButton *>(b)) {
      check(b, b->text(), b->minimumSizeHint());
      continue;
    }
    // A push button's hint has a least width of the style's; its text and glyph are what
    // must show.
    QString shown = b->text();
    shown.remove(QLatin1Char('&'));
    const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    check(b, b->text(), QSize(b->fontMetrics().horizontalAdvance(shown) + glyph + 8, 0));
  }
  return cut;
}

std::vector<std::string> CutEdits(QWidget *window) {
  std::vector<std::string> cut;
  for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
    QStyleOptionFrame frame;
    frame.initFrom(e);
    frame.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, e);
    // The contents rectangle less the line edit's own side margins of 2.
    const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &frame, e).width() -
                     e->textMargins().left() - e->textMargins().right() - 4;
    if (e->isVisible() && !e->text().isEmpty() &&
        room < e->fontMetrics().horizontalAdvance(e->text()))
      cut.push_back(e->objectName().toStdString() + ": " + QtToCp(e->text()));
  }
  return cut;
}
