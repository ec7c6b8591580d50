#pragma once
// What the family's line dialogs and lists share: the dialog's frame with its header row
// "Показатели" / "Код строки" / "Значения показателей", the typed text of an editable combo
// box (the OKTMO fields), a list column, and the question before a row is deleted.
#include "forms/fns/common/ListWait.h"
#include "framework/ui/LxColLi.h"

#include <functional>

#include <string>

class QComboBox;
class QDialog;
class QGridLayout;
class QWidget;
class TLxMaster;

namespace envd {

// How a line dialog frames its lines: the column numbers under the header row, the lines in a
// scroll box.
struct TLineFrame {
  bool Numbers = false;
  bool Scrolled = false;
  // The header row over the lines.
  bool Heads = true;
};
// The dialog's name and caption, its layout and the grid of its lines under the header row;
// the "Сохранить" / "Отменить" panel follows the grid, the first running Save.
QGridLayout *LineDialogFrame(QDialog *Dialog, const char *Name, const std::string &Caption,
                             std::function<bool()> Save, TLineFrame Frame = {});
// Tab through the dialog's lines first, top to bottom as they were made, then the bottom bar's
// buttons from left to right: the frame makes its bar before the caller adds the lines.
void LineDialogBarLast(QDialog *Dialog);
// The bottom bar and its "Сохранить" and "Отменить" without hints, for the dialogs whose form
// gives them none.
void LineDialogBarUnhinted(QDialog *Dialog);

// The captions of a dialog's grid shown whole: the caption column as wide as its widest
// caption, at most Most pixels, the longer ones wrapped; as it shows the dialog grows to the
// height its wrapped captions take at its width (a window's layout gives them one line else).
void CaptionsWhole(QWidget *Dialog, QGridLayout *Grid, int Column, int Most);
// The dialog grown to the height its wrapped labels take at its width, for a label whose text
// changes while it shows (a window's layout keeps the height it had).
void WrappedHeightFit(QWidget *Dialog);

std::string ComboText(const QComboBox *Combo);
void ComboTextSet(QComboBox *Combo, const std::string &Text);

// A sortable column of a list, centred header, the total of its kind under it.
TLxColLiColumn ListColumn(const char *Header, int Weight, TLxAlign Align, int ValueType,
                          TLxTotalMode Total = TLxTotalMode::None);
// A column's width as the form gives it: a share of the free width by Weight, never narrower
// than the sample text; with Weight 0 the sample's own width.
struct TListWidth {
  int Weight;
  const char *Sample;
};
// The samples the lists measure: a code of 11 characters, an amount of 9 digits.
inline constexpr char Code11[] = " 99999999999 ";
inline constexpr char Amount9[] = " 999999999 ";
TLxColLiColumn ListColumn(const char *Header, TListWidth Width, TLxAlign Align, int ValueType,
                          TLxTotalMode Total = TLxTotalMode::None);

// A list's pictures (its sort marks, its rows' card and its buttons'), its totals line shown
// under it, its keys (Insert adds, Space edits, Delete deletes, none with Shift, Ctrl or Alt)
// and its edit and delete buttons enabled only while a row is selected.
void ListButtonsFollow(TLxMaster &Master);
using fns::ListFillWaiting;
using fns::TListFill;

// "Удалить запись?" answered "Удалить".
bool RowDeleteAsked();

} // namespace envd
