#include "forms/usn-book/common/BookSectionWindow.h"

#include "forms/common/RtfPage.h"
#include "forms/usn-book/common/BookRtf.h"
#include "forms/usn-book/common/PeriodTotalsView.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace usnbook {

TBookSectionWindow::TBookSectionWindow(const TBookDoc &Doc, std::string PrintSuffix,
                                       TBookSectionRules Rules)
    : Doc(Doc), Rules(Rules), FPrintSuffix(std::move(PrintSuffix)) {
  BitBtnAdd = EditButtonAdd("BitBtnAdd", "Доба&вить", 4);
  BitBtnEdit = EditButtonAdd("BitBtnEdit", "Ис&править", 32);
  BitBtnDel = EditButtonAdd("BitBtnDel", "У&далить", 60);
  BitBtnUnlock = EditButtonAdd("BitBtnUnlock", "Раз&блокировать", 88);
  BitBtnPrint = LxButtonMake(PanelResult, "BitBtnPrint", "Доку&мент", "");
  BitBtnPrint->setFixedSize(120, 25);
  ResultLayout->insertWidget(0, BitBtnPrint);
  BitBtnOK->hide();
  BitBtnCancel->setText(CpToQt("Закрыть"));
  connect(BitBtnPrint, &QPushButton::clicked, this, [this] { Print(); });

  const struct {
    TLxListCommand &Command;
    const char *Name, *Caption, *Popup;
    QPushButton *Button;
    std::function<void()> Run;
  } commands[] = {
      {CmdAdd, "MenuEditAdd", "Добавить карточку", "Добавить", BitBtnAdd,
       [this] {
         if (OnAdd)
           OnAdd();
         else {
           std::string code;
           int32_t error = 0;
           ListView->ItemAddForm(0, code, error);
         }
       }},
      {CmdEdit, "MenuEditEdit", "Исправить карточку", "Исправить", BitBtnEdit,
       [this] { ItemRun(&TLxBVisIt::ItemEdit); }},
      {CmdDel, "MenuEditDel", "Удалить карточку", "Удалить", BitBtnDel,
       [this] { ItemRun(&TLxBVisIt::ItemDelete); }},
      {CmdUnlock, "MenuEditUnlock", "Разблокировать карточку", "Разблокировать", BitBtnUnlock,
       [this] { ItemRun(&TLxBVisIt::ItemUnlock); }},
  };
  for (const auto &c : commands) {
    CommandMake(c.Command, c.Name, c.Caption, c.Button, c.Run);
    c.Command.Popup->setText(CpToQt(c.Popup));
  }
  CmdCancel.Menu->setText(CpToQt("Отмена"));
  CmdCancel.Popup->setText(CpToQt("Отмена"));
  CmdAdd.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdEdit.Keys = {QKeySequence(Qt::Key_Space)};
  CmdDel.Menu->setShortcut(QKeySequence(Qt::Key_Delete));
  ActionsAdd(MenuFile, {CmdCancel.Menu});
  ActionsAdd(MenuEdit, {CmdAdd.Menu, CmdEdit.Menu, CmdDel.Menu, CmdUnlock.Menu});
  ActionsAdd(PopupMenu, {CmdCancel.Popup, nullptr, CmdAdd.Popup, CmdEdit.Popup, CmdDel.Popup,
                         CmdUnlock.Popup});
  // The tool bar's buttons show images, their captions in their tips: a row of the captions
  // needs more than the window's 600 pixels, and the bar would hide the buttons past its edge
  // behind its extension arrow, out of the user's sight.
  ToolImagesSet(CmdAdd, CmdEdit, CmdDel, CmdUnlock);
  ActionsAdd(ToolBar,
             {CmdCancel.Tool, nullptr, CmdAdd.Tool, CmdEdit.Tool, CmdDel.Tool, CmdUnlock.Tool});
}

void TBookSectionWindow::ItemRun(TItemJob Job) {
  int32_t kind = KindNone, error = 0;
  std::string code;
  (ListView->*Job)(kind, code, error);
}

void TBookSectionWindow::CardPicturesFill(TLxBVisIt &View) {
  PicturesFill(View, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon,
                      QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning});
}

int TBookSectionWindow::ExecuteShow(bool ToolBarShown, bool Result, bool Edit) {
  return ListShow(ToolBarShown, Result, Edit);
}

bool TBookSectionWindow::ListPrepare() {
  if (!Use || !Use->BaseControl(true, true, true))
    return false;
  ListView->UpdateBegin();
  ListView->ListLoad(false, true, true, true);
  ListView->RowSelect(Rules.SelectLast ? ListView->ItemCode.Count() - 1 : -1);
  ListView->UpdateEnd();
  FLoaded = true;
  // The period windows open maximised.
  if (Rules.SelectLast)
    setWindowState(windowState() | Qt::WindowMaximized);
  return true;
}

