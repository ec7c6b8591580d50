#pragma once
// Section 1 of the farm calculations: the key of a grid cell and the row computations that are
// more than sums, differences and copies.
#include <string>

namespace pfrfarm {

class TFarmMain;

// "R1s" + row + "k" + column; its edit is "Edit" + key, its row button "Button" + the key of
// column 2.
std::string FarmCellKey(const std::string &Row, const std::string &Column);

// Row 145 of one column: the part of the payments that went to earlier periods' debt, the
// smaller of the opening debt (row 100) and the payments (row 140) when there was a debt,
// else "0.00". The comparison is the unsigned one of the decimal texts.
std::string Row145Of(const std::string &Row100, const std::string &Row140);
// Every column of row 145, normalised.
void Row145Compute(TFarmMain &F);

} // namespace pfrfarm
