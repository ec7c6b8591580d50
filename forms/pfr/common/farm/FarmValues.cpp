/*
 * Fills three hooks of an edition that carry values between the register's document record and the
 * window's edits: two on the way in, around the card's load, and one on the way out.
 */
#include "forms/pfr/common/farm/FarmValues.h"

#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace pfrfarm {

void FarmRegisterValuesSet(TFarmEdition &E) {
  const auto date = [](TFarmMain &F) {
    F.TextPut("EditDatePlat", YMDToDateText(F.Values[dvDate], DateTextToday("")));
  };
  E.BeforeLoad = [date](TFarmMain &F) {
    F.TextPut("EditNumKorrect", F.Values[dvStatus]);
    F.TextPut("EditYear", F.Values[dvYear]);
    F.TextPut("EditPach", F.Values[dvNumber]);
    date(F);
  };
  E.AfterLoad = date;
  E.Back = [](TFarmMain &F, TDocValues &Back) {
    Back[dvStatus] = F.Text("EditNumKorrect");
    Back[dvPeriod] = "";
    Back[dvYear] = F.Text("EditYear");
    // Starting from 0, edits of "3", "12" and "7" give back "12".
    int pack = 0;
    for (const char *name : {"EditPach", "EditPachADV62", "EditPachSZV61"})
      pack = std::max(pack, IntOfStr(F.Text(name)));
    Back[dvNumber] = StrOfInt(pack);
    Back[dvDate] = DateTextToYMD(F.Text("EditDatePlat"), YMDToday(""));
  };
}

} // namespace pfrfarm
