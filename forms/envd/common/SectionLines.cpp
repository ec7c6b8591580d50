/*
 * Builds a section's rows in a three-column grid: caption, line code, value. Rows are appended at
 * the grid's current row count, so the order of calls is the order on the form. Caption starts a
 * row and keeps its labels in a member, from which Line hands them to an event filter that greys
 * them together with the edit.
 */
#include "forms/envd/common/SectionLines.h"

#include "framework/ui/LxForm.h"
#include "platform/ui/UiText.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace envd {

QVBoxLayout *SectionHeaded(QWidget *Tab, const char *Head) {
  auto *layout = new QVBoxLayout(Tab);
  auto *head = new QLabel(CpToQt(Head), Tab);
  head->setWordWrap(true);
  layout->addWidget(head);
  return layout;
}

QWidget *SectionPanel(QWidget *Tab, QBoxLayout *Layout, const char *Name) {
  auto *panel = new QWidget(Tab);
  panel->setObjectName(QString::fromLatin1(Name));
  panel->setMinimumHeight(160);
  Layout->addWidget(panel, 1);
  return panel;
}

namespace {

QLabel *Cell(QWidget *Tab, QGridLayout *Grid, const std::string &Text, int Row, int Column) {
  auto *label = new QLabel(CpToQt(Text), Tab);
  label->setWordWrap(true);
  label->setAlignment(Column > 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  Grid->addWidget(label, Row, Column);
  return label;
}

// Greys a line's caption and code with its field.
class TLabelsFollow : public QObject {
public:
  // The field is the parent, so Qt deletes this filter with it and no caller has to keep the
  // pointer.
  TLabelsFollow(QWidget *Field, std::vector<QLabel *> Labels)
      : QObject(Field), FLabels(std::move(Labels)) {
    Field->installEventFilter(this);
  }
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    // Qt sends this event after the state has changed, also when a parent widget is switched, so
    // isEnabled() already gives the new state.
    if (Event->type() == QEvent::EnabledChange)
      for (QLabel *l : FLabels)
        l->setEnabled(static_cast<QWidget *>(Watched)->isEnabled());
    // False lets the field handle the event itself as well.
    return false;
  }

private:
  std::vector<QLabel *> FLabels;
};

} // namespace

TSectionLines::TSectionLines(QWidget *TabOf, QBoxLayout *Layout, bool Heads, bool Roubles)
    : Grid(new QGridLayout), Tab(TabOf) {
  Grid->setColumnStretch(0, 3);
  Grid->setColumnStretch(2, 2);
  Layout->addLayout(Grid);
  if (Roubles)
    Cell(Tab, Grid, "(в рублях)", 0, 2)->setAlignment(Qt::AlignRight);
  if (!Heads)
    return;
  // An empty QGridLayout already counts one row, so the heads stand in row 1 and their numbers in
  // row 2, whether or not row 0 holds the roubles note.
  const int row = Grid->rowCount();
  const char *const heads[] = {"Показатели", "Код строки", "Значения показателей"};
  for (int c = 0; c < 3; ++c) {
    Cell(Tab, Grid, heads[c], row, c)->setAlignment(Qt::AlignCenter);
    Cell(Tab, Grid, std::to_string(c + 1), row + 1, c);
  }
}

int TSectionLines::Caption(const std::string &Text, bool CodeShown) {
  const int row = Grid->rowCount();
  // "040 Sum" splits into the code "040" and the caption "Sum"; a text without three digits, a
  // space and something after it stays whole in the caption column. The code is cut from the
  // caption even when CodeShown is false.
  const bool coded =
      Text.size() > 4 && Text[3] == ' ' &&
      std::all_of(Text.begin(), Text.begin() + 3, [](char C) { return C >= '0' && C <= '9'; });
  Labels = {Cell(Tab, Grid, coded ? Text.substr(4) : Text, row, 0)};
  if (coded && CodeShown)
    Labels.push_back(Cell(Tab, Grid, Text.substr(0, 3), row, 1));
  // The labels have already grown the grid, so callers must use this row and not ask for the row
  // count again.
  return row;
}

// No filter is attached here: the caption of such a control does not grey with it, unlike that of
// an edit made by Line.
void TSectionLines::Add(QWidget *Control, const std::string &CaptionText) {
  Grid->addWidget(Control, Caption(CaptionText), 2);
}

QLineEdit *TSectionLines::Line(const char *Name, const std::string &CaptionText,
                               std::vector<TButton> Buttons) {
  auto *e = new QLineEdit(Tab);
  e->setObjectName(QString::fromLatin1(Name));
  // A line's buttons are captioned with its code and stand in the code column in its place.
  const int row = Caption(CaptionText, Buttons.empty());
  Grid->addWidget(e, row, 2);
  if (!Buttons.empty()) {
    auto *codes = new QHBoxLayout;
    // Each button's pointer is written through Made, which must therefore point to a live
    // variable.
    for (const TButton &b : Buttons) {
      *b.Made = LxButtonMake(Tab, b.Name, b.Caption, "");
      codes->addWidget(*b.Made);
    }
    Grid->addLayout(codes, row, 1);
  }
  // The filter gets its own copy of the labels, because the next Caption call replaces the member.
  new TLabelsFollow(e, Labels);
  return e;
}

void TSectionLines::Span(QWidget *Widget) { Grid->addWidget(Widget, Grid->rowCount(), 0, 1, 3); }

} // namespace envd
