#pragma once
// The report window of the 2017.07 edition: the family's frame over this edition's tables,
// with the settlement split, the check, the XML file of format 0.93 and the next period.
#include "forms/common/HostEdition.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRun.h"

#include <map>
#include <memory>
#include <string>

class TLxBUse;
struct TXmlData;

namespace kit {
class THost;
}

namespace fsscalc17b {

// The document's record: the settings card "Основные" of Main.LXB.
std::unique_ptr<TLxBUse> RecordMake();
// The host's window hook: true when the document was saved.
bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values);
// The edition's frame table.
const fss::TFssEdition &ReportEdition();

// What the XML file reads of the window: every value by key, the table 1.1 rows as "П61".
class TXmlData XmlDataOf(const fss::TFssReport &Report);
// The hooks, reachable by tests.
void SplitRun(fss::TFssReport &Report);
bool CheckReport(fss::TFssReport &Report, bool Show);
void XmlRun(fss::TFssReport &Report);
void NextPeriodRun(fss::TFssReport &Report, bool Automatic);
void ImportRun(fss::TFssReport &Report);
// The table of the family's runs.
const fss::TFssRunEdition &RunEdition();

} // namespace fsscalc17b
