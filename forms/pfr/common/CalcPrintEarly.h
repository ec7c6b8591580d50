#pragma once
// The pages the 2012 and 2013 calculations print alike: the title page of the 2012 order with
// OKATO, OGRN and the registration address, the rows of a tariff page, and section 3 with each
// of its eight subsections on a page of its own when ticked, its texts the captions of the
// window's section pages.
#include "forms/pfr/common/CalcPrint.h"

#include <array>
#include <string>
#include <vector>

namespace pfr {

struct TCalcCaption;

// Where the editions' section 3 pages differ; no defaults, each edition deciding each.
struct TCalcSection3Early {
  // 3.1 keeps a list of certificates a person (dates one a line); false: one certificate, its
  // date printed as stored when it is no date.
  bool Certificates31;
  // The size of the 3.1 table's heads, in half-points.
  int HeadSize31;
  // An empty paragraph before the second footnote of 3.5.
  bool Gap35;
  // 3.5's register row: its two cells 2268 wide from 5103; false: under the income and share
  // columns.
  bool Register35Halves;
  // The 3.6 table's left edge as a row takes it (-28: the other tables' edge), and the size of
  // its values in half-points.
  int Left36;
  int ValueSize36;
  // The size of "Итого по всем видам деятельности" in 3.5's totals row, in half-points.
  int TotalLabel35Size;
  // The indicator pages' empty paragraphs of the 2013 order: one before the register entry's
  // rows (345, 385) and one on either side of the page foot; false: the rows run on, and the
  // foot keeps its own spacer alone with the footnote straight under it.
  bool IndicatorGaps;
};

// Where the editions' title pages of the 2012 order differ.
struct TCalcTitleEarly {
  // The empty boxes after "Данный расчет представлен (код)" in the fund's half.
  int SubmittedBoxes;
  // The telephone's label in half-points: a caption's 16, or 12 as a small note.
  int TelSize;
  // The points of the dates and of the OKVED code between side lines, the fund's date a
  // template "  .  .    "; false: every character in a box, the fund's date empty.
  bool PointsApart;
  // The head's, the representative's and the authority document's names on a line to sign
  // on; false: in a box.
  bool NamesUnderlined;
  // The document head.
  const TRtfHeadEdition *Head;
  // The legal head and the address rows 57 twips further left with cell gaps of 57; false: at
  // the other rows' left edge and cell gaps.
  bool Rows57;
  // The registration address's values in half-points: the other values' 20, or 16 as the
  // address's captions.
  int AddressSize;
  // The page ends with its own 6-point paragraph holding the break; false: section 1's page
  // starts with the kit's break.
  bool OwnBreak;
};

void CalcTitlePageEarly(TCalcPrint &p, const TCalcTitleEarly &E);
// The print of the 2012 order as both its editions start it: "RSV1.RTF" under the 2013 page
// heads and document head, the order's title page, 8-point footnotes.
TCalcPrintEdition CalcPrintEditionEarly(const TCalcPrintSwitches &Switches,
                                        const TCalcTitleEarly &Title);
// The registration address as the 2010 and 2012 title pages print it, the parts as held: index;
// region, district, city, settlement and street, each its name and abbreviation with a blank
// between; house, building, flat.
using TCalcTitleAddress = std::array<std::string, 9>;
TCalcTitleAddress CalcTitleAddressOf(const TCalcForm &F);
// The head of the table of disabled persons: 3.1 of 2012 and 2013, 4.1 of 2010.
const THeader &CalcHeader31Early();
void CalcSection3Early(TCalcPrint &p, const TCalcSection3Early &E);

// The tariff page of the 2012 order: rows 201 to 233 by person group, then Pension240 (rows
// 240 on); the medical rows 271 to 275, then Medical276; the names of rows 240 and 250 and the
// table's head.
TCalcGroups21 CalcGroups21Early(const std::vector<TCalcRow21> &Pension240,
                                const TCalcRow21 &Medical276);
extern const char *const CalcBase240Early;
extern const char *const CalcCharged250Early;
extern const THeader CalcHeader21Early;

// The caption of a control among Captions; empty for none.
const char *CalcCaptionIn(const std::vector<TCalcCaption> &Captions, const std::string &Control);
// The captions of the section 3 pages and of section 5 of the 2012 order, in their pages'
// order, which both editions show.
const std::vector<TCalcCaption> &CalcCaptions3Early();
// The captions of section 1 that both editions word alike: the heading, the heads of the rows
// and of the pension columns, the rows both forms name the same.
const std::vector<TCalcCaption> &CalcCaptions1Early();
const std::vector<TCalcCaption> &CalcCaptions5Early();

} // namespace pfr
