#pragma once
// Section 3 of the 2012 form: the contributions additionally accrued, one row a year, its list
// columns and the dialog TFormRazdel3 with its two checks.
#include "forms/pfr/common/PfrRowDialog.h"
#include "forms/pfr/common/farm/FarmList.h"

#include <vector>

class TLxBInfo;

namespace pfrfarm {
class TFarmMain;
}

namespace pfrfarmcalc12a {

const std::vector<pfrfarm::TFarmColumn> &Razdel3Columns();

class TFormRazdel3 : public pfr::TFormPfrRow {
public:
  TFormRazdel3();
  bool ValuesCheck() override;

protected:
  void Prepare() override;
};

bool Razdel3Edit(pfrfarm::TFarmMain &F, TLxBInfo &Row);

} // namespace pfrfarmcalc12a
