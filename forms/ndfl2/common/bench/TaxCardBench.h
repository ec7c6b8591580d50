#pragma once
// The tax-card import of 2,000 persons over 200, twelve months each: every person's Tax and
// Carry records and his income and deduction rows read from the tables, his child deductions
// put under the form's codes, his sections made. The editions' benchmarks differ in the year
// and the deduction every person has.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/TaxCardImport.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "framework/storage/LxStr.h"
#include "testkit/BenchGoal.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace taxcardbench {

// Name of the goal line, the year of the tables, the deduction every person has a month, the
// deduction rows he has once its codes are put under the form's and the lines of his first
// section.
struct TTaxCardBench {
  const char *Name, *Year, *Deduction, *Amount;
  size_t DeductionRows, FirstLines;
};

namespace {

void Monthly(TDbfWriter &Table, const std::string &Prefix) {
  for (int m = 1; m <= 12; ++m)
    Table.FieldAdd(Prefix + std::to_string(m), 'C', 10);
}

// The four tables of Persons persons and the two books in Folder.
bool TablesMake(const std::string &Folder, int Persons, const char *Deduction, const char *Amount) {
  TDbfWriter tax, carry, profit, deduct, profitMod, deductMod;
  for (TDbfWriter *t : {&tax, &carry, &profit, &deduct})
    t->FieldAdd("CODE", 'C', 6);
  for (const char *prefix : {"INCOME", "INCINC", "INCDEP"})
    Monthly(tax, prefix);
  profit.FieldAdd("PROFITC", 'C', 4);
  Monthly(profit, "PROFIT");
  deduct.FieldAdd("DEDUCTC", 'C', 3);
  Monthly(deduct, "DEDUCT");
  for (TDbfWriter *t : {&profitMod, &deductMod})
    for (const char *f : {"CODE", "NDFLRUS", "NDFLNOT", "NDFL2DED", "START", "FINISH"})
      t->FieldAdd(f, 'C', 8);
  profitMod.RowAdd({"2000", "П", "Б", "", "", ""});
  profitMod.RowAdd({"1010", "Д", "Д", "", "", ""});
  deductMod.RowAdd({Deduction, "П", "", "С", "", ""});
  for (int p = 1; p <= Persons; ++p) {
    const std::string code = std::to_string(p);
    std::vector<std::string> withheld(37, "130"), income(14, "1000.00"), dividends(14, "500.00"),
        deduction(14, Amount);
    withheld[0] = income[0] = dividends[0] = deduction[0] = code;
    income[1] = "2000";
    dividends[1] = "1010";
    deduction[1] = Deduction;
    tax.RowAdd(withheld);
    carry.RowAdd({code});
    profit.RowAdd(income);
    profit.RowAdd(dividends);
    deduct.RowAdd(deduction);
  }
  return tax.Write(Folder + "Tax.dbf") && carry.Write(Folder + "Carry.dbf") &&
         profit.Write(Folder + "Profit.dbf") && deduct.Write(Folder + "Deduct.dbf") &&
         profitMod.Write(Folder + "Profit.mod") && deductMod.Write(Folder + "Deduct.mod");
}

// The import's reading and sections of every person of the tables in Folder; Right turns
// false when one came out wrong.
void Run(const std::string &Folder, int Persons, const TTaxCardBench &B, bool &Right) {
  ndfl2::TTaxCardTables tables(Folder, B.Year, B.Year, Folder + "Profit.mod",
                               Folder + "Deduct.mod");
  for (int p = 1; p <= Persons; ++p) {
    ndfl2::TTaxCardPerson person = tables.PersonLoad(std::to_string(p));
    const ndfl2::TTaxCardOutcome out =
        ndfl2::TaxCardPersonRun("(" + std::to_string(p) + ")", true, person, true, false, p);
    Right = Right && person.Deductions.size() == B.DeductionRows;
    Right = Right && out.Sources.size() == 2 && out.Sources[0].Lines.size() == B.FirstLines;
  }
}

} // namespace

// Prints "<Name>: <ratio>x (goal <goal>x)": the larger run's time over the smaller one's, the
// tables of each in a folder of their own and the runs timed by turns, each the median of five
// groups of rounds or more.
inline int TaxCardBenchMain(const TTaxCardBench &B) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       (std::string(B.Name) + "." + std::to_string(::getpid()));
  const std::vector<int> sizes = {200, 2000};
  std::vector<benchgoal::TStep> steps;
  bool right = true;
  for (int persons : sizes) {
    const std::string path = (folder / std::to_string(persons)).string() + "/";
    std::filesystem::create_directories(path);
    if (!TablesMake(path, persons, B.Deduction, B.Amount))
      return 1;
    steps.push_back({.Work = [path, persons, &B, &right] { Run(path, persons, B, right); }});
  }
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps);
  std::filesystem::remove_all(folder);
  if (!right)
    return 1;
  return benchgoal::Linear(B.Name, t[1], t[0], 10) ? 0 : 2;
}

} // namespace taxcardbench
