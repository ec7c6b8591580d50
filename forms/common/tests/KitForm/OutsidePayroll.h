#pragma once
// The commands of the kit's test plug-in over the payroll product's modules, found in its folder
// beside the installation: the accrual chosen in AccrualsDed12a, and the period's 6-NDFL
// figures imported through PayTotals16a. Each stores what it got into the document's record;
// a module that is missing is named in its box and leaves the record as it was.
#include <string>

class TLxBInfo;

namespace kit {
class THost;
}

namespace kitform {

// The keys the commands store under: the accrual's code, the lines 060 to 090 of the figures
// common to every OKTMO and KPP, and one item of each column a rate line of theirs.
inline constexpr char KeyAccrual[] = "Н_КОД";
inline constexpr const char *KeysHeader[] = {"И_060", "И_070", "И_080", "И_090"};
inline constexpr char KeyRate[] = "И_СТ";
inline constexpr char KeyRate020[] = "И_020";
inline constexpr char KeyRate040[] = "И_040";

// Record holds the document's year (and date); true when the user chose an accrual.
bool AccrualChoose(kit::THost &Host, TLxBInfo &Record);
// True when figures were imported.
bool PayTotalsImport(kit::THost &Host, TLxBInfo &Record);

} // namespace kitform
