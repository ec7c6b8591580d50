#pragma once
// The catalogue window every catalogue shows (organisations, kinds, the documents register):
// a list window over the cards and groups of one group of a card file, with the group chooser
// in the tool bar and the commands choose, level up, add, add group, edit, delete and unlock.
// A catalogue brings its list view (a TCatView with its columns and rows) and adds what is
// its own through the list window's hooks.
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxListWindow.h"

#include <cstdint>
#include <string>

class QFrame;
class TGrpComboBox;
class TLxBase;
class TLxBUseIt;

// The list of a catalogue window: column 0 the kind letter (shown as a picture), column 1
// the lock letter, column 2 the name.
class TCatView : public TLxBVisIt {
public:
  explicit TCatView(QWidget *Panel);

  // Cards may be chosen (groups always are).
  bool Choose = true;
  // The group whose items are listed.
  std::string CurrentGroup;

  // The kind and lock letters of a row.
  static const std::string LetterCard, LetterGroup;
  // "И" when the record holds an edit lock, else "З" when it is busy, else a blank.
  static std::string LockLetter(TLxBase &Record);
  // The record names the current group among its groups; one that names none is listed in
  // every group when Unfiled says so.
  bool InCurrentGroup(TLxBase &Record, bool Unfiled) const;

  // A column sorted by a click on its header, with the catalogue's sort pictures.
  static TLxColLiColumn Sortable(TLxColLiColumn Column);
  // Columns 0 and 2 of every catalogue list: the kind, shown as its picture and counted in the
  // totals header, and the name.
  static TLxColLiColumn KindColumn();
  static TLxColLiColumn NameColumn();

  // Column 0 shows the picture of the kind and lock.
  void CellImageGet(int Col, int Row, int &Image) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxDblClick() override;
  bool ChooseAllowed(int32_t Kind) override;

  // The commands on the selected item, or on a new one; each that succeeds leaves its item's
  // kind and code in the window's Kind and Code.
  virtual void ChooseRun();
  virtual void CardAddRun();
  virtual void GroupAddRun();
  virtual void EditRun();
  virtual void DeleteRun();
  virtual void UnlockRun();

protected:
  void ItemLeave(int32_t Kind, const std::string &Code);
};

// What each catalogue's window decides for itself; no value is taken for granted.
struct TCatWindowRules {
  // ListPrepare's check of the card file: full (header, held file, system records) or
  // only that it exists.
  bool StoreCheckFull;
  // The right-hand buttons show the commands' texts as their captions, not only as hints
  // (the group add button keeps its one word, Да its first word unless this is set).
  bool ButtonsTakeTexts;
  // The add commands' menu items vanish while disabled, as the item commands' do.
  bool AddItemsHide;
  // The quick search names what it looks for: its label "Поиск по наименованию" and hints on
  // its panel and edit; off, it keeps the column list's own label and gives no hints.
  bool SearchNamed;
};

class TCatWindow : public TLxListWindow {
  Q_OBJECT
public:
  explicit TCatWindow(const TCatWindowRules &Rules, QWidget *Owner = nullptr);
  ~TCatWindow() override;

  QFrame *PanelItemGroup;
  QPushButton *BitBtnCardAdd, *BitBtnGrpAdd, *BitBtnItemEdit, *BitBtnItemDel, *BitBtnItemUnlock;
  TLxListCommand CmdGrpUp, CmdCardAdd, CmdGrpAdd, CmdItemEdit, CmdItemDel, CmdItemUnlock;
  TGrpComboBox *Chooser;
  // The card store (not owned); the chooser reads its groups from it.
  TLxBUseIt *Store = nullptr;
  // The list, made on PanelMain by the catalogue; set once by CatViewSet.
  TCatView *CatView = nullptr;
  const TCatWindowRules WindowRules;

  void StoreSet(TLxBUseIt *Use);
  // Takes the catalogue's list: its pictures, columns and quick search on the name.
  void CatViewSet(TCatView *View);

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  // CommandSet, and the text as the button's caption where the window's buttons take texts.
  void CommandShow(TLxListCommand &Command, bool On, const std::string &Text, bool Hide,
                   bool FromList);
  void OKRun() override;
  // A group opens in the chooser; a card closes the window with OK.
  void ItemChosenHandle(int Row, int32_t Kind, const std::string &Code) override;
  // The card file usable, its index checked, the chooser's levels rebuilt, the list loaded
  // and the row of Kind and Code selected.
  bool ListPrepare() override;

  void CurrentGroupSet();
  // The list of the level chosen, with the group just left selected, or the same item when
  // the group stayed.
  void LevelChanged();
  // Choose on, every part shown; true when closed with OK.
  bool ChooseShow();
  // The road of ExecuteCard: the caption (empty: the store's plural name), the chooser on
  // the reference's group path and its card selected; on a choice Ref names the chosen card
  // through the levels shown.
  bool RefChoose(const std::string &Caption, std::string &Ref);

protected:
  void changeEvent(QEvent *Event) override;
};
