#pragma once
// The check steps of the RSV-1 calculations that several editions make alike, over the
// family's window on the kit's check runner: the section 2.1 blocks present and their codes
// once each, the head count of sections 2.2 and 2.3, the ground codes of section 2.4 once each,
// and the filling of section 2.5 (its registers only in the full check).
#include "forms/common/CheckRunner.h"

#include <functional>
#include <string>
#include <vector>

namespace pfr {

class TCalcForm;
class TSectionList;
struct TCalcRows;

// A section 1 cell and the sum it should hold, with the two halves of its finding's line.
struct TCalcCompare {
  std::string Cell, Sum, First, Second;
};
// The differing cells as one list finding (its lines the halves, then "cell <> sum").
void CalcCompareList(TCheckRun &Run, TCalcForm &Form, const std::vector<TCalcCompare> &Pairs);

// Section 1's accruals against the sums of sections 2.1 to 2.4, listed cell by cell.
void CalcCheck1Against2(TCheckRun &Run, TCalcForm &Form);
// Section 1's totals rows against their terms by the edition's sum rules.
void CalcCheck1Sums(TCheckRun &Run, TCalcForm &Form, const TCalcRows &Rows);

// Section 1 columns 6 and 7 need the section that explains them: 2.2 or a 2.4 block of ground
// code 1, 2.3 or a 2.4 block of ground code 2.
void CalcCheck1Explained(TCheckRun &Run, TCalcForm &Form);

// The title page's rules every edition makes alike: a field that must not be empty (trimmed
// first); the organisation chosen, the payer kind, its name, the fund's number and the
// correction number; the year trimmed, padded and given to the globals, then not empty; after
// the pages, the sheets "000", the payer's category, the signer, the date and the period.
TCheckRule CalcNeed(const char *Field, const char *Text);
TCheckTable CalcTitleHead(TCalcForm &Form);
TCheckRule CalcTitleYear(TCalcForm &Form);
// A legal entity needs its KPP.
TCheckRule CalcNeedKpp(TCalcForm &Form);
// The page count set to what the print makes, padded with "0" to Width, with a notice; it never
// fails.
TCheckRule CalcPageCount(TCalcForm &Form, std::function<int()> Pages, int Width);
TCheckTable CalcTitleTail(TCalcForm &Form);

// A list's line as the place of a finding.
TCheckTarget CalcListAt(const char *Page, TSectionList &List, int Line = -1);

// The section 2.1 list empty, or a code repeated: the line of the repeat in Repeat (-1 none).
void CalcCheck21(TCheckRun &Run, TCalcForm &Form, int &Repeat);
// Rows 220/225 and 230/235: persons counted where payments are.
void CalcCheck22And23(TCheckRun &Run, TCalcForm &Form);
void CalcCheck24(TCheckRun &Run, TCalcForm &Form);
// How the title page's insured persons against the 2.5.1 register name the register's persons:
// the text its totals line shows (empty while it lists no pack), or that total as a number.
enum class TPersons251 { Shown, Number };
void CalcCheck25(TCheckRun &Run, TCalcForm &Form, bool Full, TPersons251 Persons);
// The persons and lines of a section 2.5 register; 0 for a register the window has not.
int CalcRegisterPersons(TCalcForm &Form, const char *Register);
int CalcRegisterLines(TCalcForm &Form, const char *Register);

// The reduced tariffs' sections against the 2.1 blocks of their codes; Section is the
// section's number in the edition's form ("3.1" of 2015 is "3.3" of 2014).
bool CalcHasTariff(TCalcForm &Form, const char *Code);
// A section ticked without a 2.1 block of its code, or such a block without the section.
void CalcCheck3Presence(TCheckRun &Run, TCalcForm &Form, const char *Ok, const std::string &Section,
                        const char *Code, const char *Page);
// Tariff 06: rows 341 to 344 formatted, row 343 as the share of 342 in 341 and at least 90.
void CalcCheck3Of06(TCheckRun &Run, TCalcForm &Form, const std::string &Section);
// Tariff 07: rows 361 and 362 in whole roubles, row 363 at least 70.
void CalcCheck3Of07(TCheckRun &Run, TCalcForm &Form, const TCalcRows &Rows,
                    const std::string &Section);
// Tariff 12: rows 371 to 374 in whole roubles, row 375 at least 70 in both columns.
void CalcCheck3Of12(TCheckRun &Run, TCalcForm &Form, const TCalcRows &Rows,
                    const std::string &Section);
// Rows 120 and 121 against the section 4 totals: each cell's column and key, and whether the
// list's part 2.1 amounts of its base code (1 or 2) add to it.
struct TCheck4Cell {
  const char *Column, *Key;
  int Part21 = 0;
};
struct TCheck4Edition {
  std::vector<TCheck4Cell> Row120, Row121;
  bool Parts21 = false;
  // Sums in section 1 without section 4: the warning's text and place when the edition words
  // them otherwise (unset: both rows named, at the first cell with a sum).
  const char *AbsentText = nullptr, *AbsentAt = nullptr;
};
extern const TCheck4Edition Check4Edition2014;
// Section 4 against rows 120 and 121 of section 1, and both tables of section 5.
void CalcCheck4And5(TCheckRun &Run, TCalcForm &Form,
                    const TCheck4Edition &Edition = Check4Edition2014);

} // namespace pfr
