/*
 * Computes the totals of a certificate section from its lines and the values already entered, and
 * builds a section from imported payroll data. SectionRecount leaves the section unchanged and
 * returns suggestions; its later steps read the entered values of earlier totals, not the results
 * just computed. SectionFromImport therefore stores the suggestions one at a time and recounts for
 * each. The code books supply the letters that sort codes into classes, and a TRecountChain
 * switches the steps that differ.
 */
#include "forms/ndfl2/common/Recount.h"

#include "framework/modules/DllRefBooks10a.h"
#include "framework/storage/LxStr.h"

namespace ndfl2 {

namespace {

// A result kept not below zero.
std::string NotBelowZero(const std::string &Value) {
  return NumStrCompareSigned(Value, "0") <= 0 ? "0.00" : Value;
}

// B when A is greater.
std::string Min(const std::string &A, const std::string &B) {
  return NumStrCompareSigned(A, B) > 0 ? B : A;
}

// Whole roubles of Base at Rate percent, halves away from zero.
std::string TaxOf(const std::string &Base, const std::string &Rate) {
  return StrOfFloat(0, FloatOfStr(Base) * FloatOfStr(Rate) / 100);
}

std::string Entered(const TSection &S, const char *Key, const char *Default) {
  const std::string v = S.Value(Key);
  return v.empty() ? Default : v;
}

} // namespace

// Books may be null or not loaded: lookups and choices test Loaded first, so names and letters
// come back empty and a choice returns false.
TRefBooksCodes::TRefBooksCodes(TDllRefBooks10a *Books, std::string Date)
    : FBooks(Books), FDate(std::move(Date)) {}

bool TRefBooksCodes::Loaded() const { return FBooks && !FBooks->NotLoaded(); }

std::string TRefBooksCodes::Field(bool Income, TField Which, const std::string &Code) const {
  std::string value;
  if (!Loaded() || Code.empty())
    return value;
  std::string file, k;
  if (Income)
    FBooks->FileNDFLProGet(file);
  else
    FBooks->FileNDFLDedGet(file);
  // The code is first resolved to the key k of its entry at FDate, and the field is then read by
  // k. A code not found for that date gives an empty text, the same answer as books that are not
  // loaded.
  if (!FBooks->FindKOfPeriodKod(file, FDate, Code, "", k) || k.empty())
    return value;
  switch (Which) {
  case TField::Tax:
    FBooks->FindTaxOf(file, k, "", value);
    break;
  case TField::Reduction:
    FBooks->FindRedOf(file, k, "", value);
    break;
  case TField::Name:
    FBooks->FindNameOf(file, k, "", value);
    break;
  }
  return value;
}

std::string TRefBooksCodes::IncomeTax(const std::string &Code) const {
  return Field(true, TField::Tax, Code);
}
std::string TRefBooksCodes::IncomeReduction(const std::string &Code) const {
  return Field(true, TField::Reduction, Code);
}
std::string TRefBooksCodes::DeductionTax(const std::string &Code) const {
  return Field(false, TField::Tax, Code);
}
std::string TRefBooksCodes::DeductionReduction(const std::string &Code) const {
  return Field(false, TField::Reduction, Code);
}
std::string TRefBooksCodes::IncomeName(const std::string &Code) const {
  return Field(true, TField::Name, Code);
}
std::string TRefBooksCodes::DeductionName(const std::string &Code) const {
  return Field(false, TField::Name, Code);
}

bool TRefBooksCodes::IncomeChoose(const std::string &Caption, const std::string &Rate,
                                  std::string &Code) const {
  return Loaded() && FBooks->NDFLProExecuteKod(Caption, FDate, Rate, Code);
}

bool TRefBooksCodes::DeductionChoose(const std::string &Caption, const std::string &Rate,
                                     const std::string &Filter, std::string &Code) const {
  return Loaded() && FBooks->NDFLDedExecuteKod(Caption, FDate, Rate, Filter, Code);
}

std::string NoMonthDedSum(const TSection &Section, const TCodeBooks &Books,
                          const std::string &Letter) {
  std::string sum = "0.00";
  for (const TSectionLine &l : Section.Lines) {
    if (l.Month != "13")
      continue;
    const std::string red = Books.DeductionReduction(l.DeductionCode);
    // An empty Letter collects the lines whose code has no letter, and a line without a code has
    // none in TRefBooksCodes. A code with several letters counts in each class that matches.
    if (Letter.empty() ? red.empty() : StrHasAnyChar(red, Letter))
      sum = NumStrAdd(sum, l.DeductionSum);
  }
  return sum;
}

// BaseRates names the letters taxed on the whole taxable sum. Н is among them here but not in
// Recount2013, where its tax is summed line by line.
const TRecountChain RecountHead = {
    .Dividends = true, .Social = true, .BaseRates = "ПН", .DecemberNotes = true};
const TRecountChain Recount2013 = {
    .Dividends = false, .Social = false, .BaseRates = "П", .DecemberNotes = false};

TSectionComputed SectionRecount(const TSection &S, const TCodeBooks &Books, int Sign,
                                const TRecountChain &Chain) {
  TSectionComputed c;
  // 1. The income and the dividends.
  c.Full = "0.00";
  c.Dividends = "0.00";
  for (const TSectionLine &l : S.Lines) {
    c.Full = NumStrAdd(c.Full, l.IncomeSum);
    if (Chain.Dividends && StrHasAnyChar(Books.IncomeTax(l.IncomeCode), "Д"))
      c.Dividends = NumStrAdd(c.Dividends, NumStrSub(l.IncomeSum, l.DeductionSum));
  }
  if (NumStrNonZero(c.Dividends))
    c.SumNotes.push_back("ВНИМАНИЕ! Дивиденды=" + c.Dividends);
  // 2 to 5. The deductions without month, each class capped by the income left for it; the
  // entered values of the classes before narrow the room. The room is never below zero: capped
  // by a negative room, as the 2013 form's chain words it, a free income below zero (month
  // deductions over the income typed) suggested a negative deduction (a fault mended).
  std::string monthDed = "0.00";
  for (const TSectionLine &l : S.Lines)
    if (l.Month != "13")
      monthDed = NumStrAdd(monthDed, l.DeductionSum);
  c.Free = NumStrSub(Entered(S, "УУ", "0.00"), monthDed);
  // Deductions without month may not use up the dividends, so these leave the room first.
  const std::string room = NumStrSub(c.Free, c.Dividends);
  const std::string std_ = Entered(S, "СИУс", "0.00"), social = Entered(S, "СИУц", "0.00"),
                    house = Entered(S, "СИУи", "0.00"), other = Entered(S, "СИУп", "0.00");
  // With Free 10000, dividends 2000, and deductions of 3000 for С and 6000 for И, the room is
  // 8000. Std is 3000, and once 3000 is entered under СИУс, House is cut to 5000. With both
  // entered, Taxable is 2000, just the dividends. While СИУс is still empty, House shows the full
  // 6000.
  c.Std = Min(NotBelowZero(NoMonthDedSum(S, Books, "С")), NotBelowZero(room));
  c.Social = Chain.Social ? Min(NotBelowZero(NoMonthDedSum(S, Books, "Ц")),
                                NotBelowZero(NumStrSub(room, std_)))
                          : "0.00";
  c.House = Min(NotBelowZero(NoMonthDedSum(S, Books, "И")),
                NotBelowZero(NumStrDiff3(room, std_, social)));
  c.Other = Min(NotBelowZero(NumStrAdd(NoMonthDedSum(S, Books, "Ф"), NoMonthDedSum(S, Books, ""))),
                NotBelowZero(NumStrSub(room, NumStrSum3(std_, social, house))));
  // 6. The dividends stay in the taxable sum.
  c.Taxable = NotBelowZero(NumStrSub(c.Free, NumStrSum4(std_, social, house, other)));
  // 7. The tax: on the taxable sum for residents and non-residents at 13 %, else line by line.
  const std::string rate = S.Value("НС%");
  // The length test matters: find would also accept an empty rate code, and the pair "ПН" as a
  // whole.
  if (S.RateCode.size() == 1 && std::string(Chain.BaseRates).find(S.RateCode) != std::string::npos)
    c.TaxCount = TaxOf(Entered(S, "УО", "0.00"), rate);
  else {
    // Each line is rounded by itself, so the total can differ from the tax on the sum: two lines
    // of 50 at 9 percent give 5 + 5 = 10, while 100 at once gives 9.
    c.TaxCount = "0";
    for (const TSectionLine &l : S.Lines)
      if (l.Month != "13")
        c.TaxCount = NumStrAdd(c.TaxCount, TaxOf(NumStrSub(l.IncomeSum, l.DeductionSum), rate));
  }
  // 8. What was to be withheld, and what was withheld is taken as transferred.
  const std::string count = Entered(S, "НИ", "0"), advance = Entered(S, "НА", "0"),
                    withheld = Entered(S, "НУ", "0");
  c.Tax = NumStrCompareSigned(count, advance) >= 0 ? NumStrSub(count, advance) : "0";
  c.TaxPerech = withheld;
  // 9. The balance.
  const std::string net = NumStrCompareSigned(count, advance) > 0 ? NumStrSub(count, advance) : "0";
  // A count of 1300 with an advance of 300 leaves 1000. With 900 withheld d is 100 and goes to
  // TaxPlus; with 1200 withheld d is -200 and TaxMinus gets 200. At most one of the two is not
  // zero.
  const int32_t d = IntOfStr(net) - IntOfStr(withheld);
  c.TaxPlus = d > 0 ? StrOfInt(d) : "0";
  c.TaxMinus = d < 0 ? StrOfInt(-d) : "0";
  // A legal successor (3) computes as the tax agent (1).
  if (Chain.DecemberNotes && (Sign == 1 || Sign == 3)) {
    // The notes depend on the entered НД+ and НД-, not on the balance just computed.
    const bool plus = NumStrNonZero(Entered(S, "НД+", "0"));
    const bool minus = NumStrNonZero(Entered(S, "НД-", "0"));
    if (plus || minus)
      c.TaxNotes.push_back("ВНИМАНИЕ!");
    if (plus)
      c.TaxNotes.push_back("Долг по налогу за Декабрь, удерживаемый при выплате дохода в Январе "
                           "следующего года, указывать не нужно!");
    if (minus)
      c.TaxNotes.push_back("Переудержанный налог, образовавшийся за счет удержания в Январе "
                           "долга за Декабрь предыдуего года, указывать не нужно!");
  }
  return c;
}

TSection SectionFromImport(const TImportSource &Source, const std::vector<TSectionNotice> &Card,
                           const std::string &RateName, const std::string &RateRemark,
                           const std::string &Year, const TCodeBooks &Books, int Sign,
                           const TRecountChain &Chain) {
  TSection s;
  s.RateCode = Source.RateCode;
  s.ValueSet("НС%", RateName);
  s.ValueSet("НС%й", RateRemark);
  // Kind 3 is taken at any rate, kinds 1 and 2 only with rate letter П; a notice from a year after
  // Year is left out.
  for (TSectionNotice n : Card) {
    n.Kind = StrTrim(n.Kind);
    n.Date = StrTrim(n.Date);
    const bool inYear = NumStrCompareSigned(StrLeft(n.Date, 4), Year) <= 0;
    if (inYear && (n.Kind == "3" || ((n.Kind == "1" || n.Kind == "2") && s.RateCode == "П")))
      s.Notices.push_back(n);
  }
  // The section's list holds its notices by date, as a loaded card's.
  NoticesListOrder(s.Notices);
  s.Lines = Source.Lines;
  // Month "13" is what NoMonthDedSum looks for; under another month these sums would lower Free
  // instead of filling the deduction classes.
  for (const auto &[code, sum] : Source.NoMonth)
    s.Lines.push_back({"13", "", "", code, sum});
  LinesListOrder(s);
  // Each entered value takes its computed one, the later ones computed after the earlier.
  const std::pair<const char *, std::string TSectionComputed::*> taken[] = {
      {"УУ", &TSectionComputed::Full},     {"СИУс", &TSectionComputed::Std},
      {"СИУц", &TSectionComputed::Social}, {"СИУи", &TSectionComputed::House},
      {"СИУп", &TSectionComputed::Other},  {"УО", &TSectionComputed::Taxable},
      {"НИ", &TSectionComputed::TaxCount}};
  // The order of the list is essential, since each pass reads what the earlier ones stored. Full
  // must be in УУ before a deduction is capped, else Free would start from 0.00 and leave no room;
  // УО must be set before НИ is counted from it.
  for (const auto &[key, computed] : taken)
    s.ValueSet(key, SectionRecount(s, Books, Sign, Chain).*computed);
  const auto whole = [](const std::string &Text) { return StrOfInt(IntOfStr(Text)); };
  if (!Source.TaxCount.empty())
    s.ValueSet("НИ", whole(Source.TaxCount));
  const std::string advance = whole(Source.Advance);
  // The advance is cut to the tax, so НИ must be final by now, the source's own figure included:
  // 1200 against a tax of 1000 is stored as 1000.
  s.ValueSet("НА", NumStrCompareSigned(s.Value("НИ"), advance) < 0 ? s.Value("НИ") : advance);
  s.ValueSet("НУ", whole(Source.Withheld));
  s.ValueSet("НП", Source.Withheld.empty() ? "0" : whole(Source.Withheld));
  for (const char *key : {"НД-", "НД+"})
    s.ValueSet(key, "0");
  // One filled field is enough to set all three, blanks included; with none filled the keys are
  // not set here.
  if (!Source.NoticeNumber.empty() || !Source.NoticeDate.empty() || !Source.NoticeOffice.empty())
    for (const auto &[key, value] : {std::pair{"СИн", &Source.NoticeNumber},
                                     {"СИд", &Source.NoticeDate},
                                     {"СИфнс", &Source.NoticeOffice}})
      s.ValueSet(key, *value);
  return s;
}

} // namespace ndfl2
