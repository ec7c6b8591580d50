#pragma once
// One student of section 5: the names, the two certificates and the payments to the student.
#include "forms/pfr/common/PfrRowDialog.h"

namespace pfr {

extern const TPfrRowEdition Razdel5Edition2015;

class TFormRazdel5 : public TFormPfrRow {
public:
  // Numbers: the plug-in's reading and writing of the payments.
  explicit TFormRazdel5(const TPfrNumbers &Numbers, const TPfrRowEdition &Edition = Razdel5Edition2015);
  const TPfrNumbers Numbers;
  bool ValuesCheck() override;
  // "<": the total since the start of the period from the previous period and the months.
  void ButtonCalcClick();

protected:
  void Prepare() override;
};

} // namespace pfr
