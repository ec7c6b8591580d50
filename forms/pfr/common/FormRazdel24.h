#pragma once
#include <array>
// One sheet of section 2.4: a ground code with its 25 rows of the additional tariff, five
// blocks of five rows, one block a class of working conditions.
#include "forms/pfr/common/PfrRowDialog.h"

class QRadioButton;

namespace pfr {

extern const TPfrRowEdition Razdel24Edition2015;
// The 2014 form's: the grounds of the law on labour pensions.
extern const TPfrRowEdition Razdel24Edition2014;
// The 2014 names of a block's five rows, which its dialog shows and its print writes; "%1" and
// "%2" stand for the block's payments and exempt rows.
extern const std::array<const char *, 5> Razdel24Names2014;
// The sheet's row codes, block by block.
extern const std::vector<std::string> Razdel24RowCodes;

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
