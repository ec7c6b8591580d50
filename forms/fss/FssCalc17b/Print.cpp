#include "forms/fss/FssCalc17b/Print.h"

#include "forms/fss/FssCalc17b/FormMain.h"
#include "forms/fss/FssCalc17b/Tables.h"
#include "forms/fss/common/FssPages2017.h"
#include "forms/fss/common/FssReport.h"

namespace fsscalc17b {

// The 2017 pages as this edition prints them: with the budget box and rows 1.1 and 14.1.
const fss::TFss2017Pages &PrintPages() {
  static const fss::TFss2017Pages pages{.Budget = true,
                                        .Rows11 = true,
                                        .Headings = Headings(),
                                        // Tables 1 to 5 as the 2017.07 form words them.
                                        .Table1Bands = {},
                                        .Table1Names = {},
                                        .Table1Months = "в том числе за последние три месяца "
                                                        "отчетного периода",
                                        .Table2Names = {},
                                        .Table2OrderHeadAlign = RtfAlignCentre,
                                        // Head rows centred; code and sum bottom in the body.
                                        .Table2HeadCodeVAlign = 2,
                                        // Rows 10 and 11 declare their caption 2296 wide.
                                        .Table2Among10Declared = 2296,
                                        .Table3Names = {},
                                        .Table4Names = {},
                                        // Four empty paragraphs before a portrait page's foot.
                                        .ClosePars = 4,
                                        .Table5Head = {},
                                        .Table5Names = {},
                                        // Every row with its own definition.
                                        .Table5LineReused = false,
                                        .Table11RowsReused = false,
                                        .Table3RowsReused = false,
                                        .Table1RowsReused = false,
                                        .Table2RowsReused = false,
                                        .Order = {"Приложение 1",
                                                  "к приказу Фонда социального страхования",
                                                  "Российской Федерации от 26.09.2016 №381",
                                                  "(в ред. приказа ФСС РФ от 07.06.2017 №275)"},
                                        // An empty paragraph follows the form's title.
                                        .TopGap = true,
                                        // The city's pair and the locality's as they join.
                                        .AddressWhole = false,
                                        .DisabledCaption = "Численность работающих инвалидов",
                                        // Address lines as high as their text, "дом" beside
                                        // the house.
                                        .Address = {.LineHeight = 0, .HouseLed = false},
                                        // "листах" of the signature block centred as its
                                        // cell's paragraph.
                                        .SignSheetsAlign = RtfAlignCentre,
                                        // An empty paragraph after the pages' row and after
                                        // the sheets' row.
                                        .HeadcountGaps = true,
                                        // Two empty cells to 7086 after the postcode.
                                        .PostcodeRowEnd = 7086,
                                        // The section break on the line of the
                                        // 1-pt paragraph's size.
                                        .LandscapeBreakJoined = true,
                                        // Its end with the 1-pt size on lines of its own.
                                        .LandscapeEndSplit = true,
                                        // Each page after a break opens with an empty 1-pt
                                        // paragraph; every page still keeps to its sheet.
                                        .ParAfterBreak = true};
  return pages;
}

void Fss4Write(TRtfPage &Page, const std::map<std::string, std::string> &Values,
               const std::vector<std::vector<std::string>> &Rows11) {
  fss::Fss2017Write(Page, PrintPages(), Values, Rows11);
}

void PrintRun(fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); }

} // namespace fsscalc17b
