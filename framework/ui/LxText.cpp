#include "framework/ui/LxText.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A text set on or read from a control that shows none is a slip of the caller's; under the
// tests it stops the run with the control's name, so no such call passes unseen.
void TextMisuse(const QWidget *Control, const char *What) {
  static const bool testing = std::getenv("TOLM_TESTING") != nullptr;
  if (!testing || !Control)
    return;
  std::fprintf(stderr, "%s on a %s named \"%s\", which shows no text\n", What,
               Control->metaObject()->className(), Control->objectName().toUtf8().constData());
  std::abort();
}

} // namespace

std::string TextOf(const QWidget *Edit) {
  if (auto *e = qobject_cast<const QLineEdit *>(Edit))
    return QtToCp(e->text());
  if (auto *l = qobject_cast<const QLabel *>(Edit))
    return QtToCp(l->text());
  if (auto *m = qobject_cast<const QPlainTextEdit *>(Edit))
    return QtToCp(m->toPlainText());
  if (auto *m = qobject_cast<const QTextEdit *>(Edit))
    return QtToCp(m->toPlainText());
  if (auto *b = qobject_cast<const QAbstractButton *>(Edit))
    return QtToCp(b->text());
  if (auto *c = qobject_cast<const QComboBox *>(Edit))
    return c->isEditable() || c->currentIndex() >= 0 ? QtToCp(c->currentText()) : std::string();
  if (auto *g = qobject_cast<const QGroupBox *>(Edit))
    return QtToCp(g->title());
  TextMisuse(Edit, "TextOf");
  return std::string();
}

std::string TextTrimmedOf(const QWidget *Edit) { return StrTrim(TextOf(Edit)); }

void TextSet(QWidget *Edit, const std::string &Text) {
  if (auto *e = qobject_cast<QLineEdit *>(Edit)) {
    const QString text = CpToQt(Text);
    // Setting the text it already shows, with nothing to undo, select or mark, would leave it
    // as it is; a hidden editor filled card after card mostly meets such fields, and each
    // set lays the text out again.
    if (!e->hasFocus() && e->text() == text && !e->isModified() && !e->isUndoAvailable() &&
        !e->isRedoAvailable() && !e->hasSelectedText()) {
      if (e->cursorPosition() != 0)
        e->setCursorPosition(0);
      return;
    }
    e->setText(text);
    if (!e->hasFocus())
      e->setCursorPosition(0);
  } else if (auto *l = qobject_cast<QLabel *>(Edit)) {
    l->setText(CpToQt(Text));
  } else if (auto *m = qobject_cast<QPlainTextEdit *>(Edit)) {
    m->setPlainText(CpToQt(Text));
  } else if (auto *m = qobject_cast<QTextEdit *>(Edit)) {
    m->setPlainText(CpToQt(Text));
  } else if (auto *b = qobject_cast<QAbstractButton *>(Edit)) {
    b->setText(CpToQt(Text));
  } else if (auto *g = qobject_cast<QGroupBox *>(Edit)) {
    g->setTitle(CpToQt(Text));
  } else if (auto *c = qobject_cast<QComboBox *>(Edit); c && c->isEditable()) {
    TextSet(c->lineEdit(), Text);
  } else if (auto *c = qobject_cast<QComboBox *>(Edit);
             c && (c->findText(CpToQt(Text), Qt::MatchExactly) >= 0 || Text.empty())) {
    // A list that takes no typing shows the item of that text (none for an empty one).
    c->setCurrentIndex(c->findText(CpToQt(Text), Qt::MatchExactly));
  } else {
    TextMisuse(Edit, "TextSet");
  }
}

void EditWidthFit(QWidget *Edit, const std::string &Longest) {
  auto *e = qobject_cast<QLineEdit *>(Edit);
  if (!e)
    return;
  QStyleOptionFrame option;
  option.initFrom(e);
  option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const QMargins text = e->textMargins();
  // The text, its margins on both sides and the cursor, as QLineEdit lays its text out.
  const int inner =
      e->fontMetrics().horizontalAdvance(CpToQt(Longest)) + text.left() + text.right() + 2 * 2 + 1;
  const QSize size = e->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                  QSize(inner, e->sizeHint().height()), e);
  e->setMinimumWidth(std::max(e->minimumWidth(), size.width()));
}

int ComboDropWidth(const QComboBox *Combo) {
  const QAbstractItemView *view = Combo->view();
  int wide = 0;
  for (int i = 0; i < Combo->count(); ++i)
    wide = std::max(wide, Combo->fontMetrics().horizontalAdvance(Combo->itemText(i)) +
                              (Combo->itemIcon(i).isNull() ? 0 : Combo->iconSize().width() + 4));
  QStyle *style = view->style();
  const int margin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
  const int bar = Combo->count() > Combo->maxVisibleItems()
                      ? style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view)
                      : 0;
  return wide + margin + bar + 2 * view->frameWidth();
}

void ComboDropWhole(QComboBox *Combo) {
  const auto fit = [Combo] { Combo->view()->setMinimumWidth(ComboDropWidth(Combo)); };
  fit();
  new TLxEventHook(Combo, [fit](QEvent *E) {
    if (E->type() == QEvent::FontChange || E->type() == QEvent::StyleChange)
      fit();
    return false;
  });
}

std::string TextTrim(QWidget *Edit) {
  TextSet(Edit, TextTrimmedOf(Edit));
  return TextOf(Edit);
}

QColor LxStandardColour(const QWidget *Widget, QPalette::ColorRole Role) {
  // Kept for the style it came from; a style deleted or another one asks anew.
  static QPointer<QStyle> of;
  static QPalette palette;
  QStyle *style = Widget->style();
  if (of != style) {
    palette = style->standardPalette();
    of = style;
  }
  return palette.color(Role);
}

void LabelRedSet(QWidget *Label, bool Red) {
  if (!Label)
    return;
  const QColor colour = Red ? QColor(Qt::red) : LxStandardColour(Label, QPalette::WindowText);
  QPalette p = Label->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
    p.setColor(g, QPalette::WindowText, colour);
  Label->setPalette(p);
}

void EditColourSet(QWidget *Edit, TLxFieldColour Colour) {
  QPalette p = Edit->palette();
  switch (Colour) {
  case TLxFieldColour::MoneyGreen:
    p.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
    break;
  case TLxFieldColour::Window:
    p.setColor(QPalette::Base, LxStandardColour(Edit, QPalette::Base));
    break;
  case TLxFieldColour::ButtonFace:
    p.setColor(QPalette::Base, LxStandardColour(Edit, QPalette::Button));
    break;
  case TLxFieldColour::ScrollBar:
    p.setColor(QPalette::Base, QColor(0xC8, 0xC8, 0xC8));
    break;
  }
  Edit->setPalette(p);
}
