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

// The four lines of the rates memo.
std::string BlockRatesMemo(const TBlockRates &Rates);
// Runs the button Name of a record: a sum row of Sums or a contribution at the rates Rates
// asks for; false for another button.
bool BlockRowRun(TFormRazdel2 &Form, const std::string &Name, std::span<const TBlockSumRow> Sums,
                 const std::function<TBlockRates(TFormRazdel2 &)> &Rates);

} // namespace pfr
