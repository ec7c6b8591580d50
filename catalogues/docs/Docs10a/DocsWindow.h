#pragma once
// The register window behind Execute: the document cards and groups of one group of the card
// file that pass the caller's filters, with the group chooser above them and the commands
// choose, add, add group, edit, delete (with the document's folder), unlock and copy (with
// the record files of its folder).
#include "catalogues/docs/Docs10a/MainJob.h"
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
class TGrpComboBox;

namespace docs {
class TMainUse;
}

namespace docs10a {

struct THeadVarItem;

// The columns of the list.
enum TDocsColumn {
  dcKind,
  dcLock,
  dcName,
  dcFolder,
  dcVeveName,
  dcVeveCode,
  dcFirmName,
  dcFirmINN,
  dcYear,
  dcPeriod,
  dcStatus,
  dcDate,
  dcTrail
};

class TMainView : public TLxBVisIt {
public:
  TMainView(QWidget *Panel, int32_t Clone, docs::TMainUse *Store);
  ~TMainView() override;

  int32_t Clone;
  docs::TMainUse *Store;
  // Documents may be chosen (groups always are).
  bool Choose = true;
  // The group whose items are listed.
  std::string CurrentGroup;
  TMainJob MainJob;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void ListBoxDblClick() override;
  bool ChooseAllowed(int32_t Kind) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
  void EditFormFree(int32_t Kind, TLxForm *&EditForm) override;

  // A document card that every filter of the slot lets pass.
  bool CardPasses(TLxBase &Record, const THeadVarItem &Slot);

  // The register's operations, each logged with its result.
  void ChooseRun();
  void CardAddRun();
  void GroupAddRun();
  void EditRun();
  void DeleteRun();
  void UnlockRun();
  void CopyRun();

private:
  // Doca.LXB of the document folder rewritten from the card.
  void CardCopyWrite(const std::string &Code);
  // The files of a deleted document's folder, and the folder when nothing else is left.
  void FolderDelete(const std::string &Folder);
  // The record files of one document folder copied into another's; false when the copy
  // could not be made at all.
  bool FilesCopy(const std::string &From, const std::string &NewCode);
};

class TFormMain : public TLxFormMain {
  Q_OBJECT
public:
  TFormMain(int32_t Clone, docs::TMainUse *Store);
  ~TFormMain() override;

  QToolBar *ToolBar;
  QFrame *PanelItemGroup, *PanelEdit, *PanelMain, *PanelResult;
  QPushButton *BitBtnCardAdd, *BitBtnGrpAdd, *BitBtnItemEdit, *BitBtnItemDel, *BitBtnItemUnlock,
      *BitBtnItemCopy, *BitBtnOK, *BitBtnCancel;
  QMenuBar *MainMenu;
  QMenu *PopupMenu;

  // A command in the main menu, the popup menu, the tool bar and, for most, a button.
  struct TCommand {
    QAction *Menu = nullptr, *Popup = nullptr, *Tool = nullptr;
    QPushButton *Button = nullptr;
  };
  TCommand CmdOK, CmdGrpUp, CmdCancel, CmdCardAdd, CmdGrpAdd, CmdItemEdit, CmdItemDel,
      CmdItemUnlock, CmdItemCopy;

  TMainView *View;
  TGrpComboBox *Chooser;

  void ButtonsUpdate(int ListTag) override;
  void ButtonsRefresh(int32_t Kind, bool FromList);
  void CurrentGroupSet();
  void LevelChanged();
  void ItemChosenHandle(int Row, int32_t Kind, const std::string &Code);
  void ToolBarResize();
  // The catalogues raised around the modal list; mrNone when it could not be shown.
  int ListShow(bool ToolBarShown, bool ResultShown, bool EditShown);

  void done(int Result) override;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void CommandMake(TCommand &Command, const char *Name, QMenu *Menu, QPushButton *Button,
                   void (TMainView::*Run)());
};

// The body of Execute: the window for the slot, a list rather than a chooser, opening at the
// root group.
bool RegisterWindowShow(int32_t Index, THeadVarItem &Slot, const std::string &Caption);

} // namespace docs10a
