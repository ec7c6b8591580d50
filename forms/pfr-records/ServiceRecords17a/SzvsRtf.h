#pragma once
// The print file "SZVS.RTF": the ODV-1 statement on portrait pages, then the SZV-STAZH form on
// landscape pages with one line a period of service, seven lines on the first page and sixteen
// on each later one, every page closed by the signature block.
#include "forms/pfr-records/ServiceRecords17a/SzvsReport.h"

class TRtfPage;

namespace servicerecords17a {

inline constexpr int SzvsFirstPageLines = 7;
inline constexpr int SzvsPageLines = 16;

// The manager as the signature shows him: the surname and the initials ("Сидоров П. И."); a
// name part of one character stands as it is.
std::string ManagerSigned(const std::string &Surname, const std::string &Name,
                          const std::string &Patronymic);
// The whole document, head to end.
void SzvsRtf(TRtfPage &Page, const TSzvsReport &Report);

} // namespace servicerecords17a
