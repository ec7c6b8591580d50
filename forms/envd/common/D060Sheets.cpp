#include "forms/envd/common/D060Sheets.h"

#include "forms/fns/common/ListWait.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace envd {

// ---- sheet window --------------------------------------------------------------------------

TFormD060Sheet::TFormD060Sheet(QWidget *Owner, std::string Question,
                               const std::vector<std::string> &Tabs)
    : TLxFormMain(Owner), FQuestion(std::move(Question)) {
  setObjectName(QStringLiteral("FormD060Sheet"));
  resize(600, 480);
  auto *layout = new QVBoxLayout(this);
  PanelMain = new QWidget(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  layout->addWidget(PanelMain, 1);
  if (Tabs.empty())
    Panels.push_back(PanelMain);
  else {
    auto *pages = new QVBoxLayout(PanelMain);
    pages->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(PanelMain);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    pages->addWidget(PageControl1);
    for (const std::string &caption : Tabs) {
      auto *page = new QWidget(PageControl1);
      PageControl1->addTab(page, CpToQt(caption));
      Panels.push_back(page);
    }
    // A page's list, where it has one, starts on its first line each time it is shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int Index) {
      fns::TEFColLi_D060 *list = Index == 0 ? List.get() : Index == 1 ? List2.get() : nullptr;
      if (list) {
        list->RowSelect(0);
        list->SelectionChangeCall();
      }
    });
  }
  PanelButtons = new QWidget(this);
  PanelButtons->setObjectName(QStringLiteral("PanelButtons"));
  auto *bar = new QHBoxLayout(PanelButtons);
  bar->setContentsMargins(0, 0, 0, 0);
  BottomBar = bar;
  layout->addWidget(PanelButtons);
  bar->addStretch(1);
  BitBtnOK = LxButtonAdd(this, bar, "BitBtnOK", "Сохранить", "Завершить и сохранить все изменения");
  BitBtnCancel =
      LxButtonAdd(this, bar, "BitBtnCancel", "Отменить", "Завершить с отменой всех изменений");
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    Changed = false;
    done(mrOK);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

int TFormD060Sheet::SheetEditorShow(const std::string &Caption) {
  setWindowTitle(CpToQt(Caption));
  for (fns::TEFColLi_D060 *list : {List.get(), List2.get()})
    if (list) {
      list->RowSelect(0);
      list->SelectionChangeCall();
    }
  FormActivate();
  Changed = false;
  return UiModalShow(this);
}

// The lists are made into the window after its bar, and Tab (and a window that gets its focus
// back with none kept) went to "Сохранить" and "Отменить" before the sheet's own fields: the bar
// made the window's last child again, Tab runs as the window reads: its lists, then the bar.
void TFormD060Sheet::BarTabLast() {
  layout()->removeWidget(PanelButtons);
  PanelButtons->setParent(nullptr);
  PanelButtons->setParent(this);
  layout()->addWidget(PanelButtons);
  PanelButtons->show();
  // A kind's own button put before the others on the bar comes first there too.
  QWidget *before = nullptr;
  for (int i = 0; i < BottomBar->count(); ++i)
    if (QWidget *button = BottomBar->itemAt(i)->widget()) {
      if (before)
        QWidget::setTabOrder(before, button);
      before = button;
    }
}

void TFormD060Sheet::FormActivate() {
  if (PageControl1)
    PageControl1->setCurrentIndex(0);
  if (List)
    List->ListBox->setFocus();
}

// A window this one opened has closed (the K2 calculator, a box): the window is active again and
// its activation runs, before the step that opened that window goes on, so that step's own focus
// still wins.
bool TFormD060Sheet::event(QEvent *Event) {
  const bool done = TLxFormMain::event(Event);
  if (Event->type() == QEvent::WindowUnblocked && isVisible())
    FormActivate();
  return done;
}

void TFormD060Sheet::EditBegun() {
  Changed = true;
  FEditGoing = true;
}

void TFormD060Sheet::EditEnded() { FEditGoing = false; }

void TFormD060Sheet::done(int Result) {
  if (Result != mrOK && Changed &&
      MsgOKCancel("Внимание!", FQuestion, "Вернуться", "Отменить") == mrOK) {
    BitBtnOK->setFocus();
    return;
  }
  TLxFormMain::done(Result);
}

