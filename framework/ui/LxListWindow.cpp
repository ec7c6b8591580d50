/*
 * Builds the common frame of a list window: menu, tool bar, list area, side panel and result
 * buttons, with a list view plugged in by ListViewSet. A command is one record with a menu, a
 * popup and a tool action and perhaps a button, all running the same function and switched
 * together by CommandSet. The view's item events lead to ButtonsRefresh, and its search events
 * take the command shortcuts away and bring the refresh back. ListShow prepares the list and runs
 * the window; the first showEvent starts the view's timer and done stops it.
 */
#include "framework/ui/LxListWindow.h"

#include <QPixmap>
#include <QStyle>
#include <vector>

#include "framework/storage/LxBUseIt.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxPictures.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QFrame *PanelMake(QWidget *Parent, const char *Name) {
  auto *panel = new QFrame(Parent);
  panel->setObjectName(QString::fromLatin1(Name));
  return panel;
}

// The fixed width of 120 is what EditPanelFit looks for when it widens the side panel's controls.
QPushButton *ButtonMake(QWidget *Parent, const char *Name, const std::string &Caption) {
  QPushButton *button = LxButtonMake(Parent, Name, Caption, "");
  button->setFixedSize(120, 25);
  return button;
}

} // namespace

TLxListWindow::TLxListWindow(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormMain"));
  setMinimumSize(600, 400);
  resize(600, 400);

  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  MenuFile = MainMenu->addMenu(CpToQt("Файл"));
  MenuEdit = MainMenu->addMenu(CpToQt("Правка"));
  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setMovable(false);
  ToolBar->setIconSize(QSize(16, 16));
  new TLxEventHook(ToolBar, [this](QEvent *e) {
    if (e->type() == QEvent::Resize)
      ToolBarResize();
    return false;
  });

  PanelMain = PanelMake(this, "PanelMain");
  PanelEdit = PanelMake(this, "PanelEdit");
  // 120 for the controls and 4 on either side; EditPanelFit reckons with the same 8.
  PanelEdit->setFixedWidth(128);
  PanelResult = PanelMake(this, "PanelResult");
  PanelResult->setFixedHeight(33);
  BitBtnOK = ButtonMake(PanelResult, "BitBtnOK", "Да");
  BitBtnCancel = ButtonMake(PanelResult, "BitBtnCancel", "Отмена");
  ResultLayout = new QHBoxLayout(PanelResult);
  ResultLayout->setContentsMargins(4, 4, 4, 4);
  ResultLayout->addStretch(1);
  ResultLayout->addWidget(BitBtnOK);
  ResultLayout->addWidget(BitBtnCancel);

  ListLayout = new QVBoxLayout;
  ListLayout->setContentsMargins(0, 0, 0, 0);
  ListLayout->setSpacing(0);
  ListLayout->addWidget(PanelMain, 1);
  auto *middle = new QHBoxLayout;
  middle->setContentsMargins(0, 0, 0, 0);
  middle->setSpacing(0);
  // The list column takes all spare width, while the side panel keeps its fixed one.
  middle->addLayout(ListLayout, 1);
  middle->addWidget(PanelEdit);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->setMenuBar(MainMenu);
  lay->addWidget(ToolBar);
  lay->addLayout(middle, 1);
  lay->addWidget(PanelResult);

  // The buttons must exist by now, since CommandMake connects them.
  CommandMake(CmdOK, "MenuFileOK", "Да", BitBtnOK, [this] { OKRun(); });
  CommandMake(CmdCancel, "MenuFileCancel", "Отмена", BitBtnCancel, [this] { done(mrCancel); });
  // Only stored here. CommandSet puts the keys on the menu action while an item is current and the
  // search is closed.
  CmdOK.Keys = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
}

// The window owns the view given to ListViewSet. This runs before the base class destroys the
// child widgets, so they still exist while the view is taken down.
TLxListWindow::~TLxListWindow() { delete ListView; }

