#pragma once
// What the two 2017 Form-4 editions (the first half-year form and the 2017.07 form) share row
// for row, as tables over the family's engines: the cells, title and tick keys, pages,
// headings, the shared row buttons, the check sections, the carry rows, the F4REPORT element
// table and the 2016 section keys a change into the 2016.07 kind removes. The forms differ in
// the budget code and rows 1.1 and 14.1 of table 2: two switches.
#include "forms/common/KindConverter.h"
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssCheck.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRowCalc.h"

#include <map>
#include <string>
#include <vector>

namespace fss::f2017 {

struct TForm {
  bool Budget; // the budget organisation code (Budv, BO_IF)
  bool Rows11; // table 2 rows 1.1 and 14.1
  bool Table1; // the attributes of table 1 (the older forms' table 6 by row)
  // Its tables numbered 1 to 5 (the keys' T6 to T10), as a refused date's box names them; the
  // 2016 forms' section II numbers them 6 to 10.
  bool TablesFromOne;
};

// Every cell of tables 1 to 5, in record order; Rate is the kind of the resulting tariff.
TCellTable Cells(const TForm &F, TCellKind Rate);
// The title page keys in record order (the year is written twice: ГОД and Year).
std::vector<TTitleKey> TitleKeys(const TForm &F);
// The rank of a key among the writes of the 2017 form's save: the title page, the year, the
// address, section II's code with table 1 and its ticks, the table 1.1 list, tables 2 to 5,
// the presence flags.
int CardOrder(const std::string &Key);
// The ticks of table 1 and of presence.
const std::vector<TTitleKey> &TickKeys();
// The 21 parts of the address, in the catalogue's order.
const std::vector<std::string> &AddressKeys();
// The keys of table 2's rows in window order ("1", "1_1", ...).
std::vector<std::string> Table2Rows(const TForm &F);
// The pages of tables 1 to 5 over the cells, laid out as the edition decides.
std::vector<TCellPage> Pages(const TForm &F, const TCellTable &Cells, const TPageLayout &Layout);
// The heading labels of the pages, whose captions the print takes too.
const std::vector<THeading> &Headings();
// What both forms' windows show alike: the title tab's caption (the page scrolling inside
// it), the address clear button's hint, the representative's document line, enabled only for
// the representative or no signer chosen, the budget's tick closed, and the address line built
// only with the address directory there.
void WindowLookSet(TFssEdition &E);
// The row buttons both forms have (tables 1, 3 and 4; table 2 rows 2, 12, 15 and 16), with the
// edition's own of table 2 placed before "12".
TRowCalcTable RowCalcs(const TRowCalcTable &Own);
std::string RowCalcCaption(const std::string &Button);

// The check: the year's title check is the edition's; the contribution checks within a rouble
// count (or are only written), and the period's cases that do not apply are written or not.
// A check's rule worded otherwise: the check of number No whose rule begins with Starts.
struct TLabelOwn {
  std::string No, Starts, Label;
};
struct TCheckForm {
  TForm Form;
  TRatio Year;
  bool RoubleCounted;
  // Whether the rows a settlement check looked at (checks 9 and 10) stand right-aligned.
  bool ShownRight;
  // Whether the report's heading stands once in each list, before its first table check of any
  // table, or only in table 1's heading, as its first line.
  bool ReportOnce;
  // Whether a contribution check whose case does not hold still writes both its bounds, each
  // "ПРОВЕРКА НЕ ТРЕБУЕТСЯ", or one value row with the check's relation.
  bool BothBoundsUnchecked;
  std::vector<TLabelOwn> Labels = {};
  // How the labels number the accident insurance tables (the 2016 forms: 6, 6.1, 7, 8, 10)
  // and the columns of the months, and the comparison of numbers.
  std::string Base = "1", List = "1.1", Settle = "2", Expenses = "3", Survey = "5";
  std::string MonthColumns = "4+5+6";
  TNumCompare Compare = NumStrCompareSigned;
};
std::vector<TRatioSection> Ratios(const TCheckForm &F);
// The title's first checks: the registration number of ten digits and no separate one.
std::vector<TRatio> RegistrationRatios();
// The accident insurance checks of the form: the opening ones of its title (ОКВЭД, the disabled
// and the harmful work's headcounts), the base table's, its list's and the settlements'.
struct TSectionTwoRatios {
  std::vector<TRatio> Opening, Base, List, Settle;
};
TSectionTwoRatios SectionTwoRatios(const TCheckForm &F);
// The number of pages of the calculation.
int PageCount(bool Table11, int Rows11, bool Table3Or4, bool Table5);
// What the ratios read: values by key and the table 1.1 rows in key order.
TRatioValues RatioValuesOf(const std::map<std::string, std::string> &Values,
                           std::vector<std::vector<std::string>> Rows);

// The next period's carries; the rows of table 2 that carry follow the form.
TCarryTable Carries(const TForm &F);

// The F4REPORT element table of the version.
// StepsShown: whether the window repaints after each step of the gauge too, not only after its
// labels.
TF4Edition F4Edition(const std::string &Version, const TForm &F, int Steps, bool StepsShown);
// The accident insurance attributes of F4INFO: the base, its tariff, the settlements and the
// expenses, victims and survey tables while ticked; one F4DOGOV element a table 1.1 row.
std::vector<TXmlAttr> AccidentAttrs(const TForm &F);
// TITLE's attributes that every Form-4 file since 2015 opens with (REG_NUM to EMAIL) and
// closes with (Upoln to UpolnDoc).
std::vector<TXmlAttr> TitleHeadAttrs();
std::vector<TXmlAttr> TitleSignAttrs();
TXmlRow DogovRow();

// What the 2017 form lacks of the 2017.07 one: the budget code and rows 1.1 and 14.1.
const std::vector<std::string> &Keys17bOnly();
// Section 1 of the 2016.07 edition, which the 2017 forms lack.
const std::vector<std::string> &Section1Of16b();

} // namespace fss::f2017
