#pragma once
// The window of one rate section: the rate from the rates book, the income and deduction
// lines with their editor, the notifications of the tax office, and the sums and taxes, each
// shown as computed beside the value the certificate carries. The window edits a copy of the
// section; the caller takes it back on "Принять". Once the section holds data it can only be
// accepted: its changes are dropped by cancelling the whole certificate.
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TLxMaster;

namespace ndfl2 {

class THeadVarNdfl2;
class TI050Use;

// The editor of one line: month, income code and sum, deduction code and sum. The report
// parameters keep one remembered line for all sections.
class TFormP050JPDJ : public TLxFormMain {
public:
  TFormP050JPDJ(const TCodeBooks &Books, TI050Use &Params, QWidget *Owner = nullptr);
  ~TFormP050JPDJ() override;
  void LineSet(const TSectionLine &Line);
  TSectionLine Line() const;
  // Mode 1 adds a line, 2 edits one. Shown modally until the line passes its rules or the
  // user cancels.
  bool Execute(const std::string &Caption, int Mode, const std::string &Rate);
  bool ValuesCheck();
  void ButtonProClick();
  void ButtonDedClick();
  // The remembered line: saved into the parameters file, restored from what they hold.
  void BitBtnSaveClick();
  void BitBtnLoadClick();

  QComboBox *ComboBoxMonth;
  QLineEdit *EditPro, *EditProSum, *EditDed, *EditDedSum;
  QPlainTextEdit *EditProInfo, *EditDedInfo;
  QPushButton *ButtonPro, *ButtonDed, *BitBtnLoad, *BitBtnSave, *BitBtnOK, *BitBtnCancel;
  QLabel *LabelProSum;
  // The edition's rules of a line.
  const TLineRules *Rules = &LineRulesHead;

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;
  void showEvent(QShowEvent *Event) override;

private:
  void MonthChange();
  void ProExit();
  void DedExit();
  const TCodeBooks &Books;
  TI050Use &Params;
  std::string Rate;
};

class TFormStavka;

// The rates book's chooser at Date opened on Code: true with the chosen code in Code. A
// changed rate of a section that holds lines is told once (Apply runs before the box).
bool RateBookChoose(THeadVarNdfl2 &Globals, const std::string &Date, std::string &Code,
                    bool HasLines, const std::function<void()> &Apply);
// The same over the System folder's IncomTax.mod in TFormDTax (the 2005 and 2006 forms), the
// picker owned by Owner.
bool RateSystemChoose(THeadVarNdfl2 &Globals, const std::string &Date, std::string &Code,
                      bool HasLines, const std::function<void()> &Apply, QWidget *Owner);

// The property notice's three fields in a group box: the rows (caption, edit name) in their
// order, the date's weekday beside it, each field in capitals where Upper; Changed hears every
// change.
struct TNoticeFields {
  QLineEdit *Num = nullptr, *Date = nullptr, *FNS = nullptr;
  QLabel *DateInfo = nullptr;
};
QWidget *NoticeFieldsMake(QWidget *Parent,
                          std::initializer_list<std::pair<const char *, const char *>> Rows,
                          TNoticeFields &Fields, bool Upper,
                          const std::function<void()> &Changed = {});

// The name and remark of a rate code in the rates book at Date (YYYYMMDD); both empty when the
// book lacks the code or the module is missing.
void RateBookNames(THeadVarNdfl2 &Globals, const std::string &Date, const std::string &Code,
                   std::string &Name, std::string &Remark);

class TP050JPDLines;

// The lines of a section in their list: the month (sorted by at first, with the row count
// below), the income code and sum, the deduction code and sum (with their totals). Its keys,
// like the buttons beside it, add, edit and delete lines through the line editor.
class TP050JPDColLi : public TLxColLi {
public:
  TP050JPDColLi(QWidget *Panel, TP050JPDLines &Lines);
  void ColumnsDefine();
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
  void SelectionChange(TLxColLi *Sender) override;
  void ItemAdd();
  void ItemEdit();
  void ItemDelete();
  bool AddAllowed() const { return true; }
  bool EditAllowed();
  bool DeleteAllowed() { return EditAllowed(); }

private:
  TP050JPDLines &Owner;
  int KeyDepth = 0; // a command runs: further keys wait
};

// The lines of one rate as a window holds them: their list on a panel, the names of the
// selected line's codes in a memo, and the commands on them (a line added, edited or deleted
// through the line editor, the twelve months at once from the grid, the remembered lines
// restored, appended and remembered anew, lines of one month and codes joined). The section
// window and the one-rate editor's page each hold one over their own lines.
class TP050JPDLines {
public:
  struct THooks {
    // The code books and the rate letter the lines are of, as the window holds them now.
    std::function<const TCodeBooks &()> Books;
    std::function<std::string()> Rate;
    // The lines changed (the sums follow); the selection moved (the buttons follow).
    std::function<void()> Changed, Selected;
  };
  TP050JPDLines(QWidget *Panel, QPlainTextEdit *Memo, TI050Use &Params,
                std::vector<TSectionLine> &Data, THooks Hooks);
  ~TP050JPDLines();

