#pragma once
// What the two 2016 Form-4 editions (the 2016 form and the 2016.07 form) share row for row: the
// two-section form with section I (tables 1 to 5, the social insurance contributions) and
// section II (tables 6 to 10, the 2017 form's tables under the same keys T6..T10): cells, title
// and tick keys, pages, the section I row buttons, the title page's checks and the page count.
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssCheck.h"
#include "forms/fss/common/FssImport.h"
#include "forms/fss/common/FssPages2016.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRowCalc.h"
#include "forms/fss/common/FssRowList.h"

#include <string>
#include <vector>

namespace fss::f2016 {

// Section I's cells in record order: tables 1, 2, the accrual codes, 3, 4, 4.1, 4.2 and 5.
TCellTable Section1Cells();
// Every cell of both sections in record order; Rate is the kind of table 6's resulting tariff.
TCellTable Cells(TCellKind Rate);
// The title page keys in record order (the year written twice: ГОД and Year).
std::vector<TTitleKey> TitleKeys();
// The rank of a key among the writes of the 2016 forms' save: the title, the address, then the
// tables with each list after its table and section II's codes and ticks beside table 6. The
// 2014 and 2015 forms write their cards in the same order.
int CardOrder(const std::string &Key);
// Table 6's options and the presence ticks of the optional tables.
const std::vector<TTitleKey> &TickKeys();
// The fields filled from the organisation card: the family's, the cipher and section I's code.
const std::vector<TCardField> &CardFields();
// A table's page as the form words it: its tab, caption and presence tick, the heads of the
// captions' column, the codes' column and the value columns, the key of each value column ("*"
// the line's key row), the lines (code, name, key row, whether a sub-line), and the lines under
// a line that holds their cells (caption, key, the cells beside the caption: those of the
// line's own row, else the table-wide ones).
struct TFormLine {
  std::string Code, Name, Row;
  bool Sub = false;
  bool Heading = false; // a caption across the table, kept without cells
};
struct TFormSub {
  std::string Caption, Key;
  std::vector<std::string> CaptionKeys = {};
  std::string OwnCaption = {}; // the caption where the line's own cells stand beside it
};
struct TFormPage {
  std::string Name, Caption, Tick;
  std::vector<std::string> Heads, Columns;
  std::vector<TFormLine> Lines;
  std::vector<TFormSub> Subs = {};
  std::vector<TCellPage::TGroup> Groups = {}; // heads over several columns
  // Value columns whose cells stand in the captions' column, after the line's name.
  std::vector<std::string> NameColumns = {};
  std::vector<TCellCaption> CellCaptions = {};
};
// The pages over the cells, laid out as the edition decides: a line none of whose cells the
// table has is left out.
std::vector<TCellPage> FormPages(const TCellTable &Cells, const std::vector<TFormPage> &Pages,
                                 const TPageLayout &Layout);
// The 2016 forms' tables with the print's wording (table 5's lines those of Print).
std::vector<TFormPage> FormTables(const TPrintPages &Print = {});
// Table 2 as the forms' windows word it: each count of cases or recipients beside its line's
// name under the caption the print leads it in with (Lines, by line), no column of its own; the
// expenses' columns "Всего" and the federal budget's part under one head "Расходы".
void Table2CountsBesideNames(TFormPage &Table2, const std::vector<TTable2Line> &Lines);
// One page per table over the cells (the row lists have pages of their own).
std::vector<TCellPage> Pages(const TCellTable &Cells, const TPageLayout &Layout,
                             const TPrintPages &Print = {});
// A table's page: its tab and caption, the table ("42": the keys "T42s..." by row, "стр. 2"
// ...), its presence tick, and the caption of a last row of its keys without a row (month
// labels).
struct TPageRow {
  const char *Name, *Caption, *Table, *Tick, *Other;
};
std::vector<TCellPage> PagesOf(const TCellTable &Cells, const std::vector<TPageRow> &Pages,
                               const TPageLayout &Layout);
// The row buttons of tables 1 to 10 that the forms share.
TRowCalcTable RowCalcs();
std::string RowCalcCaption(const std::string &Button);

// The row lists of section I: the foreign workers of table 3.1 and the patents of table 4.3,
// each over its dialog, as pages after tables 3 and 4.2.
TFssRowColumns List31();
TFssRowColumns List43();
std::vector<TFssEdition::TRowListPage> RowListPages();
// The bottom row of the 2016 forms: next period and import first, the print button BitBtnRtf,
// each button with its hint.
void BottomRowSet(TFssEdition &E);
// Table 6.1's columns: each sorts on a header click, the count and the bases totalled.
std::vector<TFssListColumn> List61Look();
// The tabs' heading labels above their tables and the notes below them ("_Down").
const std::vector<THeading> &Headings();
// Table 2's accrual codes (1 to 8, 10 to 14): beside each field its "Начисления" button, which
// has no action, and the button that empties it.
std::vector<std::string> AccrualCodeNumbers();
std::vector<TFssEdition::TOwnButton> AccrualCodeButtons();
// The same for the fields of Numbers.
std::vector<TFssEdition::TOwnButton> AccrualCodeButtons(const std::vector<std::string> &Numbers);

// The check's title page: checks A to E (the year's is the edition's), women and the cipher's
// second part, and section I's ОКВЭД. Numbers compare as the older forms do (unsigned).
std::vector<TRatioSection> TitleRatios(const std::string &Year);
// Section I's heading, above the checks of its tables.
extern const char *const HeadingR1;
// Table 1's checks: settlements, the balance and the contributions of each month at the rate of
// the insurer's cipher within the tolerance of the headcount.
TRatioSection Table1Ratios();
// The check's value of the number of table 3.1's rows ("Rows" + the list's name).
inline constexpr char Table31RowsKey[] = "RowsR1T31";
// Table 2's checks, when it is present: its rows against each other and column 5 against
// table 5; row 3 is 0 unless table 3.1 holds rows.
TRatioSection Table2Ratios();
// Table 3's checks: each row's total by its months and the previous period's, row 4 as rows 1
// less 2 and 3, rows 5 to 8 within row 4 and 0 unless the cipher (or table 3.1) allows them.
TRatioSection Table3Ratios();
// Table 3.1's checks, when it is present: each row's citizenship code.
TRatioSection Table31Ratios();
// Table 4's checks, when it is present: the conditions of cipher 091 by the register date
// against the first of October of the previous year.
TRatioSection Table4Ratios();
// Tables 4.1 and 4.2's checks, when present: the reduced rates of ciphers 121 and 151.
TRatioSection Table41Ratios();
TRatioSection Table42Ratios();
// Table 4.3's checks, when present: each patent's years and dates, the list's totals
// against table 3 row 7 and its rows against cipher 171.
TRatioSection Table43Ratios();
// Table 5's checks, when present: row 3 by rows 4 and 5, row 8 the total of its rows. A total:
// its column, the key rows it adds up and the two lines of its label.
struct TTable5Total {
  int Col;
  std::vector<const char *> Rows;
  std::string Label, Label2;
};
// An older form lists its own totals under the row its label names (none: the 2016 forms').
TRatioSection Table5Ratios(const std::vector<TTable5Total> &Totals = {},
                           const std::string &TotalRow = "8");
// Section II's heading; its opening checks and those of tables 6, 6.1 (when present) and 7.
extern const char *const HeadingR2;
std::vector<TRatioSection> Tables6To7Ratios();
// The checks of tables 8, 9 and 10 when present.
std::vector<TRatioSection> Tables8To10Ratios();
// The tolerance of the contributions: one rouble, above 200 workers headcount / 200.
std::string Table1Tolerance(const std::string &Headcount);
// The contributions a month (1 to 3) comes to by the cipher; empty: none checked, "0": none due.
std::string Table1Expected(const TRatioValues &V, int Month);

// The import from the funds product (tables 1, 3 and 6 refilled, table 2 and the foreign
// workers emptied, table 7's monthly accruals by the tariff), pressing the row buttons of Calcs.
// What the two editions' imports differ in: the month captions of tables 1 and 7 (the
// quarter's months by name, or "1 месяц" to "3 месяц"), the rows of table 3 emptied first and
// the reading of the sources.
struct TImportEdition {
  bool MonthNames;
  int Table3Rows;
  TImportSections Sections;
  // The box naming the rates card in place of the partial-import notice, the cells emptied
  // (none: those of the 2016 forms), the rate's cell, table 7's monthly accruals by the base
  // and disabled cells of each month, whether the row buttons are pressed, and the end box.
  bool InitBox;
  std::vector<std::string> Cleared;
  std::string RateKey;
  std::vector<std::pair<std::string, std::string>> AccrualBases;
  bool RowButtons;
  std::string EndText;
};
// Table 7's monthly accruals of the 2016 forms: table 6 rows 3 and 4 of each month.
extern const std::vector<std::pair<std::string, std::string>> AccrualBases2016;
// The end box of the 2016 forms' import.
extern const char *const ImportEndText2016;
void ImportRun(TFssReport &R, const TRowCalcTable &Calcs, const TCellTable &Cells,
               const TImportEdition &E);
// What the F4REPORT files of the editions differ in: the format version, the schema named in
// the root, table 6.1's rows, the writers of the edition's own (by attribute name:
// "QUART_NUM", "KPP", "GR", ...) in place of the 2016.07 form's, and for the 2015 form the
// disabled and hazardous headcounts in TITLE, table 5's row 6 and table 6 by its own writers.
struct TXmlEdition {
  std::string Version;
  std::string Schema;
  bool Table61;
  std::vector<TXmlAttr> Own = {};
  bool TitleCounts;
  bool Table5Row6;
  std::vector<TXmlAttr> Table6 = {}; // none: the 2016 forms' table 6 by row
  // Table 2's row 14 with its federal column (S3R8C3), as the 2015 form has it.
  bool Table2Row14Federal;
  int Steps; // the file window's gauge maximum
  // Whether the window repaints after every step of the gauge, not only after its labels and its
  // first and last steps.
  bool StepsShown;
  // The file window's least width (TF4Edition::MinWidth).
  int FileWindowMinWidth;
};
TF4Edition F4EditionOf(const TXmlEdition &E);
// The parts of the F4REPORT files that the 2014 form's file shares: table 1 (without its OKVED),
// table 2 by rows (each row's attribute names for columns 1, 3, 4 and 5; empty: not written;
// counts are integers, expenses sums), table 3 by rows (row, attribute name), tables 4.2 to
// 4.4, table 5 (row 6 the 2015 form's, rows 7 and 8 the 2016 forms'), table 6 by column
// (without the disabled tick) and up to three payment orders of a row (Prefix "T1s16c1").
struct TTable2Attrs {
  const char *Row, *C1, *C3, *C4, *C5;
};
// The writers of the sums and counts: left out when zero, or (the 0.4 file) always written.
struct TF4Writers {
  TXmlAttr (*Sum)(std::string, std::string) = F4Sum;
  TXmlAttr (*Count)(std::string, std::string) = F4IntNonZero;
};
std::vector<TXmlAttr> Table1Attrs(const TF4Writers &W = {});
std::vector<TXmlAttr> Table2Attrs(const std::vector<TTable2Attrs> &Rows, const TF4Writers &W = {});
std::vector<TXmlAttr> Table3Attrs(const std::vector<std::pair<const char *, const char *>> &Rows,
                                  const TF4Writers &W = {});
std::vector<TXmlAttr> Tables42To44Attrs();
std::vector<TXmlAttr> Table5Attrs(bool Row6, bool Row7, const TF4Writers &W = {});
std::vector<TXmlAttr> Table6ColumnAttrs();
void PaymentOrders(TXmlTable &T, const std::string &Prefix);
// FSS4.RTF of the window: its values, lists 3.1 and 4.3 with the patents' totals line, and
// table 6.1, over the pages of E.
void PrintWrite(TRtfPage &Page, const TPrintPages &E, const TFssReport &R);

// The pages of the form: the title and tables 1, 3, 6, 7 always, one per optional table of
// section I ticked, table 6.1 fifteen rows a page, one for tables 8 and 9, one for table 10.
int PageCount(const std::vector<bool> &Section1Ticks, bool Table61, int Rows61, bool Table8Or9,
              bool Table10);
// The presence ticks of section I's optional tables, by key.
const std::vector<std::string> &Section1Optional();

} // namespace fss::f2016
