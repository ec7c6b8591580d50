#pragma once
// The public code lists that the reference books module (RefBooks10a), the address directory
// and the System folder's tables (SystemBooks) carry: each list is one table, a row once with
// its name and period of validity, and each of them maps the rows into its own book or table.
// A period runs from a date to a date, "YYYYMMDD"; an empty bound is open.
#include <cstddef>
#include <span>
#include <utility>

namespace codes {

// Where a row is kept: in every book of its list, or only in the reference books module,
// whose letters and groups the System folder's tables have no place for.
enum class TKept { Both, RefBooks };

// A rate of the personal income tax by its letter, the rate in per cent, whom it taxes.
struct TRate {
  const char *Letter, *Percent, *Name, *From, *To;
  bool Dividends;
  TKept Kept;
};

// The rates a code of income or deduction is taxed at: the rates of wages (residents 13 %,
// non-residents 13 % or 30 %), of prizes of advertising (residents 35 %, non-residents 30 %),
// of dividends, or the residents' rate of 13 % alone (the deductions of the year).
enum class TTaxedAs { WageRates, PrizeRates, DividendRates, ResidentRate };

// A deduction's kind: the deductions of the year by their class, or the deduction made from
// one kind of income alone. An income code names the kind of the deduction made from it, None
// for an income that has no deduction of its own.
enum class TDeduction {
  None,
  Standard,
  Property,
  Social,
  Investment,
  Contract,
  Dividends,
  Gifts,
  MaterialAid,
  BirthAid,
  Medicines,
  Prizes
};

// A code of income or of deduction of the income tax certificates.
struct TNdflCode {
  const char *Code, *Name, *From, *To;
  TTaxedAs TaxedAs;
  TDeduction Deduction;
  TKept Kept;
};

struct TCodeName {
  const char *Code, *Name;
};

std::span<const TRate> Rates();
std::span<const TNdflCode> IncomeCodes();
std::span<const TNdflCode> DeductionCodes();

// The kinds of identity documents, every one in force from DocumentCodesFrom on.
extern const char *const DocumentCodesFrom;
std::span<const TCodeName> DocumentCodes();
// The countries of the world by their numeric codes, undated: no book of theirs has a period.
std::span<const TCodeName> Countries();

// What a book gives a kind in its own letters, from its table of pairs; empty for a kind the
// table has no letters for.
template <class TKind, size_t N>
const char *LettersOf(const std::pair<TKind, const char *> (&Table)[N], TKind Kind) {
  for (const auto &[kind, letters] : Table)
    if (kind == Kind)
      return letters;
  return "";
}

} // namespace codes
