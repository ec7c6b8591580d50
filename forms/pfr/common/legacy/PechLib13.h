#pragma once
// The printed documents of a legacy pack: the list of insured persons with the SZV-6-1 form of
// each person, and the debt statement. They read the person list as it is shown (its cells,
// the card of a line and its totals), the pack's period and the report's values.
#include "forms/common/RtfPage.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/ui/LxBVisIt.h"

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
  // SZV-6-4 packs: the corrected period's registration number and the pack's contract type.
  std::string CorrRegNumber, Labour, CivilLaw;
};
// The calculation's period (half-years in the edition's half-year year), the pack's
// information kind and its corrected period. Nova: an SZV-6-4 pack, whose corrected period
// and registration number stay empty for initial information, and its contract marks.
TReportMarks ReportMarksOf(TLegacyEdition &Edition, const std::string &InfoKind,
                           const TPackUse &Use, bool Nova = false);

// The person list as the prints read it, in the order shown.
struct TPrintList {
  int Lines = 0;
  // The text of a column of a line; empty for a line without a row.
  std::function<std::string(int Line, int Col)> Cell;
  // The card of a line; false when the line has none or it cannot be read.
  std::function<bool(int Line, TLxBInfo &Card)> CardRead;
  std::function<std::string(int Col)> Total;
};
// The card of each of Rows (list rows in the order a file or print takes them) by its line,
// all read in one pass through the file at the first line asked for, so that a run over the
// whole list does not search the file per person. False for a line without a card.
std::function<bool(int Line, TLxBInfo &Card)> RowCardsRead(TLxBVisIt &View, TLxBUseIt &Use,
                                                           std::vector<int> Rows);
// The list of View in the order Rows gives (the rows shown), its cards read through Use.
TPrintList PrintListOf(TLxBVisIt &View, TLxBUseIt &Use, const std::vector<int> &Rows);

// The box after a print that names the lines (from 1) whose card could not be read; nothing
// when there are none.
void UnreadLinesShow(const std::vector<int> &Unread);

// Each readable card of the list through Form, on a page of its own after a page break; Unread
// gets the numbers (from 1) of the lines whose card could not be read.
void CardPagesWrite(TRtfPage &Page, const TPrintList &List, std::vector<int> &Unread,
                    const std::function<void(TLxBInfo &Card)> &Form);
// The document of the SZV-6-1 forms: the list of insured persons, then each readable card's
// form on a page of its own. Unread gets the numbers (from 1) of the lines whose card could
// not be read.
void SZV6CardsRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                       const TPrintList &List, const std::string &Category,
                       const TReportMarks &Marks, std::vector<int> &Unread);
// The document of the SZV-6-4 forms, as SZV6CardsRtfWrite.
void SZV64CardsRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                        const TPrintList &List, const std::string &Category,
                        const TReportMarks &Marks, std::vector<int> &Unread);
// The SZV-6-2 register on landscape sheets: asked for full sheets of five persons or a compact
// layout of five, then ten persons a sheet, when the list has six lines or more. A line
// without a readable card keeps its number but prints no row; Unread gets those numbers.
void SZV6ListRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                      const TPrintList &List, const std::string &Category,
                      const TReportMarks &Marks, std::vector<int> &Unread);
// The debts at the end of the period, one row a line, with their totals.
void DebtRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                  const TPrintList &List);
// The months' payments of the readable cards by birth-year group (a funded part of zero: born
// 1966 or earlier); Nova adds its warning and the counts of persons paid in each month.
void RsvSumsRtfWrite(TRtfPage &Page, const TLegacyEdition &Edition, const TPrintList &List,
                     bool Nova);
// The statement of an SZV-6-4 pack on one landscape line a person: the list's sums and the
// card's periods as stored, with the totals of the readable cards. Progress is told each
// line's number and the count, then (0, 0) at the end.
void PackStatementRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                           const TPrintList &List, const std::string &PackNumber,
                           const std::function<void(int Line, int Lines)> &Progress);

// The address line of an SZV-6-1 form: the postcode, the places with their abbreviations, the
// house, building and flat, each only when given, separated by ", ".
std::string FormAddressLine(TLxBInfo &Card);
// The address line of the register: empty for a cancelling pack or a card without address;
// else the country, postcode, places, house, building and flat at their ten positions, an
// empty one keeping its separator; a place without its abbreviation keeps the blank before it
// when AbbrevBlank is set.
std::string RegisterAddressLine(TLxBInfo &Card, int32_t PackKind, bool AbbrevBlank);

} // namespace pfrlegacy
