/*
 * Shows the indicator rows of a form in a column list and lets the user edit the value, column 3,
 * in place. One line edit and one combo box are shared by the rows: ValueEditStart picks one by
 * the row's kind, lays it over the selected line and loads the cell, and a commit writes the cell
 * back, hides the editor and sets EditRow to -1. What a row accepts comes from RowInfos, which is
 * indexed by row number, so infos must be added in row order. Keys reach the handlers through
 * event hooks, while Busy and FCommitting hold off re-entry.
 */
#include "framework/output/EFColLi.h"

#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// Used both to join and to split a choice: code "2" and name "No" are kept as "2 : No".
const std::string kChoiceSep = " : ";

// True for the kinds typed into the line edit. rkChoice is left out because it has the combo box;
// a number that names no kind is neither, so its row gets no editor.
bool Editable(int kind) {
  switch (kind) {
  case rkText:
  case rkDigits:
  case rkDecimal:
  case rkInteger:
  case rkDate:
  case rkINN:
  case rkKPP:
    return true;
  default:
    return false;
  }
}

void MemoSet(QPlainTextEdit *memo, const std::string &text) {
  memo->setPlainText(CpToQt(text));
  // Brings the beginning of a text longer than the memo into view.
  memo->moveCursor(QTextCursor::Start);
}

QPlainTextEdit *MemoMake(QWidget *Panel, const QString &name, const QFont &font,
                         const std::string &line) {
  auto *memo = new QPlainTextEdit(Panel);
  memo->setObjectName(name);
  memo->setFixedHeight(48);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setFont(font);
  QPalette pal = memo->palette();
  // The button colour as background marks the memo as something to read, not to fill in.
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  memo->setPalette(pal);
  MemoSet(memo, line);
  return memo;
}

// A window switch or a popup takes the focus only for a while. The combo's own drop-down list is
// such a popup: committing on it would hide the combo just as its list opens.
bool UserFocusReason(Qt::FocusReason r) {
  return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

} // namespace

TEFColLi::TEFColLi(QWidget *Panel_) : TLxColLi(Panel_) {
  const QString name = Panel_->objectName();
  HeaderDown->setEnabled(false);
  HeaderDown->hide();
  QPalette pal = ListBox->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  ListBox->setPalette(pal);

  QFont plain = Panel_->font();
  plain.setBold(false);
  plain.setItalic(false);
  plain.setUnderline(false);
  plain.setStrikeOut(false);
  NotesPanel = new QLabel(CpToQt("Примечание"), Panel_);
  NotesPanel->setObjectName(name + QStringLiteral("LxEFColLiNotesPanel"));
  NotesPanel->setFixedHeight(20);
  NotesPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  NotesPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  NotesPanel->setFont(plain);
  LxPanelBottomAdd(Panel_, NotesPanel);
  CommentMemo =
      MemoMake(Panel_, name + QStringLiteral("LxEFColLiCommentMemo"), plain, "Комментарий");
  LxPanelBottomAdd(Panel_, CommentMemo);
  NameMemo = MemoMake(Panel_, name + QStringLiteral("LxEFColLiNameMemo"), plain,
                      "Наименование показателя");
  LxPanelBottomAdd(Panel_, NameMemo);

  ValueEdit = new QLineEdit(PanelMain);
  ValueEdit->setObjectName(name + QStringLiteral("LxEFColLiValueEdit"));
  ValueEdit->hide();
  ValueEdit->setEnabled(false);
  // The member pointers are read when the signal or key arrives, so this one connection serves all
  // the typed kinds; ValueEditStart swaps FChange and FKeyPress for each edit. A virtual method
  // called through them still reaches a descendant's override.
  QObject::connect(ValueEdit, &QLineEdit::textChanged, ValueEdit,
                   [this] { (this->*FChange)(ValueEdit); });
  EditKeyPressSet(ValueEdit, [this](QWidget *edit, char &key) { (this->*FKeyPress)(edit, key); });
  EditExitSet(ValueEdit, [this](QWidget *) { ValueEditCommit(); });
  new TLxEventHook(ValueEdit, [this](QEvent *e) { return EditorKey(ValueEdit, e, false); });

  ValueCombo = new QComboBox(PanelMain);
  ValueCombo->setObjectName(name + QStringLiteral("LxEFColLiValueCombo"));
  ValueCombo->setEditable(false);
  ValueCombo->hide();
  ValueCombo->setEnabled(false);
  QObject::connect(ValueCombo, &QComboBox::activated, ValueCombo,
                   [this] { ValueComboSelect(ValueCombo); });
  new TLxEventHook(ValueCombo, [this](QEvent *e) {
    if (e->type() == QEvent::FocusOut && UserFocusReason(static_cast<QFocusEvent *>(e)->reason()))
      ValueComboCommit();
    return EditorKey(ValueCombo, e, true);
  });

  // The editor follows its line as the list scrolls (wheel, scroll bar, keys).
  QObject::connect(ListBox->verticalScrollBar(), &QScrollBar::valueChanged, ValueEdit,
                   [this] { EditorFollow(); });

  QWidget::setTabOrder(ValueEdit, ValueCombo);
  QWidget::setTabOrder(ValueCombo, ListBox);
  QWidget::setTabOrder(ListBox, NameMemo);
  QWidget::setTabOrder(NameMemo, CommentMemo);
}

