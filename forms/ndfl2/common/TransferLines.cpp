/*
 * Keeps the list of tax transfers of a certificate, each with its OKATO, KBK and sum, and the
 * modal window in which one of them is entered. A key in the list becomes a command; adding and
 * editing fill the window with LineSet, run Execute and, when it is confirmed, write Line back to
 * the list. One window serves all these commands, so LineSet has to come before each Execute. The
 * owner's callbacks supply the rate letter and the tax withheld and hear of changes. Remember and
 * Restore keep the transfers of each rate letter in the parameters shared with the window.
 */
#include "forms/ndfl2/common/TransferLines.h"

#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/LineRules.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxPictures.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ndfl2 {

// A letter outside the table, or an empty one, gives an empty KBK, which the user then has to fill
// in before InputCheck lets the line pass.
std::string TransferKBKOfRate(const TI050Use &Params, const std::string &Rate) {
  static const std::pair<const char *, const char *> keys[] = {
      {"П", "ИКП"}, {"Д", "ИКД"}, {"В", "ИКВ"}, {"Б", "ИКБ"}};
  for (const auto &[letter, key] : keys)
    if (Rate == letter)
      return Params.Text(key);
  return {};
}

// ---- TFormP050JBTJ ----------------------------------------------------------------------------

TFormP050JBTJ::TFormP050JBTJ(TI050Use &Params, QWidget *Owner)
    : TLxFormMain(Owner), Params(Params) {
  setObjectName(QStringLiteral("FormP050JBTJ"));
  setFixedSize(440, 220);
  auto *layout = new QVBoxLayout(this);
  auto *group = new QGroupBox(this);
  HintSet(group, "Информация о перечислении");
  auto *grid = new QGridLayout(group);
  auto edit = [this, group](const char *Name) {
    auto *e = new QLineEdit(group);
    e->setObjectName(QString::fromLatin1(Name));
    HintSet(e, "Поле суммы");
    return e;
  };
  auto label = [group](const char *Name) {
    auto *l = new QLabel(group);
    l->setObjectName(QString::fromLatin1(Name));
    return l;
  };
  EditOKATO = edit("EditOKATO");
  EditKBK = edit("EditKBK");
  EditSum = edit("EditSum");
  LabelOKATOInfo = label("LabelOKATOInfo");
  LabelKBKInfo = label("LabelKBKInfo");
  grid->addWidget(new QLabel(CpToQt("&2. ОКАТО"), group), 0, 0);
  grid->addWidget(EditOKATO, 0, 1);
  grid->addWidget(LabelOKATOInfo, 0, 2);
  grid->addWidget(new QLabel(CpToQt("&3. КБК"), group), 1, 0);
  grid->addWidget(EditKBK, 1, 1);
  grid->addWidget(LabelKBKInfo, 1, 2);
  grid->addWidget(new QLabel(CpToQt("&4. Сумма"), group), 2, 0);
  grid->addWidget(EditSum, 2, 1);
  layout->addWidget(group);
  auto *remember = new QHBoxLayout;
  BitBtnLoad = LxButtonAdd(this, remember, "BitBtnLoad", "&1. Восстановить значения",
                           "Восстановить ранее запомненные значения");
  BitBtnSave = LxButtonAdd(this, remember, "BitBtnSave", "&0. Запомнить значения",
                           "Запомнить значения для последующего восстановления");
  layout->addLayout(remember);
  auto *down = new QHBoxLayout;
  down->addStretch(1);
  BitBtnOK =
      LxButtonAdd(this, down, "BitBtnOK", "Сохранить", "Завершить и сохранить все изменения");
  BitBtnOK->setDefault(true);
  BitBtnCancel =
      LxButtonAdd(this, down, "BitBtnCancel", "Отменить", "Завершить с отменой всех изменений");
  layout->addLayout(down);
  // All three fields share the digit filter and the length display; only the sum is also
  // normalised on leaving.
  for (QLineEdit *e : {EditOKATO, EditKBK, EditSum}) {
    EditKeyPressSet(e, EditKeyDigits);
    connect(e, &QLineEdit::textChanged, this, [this] { LengthsShow(); });
  }
  EditExitSet(EditSum, EditIntegerNormalize);
  connect(BitBtnSave, &QPushButton::clicked, this, [this] { BitBtnSaveClick(); });
  connect(BitBtnLoad, &QPushButton::clicked, this, [this] { BitBtnLoadClick(); });
  // The window closes with 1 only when the check passes, and Execute takes just that value for
  // consent. Cancelling gives 2 and checks nothing.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (InputCheck())
      done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  KeyPreviewEnable();
}

