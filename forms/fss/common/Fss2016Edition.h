#pragma once
// The window both 2016 editions open: the family's cells, pages and row buttons with table 1's
// debt split and table 7's balance, the signer list, the ratios of both sections, the page
// count, the next period's carries within the year; the 2016.07 form adds table 6.1.
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssRun.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fss::f2016 {

// Table 6's resulting tariff keeps the decimals typed.
const TCellTable &WindowCells();
const TRowCalcTable &WindowRowCalcs();
const std::vector<std::string> &Signers();
// Table 1's debt split: rows 9, 10, 11, 19 and 20 from the balance of rows 18 and 8 and the
// quarter's months of accruals (row 2), expenses (row 15) and payments (row 16).
std::vector<std::pair<std::string, std::string>>
Table1Debt(const std::function<std::string(const std::string &Key)> &Get);
// Table 7 rows 9, 19, 20, 10 and 11 from the balance of rows 18 and 8.
const TRowDebt &Debt();
// The window of the form, with or without table 6.1, decided by the edition's switches (its
// pages laid out by them); the runs of its bottom buttons and the period gate on opening are
// the edition's.
TFssEdition WindowEdition(bool Table61, const TFssSwitches &Switches);
// The ratios of both sections with the title page's for Year; table 6.1's only with it.
std::vector<TRatioSection> WindowRatios(const std::string &Year, bool Table61);
// The ratios as the 2016 form and the older ones word them: table 1's looked-at rows
// right-aligned, table 4's ratios 7 and 8 closed with a bar and table 4.2's zero rows with "<>";
// no table 6.1.
std::vector<TRatioSection> EarlyRatios(const std::string &Year);
// Whether the section's heading begins with Start ("Таблица 4.").
bool SectionIs(const TRatioSection &S, const char *Start);
// The form's pages: the ticks of section I, table 6.1's rows when the window has the list,
// tables 8/9 and 10.
int WindowPageCount(const TFssReport &R);
// The quarters of one year and what the next one carries: tables 1, 3, 6 and 7 (the lists
// carry their own columns).
const TNextPeriodEdition &NextPeriod();

} // namespace fss::f2016
