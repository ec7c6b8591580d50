#pragma once
// One recalculation row of section 4: its basis, the period the contributions were found for
// and the nine recalculated amounts.
#include "forms/pfr/common/PfrRowDialog.h"

namespace pfr {

// The 2015 form's fields; the stored names are the list's (R4_Осн, R4_Код, R4_Г, R4_М, ...).
extern const TPfrRowEdition Razdel4Edition2015;
// The 2014 form's: the grounds 1 to 3.
extern const TPfrRowEdition Razdel4Edition2014;
// The nine amounts, in list order.
extern const std::vector<std::string> Razdel4Amounts;

class TFormRazdel4 : public TFormPfrRow {
public:
  explicit TFormRazdel4(const TPfrRowEdition &Edition = Razdel4Edition2015);
  bool ValuesCheck() override;

protected:
  void Prepare() override;
};

} // namespace pfr
