#include "forms/fss/FssCalc12a/Print.h"

namespace fsscalc12a {

// The pages of the 2012 form: the OKATO row, table 3 to its row 7, the OKVED code on the title
// page only, table 6 in roubles, the 2012 wording and layout (the title's date boxes 284 and 283
// wide by turns), the order of 28.02.2011 and the form's footnote of table 4.2; no table 4.5 and
// no table 10.
const fss::f2014::TPrintFlags &PrintFlags() {
  static const fss::f2014::TPrintFlags flags{
      .Okato = true,
      .Table3Rows = 7,
      .Table45 = false,
      .Table10Note = false,
      .Table10 = nullptr,
      .Title = &fss::f2014::TitlePages2012(),
      .OkvedBands = false,
      .Table6 = {.Unit = "(руб.)",
                 .Section = {},
                 .ResultHead = {},
                 .BandLeft = false,
                 .Row5Reused = true,
                 // Each head row one run at 6 pt, its continued cells too.
                 .HeadsSmallThroughout = true},
      .Wording2012 = true,
      .Table43CodeHead = "Код строк",
      .Table7OrdersAsTable1 = true,
      .Table6Grouped = true,
      .Layout2012 = true,
      .DatePairs = false,
      // Table 1's lines laid out as the line before them under its row definition.
      .Table1RowsReused = true,
      .Table1Line4Merged = false,
      .Table1Line6Declared1162 = true,
      // And table 7's: its head with the numbers, the sub-lines of lines 2 and 11 after the first,
      // lines 8 and 9 beside 15 and 16.
      .Table7RowsReused = true,
      // Codes and sums at the foot in every line, where they continue a merge too.
      .Table7MergesAtFoot = true,
      // Table 2's lines under its numbers' row definition.
      .Table2LinesUnderNumbers = true,
      .Table42Note = fss::f2014::Table42NoteOf2012,
      .Always = {},
      .TitleCodes = false,
      .TitleAutoRows = false,
      .Form2011 = false,
      .Table31Title = {},
      .Table31Note = {},
      // Amounts read digit by digit, halves up, a negative one keeping its "-".
      .Table31Num = &NumRulesDigitsSigned,
      .Table4Page = {},
      .Table41Page = {},
      .Table4Grid = nullptr,
      .Table41Grid = nullptr,
      .Table5AsLabelled = true,
      // Table 2's counts and table 4.2's register entry captioned cell by cell.
      .CellsCaptioned = true,
      .RegisterCaptioned = true,
      .TitleSheetBoxesAlign = RtfAlignCentre,
      // The title page's empty cells in the style of the texts beside them.
      .TitleEmptiesStyled = true,
      // The head rows of tables 2 to 5 and 6 each one run at 6 pt, their continued cells too.
      .HeadsSmall = true};
  return flags;
}

} // namespace fsscalc12a
