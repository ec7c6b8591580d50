/*
 * Holds the key table of a one-rate card and derives the computed sums and taxes from its lines.
 * OneRateRecount changes nothing it is given: later steps start from the confirmed values in
 * Entered, not from the results just computed, so a confirmed figure that differs from its
 * computed twin carries through the rest of the chain. Sums pass through the text form of the
 * number rules between steps, which keeps them at the precision the card stores.
 */
#include "forms/ndfl2/common/SingleRate.h"

namespace ndfl2 {

namespace {

TSectionTable OneRateTableMake() {
  TSectionTable t{.Singles = {{"НС%", ""},
                              {"УУ", "0.00"},
                              {"СИУс", "0.00"},
                              {"СИУи", "0.00"},
                              {"СИУп", "0.00"},
                              {"УО", "0.00"},
                              {"СИн", ""},
                              {"СИд", ""},
                              {"СИфнс", ""},
                              {"НИ", "0"},
                              {"НУ", "0"},
                              {"НПв", "0"},
                              {"НПз", "0"},
                              {"НПу", "0"},
                              {"Нфнс", "0"},
                              {"НП", "0"},
                              {"НД+", "0"},
                              {"НД-", "0"}},
                  .LineKeys = {"ДВМ", "ДВК", "ДВУ", "ДВк", "ДВу"},
                  .NoticeKeys = {},
                  .Removed = {"НСк"},
                  .OldRateCodes = false,
                  .Retired = {}};
  // Removed is built from the keys the table reads, so a key added to Singles or LineKeys is also
  // cleared before a save. НСк is listed by hand because it is in neither.
  for (const TSectionKey &k : t.Singles)
    t.Removed.push_back(k.Key);
  t.Removed.insert(t.Removed.end(), t.LineKeys.begin(), t.LineKeys.end());
  return t;
}

// Any other month text makes the line a monthly one.
bool YearLine(const TSectionLine &Line) { return IntOfStr(Line.Month) == 13; }

// A running total written and read back after every addend, as the window sums its lines.
template <class TTake>
long double LinesTotal(const std::vector<TSectionLine> &Lines, const TLxNumRules &Rules,
                       TTake Take) {
  std::string sum = "0.00";
  for (const TSectionLine &l : Lines)
    if (const std::string *addend = Take(l))
      sum = Rules.StrOfMoney(Rules.MoneyOfStr(sum) + Rules.MoneyOfStr(*addend));
  return Rules.MoneyOfStr(sum);
}

} // namespace

// Its vectors are filled at program start, so static initialisers in other sources cannot count on
// it.
const TSectionTable OneRateTable = OneRateTableMake();

TOneRateComputed OneRateRecount(const std::vector<TSectionLine> &Lines,
                                const TOneRateEntered &Entered, const std::string &RateLetter,
                                int32_t Rate, const TCodeBooks &Books, const TLxNumRules &Rules) {
  const auto money = [&Rules](const std::string &Text) { return Rules.MoneyOfStr(Text); };
  const auto total = [&](auto Take) { return LinesTotal(Lines, Rules, Take); };
  // Sums the month 13 deductions whose code has a matching kind; the null pointer makes LinesTotal
  // skip a line.
  const auto yearOf = [&](auto KindMatches) {
    return total([&](const TSectionLine &l) {
      return YearLine(l) && KindMatches(Books.DeductionReduction(l.DeductionCode)) ? &l.DeductionSum
                                                                                   : nullptr;
    });
  };
  const auto kind = [](const char *K) {
    return [K](const std::string &Kind) { return Kind == K; };
  };
  const auto atLeastZero = [](long double X) { return X < 0 ? 0 : X; };

  TOneRateComputed c;
  c.Full = Rules.StrOfMoney(total([](const TSectionLine &l) { return &l.IncomeSum; }));
  const long double monthly =
      total([](const TSectionLine &l) { return YearLine(l) ? nullptr : &l.DeductionSum; });
  // May be negative and is shown so in Free; only the caps below are floored.
  const long double free = money(Rules.StrOfMoney(money(Entered.Full) - monthly));
  c.Free = Rules.StrOfMoney(free);
  // Each cap is floored at zero: a free income below nothing (month deductions above the
  // income) or confirmed deductions above it would otherwise ask for a negative deduction, a
  // plainly wrong result that the save's check then demands.
  const long double std = atLeastZero(yearOf(kind(OneRateStandard)));
  const long double stdCap = atLeastZero(free);
  c.Std = Rules.StrOfMoney(std > stdCap ? stdCap : std);
  const long double enteredStd = money(Entered.Std), enteredHouse = money(Entered.House);
  const long double house = atLeastZero(yearOf(kind(OneRateProperty)));
  // The confirmed standard deduction is used up first: with 50000.00 free, 1400.00 confirmed as
  // standard and 60000.00 of property deductions, the cap is 48600.00 and House becomes that.
  const long double houseCap = atLeastZero(free - enteredStd);
  c.House = Rules.StrOfMoney(house > houseCap ? houseCap : house);
  // The empty kind is added for codes the books lack.
  const long double other = atLeastZero(yearOf(kind(OneRateOther)) + yearOf(kind("")));
  const long double otherCap = atLeastZero(free - enteredStd - enteredHouse);
  c.Other = Rules.StrOfMoney(other > otherCap ? otherCap : other);
  c.Taxable =
      Rules.StrOfMoney(atLeastZero(free - enteredStd - enteredHouse - money(Entered.Other)));

  const auto rounded = [&Rules](long double X) { return IntOfStr(Rules.StrOfFloat(0, X)); };
  if (RateLetter == "П") {
    c.TaxCount = Rules.StrOfFloat(0, money(Entered.Taxable) * Rate / 100);
  } else {
    // Rounding by line can differ from rounding the total: two lines of 1003.00 at 13 per cent
    // give 130 + 130 = 260, while 2006.00 at once would give 261. Month 13 deductions do not lower
    // this tax, and a month with more deductions than income takes away from it.
    int64_t tax = 0;
    for (const TSectionLine &l : Lines)
      if (!YearLine(l))
        tax += rounded(Rate * (money(l.IncomeSum) - money(l.DeductionSum)) / 100);
    c.TaxCount = std::to_string(tax);
  }
  c.TaxWithheld = Entered.TaxCount;
  c.TaxTransferred = Entered.Tax;
  // Confirmed tax 1300, withheld 1000, returned 50 and withheld on recalculation 20 leave 270, so
  // TaxPlus is 270 and TaxMinus 0. A negative result goes to TaxMinus without its sign, so at most
  // one of the two is not zero.
  const int32_t debt = IntOfStr(Entered.TaxCount) - IntOfStr(Entered.Tax) -
                       IntOfStr(Entered.ReBack) - IntOfStr(Entered.RePass) + IntOfStr(Entered.Re) -
                       IntOfStr(Entered.ToFNS);
  c.TaxPlus = StrOfInt(debt > 0 ? debt : 0);
  c.TaxMinus = StrOfInt(debt < 0 ? -debt : 0);
  return c;
}

// Matches Kind exactly: asking for OneRateOther leaves out codes the books lack, which
// OneRateRecount does count as other.
std::string OneRateYearTotal(const std::vector<TSectionLine> &Lines, const TCodeBooks &Books,
                             const std::string &Kind, const TLxNumRules &Rules) {
  return Rules.StrOfMoney(LinesTotal(Lines, Rules, [&](const TSectionLine &l) {
    return YearLine(l) && Books.DeductionReduction(l.DeductionCode) == Kind ? &l.DeductionSum
                                                                            : nullptr;
  }));
}

} // namespace ndfl2