TEFColLi::~TEFColLi() {
  RowInfos.clear();
  // The editors leave quietly: no commit into a list that is going away.
  FCommitting = true;
  if (Panel) { // gone already when the window went first
    delete NotesPanel;
    delete CommentMemo;
    delete NameMemo;
  }
  // The editors are children of PanelMain, and Qt deletes children along with their parent, so
  // they are deleted here only while ScrollBox still stands.
  if (ScrollBox) {
    delete ValueEdit;
    delete ValueCombo;
  }
}

// The order of this list fixes the column numbers used as literals elsewhere: 1 is the name and 3
// the value. A column put in before them means changing the cell reads and writes, the painting
// and EditorPlace.
void TEFColLi::ColumnsDefine() {
  ColumnsSet({
      {.Width = 20,
       .ValueType = vtInteger,
       .HeaderAlign = TLxAlign::Right,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Right},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 50,
       .HeaderText = "Наименование показателя",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 10,
       .SortMode = TLxSortMode::Ascending,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Код",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 40,
       .HeaderText = "Значение",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.Width = 10, .HeaderAlign = TLxAlign::Center},
  });
}

// Row infos.

void TEFColLi::RowInfosClear() { RowInfos.clear(); }

// Returns the new row's number, which is the count before the push: the first call gives 0, the
// third 2. The other methods take it as Row. An empty comment leaves the optional unset, which
// RowCommentGet reports as an empty text.
int TEFColLi::RowInfoAdd(int Kind, const std::string &Comment) {
  EFRowInfo info;
  info.Index = static_cast<int>(RowInfos.size());
  info.Kind = Kind;
  if (!Comment.empty())
    info.Comment = Comment;
  RowInfos.push_back(std::move(info));
  return RowInfos.back().Index;
}

// A row without an info is passed over silently, so RowInfoAdd must come first. Equal codes are
// all kept, and lookups take the first of them.
void TEFColLi::ChoiceAdd(int Row, const std::string &Code, const std::string &Name) {
  if (Row >= 0 && Row < static_cast<int>(RowInfos.size()))
    RowInfos[Row].Choices.push_back(Code + kChoiceSep + Name);
}

// A row without an info counts as read-only, so no editor opens on it.
int TEFColLi::RowKindGet(int Row) const {
  return Row >= 0 && Row < static_cast<int>(RowInfos.size()) ? RowInfos[Row].Kind : rkReadOnly;
}

void TEFColLi::RowKindSet(int Row, int Kind) {
  if (Kind < 0 || Kind > 100 || Row < 0 || Row >= static_cast<int>(RowInfos.size()))
    return;
  // The kind decides the cell's colour in CellPaint, hence the update bracket around the change.
  UpdateBegin();
  RowInfos[Row].Kind = Kind;
  UpdateEnd();
}

void TEFColLi::RowCommentGet(int Row, std::string &Comment) const {
  Comment.clear();
  if (Row >= 0 && Row < static_cast<int>(RowInfos.size()))
    Comment = RowInfos[Row].Comment.value_or(std::string());
}