// The names of the other two actions come from the menu name without its first 8 characters:
// "MenuFileOK" gives "PopupMenuOK" and "ToolButtonOK". A name shorter than 8 makes substr throw.
void TLxListWindow::CommandMake(TLxListCommand &Command, const char *MenuName,
                                const std::string &Caption, QPushButton *Button,
                                std::function<void()> Run) {
  // "MenuFile" or "MenuEdit", then the command's own name.
  const std::string suffix = std::string(MenuName).substr(8);
  auto action = [&](const std::string &Name) {
    auto *a = new QAction(CpToQt(Caption), this);
    a->setObjectName(QString::fromStdString(Name));
    // An action's shortcut works only if the action belongs to a widget; adding it to the window
    // keeps the keys alive whether or not a menu shows it.
    addAction(a);
    if (Run)
      connect(a, &QAction::triggered, this, Run);
    return a;
  };
  Command.Menu = action(MenuName);
  Command.Popup = action("PopupMenu" + suffix);
  Command.Tool = action("ToolButton" + suffix);
  Command.Button = Button;
  if (Button && Run)
    connect(Button, &QPushButton::clicked, this, Run);
  // The address is kept, not a copy, so the command must stay in place as long as the window uses
  // the list.
  FCommands.append(&Command);
}

// A null entry stands for a separator, and for that Into must be a tool bar or a menu.
void TLxListWindow::ActionsAdd(QWidget *Into, std::initializer_list<QAction *> Actions) {
  auto *bar = qobject_cast<QToolBar *>(Into);
  auto *menu = qobject_cast<QMenu *>(Into);
  for (QAction *a : Actions) {
    if (!a) {
      bar ? bar->addSeparator() : menu->addSeparator();
      continue;
    }
    Into->addAction(a);
    // Only a tool bar has a widget of its own for an action; it takes the action's name, so that
    // it can be found by it.
    if (QWidget *w = bar ? bar->widgetForAction(a) : nullptr) {
      w->setObjectName(a->objectName());
      // The size of an image button at least: a command without an image shows its whole
      // caption instead of painting it over its neighbours.
      w->setMinimumSize(25, 24);
    }
  }
}

// The side panel has no layout: the caller gives the vertical position and must keep the controls
// apart.
QPushButton *TLxListWindow::EditButtonAdd(const char *Name, const std::string &Caption, int Top) {
  QPushButton *button = ButtonMake(PanelEdit, Name, Caption);
  button->move(4, Top);
  return button;
}

QFrame *TLxListWindow::EditBevelAdd(const char *Name, int Top) {
  auto *bevel = new QFrame(PanelEdit);
  bevel->setObjectName(QString::fromLatin1(Name));
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  // Sized by geometry, not fixed like the buttons, which is why EditPanelFit has two ways to widen
  // a control.
  bevel->setGeometry(4, Top, 120, 2);
  return bevel;
}

// Switches all faces of a command at once. An empty Text keeps the present captions and hints;
// FromList tells whether the call comes from a current list item, and without it the command's
// keys are taken away.
void TLxListWindow::CommandSet(TLxListCommand &Command, bool On, const std::string &Text, bool Hide,
                               bool FromList) {
  const QString text = CpToQt(Text);
  for (QAction *a : {Command.Menu, Command.Popup, Command.Tool}) {
    if (!a)
      continue;
    a->setEnabled(On);
    if (!Text.empty()) {
      a->setText(text);
      a->setToolTip(text);
      a->setStatusTip(text);
    }
  }
  // With Hide the menu entries vanish while the command is off. The tool action is left out and
  // only greys, so the bar's buttons keep their places.
  for (QAction *a : {Command.Menu, Command.Popup})
    if (a && Hide)
      a->setVisible(On);
  if (Command.Button) {
    Command.Button->setEnabled(On);
    if (!Text.empty())
      HintSet(Command.Button, Text);
  }
  // An empty list removes the shortcuts. During a search Enter must reach the search edit and not
  // run the command.
  if (Command.Menu && !Command.Keys.isEmpty())
    Command.Menu->setShortcuts(FromList && On && !(ListView && ListView->SearchActive())
                                   ? Command.Keys
                                   : QList<QKeySequence>());
}

void TLxListWindow::CommandIconSet(TLxListCommand &Command, const QIcon &Icon) {
  for (QAction *a : {Command.Menu, Command.Popup, Command.Tool})
    if (a)
      a->setIcon(Icon);
  if (Command.Button)
    Command.Button->setIcon(Icon);
}

