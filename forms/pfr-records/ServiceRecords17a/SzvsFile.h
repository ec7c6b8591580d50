#pragma once
// The SZV-STAZH electronic document: the "ЭДПФР" envelope with its namespaces, the service
// information first, the ODV-1 statement, then the report with every person's periods
// clipped to the year.
#include "forms/pfr-records/ServiceRecords17a/SzvsReport.h"

namespace pfr {
class TSpisXml;
}

namespace servicerecords17a {

extern const pfr::TEdPfrForm SzvsForm;
const TXmlTable &SzvsTable();
TXmlData SzvsData(const TSzvsReport &Report, const std::string &Module, const std::string &Version);
std::string SzvsFileName(const TSzvsReport &Report);
// The parts of the document the file window's gauge counts besides the persons.
inline constexpr int SzvsFileParts = 3;
// The document's lines, the window's progress telling the part and the person written.
void SzvsWrite(TFormEFFile &Window, const TSzvsReport &Report, const std::string &Module,
               const std::string &Version);

} // namespace servicerecords17a
