/*
 * Builds grid cell keys and fills row 145 column by column from rows 100 and 140.
 */
#include "forms/pfr/common/farm/FarmGrid.h"

#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"

namespace pfrfarm {

std::string FarmCellKey(const std::string &Row, const std::string &Column) {
  return "R1s" + Row + "k" + Column;
}

// An opening debt of "500.00" with payments of "300.00" gives "300.00"; without a debt above zero
// the result is an empty text.
std::string Row145Of(const std::string &Row100, const std::string &Row140) {
  if (NumStrCompare(Row100, "0") != 1)
    return "";
  return NumStrCompare(Row100, Row140) == -1 ? Row100 : Row140;
}

void Row145Compute(TFarmMain &F) {
  for (const std::string &c : F.Edition.Grid.Columns) {
    F.CellPut("145", c, Row145Of(F.Cell("100", c), F.Cell("140", c)));
    // Works on the edit's text, so it must follow CellPut.
    EditAmountNormalize(F.Edit("Edit" + F.CellKey("145", c)));
  }
}

} // namespace pfrfarm