  // The list again from the lines.
  void Fill();
  // The line of Row in the line editor, or a new one for -1.
  void Run(int Row);
  void Delete();
  void MemoShow();
  // While set, MemoShow waits: a fill that a selection follows shows the memo once, after it.
  bool MemoHeld = false;
  // The rate letter is needed by the remembered lines and the grid.
  bool RateNeeded();
  void AddMonth();
  void Save();
  void Load();
  void LoadAdd();
  void Join();

  std::unique_ptr<TP050JPDColLi> List;
  const TLineRules *Rules = &LineRulesHead;
  THooks Hooks;

private:
  void RememberedAppend();
  QWidget *Window() const;
  QPlainTextEdit *Memo;
  TI050Use &Params;
  std::vector<TSectionLine> &Data;
};

// What an edition's section window, or its card's pages of one rate, hold: the values it leaves
// out (no row at all, so never stored), and the property notice as three fields of the section
// (its number, date and tax office) on the sums page in place of the list of notices.
struct TStavkaRow {
  std::vector<std::string> Omitted;
  bool NoticeFields;
  // The rate chosen among the System folder's IncomTax.mod in TFormDTax, its percent the
  // book's TAXVAL ("?" for a letter it lacks), no remark (the 2005 and 2006 forms).
  bool SystemRates;
  // The taxes of past years' income and the tax passed for collection shown among the taxes
  // of a card of one rate and counted into its debts (the 2005 and 2006 forms); otherwise
  // kept unseen and counting for nothing.
  bool PastTaxes;
  // Captions worded otherwise (by key), and the keys laid out first in their order.
  std::vector<std::pair<std::string, std::string>> Captions;
  std::vector<std::string> Order;
  // The taxpayer's debt and the overpayment (НД+, НД-) shown only as derived from the taxes,
  // read-only, without a computed twin (the 2013 form).
  bool BalanceDerived;
  // The sums' edits hint "Сумма расчетная" and "Сумма фактическая".
  bool SumHints;
  // The keys that move on as Tab does ("+" also from page to page).
  const char *MoveKeys;
  // Hints of the lines page's controls, by name (the pages of a card of one rate).
  std::vector<std::pair<std::string, std::string>> PageHints;
  // The taxes of a card of one rate stand in a group box without a caption (else on the
  // page itself).
  bool TaxesBoxed;
  // The dividends warning under the sums and the tax balance's warnings under the taxes, each
  // in a read-only memo (the 2017 form); without them the two pages hold their values alone.
  bool NoteMemos;
  // The property notice's fields keep their text in capitals.
  bool NoticeUpper;
  // The rate's percent shown, and kept, in capitals (the 2013 form).
  bool RateUpper;
  // Under the sign of tax that could not be withheld, "*" in the withheld and transferred taxes
  // is dropped and the focus stays (else it moves on as "+").
  bool BarredStarStays;
  // Under that sign the withheld and transferred taxes alone are greyed, and read-only (the
  // 2013 form); otherwise the overpayment is greyed with them and all three stay editable.
  bool BarredReadOnly;
  // The 2017 form's moves: "+" in the rate's row goes to the lines list and in the list to the
  // sums page, and "*" outside the sum and tax edits jumps where "+" would. Otherwise those two
  // go on to the next control in tab order, and "*" acts in the sum and tax edits alone.
  bool HeadJumps;
  // The debts derived from the taxes (НД+, НД-) stand grey, as the computed edits do; else
  // they are read-only on the face of an edit.
  bool DebtsGrey;