void TLxListWindow::ToolImagesSet(TLxListCommand &Add, TLxListCommand &Edit, TLxListCommand &Del,
                                  TLxListCommand &Unlock) {
  const std::pair<TLxListCommand *, QStyle::StandardPixmap> images[] = {
      {&CmdCancel, QStyle::SP_DialogCancelButton},
      {&CmdOK, QStyle::SP_DialogOkButton},
      {&Add, QStyle::SP_FileDialogNewFolder},
      {&Edit, QStyle::SP_FileDialogDetailedView},
      {&Del, QStyle::SP_TrashIcon},
      {&Unlock, QStyle::SP_DialogResetButton}};
  // A command that never went through CommandMake has no tool action and is passed over.
  for (const auto &[command, pixmap] : images)
    if (command->Tool)
      command->Tool->setIcon(style()->standardIcon(pixmap));
}

void TLxListWindow::PicturesFill(TLxBVisIt &View, std::initializer_list<int> StandardPixmaps) {
  LxStandardPicturesFill(View, StandardPixmaps);
}

// Connects the view to the window and has it define its columns; from here on the window deletes
// the view. A negative SearchColumn leaves the search off. The handlers are set before the view is
// filled in, so that none of its events is missed.
void TLxListWindow::ListViewSet(TLxBVisIt *View, int SearchColumn, const std::string &SearchCaption,
                                const std::string &SearchLabel, const std::string &SearchHint) {
  ListView = View;
  View->OnItemChange = [this](TLxBVisIt *, int, int32_t Kind, const std::string &) {
    ButtonsRefresh(Kind, true);
  };
  // The commands follow the item entered again after a job, and go off while it runs.
  View->OnItemEnter = View->OnItemChange;
  // Leaving an item counts as not from the list, so that commands can drop their keys until an
  // item is entered again.
  View->OnItemExit = [this](TLxBVisIt *, int, int32_t Kind, const std::string &) {
    ButtonsRefresh(Kind, false);
  };
  View->OnItemChosen = [this](TLxBVisIt *, int Row, int32_t Kind, const std::string &Code) {
    ItemChosenHandle(Row, Kind, Code);
  };
  View->OnSearchEditEnter = [this](TLxColLi *) { SearchEditEnterHandle(); };
  View->OnSearchClosed = [this](TLxColLi *) { SearchClosedHandle(); };
  View->UpdateBegin();
  View->ColumnsDefine();
  // The column and its captions are set before the search is enabled.
  if (SearchColumn >= 0) {
    View->SearchColumnSet(SearchColumn);
    View->SearchCaptionsSet(SearchCaption, SearchLabel, SearchHint);
    View->SearchEnable();
  }
  View->UpdateEnd();
  View->ListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives a point inside the list box, while popup needs one on the screen.
  connect(View->ListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &At) { PopupMenu->popup(ListView->ListBox->mapToGlobal(At)); });
}

// Without a view or an entry in the selected row the answer is KindNone, whatever EntryGet left in
// kind.
int32_t TLxListWindow::SelectedKind(std::string &Code) const {
  int32_t kind = KindNone;
  if (!ListView || !ListView->ItemCode.EntryGet(ListView->RowSelected(), kind, Code))
    kind = KindNone;
  return kind;
}

void TLxListWindow::ButtonsRefresh(int32_t, bool) {
  const bool enabled = isEnabled();
  CommandSet(CmdCancel, enabled, "", false, false);
  // Esc is set directly, as the constructor gives Keys to the OK command only. It depends on the
  // window being enabled and the search being closed, not on the current item.
  CmdCancel.Menu->setShortcut(enabled && !(ListView && ListView->SearchActive())
                                  ? QKeySequence(Qt::Key_Escape)
                                  : QKeySequence());
}

void TLxListWindow::ItemChosenHandle(int Row, int32_t Kind, const std::string &Code) {
  ListView->ItemChosen(ListView, Row, Kind, Code);
}

// Refreshes the commands for the selected row as if the list had just reported it.
void TLxListWindow::ButtonsUpdate(int) {
  std::string code;
  ButtonsRefresh(SelectedKind(code), true);
}

