#pragma once
// The organisations catalogue window behind ExecuteCard of both generations: the group levels
// above a list of the cards and groups of the level shown, with the commands to choose, add,
// edit, delete and unlock them, and the road that hands the chosen card's reference back. A
// generation brings its own card job and card editor.
#include "catalogues/orgs/common/MainJob.h"
#include "catalogues/orgs/common/MainUse.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <cstdint>
#include <functional>
#include <memory>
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

namespace orgs {

class TMainView : public TLxBVisIt {
public:
  TMainView(QWidget *Panel, std::unique_ptr<TMainJobGrp> Job);

  // Cards may be chosen.
  bool Choose = true;
  // The group whose items are listed.
  std::string CurrentGroup;
  // Every record is listed, whatever its groups.
  bool ShowAll = false;
  std::unique_ptr<TMainJobGrp> MainJob;
  // Makes the generation's card editor, bound to the store.
  std::function<TLxForm *()> CardFormMake;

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
  explicit TFormMain(std::unique_ptr<TMainJobGrp> Job, QWidget *Owner = nullptr);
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

  // Binds the window, its list and its chooser to the store (not owned); the icon is a PNG,
  // empty for none.
  void StoreBind(TMainUse *Store, const std::string &IconPng);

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

// The road of ExecuteCard: the window on the store with the job and card editor of a
// generation and the caption (empty: the catalogue's own), opening on the reference; on a
// choice Ref names the chosen card through the levels shown.
bool CardChoose(TMainUse *Store, const std::string &IconPng, std::unique_ptr<TMainJobGrp> Job,
                std::function<TLxForm *()> CardFormMake, const std::string &Caption,
                std::string &Ref);

} // namespace orgs
