#pragma once
// Section 2.1 of the 2010 form: the head's own periods of activity, a list of start and end
// dates edited in a dialog that keeps both inside the report year.
#include "forms/pfr/common/PfrRowDialog.h"
#include "forms/pfr/common/farm/FarmList.h"

#include <string>
#include <vector>

namespace pfrfarm {
class TFarmMain;
}

namespace pfrfarmcalc10a {

const std::vector<pfrfarm::TFarmColumn> &PeriodColumns();

class TFormSmallPeriod : public pfr::TFormPfrRow {
public:
  TFormSmallPeriod();
  // The report year, four digits, set before the dialog is shown.
  std::string ReportYear;
  bool DatesCheck();
  bool ValuesCheck() override { return DatesCheck(); }

protected:
  void Prepare() override;
};

// A new period: the report year's first day, or the day after the template's end, to its
// last day.
void PeriodPropose(pfrfarm::TFarmMain &F, TLxBInfo &Row);
bool PeriodEdit(pfrfarm::TFarmMain &F, TLxBInfo &Row);
// The document's year taken from the report year, as every period command does first.
void PeriodYearTake(pfrfarm::TFarmMain &F);
// The report year of the dialogs: EditYear's integer in four digits.
std::string ReportYearOf(pfrfarm::TFarmMain &F);

} // namespace pfrfarmcalc10a
