#pragma once
// One recalculation row of section 4: its basis, the period the contributions were found for
// and the nine recalculated amounts.
#include "forms/pfr/common/PfrRowDialog.h"

namespace pfr {

// The 2015 form's fields; the stored names are the list's (R4_Осн, R4_Код, R4_Г, R4_М, ...).
extern const TPfrRowEdition Razdel4Edition2015;
// The 2014 form's: the grounds 1 to 3.
extern const TPfrRowEdition Razdel4Edition2014;
// The 2013 form's: the grounds "1 - акт" and "2 - самостоятельно", six amounts.
extern const TPfrRowEdition Razdel4Edition2013;
// The 2012 form's: no ground, three amounts.
extern const TPfrRowEdition Razdel4Edition2012;
extern const std::vector<std::string> Razdel4Amounts2012;
// The nine amounts, in list order; the 2013 form's six.
extern const std::vector<std::string> Razdel4Amounts;
extern const std::vector<std::string> Razdel4Amounts2013;

class TFormRazdel4 : public TFormPfrRow {
public:
  // Amounts: the edition's amount fields, one of which must be filled; the first takes the
  // focus when none is. Numbers: the plug-in's reading and writing of them. BasisInStatus: the
  // status line shows the ground chosen; false: it shows nothing of it.
  TFormRazdel4(const TPfrNumbers &Numbers, bool BasisInStatus,
               const TPfrRowEdition &Edition = Razdel4Edition2015,
               const std::vector<std::string> &Amounts = Razdel4Amounts);
  const std::vector<std::string> &Amounts;
  const TPfrNumbers Numbers;
  bool ValuesCheck() override;

protected:
  void Prepare() override;

private:
  TLxEditExit AmountExit() const;
};

} // namespace pfr
