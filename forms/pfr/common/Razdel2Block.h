#pragma once
// The tariff record of the RSV-1 forms of 2012 and 2013: seven rates a code, the sum rows of
// the bases and the contribution rows 250, 251, 252 and 276 computed from them at the code's
// rates. Each form gives its rate table and its sum rows.
#include "forms/pfr/common/FormRazdel2.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pfr {

// Insurance and funded part of persons born 1966 and older, of persons born 1967 and younger,
// above the base limit, and the medical rate.
using TBlockRates = std::array<std::string, 7>;

// A row as the first source plus the others less Minus, column by column; the focus after.
struct TBlockSumRow {
  const char *Row;
  std::vector<const char *> Plus, Minus;
  const char *Focus;
};

// An edition's rates of its year by code; the first row's are those of every code not named,
// the fallback set those of another year, which the box Other(year, year's text) tells of.
struct TBlockRateRow {
  std::vector<int> Codes;
  TBlockRates Rates;
};
struct TBlockRateTable {
  int Year;
  std::vector<TBlockRateRow> Rows;
  TBlockRates Fallback;
  std::string (*Other)(int Year, const std::string &YearText);
};
// The rates of a code (compared as a number) in Year; false, with the fallback, for another.
bool BlockRatesOf(const TBlockRateTable &Table, const std::string &Year, const std::string &Code,
                  TBlockRates &Rates);
// The rates of the dialog's code, another year told each time they are taken.
TBlockRates BlockRatesAsked(const TBlockRateTable &Table, TFormRazdel2 &Form);

// The four lines of the rates memo.
std::string BlockRatesMemo(const TBlockRates &Rates);
// Runs the button Name of a record: a sum row of Sums or a contribution at the rates Rates
// asks for; false for another button.
bool BlockRowRun(TFormRazdel2 &Form, const std::string &Name, std::span<const TBlockSumRow> Sums,
                 const std::function<TBlockRates(TFormRazdel2 &)> &Rates);

// The record's rows from the persons of the funds and personnel products that fit its code in
// the form's year (another year is refused first, nothing cleared), the person rows by age or
// stay, then the contribution rows.
struct TBlockImport {
  int Year;
  std::string (*Limit)(const std::string &Year);
  bool (*Fits)(const THeadVar &Head, const std::string &Year, const std::string &Code,
               const std::string &Rsv);
  std::function<bool(const std::string &Tariff)> Foreign;
  // Row 260 counts the persons paid (else those above the limit).
  bool CountPaid;
  // A person the code refuses is logged too.
  bool LogRefused;
};
void BlockImportRun(TFormRazdel2 &Form, const THeadVarFss *Head, const TBlockImport &Import);

} // namespace pfr
