#pragma once
// The printed SZV-6-1 document of the farm head on the legacy packs' block kit: the list of
// the pack's insured persons with the head as its one person, a page break, and the head's
// SZV-6-1 form from the title page and the personal-record page; and its print command.
#include "forms/common/RtfPage.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class QPushButton;

namespace pfrfarm {

class TFarmMain;
struct TFarmSzv6;

// The nine marks of the form's boxes: the quarter, half-year, nine months and year of the
// reporting period, the half-year and year of 2010, and the initial, corrective and cancelling
// information.
using TSzv61Marks = std::array<std::string, 9>;
// The marks of an initial yearly form of Year: the year box, or for "2010" the 2010 row's.
TSzv61Marks Szv61MarksOf(const std::string &Year);

// The head's address as the printed form gives it: the abbreviations of city, locality and
// street before their names, no country.
std::string Szv61AddressLine(const TFarmMain &F);

// The periods of service, "YYYYMMDD" starts and ends, are the period table's rows.
using TSzv61Periods = std::vector<std::pair<std::string, std::string>>;
void SZV61RtfWrite(TFarmMain &F, TRtfPage &Page, const std::string &Category,
                   const TSzv61Marks &Marks, const TSzv61Periods &Periods = {});

// The landscape ADV-6-2 inventory of the pack: its one line of the head's sums, in kopecks, and
// the insurer's total in whole roubles; six marks of the period's boxes, as the first six of
// the SZV-6-1 form's.
void ADV62RtfWrite(TFarmMain &F, TRtfPage &Page, const TSzv61Marks &Marks);

// The ADV-6-3 inventory of the pack's documents: the head's sums as their edits show them, and
// nine marks as the SZV-6-1 form's (the corrective and cancelling ones blank).
void ADV63RtfWrite(TFarmMain &F, TRtfPage &Page, const TSzv61Marks &Marks);

// "СЗВ-6-1": the check, then "<pack>SZV6.rtf" in the document folder, the pack's last four
// digits, with the periods of S's list, written and shown; the editor and Button disabled
// meanwhile.
void FarmSzv61PrintRun(TFarmMain &F, const TFarmSzv6 &S, QPushButton *Button);
// "АДВ-6-3": the check, then "ADV63.rtf"; "АДВ-6-2": "ADV62.rtf" without a check.
void FarmAdv63PrintRun(TFarmMain &F, QPushButton *Button);
void FarmAdv62PrintRun(TFarmMain &F, QPushButton *Button);

} // namespace pfrfarm