  bool Omits(const std::string &Key) const;
};
extern const TStavkaRow StavkaHead, Stavka2013, Stavka2005;

class TFormStavka : public TLxFormMain {
public:
  // Year: the document's year, whose 1 January dates the books; Sign: the certificate's sign.
  // Params keep the remembered lines.
  TFormStavka(THeadVarNdfl2 &Globals, TI050Use &Params, const std::string &Year, int Sign,
              QWidget *Owner = nullptr, const TStavkaRow &Row = StavkaHead);
  ~TFormStavka() override;

  void SectionSet(const TSection &Section);
  const TSection &Section() const { return FSection; }
  bool Execute();

  // The rate from the rates book by its code: its name and remark.
  void RateApply();
  void ButtonPDTaxClick();
  // Lines of the twelve months at once, from the grid.
  void BitBtnPDAddMonthClick();
  // The remembered lines of the section's rate: remembered anew, put in place of the
  // section's lines, appended to them.
  void BitBtnPDSaveClick();
  void BitBtnPDLoadClick();
  void BitBtnPDLoadAddClick();
  // Lines of one month and the same codes become one line with their sums.
  void BitBtnPDJoinClick();
  // The computed values again, after any change of the lines or the entered values.
  void Recount();
  const TSectionComputed &Computed() const { return FComputed; }
  // The sign of the certificate: as the tax agent (1, its successor 3) the withheld,
  // transferred and over-withheld taxes are typed; as the agent that could not withhold
  // (2, its successor 4) they are zero.
  void TaxInputModeSet(int Sign);
  int TaxInputMode() const { return FTaxInputMode; }
  // A section holding data forbids Cancel for good: Esc presses "Принять", and the window's
  // frame refuses to close it with a notice.
  void CancelStateUpdate();
  bool CancelForbidden() const { return FCancelForbidden; }
  // From the last control of a page to the first of the next; true when it moved.
  bool PageJump(QWidget *Focus);

  QTabWidget *PageControl1;
  QLineEdit *EditPDTax, *EditPDTaxRem;
  QPlainTextEdit *MemoPD, *MemoSum = nullptr, *MemoTax = nullptr;
  QPushButton *ButtonPDTax, *BitBtnPDLoad, *BitBtnPDAddMonth, *BitBtnPDLoadAdd, *BitBtnPDAdd,
      *BitBtnPDEdit, *BitBtnPDDel, *BitBtnPDJoin, *BitBtnPDSave, *BitBtnOK, *BitBtnCancel;
  std::unique_ptr<TP050JPDLines> PD;
  TP050JPDColLi *Lines;
  std::unique_ptr<TLxMaster> Notices;
  // The property notice's fields, where the edition keeps them.
  QLineEdit *EditRightNum = nullptr, *EditRightDate = nullptr, *EditRightFNS = nullptr;
  QLabel *LabelRightDateInfo = nullptr;
  // The code books: the reference books module's, or the System folder's of the edition
  // that keeps its rates there.
  std::unique_ptr<TCodeBooks> BooksOwn;
  const TCodeBooks &Books;
  // The rules of its lines' editor and the chain of its computed values.
  void LineRulesSet(const TLineRules &Rules);
  const TRecountChain *Chain = &RecountHead;

  // The edit of an entered value by its key, and its computed twin (none for the advance).
  QLineEdit *Entered(const std::string &Key) const;
  QLineEdit *ComputedEdit(const std::string &Key) const;

  // The line buttons follow what the lines list allows.
  void ButtonsUpdate(int ListTag) override;

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;
  void reject() override;

private:
  void ValuesFromEdits();
  void NoticesFill();
  void NoticeRun(int Row);
  // The notices are kept in the order the list shows them.
  void NoticesInShownOrder();
  // The lines likewise: the card keeps them in the order the list shows them, the section
  // beside it the order of the list's rows.
  void LinesInShownOrder();
  void CancelForbid();
  // "*" in an entered value: its computed twin copied in; false for a control that is none.
  bool ComputedCopy(QWidget *Control);

  THeadVarNdfl2 &Globals;
  TI050Use &Params;
  const TStavkaRow &Row;
  std::string Date;
  int FTaxInputMode = 1;
  TSection FSection;
  TSectionComputed FComputed;
  std::vector<std::pair<std::string, QLineEdit *>> FEntered, FComputedEdits, FDerived;
  bool FFilling = false;
  bool FCancelForbidden = false;
};

} // namespace ndfl2