// Replaces the row's comment, not its value cell; the memo on screen is left as it is.
void TEFColLi::FieldTextSet(int Row, const std::string &Text) {
  if (Row >= 0 && Row < static_cast<int>(RowInfos.size()))
    RowInfos[Row].Comment = Text;
}

void TEFColLi::ChoicesToCombo(int Row, QComboBox *Combo) const {
  Combo->clear();
  if (Row >= 0 && Row < static_cast<int>(RowInfos.size()))
    for (const std::string &c : RowInfos[Row].Choices)
      Combo->addItem(CpToQt(c));
}

void TEFColLi::ChoiceNameGet(int Row, const std::string &Code, std::string &Name,
                             const std::string &Default) const {
  // Set first, so that an unknown row or code leaves with the default. With "1 : Yes" and "2 :
  // No", code "2" gives "No" and code "3" gives Default.
  Name = Default;
  if (Row < 0 || Row >= static_cast<int>(RowInfos.size()))
    return;
  for (const std::string &c : RowInfos[Row].Choices)
    if (StrBefore(c, kChoiceSep) == Code) {
      Name = StrAfter(c, kChoiceSep);
      return;
    }
}

// Editing.

void TEFColLi::EditorPlace(QWidget *Editor, int Line) {
  // Section 3 can be asked for its place only once the header has at least four sections.
  if (HeaderTop->count() <= 3)
    return;
  const QRect line = ListBox->ItemRect(Line);
  // The line's rectangle counts from the viewport, so the offsets of the list and of its viewport
  // are added: 30, 1 and 60 give 91.
  const int top = ListBox->geometry().top() + ListBox->viewport()->geometry().top() + line.top();
  Editor->setGeometry(HeaderTop->sectionPosition(3) + 2, top + 2, HeaderTop->sectionSize(3),
                      std::max(Editor->sizeHint().height(), ListBox->ItemHeight));
  // Only its part over the lines shows, so that a line scrolled out of sight takes its editor
  // along instead of leaving it over the header or the memos.
  const QRect lines(ListBox->viewport()->mapTo(Editor->parentWidget(), QPoint()),
                    ListBox->viewport()->size());
  // A mask is given in the editor's own coordinates. An editor 24 high at y 90 over lines that
  // begin at 100 keeps its pixel rows 10 to 23.
  const QRect shown = lines.intersected(Editor->geometry()).translated(-Editor->pos());
  // Qt takes an empty region for no mask and would show the editor whole, so a line quite out of
  // sight gets one pixel outside the editor instead. Hiding the editor would not do, since the
  // commits test isVisible.
  if (shown == Editor->rect())
    Editor->clearMask();
  else
    Editor->setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(shown));
  FEditLine = Line;
  Editor->raise();
}

// FEditLine keeps its last value after a commit, so visibility and EditRow tell whether an edit is
// open.
void TEFColLi::EditorFollow() {
  for (QWidget *editor : {static_cast<QWidget *>(ValueEdit), static_cast<QWidget *>(ValueCombo)})
    if (editor->isVisible() && EditRow >= 0 && FEditLine >= 0)
      EditorPlace(editor, FEditLine);
}

void TEFColLi::CommentShow(int Row) {
  std::string comment;
  RowCommentGet(Row, comment);
  MemoSet(CommentMemo, comment);
}

void TEFColLi::NotesSet(size_t Length) {
  NotesPanel->setText(CpToQt("Количество символов: " + StrOfInt(static_cast<int>(Length))));
}

