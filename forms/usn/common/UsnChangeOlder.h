#pragma once
// The kind conversions between the 2006 and 2007 simplified tax declarations: the 2007 form
// keeps the payer's registration number under one key where the 2006 form had one key for an
// organisation and one for an entrepreneur.
#include "forms/common/KindConverter.h"

#include <string>

namespace usn {

// The 2006 form to the 2007 one: "Ф_ОГРН" := "Ф_ОГРНЮЛ", or "Ф_ОГРНИП" when that is empty (an
// empty value removes "Ф_ОГРН"); both old keys stay.
TKindPair OlderOgrnJoin(std::string From, std::string To);
// The record read and written again as it was.
TKindPair OlderUnchanged(std::string From, std::string To);
// The 2006 and 2007 forms, each offered the other, as SimpleDecl07a converts them.
TKindTable KindChanges0607();

} // namespace usn
