#pragma once
// The check steps of the RSV-1 calculations that several editions make alike, over the
// family's window on the kit's check runner: the section 2.1 blocks present and their codes
// once each, the head count of sections 2.2 and 2.3, the ground codes of section 2.4 once each,
// and the filling of section 2.5 (its registers only in the full check).
#include "forms/common/CheckRunner.h"

namespace pfr {

class TCalcForm;
class TSectionList;
struct TCalcRows;

// Section 1's accruals against the sums of sections 2.1 to 2.4, listed cell by cell.
void CalcCheck1Against2(TCheckRun &Run, TCalcForm &Form);
// Section 1's totals rows against their terms by the edition's sum rules.
void CalcCheck1Sums(TCheckRun &Run, TCalcForm &Form, const TCalcRows &Rows);

// A list's line as the place of a finding.
TCheckTarget CalcListAt(const char *Page, TSectionList &List, int Line = -1);

// The section 2.1 list empty, or a code repeated: the line of the repeat in Repeat (-1 none).
void CalcCheck21(TCheckRun &Run, TCalcForm &Form, int &Repeat);
// Rows 220/225 and 230/235: persons counted where payments are.
void CalcCheck22And23(TCheckRun &Run, TCalcForm &Form);
void CalcCheck24(TCheckRun &Run, TCalcForm &Form);
void CalcCheck25(TCheckRun &Run, TCalcForm &Form, bool Full);
// The persons and lines of a section 2.5 register; 0 for a register the window has not.
int CalcRegisterPersons(TCalcForm &Form, const char *Register);
int CalcRegisterLines(TCalcForm &Form, const char *Register);

} // namespace pfr