void TEFColLi::ValueEditStart() {
  int line = LineSelected();
  if (line < 0)
    return;
  for (;;) {
    const int row = RowOfLine(line), kind = RowKindGet(row);
    if (kind == rkReadOnly) {
      if (++line >= ListBox->Lines.Count())
        return;
      // The selection moves along with the search, so if nothing editable follows it stays on the
      // last line.
      LineSelect(line);
      continue;
    }
    if (!Editable(kind) && kind != rkChoice)
      return;
    // The hook runs before the cell is read, so a descendant can still change the value about to
    // be loaded. EditRow does not name this row yet.
    ValueEditBegin(3, row);
    EditRow = row;
    // For a date or a choice this text is replaced a moment later, as ValueDateChange and
    // ValueComboSelect write into the same memo.
    CommentShow(row);
    std::string value;
    CellGet(3, row, std::string(), value);
    if (kind == rkChoice) {
      EditorPlace(ValueCombo, line);
      ChoicesToCombo(row, ValueCombo);
      // A stored code that matches no choice falls back to the first item, and a commit then
      // stores that item's code.
      int chosen = 0;
      for (int i = 0; i < ValueCombo->count(); ++i)
        if (StrBefore(QtToCp(ValueCombo->itemText(i)), kChoiceSep) == value) {
          chosen = i;
          break;
        }
      ValueCombo->setCurrentIndex(chosen);
      // Called by hand: Qt sends activated only for a choice made by the user, not for
      // setCurrentIndex.
      ValueComboSelect(ValueCombo);
      ValueCombo->setEnabled(true);
      ValueCombo->show();
      ValueCombo->setFocus();
      return;
    }
    EditorPlace(ValueEdit, line);
    FChange = kind == rkDate ? &TEFColLi::ValueDateChange : &TEFColLi::ValueEditChange;
    // The filters only limit the characters typed. The INN and KPP checks appear as a comment when
    // the row is selected and do not stop a commit.
    switch (kind) {
    case rkDigits:
    case rkINN:
      FKeyPress = &TEFColLi::ValueKeyPressDigits;
      break;
    case rkDecimal:
      FKeyPress = &TEFColLi::ValueKeyPressDecimal;
      break;
    case rkInteger:
      FKeyPress = &TEFColLi::ValueKeyPressInteger;
      break;
    case rkDate:
      FKeyPress = &TEFColLi::ValueKeyPressDate;
      break;
    case rkKPP:
      FKeyPress = &TEFColLi::ValueKeyPressKPP;
      break;
    default:
      FKeyPress = &TEFColLi::ValueKeyPressText;
    }
    {
      // textChanged would stay silent if the text equalled the previous one, so the signal is
      // blocked and the handler called directly below: it runs exactly once either way.
      QSignalBlocker block(ValueEdit);
      ValueEdit->setText(CpToQt(value));
    }
    (this->*FChange)(ValueEdit);
    // A disabled or hidden widget cannot take the focus, so setFocus comes last.
    ValueEdit->setEnabled(true);
    ValueEdit->show();
    ValueEdit->setFocus();
    ValueEdit->selectAll();
    return;
  }
}

// The visibility test makes the call harmless when this editor is not open, so key handlers and
// the focus exit can both use it.
void TEFColLi::ValueEditCommit() {
  if (ValueEdit->isVisible())
    EditorCommit(ValueEdit, QtToCp(ValueEdit->text()));
}

// Only the code goes into the cell: "2 : No" is stored as "2".
void TEFColLi::ValueComboCommit() {
  if (ValueCombo->isVisible())
    EditorCommit(ValueCombo, StrBefore(QtToCp(ValueCombo->currentText()), kChoiceSep));
}

void TEFColLi::EditorCommit(QWidget *Editor, const std::string &Value) {
  if (FCommitting || EditRow < 0)
    return;
  // Moving the focus away from the editor comes back here through its exit: once is enough.
  FCommitting = true;
  const int row = EditRow;
  CellSet(3, row, Value);
  SelectionChangeCall();
  // The focus is moved by hand before the editor is disabled; otherwise Qt would pass it to the
  // next widget in the tab order.
  ListBox->setFocus();
  Editor->setEnabled(false);
  Editor->hide();
  ValueEditEnd(3, row);
  // Cleared after the hook, which still sees the row. With -1 a late focus exit does nothing.
  EditRow = -1;
  FCommitting = false;
}

void TEFColLi::ValueEditNext() {
  const int line = LineSelected(), next = line < 0 ? 0 : line + 1;
  if (next >= ListBox->Lines.Count())
    return;
  LineSelect(next);
  ValueEditStart();
}

void TEFColLi::ValueEditPrev() {
  const int line = LineSelected();
  if (line <= 0) {
    LineSelectInRange(0);
    return;
  }
  for (int i = line - 1; i >= 0; --i) {
    LineSelect(i);
    if (RowKindGet(RowOfLine(i)) != rkReadOnly) {
      ValueEditStart();
      return;
    }
  }
}

