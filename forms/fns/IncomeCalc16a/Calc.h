#pragma once
// The figures of the 6-NDFL calculation and what is computed from them: the tax difference of
// a Section 1 rate block, the date buttons, split and merge of Section 2 lines, the zero
// report's lines and the import's fill from the payroll totals module.
#include "forms/fns/common/TaxEnvelope.h"
#include "framework/modules/DllPayTotals.h"

#include <string>
#include <vector>

namespace incomecalc16a {

inline constexpr char ProgramVersion[] = "ТОЛМ: IncomeCalc16a (2018.02.08)";
inline constexpr char FormatVersion[] = "5.01";
inline constexpr char FormCode[] = "1151099";

// A Section 1 rate block: rate, lines 020, 025, 030, 040, 045, 050.
struct TRateBlock {
  std::string Rate, A, D, V, TaxA, TaxD, TaxP;
};
// A Section 2 line: dates 100, 110, 120 (YYYYMMDD), lines 130 and 140, the import's comment.
struct TDateLine {
  std::string D100, D110, D120, Sum, Tax, Comment;
};

// Everything the XML file reads, as the window holds it after its check.
struct TCalcValues {
  fns::TTaxSenderValues Sender;
  std::string Date;   // the document date as shown, DD.MM.YYYY
  std::string Period; // period code
  std::string Year, Correction, Place;
  std::string L060, L070, L080, L090;
  std::vector<TRateBlock> Section1;
  std::vector<TDateLine> Section2;
};

// The computed tax of a block: (020 - 030) * rate / 100 in whole roubles.
std::string BlockTaxComputed(const TRateBlock &Block);
// The finding on a block whose line 040 differs from the computed tax; empty when it does
// not. Persons is the allowance of one rouble per person (line 060). BlockNo > 0 heads the
// text with the block's number (the calculation's check); the dialog's own check passes 0 and
// gets the advance note where the fixed advance explains the difference.
std::string BlockTaxFinding(const TRateBlock &Block, const std::string &Persons, int BlockNo);

// The findings on a block whose line 020 is below line 030, or whose line 040 is below line
// 050; empty when it is not.
std::string BlockIncomeFinding(const TRateBlock &Block);
std::string BlockAdvanceFinding(const TRateBlock &Block);

// The date buttons of the line editor: line 110 from date 100, line 120 from date 110 (all
// DD.MM.YYYY; an invalid source gives an empty target).
enum class TDateButton { Copy110, Plus110, Tenth110, Plus120, MonthEnd120 };
std::string DateButtonValue(TDateButton Button, const std::string &Source);

// Splitting a line: the tax of the part that stays, in proportion, with the decimals of Tax.
std::string SplitTax(const std::string &Sum, const std::string &Tax, const std::string &Sum1);
// Merging: the second line's sums added into the first, which keeps its dates and comment.
TDateLine MergeLines(const TDateLine &First, const TDateLine &Second);

// The zero report's Section 2: one line for each month of the period's quarter, all three
// dates the month's last day.
std::vector<TDateLine> ZeroSection2(const std::string &Year, const std::string &Period);
// The last month of the period that the import asks the module for.
int ImportMonth(const std::string &Period);
// The Section 1 blocks and Section 2 lines of a header, as the import adds them: rate 13 lines
// after the first are summed into it.
std::vector<TRateBlock> ImportRates(const TNDFL616Tables &Tables, int Header);
std::vector<TDateLine> ImportDates(const TNDFL616Tables &Tables, int Header);
// The first header with exactly this OKTMO and KPP, -1 for none.
int ImportHeaderFind(const TNDFL616Tables &Tables, const std::string &OKTMO,
                     const std::string &KPP);

} // namespace incomecalc16a
