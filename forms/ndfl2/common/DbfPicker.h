#pragma once
// The picker of one row of a reference table in DBF form: the rows in a column list, a quick
// search by the first letters of the name, the chosen row's code handed back through the table
// object, and a timer that reloads the list when the file changes on disk. The code pickers
// derive from both classes and supply the table, the columns and the row filter.
#include "forms/common/DbfUse.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"

#include <QPixmap>
#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QPushButton;
class QTimer;

namespace ndfl2 {

class TFormDBF_;

// A text column of a picker's list sized by its share of the width, sortable by a header click
// and, with Sorted, sorted ascending at first.
TLxColLiColumn DbfTextColumn(int Weight, const char *Header, bool Sorted = true);
// The same sized by the width of Sample.
TLxColLiColumn DbfSampledColumn(const std::string &Sample, const char *Header, bool Sorted);

class TDBF_View : public TLxColLi {
public:
  explicit TDBF_View(QWidget *Panel);
  ~TDBF_View() override;

  int KeyLock = 0;
  // Set while the table is scanned into the list.
  bool Loading = false;
  // The table shown; its owner frees it.
  TDBF_Use *Table = nullptr;
  // The code of every row, in the order the rows were added.
  std::vector<std::string> Codes;
  QTimer *Timer;
  bool ShowAll = false, AllByRate = false;
  // The window whose choice the list makes, when it has one.
  TFormDBF_ *Form = nullptr;

  virtual void ColumnsDefine();
  // Every row again from the table; "Ожидайте..." meanwhile when ShowWait.
  virtual void ListLoad(bool ShowWait);
  // The list reloaded when the table file changed since its last scan, the chosen row and the
  // scroll position kept.
  virtual void TimerTick();
  virtual bool SelectionExists();
  // The selected row's code into the table object, and the window closed with the choice.
  virtual void RowChoose();
  // One live record of the scan: here a row of its CODE and NAME.
  virtual void RecordLoad(TRERuve &Record);
  // A character typed elsewhere in the window, as typed into the list: it opens the quick
  // search unless the search's filter drops it. True when it was taken.
  bool SearchTyped(char Key);
  // The row of Code; -1 when no row has it.
  int RowOfCode(const std::string &Code) const;

  void CellImageGet(int Col, int Row, int &Image) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxDblClick() override;
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
  void SelectionChange(TLxColLi *Sender) override;
};

class TFormDBF_ : public TLxFormMain {
public:
  explicit TFormDBF_(QWidget *Owner = nullptr);
  ~TFormDBF_() override;

  // Shows the window modally: 1 when a row was chosen (its code in the table object's
  // ChosenCode), 2 when the user cancelled.
  int Execute(const std::string &Caption, const std::string &ListHint, const std::string &OKHint,
              const std::string &CancelHint);

  QFrame *PanelMain;
  QWidget *PanelResult;
  QPushButton *BitBtnOK, *BitBtnCancel;
  QCheckBox *CheckBoxAll, *CheckBoxStav;

  void ButtonsUpdate(int ListTag) override;
  // While the list loads: the question whether to stop the scan; else the window closes.
  void BitBtnCancelClick();
  // The timer stops with the window.
  void done(int Result) override;
  TDBF_View *ListView() const { return List.get(); }

protected:
  // A descendant's list on PanelMain and its table object, handed in once at its creation.
  void ListSet(std::unique_ptr<TDBF_View> View, std::unique_ptr<TDBF_Use> Object);
  // The list loaded, the chosen code's row selected, the timer on.
  virtual void FormActivate();
  // Esc is the cancel button.
  void reject() override;
  // Shown: the list loaded as it opens.
  void setVisible(bool Visible) override;
  // On the screen's middle, not over the window that opened it.
  void showEvent(QShowEvent *Event) override;
  // A character typed on a button or a switch opens the quick search as in the list.
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;

private:
  std::unique_ptr<TDBF_Use> Object;
  std::unique_ptr<TDBF_View> List;
  std::array<QPixmap, 5> Pictures;
};

} // namespace ndfl2
