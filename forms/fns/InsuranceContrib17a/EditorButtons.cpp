/*
 * Lays out the shared save and cancel panel the way one editor asks, and gives sum fields a
 * minimum width taken from their font.
 */
#include "forms/fns/InsuranceContrib17a/EditorButtons.h"

#include "framework/ui/LxForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace insurancecontrib17a {

QWidget *EditorButtonsPanel(QDialog *Form, std::function<bool()> Save,
                            const TEditorButtons &Place) {
  QWidget *panel = LxSaveCancelPanel(Form, std::move(Save));
  if (!Place.SaveDefault)
    panel->findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->setDefault(false);
  auto *buttons = static_cast<QHBoxLayout *>(panel->layout());
  const QMargins m = buttons->contentsMargins();
  buttons->setContentsMargins(m.left(), m.top(), Place.CancelRight, m.bottom());
  // The shared panel holds save, stretch, cancel, so item 1 is the stretch; takeAt passes its
  // ownership here, hence the delete.
  if (Place.SaveBesideCancel) {
    // The stretch between the two goes before both.
    delete buttons->takeAt(1);
    buttons->insertStretch(0, 1);
    buttons->setSpacing(4);
  }
  return panel;
}

void EditorSumRoom(QLineEdit *Edit) {
  Edit->setMinimumWidth(Edit->fontMetrics().horizontalAdvance(QStringLiteral("99999999.99")) + 12);
}

} // namespace insurancecontrib17a
