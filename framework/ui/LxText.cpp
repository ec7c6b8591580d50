#include "framework/ui/LxText.h"

#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>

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
