/*
 * Reads a combo's current text trimmed; setting passes the text on untrimmed and affects only an
 * editable combo.
 */
#include "forms/envd/common/ComboText.h"

#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QComboBox>

namespace envd {

std::string ComboText(const QComboBox *Combo) { return StrTrim(QtToCp(Combo->currentText())); }

void ComboTextSet(QComboBox *Combo, const std::string &Text) { Combo->setEditText(CpToQt(Text)); }

} // namespace envd
