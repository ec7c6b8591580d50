#pragma once
// The lists of sheets of the older imputed-tax declarations (Section 2 and the tax
// calculation): one line a sheet, each sheet edited in a window of its own that holds its
// field lists, one list or one a tab.
#include "forms/fns/common/OlderDeclEdit.h"
#include "framework/ui/LxColLi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QBoxLayout;
class QPushButton;
class QTabWidget;
class TLxBInfo;

namespace envd {

// The window of one sheet: its field lists, "Сохранить" and "Отменить", and the close question
// after an edit.
class TFormD060Sheet : public TLxFormMain, public fns::TD060Form {
public:
  // Tabs: the captions of the pages the lists go on, one a list; none, one list on PanelMain.
  TFormD060Sheet(QWidget *Owner, std::string Question, const std::vector<std::string> &Tabs = {});
  QWidget *PanelMain;
  // PanelMain, or the tabs' panels.
  std::vector<QWidget *> Panels;
  QTabWidget *PageControl1 = nullptr;
  QPushButton *BitBtnOK, *BitBtnCancel;
  // The bottom bar; a kind's own buttons go before its stretch.
  QWidget *PanelButtons;
  QBoxLayout *BottomBar;
  // The sheet's lists, one a panel; List is the first.
  std::unique_ptr<fns::TEFColLi_D060> List, List2;
  int SheetNumber = 0;
  bool Changed = false;
  // The caption set, each list's first row selected, shown modally: the modal result.
  int SheetEditorShow(const std::string &Caption);
  // The bar's buttons moved behind the lists in the Tab order, in the bar's order.
  void BarTabLast();
  void EditBegun() override;
  void EditEnded() override;

protected:
  void done(int Result) override;
  void reject() override;
  void closeEvent(QCloseEvent *Event) override;
  void showEvent(QShowEvent *Event) override;
  bool event(QEvent *Event) override;

private:
  // The window's activation: the first tab shown and its first list focused.
  void FormActivate();
  std::string FQuestion;
  bool FEditGoing = false;
};

// What a list of sheets is: its window's tabs and lists, its columns and captions, and what
// runs after a sheet was added, edited or deleted.
struct TD060SheetsKind {
  std::string AddCaption = {}, EditCaption = {}, Question = {};
  std::vector<std::string> Tabs = {};
  // The window's lists made on its panels.
  std::function<void(TFormD060Sheet &Window)> ListMake = {};
  std::function<void(TFormD060Sheet &Window, int Sheet, TLxBInfo &Record)> Load = {}, Save = {};
  // The line's cells 2, 3 and 4 from the sheet.
  std::function<std::vector<std::string>(TFormD060Sheet &Window)> Cells = {};
  std::vector<TLxColLiColumn> Columns = {};
  // Before a new sheet shows (none: nothing), after Save closed it.
  std::function<void(TFormD060Sheet &Window)> Prepare = {}, Saved = {};
  std::function<void()> Changed = {};
  // The selection moved: the buttons follow.
  std::function<void()> Selected = {};
};

// A list of sheets, one line a sheet; the sheets' values live in their windows until the
// declaration is saved.
class TD060Sheets : public TLxColLi {
public:
  TD060Sheets(QWidget *Panel, fns::TOlderDeclEdit &Form, TD060SheetsKind Kind);
  fns::TOlderDeclEdit &Form;
  TD060SheetsKind Kind;
  std::vector<std::unique_ptr<TFormD060Sheet>> Sheets;

  int Count() const { return int(Sheets.size()); }
  TFormD060Sheet &Sheet(int Number) { return *Sheets[size_t(Number)]; }
  fns::TEFColLi_D060 &ListOf(int Number) { return *Sheets[size_t(Number)]->List; }
  // A new sheet at the end with the defaults of an empty record.
  TFormD060Sheet &SheetAppend();
  void SheetRemove(int Number);
  void SheetsClear();
  // The lines again from the sheets, the last one selected.
  void LinesRebuild();
  // "Ожидайте..." over the list while its columns are set.
  void ColumnsDefine();

  bool AddAllowed() const { return true; }
  bool EditAllowed();
  bool DeleteAllowed();
  void SheetAdd();
  void SheetEdit();
  void SheetDelete();
  // The selected line's sheet, -1 for none.
  int SheetSelected();

  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
  void SelectionChange(TLxColLi *Sender) override;

private:
  int FKeyBusy = 0;
};

// A column of a sheet list and of the declaration's lists.
TLxColLiColumn D060Column(const char *Header, int Width, TLxTotalMode Total = TLxTotalMode::None);
// The three buttons of a sheet list on a bar right of it on its tab.
void D060SheetButtons(QWidget *Page, const char *Add, const char *Edit, const char *Del,
                      const char *What, QPushButton *&AddBtn, QPushButton *&EditBtn,
                      QPushButton *&DelBtn);

} // namespace envd
