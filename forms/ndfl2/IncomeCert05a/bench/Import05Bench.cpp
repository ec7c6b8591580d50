// The import of the 2005 certificates from the payroll product's own tables, 2,000 marked
// persons over 200, from the click on the list's "Импорт" button until the list is shown again:
// the import's parameters window shown and accepted, the picker over People.dbf loaded and shown
// with every person marked, his address named through the classifier, his Tax, Profit and
// Deduct rows read and one certificate of rate "П" added through the edition's hidden editor,
// and the list read again; each size's click the median of its groups of rounds, taken by turns
// with the other's into an emptied certificate file. Prints "import05", the click at 2,000 over
// the click at 200: near 10 when it grows with the persons, near 100 when every person searched
// the tables or the certificates already added.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert05a/Edition.h"
#include "forms/ndfl2/IncomeCert05a/Tables.h"
#include "forms/ndfl2/common/PeopleImport.h"
#include "forms/ndfl2/common/bench/BenchRuns.h"
#include "forms/ndfl2/common/tests/TaxCardTables.h"

namespace {

kit::THost &BenchHost() {
  static kit::THost host(incomecert05a::Edition(BenchHost));
  return host;
}

const ndfl2::TBenchEdition BenchEdition{.Host = BenchHost,
                                        .Params = &incomecert05a::ParamsTable,
                                        .Dictionary = &incomecert05a::PeopleDictionary,
                                        .Editor = &incomecert05a::CertEditor,
                                        .Year = "2005",
                                        .Date = "20060215",
                                        .Commands = incomecert05a::ListCommands,
                                        .ImportButtons = true};

using ndfl2::TaxCardMonthly;
using ndfl2::TaxCardRowOf;
using ndfl2::TaxCardTableWrite;
using TRows = std::vector<ndfl2::TTaxCardRow>;

// The System folder's books and classifier, and the payroll tables of Persons residents of
// Moscow with a salary and a standard deduction every month.
bool TablesMake(const std::string &System, const std::string &People, const std::string &Card,
                int Persons) {
  const std::string &system = System, &people = People, &card = Card;
  const ndfl2::TTaxCardRow book = {"CODE", "NDFLRUS", "NDFLNOT", "NDFL2DED", "START", "FINISH"};
  TRows persons, tax, carry, profit, deduct;
  for (int p = 1; p <= Persons; ++p) {
    const std::string code = std::to_string(p);
    persons.push_back({code,       "Фамилия" + code,
                       "Иван",     "Иванович",
                       "МУЖСКОЙ",  "",
                       "19700115", "Паспорт гражданина РФ",
                       "45 01",    std::to_string(100000 + p),
                       "РЕЗИДЕНТ", "РОССИЯ",
                       "РОССИЯ",   "101000",
                       "Москва",   "",
                       "",         "",
                       "",         "Тверская",
                       "ул",       "7",
                       "",         code});
    ndfl2::TTaxCardRow withheld = {code};
    withheld.resize(37, "130");
    tax.push_back(withheld);
    carry.push_back({code});
    profit.push_back(TaxCardRowOf(code.c_str(), "2000", "1000.00"));
    deduct.push_back(TaxCardRowOf(code.c_str(), "103", "400.00"));
  }
  return TaxCardTableWrite(people + "People.dbf",
                           {"CODE",     "SURNAME", "NAME",    "NAME2",    "SEX",      "INN",
                            "BORNDATE", "DOCUM",   "DOCSER",  "DOCNUM",   "STATUS",   "CITIZEN",
                            "COUNTRY",  "POSTIND", "REGION",  "DISTRICT", "CITY",     "TOWNN",
                            "TOWNC",    "STREETN", "STREETC", "HOUSE",    "BUILDING", "FLAT"},
                           persons, 30) &&
         TaxCardTableWrite(system + "Document.cod", {"CODE", "NAME"},
                           {{"21", "Паспорт гражданина РФ"}}, 30) &&
         TaxCardTableWrite(system + "Country.cod", {"CODE", "NAME"}, {{"643", "РОССИЯ"}}, 30) &&
         TaxCardTableWrite(system + "Region.cod", {"CODE", "NAME"}, {{"77", "МОСКВА"}}, 30) &&
         TaxCardTableWrite(system + "Rg643.dbf", {"NAME", "SOCR", "CODE", "INDEX"},
                           {{"МОСКВА", "Г", "7700000000000", ""}}, 30) &&
         TaxCardTableWrite(system + "St64377.dbf", {"NAME", "SOCR", "CODE", "INDEX"},
                           {{"ТВЕРСКАЯ", "УЛ", "77000000000000100", "125009"}}, 30) &&
         TaxCardTableWrite(system + "IncomTax.mod", {"INFO", "TAXVAL", "START", "FINISH"},
                           {{"П", "13", "", ""}}, 30) &&
         TaxCardTableWrite(system + "Profit.mod", book, {{"2000", "П", "Б", ""}}, 30) &&
         TaxCardTableWrite(system + "Deduct.mod", book, {{"103", "П", "", "С"}}, 30) &&
         TaxCardTableWrite(
             card + "Tax.dbf",
             TaxCardMonthly(TaxCardMonthly(TaxCardMonthly({"CODE"}, "INCOME"), "INCINC"), "INCDEP"),
             tax, 30) &&
         TaxCardTableWrite(card + "Carry.dbf", {"CODE"}, carry, 30) &&
         TaxCardTableWrite(card + "Profit.dbf", TaxCardMonthly({"CODE", "PROFITC"}, "PROFIT"),
                           profit, 30) &&
         TaxCardTableWrite(card + "Deduct.dbf", TaxCardMonthly({"CODE", "DEDUCTC"}, "DEDUCT"),
                           deduct, 30);
}

} // namespace

