#include "forms/fss/FssCalc13a/Tables.h"

#include "forms/common/PayrollReaders.h"
#include "forms/fss/common/FssKindOnly.h"

#include <algorithm>

namespace fsscalc13a {

namespace {

// Table 3's row 8 (the base of code 171) came with the 2014 form.
bool Row8(const std::string &Key) { return Key.starts_with("T3s8"); }

} // namespace

const fss::TCellTable &Cells() {
  static const fss::TCellTable t = [] {
    fss::TCellTable cells = fss::f2014::Cells(fss::f2014::Table6Cells());
    std::erase_if(cells, [](const fss::TCellKey &C) { return Row8(C.Key); });
    return cells;
  }();
  return t;
}

const fss::TRowCalcTable &RowCalcs() {
  static const fss::TRowCalcTable t = [] {
    fss::TRowCalcTable calcs = fss::f2014::RowCalcs();
    std::erase_if(calcs, [](const fss::TRowCalc &C) { return Row8(C.Target); });
    return calcs;
  }();
  return t;
}

const TKindTable &KindChanges() { return fss::FssKinds11a12a(); }

const fss::f2014::TImportEdition &Import() {
  static const fss::f2014::TImportEdition e = [] {
    // Row 3's count of maternity cases is emptied and left to the user.
    fss::f2014::TImportEdition i = fss::f2014::ImportEdition(
        {.Limit = "568000",
         .NumRules = &NumRulesDigitsSigned,
         .MaternityCases = false,
         .MonthBoxes = true,
         .PayrollAsMade = true,
         .KindsFile = AccrualKindsAccrualsDed,
         .UnlistedEachKind = false, // an unlisted total is told once
         .PersonLog = fss::TImportSections::TPersonLog::PlainAfter,
         .Rates = false, // the rate is the scale's, not the rates card's
         .RatesRequired = false,
         .ScaleOptional = true, // a missing scale is named, its contributions left empty
         .PersonnelRequired = true,
         .SignedBase = false, // the scale's key, the base's absolute value, is charged
         .MissingText = "\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r",
         .MissingLog = " Нет БД программ \"Сотрин\" и \"Страхвес\""});
    std::erase_if(i.Cleared, Row8);
    return i;
  }();
  return e;
}

const fss::f2014::TCheckEdition &CheckEdition() {
  static const fss::f2014::TCheckEdition e{
      .Year = 2013,
      .FirstPeriod = "06",
      .Before = "\rДанная форма применяется,\rначиная с отчетности за 2 квартал 2013 года!\r\r"
                "Приказ Министерства труда и социальной\rзащиты России от 19.03.2013 №107н.\r",
      .After = "\rНачиная с отчетности за 1 квартал 2014 года\rдолжна применяться новая "
               "форма!\r\rПриказ Министерства труда и социальной\rзащиты России от 11.02.2014 "
               "№94н.\r",
      .Table3Row8 = false,
      .Table45 = false,
      .Table10Harm = false,
      .Table44YearNo = " 1",
      .Table42Least = "30",
      .Table9Split = true};
  return e;
}

const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = [] {
    std::vector<fss::TRatioSection> sections = fss::f2014::RatiosOf(CheckEdition());
    fss::f2014::OlderReportLay(sections, true);
    return sections;
  }();
  return s;
}

const fss::f2014::TPrintFlags &PrintFlags() {
  // Table 10 of the workplaces' attestation, without the later form's footnote; table 4.2's
  // footnote as the 2012 form words it; the title's date boxes 284 and 283 wide by turns.
  static const fss::f2014::TPrintFlags flags{
      .Okato = true,
      .Table3Rows = 7,
      .Table45 = false,
      .Table10Note = false,
      .Table10 = &fss::f2014::Table10Of2013(),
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
      .Table43CodeHead = "Код строки",
      .Table7OrdersAsTable1 = true,
      .Table6Grouped = true,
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
      .TitleEmptiesStyled = false,
      // The head rows of tables 2 to 5 each one run at 6 pt, their continued cells too.
      .HeadsSmall = true};
  return flags;
}

const fss::TF4Edition &F4Edition() {
  static const fss::TF4Edition e = fss::f2014::F4EditionOf({.Version = "0.5",
                                                            .Steps = 5,
                                                            .NumRules = &NumRulesDigitsSigned,
                                                            .Okato = true,
                                                            .Table3Row8 = false,
                                                            .Patents = false});
  return e;
}

} // namespace fsscalc13a