void TEFColLi::ValueEditBegin(int, int) {}
void TEFColLi::ValueEditEnd(int, int) {}

void TEFColLi::ValueEditChange(QObject *) { NotesSet(ValueEdit->text().size()); }

// Runs on each change of the text: the weekday appears once the text reads as a date, and until
// then the expected pattern is shown.
void TEFColLi::ValueDateChange(QObject *) {
  const std::string text = QtToCp(ValueEdit->text());
  NotesSet(text.size());
  MemoSet(CommentMemo, ValueCheckText(rkDate, text, EditRow));
}

namespace {

// The keys the key-down handlers use never reach the text; the rest go through the filter.
void KeyFiltered(QObject *Sender, char &Key, void (*Filter)(QWidget *, char &)) {
  // Line feed, carriage return and escape.
  if (Key == 10 || Key == 13 || Key == 27)
    Key = 0;
  else if (Filter)
    Filter(qobject_cast<QWidget *>(Sender), Key);
}

} // namespace

void TEFColLi::ValueKeyPressText(QObject *Sender, char &Key) { KeyFiltered(Sender, Key, nullptr); }
void TEFColLi::ValueKeyPressDate(QObject *Sender, char &Key) {
  KeyFiltered(Sender, Key, DateKeyFilter);
}
void TEFColLi::ValueKeyPressDecimal(QObject *Sender, char &Key) {
  KeyFiltered(Sender, Key, EditKeyDecimal);
}
void TEFColLi::ValueKeyPressInteger(QObject *Sender, char &Key) {
  KeyFiltered(Sender, Key, EditKeyInteger);
}
void TEFColLi::ValueKeyPressDigits(QObject *Sender, char &Key) {
  KeyFiltered(Sender, Key, EditKeyDigits);
}
void TEFColLi::ValueKeyPressKPP(QObject *Sender, char &Key) {
  KeyFiltered(Sender, Key, EditKeyKPP);
}

// The handlers take the key by reference and set it to 0 when they have used it, which becomes
// true for the hook. A letter keeps its code and gives false.
bool TEFColLi::EditorKey(QObject *Sender, QEvent *Event, bool Combo) {
  if (Event->type() != QEvent::KeyPress)
    return false;
  auto *k = static_cast<QKeyEvent *>(Event);
  int key = k->key();
  if (Combo)
    ValueComboKeyDown(Sender, key, k->modifiers());
  else
    ValueEditKeyDown(Sender, key, k->modifiers());
  return key == 0;
}

void TEFColLi::ValueEditKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift) {
  // A key that arrives while an earlier one is still being handled, say from a hook running its
  // own event loop, is swallowed.
  if (Busy != 0) {
    Key = 0;
    return;
  }
  ++Busy;
  switch (Key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    // The commit must come before the move: opening the next row overwrites EditRow and the
    // editor's text, and a value not yet stored would be lost.
    ValueEditCommit();
    if (Shift & Qt::ShiftModifier)
      ValueEditPrev();
    else
      ValueEditNext();
    Key = 0;
    break;
  case Qt::Key_Escape:
    ValueEditCommit(); // the typed value is kept: there is no cancel
    Key = 0;
    break;
  case Qt::Key_Up:
    ValueEditCommit();
    ValueEditPrev();
    Key = 0;
    break;
  case Qt::Key_Down:
    ValueEditCommit();
    ValueEditNext();
    Key = 0;
    break;
  default:
    break;
  }
  --Busy;
}

void TEFColLi::ValueComboKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift) {
  if (Busy != 0) {
    Key = 0;
    return;
  }
  ++Busy;
  // Up and Down are not taken here, unlike in the line edit, because the combo steps through its
  // choices with them.
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    ValueComboCommit();
    if (Shift & Qt::ShiftModifier)
      ValueEditPrev();
    else
      ValueEditNext();
    Key = 0;
  } else if (Key == Qt::Key_Escape) {
    ValueComboCommit();
    Key = 0;
  }
  --Busy;
}

void TEFColLi::ValueComboSelect(QObject *) {
  const std::string item = QtToCp(ValueCombo->currentText());
  // Counts the code alone, as only that is stored: "2 : No" shows a length of 1.
  NotesSet(StrBefore(item, kChoiceSep).size());
  MemoSet(CommentMemo, item);
}