void TFormD060Sheet::reject() {
  if (!FEditGoing)
    done(mrCancel);
}

// Only Esc is left to a value's open editor: the title bar's close went through reject too and
// was dropped while a value was being edited, leaving the window without its close question.
void TFormD060Sheet::closeEvent(QCloseEvent *Event) {
  Event->ignore();
  if (isVisible())
    done(mrCancel);
}

// Centred on the screen at the size it shows in, as the editor is, not over the editor that owns
// it: a moved editor took its sheets along.
void TFormD060Sheet::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  UiScreenCentre(this);
}

namespace {

// Every value of a sheet's lists, list by list, row by row.
std::vector<std::string> SheetValues(const TFormD060Sheet &W) {
  std::vector<std::string> values;
  for (const fns::TEFColLi_D060 *list : {W.List.get(), W.List2.get()})
    if (list)
      for (int r = 0; r < list->ListBox->Lines.Count(); ++r)
        values.push_back(list->Value(r));
  return values;
}

// The values back in the same order, without reactions.
void SheetValuesSet(TFormD060Sheet &W, const std::vector<std::string> &Values) {
  size_t i = 0;
  for (fns::TEFColLi_D060 *list : {W.List.get(), W.List2.get()})
    if (list)
      for (int r = 0; r < list->ListBox->Lines.Count() && i < Values.size(); ++r)
        list->CellSet(3, r, Values[i++]);
}

} // namespace

// ---- sheet lists ---------------------------------------------------------------------------

TD060Sheets::TD060Sheets(QWidget *Panel, fns::TOlderDeclEdit &Form, TD060SheetsKind Kind)
    : TLxColLi(Panel), Form(Form), Kind(std::move(Kind)) {
  ColumnsDefine();
}

void TD060Sheets::ColumnsDefine() {
  fns::ListWaitShow(*this);
  UpdateBegin();
  ColumnsSet(Kind.Columns);
  UpdateEnd();
}

TFormD060Sheet &TD060Sheets::SheetAppend() {
  auto window = std::make_unique<TFormD060Sheet>(&Form, Kind.Question, Kind.Tabs);
  Kind.ListMake(*window);
  window->BarTabLast();
  window->SheetNumber = Count();
  TLxBase empty;
  Kind.Load(*window, 0, empty);
  Sheets.push_back(std::move(window));
  return *Sheets.back();
}

void TD060Sheets::SheetRemove(int Number) {
  if (Number < 0 || Number >= Count())
    return;
  Sheets.erase(Sheets.begin() + Number);
  for (int i = Number; i < Count(); ++i)
    Sheets[size_t(i)]->SheetNumber = i;
}

void TD060Sheets::SheetsClear() { Sheets.clear(); }

void TD060Sheets::LinesRebuild() {
  UpdateBegin();
  Clear();
  for (int i = 0; i < Count(); ++i) {
    const std::vector<std::string> cells = Kind.Cells(Sheet(i));
    CellAdd(0, "");
    CellAdd(1, "Лист: " + StrOfInt(i + 1));
    for (size_t c = 0; c < cells.size(); ++c)
      CellAdd(int(c) + 2, cells[c]);
    RowAdd();
  }
  TotalsRecount();
  Sort();
  UpdateEnd();
  LineSelect(Count() - 1);
}

int TD060Sheets::SheetSelected() {
  const int row = RowSelected();
  return row >= 0 && row < Count() ? row : -1;
}

bool TD060Sheets::EditAllowed() { return Count() > 0 && SheetSelected() >= 0; }
bool TD060Sheets::DeleteAllowed() { return Count() > 1 && SheetSelected() >= 0; }

void TD060Sheets::SheetAdd() {
  TFormD060Sheet &w = SheetAppend();
  if (Kind.Prepare)
    Kind.Prepare(w);
  if (w.SheetEditorShow(Kind.AddCaption + StrOfInt(w.SheetNumber + 1)) != mrOK) {
    SheetRemove(w.SheetNumber);
    return;
  }
  if (Kind.Saved)
    Kind.Saved(w);
  // A sheet added, changed or removed marks the declaration changed, though no value of its own
  // lists was edited: closing it unsaved asks, instead of dropping the sheet silently.
  Form.ModifiedForce();
  LinesRebuild();
  if (Kind.Changed)
    Kind.Changed();
}

