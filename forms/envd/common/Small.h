#pragma once
// The Section 1 line dialog "Раздел 1": an OKTMO code and the tax payable there.
#include "forms/envd/common/Section1.h"
#include "framework/ui/LxForm.h"

class QComboBox;
class QLineEdit;

namespace envd {

class TFormSmall : public TLxFormMain {
public:
  explicit TFormSmall(QWidget *Owner);
  void LineSet(const TSection1Line &Line);
  TSection1Line Line() const;
  bool Execute();
  // An OKTMO is needed; one of neither 8 nor 11 characters may be kept.
  bool Validate();

  QComboBox *ComboBoxR1s020k3;
  QLineEdit *EditR1s030k3;
};

} // namespace envd
