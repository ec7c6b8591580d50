#pragma once
// The payroll product's yearly files (folder Mirvan\Data\<year>): the month totals
// PayTotals<MM>.LXB, one record an accrual paid to a person in that month, and the accrual
// kinds file, which editions name NaUd.LXB or AccrualsDed.LXB.
#include "forms/common/ForeignBase.h"

#include <string>
#include <vector>

// One record of a month totals file, values as stored.
struct TPayTotal {
  std::string Accrual; // НАЧ: the accrual kind's code
  std::string Person;  // КОД: the code of the person paid
  std::string Days;    // ПРМ: days (or count) of the accrual
  std::string Sum;     // СУМ: its amount
};

// PayTotals + the month as two digits + ".LXB" in the year folder of the data folder.
std::string PayTotalsFile(const std::string &DataFolder, const std::string &Year, int Month);
// The records of a month totals file in file order, appended to Out; false, nothing appended,
// when it is missing, does not open or its record list breaks off.
bool PayTotalsRead(const std::string &FileName, std::vector<TPayTotal> &Out);

// The two names of the accrual kinds file.
inline constexpr char AccrualKindsNaUd[] = "NaUd.LXB";
inline constexpr char AccrualKindsAccrualsDed[] = "AccrualsDed.LXB";
// The accrual kinds file of the year under the edition's own name, whether it is there or not
// (so a message names what was looked for); empty without a data folder.
std::string AccrualKindsFile(const std::string &DataFolder, const std::string &Year,
                             const std::string &EditionName);
// The codes КОД (trimmed) of the kinds whose НУФС, trimmed, is exactly Class, in file order, a
// code of two kinds twice; false, nothing added, when the file is missing, does not open or its
// record list breaks off.
bool AccrualCodesOfClass(const std::string &FileName, const std::string &Class,
                         std::vector<std::string> &Codes);
// The class of the kinds that the social insurance fund pays.
inline constexpr char AccrualClassFundBenefit[] = "9.1.01.1";
