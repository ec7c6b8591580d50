#pragma once
// What every Form-4 edition's host row holds alike: Orgs08a kept as the organisation
// catalogue, the address directory loaded quietly, the products' folders, the settings record
// of the sender and the document, FSS4.RTF and the report window over the edition's table.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"

#include <memory>
#include <string>

class TLxBUse;

namespace kit {
class THost;
}

namespace fss {

struct TFssEdition;

// The settings record of a Form-4 document.
std::unique_ptr<TLxBUse> FssRecordMake();
// The report window of the edition over the document's record.
bool FssReportRun(kit::THost &Host, const TFssEdition &Edition, TLxBUse &Record,
                  TDocValues &Values);
// The file names Execute derives before the window: the document's alone, or also the
// reference files of the system folder and the address directory's tables (SystemFileNamesSet,
// ARusFileNamesSet), which nothing of the family reads.
enum class TRunFileNames { Document, WithSystemAndAddress };
// The host row of an edition: its version, log prefix, report table, kind changes and the file
// names its run derives.
kit::THostEdition FssHostEdition(const std::string &Version, const std::string &LogPrefix,
                                 const kit::THostRules &Rules, kit::THost &(*HostOf)(),
                                 const TFssEdition &(*Report)(), const TKindTable &Changes,
                                 TRunFileNames FileNames);
// The same with the payroll product's totals that feed table 2.
kit::THostEdition FssHostEditionPayroll(const std::string &Version, const std::string &LogPrefix,
                                        const kit::THostRules &Rules, kit::THost &(*HostOf)(),
                                        const TFssEdition &(*Report)(), const TKindTable &Changes,
                                        TRunFileNames FileNames);
// The 2017 forms' log around their window: the document's values and folders before it,
// "Отчет закрыт" after it and, after a save, the values given back (ClosedAlways: the values
// as they stand after every close, as the 2012-2014 forms write them).
void FssHostLogBlockAdd(kit::THostEdition &Edition, kit::THost &(*HostOf)(),
                        bool ClosedAlways = false);

} // namespace fss
