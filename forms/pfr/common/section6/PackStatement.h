#pragma once
// The statement of the reporting period of one section-6 pack ("Ведомость отчетного периода"):
// on landscape pages, one row a person card of the list as it is shown with its sums and its
// periods of service, the total row of the cards that could be read, and the pack's sums and
// head counts by payer category and month. An edition names where its statement differs.
#include "forms/common/RtfPage.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/section6/CrimUse.h"

#include <functional>
#include <string>
#include <vector>

namespace pfr {

// Where one calculation's statement differs from the 2015 one.
struct TPackStatementEdition {
  void (*HeadWrite)(TRtfPage &Page);
  // An empty line after the organisation's name.
  bool TitleSpaced;
  // An empty right-aligned paragraph after the total row.
  bool TotalParAfter;
  // The category sums as a table under their own head row; otherwise as paragraphs whose
  // values stand two tabs apart.
  bool CategoryTable;
  // A category's sums start from the texts of its first group, trimmed, so that a category met
  // once shows its values as stored; false: from "0.00".
  bool CategoriesAsStored;
  // A category's code trimmed before it is grouped and printed; false: as stored.
  bool CategoryTrimmed;
  // Whether a month's payment counts its person: as written with two decimals or with the
  // text's own decimals.
  bool (*MonthPaid)(const std::string &Amount);
};
extern const TPackStatementEdition PackStatement2015;
// The 2014 calculation's: its own landscape head, the title without the empty line, the
// category sums as paragraphs, each category's from its first group's texts.
extern const TPackStatementEdition PackStatement2014;
// The landscape head of the 2014 statement: Courier New and MS Mincho (upright and vertical)
// beside Times New Roman and Arial, a second white, the plain-text and heading 3 styles.
extern const TRtfHeadEdition PackStatementHead2014;
void PackStatementHead2014Write(TRtfPage &Page);

// What the statement reads of the pack window: the card list in display order (columns 2 to
// 10, the card of each line), the pack's number, type and corrected period, the calculation's
// year, period code and organisation name, and the window's progress label (told each line's
// number and the count, then 0 and 0 to clear it).
struct TPackStatementData {
  pfrlegacy::TPrintList List;
  TCrimContext Pack;
  std::string Year, Period, FirmName;
  std::function<void(int Line, int Lines)> Progress;
};

// The cells of the person table: its head row, its person rows and its total row.
void PackPersonsHeadWrite(TRtfPage &Page);
// The head row of the category table.
void PackCategoriesHeadWrite(TRtfPage &Page);
void PackStatementTitleWrite(TRtfPage &Page, const TPackStatementData &Data,
                             const TPackStatementEdition &Edition = PackStatement2015);
// The person rows, the total row and the category sums; answers the lines (from 1) whose cards
// could not be read and so are left out of the sums, for the caller to name.
std::vector<int> PackStatementBodyWrite(TRtfPage &Page, const TPackStatementData &Data,
                                        const TPackStatementEdition &Edition = PackStatement2015);
// The whole document: head, title, person table, category sums, end; answers as the body.
std::vector<int> PackStatementRtfWrite(TRtfPage &Page, const TPackStatementData &Data,
                                       const TPackStatementEdition &Edition = PackStatement2015);

} // namespace pfr
