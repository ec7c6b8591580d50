#pragma once
// The rule engine of a calculation's row buttons: each button computes the row named on it
// (or, for "<", the total beside it) from other cells of the window, by its edition's rule
// tables; and the accruals of section 1 taken from the sections 2.
#include "forms/pfr/common/CalcForm.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pfr {

// Section 1: a row as the sum (or, with Minus, the difference) of other rows in some columns;
// the check recomputes the same rules.
struct TSumRule {
  const char *Button;
  const char *Row;
  std::vector<const char *> Plus;
  const char *Minus;
  std::vector<const char *> Columns;
  const char *Focus;
};

// The additional tariff's base: payments less the exempt amounts.
struct TBaseRule {
  const char *Button;
  const char *Section;
  const char *Payments, *Free, *Base, *Focus;
};

// The additional tariff's contributions at the rate of the year: 2013, 2014, any other.
struct TRateRule {
  const char *Button;
  const char *Section;
  const char *Base, *Target, *Focus;
  std::array<int, 3> Rates;
};

// The rules of the rows each edition decides in its own file; without defaults, so that an
// edition which leaves one out does not build.
struct TCalcRowsSwitches {
  // What the accruals taken from the sections 2 put into the cells of the periods up to 2013;
  // null where the edition takes them its own way (Accruals).
  const char *AccrualsFixed;
  // A section 1 sum shows two decimals; false: as many as its terms have.
  bool SumsNormalized;
};

// An edition's rule tables.
struct TCalcRows : TCalcRowsSwitches {
  explicit TCalcRows(const TCalcRowsSwitches &Switches) : TCalcRowsSwitches(Switches) {}

  std::vector<TSumRule> Sums;
  std::vector<TBaseRule> Bases;
  std::vector<TRateRule> Rates;
  // Row 120's columns and the section 4 keys whose totals they take.
  std::vector<std::pair<const char *, const char *>> Row120Of4;
  // The buttons of a section ("1", "R22" ...).
  std::function<std::vector<TRowButton>(const std::string &Section)> Buttons;
  // The buttons an edition computes itself.
  std::map<std::string, std::function<void(TCalcForm &)>> Runs;
  // Section 1 from the sections 2 where the edition's blocks differ; unset: Razdel1FromRazdel2.
  std::function<void(TCalcForm &)> Accruals = {};
};

// The buttons and rules both editions' sections 1, 2.2, 2.3, 3.3, 3.5 and 3.6 have; an edition
// adds its own to them.
std::vector<TRowButton> CalcRowButtonsCommon(const std::string &Section);
TCalcRows CalcRowsCommon(const TCalcRowsSwitches &Switches);
// The reduced tariffs' buttons of the 2012 and 2013 forms (sections 3.2 to 3.8) and their
// runs added to an edition's rules.
std::vector<TRowButton> CalcRowButtonsOfReduced(const std::string &Section);
void CalcRunsOfReduced(TCalcRows &Rows);

// The value a rule gives for a column of the window.
std::string SumRuleValue(const TCalcForm &Form, const TSumRule &Rule, const std::string &Column);
// The form's column number of a section 1 column suffix ("2a" is 3, "7" is 8).
int Section1ColumnNumber(const TCalcForm &Form, const std::string &Column);
// The sums of rows 244, 250, 256, 262 and 268 in the columns K3, K3b, K4, K5, K6 of the last
// section 2.4 block of a basis code; empty texts when no block has it.
std::array<std::string, 5> Razdel24Totals(const TCalcForm &Form, int Code);

// Runs the button Name over the window's cells; false for a name no rule has.
bool RowButtonRun(TCalcForm &Form, const TCalcRows &Rows, const std::string &Name);

// Section 1 from the sections 2 ("Вз&ять начисления из Разделов 2" after its question).
void Razdel1FromRazdel2(TCalcForm &Form, const TCalcRows &Rows);
// The button's question, then Razdel1FromRazdel2.
void ButtonR1_R2Click(TCalcForm &Form, const TCalcRows &Rows);

// The 2012 and 2013 forms' accruals of section 1 from the section 2 records: rows 110, 11B and
// 111 to 113 of the Cleared columns set to Empty, then each record's rows 250 + 252, 251 and 276
// of the columns K3, K3b, K4 to K6 added into the insurance, funded and medical columns.
struct TAccrualColumns {
  const char *Insurance, *Funded, *Medical;
};
void CalcAccrualsOfRecords(TCalcForm &Form, const std::vector<const char *> &Cleared,
                           const char *Empty, const TAccrualColumns &Into);

// Part / Total x 100 with five decimals; a zero total gives "0.00000" for a zero part and
// "100.00000" otherwise.
std::string IncomeShare(const std::string &Total, const std::string &Part);
// The same read and written by the edition's numbers.
std::string IncomeShare(const TLxNumRules &Numbers, const std::string &Total,
                        const std::string &Part);

// The helpers of the edition's own buttons: a cell with two decimals, in whole roubles, as an
// integer; the focus to a control that can take it.
void CellNormalize(TCalcForm &Form, const std::string &Key);
void CellRub(TCalcForm &Form, const std::string &Key);
void CellInteger(TCalcForm &Form, const std::string &Key);
void FocusTo(TCalcForm &Form, const char *Name);

// Row 323 of the reduced tariff's persons: the share of 322 in 321 in columns 3 to 6, the
// counts as integers.
void Share323Run(TCalcForm &Form);
// Rows 333 and 336: a share of the row below its base in five columns; the base rows as
// integers (Counts) or with two decimals.
void Share33Run(TCalcForm &Form, const char *Base, const char *Part, const char *Into, bool Counts);

} // namespace pfr
