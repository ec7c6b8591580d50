#pragma once
// The list window: a card list view (TLxBVisIt) on PanelMain with its commands in the main
// menu, the list's popup menu, the tool bar and the buttons of the edit panel (right) and the
// result panel (bottom, with Да and Отмена).
//
// A window on this base:
//  1. makes its commands with CommandMake (the base has made CmdOK and CmdCancel) and lays
//     them out with ActionsAdd in MenuFile, MenuEdit, PopupMenu and ToolBar, in its own order;
//     a control that takes the tool bar's free width becomes ToolBarFill;
//  2. makes its list view on PanelMain (images filled) and hands it to ListViewSet, which
//     defines the columns, opens the quick search (where the list has one) and wires the
//     view's events to the window;
//  3. fills in the hooks where it differs:
//     - ButtonsRefresh (Kind, FromList): the state, texts and keys of its commands for the
//       item of that kind, through CommandSet; the base's answers for Отмена;
//     - OKRun: what Да does;
//     - ItemChosenHandle: what choosing an item does (the base closes the window with OK);
//     - ListPrepare: what must hold before the window shows (the card file usable, the
//       list loaded); false leaves it unshown.
// ListShow then shows the window modally. The list's refresh timer runs while it is shown.
#include "framework/ui/LxForm.h"

#include <QKeySequence>
#include <QList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class QAction;
class QFrame;
class QHBoxLayout;
class QIcon;
class QMenu;
class QMenuBar;
class QToolBar;
class QVBoxLayout;
class TLxBVisIt;

// One command of a list window in each of its places (any may be missing): the main menu
// item, the popup menu item, the tool bar button and a panel button.
struct TLxListCommand {
  QAction *Menu = nullptr, *Popup = nullptr, *Tool = nullptr;
  QPushButton *Button = nullptr;
  // The list's keys of the command: its menu item has them while the list has the focus,
  // the command is enabled and no quick search is open.
  QList<QKeySequence> Keys;
};

class TLxListWindow : public TLxFormMain {
  Q_OBJECT
public:
  explicit TLxListWindow(QWidget *Owner = nullptr);
  ~TLxListWindow() override;

  QMenuBar *MainMenu;
  QMenu *MenuFile, *MenuEdit, *PopupMenu;
  QToolBar *ToolBar;
  // The tool bar control that takes the width the others leave (ToolBarResize); none at first.
  QWidget *ToolBarFill = nullptr;
  QFrame *PanelMain, *PanelEdit, *PanelResult;
  // PanelMain's column: strips under the list go here.
  QVBoxLayout *ListLayout;
  // The result panel's row: a stretch, BitBtnOK, BitBtnCancel.
  QHBoxLayout *ResultLayout;
  QPushButton *BitBtnOK, *BitBtnCancel;
  // Да runs OKRun; Отмена closes the window with Cancel (Esc while no search is open).
  TLxListCommand CmdOK, CmdCancel;
  // The list view, owned; set once by ListViewSet.
  TLxBVisIt *ListView = nullptr;

  // Makes the command's menu, popup and tool actions, named after the menu item
  // ("MenuFileOK" also names "PopupMenuOK" and "ToolButtonOK"), with the caption; Run (when
  // given) runs on each of them and on the button.
  void CommandMake(TLxListCommand &Command, const char *MenuName, const std::string &Caption,
                   QPushButton *Button, std::function<void()> Run);
  // Adds the actions to a menu or the tool bar in order, a null one as a separator; a tool
  // bar button takes its action's name and the size 25 x 24.
  static void ActionsAdd(QWidget *Into, std::initializer_list<QAction *> Actions);
  // A 120 x 25 button of the edit panel at that height.
  QPushButton *EditButtonAdd(const char *Name, const std::string &Caption, int Top);
  // A sunken line across the edit panel at that height, parting two groups of its controls.
  QFrame *EditBevelAdd(const char *Name, int Top);
  // Enabled state and text of a command in all its places: the text becomes the caption and
  // hint of the menu items and the hint of the buttons (an empty text leaves them); Hide: the
  // menu items vanish while disabled; FromList: the update comes from the list, so the
  // command's keys apply.
  void CommandSet(TLxListCommand &Command, bool On, const std::string &Text, bool Hide,
                  bool FromList);
  void CommandIconSet(TLxListCommand &Command, const QIcon &Icon);
  // The list windows' pictures on the tool buttons of the usual commands (the exit, the choice,
  // Add, Edit, Delete, Unlock), their captions in their hints.
  void ToolImagesSet(TLxListCommand &Add, TLxListCommand &Edit, TLxListCommand &Del,
                     TLxListCommand &Unlock);

  // Fills the view's pictures, by index, from the style's standard pixmaps (QStyle's
  // StandardPixmap numbers), each 16 x 16 with the transparent colour $008080.
  void PicturesFill(TLxBVisIt &View, std::initializer_list<int> StandardPixmaps);
  // Takes the view made on PanelMain: its columns, the quick search on the column with its
  // captions (a negative column: the list has none), its events and the popup menu.
  void ListViewSet(TLxBVisIt *View, int SearchColumn, const std::string &SearchCaption,
                   const std::string &SearchLabel, const std::string &SearchHint);
  // The selected row's kind and code; KindNone and empty when none is selected.
  int32_t SelectedKind(std::string &Code) const;

  // The hooks (see above).
  virtual void ButtonsRefresh(int32_t Kind, bool FromList);
  virtual void OKRun() {}
  virtual void ItemChosenHandle(int Row, int32_t Kind, const std::string &Code);
  virtual bool ListPrepare() { return true; }

  // The commands follow the selected row.
  void ButtonsUpdate(int ListTag) override;
  // ToolBarFill takes the tool bar's width less 60 and the widths of the other controls.
  void ToolBarResize();
  // Shows or hides (and enables or disables) the three parts, then, when ListPrepare agrees,
  // shows the window modally: its modal result, mrNone when it was not shown.
  int ListShow(bool ToolBarShown, bool ResultShown, bool EditShown);

  // The quick search takes the list's keys while its edit is open.
  void SearchEditEnterHandle();
  void SearchClosedHandle();

  void done(int Result) override;

protected:
  void showEvent(QShowEvent *event) override;
  // Widens the right panel's controls when a caption does not fit them.
  void EditPanelFit();

private:
  QList<TLxListCommand *> FCommands;
  bool FShown = false;
};
