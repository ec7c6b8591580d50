#pragma once
// The cash-register item editor "Запись об экземпляре ККТ": model, place, numbers, the date of
// registration and the sum claimed, at most 18000 roubles; every finding of its check may be
// kept. The 2018 form adds the parts of the sum used earlier and now, in whole roubles, and
// proposes the part used now within the tax left after the other registers.
#include "forms/envd/common/D060Values.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace envd {

// One rule a register row breaks: its text and the dialog's field to return to.
struct TKktFinding {
  std::string Text;
  const char *Field;
};
// The rules a register row breaks, in the order they are asked; Address includes the rule on
// the address (the dialog's, not the declaration check's), Section4 the 2018 rules on the
// parts used earlier and now.
std::vector<TKktFinding> KktRowFindings(const TKktRow &Row, bool Address, bool Section4);
// What a 2018 row can still take: its sum up to 18000, less the parts used earlier and now.
std::string KktRowLeft(const TKktRow &Row);

class TFormKKTitem : public TLxFormMain {
public:
  explicit TFormKKTitem(QWidget *Owner, bool Section4 = false);
  // The row with its date as YYYYMMDD; shown as DD.MM.YYYY.
  void RowSet(const TKktRow &Row);
  // The date back as YYYYMMDD, empty when it is no valid date.
  TKktRow Row() const;
  bool Execute();
  // The 2018 form: Tax the tax before the cash-register expenses, Others what the other
  // registers use now.
  bool Execute(const std::string &Tax, const std::string &Others);
  bool Validate();
  void EditsTrim();
  void LimitSet(const std::string &Tax, const std::string &Others);
  void ButtonSumCurClick();

  const bool Section4;
  QLineEdit *EditModel, *EditAddr, *EditNumZ, *EditNumR, *EditDateR, *EditSum,
      *EditSumBef = nullptr, *EditSumCur = nullptr;
  QPushButton *ButtonSumCur = nullptr;
  QLabel *LabelDateRinfo, *LabelRemK3 = nullptr;
  std::string Limit = "0";
};

} // namespace envd
