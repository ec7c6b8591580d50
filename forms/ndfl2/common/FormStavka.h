#pragma once
// The window of one rate section: the rate from the rates book, the income and deduction
// lines with their editor, the notifications of the tax office, and the sums and taxes, each
// shown as computed beside the value the certificate carries. The window edits a copy of the
// section; the caller takes it back on "Принять".
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TLxMaster;

namespace ndfl2 {

class THeadVarNdfl2;

// The editor of one line: month, income code and sum, deduction code and sum.
class TFormP050JPDJ : public TLxFormMain {
public:
  TFormP050JPDJ(const TCodeBooks &Books, QWidget *Owner = nullptr);
  void LineSet(const TSectionLine &Line);
  TSectionLine Line() const;
  // Shown modally until the line passes its rules or the user cancels.
  bool Execute(const std::string &Caption, const std::string &Rate);
  bool ValuesCheck();

  QComboBox *ComboBoxMonth;
  QLineEdit *EditPro, *EditProSum, *EditDed, *EditDedSum;
  QPushButton *BitBtnOK, *BitBtnCancel;

private:
  void MonthChange();
  const TCodeBooks &Books;
  std::string Rate;
};

class TFormStavka : public TLxFormMain {
public:
  // Year: the document's year, whose 1 January dates the books.
  TFormStavka(THeadVarNdfl2 &Globals, const std::string &Year, int Sign, QWidget *Owner = nullptr);
  ~TFormStavka() override;

  void SectionSet(const TSection &Section);
  const TSection &Section() const { return FSection; }
  bool Execute();

  // The rate from the rates book by its code: its name and remark.
  void RateApply();
  void ButtonPDTaxClick();
  // Lines of the twelve months at once, from the grid.
  void BitBtnPDAddMonthClick();
  // The computed values again, after any change of the lines or the entered values.
  void Recount();
  const TSectionComputed &Computed() const { return FComputed; }

  QTabWidget *PageControl1;
  QLineEdit *EditPDTax, *EditPDTaxRem;
  QPushButton *ButtonPDTax, *BitBtnOK, *BitBtnCancel;
  std::unique_ptr<TLxMaster> Lines, Notices;
  TRefBooksCodes Books;

  // The edit of an entered value by its key, and its computed twin (none for the advance).
  QLineEdit *Entered(const std::string &Key) const;
  QLineEdit *ComputedEdit(const std::string &Key) const;

private:
  void ValuesFromEdits();
  void LinesFill();
  void NoticesFill();
  void LineRun(int Row);
  void NoticeRun(int Row);

  THeadVarNdfl2 &Globals;
  std::string Date;
  int Sign;
  TSection FSection;
  TSectionComputed FComputed;
  std::vector<std::pair<std::string, QLineEdit *>> FEntered, FComputedEdits;
  QPlainTextEdit *MemoSum, *MemoTax;
  bool FFilling = false;
};

} // namespace ndfl2
