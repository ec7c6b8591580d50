#pragma once
// The cash-register item editor "Запись об экземпляре ККТ": model, place, numbers, the date of
// registration and the sum claimed, at most 18000 roubles; every finding of its check may be
// kept.
#include "forms/envd/common/D060Values.h"
#include "framework/ui/LxForm.h"

#include <array>

class QLabel;
class QLineEdit;

namespace envd {

class TFormKKTitem : public TLxFormMain {
public:
  explicit TFormKKTitem(QWidget *Owner);
  // The row with its date as YYYYMMDD; shown as DD.MM.YYYY.
  void RowSet(const TKktRow &Row);
  // The date back as YYYYMMDD, empty when it is no valid date.
  TKktRow Row() const;
  bool Execute();
  bool Validate();
  void EditsTrim();

  QLineEdit *EditModel, *EditAddr, *EditNumZ, *EditNumR, *EditDateR, *EditSum;
  QLabel *LabelDateRinfo;
};

} // namespace envd