// Gives ToolBarFill the width the bar's other controls leave over. With a bar of 600 and others of
// 300 it gets 600 - 60 - 300 = 240; with a bar of 380 the sum is 20, so the least width of 40
// applies.
void TLxListWindow::ToolBarResize() {
  if (!ToolBarFill)
    return;
  int others = 0;
  for (QAction *a : ToolBar->actions())
    if (QWidget *w = ToolBar->widgetForAction(a); w && w != ToolBarFill)
      others += w->width();
  // A bar narrower than its other controls (no window at its least size is) would ask for a
  // negative width, which Qt refuses with a warning: the fill keeps a little room instead.
  ToolBarFill->setFixedWidth(std::max(40, ToolBar->width() - 60 - others));
  // The bar was laid out with the fill's old width before this: a window made smaller again
  // would keep the chooser and the buttons after it hidden in the bar's overflow.
  if (QLayout *l = ToolBar->layout()) {
    l->invalidate();
    l->setGeometry(ToolBar->rect());
  }
}

// Shows the chosen parts and runs the window modally. A hidden part is disabled too, and its
// buttons with it. If ListPrepare fails, the window is not shown and the answer is mrNone, which
// differs from a cancel by the user.
int TLxListWindow::ListShow(bool ToolBarShown, bool ResultShown, bool EditShown) {
  const std::pair<QWidget *, bool> parts[] = {
      {ToolBar, ToolBarShown}, {PanelResult, ResultShown}, {PanelEdit, EditShown}};
  for (const auto &[part, shown] : parts) {
    part->setVisible(shown);
    part->setEnabled(shown);
  }
  if (!ListPrepare())
    return mrNone;
  return UiModalShow(this);
}

// Cancel is cleared apart from the loop, which skips commands without Keys, because its Esc was
// set directly.
void TLxListWindow::SearchEditEnterHandle() {
  // The keys go to the search edit while it is open.
  CmdCancel.Menu->setShortcuts({});
  for (TLxListCommand *c : FCommands)
    if (!c->Keys.isEmpty())
      c->Menu->setShortcuts({});
  ListView->SearchEditEnter(ListView);
}

void TLxListWindow::SearchClosedHandle() {
  // The view finishes closing first: the refresh that follows asks SearchActive before it gives
  // the shortcuts back.
  ListView->SearchClosed(ListView);
  ButtonsUpdate(ListView->ListTag);
}

// With a widest caption of 150, shared is 128 - 8 = 120, controls 120 wide become 150 and the
// panel 158. On the next call shared is already 150 and nothing changes, so it may run at each
// show.
void TLxListWindow::EditPanelFit() {
  // The panel's controls share one width: the widest caption (an image beside it) sets it.
  const int width = 120;
  int need = width;
  for (QPushButton *b : PanelEdit->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
    need = std::max(need, b->sizeHint().width());
  // The width the controls share now: 120 until a caption needed more.
  const int shared = PanelEdit->width() - 8;
  if (need == width || shared >= need)
    return;
  // Only controls that have the common width are widened; one given another width on purpose keeps
  // it.
  for (QWidget *w : PanelEdit->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (w->width() == shared) {
      // A fixed-width control would not grow past its maximum by resize alone.
      if (w->minimumWidth() == w->maximumWidth())
        w->setFixedWidth(need);
      else
        w->resize(need, w->height());
    }
  PanelEdit->setFixedWidth(need + 8);
}

// The panel is fitted at each show, but focus, selection and timer are set up once per run. A
// window can be shown again without having been closed, and FShown keeps that from starting them
// twice.
void TLxListWindow::showEvent(QShowEvent *event) {
  EditPanelFit();
  TLxFormMain::showEvent(event);
  if (FShown || !ListView)
    return;
  FShown = true;
  ListView->ListBox->setFocus();
  ListView->SelectionUpdate();
  ListView->TimerEnable();
}

void TLxListWindow::done(int Result) {
  // FShown is set only when there is a view, so ListView can be used here without a test. Clearing
  // it lets the next run start the timer again.
  if (FShown) {
    FShown = false;
    ListView->TimerDisable();
  }
  TLxFormMain::done(Result);
}
