#pragma once
// One register entry of line 501 of section 5: the date and number of the entry in the
// register of youth and children's associations.
#include "forms/pfr/common/PfrRowDialog.h"

namespace pfr {

extern const TPfrRowEdition Razd501Edition2015;

class TFormRazd501 : public TFormPfrRow {
public:
  explicit TFormRazd501(const TPfrRowEdition &Edition = Razd501Edition2015);
  bool ValuesCheck() override;

protected:
  void Prepare() override;
};

} // namespace pfr
