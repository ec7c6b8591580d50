#pragma once
// The kit host's row that the simplified tax declarations of 2014 and 2015 share: version, log
// lines, the organisations module, the declaration record, the window and the kind
// conversions; an edition gives its tables and its conversion table.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/usn/common/UsnEdition.h"
#include "framework/storage/D060Use.h"

namespace kit {
class THost;
}

namespace usn {

// HostOf gives the host that runs the window: the module's own one, or a test's.
kit::THostEdition UsnHostEdition(const TUsnEdition &Edition, TKindTable Changes,
                                 kit::THost &(*HostOf)());

// The pairs of the family's conversions.
// The kind changes and nothing is carried over ("\rИнформация в декларацию ..." or "из").
TKindPair UsnKindOnly(std::string From, std::string To, std::string Notice = {});
inline constexpr char NoticeNotInto[] = "\rИнформация в декларацию предыдущей версии\rНЕ "
                                        "ПЕРЕНОСИТСЯ!\r\rТребуется ручное заполнение!\r";
inline constexpr char NoticeNotFrom[] = "\rИнформация из декларации предыдущей версии\rНЕ "
                                        "ПЕРЕНОСИТСЯ!\r\rТребуется ручное заполнение!\r";
// The conversion between the 2014 and 2015 kinds: the 2015 keys the other form lacks go, the
// editor is asked to recalculate, and Notice tells what may be missing.
TKindPair UsnConvert1415(std::string From, std::string To, std::string Notice);

} // namespace usn
