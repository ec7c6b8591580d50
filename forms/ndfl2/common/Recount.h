#pragma once
// The recount of a rate section: the computed sums that follow its lines and its entered
// values stage by stage, from the income to the balance of the tax. The code attributes come
// through one interface, over the reference books module here and over the code files of the
// older editions there.
#include "forms/ndfl2/common/Sections.h"

#include <string>
#include <vector>

class TDllRefBooks10a;

namespace ndfl2 {

// What the books say of an income or deduction code: its tax attribute (the rate codes it may
// be taxed at, "Д" for dividends) and its reduction attribute (the classes of deduction:
// "С" standard, "Ц" social, "И" property, "Ф" other). Empty when a book does not hold it.
class TCodeBooks {
public:
  virtual ~TCodeBooks() = default;
  virtual std::string IncomeTax(const std::string &Code) const = 0;
  virtual std::string IncomeReduction(const std::string &Code) const = 0;
  virtual std::string DeductionTax(const std::string &Code) const = 0;
  virtual std::string DeductionReduction(const std::string &Code) const = 0;
  // The names of the codes; books that keep none answer empty.
  virtual std::string IncomeName(const std::string &) const { return {}; }
  virtual std::string DeductionName(const std::string &) const { return {}; }
  // The choosers opening on Code: the income codes taxed at Rate, the deduction codes of Rate
  // whose reduction attribute holds a letter of Filter. True with the chosen Code; books
  // without a chooser choose nothing.
  virtual bool IncomeChoose(const std::string &, const std::string &, std::string &) const {
    return false;
  }
  virtual bool DeductionChoose(const std::string &, const std::string &, const std::string &,
                               std::string &) const {
    return false;
  }
};

// The books of the reference books module at a date (YYYYMMDD); empty answers while the
// module is missing.
class TRefBooksCodes : public TCodeBooks {
public:
  TRefBooksCodes(TDllRefBooks10a *Books, std::string Date);
  std::string IncomeTax(const std::string &Code) const override;
  std::string IncomeReduction(const std::string &Code) const override;
  std::string DeductionTax(const std::string &Code) const override;
  std::string DeductionReduction(const std::string &Code) const override;
  std::string IncomeName(const std::string &Code) const override;
  std::string DeductionName(const std::string &Code) const override;
  bool IncomeChoose(const std::string &Caption, const std::string &Rate,
                    std::string &Code) const override;
  bool DeductionChoose(const std::string &Caption, const std::string &Rate,
                       const std::string &Filter, std::string &Code) const override;

private:
  enum class TField { Tax, Reduction, Name };
  std::string Field(bool Income, TField Which, const std::string &Code) const;
  bool Loaded() const;
  TDllRefBooks10a *FBooks;
  std::string FDate;
};

// The computed values of a section ("расчетные"), beside the entered ones the section keeps.
struct TSectionComputed {
  std::string Full, Free, Std, Social, House, Other, Taxable; // two decimals
  std::string Dividends;
  std::string TaxCount, Tax, TaxPerech, TaxPlus, TaxMinus; // whole roubles
  std::vector<std::string> SumNotes, TaxNotes;
};

// The sum of the deduction sums of the lines without month whose deduction code's reduction
// attribute holds Letter (for an empty Letter: whose attribute is empty); "0.00" for none.
std::string NoMonthDedSum(const TSection &Section, const TCodeBooks &Books,
                          const std::string &Letter);

// The stages an edition's chain runs: the dividends kept apart from the deductions' room,
// the social deductions, the rates taxed on the taxable sum (the others line by line), the
// December notes of the balance.
struct TRecountChain {
  bool Dividends, Social;
  const char *BaseRates;
  bool DecemberNotes;
};
// The head edition's chain; the 2013 form's: no dividends, no social deductions, only "П"
// taxed on the taxable sum, no notes.
extern const TRecountChain RecountHead, Recount2013;

// The whole chain over the section's lines and entered values; Sign is the certificate's
// sign (the December notes are written for signs 1 and 3, the agent and its successor).
TSectionComputed SectionRecount(const TSection &Section, const TCodeBooks &Books, int Sign,
                                const TRecountChain &Chain = RecountHead);

// What the payroll import hands over for one rate of a person: the monthly lines, the
// deductions without month (code and sum) and the tax figures.
struct TImportSource {
  std::string RateCode;
  std::vector<TSectionLine> Lines;
  std::vector<std::pair<std::string, std::string>> NoMonth;
  std::string TaxCount, Advance, Withheld;
  // The notice of the right to property deductions the module gives (number, date, office),
  // kept at the section's own keys by a form that has them.
  std::string NoticeNumber = {}, NoticeDate = {}, NoticeOffice = {};
  // The figures come ready from the payroll totals module (else from the tax-card tables),
  // with the taxes of the income of past years and the tax passed for collection.
  bool FromTotals = false;
  std::string Returned = {}, Credited = {}, RecalcWithheld = {}, ToOffice = {};
};

// The section an imported certificate gets for one rate (RateName and RateRemark from the
// rates book): the payroll card's notifications that fit the rate and the year (property and
// social ones for the resident rate only, none dated after Year), the lines, every entered sum
// its computed value in turn, and the tax figures of the import, the advance payments never
// above the tax.
TSection SectionFromImport(const TImportSource &Source, const std::vector<TSectionNotice> &Card,
                           const std::string &RateName, const std::string &RateRemark,
                           const std::string &Year, const TCodeBooks &Books, int Sign,
                           const TRecountChain &Chain = RecountHead);

} // namespace ndfl2
