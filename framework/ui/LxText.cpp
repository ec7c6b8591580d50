#include "framework/ui/LxText.h"

#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QStyle>

std::string TextOf(const QWidget *Edit) {
  auto *e = qobject_cast<const QLineEdit *>(Edit);
  return e ? QtToCp(e->text()) : std::string();
}

std::string TextTrimmedOf(const QWidget *Edit) { return StrTrim(TextOf(Edit)); }

void TextSet(QWidget *Edit, const std::string &Text) {
  if (auto *e = qobject_cast<QLineEdit *>(Edit))
    e->setText(CpToQt(Text));
}

std::string TextTrim(QWidget *Edit) {
  TextSet(Edit, TextTrimmedOf(Edit));
  return TextOf(Edit);
}

void EditColourSet(QWidget *Edit, TLxFieldColour Colour) {
  const QPalette standard = Edit->style()->standardPalette();
  QPalette p = Edit->palette();
  switch (Colour) {
  case TLxFieldColour::MoneyGreen:
    p.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
    break;
  case TLxFieldColour::Window:
    p.setColor(QPalette::Base, standard.color(QPalette::Base));
    break;
  case TLxFieldColour::ButtonFace:
    p.setColor(QPalette::Base, standard.color(QPalette::Button));
    break;
  }
  Edit->setPalette(p);
}
