#include "forms/fss/FssCalc16b/Print.h"

#include "forms/fss/FssCalc16b/Edition.h"

namespace fsscalc16b {

const fss::f2016::TPrintPages &PrintPages() {
  static const fss::f2016::TPrintPages pages = [] {
    fss::f2016::TPrintPages p{
        .Order = {"Приложение 1", "к приказу Фонда социального страхования",
                  "Российской Федерации от 26.02.2015 №59",
                  "(в ред. приказа Фонда от 04.07.2016 №260)"},
        .Top0 = "РАСЧЕТ",
        // The title of the window's title page.
        .Top1 = fss::f2016::Top1Order59,
        // Table 1's line 11 named centred, line 10 at the foot.
        .Table1Line11Foot = false,
        // Lines 13 and 14 one twip short of the right half's edges.
        .Table1AmongWidth = 2409,
        // Line 6's sub-line values declared 1162 wide, at their edge 3119.
        .Table1Line6Declared1162 = true,
        // Each of table 1's lines with a row definition of its own.
        .Table1RowsReused = false,
        // And tables 6 and 7's.
        .Table6RowsReused = false,
        .Table7RowsReused = false,
        // Table 7's code and sum cells bottom-aligned in the body only.
        .Table7HeadCodeVAlign = 2,
        // Lines 10 and 11's text beside "в том числе" declared 2296 wide at its edge 3119.
        .Table7Among10Declared = 2296,
        .Headcount = "", // the window's caption, below
        // The page heads' subdivision number stands in the registration number's boxes.
        .SeparateBoxed = false,
        // Table 5's landscape page with "Стр." and its boxes at the right margin.
        .Table5HeadWide = true,
        // Table 5's eight lines of the 2016 forms.
        .Table5Lines = {},
        .Table5Days = "коли- чество дней, выплат",
        .Table5Title = fss::f2016::Table5TitleOfBudget,
        // Its eight lines under one row definition.
        .Table5LinesReused = true,
        // Table 2's sixteen lines under one row definition; two empty paragraphs before the foot.
        .Table2Format = {.Height = 567, .NameSize = 18, .EachRow = false, .FootSpacers = 2},
        // Table lines laid out as the line before them under its row definition.
        .RowsReused = true,
        .TitleWrite = {},
        .Table6Write = {},
        // Address lines at least 284 high, "дом" beside the house.
        .Address = {.LineHeight = 284, .HouseLed = false},
        // The fund's two code boxes left empty.
        .FundBoxesBlank = false,
        // One blank between the parts of a foreign worker's name.
        .Table31PartsTrimmed = true};
    for (const fss::TTitleKey &k : ReportEdition().Title)
      if (k.Key == "ЧСЛ")
        p.Headcount = k.Caption;
    return p;
  }();
  return pages;
}

} // namespace fsscalc16b
