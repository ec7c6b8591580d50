/*
 * Lays a list window's four card commands and its choose and leave commands into the menus and the
 * tool bar, so that the windows using it share one order, one set of keys and one set of pictures.
 * The card commands are made first, because the later steps work on their actions. The choose and
 * leave commands already belong to the window and only get their names, hints and pictures here.
 */
#include "forms/pfr-records/PersRecords4_06a/ListCommands.h"

#include "framework/ui/LxForm.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace persrecords4_06a {

void CardCommandsLay(TLxListWindow &Window, const std::array<TCardCommand, 4> &Commands,
                     const TChooseLeave &Names) {
  // Names, pictures and Commands are read with one index, so all three must keep the order Add,
  // Edit, Delete, Unlock; a swapped entry would give a command another's picture.
  const char *names[] = {"MenuEditAdd", "MenuEditEdit", "MenuEditDel", "MenuEditUnlock"};
  const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_FileDialogNewFolder,
                                            QStyle::SP_FileDialogDetailedView, QStyle::SP_TrashIcon,
                                            QStyle::SP_DialogResetButton};
  for (size_t i = 0; i < Commands.size(); ++i) {
    Window.CommandMake(Commands[i].Command, names[i], "", Commands[i].Button, Commands[i].Run);
    Window.CommandIconSet(Commands[i].Command, Window.style()->standardIcon(pixmaps[i]));
  }
  TLxListCommand &add = Commands[0].Command, &edit = Commands[1].Command,
                 &del = Commands[2].Command, &unlock = Commands[3].Command;
  // Menu is dereferenced here, so CommandMake must have run for the command. Insert is set on the
  // menu item itself, while Space and Delete go into the commands' Keys.
  add.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  edit.Keys = {QKeySequence(Qt::Key_Space)};
  del.Keys = {QKeySequence(Qt::Key_Delete)};
  TLxListCommand &ok = Window.CmdOK, &cancel = Window.CmdCancel;
  const auto named = [](TLxListCommand &Command, const char *Caption, const char *Hint,
                        const char *ButtonHint) {
    for (QAction *a : {Command.Menu, Command.Popup, Command.Tool}) {
      a->setText(CpToQt(Caption));
      a->setToolTip(CpToQt(Hint));
      a->setStatusTip(CpToQt(Hint));
    }
    Command.Button->setText(CpToQt(Caption));
    HintSet(Command.Button, ButtonHint);
  };
  named(ok, Names.Ok, Names.OkHint, Names.OkButtonHint);
  named(cancel, Names.Cancel, Names.CancelHint, Names.CancelHint);
  TLxListWindow::ActionsAdd(Window.MenuFile, {ok.Menu, nullptr, cancel.Menu});
  TLxListWindow::ActionsAdd(Window.MenuEdit, {add.Menu, edit.Menu, del.Menu, unlock.Menu});
  // The popup menu and the tool bar take their own actions of the same commands. Both begin with
  // leave, whereas the File menu begins with choose.
  TLxListWindow::ActionsAdd(Window.PopupMenu, {cancel.Popup, ok.Popup, nullptr, add.Popup,
                                               edit.Popup, del.Popup, unlock.Popup});
  TLxListWindow::ActionsAdd(
      Window.ToolBar, {cancel.Tool, ok.Tool, nullptr, add.Tool, edit.Tool, del.Tool, unlock.Tool});
  Window.CommandIconSet(cancel, Window.style()->standardIcon(QStyle::SP_DialogCancelButton));
  Window.CommandIconSet(ok, Window.style()->standardIcon(QStyle::SP_DialogOkButton));
}

} // namespace persrecords4_06a
