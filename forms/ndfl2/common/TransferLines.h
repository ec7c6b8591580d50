#pragma once
// The transfers of a certificate's withheld tax to the budget (the 2005 form): a list of
// lines of OKATO, budget classification code and sum in whole roubles, and the small window
// in which one line is added or corrected. A new line starts from the selected one, else
// from the import parameters' OKATO and the code of the certificate's rate.
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ndfl2 {

class TI050Use;

// The command a list's key asks for: Insert or F2 add, Space or F4 edit, Delete or F8 delete,
// held with Shift, Ctrl or Alt or not; none for any other key.
enum class TListKeyCommand { None, Add, Edit, Delete };
TListKeyCommand ListKeyCommandOf(int Key, Qt::KeyboardModifiers Shift);

struct TTransferLine {
  std::string OKATO, KBK, Sum;
  friend bool operator==(const TTransferLine &, const TTransferLine &) = default;
};

// The budget classification code the import parameters hold for a rate letter ("П", "Д",
// "В", "Б"); empty for any other letter.
std::string TransferKBKOfRate(const TI050Use &Params, const std::string &Rate);

class TFormP050JBTJ : public TLxFormMain {
public:
  TFormP050JBTJ(TI050Use &Params, QWidget *Owner = nullptr);
  ~TFormP050JBTJ() override;

  // Shown modally: true when the line was saved.
  bool Execute(const std::string &Caption, const std::string &DefaultSum);
  // The sum normalised, then OKATO and code required, a zero sum asked about.
  bool InputCheck();
  void BitBtnSaveClick();
  void BitBtnLoadClick();
  void LineSet(const TTransferLine &Line);
  TTransferLine Line() const;

  QLineEdit *EditOKATO, *EditKBK, *EditSum;
  QLabel *LabelOKATOInfo, *LabelKBKInfo;
  QPushButton *BitBtnLoad, *BitBtnSave, *BitBtnOK, *BitBtnCancel;
  std::string DefaultSum;

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;
  void showEvent(QShowEvent *Event) override;

private:
  void LengthsShow();
  TI050Use &Params;
};

// What the list asks of the certificate it belongs to.
struct TTransferOwner {
  std::function<std::string()> RateLetter;  // the certificate's rate letter
  std::function<std::string()> TaxWithheld; // what "*" puts into the sum
  std::function<void()> Changed;            // after each command of the keys
};

class TP050JBTColLi : public TLxColLi {
public:
  TP050JBTColLi(QWidget *Panel, TLxForm *Owner, TI050Use &Params, TTransferOwner Events);
  ~TP050JBTColLi() override;

  void ColumnsDefine();
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
  void SelectionChange(TLxColLi *Sender) override;

  virtual void EntryAdd();
  virtual void EntryEdit();
  virtual void EntryDelete();
  virtual bool EntryAddAllowed() { return true; }
  virtual bool EntryEditAllowed();
  virtual bool EntryDeleteAllowed() { return EntryEditAllowed(); }

  // The lines remembered for the certificate's rate letter in the report parameters (ХП:
  // the letter and the three cells of each), those of the other letters kept; and put in place
  // of the list's lines after the user agrees. Both need a rate letter.
  void Remember();
  void Restore();
  // The lines in display order, and the list filled anew from lines (the first selected).
  std::vector<TTransferLine> Lines();
  void LinesSet(const std::vector<TTransferLine> &Lines);
  TFormP050JBTJ &LineWindow() { return *FWindow; }

private:
  void RowAddOf(const TTransferLine &Line);
  TTransferLine RowLine(int Row) const;
  TLxForm *FOwner;
  TI050Use &FParams;
  TTransferOwner FEvents;
  std::unique_ptr<TFormP050JBTJ> FWindow;
  int KeyDepth = 0;
};

} // namespace ndfl2