TFormP050JBTJ::~TFormP050JBTJ() { FocusRelease(); }

// Shows how many characters are typed, to be held against the 11 digits of an OKATO and the 20 of
// a KBK. The lengths are only shown; InputCheck does not enforce them.
void TFormP050JBTJ::LengthsShow() {
  LabelOKATOInfo->setText(CpToQt(StrOfInt(int32_t(TextTrimmedOf(EditOKATO).size()))));
  LabelKBKInfo->setText(CpToQt(StrOfInt(int32_t(TextTrimmedOf(EditKBK).size()))));
}

void TFormP050JBTJ::LineSet(const TTransferLine &Line) {
  TextSet(EditOKATO, Line.OKATO);
  TextSet(EditKBK, Line.KBK);
  TextSet(EditSum, Line.Sum);
  // Called outright because a QLineEdit sends no textChanged when the new text equals the old: an
  // empty line set in a fresh window would leave the labels blank instead of "0".
  LengthsShow();
}

TTransferLine TFormP050JBTJ::Line() const {
  return {TextTrimmedOf(EditOKATO), TextTrimmedOf(EditKBK), TextTrimmedOf(EditSum)};
}

// Shows the window with the values LineSet left in it. Default is kept only for the asterisk key
// in the sum field and does not fill the field by itself.
bool TFormP050JBTJ::Execute(const std::string &Caption, const std::string &Default) {
  setWindowTitle(CpToQt(Caption));
  OwnerFontStyleTake(*this);
  DefaultSum = Default;
  return UiModalShow(this) == 1;
}

// A spontaneous event comes from the window system, as when a minimised window is restored; the
// window then stays where the user put it. In either case the sum is focused and selected, so that
// typing replaces it.
void TFormP050JBTJ::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // On the screen's middle, not over the certificate editor that owns it.
  if (!Event->spontaneous())
    UiScreenCentre(this);
  EditSum->setFocus();
  EditSum->selectAll();
}

// Stops at the first failing field and puts the focus there. An empty OKATO or KBK is refused,
// while a zero sum may be confirmed.
bool TFormP050JBTJ::InputCheck() {
  // Enter can press the default button while the sum still has the focus, so the normalising done
  // on leaving the field may not have run yet.
  EditIntegerNormalize(EditSum);
  if (TextTrimmedOf(EditOKATO).empty()) {
    MsgOK("Внимание!", "\rНе указан код OKATO!\r\rУкажите код (11 цифр).\r", "Вернуться");
    EditOKATO->setFocus();
    return false;
  }
  if (TextTrimmedOf(EditKBK).empty()) {
    MsgOK("Внимание!", "\rНе указан КБК!\r\rУкажите код (20 цифр).\r", "Вернуться");
    EditKBK->setFocus();
    return false;
  }
  // Here the first button, answer 1, means going back to the field; any other answer accepts the
  // zero sum.
  if (IntOfStr(TextOf(EditSum)) == 0 &&
      MsgOKCancel("Внимание!",
                  "\rНе указана сумма!\r\rЕсли все правильно, нажмите \"Оставить так\".\r",
                  "Вернуться", "Оставить так") == 1) {
    EditSum->setFocus();
    return false;
  }
  return true;
}

// Remembers the window's one line under three keys of its own, apart from the list that Remember
// keeps under "ХП". The values are saved without InputCheck, so blanks can be remembered too.
void TFormP050JBTJ::BitBtnSaveClick() {
  Params.ParamsRemember([this] {
    Params.Set("ХПО", TextTrimmedOf(EditOKATO));
    Params.Set("ХПК", TextTrimmedOf(EditKBK));
    Params.Set("ХПУ", TextTrimmedOf(EditSum));
  });
}

