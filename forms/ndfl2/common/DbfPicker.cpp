/*
 * Runs a modal window over a column list that is filled by scanning a table. A descendant hands in
 * its list and table through ListSet, then Execute shows the window; setVisible calls
 * FormActivate, which loads the rows, selects the code in ChosenCode and starts the reload timer.
 * ListLoad routes scanned records to the virtual RecordLoad. RowChoose writes the picked code into
 * the table object before it closes the window, and the list's Loading flag decides what
 * cancelling means.
 */
#include "forms/ndfl2/common/DbfPicker.h"

#include "framework/output/Peop.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace ndfl2 {

namespace {

const char *const Wait = "Ожидайте...";

} // namespace

// ---- TDBF_View --------------------------------------------------------------------------------

TDBF_View::TDBF_View(QWidget *Panel) : TLxColLi(Panel), Timer(new QTimer(Panel)) {
  HeaderDown->setEnabled(false);
  HeaderDown->hide();
  Timer->setInterval(1000);
  // The handler captures this view while Panel owns the timer, so the destructor deletes the timer
  // lest a tick reach a destroyed view. FormActivate starts it, not this constructor.
  QObject::connect(Timer, &QTimer::timeout, Panel, [this] { TimerTick(); });
  SearchEnable();
}

TDBF_View::~TDBF_View() {
  Table = nullptr;
  delete Timer;
}

TLxColLiColumn DbfTextColumn(int Weight, const char *Header, bool Sorted) {
  return {.WidthKind = TLxWidthKind::Weight,
          .Width = Weight,
          .SortMode = TLxSortMode::Cycle,
          .SortOrder = Sorted ? TLxSortOrder::Ascending : TLxSortOrder::None,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown};
}

TLxColLiColumn DbfSampledColumn(const std::string &Sample, const char *Header, bool Sorted) {
  TLxColLiColumn c = DbfTextColumn(0, Header, Sorted);
  c.WidthKind = TLxWidthKind::Caption;
  c.Caption = Sample;
  return c;
}

void TDBF_View::ColumnsDefine() {
  TextShow(Wait);
  UpdateBegin();
  ColumnsSet({
      {.Width = 16, .CellImage = 2},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 1,
       .SortMode = TLxSortMode::Cycle,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Наименование",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.Width = 10},
  });
  SearchColumnSet(1);
  UpdateEnd();
}

void TDBF_View::ListLoad(bool ShowWait) {
  if (ShowWait)
    TextShow(Wait);
  UpdateBegin();
  Clear();
  Codes.clear();
  if (Table) {
    Loading = true;
    // The table's own scan handler is replaced for one scan and put back. Loading is set around
    // the scan so that the cancel button asks about stopping it rather than closing the window.
    const auto saved = Table->OnScanRecord;
    Table->OnScanRecord = [this](TRERuve &Record) { RecordLoad(Record); };
    Table->Scan();
    Table->OnScanRecord = saved;
    Loading = false;
  }
  if (Form)
    Form->StatusBarLx->clearMessage();
  Sort();
  UpdateEnd();
}

void TDBF_View::TimerTick() {
  if (!Table)
    return;
  // Stopped during the check and the reload so that a slow reload cannot be entered again by the
  // next tick.
  Timer->stop();
  if (Table->FileChangedCheck()) {
    const int top = ListBox->TopIndex();
    const int row = RowSelected();
    // The selection is kept by code because a reload can renumber rows: a record inserted before
    // row 3 makes it row 4. A code that is gone gives -1.
    const std::string code = row >= 0 && row < int(Codes.size()) ? Codes[size_t(row)] : "";
    ListLoad(false);
    RowSelect(code.empty() ? -1 : RowOfCode(code));
    ListBox->TopIndexSet(top);
    SelectionChangeCall();
  }
  Timer->start();
}

bool TDBF_View::SelectionExists() { return ListBox->Lines.Count() > 0 && LineSelected() >= 0; }

void TDBF_View::RowChoose() {
  const int row = RowSelected();
  if (!SelectionExists() || row < 0 || row >= int(Codes.size()))
    return;
  // Written before done, since the caller reads ChosenCode once the modal run returns.
  if (Table)
    Table->ChosenCode = Codes[size_t(row)];
  if (Form)
    Form->done(1);
}

