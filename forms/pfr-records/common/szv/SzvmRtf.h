#pragma once
// The printed SZV-M form: the title part, the person table in pages of 15 rows on the first
// page and 27 on every later one, each page closed by the signature block.
#include "forms/pfr-records/common/szv/SzvmFile.h"

class TRtfPage;

namespace pfrrecords {

// Persons on the first page and on every later one.
inline constexpr int SzvmFirstPageRows = 15;
inline constexpr int SzvmPageRows = 27;

// The form type's word: "исхд", "доп", "отмн", empty for another code.
std::string SzvmFormWord(const std::string &FormType);
// The whole document, head to end.
void SzvmRtf(TRtfPage &Page, const TSzvmReport &Report);

} // namespace pfrrecords
