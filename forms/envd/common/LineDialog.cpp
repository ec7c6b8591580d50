/*
 * Lays out the common skeleton of the line dialogs and sets up the columns and buttons of their
 * lists. LineDialogFrame makes the layout, the grid and the bottom bar and returns the grid for
 * the caller to fill. LineDialogBarLast and CaptionsWhole work on what is already there, so they
 * are called after the lines have been added. The bar and its buttons are found again by object
 * name, so those names must stay as they are.
 */
#include "forms/envd/common/LineDialog.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxScroll.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace envd {

QGridLayout *LineDialogFrame(QDialog *Dialog, const char *Name, const std::string &Caption,
                             std::function<bool()> Save, TLineFrame Frame) {
  Dialog->setObjectName(QString::fromLatin1(Name));
  Dialog->setWindowTitle(CpToQt(Caption));
  auto *layout = new QVBoxLayout(Dialog);
  auto *grid = new QGridLayout;
  // In a scroll box the grid sits on an inner widget, and the box's stretch of 1 gives it the
  // window's spare height.
  if (Frame.Scrolled) {
    auto *box = LxFieldsScroll(Dialog);
    box->setObjectName(QStringLiteral("ScrollBox1"));
    auto *lines = new QWidget(box);
    lines->setLayout(grid);
    box->setWidget(lines);
    layout->addWidget(box, 1);
  } else
    layout->addLayout(grid);
  const char *heads[] = {"Показатели", "Код строки", "Значения показателей"};
  // The test of Frame.Heads ends the loop at once, so without heads the column numbers are left
  // out too, whatever Numbers says. The caller's first free row is 0 without heads, 1 with heads
  // and 2 with heads and numbers.
  for (int c = 0; Frame.Heads && c < 3; ++c) {
    grid->addWidget(new QLabel(CpToQt(heads[c]), Dialog), 0, c);
    if (Frame.Numbers)
      grid->addWidget(new QLabel(QString::number(c + 1), Dialog), 1, c);
  }
  layout->addWidget(LxSaveCancelPanel(Dialog, std::move(Save)));
  return grid;
}

void LineDialogBarLast(QDialog *Dialog) {
  auto *bar = Dialog->findChild<QWidget *>(QStringLiteral("PanelButtons"));
  if (!bar)
    return;
  // Taken out of the window and put back, the bar's buttons end the window's focus chain; the
  // bar keeps its place at the bottom of the layout.
  auto *layout = static_cast<QBoxLayout *>(Dialog->layout());
  // The place is read before the removal, which would lose it. The layout is taken as a box
  // layout, which holds for the one LineDialogFrame makes. Changing the parent hides a widget,
  // hence the show() at the end.
  const int at = layout->indexOf(bar);
  layout->removeWidget(bar);
  bar->setParent(nullptr);
  bar->setParent(Dialog);
  layout->insertWidget(at, bar);
  bar->show();
  // Within the bar from left to right.
  QWidget *before = nullptr;
  // Spacers in the bar have no widget and are passed over, so the chain links each button to the
  // next real one.
  for (int i = 0; i < bar->layout()->count(); ++i)
    if (QWidget *w = bar->layout()->itemAt(i)->widget()) {
      if (before)
        QWidget::setTabOrder(before, w);
      before = w;
    }
}

void LineDialogBarUnhinted(QDialog *Dialog) {
  for (const char *name : {"PanelButtons", "BitBtnOK", "BitBtnCancel"})
    if (auto *w = Dialog->findChild<QWidget *>(QString::fromLatin1(name)))
      HintSet(w, {});
}

