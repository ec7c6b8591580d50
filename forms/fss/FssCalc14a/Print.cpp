#include "forms/fss/FssCalc14a/Print.h"

namespace fsscalc14a {

// The 2014 form prints no OKATO row, table 3 to its row 8 and table 4.5; the title's date
// boxes 284 and 283 wide by turns.
const fss::f2014::TPrintFlags &PrintFlags() {
  static const fss::f2014::TPrintFlags flags{
      .Okato = false,
      .Table3Rows = 8,
      .Table45 = true,
      .Table10Note = true,
      .Table10 = nullptr,
      .Title = nullptr,
      .OkvedBands = true,
      .Table6 = {.Unit = "(руб. коп.)",
                 .Section = {},
                 .ResultHead = {},
                 .BandLeft = false,
                 .Row5Reused = true,
                 // Each head row one run at 6 pt, its continued cells too.
                 .HeadsSmallThroughout = true},
      .Wording2012 = false,
      .Table43CodeHead = "Код строк",
      .Table7OrdersAsTable1 = false,
      .Table6Grouped = false,
      .Layout2012 = false,
      .DatePairs = true,
      // Table 1's lines laid out as the line before them under its row definition.
      .Table1RowsReused = true,
      // Line 4's code and sum marked first of a merge that line 5 opens anew.
      .Table1Line4Merged = true,
      // Line 6's sub-line values declared 1162 wide, at their edge 3119.
      .Table1Line6Declared1162 = true,
      // And table 7's: its head with the numbers, the sub-lines of lines 2 and 11 after the first,
      // lines 8 and 9 beside 15 and 16.
      .Table7RowsReused = true,
      .Table7MergesAtFoot = true,
      // Table 2's first line opens a row definition of its own.
      .Table2LinesUnderNumbers = false,
      .Table42Note = {},
      .Always = {},
      .TitleCodes = false,
      .TitleAutoRows = false,
      .Form2011 = false,
      .Table31Title = {},
      .Table31Note = {},
      .Table31Num = &NumRulesStandard,
      .Table4Page = {},
      .Table41Page = {},
      .Table4Grid = nullptr,
      .Table41Grid = nullptr,
      .Table5AsLabelled = false,
      .CellsCaptioned = false,
      // The register entry's date and number under the captions the print heads them with.
      .RegisterCaptioned = true,
      .TitleSheetBoxesAlign = RtfAlignCentre,
      .TitleEmptiesStyled = false,
      // Each head row one run at 6 pt, its continued cells too.
      .HeadsSmall = true};
  return flags;
}

} // namespace fsscalc14a
