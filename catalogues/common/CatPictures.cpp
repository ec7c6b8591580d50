/*
 * Draws the 16 x 16 catalogue pictures in code, on a background colour that stands for
 * transparency. CatPictureMake draws a card or folder body first and a small mark over it, so the
 * order of the helper calls matters; colours pass through Grey, which leaves them alone unless the
 * picture is disabled. CatIconMake draws the enabled picture and masks the background out for
 * menus and buttons.
 */
#include "catalogues/common/CatPictures.h"

#include <QBitmap>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <memory>

namespace {

QColor Grey(const QColor &c, bool Disabled) {
  if (!Disabled)
    return c;
  // Halving and lifting the brightness keeps the result between 96 and 223: black gives 96, white
  // gives 96 + 127 = 223. Equal channels also mean that a disabled ink cannot match the background
  // colour.
  const int g = 96 + qGray(c.rgb()) / 2;
  return QColor(g, g, g);
}

void CardDraw(QPainter &p, bool Disabled) {
  p.setPen(Grey(QColor(40, 40, 40), Disabled));
  p.setBrush(Grey(Qt::white, Disabled));
  p.drawRect(2, 3, 11, 10);
  p.setPen(Grey(QColor(0, 0, 160), Disabled));
  for (int y : {6, 8, 10})
    p.drawLine(4, y, 11, y);
}

void GroupDraw(QPainter &p, bool Disabled) {
  p.setPen(Grey(QColor(120, 90, 0), Disabled));
  p.setBrush(Grey(QColor(240, 200, 60), Disabled));
  QPainterPath folder;
  folder.moveTo(1, 4);
  folder.lineTo(6, 4);
  folder.lineTo(7, 5);
  folder.lineTo(14, 5);
  folder.lineTo(14, 13);
  folder.lineTo(1, 13);
  folder.closeSubpath();
  p.drawPath(folder);
}

// The mark of an item open in an editor (a pencil) or used elsewhere (a dot).
void EditMark(QPainter &p, bool Disabled) {
  p.setPen(QPen(Grey(QColor(200, 0, 0), Disabled), 2));
  p.drawLine(9, 14, 15, 8);
}

void DelMark(QPainter &p, bool Disabled) {
  p.setPen(QPen(Grey(QColor(200, 0, 0), Disabled), 2));
  p.drawLine(9, 9, 14, 14);
  p.drawLine(14, 9, 9, 14);
}

void LockMark(QPainter &p, bool Disabled) {
  p.setPen(QPen(Grey(QColor(150, 110, 0), Disabled), 1));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the ellipse, the
  // shackle above the filled body.
  p.drawArc(10, 7, 4, 5, 0, 180 * 16);
  p.fillRect(9, 10, 6, 5, Grey(QColor(200, 160, 40), Disabled));
}

void BusyMark(QPainter &p, bool Disabled) {
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(QColor(0, 120, 220), Disabled));
  p.drawEllipse(9, 9, 6, 6);
}

} // namespace

