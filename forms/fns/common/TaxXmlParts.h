#pragma once
// Parts of the special-regime declarations' files that several families write alike: the
// reorganised organisation inside "НПЮЛ" and the Section 3 report on target use, each a part of
// an element table with the values it reads.
#include "forms/common/XmlStyles.h"

#include <string>
#include <vector>

namespace fns {

// "СвРеоргЮЛ" at level 8, for TTaxEnvelope::Organisation: the form when one is chosen, the
// successor's numbers but for a liquidation (code 0).
TXmlTable TaxReorgRows();

// "ОтчетИсп" with its totals at level 6 and one "ОтчетИспКод" per row at level 8, when
// Presence (a key of the data) is "1"; TermFirst writes the term of use before the sum used in
// time.
TXmlTable TaxTargetUseRows(const std::string &Presence, bool TermFirst);
// The rows of the Section 3 list (values in TaxTargetUseKeys order) and their totals into Data.
void TaxTargetUseData(const std::vector<std::vector<std::string>> &Rows, TXmlData &Data);

} // namespace fns