bool TBookSectionWindow::event(QEvent *e) {
  if (e->type() == QEvent::WindowActivate && FLoaded && ListView && isEnabled() && !FActivating) {
    FActivating = true;
    if (Rules.SelectLast) {
      // Every return to a period window maximises it again (a size the user gave it lasts until
      // the next card), reads its list anew and stands on the last card read.
      setWindowState(windowState() | Qt::WindowMaximized);
      ListView->UpdateBegin();
      ListView->ListLoad(false, true, true, true);
      ListView->RowSelect(ListView->ItemCode.Count() - 1);
      ListView->UpdateEnd();
      ListView->ListBox->setFocus();
      ListView->SelectionUpdate();
    } else {
      // Section 2 stands on its list again and tells the commands the row it keeps.
      ListView->ListBox->setFocus();
      ListView->SelectionUpdate();
      ListView->TimerEnable();
    }
    FActivating = false;
  }
  return TLxListWindow::event(e);
}

void TBookSectionWindow::ButtonsRefresh(int32_t Kind, bool FromList) {
  TLxListWindow::ButtonsRefresh(Kind, FromList);
  const bool enabled = isEnabled();
  const bool c = enabled && Kind != KindNone;
  CommandSet(CmdAdd, enabled && ListView->AddAllowed(0), "", false, FromList);
  CommandSet(CmdEdit, c && ListView->EditAllowed(Kind), "", false, FromList);
  CommandSet(CmdDel, c && ListView->DeleteAllowed(Kind), "", false, FromList);
  CommandSet(CmdUnlock, c && ListView->UnlockAllowed(Kind), "", false, FromList);
  BitBtnPrint->setEnabled(Rules.PrintNeedsRow ? c : enabled);
}

void TBookSectionWindow::Print() {
  if (Rules.PrintHoldsList) {
    ListView->SearchClose();
    ListView->TimerDisable();
    ListView->FormDisable();
  }
  PrintButtonRun(BitBtnPrint, [this] {
    if (OnPrint)
      RtfPrintRun({Doc.PrintFile(FPrintSuffix), Doc.G.Print}, OnPrint);
  });
  if (!Rules.PrintHoldsList)
    return;
  ListView->FormEnable();
  ListView->TimerEnable();
  Use->StampSeen.Clear();
  ListView->ChangesCheck();
  // Space edits only while the list has the focus (fault mended: after a print by the keyboard
  // the focus stayed on "Доку&мент", and the next Space opened the card instead of printing).
  std::string code;
  ButtonsRefresh(SelectedKind(code), ListView->ListBox->hasFocus());
}

TFormPeriod::TFormPeriod(const TBookDoc &Doc, const TEntrySection &Section, std::string PrintSuffix,
                         TBookSectionRules Rules,
                         std::function<void(TRtfPage &, TFormPeriod &)> Writer)
    : TBookSectionWindow(Doc, std::move(PrintSuffix), Rules) {
  View = new TPeriodTotalsView(PanelMain, Section, Doc);
  View->ChooseOn = false;
  Use = View->Use.get();
  Use->FileNameSet(Doc.G.PathJob + Section.File);
  CardPicturesFill(*View);
  // The period lists have no quick search: a key typed in the list finds nothing.
  ListViewSet(View, -1, "", "", "");
  OnAdd = [this] { View->CardAdd(); };
  OnPrint = [this, Writer = std::move(Writer)](TRtfPage &Page) { Writer(Page, *this); };
}

std::unique_ptr<TFormPeriod> FormBookMake(const TBookDoc &Doc) {
  auto f = std::make_unique<TFormPeriod>(
      Doc, BookSection(), "_R1.rtf",
      TBookSectionRules{.PrintNeedsRow = true, .SelectLast = true, .PrintHoldsList = true},
      BookR1Write);
  f->setObjectName(QStringLiteral("FormBook"));
  f->setWindowTitle(CpToQt("Книга: " + Doc.DocName));
  return f;
}

std::unique_ptr<TFormPeriod> FormTorgMake(const TBookDoc &Doc) {
  auto f = std::make_unique<TFormPeriod>(
      Doc, TorgSection(), "_R5.rtf",
      TBookSectionRules{.PrintNeedsRow = true, .SelectLast = true, .PrintHoldsList = true},
      BookR5Write);
  f->setObjectName(QStringLiteral("FormTorg"));
  f->setWindowTitle(CpToQt("Раздел 5. Книга: " + Doc.DocName));
  return f;
}

std::unique_ptr<TFormPeriod> FormRaz4Make(const TBookDoc &Doc) {
  auto f = std::make_unique<TFormPeriod>(
      Doc, Raz4Section(), "_R4.rtf",
      TBookSectionRules{.PrintNeedsRow = true, .SelectLast = true, .PrintHoldsList = true},
      BookR4Write);
  f->setObjectName(QStringLiteral("FormRaz4"));
  f->setWindowTitle(CpToQt("Раздел 4. Книга: " + Doc.DocName));
  // Section 4 names its parts in hints; the other sections' windows leave them bare.
  // A hint is told in the status line too (fault mended: the tool bar's "Отмена" showed its
  // hint as a tip only, and the line stayed empty).
  f->CmdCancel.Tool->setToolTip(CpToQt("Отказаться от выбора карточки"));
  f->CmdCancel.Tool->setStatusTip(f->CmdCancel.Tool->toolTip());
  HintSet(f->PanelMain, "Список карточек");
  HintSet(f->PanelEdit, "Кнопки правки карточек");
  HintSet(f->BitBtnCancel, "Завершить работу с кногой доходов и расходов");
  HintSet(f->BitBtnPrint, "Просмотр и печать книги доходов и расходов");
  return f;
}

} // namespace usnbook
