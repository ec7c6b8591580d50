// The tax-card import of 2,000 persons over 200, twelve months each: every person's Tax and
// Carry records and his income and deduction rows read from the tables, his sections made.
// Prints "taxcard13": the larger run's time over the smaller one's, against its goal.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/TaxCardImport.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "framework/storage/LxStr.h"
#include "testkit/BenchGoal.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void Monthly(TDbfWriter &Table, const std::string &Prefix) {
  for (int m = 1; m <= 12; ++m)
    Table.FieldAdd(Prefix + std::to_string(m), 'C', 10);
}

// The four tables of Persons persons and the two books in Folder.
bool TablesMake(const std::string &Folder, int Persons) {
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
  deductMod.RowAdd({"103", "П", "", "С", "", ""});
  for (int p = 1; p <= Persons; ++p) {
    const std::string code = std::to_string(p);
    std::vector<std::string> withheld(37, "130"), income(14, "1000.00"), dividends(14, "500.00"),
        deduction(14, "400");
    withheld[0] = income[0] = dividends[0] = deduction[0] = code;
    income[1] = "2000";
    dividends[1] = "1010";
    deduction[1] = "103";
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

// The import's reading and sections of every person; -1 when one came out wrong.
double Run(const std::string &Folder, int Persons) {
  if (!TablesMake(Folder, Persons))
    return -1;
  bool right = true;
  const double seconds = BenchSeconds([&] {
    ndfl2::TTaxCardTables tables(Folder, "2013", "2013", Folder + "Profit.mod",
                                 Folder + "Deduct.mod");
    for (int p = 1; p <= Persons; ++p) {
      ndfl2::TTaxCardPerson person = tables.PersonLoad(std::to_string(p));
      const ndfl2::TTaxCardOutcome out =
          ndfl2::TaxCardPersonRun("(" + std::to_string(p) + ")", true, person, true, false, p);
      right = right && out.Sources.size() == 2 && out.Sources[0].Lines.size() == 13;
    }
  });
  return right ? seconds : -1;
}

} // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("TaxCard13Bench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = folder.string() + "/";
  const double small = Run(path, 200), big = Run(path, 2000);
  std::filesystem::remove_all(folder);
  if (small < 0 || big < 0)
    return 1;
  return benchgoal::Linear("taxcard13", big, small, 10) ? 0 : 2;
}
