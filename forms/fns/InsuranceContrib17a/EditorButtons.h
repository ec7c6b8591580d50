#pragma once
// The bottom panel of the calculation's editors: "Сохранить" and "Отменить" placed as each
// editor's form places them; the room of their sum fields.
#include <functional>

class QDialog;
class QLineEdit;
class QWidget;

namespace insurancecontrib17a {

struct TEditorButtons {
  // "Отменить" this many pixels from the panel's right edge.
  int CancelRight;
  // "Сохранить" 4 pixels left of "Отменить"; else at the panel's left edge.
  bool SaveBesideCancel;
  // "Сохранить" is the default button, which Enter in a field presses; else the editor has none.
  bool SaveDefault;
};

QWidget *EditorButtonsPanel(QDialog *Form, std::function<bool()> Save, const TEditorButtons &Place);

// Room in an editor's sum field for a sum of the yearly base limit's size, whatever the
// window's width.
void EditorSumRoom(QLineEdit *Edit);

} // namespace insurancecontrib17a
