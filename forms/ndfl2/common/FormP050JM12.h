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

class QLineEdit;

namespace ndfl2 {

class TFormP050JM12 : public TLxFormMain {
public:
  explicit TFormP050JM12(const TCodeBooks &Books, QWidget *Owner = nullptr);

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

  QLineEdit *EditPro, *EditDed, *EditFun, *EditProSumResult, *EditDedSumResult;
  std::array<QLineEdit *, 12> EditProSum, EditDedSum;
  QPushButton *BitBtnFunSet, *BitBtnFunAdd, *BitBtnFunMul, *BitBtnOK, *BitBtnCancel;

private:
  void Fun(long double (*Of)(long double Value, long double F));
  const TCodeBooks &Books;
  std::string Rate;
};

} // namespace ndfl2
