#pragma once
// One sheet of section 2.4: a ground code with its 25 rows of the additional tariff, five
// blocks of five rows, one block a class of working conditions.
#include "forms/pfr/common/PfrRowDialog.h"

class QRadioButton;

namespace pfr {

extern const TPfrRowEdition Razdel24Edition2015;
// The 2014 form's: the grounds of the law on labour pensions.
extern const TPfrRowEdition Razdel24Edition2014;
// The sheet's row codes, block by block.
extern const std::vector<std::string> Razdel24RowCodes;
// The name a sheet of this edition gives a row (without its code); empty for none.
std::string Razdel24RowName(const TPfrRowEdition &Edition, const std::string &Row);

class TFormRazdel24 : public TFormPfrRow {
public:
  explicit TFormRazdel24(const TPfrRowEdition &Edition = Razdel24Edition2015);
  bool ValuesCheck() override;
  // Every edit empty, then left: amounts read "0.00", person counts "0".
  void EditsReset();

  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;

protected:
  void Prepare() override;
  void ExtraLoad(TLxBInfo &Row) override;
  void ExtraSave(TLxBInfo &Row) override;
};

} // namespace pfr