// The caller owns the returned pixmap. The background is not greyed, so the same transparent
// colour serves enabled and disabled pictures.
QPixmap *CatPictureMake(TCatPicture Which, bool Disabled) {
  auto *pm = new QPixmap(16, 16);
  // The colour is packed with red in the lowest byte: 32896 is 0x8080, which gives red 128, green
  // 128 and blue 0.
  pm->fill(QColor(CatTransparentColor & 0xFF, (CatTransparentColor >> 8) & 0xFF,
                  (CatTransparentColor >> 16) & 0xFF));
  // Antialiasing stays off. Blended edge pixels would no longer equal the background colour
  // exactly, and the mask would leave an olive fringe round the shapes.
  QPainter p(pm);
  const QColor ink = Grey(QColor(0, 0, 0), Disabled);
  switch (Which) {
  case TCatPicture::SortAsc:
  case TCatPicture::SortDesc: {
    p.setPen(Qt::NoPen);
    p.setBrush(Grey(QColor(64, 64, 64), Disabled));
    const bool up = Which == TCatPicture::SortAsc;
    // The triangle pointing up has its base at y 10 and its tip at y 5; the one pointing down has
    // them at 6 and 11.
    const QPoint pts[3] = {{4, up ? 10 : 6}, {12, up ? 10 : 6}, {8, up ? 5 : 11}};
    p.drawPolygon(pts, 3);
    break;
  }
  case TCatPicture::Card:
  case TCatPicture::CardEdit:
  case TCatPicture::CardBusy:
    CardDraw(p, Disabled);
    if (Which == TCatPicture::CardEdit)
      EditMark(p, Disabled);
    if (Which == TCatPicture::CardBusy)
      BusyMark(p, Disabled);
    break;
  case TCatPicture::Group:
  case TCatPicture::GroupEdit:
  case TCatPicture::GroupBusy:
    GroupDraw(p, Disabled);
    if (Which == TCatPicture::GroupEdit)
      EditMark(p, Disabled);
    if (Which == TCatPicture::GroupBusy)
      BusyMark(p, Disabled);
    break;
  case TCatPicture::Add:
    p.fillRect(7, 3, 3, 11, Grey(QColor(0, 150, 0), Disabled));
    p.fillRect(3, 7, 11, 3, Grey(QColor(0, 150, 0), Disabled));
    break;
  case TCatPicture::Del:
  case TCatPicture::Cancel:
    p.setPen(QPen(Grey(QColor(200, 0, 0), Disabled), 2));
    p.drawLine(4, 4, 12, 12);
    p.drawLine(12, 4, 4, 12);
    break;
  case TCatPicture::Ok:
    p.setPen(QPen(Grey(QColor(0, 140, 0), Disabled), 2));
    p.drawLine(3, 8, 7, 12);
    p.drawLine(7, 12, 13, 4);
    break;
  case TCatPicture::LevelUp:
    p.setPen(QPen(ink, 2));
    p.drawLine(8, 3, 8, 13);
    p.drawLine(4, 7, 8, 3);
    p.drawLine(12, 7, 8, 3);
    break;
  case TCatPicture::GroupDel:
    GroupDraw(p, Disabled);
    DelMark(p, Disabled);
    break;
  case TCatPicture::GroupUnlock:
    GroupDraw(p, Disabled);
    LockMark(p, Disabled);
    break;
  case TCatPicture::CardCopy:
  case TCatPicture::GroupCopy: {
    // The item twice, the copy below and to the right of it.
    const bool group = Which == TCatPicture::GroupCopy;
    p.translate(-1, -2);
    group ? GroupDraw(p, Disabled) : CardDraw(p, Disabled);
    // Translations add up, so the second picture is drawn at (2, 2) from the normal place, after
    // the first at (-1, -2).
    p.translate(3, 4);
    group ? GroupDraw(p, Disabled) : CardDraw(p, Disabled);
    break;
  }
  case TCatPicture::Unlock:
    p.setPen(QPen(Grey(QColor(150, 110, 0), Disabled), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(4, 2, 7, 8, 0, 180 * 16);
    p.fillRect(3, 8, 10, 6, Grey(QColor(200, 160, 40), Disabled));
    break;
  }
  return pm;
}

QIcon CatIconMake(TCatPicture Which) {
  std::unique_ptr<QPixmap> pm(CatPictureMake(Which));
  // MaskInColor makes the pixels of exactly this colour transparent. The icon keeps its own share
  // of the pixmap, so the picture can be freed on return.
  pm->setMask(
      pm->createMaskFromColor(QColor(CatTransparentColor & 0xFF, (CatTransparentColor >> 8) & 0xFF,
                                     (CatTransparentColor >> 16) & 0xFF),
                              Qt::MaskInColor));
  return QIcon(*pm);
}
