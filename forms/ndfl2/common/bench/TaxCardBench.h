#pragma once
// The tax-card import of 2,000 persons over 200, twelve months each, from the click on the list
// window's "Импорт данных" (its button where the list shows one, else its menu item) until the
// list is shown again: the picker over the personnel cards loaded and shown with every person
// marked, then the protocol window's run over every person's Tax and Carry records and his
// income and deduction rows read from the payroll product's tables, his child deductions put
// under the form's codes, his certificate added through the edition's hidden editor, and the
// list read again. The editions' benchmarks differ in the edition, the year and the deduction
// every person has.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/bench/BenchRuns.h"
#include "framework/storage/LxStr.h"
#include "testkit/BenchGoal.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace taxcardbench {

// Name of the goal line, the deduction every person has a month, and a text the protocol shows
// for every person once his deduction is put under the form's codes.
struct TTaxCardBench {
  const char *Name, *Deduction, *Amount, *Protocol;
};

namespace {

void Monthly(TDbfWriter &Table, const std::string &Prefix) {
  for (int m = 1; m <= 12; ++m)
    Table.FieldAdd(Prefix + std::to_string(m), 'C', 10);
}

// The four tables of Persons persons in Card, the tables' year in People and the two books in
// System.
bool TablesMake(const TProductsRoot &Root, const std::string &Year, int Persons,
                const char *Deduction, const char *Amount) {
  const std::string card = Root.Product("TaxCard"), system = Root.System;
  TDbfWriter tax, carry, profit, deduct, profitMod, deductMod, year;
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
  year.FieldAdd("YEAR", 'C', 4);
  year.RowAdd({Year});
  std::vector<TFixtureItems> cards;
  for (int p = 1; p <= Persons; ++p) {
    const std::string code = std::to_string(p);
    cards.push_back({{"К", code}, {"ФН", code}, {"ФФ", "Фамилия" + code}, {"ФИ", "Имя"}});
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
  return Root.Made && PersonnelMainMake(Root.YearFolder("Ordel", Year) + "Main.LXB", cards) &&
         tax.Write(card + "Tax.dbf") && carry.Write(card + "Carry.dbf") &&
         profit.Write(card + "Profit.dbf") && deduct.Write(card + "Deduct.dbf") &&
         year.Write(Root.Product("People") + "People.ini") &&
         profitMod.Write(system + "Profit.mod") && deductMod.Write(system + "Deduct.mod");
}

} // namespace

// Prints "<Name>: <ratio>x (goal <goal>x)": the larger click's time over the smaller one's, the
// tables and the certificates of each in a folder of their own and the clicks timed by turns,
// each the median of five groups of rounds or more.
inline int TaxCardBenchMain(int argc, char **argv, const ndfl2::TBenchEdition &Edition,
                            const TTaxCardBench &B) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  // The question of the child deductions is answered "Изменять", as the user who has them does.
  PromptHandlerSet([](const TPromptCall &Call) {
    return Call.Buttons == TPromptButtons::OKCancel ? int(mrOK) : PromptGivingUpResult(Call);
  });
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       (std::string(B.Name) + "." + std::to_string(::getpid()));
  std::vector<std::unique_ptr<TProductsRoot>> roots;
  std::vector<std::unique_ptr<ndfl2::TBenchImportRun>> runs;
  std::vector<benchgoal::TStep> steps;
  for (int persons : {200, 2000}) {
    const std::filesystem::path run = folder / std::to_string(persons);
    std::filesystem::create_directories(run);
    const TProductsRoot &root = *roots.emplace_back(std::make_unique<TProductsRoot>(
        run.string() + "/", std::vector<std::string>{Edition.Year},
        std::vector<std::string>{"Mirvan", "Ordel", "People", "TaxCard"}));
    if (!TablesMake(root, Edition.Year, persons, B.Deduction, B.Amount))
      return 1;
    ndfl2::TBenchImportRun &r = *runs.emplace_back(std::make_unique<ndfl2::TBenchImportRun>());
    r.Persons = persons;
    r.Protocol = B.Protocol;
    r.Doc = std::make_unique<ndfl2::TBenchDocumentOf>(Edition, run.string());
    r.Select = [&r, &root] {
      r.Doc->Select();
      ndfl2::THeadVarNdfl2 &g = r.Doc->Globals();
      g.PathApplication = root.Tolm;
      g.PathSystem = root.System;
      g.ProductFoldersSet(ndfl2::ProductFolderNames);
    };
    r.Select();
    r.Doc->Params.SetInt("НС", 1);
    if (!r.Doc->ListOpen())
      return 1;
    steps.push_back(ndfl2::BenchImportStep(r, true));
  }
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps);
  bool right = true;
  for (size_t i = 0; i < runs.size(); ++i) {
    const ndfl2::TBenchImportRun &r = *runs[i];
    if (!r.Right) {
      std::printf("tax-card import of %d persons: %d certificates added, the protocol's first "
                  "lines:\n",
                  r.Persons, r.Added);
      for (size_t k = 0; k < ndfl2::BenchImportLines.size() && k < 8; ++k)
        std::printf("  %s\n", ndfl2::BenchImportLines[k].c_str());
    } else
      std::printf("tax-card import, %d persons: %.3f s\n", r.Persons, t[i].Median);
    right = right && r.Right;
  }
  runs.clear();
  PromptHandlerSet({});
  std::filesystem::remove_all(folder);
  if (!right)
    return 1;
  return benchgoal::Linear(B.Name, t[1], t[0], 10) ? 0 : 2;
}

} // namespace taxcardbench
