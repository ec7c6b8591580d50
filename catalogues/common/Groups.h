#pragma once
// Groups of a catalogue: the chooser of the group level shown above a catalogue's list, and
// the panel on which an editor lists the groups its item belongs to. Group records carry their
// code in Г and their parents in П; every group hangs under the root group " ".
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QRect;
class TLxBase;
class TLxBUseIt;

// Walks the records after the system records of the store's file, each read with the named
// fields (only their first values when FirstOnly); Visit answers false to stop. False when the
// file is missing or cannot be held.
bool StoreWalk(TLxBUseIt &Store, const std::vector<std::string> &Names, bool FirstOnly,
               const std::function<bool(TLxBase &)> &Visit);
// The group and every group that lies inside it, however deep: what may not become its parent.
std::set<std::string> GroupAndInside(TLxBUseIt &Store, const std::string &Code);

class TGrpComboBox {
public:
  explicit TGrpComboBox(QWidget *Panel);
  ~TGrpComboBox();
  TGrpComboBox(const TGrpComboBox &) = delete;
  TGrpComboBox &operator=(const TGrpComboBox &) = delete;

  int DropCount = 0;
  int ClickCount = 0;
  std::function<void(TGrpComboBox *Sender)> OnLevelChange;
  std::function<void(TGrpComboBox *Sender)> OnPathChange;
  // Group path of the level shown: the separator, then the group codes.
  std::string Path = "\\";
  TLxImageList Images;
  TLxBUseIt *Store = nullptr;
  QComboBox *ComboBox;

  // One level per element of Path, named from the card file; the last one selected.
  void PathRebuild();
  // Selects the level of the group, appending it below the others when it is not one.
  void GroupEnter(int Image, const std::string &Code, const std::string &Name);
  void LevelUp();
  // Drops the levels below the selected one; Code becomes the group directly below it
  // (unchanged when nothing was cut).
  void PathCut(std::string &Code);
  int Level() const;

  void DrawItem(QPainter *Canvas, int Index, const QRect &Rect);
  void Click();
  void CloseUp();
  void DropDown();
  void ClickFire();
  void LevelChangeFire();
  void PathChangeFire();

  // The parts of an entry: separator, image, separator, code, separator, name.
  static int EntryImage(const std::string &Entry);
  static std::string EntryCode(const std::string &Entry);
  static std::string EntryName(const std::string &Entry);
  std::string Entry(int Index) const;
};

class TGrpPanel;

class TGrpPanelColLi : public TLxColLi {
public:
  TGrpPanelColLi(QWidget *Panel, TGrpPanel *Owner);
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
  void SelectionChange(TLxColLi *Sender) override;
  void ColumnsDefine();

  TGrpPanel *GrpPanel;
};

class TGrpPanel {
public:
  explicit TGrpPanel(QWidget *Panel);
  ~TGrpPanel();
  TGrpPanel(const TGrpPanel &) = delete;
  TGrpPanel &operator=(const TGrpPanel &) = delete;

  QLabel *LabelTop;
  QFrame *PanelMain, *PanelButton, *PanelSelect;
  QPushButton *BitBtnAdd, *BitBtnDel;
  QComboBox *ComboBoxSelect;
  TGrpPanelColLi *List;
  TLxBUseIt *Store = nullptr;
  int OwnerKind = 0;
  int ItemKind = 1;
  std::string NameKey = "Н";
  // The group whose parents the panel lists (empty for a card or a new group): neither it
  // nor a group inside it is offered, so that no group becomes its own ancestor.
  std::string OwnGroup;

  // The panel's tab stops (the select combo while it is shown, the list, the buttons) right
  // after Before, where the panel stands among its window's controls.
  void TabOrderAfter(QWidget *Before);
  void GroupAddStart();
  void GroupAddChosen();
  void GroupRemove();
  void ComboItemAdd(const std::string &Code, const std::string &Name);
  void ComboDrawItem(QPainter *Canvas, int Index, const QRect &Rect);

  // The rows: column 0 the group code, column 1 its name.
  void RowAdd(const std::string &Code, const std::string &Name);
  int RowCount() const;
  std::string RowCode(int Row) const;
  // The busy mark of a group, changed at once; false (the user was told) when it could not be
  // written, the row then staying as it was.
  bool GroupBusyChange(const std::string &Code, int Delta);

private:
  bool FChoosing = false;
};
