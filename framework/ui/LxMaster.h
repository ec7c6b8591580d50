#pragma once
// The master list: a column list with the buttons "Добавить", "Исправить", "Удалить" at its
// right, for editors that keep a small table of lines of their own. The master owns no data:
// its owner fills the list and answers the buttons through events.
#include "framework/ui/LxColLi.h"

#include <functional>
#include <string>

class QFrame;
class QPushButton;
class TLxMaster;

// The master's list: asks the master for computed cells and hands it the list's keys.
class TLxMasterColLi : public TLxColLi {
public:
  TLxMasterColLi(QWidget *Panel, TLxMaster *Master);
  TLxMaster *Master;

  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
};

class TLxMaster {
public:
  explicit TLxMaster(QWidget *Panel);
  virtual ~TLxMaster();
  TLxMaster(const TLxMaster &) = delete;
  TLxMaster &operator=(const TLxMaster &) = delete;

  QPointer<QFrame> PanelMain;
  QPointer<QFrame> PanelButton;
  QPushButton *BitBtnAdd, *BitBtnEdit, *BitBtnDel;
  TLxMasterColLi *ColLi;

  std::function<void(TLxMaster *Sender)> OnAdd, OnEdit, OnDelete;
  std::function<void(TLxMaster *Sender, TLxColLi *ColLi)> OnFill;
  std::function<void(TLxMaster *Sender, TLxColLi *ColLi, int Col, int Row, std::string &Text)>
      OnCellText;
  // Answers the action of a key: 1 add, 2 edit, 3 delete, anything else none.
  std::function<int(TLxMaster *Sender, int &Key, Qt::KeyboardModifiers Shift)> OnKeyDown;

  void AddCall();
  void EditCall();
  void DeleteCall();
  // OnFill, or the default layout of three columns without rows.
  void FillCall();
  // Owners call it after setting their events and whenever their lines change.
  void Fill();
  void CellTextCall(int Col, int Row, std::string &Text);
  void KeyDownCall(int &Key, Qt::KeyboardModifiers Shift);
};

// The usual keys of a master list: Insert adds, Space edits, Delete deletes, each pressed
// without Shift, Ctrl or Alt and consumed.
void MasterKeysBind(TLxMaster &Master);
// The same keys, taking none while a mouse button is held.
void MasterKeysBindIdleWithMouseButton(TLxMaster &Master);
// The buttons as the selection leaves them: add always, edit and delete only with a row selected.
void MasterButtonsUpdate(TLxMaster &Master);
// The buttons' pictures, for a list whose form gives them: the style's new, detail and trash
// pictures. The master itself leaves its buttons text-only.
void MasterButtonPicturesSet(TLxMaster &Master);
// The same pictures on the three buttons of a list built otherwise.
void MasterButtonPicturesSet(QPushButton *Add, QPushButton *Edit, QPushButton *Del);
// The pictures of a list whose form gives them all: the sort marks (0 ascending, 1 descending),
// the card picture that marks every row (2) and the buttons' pictures.
void MasterPicturesSet(TLxMaster &Master);
