#pragma once
// The bottom panel of the calculation's editors: "Сохранить" and "Отменить" placed as each
// editor's form places them.
#include <functional>

class QDialog;
class QWidget;

namespace insurancecontrib17a {

struct TEditorButtons {
  // "Отменить" this many pixels from the panel's right edge.
  int CancelRight;
  // "Сохранить" 4 pixels left of "Отменить"; else at the panel's left edge.
  bool SaveBesideCancel;
};

QWidget *EditorButtonsPanel(QDialog *Form, std::function<bool()> Save, const TEditorButtons &Place);

} // namespace insurancecontrib17a