// Replaces what is typed in the window; the list itself changes only when the window is confirmed.
// The sum is normalised here because setting its text does not count as leaving the field.
void TFormP050JBTJ::BitBtnLoadClick() {
  LineSet({Params.Text("ХПО"), Params.Text("ХПК"), Params.Text("ХПУ")});
  EditIntegerNormalize(EditSum);
}

// Returns true for a key that is dealt with here. In the sum field an asterisk puts in the sum
// given to Execute, which the list takes from the tax withheld.
bool TFormP050JBTJ::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  if (Control == EditSum && KeyTyped(Event, '*')) {
    TextSet(EditSum, DefaultSum);
    EditSum->selectAll();
    return true;
  }
  // These keys move to the next field. The last two codes are Ё and ё in code page 1251, which the
  // key of the tilde types in the Russian layout.
  for (const char key : {'+', '~', '`', '\xA8', '\xB8'})
    if (KeyTyped(Event, key)) {
      FocusNext(Control);
      return true;
    }
  return false;
}

// ---- TP050JBTColLi ----------------------------------------------------------------------------

TP050JBTColLi::TP050JBTColLi(QWidget *Panel, TLxForm *Owner, TI050Use &Params,
                             TTransferOwner Events)
    : TLxColLi(Panel), FOwner(Owner), FParams(Params), FEvents(std::move(Events)),
      FWindow(std::make_unique<TFormP050JBTJ>(Params, Owner)) {
  // The sort marks and the mark of every line.
  LxCardPicturesFill(*this);
}

TP050JBTColLi::~TP050JBTColLi() = default;

void TP050JBTColLi::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  // The caption is a run of nines that only serves to measure the column's width; the visible
  // title is Header.
  const auto code = [](const char *Caption, const char *Header, TLxTotalMode Total) {
    return TLxColLiColumn{.WidthKind = TLxWidthKind::Caption,
                          .Caption = Caption,
                          .SortMode = TLxSortMode::Cycle,
                          .ValueType = vtInteger,
                          .HeaderText = Header,
                          .HeaderAlign = TLxAlign::Center,
                          .TotalMode = Total,
                          .TotalAlign = TLxAlign::Right,
                          .Storage = TLxStorage::Shown};
  };
  // The column numbers are fixed: 0 the picture, 1 OKATO, 2 KBK, 3 the sum, 4 a narrow margin.
  // RowAddOf, RowLine and EntryEdit address the cells by them, so a new or moved column means
  // changing those as well.
  ColumnsSet({{.Width = 16, .CellImage = 2},
              code("9999999999999", "OKATO", TLxTotalMode::Rows),
              code("9999999999999999999999", "KBK", TLxTotalMode::None),
              {.WidthKind = TLxWidthKind::Weight,
               .Width = 100,
               .SortMode = TLxSortMode::Cycle,
               .ValueType = vtDecimal,
               .HeaderText = "Сумма",
               .HeaderAlign = TLxAlign::Center,
               .TotalMode = TLxTotalMode::IntegerSum,
               .TotalAlign = TLxAlign::Right,
               .Storage = TLxStorage::Shown,
               .CellAlign = TLxAlign::Right},
              {.Width = 10}});
  HeadersCreate();
  WidthsCompute();
  UpdateEnd();
}

// Column 0 shows its picture alone, whatever text the base class would give it.
void TP050JBTColLi::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  TLxColLi::CellTextGet(Col, Row, Text, Default);
  if (Col == 0)
    Text.clear();
}

// Modifiers play no part: Delete gives the same command with Ctrl or Shift held.
TListKeyCommand ListKeyCommandOf(int Key, Qt::KeyboardModifiers) {
  if (Key == Qt::Key_Insert || Key == Qt::Key_F2)
    return TListKeyCommand::Add;
  if (Key == Qt::Key_Space || Key == Qt::Key_F4)
    return TListKeyCommand::Edit;
  if (Key == Qt::Key_Delete || Key == Qt::Key_F8)
    return TListKeyCommand::Delete;
  return TListKeyCommand::None;
}

