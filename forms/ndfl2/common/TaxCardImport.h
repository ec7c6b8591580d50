#pragma once
// The import from the payroll product's tax card, one person at a time: his Tax and Carry
// records and his income and deduction rows (the current ".dbf" tables when the personal-card
// program is in the document's year, the archive ".dba" rows of that year otherwise), a
// resident's old child deductions under the codes of the 2013 form, the rate letters and the
// sections his certificate gets, with the protocol's and the log's lines.
#include "forms/common/DbfUse.h"
#include "forms/ndfl2/common/ChildCodes.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/TaxCardRows.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ndfl2 {

// The current year of the personal-card program: YEAR of the first record of People.ini in
// Folder; "?" when the file is not there, empty when it cannot be read or the record is
// deleted.
std::string TaxCardYear(const std::string &Folder);

// What is read of one person.
struct TTaxCardPerson {
  // The Tax record's values by column (none when he is not in the table).
  std::map<std::string, std::string> Tax;
  bool InCarry = false;
  std::vector<TZProRow> Incomes;
  std::vector<TZDedRow> Deductions;
};

// The tables of one run and the dated books, each read once for it, so that a person's
// look-up reads no file.
class TTaxCardTables {
public:
  TTaxCardTables(const std::string &Folder, const std::string &Year, const std::string &DocYear,
                 const std::string &ProfitMod, const std::string &DeductMod);
  // The current tables (the program's year is the document's).
  bool Current() const { return FCurrent; }
  // Every table and book was there and opened (else nothing is to be imported).
  bool Complete() const { return FComplete; }
  TTaxCardPerson PersonLoad(const std::string &Number) const;

private:
  bool FCurrent;
  bool FComplete = true;
  TDbfRun FRun;
  std::map<std::string, std::map<std::string, std::string>> FTax;
  std::set<std::string> FCarry;
  std::map<std::string, std::vector<TZProRow>> FIncomes;
  std::map<std::string, std::vector<TZDedRow>> FDeductions;
};

// The outcome of one person: the lines (with their leading blanks), his sections; none when
// he gets no certificate.
struct TTaxCardOutcome {
  std::vector<std::string> Protocol, Log;
  std::vector<TImportSource> Sources;
};

// One person of the run: Shown is "(<ФН>) <ФФ> <ФИ> <ФО>", Number the certificate number he
// would get; Change the answer "Изменять", NoDataLoad a resident without rows loaded at 13%.
// Without ChildCodes the child deductions keep their codes; with EachRate every letter is a
// certificate of its own, numbered on from Number (a letter without a rate line takes its
// number too); NotDueZero as ChildCodesMonthly's; NumberShown false: the rate lines name no
// number (the 2006 form). SumsCut as TaxCardLines'; with DeductionsLogged the log takes a line
// per deduction looked at for the month-13 lines.
TTaxCardOutcome TaxCardPersonRun(const std::string &Shown, bool Resident, TTaxCardPerson &Person,
                                 bool Change, bool NoDataLoad, int32_t Number, bool SumsCut,
                                 bool DeductionsLogged, bool ChildCodes = true,
                                 bool EachRate = false, bool NotDueZero = false,
                                 bool NumberShown = true);

} // namespace ndfl2
