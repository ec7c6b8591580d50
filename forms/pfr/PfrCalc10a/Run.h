#pragma once
// The run of one document: the 2010 calculation window over the document's card.
#include "forms/common/HostEdition.h"

class TLxBUse;

namespace kit {
class THost;
}

namespace pfrcalc10a {

// The host's window hook: true when the card was written, Values then holding what goes back.
bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace pfrcalc10a
