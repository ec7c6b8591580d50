#pragma once
// The declaration window of the 2009 and 2010 forms: the sender, the form description,
// Sections 1 and 3 as field lists, the Section 2 and tax-calculation sheets as lists of sheets
// each edited in a window of its own, the check and the next period.
#include "forms/envd/common/D060Lists10.h"
#include "framework/ui/LxColLi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPushButton;
class TLxBUse;

namespace kit {
class THost;
}

namespace envd {

// The window of one sheet: its field list, "Сохранить" and "Отменить", and the close question
// after an edit.
class TFormD060Sheet : public TLxFormMain, public fns::TD060Form {
public:
  TFormD060Sheet(QWidget *Owner, std::string Question);
  QWidget *PanelMain;
  QPushButton *BitBtnOK, *BitBtnCancel;
  std::unique_ptr<TD060List> List;
  int SheetNumber = 0;
  bool Changed = false;
  // The caption set, the first row selected, shown modally: the modal result.
  int SheetEditorShow(const std::string &Caption);
  void EditBegun() override;
  void EditEnded() override;

protected:
  void done(int Result) override;
  void reject() override;

private:
  std::string FQuestion;
  bool FEditGoing = false;
};

// What a list of sheets is: its window's list, its columns and captions, and what runs after
// a sheet was added, edited or deleted.
struct TD060SheetsKind {
  std::string AddCaption, EditCaption, Question;
  std::function<std::unique_ptr<TD060List>(TFormD060Sheet &Window)> ListMake;
  std::function<void(TD060List &List, int Sheet, TLxBInfo &Record)> Load, Save;
  // The line's cells 2, 3 and 4 from the sheet's list.
  std::function<std::vector<std::string>(TD060List &List)> Cells;
  std::vector<TLxColLiColumn> Columns;
  // Before a new sheet shows (none: nothing), after Save closed it (the first-month warning).
  std::function<void(TD060List &List)> Prepare = {}, Saved = {};
  std::function<void()> Changed = {};
};

// A list of sheets, one line a sheet; the sheets' values live in their windows until the
// declaration is saved.
class TD060Sheets : public TLxColLi {
public:
  TD060Sheets(QWidget *Panel, TFormD060Of2010 &Form, TD060SheetsKind Kind);
  TFormD060Of2010 &Form;
  TD060SheetsKind Kind;
  std::vector<std::unique_ptr<TFormD060Sheet>> Sheets;

  int Count() const { return int(Sheets.size()); }
  TD060List &ListOf(int Sheet) { return *Sheets[size_t(Sheet)]->List; }
  // A new sheet at the end with the defaults of an empty record.
  TFormD060Sheet &SheetAppend();
  void SheetRemove(int Number);
  void SheetsClear();
  // The lines again from the sheets, the last one selected.
  void LinesRebuild();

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

class TFormD060Of2010 : public fns::TOlderDeclEdit {
public:
  TFormD060Of2010(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                  const TD060Of2010Edition &Edition);
  ~TFormD060Of2010() override;

  const TD060Of2010Edition &Edition;
  std::string Guid;
  std::unique_ptr<TEFColLi_D060_F> ListF;
  std::unique_ptr<TEFColLi_D060_0> List0;
  std::unique_ptr<TEFColLi_D060_1> List1;
  std::unique_ptr<TD060Sheets> Part2;
  std::unique_ptr<TEFColLi_D060_3> List3;
  std::unique_ptr<TD060Sheets> Tax;
  QPushButton *BitBtnPart2Add, *BitBtnPart2Edit, *BitBtnPart2Del;
  QPushButton *BitBtnTaxAdd, *BitBtnTaxEdit, *BitBtnTaxDel;
  QPushButton *BitBtnPeriod = nullptr;

  TEFColLi_D060_2 &Sheet2(int Sheet);
  TEFColLi_D060_T1 &SheetT(int Sheet);

  void ListsLoad(TLxBInfo &Record);
  void ListsSave(TLxBInfo &Record);
  // Row 14 of every Section 2 sheet := Month and its reaction (the quarter's months).
  void SheetsFirstMonthSet(int Month);
  void Section3TotalsFromSection2();
  void TaxSheetsRebuild();
  bool CheckDeclaration();
  void NextPeriod();
  void ButtonsUpdate(int Kind);

private:
  bool Fails(QWidget *Page, TLxColLi *List, int Row, const std::string &Text, bool Question);
};

// The window of the 2009 and 2010 forms over the host's opened record.
bool D060Of2010Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TD060Of2010Edition &Edition);

} // namespace envd