void CaptionsWhole(QWidget *Dialog, QGridLayout *Grid, int Column, int Most) {
  // Only labels in the grid at this moment are measured, and those spanning several columns are
  // left out, since they do not need the caption column alone. With captions of 180 and 420 pixels
  // and Most 300, the column gets 300 and the longer caption wraps.
  int wide = 0;
  for (int i = 0; i < Grid->count(); ++i) {
    int row = 0, column = 0, rows = 0, columns = 0;
    Grid->getItemPosition(i, &row, &column, &rows, &columns);
    if (auto *label = qobject_cast<QLabel *>(Grid->itemAt(i)->widget());
        label && column == Column && columns == 1)
      wide = std::max(wide, label->fontMetrics().horizontalAdvance(label->text()));
  }
  Grid->setColumnMinimumWidth(Column, std::min(wide, Most));
  // The fit waits for the Show event because the height needed depends on the width the dialog
  // then has. Returning false lets the event go on to the dialog.
  new TLxEventHook(Dialog, [Dialog](QEvent *E) {
    if (E->type() == QEvent::Show)
      WrappedHeightFit(Dialog);
    return false;
  });
}

void WrappedHeightFit(QWidget *Dialog) {
  QLayout *layout = Dialog->layout();
  if (!layout || !layout->hasHeightForWidth())
    return;
  // The layout first takes the labels' new texts, which it learns of by a posted request.
  QCoreApplication::sendPostedEvents(Dialog, QEvent::LayoutRequest);
  // The dialog only grows. If 340 pixels are needed and it has 300 it becomes 340; if 280 are
  // needed it stays at 300.
  const int high = layout->totalHeightForWidth(Dialog->width());
  if (high > Dialog->height())
    Dialog->resize(Dialog->width(), high);
}

std::string ComboText(const QComboBox *Combo) { return StrTrim(QtToCp(Combo->currentText())); }

void ComboTextSet(QComboBox *Combo, const std::string &Text) { Combo->setEditText(CpToQt(Text)); }

TLxColLiColumn ListColumn(const char *Header, int Weight, TLxAlign Align, int ValueType,
                          TLxTotalMode Total) {
  // Align serves both the cells and the total, so that the total lines up with its amounts; the
  // header is centred whatever Align is.
  return {.WidthKind = TLxWidthKind::Weight,
          .Width = Weight,
          .SortMode = TLxSortMode::AscendingOrOff,
          .ValueType = ValueType,
          // A sorted column's header shows the list's sort mark.
          .ImageAsc = 0,
          .ImageDesc = 1,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .TotalMode = Total,
          .TotalAlign = Align,
          .Storage = TLxStorage::Shown,
          .CellAlign = Align};
}

TLxColLiColumn ListColumn(const char *Header, TListWidth Width, TLxAlign Align, int ValueType,
                          TLxTotalMode Total) {
  TLxColLiColumn c = ListColumn(Header, Width.Weight, Align, ValueType, Total);
  // The first overload has set a plain weight, which is replaced here: a positive Weight shares
  // the free width above the sample's minimum, and 0 leaves the sample alone to decide.
  c.WidthKind = Width.Weight > 0 ? TLxWidthKind::WeightOverCaption : TLxWidthKind::Caption;
  c.Caption = Width.Sample;
  return c;
}

bool RowDeleteAsked() {
  return MsgOKCancelTextLast("Внимание!", "Удалить", "Отменить", "\rУдалить запись?\r") == mrOK;
}

void ListButtonsFollow(TLxMaster &M) {
  MasterPicturesSet(M);
  M.ColLi->HeaderDown->show();
  M.ColLi->HeaderDown->setEnabled(true);
  MasterKeysBind(M);
  // The handler keeps a reference to M, so M must live as long as the list can call it. Row 0
  // counts as selected; only a negative index means none.
  M.ColLi->OnSelectionChange = [&M](TLxColLi *) {
    const bool selected = M.ColLi->RowSelected() >= 0;
    M.BitBtnEdit->setEnabled(selected);
    M.BitBtnDel->setEnabled(selected);
  };
  // Called once by hand, because the buttons must match the selection before it first changes.
  M.ColLi->OnSelectionChange(M.ColLi);
}

} // namespace envd
