/*
 * Collects the rows of whichever lists the window has, leaving the others empty, and passes them
 * with the report's print values to DocumentWrite.
 */
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/Razdel61.h"

namespace fss::f2016 {

void PrintWrite(TRtfPage &Page, const TPrintPages &E, const TFssReport &R) {
  TPrintLists lists;
  if (const TFssRowList *l = R.RowList("R1T31"))
    lists.Rows31 = l->Rows();
  if (const TFssRowList *l = R.RowList("R1T45")) {
    lists.Rows43 = l->Rows();
    lists.Totals43 = l->TotalsShown();
  }
  if (R.Razdel61)
    lists.Rows61 = R.Razdel61->Rows();
  DocumentWrite(Page, E, R.PrintValues(), lists);
}

} // namespace fss::f2016
