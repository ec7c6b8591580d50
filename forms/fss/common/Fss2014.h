#pragma once
// What the 2014 and 2013 Form-4 editions share row for row (the form of the order of 19.03.2013
// No. 107n): section I's tables 1 to 5 with the reduced-tariff tables 4 to 4.4, the disabled
// persons of table 3.1 and the patents of table 4.5, section II's tables 6 to 10 (table 6 as the
// edition gives it); the title keys with the signer stored by its place, the twelve presence
// marks and the pages.
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssImport.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRowCalc.h"
#include "forms/fss/common/FssRowList.h"
#include "forms/fss/common/FssRun.h"

#include <functional>
#include <string>
#include <vector>

namespace fss::f2014 {

struct TPrintFlags;
struct TGrid;

// Every cell of both sections in record order, table 6 being Table6.
TCellTable Cells(const TCellTable &Table6);
// Table 6 by column in record order, as the 2014 and 2015 forms keep it: the base, the
// disabled and the exempt sums of the year, the previous period, the quarter and its months in
// rows; the rates in row 1.
const TCellTable &Table6Cells();
// Table 6's page of that layout as the form words it, the previous period under row 1; a form
// that words the head of the resulting tariff otherwise gives it (empty: the 2014 form's).
f2016::TFormPage Table6Page(const std::string &ResultHead = {});
// The title page keys in the order they are written.
const std::vector<TTitleKey> &TitleKeys();
// The OKATO code of the older forms: a title key after OGRN, filled from the organisation card.
TTitleKey OkatoTitleKey();
TCardField OkatoCardField();
// The presence marks of the twelve optional tables, in the order they are loaded.
const std::vector<TTitleKey> &TickKeys();
const std::vector<std::string> &Signers();
// One page a table over the cells.
std::vector<TCellPage> Pages(const TCellTable &Cells, const TPageLayout &Layout);
// The tables' pages as the form of F words them (its rows of table 3, its words of table 10): the
// print's headings, column heads, row names and codes beside the cells.
std::vector<TCellPage> FormPagesOf(const TCellTable &Cells, const TPrintFlags &F,
                                   const TPageLayout &Layout);
// The same tables as the form of F words them (the 2012 wording, its tables 3, 4 and 4.1), before
// they meet the cells; and a grid's tab with its heads, names and codes.
std::vector<f2016::TFormPage> FormTablesOf(const TPrintFlags &F);
f2016::TFormPage GridFormPage(const char *Name, const char *Caption, const char *Tick,
                              const TGrid &G);
// The tables over the cells of an older form: a page none of whose lines the form has is left
// out, and so is a value column none of whose lines has a cell (the previous periods of 2011).
std::vector<TCellPage> FormPagesOver(const TCellTable &Cells, std::vector<f2016::TFormPage> Pages,
                                     const TPageLayout &Layout);
// The title page's heading and the tabs' titles, table numbers and notes, as the print words them.
std::vector<THeading> FormHeadings(const TPrintFlags &F);
// The list page of table 3.1: its title and number above the list, its footnote below.
std::vector<THeading> List31Headings(const TPrintFlags &F);
// The list page of table 4.5: its number and title above the list, its footnote below, as printed.
std::vector<THeading> List45Headings();
// The headings above tables 1 and 6: the sections' titles (as the form words them), the tables'
// titles and numbers.
std::vector<THeading> SectionHeadings(const std::string &Section1, const std::string &Section2);
// The title page as the 2014 and 2013 forms word it: the continued fields after "/", the units
// after the page counts, the OKVED codes above tables 1 and 6.
// Without OkvedBands the OKVED code stays on the title page (the 2012 and 2011 forms).
void TitleOfTheForm(std::vector<TTitleKey> &Keys, bool OkvedBands = true);
// The disabled persons of table 3.1 over the kit's dialog (its date notes "___" until the dates
// change, or not), and the patents of table 4.5.
TFssRowColumns List31(bool NotesUntilChanged);
TFssRowColumns List45();
std::vector<TFssEdition::TRowListPage> RowListPages(bool NotesUntilChanged);
// The row buttons: those the 2016 form kept, its table 2, 4, 4.1, 5, 6 and 7 rows of its own,
// table 3's previous period always; and the positive parts of tables 1 and 7 beside them.
const TRowCalcTable &RowCalcs();
std::vector<TFssEdition::TOwnButton> OwnButtons();
// The quarters of one year and what the next one carries: tables 1, 3, 7 and table 6's row 1
// into its previous-period columns (the lists carry their own).
const TNextPeriodEdition &NextPeriod();
// The F4REPORT files of the 2014 and 2013 forms, without namespace or schema: what a column of
// the element table differs in (0.6 of the 2014 form, 0.5 of the 2013 form).
// Each form sets every field in its own file: none has a default.
struct TXmlColumn {
  std::string Version;
  int Steps;                   // the file window's gauge maximum
  const TLxNumRules *NumRules; // how the amounts are written
  bool Okato;                  // OKATO after OGRN
  bool Table3Row8;             // the S8 group
  bool Patents;                // F4PAT of table 4.5
};
TF4Edition F4EditionOf(const TXmlColumn &C);
// The import of the 2011-2014 forms: the funds product's persons into tables 1 and 3 with the
// contributions by the tariff scale "FssTax" and the disabled persons of table 3.1, the payroll
// totals into table 2 by the accrual code lists; the cells it empties first.
struct TImportEdition {
  TImportSections Sections;
  TPayrollEdition Payroll;
  std::vector<std::string> Cleared;
  // The box and the log line when the persons' files are missing.
  std::string MissingText;
  std::string MissingLog;
  bool MonthBoxes;
  bool PayrollAsMade;
};
// What each of the 2011-2014 forms decides of its import.
struct TImportYear {
  std::string Limit;           // the year's base limit
  const TLxNumRules *NumRules; // how its sums are read and written
  // Whether table 2's row 3 counts its maternity cases (with row 4's added) or leaves them
  // empty.
  bool MaternityCases;
  // Whether each month of totals read ends with a box of its file's name ("/PayTotals06.lxb"),
  // after the boxes of its unlisted totals, in place of the one box of the missing ones.
  bool MonthBoxes;
  // Whether table 2's figures stand as the totals made them (days too with two decimals,
  // "140.00") rather than in their cells' forms.
  bool PayrollAsMade;
  // The payroll product's accrual kinds file of those years.
  std::string KindsFile;
  // Whether a benefit total that no row takes, while every row's list is empty, is told once for
  // each entry of its code in the accrual kinds (a code listed twice, twice), or once.
  bool UnlistedEachKind;
  // How each person's line of the log reads.
  TImportSections::TPersonLog PersonLog;
  // Whether the funds product's rates card is read and required, whether a missing tariff scale
  // is only named and passed over, and whether the personnel cards are required.
  bool Rates, RatesRequired, ScaleOptional, PersonnelRequired;
  // Whether a negative base is charged as it stands or by its absolute value.
  bool SignedBase;
  // The box and the log line when the persons' files are missing.
  std::string MissingText, MissingLog;
};
// The import of one of the forms.
TImportEdition ImportEdition(const TImportYear &Year);
// Every source is read before the window changes: without the funds product's persons the
// import is refused, a file that is there but does not open ends it with its name; a missing
// scale, accrual kinds file or month is named once and passed over.
void ImportRun(TFssReport &R, const TImportEdition &E);
// The print of the pages of Flags as the window stands (Flags must live as long as the runs).
std::function<void(TRtfPage &, const TFssReport &)> PrintWriteOf(const TPrintFlags &Flags);
// The window of the form over its cells, decided by the edition's switches: title, ticks, pages
// (laid out by the switches), lists, signers, row buttons and the next period.
TFssEdition WindowEdition(const TCellTable &Cells, const TFssSwitches &Switches);

} // namespace fss::f2014
