#include "framework/ui/LxText.h"

#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

std::string TextOf(const QWidget *Edit) {
  auto *e = qobject_cast<const QLineEdit *>(Edit);
  return e ? QtToCp(e->text()) : std::string();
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
  }
  Edit->setPalette(p);
}