// The windows of the run answer themselves.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  return ndfl2::ImportModal(Dialog);
}

int main(int argc, char **argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("Import05Bench." + std::to_string(::getpid()));
  std::vector<std::unique_ptr<TProductsRoot>> roots;
  std::vector<std::unique_ptr<ndfl2::TBenchImportRun>> runs;
  std::vector<benchgoal::TStep> steps;
  for (int persons : {200, 2000}) {
    const std::filesystem::path run = folder / std::to_string(persons);
    std::filesystem::create_directories(run);
    roots.push_back(std::make_unique<TProductsRoot>(run.string() + "/",
                                                    std::vector<std::string>{"2005"},
                                                    std::vector<std::string>{"People", "TaxCard"}));
    const TProductsRoot &root = *roots.back();
    if (!root.Made ||
        !TablesMake(root.System, root.Product("People"), root.Product("TaxCard"), persons))
      return 1;
    runs.push_back(std::make_unique<ndfl2::TBenchImportRun>());
    ndfl2::TBenchImportRun &r = *runs.back();
    r.Persons = persons;
    r.Doc = std::make_unique<ndfl2::TBenchDocumentOf>(BenchEdition, run.string());
    r.Select = [&r, &root] {
      r.Doc->Select();
      ndfl2::THeadVarNdfl2 &g = r.Doc->Globals();
      g.PathApplication = root.Tolm;
      g.PathSystem = root.System;
      g.PathARus = root.System;
      g.ProductFoldersSet(ndfl2::ProductFolderNames);
    };
    r.Select();
    ndfl2::TI050Use &params = r.Doc->Params;
    // The import's parameters are remembered in the document's parameters file.
    if (!params.BaseControl(true, true, true))
      return 1;
    params.ParamsLoad();
    params.Set("ИО", "45286555000");
    // No address window for review: the run is the import's own work.
    params.SetFlag("ИР", false);
    if (!params.ParamsSave() || !r.Doc->ListOpen())
      return 1;
    steps.push_back(ndfl2::BenchImportStep(r));
  }
  // A round of the 2,000 persons takes some seconds: three rounds.
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps, 3);
  int status = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto &r = runs[i];
    if (!r->Right) {
      std::printf("import of %d persons: %d certificates added\n", r->Persons, r->Added);
      status = 1;
      continue;
    }
    std::printf("import, %d persons: %.3f s\n", r->Persons, t[i].Median);
  }
  if (status == 0 && !benchgoal::Linear("import05", t[1], t[0], 10))
    status = 2;
  runs.clear();
  std::filesystem::remove_all(folder);
  return status;
}
