#pragma once
// The printed documents of a legacy pack: the list of insured persons with the SZV-6-1 form of
// each person, and the debt statement. They read the person list as it is shown (its cells,
// the card of a line and its totals), the pack's period and the report's values.
#include "forms/common/RtfPage.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/PackUse.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pfrlegacy {

// The marks of the printed forms: "X" where the case applies, else a blank.
struct TReportMarks {
  std::string Q1 = " ", Half = " ", NineMonths = " ", Year = " ";
  std::string Half2010 = " ", Year2010 = " ";
  std::array<std::string, 4> Corr{" ", " ", " ", " "};
  std::string CorrYear;
  std::string Initial = " ", Corrective = " ", Cancelling = " ";
};
// The calculation's period (half-years in the edition's half-year year), the pack's
// information kind and its corrected period.
TReportMarks ReportMarksOf(TLegacyEdition &Edition, const std::string &InfoKind,
                           const TPackUse &Use);

// The person list as the prints read it, in the order shown.
struct TPrintList {
  int Lines = 0;
  // The text of a column of a line; empty for a line without a row.
  std::function<std::string(int Line, int Col)> Cell;
  // The card of a line; false when the line has none or it cannot be read.
  std::function<bool(int Line, TLxBInfo &Card)> CardRead;
  std::function<std::string(int Col)> Total;
};

// The document of the SZV-6-1 forms: the list of insured persons, then each readable card's
// form on a page of its own. Unread gets the numbers (from 1) of the lines whose card could
// not be read.
void SZV6CardsRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                       const TPrintList &List, const std::string &Category,
                       const TReportMarks &Marks, std::vector<int> &Unread);
// The debts at the end of the period, one row a line, with their totals.
void DebtRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                  const TPrintList &List);

// The address line of an SZV-6-1 form: the postcode, the places with their abbreviations, the
// house, building and flat, each only when given, separated by ", ".
std::string FormAddressLine(TLxBInfo &Card);

} // namespace pfrlegacy
