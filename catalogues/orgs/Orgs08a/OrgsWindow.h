#pragma once
// The organisations catalogue window behind ExecuteCard: the group levels above a list of the
// cards and groups of the level shown, with the commands to choose, add, edit, delete and
// unlock them, and the road that hands the chosen card's reference back.
#include "catalogues/orgs/Orgs08a/CardJob.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <cstdint>
#include <string>

class QAbstractButton;
class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QToolButton;
class TGrpComboBox;

namespace orgs08a {

class TMainView : public TLxBVisIt {
public:
  explicit TMainView(QWidget *Panel);

  int32_t Clone = -1;
  // Cards may be chosen.
  bool Choose = true;
  // The group whose items are listed.
  std::string CurrentGroup;
  // Every record is listed, whatever its groups.
  bool ShowAll = false;
  TMainJob MainJob;

  void CellImageGet(int Col, int Row, int &Image) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxDblClick() override;
  void RecordLoad(TLxBase &Record) override;
  void ColumnsDefine() override;
  bool ChooseAllowed(int32_t Kind) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
  void EditFormFree(int32_t Kind, TLxForm *&EditForm) override;

  void ChooseRun();
  void CardAddRun();
  void GroupAddRun();
  void EditRun();
  void DeleteRun();
  void UnlockRun();
};

class TFormMain : public TLxFormMain {
public:
  explicit TFormMain(QWidget *Owner = nullptr);
  ~TFormMain() override;

  QToolBar *ToolBar;
  QToolButton *ToolButtonCancel, *ToolButtonOK, *ToolButtonGrpUp, *ToolButtonCardAdd,
      *ToolButtonGrpAdd, *ToolButtonItemEdit, *ToolButtonItemDel, *ToolButtonItemUnlock;
  QFrame *PanelItemGroup, *PanelEdit, *PanelMain, *PanelResult;
  QPushButton *BitBtnCardAdd, *BitBtnGrpAdd, *BitBtnItemEdit, *BitBtnItemDel, *BitBtnItemUnlock,
      *BitBtnOK, *BitBtnCancel;
  QMenuBar *MainMenu;
  QAction *MenuFileOK, *MenuFileGrpUp, *MenuFileCancel, *MenuEditCardAdd, *MenuEditGrpAdd,
      *MenuEditItemEdit, *MenuEditItemDel, *MenuEditItemUnlock;
  QMenu *PopupMenu;
  QAction *PopupMenuCancel, *PopupMenuOK, *PopupMenuGrpUp, *PopupMenuCardAdd, *PopupMenuGrpAdd,
      *PopupMenuItemEdit, *PopupMenuItemDel, *PopupMenuItemUnlock;

  TMainView *View;
  TGrpComboBox *Chooser;

  // Binds the window, its list and its chooser to a clone's store.
  void CloneBind(int32_t Index);

  void LevelChanged();
  void CurrentGroupSet();
  void ButtonsRefresh(int32_t Kind, bool Focused);
  void ItemFocused(int32_t Kind);
  void ItemLeft(int32_t Kind);
  void ItemChosenHandle(int Row, const std::string &Code, int32_t Kind);
  void SearchEditEnterHandle();
  void SearchClosedHandle();
  void SearchKeyFilterHandle(char &Key);
  void ToolBarResize();
  int ListShow(bool ToolBarShown, bool ResultShown, bool EditShown);
  bool ChooseShow(bool ToolBarShown, bool ResultShown, bool EditShown);

  void done(int Result) override;

protected:
  void showEvent(QShowEvent *event) override;
};

// The road of ExecuteCard: the window with the caption (empty: the catalogue's own) opening
// on the reference; on a choice Ref names the chosen card through the levels shown.
bool CardChoose(int32_t Clone, const std::string &Caption, std::string &Ref);

} // namespace orgs08a
