#pragma once
// What a list shows of its pictures, for window tests: "1" or "0" for the first column of the
// given row drawing a picture the list holds; for a master list then the same for Добавить,
// Исправить and Удалить carrying a picture.
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"

#include <QPixmap>
#include <QPushButton>
#include <string>

namespace kit {

inline std::string RowPictureSeen(TLxColLi &List, int Row = 0) {
  const TLxColLiItem *first = List.ColumnGet(0);
  int image = first ? first->CellImage : -1;
  List.CellImageGet(0, Row, image);
  QPixmap *bitmap = nullptr;
  int transparent = 0;
  List.Images.ImageGet(image, bitmap, transparent);
  return bitmap && !bitmap->isNull() ? "1" : "0";
}

inline std::string MasterPicturesSeen(TLxMaster &Master, int Row = 0) {
  std::string seen = RowPictureSeen(*Master.ColLi, Row);
  for (const QPushButton *b : {Master.BitBtnAdd, Master.BitBtnEdit, Master.BitBtnDel})
    seen += b->icon().isNull() ? "0" : "1";
  return seen;
}

} // namespace kit
