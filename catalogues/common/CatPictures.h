#pragma once
// The small pictures of the catalogue windows, drawn on the transparent colour of the image
// lists (an olive that no picture uses).
class QIcon;
class QPixmap;

inline constexpr int CatTransparentColor = 32896;

enum class TCatPicture {
  SortAsc,
  SortDesc,
  Card,
  CardEdit,
  CardBusy,
  Group,
  GroupEdit,
  GroupBusy,
  Add,
  Del,
  Ok,
  Cancel,
  LevelUp,
  Unlock,
  // The commands on a group: its picture with the command's mark.
  GroupDel,
  GroupUnlock,
  // The copy of a document and of a group.
  CardCopy,
  GroupCopy,
};

// A new 16 x 16 picture; Disabled draws it in greys.
QPixmap *CatPictureMake(TCatPicture Which, bool Disabled = false);
// The picture as an icon of menus and buttons, its transparent colour left out.
QIcon CatIconMake(TCatPicture Which);
