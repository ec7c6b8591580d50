/*
 * Turns an icon into PNG bytes and back; a failure in either direction gives an empty result, not
 * an error.
 */
#include "platform/ui/UiIcon.h"

#include <QBuffer>
#include <QPixmap>

std::string UiIconPng(const QIcon &icon) {
  if (icon.isNull())
    return {};
  QList<QSize> sizes = icon.availableSizes();
  // Also the size asked for when the icon lists none; listed sizes of 16 and 48 give 48.
  QSize size(32, 32);
  for (const QSize &s : sizes)
    if (s.width() * s.height() > size.width() * size.height())
      size = s;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!icon.pixmap(size).save(&buffer, "PNG"))
    return {};
  return std::string(bytes.constData(), size_t(bytes.size()));
}

QIcon UiIconOfPng(const char *png, int32_t size) {
  QPixmap pixmap;
  if (!png || size <= 0 ||
      !pixmap.loadFromData(reinterpret_cast<const uchar *>(png), uint(size), "PNG"))
    return {};
  return QIcon(pixmap);
}
