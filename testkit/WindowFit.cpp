#include "testkit/WindowFit.h"

#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <algorithm>

namespace {

// The room a control is given: what its parents and siblings leave to be seen, and along an
// axis in which a scroll area around it scrolls, its whole size (the user scrolls to it). A
// control scrolled out of sight has along the other axis what its parents give it there.
QSize Room(QWidget *w) {
  bool acrossScrolls = false, downScrolls = false;
  for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
    if (auto *area = qobject_cast<QAbstractScrollArea *>(p)) {
      acrossScrolls |= area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
      downScrolls |= area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    }
  const QRegion seen = w->visibleRegion();
  QSize room = seen.boundingRect().size();
  if (seen.isEmpty() && (acrossScrolls || downScrolls)) {
    // Its rectangle clipped by each parent, scrolled into a scrolling viewport's sight.
    QRect r = w->rect();
    for (QWidget *c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
      QWidget *p = c->parentWidget();
      r.translate(c->pos());
      auto *area = qobject_cast<QAbstractScrollArea *>(p->parentWidget());
      if (area && area->viewport() == p) {
        if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
          r.moveLeft(0);
        if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
          r.moveTop(0);
      }
      r &= p->rect();
    }
    room = r.size();
  }
  if (acrossScrolls)
    room.setWidth(w->width());
  if (downScrolls)
    room.setHeight(w->height());
  return room;
}

// The name a line gives a control: its own, or that of the box, field or table it is part of.
std::string NameOf(QWidget *w) {
  QWidget *named = w;
  while ((named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_"))) &&
         named->parentWidget())
    named = named->parentWidget();
  return named->objectName().toStdString();
}

// The width a line edit leaves its text: its frame and the edit's own margins taken off.
int TextRoom(QLineEdit *e, int width) {
  const int frame =
      e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
  const QMargins m = e->textMargins();
  return width - 2 * frame - 4 - m.left() - m.right();
}

// A closed list of "code - meaning" entries whose meanings are longer than the row its window
// gives it still reads whole another way, and only so: its face shows every entry's code whole,
// and its drop-down, set at least as wide as its longest entry (ComboDropWhole) and within the
// screen, shows every entry whole. The long budget, place and period lists of the tax
// declarations are read so, their full texts also in the memo under the page.
// A list of what the machine holds (folders found, marked "itemsOutside") offers entries as
// long as the machine makes them, like a typed text: its drop-down shows each whole.
bool ReadWholeDropped(QComboBox *c, int face) {
  if (c->count() == 0)
    return false;
  for (int i = 0; i < c->count() && !c->property("itemsOutside").toBool(); ++i) {
    const QString text = c->itemText(i);
    const qsizetype dash = text.indexOf(QLatin1String(" - "));
    const QString code = text.left(dash).trimmed();
    if (dash <= 0 || code.isEmpty() || c->fontMetrics().horizontalAdvance(code) > face)
      return false;
  }
  const QScreen *screen = c->screen();
  const int drop = c->view()->minimumWidth();
  return drop >= ComboDropWidth(c) && (!screen || drop <= screen->availableGeometry().width());
}

} // namespace

std::vector<std::string> CutTexts(QWidget *window) {
  std::vector<std::string> cut;
  auto add = [&cut](QWidget *w, const QString &text) {
    cut.push_back(NameOf(w) + ": " + QtToCp(text));
  };
  // A window needs no more room than the screen gives: beyond it nothing is seen at all.
  if (const QScreen *screen = window->screen(); window->isWindow() && screen) {
    const QSize most = screen->availableGeometry().size(), size = window->size();
    if (size.width() > most.width() || size.height() > most.height())
      add(window, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
  }
  auto check = [&](QWidget *w, const QString &text, QSize need) {
    const QSize room = Room(w);
    if (w->isVisible() && !text.isEmpty() &&
        (room.width() < need.width() || room.height() < need.height()))
      add(w, text);
  };
  for (QLabel *l : window->findChildren<QLabel *>()) {
    if (!l->wordWrap()) {
      check(l, l->text(), l->minimumSizeHint());
      continue;
    }
    // A wrapped label needs the height of its lines at the width it is given.
    if (l->isVisible() && l->width() > 0 && l->textFormat() != Qt::RichText)
      check(l, l->text(), QSize(0, l->heightForWidth(l->width())));
  }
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
  // An owner-drawn list or header tells what it drew cut once it has drawn itself whole.
  for (QWidget *w : window->findChildren<QWidget *>()) {
    if (!w->property("cutTexts").isValid() || !w->isVisible())
      continue;
    w->repaint();
    for (const QString &t : w->property("cutTexts").toStringList())
      add(w, t);
  }
  for (QHeaderView *h : window->findChildren<QHeaderView *>()) {
    if (h->property("cutTexts").isValid() || !h->isVisible() || !h->model())
      continue;
    const int count = h->count();
    for (int i = 0; i < count; ++i) {
      const QString text = h->model()->headerData(i, h->orientation()).toString();
      if (!h->isSectionHidden(i) && !text.isEmpty() && h->sectionSize(i) < h->sectionSizeHint(i))
        add(h, text);
    }
  }
  for (QComboBox *c : window->findChildren<QComboBox *>()) {
    if (!c->isVisible())
      continue;
    check(c, c->currentText().isEmpty() ? QStringLiteral(" ") : c->currentText(),
          QSize(0, c->minimumSizeHint().height()));
    // The closed box shows the longest item the list offers whole; an editable box offers
    // what users typed, which may be longer than any field.
    if (c->isEditable())
      continue;
    QString longest;
    int wide = 0;
    for (int i = 0; i < c->count(); ++i) {
      const int w = c->fontMetrics().horizontalAdvance(c->itemText(i)) +
                    (c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4);
      if (w > wide) {
        wide = w;
        longest = c->itemText(i);
      }
    }
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.frame = c->hasFrame();
    opt.iconSize = c->iconSize();
    opt.rect = QRect(QPoint(0, 0), QSize(Room(c).width(), c->height()));
    const QRect field =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    // The box keeps a pixel each side of its text.
    if (field.width() - 2 < wide && !ReadWholeDropped(c, field.width() - 2))
      add(c, longest);
  }
  for (QAbstractSpinBox *s : window->findChildren<QAbstractSpinBox *>())
    if (s->isVisible() &&
        (s->width() < s->minimumSizeHint().width() || s->height() < s->minimumSizeHint().height()))
      add(s, s->text().isEmpty() ? QStringLiteral(" ") : s->text());
  for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
    if (!e->isVisible() || qobject_cast<QComboBox *>(e->parentWidget()) ||
        qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
      continue;
    // Squeezed below its least size, or, shown only, narrower than the value it holds (what a
    // user types may be longer than any field).
    const QString shown =
        e->echoMode() == QLineEdit::Normal && e->isReadOnly() ? e->text() : QString();
    const QSize least = e->minimumSizeHint();
    if (e->width() < least.width() || e->height() < least.height() ||
        TextRoom(e, Room(e).width()) < e->fontMetrics().horizontalAdvance(shown))
      add(e, shown.isEmpty() ? QStringLiteral(" ") : shown);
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

std::vector<std::string> CutTextsOfPages(QWidget *window) {
  std::vector<std::string> cut = CutTexts(window);
  for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
    if (!tabs->isVisible())
      continue;
    const int shown = tabs->currentIndex();
    for (int k = 0; k < tabs->count(); ++k) {
      if (k == shown || !tabs->isTabEnabled(k) || !tabs->isTabVisible(k))
        continue;
      tabs->setCurrentIndex(k);
      QApplication::processEvents();
      for (const std::string &line : CutTexts(tabs->widget(k)))
        cut.push_back(QtToCp(tabs->tabText(k).remove(QLatin1Char('&'))) + " / " + line);
    }
    tabs->setCurrentIndex(shown);
    QApplication::processEvents();
  }
  std::sort(cut.begin(), cut.end());
  cut.erase(std::unique(cut.begin(), cut.end()), cut.end());
  return cut;
}

TFitWatch::TFitWatch() {
  TScriptedUser::Get().OnOpen = [this](QDialog *d) {
    if (qobject_cast<QFileDialog *>(d))
      return;
    QApplication::processEvents();
    const std::string caption = QtToCp(d->windowTitle());
    for (const std::string &line : CutTextsOfPages(d))
      if (std::find(Cuts.begin(), Cuts.end(), caption + " / " + line) == Cuts.end())
        Cuts.push_back(caption + " / " + line);
  };
}

TFitWatch::~TFitWatch() { TScriptedUser::Get().OnOpen = nullptr; }