void TP050JBTColLi::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  const TListKeyCommand which = ListKeyCommandOf(Key, Shift);
  if (which == TListKeyCommand::None)
    return;
  void (TP050JBTColLi::*command)() = which == TListKeyCommand::Add    ? &TP050JBTColLi::EntryAdd
                                     : which == TListKeyCommand::Edit ? &TP050JBTColLi::EntryEdit
                                                                      : &TP050JBTColLi::EntryDelete;
  // The key is marked as used even when the command is then refused below, so that it has no
  // second effect in the list.
  Key = 0;
  // A held key does not start a second command before the first ends.
  if (KeyDepth > 0)
    return;
  ++KeyDepth;
  (this->*command)();
  // Comes after every command, also one the user cancelled, so the owner must not take it as proof
  // that the list differs. KeyDepth is still raised here, which keeps keys arriving during the
  // callback from starting a command.
  if (FEvents.Changed)
    FEvents.Changed();
  --KeyDepth;
}

void TP050JBTColLi::SelectionChange(TLxColLi *Sender) {
  TLxColLi::SelectionChange(Sender);
  if (FOwner)
    FOwner->ButtonsUpdate(1);
  else
    MsgOK("Сообщение", "Кнопки не определены!", "Да");
}

// Both conditions are needed by EntryEdit, which reads the selected row without further checks.
bool TP050JBTColLi::EntryEditAllowed() { return ListBox->Lines.Count() > 0 && RowSelected() >= 0; }

// Fills the cells of one row from left to right and closes it with RowAdd; totals and sorting are
// left to the caller, so that LinesSet does them once for many rows.
void TP050JBTColLi::RowAddOf(const TTransferLine &Line) {
  CellAdd(0, "");
  CellAdd(1, Line.OKATO);
  CellAdd(2, Line.KBK);
  CellAdd(3, Line.Sum);
  RowAdd();
}

TTransferLine TP050JBTColLi::RowLine(int Row) const {
  TTransferLine l;
  CellGet(1, Row, "", l.OKATO);
  CellGet(2, Row, "", l.KBK);
  CellGet(3, Row, "", l.Sum);
  return l;
}

void TP050JBTColLi::EntryAdd() {
  if (!EntryAddAllowed())
    return;
  const std::string rate = FEvents.RateLetter ? FEvents.RateLetter() : std::string();
  // The remembered OKATO and the KBK of the current rate serve only when no row is selected;
  // otherwise the copy below replaces all three values.
  TTransferLine line{FParams.Text("ИО"), TransferKBKOfRate(FParams, rate), ""};
  // A new line starts as a copy of the selected one.
  if (const int row = RowSelected(); row >= 0)
    line = RowLine(row);
  FWindow->LineSet(line);
  EditIntegerNormalize(FWindow->EditSum);
  if (!FWindow->Execute("Добавление перечисления",
                        FEvents.TaxWithheld ? FEvents.TaxWithheld() : std::string()))
    return;
  UpdateBegin();
  // Rows are numbered in the order added.
  const int added = ListBox->Lines.Count();
  RowAddOf(FWindow->Line());
  TotalsRecount();
  Sort();
  RowSelect(added);
  UpdateEnd();
}

void TP050JBTColLi::EntryEdit() {
  if (!EntryEditAllowed())
    return;
  // The row number is kept through the edit; after Sort the same row may stand on another line,
  // and RowSelect follows it there.
  const int row = RowSelected();
  FWindow->LineSet(RowLine(row));
  EditIntegerNormalize(FWindow->EditSum);
  if (!FWindow->Execute("Исправление перечисления",
                        FEvents.TaxWithheld ? FEvents.TaxWithheld() : std::string()))
    return;
  const TTransferLine l = FWindow->Line();
  UpdateBegin();
  CellSet(0, row, "");
  CellSet(1, row, l.OKATO);
  CellSet(2, row, l.KBK);
  CellSet(3, row, l.Sum);
  TotalsRecount();
  Sort();
  RowSelect(row);
  UpdateEnd();
}

void TP050JBTColLi::EntryDelete() {
  if (!EntryDeleteAllowed() ||
      MsgOKCancel("Внимание!", "\rВы действительно желаете удалить запись?\r", "Да", "Нет") != 1)
    return;
  // Only the current line's row goes: the others keep the order they were added in, also
  // while the list is sorted by a column.
  UpdateBegin();
  // Works by line, the place on the screen, unlike EntryEdit, which works by row.
  LineDelete(LineSelected());
  TotalsRecount();
  UpdateEnd();
}