void TDBF_View::RecordLoad(TRERuve &Record) {
  Codes.push_back(Record.FieldValue("CODE"));
  CellAdd(0, "");
  CellAdd(1, Record.FieldValue("NAME"));
  RowAdd();
}

bool TDBF_View::SearchTyped(char Key) {
  if (!SearchPossible() || SearchActive())
    return false;
  ListBoxKeyPress(Key);
  return true;
}

int TDBF_View::RowOfCode(const std::string &Code) const {
  const auto at = std::find(Codes.begin(), Codes.end(), Code);
  return at == Codes.end() ? -1 : int(at - Codes.begin());
}

void TDBF_View::CellImageGet(int Col, int Row, int &Image) {
  TLxColLi::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  std::string state;
  CellGet(0, Row, "", state);
  // The numbers are indexes of the pictures loaded in ListSet: 3 is ppEdit, 4 ppBusy, 2 ppNormal.
  // The base RecordLoad stores an empty cell 0, which gives 2.
  Image = state == "И" ? 3 : state == "З" ? 4 : 2;
}

void TDBF_View::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

void TDBF_View::ListBoxDblClick() {
  TLxColLi::ListBoxDblClick();
  RowChoose();
}

void TDBF_View::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  // Ignores a key that arrives while an earlier one is still being handled.
  if (KeyLock != 0)
    return;
  ++KeyLock;
  TLxColLi::ListBoxKeyDown(Key, Shift);
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    RowChoose();
    Key = 0;
  }
  --KeyLock;
}

void TDBF_View::SelectionChange(TLxColLi *Sender) {
  TLxColLi::SelectionChange(Sender);
  if (Form)
    Form->ButtonsUpdate(0);
}

// ---- TFormDBF_ --------------------------------------------------------------------------------

TFormDBF_::TFormDBF_(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormDBF_"));
  resize(500, 320);
  setMinimumSize(400, 200);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  PanelMain = new QFrame(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  new QVBoxLayout(PanelMain);
  PanelMain->layout()->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(PanelMain, 1);
  PanelResult = new QWidget(this);
  PanelResult->setObjectName(QStringLiteral("PanelResult"));
  HintSet(PanelResult, "Кнопки завершения");
  auto *buttons = new QHBoxLayout(PanelResult);
  CheckBoxAll = new QCheckBox(CpToQt("&1. Показать все"), PanelResult);
  CheckBoxAll->setObjectName(QStringLiteral("CheckBoxAll"));
  CheckBoxStav = new QCheckBox(CpToQt("&2. Все по ставке"), PanelResult);
  CheckBoxStav->setObjectName(QStringLiteral("CheckBoxStav"));
  for (QCheckBox *c : {CheckBoxAll, CheckBoxStav}) {
    c->hide();
    c->setEnabled(false);
    buttons->addWidget(c);
  }
  buttons->addStretch(1);
  BitBtnOK = LxButtonAdd(PanelResult, buttons, "BitBtnOK", "Выбор", "Выбрать карточку");
  BitBtnOK->setDefault(true);
  BitBtnCancel =
      LxButtonAdd(PanelResult, buttons, "BitBtnCancel", "Отмена", "Отказаться от выбора карточки");
  lay->addWidget(PanelResult);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (List)
      List->RowChoose();
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { BitBtnCancelClick(); });
  // Binds either box to its flag through a member pointer. The whole list is reloaded because
  // filtering happens as records are loaded.
  const auto switched = [this](QCheckBox *Box, bool TDBF_View::*Switch) {
    connect(Box, &QCheckBox::clicked, this, [this, Box, Switch] {
      if (!List)
        return;
      List.get()->*Switch = Box->isChecked();
      List->ListLoad(true);
      List->ListBox->setFocus();
    });
  };
  switched(CheckBoxAll, &TDBF_View::ShowAll);
  switched(CheckBoxStav, &TDBF_View::AllByRate);
  KeyPreviewEnable();
}

TFormDBF_::~TFormDBF_() {
  FocusRelease();
  // The list goes before the table it points to and before Pictures, whose pixmaps it was given by
  // address; left to member order, Pictures would be destroyed first.
  List.reset();
  Object.reset();
}

