#include "forms/fss/FssCalc16a/Print.h"

namespace fsscalc16a {

const fss::f2016::TPrintPages &PrintPages() {
  static const fss::f2016::TPrintPages pages{
      .Order = {"Приложение 1", "к приказу Фонда социального страхования",
                "Российской Федерации от 26.02.2015 №59",
                "(в ред. приказа Фонда от 25.02.2016 №54)"},
      .Top0 = "РАСЧЕТ",
      .Top1 = fss::f2016::Top1Order59,
      // Table 1's lines 10 and 11 named at the foot of their cells.
      .Table1Line11Foot = true,
      // Lines 13 and 14 one twip short of the right half's edges.
      .Table1AmongWidth = 2409,
      // Line 6's sub-line values declared 1162 wide, at their edge 3119.
      .Table1Line6Declared1162 = true,
      // Table 1's lines laid out as the line before them under its row definition, as every
      // table of this print.
      .Table1RowsReused = true,
      .Table6RowsReused = true,
      .Table7RowsReused = true,
      // Table 7's code and sum cells bottom-aligned in the head rows too.
      .Table7HeadCodeVAlign = 5,
      // Lines 10 and 11's text beside "в том числе" declared 2296 wide at its edge 3119.
      .Table7Among10Declared = 2296,
      .Headcount = "Среднесписочная численность работников",
      .SeparateBoxed = true,
      // Table 5's landscape page headed as the portrait pages, its boxes where theirs stand.
      .Table5HeadWide = false,
      // Table 5's eight lines of the 2016 forms.
      .Table5Lines = {},
      .Table5Days = "коли- чество дней, выплат",
      .Table5Title = fss::f2016::Table5TitleOfBudget,
      // Each of its lines with a declaration of its own.
      .Table5LinesReused = false,
      // Table 2's lines 567 high with their names at 9 pt, each defining its row; two empty
      // paragraphs before the foot.
      .Table2Format = {.Height = 567, .NameSize = 18, .EachRow = true, .FootSpacers = 2},
      // Rows laid out as the row before carry no declaration of their own.
      .RowsReused = true,
      .TitleWrite = {},
      .Table6Write = {},
      // Address lines 284 high; the house row opens with an empty cell, its captions at 8 pt.
      .Address = {.LineHeight = 284, .HouseLed = true},
      // A blank in each of the fund's two code boxes.
      .FundBoxesBlank = true,
      // A foreign worker's name joined from the patronymic outwards.
      .Table31PartsTrimmed = false,
  };
  return pages;
}

} // namespace fsscalc16a