void TD060Sheets::SheetEdit() {
  const int n = SheetSelected();
  if (n < 0) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rПроизошла ошибка! Закройте приложение и запустите его еще раз!\r");
    return;
  }
  TFormD060Sheet &w = *Sheets[size_t(n)];
  TLxBase kept;
  Kind.Save(w, n, kept);
  const std::vector<std::string> before = SheetValues(w);
  if (w.SheetEditorShow(Kind.EditCaption + StrOfInt(n + 1)) != mrOK) {
    // The window's edits undone. The kept record drops empty values, so its load would give an
    // emptied K2 or country code its default back and recompute the sheet from it: a cancelled
    // edit changed the sheet. Each value goes back as it stood.
    Kind.Load(w, n, kept);
    SheetValuesSet(w, before);
    return;
  }
  if (Kind.Saved)
    Kind.Saved(w);
  Form.ModifiedForce();
  LinesRebuild();
  LineSelect(n);
  if (Kind.Changed)
    Kind.Changed();
}

void TD060Sheets::SheetDelete() {
  if (!DeleteAllowed())
    return;
  const int n = SheetSelected();
  if (MsgYesNo("Внимание!", "\rВы действительно желаете удалить запись?\r", "Да", "Нет") != mrYes)
    return;
  SheetRemove(n);
  Form.ModifiedForce();
  LinesRebuild();
  LineSelect(std::min(n, Count() - 1));
  if (Kind.Changed)
    Kind.Changed();
}

void TD060Sheets::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  if (Col == 1) {
    Text = "Лист: " + StrOfInt(Row + 1);
    return;
  }
  TLxColLi::CellTextGet(Col, Row, Text, Default);
}

void TD060Sheets::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  if (FKeyBusy) {
    TLxColLi::ListBoxKeyDown(Key, Shift);
    return;
  }
  ++FKeyBusy;
  struct TBack {
    int &Busy;
    ~TBack() { --Busy; }
  } back{FKeyBusy};
  switch (Key) {
  case Qt::Key_Insert:
  case Qt::Key_F2:
    Key = 0;
    SheetAdd();
    return;
  case Qt::Key_Space:
  case Qt::Key_F4:
    Key = 0;
    if (EditAllowed())
      SheetEdit();
    return;
  case Qt::Key_Delete:
  case Qt::Key_F8:
    Key = 0;
    SheetDelete();
    return;
  default:
    TLxColLi::ListBoxKeyDown(Key, Shift);
  }
}

void TD060Sheets::SelectionChange(TLxColLi *Sender) {
  TLxColLi::SelectionChange(Sender);
  if (Kind.Selected)
    Kind.Selected();
}

TLxColLiColumn D060Column(const char *Header, int Width, TLxTotalMode Total) {
  return {.WidthKind = TLxWidthKind::Weight,
          .Width = Width,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .TotalMode = Total,
          .TotalAlign = TLxAlign::Right,
          .Storage = TLxStorage::Shown};
}

void D060SheetButtons(QWidget *Page, const char *Add, const char *Edit, const char *Del,
                      const char *What, QPushButton *&AddBtn, QPushButton *&EditBtn,
                      QPushButton *&DelBtn) {
  // The list's panel and the bar side by side in the page's place of the panel: the buttons
  // follow their list, where the eye and Tab both meet them after it.
  auto *page = static_cast<QVBoxLayout *>(Page->layout());
  QLayoutItem *panel = page->takeAt(page->count() - 1);
  auto *row = new QHBoxLayout;
  row->addItem(panel);
  row->setStretch(0, 1);
  auto *bar = new QVBoxLayout;
  row->addLayout(bar);
  page->addLayout(row, 1);
  AddBtn = LxButtonAdd(Page, bar, Add, "Добавить", std::string("Добавить ") + What);
  EditBtn = LxButtonAdd(Page, bar, Edit, "Исправить", std::string("Исправить ") + What);
  DelBtn = LxButtonAdd(Page, bar, Del, "Удалить", std::string("Удалить ") + What);
  bar->addStretch(1);
}

} // namespace envd
