#pragma once
// The kinds window of both generations, always a chooser: the kind cards and groups of one group of
// the card file with the group chooser above them, the official name and the comment of the
// selected kind beneath, the commands add, add group, edit, delete and unlock, and the copy of
// a kind card into a card file of its own.
#include "catalogues/kinds/common/MainJob.h"
#include "catalogues/orgs/common/Groups.h"
#include "framework/ui/LxBVisIt.h"

#include <cstdint>
#include <string>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace kinds {

class TMainUse;

class TMainView : public TLxBVisIt {
public:
  TMainView(QWidget *Panel, int32_t Clone, TMainUse *Store, bool Older = false);
  ~TMainView() override;

  int32_t Clone;
  // The older generation: no period columns, and its own reduced card editor.
  const bool Older;
  // Where the editor's module pickers start, and the caller's icon as a PNG.
  std::string PathApp, IconPng;
  bool Choose = true;       // cards may be chosen
  std::string CurrentGroup; // the group whose items are listed
  TMainJob MainJob;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxDblClick() override;
  bool ChooseAllowed(int32_t Kind) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;

  // The choose command, bound by the window.
  std::function<void()> OnChooseRun;
};

class TFormMain : public TLxFormMain {
  Q_OBJECT
public:
  // Older: the older generation's window, without the official name strip and the copy of a
  // card into a file.
  TFormMain(int32_t Clone, TMainUse *Store, bool Older = false);
  ~TFormMain() override;

  TMainUse *Use;
  TMainView *View;
  TGrpComboBox *GrpComboBox;
  QToolBar *ToolBar;
  QFrame *PanelItemGroup, *PanelMain, *PanelEdit, *PanelResult;
  QPlainTextEdit *MemoTitle, *MemoRem;
  QPushButton *BitBtnCardAdd, *BitBtnGrpAdd, *BitBtnItemEdit, *BitBtnItemDel, *BitBtnItemUnlock;
  QPushButton *BitBtnCardToFile, *BitBtnOK, *BitBtnCancel;
  QMenu *PopupMenu;

  // A command in the menu, the list's popup menu, the tool bar and, for most, a button.
  struct TCommand {
    QAction *Menu = nullptr, *Popup = nullptr, *Tool = nullptr;
    QPushButton *Button = nullptr;
  };
  TCommand CmdOK, CmdGrpUp, CmdCancel, CmdCardAdd, CmdGrpAdd, CmdItemEdit, CmdItemDel,
      CmdItemUnlock;

  void ButtonsUpdate(int ListTag) override;
  void ButtonsRefresh(int32_t Kind, bool Focused);
  void CurrentGroupSet();
  void LevelChanged();
  void ItemChosenHandle(int32_t Kind, const std::string &Code);
  void ChooseRun();
  void CardAddRun();
  void GroupAddRun();
  void EditRun();
  void DeleteRun();
  void UnlockRun();
  void BitBtnCardToFileClick();
  int ListShow(bool ToolBarShown, bool ResultShown, bool EditShown);
  bool ChooseShow();

protected:
  void showEvent(QShowEvent *event) override;
  void done(int Result) override;

private:
  void CommandMake(TCommand &Command, const char *Name, QMenu *Menu, QPushButton *Button,
                   void (TFormMain::*Handler)());
  // The selected row's kind and code; -1 and empty when none is selected.
  int32_t SelectedKind(std::string &Code);
  void MemosShow(int32_t Kind, const std::string &Code);
  bool FShown = false;
};

// The body of ExecuteCard: the window as a chooser on the reference's group and card, which
// becomes the chosen card's reference on true.
// PathApp: where the editor's module pickers start; IconPng: the caller's icon, empty for none.
bool CardChoose(int32_t Clone, TMainUse &Store, const std::string &PathApp,
                const std::string &IconPng, const std::string &Caption, std::string &Ref,
                bool Older = false);

} // namespace kinds
