// The books of the personal income tax: its rates, the codes of incomes and the codes of
// deductions of the tax agents' certificates, made from the shared code tables.
//
// Attributes. The tax attribute of a code holds the letters of the rates it may be taxed at,
// "Д" among them for dividends; that of a rate is "Д" for the rates of dividends. The
// reduction attribute of a deduction code holds its class: "С" standard, "И" property, "Ц"
// social, "Ф" investment (the other deductions of the year), or, for a deduction made from
// one kind of income, a letter of its own that the reduction attribute of that income's code
// holds too. An income against which no deduction is made has none.
#include "outside/RefBooks10a/Books.h"
#include "outside/codes/Codes.h"

namespace refbooks10a {

namespace {

using codes::TDeduction;
using codes::TTaxedAs;

// The letters of the rates of both editions of the certificate.
const std::pair<TTaxedAs, const char *> TaxLetters[] = {
    {TTaxedAs::WageRates, "ПНпБ"},
    {TTaxedAs::PrizeRates, "ВБ"},
    {TTaxedAs::DividendRates, "ДдЫ"},
    {TTaxedAs::ResidentRate, "П"},
};

// The reduction letters: the classes of the year's deductions, and the letters pairing an income
// with the deduction of its own.
const std::pair<TDeduction, const char *> ReductionLetters[] = {
    {TDeduction::None, ""},       {TDeduction::Standard, "С"},   {TDeduction::Property, "И"},
    {TDeduction::Social, "Ц"},    {TDeduction::Investment, "Ф"}, {TDeduction::Contract, "Г"},
    {TDeduction::Dividends, "Д"}, {TDeduction::Gifts, "П"},      {TDeduction::MaterialAid, "М"},
    {TDeduction::BirthAid, "Е"},  {TDeduction::Medicines, "Л"},  {TDeduction::Prizes, "Р"},
};

// Every row of a list: the module keeps them all.
std::vector<TBookRow> CodeRows(std::span<const codes::TNdflCode> Codes) {
  std::vector<TBookRow> rows;
  for (const codes::TNdflCode &c : Codes)
    rows.push_back({c.Code, c.Name, c.From, c.To, codes::LettersOf(TaxLetters, c.TaxedAs),
                    codes::LettersOf(ReductionLetters, c.Deduction)});
  return rows;
}

// A rate's name is its percent, its remark whom it taxes.
std::vector<TBookRow> RateRows() {
  std::vector<TBookRow> rows;
  for (const codes::TRate &r : codes::Rates())
    rows.push_back({r.Letter, r.Percent, r.From, r.To, r.Dividends ? "Д" : "", "", r.Name});
  return rows;
}

} // namespace

const TBook BookNDFLTax = {"NDFLTax.RBK", RateRows(), true};
const TBook BookNDFLPro = {"NDFLPro.RBK", CodeRows(codes::IncomeCodes())};
const TBook BookNDFLDed = {"NDFLDed.RBK", CodeRows(codes::DeductionCodes())};

} // namespace refbooks10a