namespace {

// A remembered transfer: its first character separates the letter and the three cells.
std::vector<std::string> RememberedCells(const std::string &Text) {
  // A text "\П\45\182\100" gives the cells П, 45, 182 and 100. One that is too short is filled up
  // with empty cells, so the result has either four cells or, for a blank text, none; anything
  // after a fourth separator is dropped.
  std::vector<std::string> cells;
  const std::string t = StrTrim(Text);
  if (t.empty())
    return cells;
  std::string rest = t.substr(1);
  while (cells.size() < 4) {
    const size_t at = rest.find(t[0]);
    cells.push_back(rest.substr(0, at));
    rest = at == std::string::npos ? "" : rest.substr(at + 1);
  }
  return cells;
}

bool RateNeeded(const std::string &Rate) {
  if (!Rate.empty())
    return true;
  MsgOK("Внимание!", "\rНужно определить ставку налога!\r", "OK");
  return false;
}

} // namespace

// Replaces the remembered transfers of the current rate and leaves those of other rates alone.
// With an empty list the rate's old entries are still removed.
void TP050JBTColLi::Remember() {
  const std::string rate = FEvents.RateLetter ? FEvents.RateLetter() : std::string();
  if (!RateNeeded(rate))
    return;
  // In the order the lines were added, whatever column the user sorted the list by.
  std::vector<TTransferLine> lines;
  for (int row = 0; row < ListBox->Lines.Count(); ++row)
    lines.push_back(RowLine(row));
  const bool saved = FParams.ParamsRemember([&] {
    std::vector<std::string> &kept = FParams.Repeats["ХП"];
    // The old entries of this rate go before the new ones are added, otherwise each call would
    // repeat them.
    std::erase_if(kept, [&rate](const std::string &T) {
      const auto cells = RememberedCells(T);
      return !cells.empty() && cells[0] == rate;
    });
    // The backslash in front is what RememberedCells reads as the separator, so the letter has to
    // follow it directly and the order of the cells must match Restore.
    for (const TTransferLine &l : lines)
      kept.push_back("\\" + rate + "\\" + l.OKATO + "\\" + l.KBK + "\\" + l.Sum);
  });
  if (saved)
    MsgOK("Сообщение", "\rПеречисления запомнены!\r", "OK");
  else
    MsgCancel("Сообщение", "\rПеречисления НЕ запомнены!\r", "Отмена");
}

void TP050JBTColLi::Restore() {
  const std::string rate = FEvents.RateLetter ? FEvents.RateLetter() : std::string();
  if (!RateNeeded(rate))
    return;
  // The question is asked only when there is something to lose; an empty list is filled at once.
  if (ListBox->Lines.Count() > 0 &&
      MsgOKCancel("Внимание!", "\rЗаменить имеющиеся перечисления\rна ранее запомненные?\r",
                  "Заменить", "Отмена") != 1)
    return;
  std::vector<TTransferLine> lines;
  for (const std::string &t : FParams.Repeats["ХП"])
    if (const auto cells = RememberedCells(t); cells.size() == 4 && cells[0] == rate)
      lines.push_back({cells[1], cells[2], cells[3]});
  // When nothing is remembered for the rate, this empties the list.
  LinesSet(lines);
}

// Gives the transfers in the order shown on the screen, so sorting changes the result; Remember
// goes by row number instead.
std::vector<TTransferLine> TP050JBTColLi::Lines() {
  std::vector<TTransferLine> lines;
  for (int l = 0; l < ListBox->Lines.Count(); ++l)
    if (const int row = RowOfLine(l); row >= 0)
      lines.push_back(RowLine(row));
  return lines;
}

// Replaces the whole list without telling the owner through Changed; a caller that needs this has
// to do it itself.
void TP050JBTColLi::LinesSet(const std::vector<TTransferLine> &Lines) {
  UpdateBegin();
  Clear();
  for (const TTransferLine &l : Lines)
    RowAddOf(l);
  TotalsRecount();
  Sort();
  // Selects the top line as shown after sorting, which need not be the first element of Lines.
  if (!Lines.empty())
    LineSelect(0);
  UpdateEnd();
}

} // namespace ndfl2
