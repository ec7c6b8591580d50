#pragma once
// The twelve months of one recurring income at once: one income code and one deduction code,
// an income and a deduction sum for each month, their totals and the functions that set, add
// to or multiply all income sums. The section window turns each month that holds a sum into
// one line.
#include "forms/ndfl2/common/Recount.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <string>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ndfl2 {

class TI050Use;
struct TLineRules;

// A remembered grid as the report parameters keep it, one per rate: "\" before the rate
// code, then each field followed by "\": the two codes and the income and deduction sums of
// January to December.
std::string GridText(const std::string &Rate, const std::string &IncomeCode,
                     const std::string &DeductionCode, const std::vector<std::string> &Sums);
// The fields of a remembered grid, the rate code first; a text splits at its own first
// character.
std::vector<std::string> GridFields(const std::string &Text);

// The code pickers of a line and of the grid. The income codes of Rate: the chosen one and its
// name into Pro and ProInfo, and a changed code while a deduction is present asks to check it.
bool IncomeCodePick(const TCodeBooks &Books, const std::string &Rate, QLineEdit *Pro,
                    QWidget *ProInfo, const QLineEdit *Ded);
// The deduction codes of Rate whose classes hold a letter of Filter: into Ded and DedInfo.
bool DeductionCodePick(const TCodeBooks &Books, const std::string &Rate, const std::string &Filter,
                       QLineEdit *Ded, QWidget *DedInfo);
// The read-only name of a code: the longest names of the books run past two hundred
// characters, more than one line of any window holds, so the name wraps over Lines lines.
QPlainTextEdit *CodeNameFieldMake(QWidget *Owner, const char *Name, int Lines);
// The classes of the deductions that may go with an income: its reduction attribute, "?"
// (none of them) when it has none.
std::string DeductionFilterOf(const TCodeBooks &Books, const std::string &IncomeCode);

class TFormP050JM12 : public TLxFormMain {
public:
  TFormP050JM12(const TCodeBooks &Books, TI050Use &Params, QWidget *Owner = nullptr);
  ~TFormP050JM12() override;

  bool Execute(const std::string &Caption, const std::string &Rate);
  bool ValuesCheck();
  void TotalsRecalc();
  // The enabled state that follows the codes: no income code, no month sums.
  void ProStateUpdate();
  // Each function works on the twelve income sums with the number of EditFun.
  void FunSet();
  void FunAdd();
  void FunMul();
  // The lines of the months that hold a sum of a present code.
  std::vector<TSectionLine> Lines() const;
  void ButtonProClick();
  void ButtonDedClick();
  // The grid of the rate: remembered after the checks, restored from what the parameters hold.
  void BitBtnSaveClick();
  void BitBtnLoadClick();

  // The edition's rules of lines: its keys.
  const TLineRules *Rules;
  QLineEdit *EditPro, *EditDed, *EditFun, *EditProSumResult, *EditDedSumResult;
  QPlainTextEdit *EditProInfo, *EditDedInfo;
  std::array<QLineEdit *, 12> EditProSum, EditDedSum;
  QGroupBox *GroupBoxFun;
  QPushButton *ButtonPro, *ButtonDed, *BitBtnFunSet, *BitBtnFunAdd, *BitBtnFunMul, *BitBtnLoad,
      *BitBtnSave, *BitBtnOK, *BitBtnCancel;

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;
  void showEvent(QShowEvent *Event) override;

private:
  void Fun(long double (*Of)(long double Value, long double F));
  void DedStateUpdate();
  void CodeExit(bool Income);
  const TCodeBooks &Books;
  TI050Use &Params;
  std::string Rate;
};

} // namespace ndfl2
