#pragma once
// "Округление": the money and count cells of the 2010 form and the sums of its 4.1 list in
// whole roubles, halves away from zero; the shares and row 434 stay, no total is recomputed.
#include <string>

namespace pfrcalc10a {

class TFormMain;

// A number text in whole roubles; an empty one is "0".
std::string WholeRoublesText(const std::string &Text);
// Asks first; true when the cells were rounded.
bool ButtonRoundClick(TFormMain &Form);

} // namespace pfrcalc10a