void TFormDBF_::ListSet(std::unique_ptr<TDBF_View> View, std::unique_ptr<TDBF_Use> Table) {
  Object = std::move(Table);
  List = std::move(View);
  List->Table = Object.get();
  List->Form = this;
  List->Images.Clear();
  TLxImageList::ImageEntry *chain = nullptr;
  const int sources[] = {ppAsc, ppDesc, ppNormal, ppEdit, ppBusy};
  // Built from the last picture to the first, each call getting the entry made before it, so chain
  // ends at picture 0 and becomes the head's next.
  for (int i = 4; i >= 0; --i) {
    Pictures[size_t(i)] = PeopPictureMake(sources[i]);
    chain = List->Images.ImageAdd(i, &Pictures[size_t(i)], false, PeopPictureOlive, chain);
  }
  List->Images.Head.Next = chain;
  List->SearchCaptionsSet("Быстрый поиск", "Быстрый поиск", "");
  List->UpdateBegin();
  // Called here rather than in the view's constructor, where a virtual call would not reach a
  // descendant's columns.
  List->ColumnsDefine();
  List->UpdateEnd();
}

int TFormDBF_::Execute(const std::string &Caption, const std::string &ListHint,
                       const std::string &OKHint, const std::string &CancelHint) {
  setWindowTitle(CpToQt(Caption));
  HintSet(PanelMain, ListHint);
  HintSet(BitBtnOK, OKHint);
  HintSet(BitBtnCancel, CancelHint);
  return UiModalShow(this);
}

void TFormDBF_::setVisible(bool Visible) {
  // Taken before the base call, which changes isVisible; a repeated show must not load the list
  // again.
  const bool opening = Visible && !isVisible();
  TLxFormMain::setVisible(Visible);
  // The rows are read once the window is on the screen, so that "Отмена" can stop the first
  // scan as it stops a reload; the scripted user waits for the window's opening load.
  if (opening && isVisible()) {
    setProperty("TolmOpening", true);
    FormActivate();
    setProperty("TolmOpening", false);
  }
}

void TFormDBF_::FormActivate() {
  if (!List)
    return;
  // The list cannot be used while it is half filled, yet cancel stays enabled to stop a long scan.
  PanelMain->setEnabled(false);
  BitBtnOK->setEnabled(false);
  BitBtnCancel->setEnabled(true);
  List->UpdateBegin();
  List->ListLoad(false);
  const std::string chosen = Object ? Object->ChosenCode : "";
  List->RowSelect(chosen.empty() ? -1 : List->RowOfCode(chosen));
  List->UpdateEnd();
  // Enabled before the focus is set, since Qt gives no focus to a child of a disabled widget.
  PanelMain->setEnabled(true);
  List->SelectionChangeCall();
  List->ListBox->setFocus();
  List->Timer->start();
}

void TFormDBF_::ButtonsUpdate(int) { BitBtnOK->setEnabled(List && List->SelectionExists()); }

void TFormDBF_::BitBtnCancelClick() {
  // During a scan either answer keeps the window open; yes only sets Stop on the table.
  if (List && List->Loading) {
    if (MsgYesNo("Внимание!", "\rПрервать выполнение операции?\r", "Прервать", "Нет") == mrYes &&
        Object)
      Object->Stop = true;
    return;
  }
  done(2);
}

// Without this override Esc would end the dialog with Qt's own result 0 and bypass the question
// about a running scan.
void TFormDBF_::reject() { BitBtnCancelClick(); }

// A spontaneous show comes from the window system, such as restoring a minimised window, and must
// not move it.
void TFormDBF_::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // A descendant opened maximised keeps the whole screen.
  if (!Event->spontaneous() && !(windowState() & Qt::WindowMaximized))
    UiScreenCentre(this);
}

// False leaves the key to its usual handling, so Ctrl and Alt combinations, such as the first
// switch's Alt+1, are not taken as search text.
bool TFormDBF_::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  // The list and the search's edit read their own keys; Space still presses a button.
  if (!List || Control == List->ListBox || Control == List->EditSearch ||
      (Event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
    return false;
  const std::string text = QtToCp(Event->text());
  // Only a single byte above the space goes on to the search. The cast matters for letters above
  // 127: byte 0xC0 as a signed char is -64 and would be refused as a control character.
  if (text.size() != 1 || static_cast<unsigned char>(text[0]) <= 32)
    return false;
  return List->SearchTyped(text[0]);
}

void TFormDBF_::done(int Result) {
  // Keeps a later tick from reloading the list of a closed window.
  if (List)
    List->Timer->stop();
  TLxFormMain::done(Result);
}

} // namespace ndfl2
