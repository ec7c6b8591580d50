#pragma once
// The typed text of the family's editable combo boxes (the OKTMO fields), trimmed, and its
// setter; the list's own text for a pick list.
#include <string>

class QComboBox;

namespace envd {

std::string ComboText(const QComboBox *Combo);
void ComboTextSet(QComboBox *Combo, const std::string &Text);

} // namespace envd
