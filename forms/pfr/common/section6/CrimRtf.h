#pragma once
// Section 6 of the calculation form for every person card of a pack: two A4 pages a card
// (6.1 to 6.6, then 6.7 and 6.8), numbered on from the pack's first page.
#include "forms/common/RtfPage.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/section6/CrimUse.h"

#include <array>
#include <string>
#include <vector>

namespace pfr {

// What the pages read: the card list in display order (columns 2 to 5, 10 and the dismissed
// mark's column, the card of each line), the pack's context and the report's values.
// The texts in which one edition's forms differ: the amounts' unit, the 6.7 heading (none: the
// family's lines), the heads of its two columns of payments (none: the family's) and the head of
// the territorial conditions of 6.8.
struct TSection6PrintTexts {
  const char *Unit;
  const char *Heading67;
  std::array<const char *, 2> Work67;
  const char *Territorial;
};

// The 2015 calculation's forms' texts.
extern const TSection6PrintTexts Section6PrintTexts2015;

// The rows in which one edition's forms differ: an empty paragraph after the 6.6 table before
// the page's closing two, the heights of the 6.6 number row and of the first 6.8 head row
// (0: automatic), and the 6.8 heads written as hexadecimal escapes of their letters.
struct TSection6PrintRows {
  bool CorrectionsParAfter;
  int CorrectionNumbersHeight;
  int ServiceHeadHeight;
  bool ServiceHeadHex;
};

// The 2015 calculation's forms' rows.
extern const TSection6PrintRows Section6PrintRows2015;

struct TSection6Data {
  pfrlegacy::TPrintList List;
  pfr::TCrimContext Pack;
  std::string RegNumber, ReportYear, ReportPeriod;
  // -1 where the edition's card has no dismissed mark: 6.1 has no dismissal row then.
  int DismissedColumn = 11;
  // TSection6Table::CorrectionsSplit, ::TariffsParAfter and ::TypeRowsApart of the edition.
  bool CorrectionsSplit;
  bool TariffsParAfter;
  bool TypeRowsApart;
  TSection6PrintTexts Texts;
  TSection6PrintRows Rows;
};

// The pages of every readable card; Unread gets the numbers (from 1) of the lines whose card
// could not be read, which print nothing and take no page number.
void Section6PagesWrite(TRtfPage &Page, const TSection6Data &Data, std::vector<int> &Unread);

// The row definitions of a period of service of 6.8 and of its list-position row.
void PeriodRowDefWrite(TRtfPage &Page);
void PositionRowDefWrite(TRtfPage &Page);

} // namespace pfr
