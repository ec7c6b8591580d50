/*
 * Shows the caller's rows in a modal window and returns the index of the one picked. Grid row
 * numbers, positions in the form's own copy FRows and positions in the caller's table are the
 * same, because nothing sorts or filters the rows. Typing moves the selection, a change of
 * selection enables the OK button, and both that button and a double click end the window through
 * Choose.
 */
#include "outside/common/CodeChoose.h"

#include "outside/common/OutsideModule.h"
#include "platform/os/Cp1251.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace outside {

TFormCodeChoose::TFormCodeChoose(const std::string &Caption,
                                 const std::vector<std::string> &Headers, const TCodeRows &Rows,
                                 int Current)
    : FRows(Rows) {
  WindowSetup(this);
  setWindowTitle(CpToQt(Caption));
  resize(560, 420);

  auto *labelSearch = new QLabel(CpToQt("&Поиск:"), this);
  labelSearch->setObjectName(QStringLiteral("LabelSearch"));
  EditSearch = new QLineEdit(this);
  EditSearch->setObjectName(QStringLiteral("EditSearch"));
  labelSearch->setBuddy(EditSearch);
  HintSet(EditSearch, "Начало кода или наименования");

  GridCodes = new QTableWidget(int(FRows.size()), int(Headers.size()), this);
  GridCodes->setObjectName(QStringLiteral("GridCodes"));
  QStringList captions;
  for (const auto &h : Headers)
    captions << CpToQt(h);
  GridCodes->setHorizontalHeaderLabels(captions);
  GridCodes->verticalHeader()->hide();
  GridCodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridCodes->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridCodes->setSelectionMode(QAbstractItemView::SingleSelection);
  // A row may be shorter or longer than the headers: missing cells get no item, and surplus ones
  // are not shown, though Search still compares them.
  for (size_t r = 0; r < FRows.size(); ++r)
    for (size_t c = 0; c < FRows[r].size() && c < Headers.size(); ++c)
      GridCodes->setItem(int(r), int(c), new QTableWidgetItem(CpToQt(FRows[r][c])));
  GridCodes->resizeColumnsToContents();
  if (Headers.size() > 1)
    GridCodes->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

  auto *buttons = ButtonsRowMake(this, "Выбрать", "Выбрать отмеченную строку",
                                 "Завершить без выбора", BitBtnOK, BitBtnCancel);

  auto *search = new QHBoxLayout;
  search->addWidget(labelSearch);
  search->addWidget(EditSearch, 1);
  auto *main = new QVBoxLayout(this);
  main->addLayout(search);
  main->addWidget(GridCodes, 1);
  main->addLayout(buttons);

  // An index outside the table selects nothing. The sign is tested before the cast to an unsigned
  // type.
  if (Current >= 0 && size_t(Current) < FRows.size()) {
    GridCodes->selectRow(Current);
    GridCodes->scrollToItem(GridCodes->item(Current, 0), QAbstractItemView::PositionAtCenter);
  }
  // Set by hand, since the selection handler is connected only below and missed the selectRow
  // above.
  BitBtnOK->setEnabled(Chosen() >= 0);

  connect(EditSearch, &QLineEdit::textChanged, this, [this] { Search(); });
  connect(GridCodes, &QTableWidget::itemSelectionChanged, this,
          [this] { BitBtnOK->setEnabled(Chosen() >= 0); });
  connect(GridCodes, &QTableWidget::cellDoubleClicked, this, [this] { Choose(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { Choose(); });
}

int TFormCodeChoose::Chosen() const {
  const auto rows = GridCodes->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

// Compares upper-cased prefixes: "ка" becomes "КА", passes over {"643", "РОССИЯ"} and stops at
// {"398", "КАЗАХСТАН"}. Without a match the selection stays where it was.
void TFormCodeChoose::Search() {
  const std::string text = Cp1251UpperStr(QtToCp(EditSearch->text()));
  // An empty prefix would match the very first cell and throw the selection back to the top.
  if (text.empty())
    return;
  for (size_t r = 0; r < FRows.size(); ++r)
    for (const auto &cell : FRows[r])
      if (Cp1251UpperStr(cell).compare(0, text.size(), text) == 0) {
        GridCodes->selectRow(int(r));
        GridCodes->scrollToItem(GridCodes->item(int(r), 0));
        return;
      }
}

void TFormCodeChoose::Choose() {
  if (Chosen() >= 0)
    done(mrOK);
}

int CodeChoose(const std::string &Caption, const std::vector<std::string> &Headers,
               const TCodeRows &Rows, int Current) {
  WindowsPrepare();
  TFormCodeChoose form(Caption, Headers, Rows, Current);
  // The form is still alive here, so its selection can be read after closing. A cancelled window
  // gives -1 even with a row selected.
  return UiModalShow(&form) == mrOK ? form.Chosen() : -1;
}

} // namespace outside
