#pragma once
// The editor of the kit's test plug-in: a few card fields (a date among them) and a list of
// rows over the declaration record, and the organisation with its card's counter.
#include "forms/common/HostEdition.h"
#include "forms/common/OrgChoice.h"

namespace kit {
class THost;
}

namespace kitform {

// The host's window hook: true when the document was saved.
bool EditRun(kit::THost &Host, kit::TOrgCounter Counter, TLxBUse &Record, TDocValues &Values);

} // namespace kitform