// The list's own events.

void TEFColLi::ListBoxDblClick() { ValueEditStart(); }

void TEFColLi::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  if (Busy != 0) {
    Key = 0;
    return;
  }
  if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
    return;
  ++Busy;
  // Enter edits from the selected line, Shift with Enter from the nearest line above that is not
  // read-only.
  if (Shift & Qt::ShiftModifier)
    ValueEditPrev();
  else
    ValueEditStart();
  --Busy;
  Key = 0;
}

std::string TEFColLi::ValueCheckText(int Kind, const std::string &V, int Row) const {
  switch (Kind) {
  case rkReadOnly:
  case rkText:
  case rkDigits:
  case rkDecimal:
  case rkInteger:
    return V;
  case rkDate: {
    TLxDate date;
    if (date.TextSet(V))
      return V + " - " + DateName.WeekdayName(date.WeekDay);
    return V + " - ДД.ММ.ГГГГ";
  }
  case rkINN: {
    // The checks give 0 for a valid number and a reason code otherwise. A number that fails both
    // is explained for both lengths, as either may have been meant.
    const int inn10 = INN10Check(V);
    if (inn10 == 0)
      return V + " - верный ИНН юридического лица";
    const int inn12 = INN12Check(V);
    if (inn12 == 0)
      return V + " - верный ИНН физического лица";
    return V + " - ОШИБКА:\nИНН юридического лица (10 цифр): " + INNCheckMessage(V, inn10) +
           "\nИНН физического лица (12 цифр): " + INNCheckMessage(V, inn12);
  }
  case rkKPP: {
    const int kpp = KPPCheck(V);
    if (kpp == 0)
      return V + " - верный КПП";
    return V + " - ОШИБКА:\nКПП: " + KPPCheckMessage(V, kpp);
  }
  case rkChoice: {
    std::string name;
    ChoiceNameGet(Row, V, name, "???");
    return name;
  }
  default:
    return {};
  }
}

void TEFColLi::SelectionChange(TLxColLi *Sender) {
  TLxColLi::SelectionChange(Sender);
  const int row = RowSelected();
  std::string value, name;
  CellGet(3, row, std::string(), value);
  CellGet(1, row, std::string(), name);
  NotesSet(value.size());
  MemoSet(NameMemo, name);
  // The memo shows the check of the value here; the row's own comment takes its place when editing
  // starts.
  MemoSet(CommentMemo, ValueCheckText(RowKindGet(row), value, row));
}

void TEFColLi::CellPaint(int Col, int Row, const QRect &Rect) {
  QPainter *p = Canvas();
  if (!p)
    return;
  if (Col == 3) {
    const int kind = RowKindGet(Row);
    QColor fill;
    if (kind == rkReadOnly)
      fill = ListBox->palette().color(QPalette::Active, QPalette::Button);
    else if (Editable(kind))
      fill = Qt::white;
    else if (kind == rkChoice)
      fill = Qt::yellow;
    // A kind without a colour of its own leaves fill invalid, and the background already painted
    // stays.
    if (fill.isValid()) {
      p->setBrush(fill);
      p->fillRect(Rect, fill);
    }
    p->setPen(Qt::black); // on the selected line too, whatever the row's kind
  }
  // The pen stays the text's colour: the grid lines take their own.
  const QPen text = p->pen();
  p->setPen(ListBox->palette().color(QPalette::Active, QPalette::Dark));
  p->drawLine(Rect.topLeft(), Rect.bottomLeft());
  p->drawLine(Rect.topRight(), Rect.bottomRight());
  p->drawLine(Rect.topLeft(), Rect.topRight());
  p->drawLine(Rect.bottomLeft(), Rect.bottomRight());
  p->setPen(text);
}

void TEFColLi::ListBoxDrawItem(int Index, const QRect &Rect, bool Selected) {
  TLxColLi::ListBoxDrawItem(Index, Rect, Selected);
  // The open editor is laid again with each painting of the selected line, so it keeps up with
  // changes in the columns' widths.
  if (Index != LineSelected())
    return;
  if (ValueEdit->isVisible())
    EditorPlace(ValueEdit, Index);
  else if (ValueCombo->isVisible())
    EditorPlace(ValueCombo, Index);
}
