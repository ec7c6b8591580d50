// The payroll product's dBASE III tables that the income certificates' imports read: People.ini
// (the personal-card program's year), the tax card's Tax, Carry, Profit and Deduct tables as
// current ".dbf" and archive ".dba" files, the payer's Property.dbf, and the system folder's
// dated income and deduction code books Profit.mod and Deduct.mod. The input is eight files;
// each person's rows read make his certificate lines, and nothing is written.
#include "forms/ndfl2/common/PropertyImport.h"
#include "forms/ndfl2/common/TaxCardImport.h"
#include "fuzz/FuzzKit.h"

#include <filesystem>

namespace {

using namespace fuzzkit;

const char *const Tables[] = {"People.ini", "Tax",          "Carry",      "Profit",
                              "Deduct",     "Property.dbf", "Profit.mod", "Deduct.mod"};
constexpr size_t TableCount = std::size(Tables);

// The person numbers to look up: those the tax table may hold in its first rows, and one that no
// row can hold.
const char *const Numbers[] = {"1", "2", "   1", "12", "\xFF"};

void Person(const ndfl2::TTaxCardTables &Tables, const std::string &Number, bool Resident,
            bool EachRate) {
  ndfl2::TTaxCardPerson person = Tables.PersonLoad(Number);
  const ndfl2::TTaxCardOutcome out =
      ndfl2::TaxCardPersonRun("(" + Number + ") Фамилия Имя Отчество", Resident, person, true,
                              true, 1, true, EachRate);
  FUZZ_CHECK(!out.Protocol.empty(), "a person's run said nothing of him");
  FUZZ_CHECK(out.Log.size() >= out.Protocol.size(), "a protocol line has no log line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  BoxesClear();
  const std::string folder = FreshName("payroll", "") + "/";
  std::filesystem::create_directories(folder);
  const std::vector<std::string> parts = Parts(Bytes(Data, Size), TableCount);
  std::vector<std::pair<std::string, std::string>> files;
  for (size_t i = 0; i < TableCount; ++i) {
    const std::string table = Tables[i];
    if (table.find('.') != std::string::npos) {
      files.emplace_back(folder + table, parts[i]);
    } else {
      files.emplace_back(folder + table + ".dbf", parts[i]);
      files.emplace_back(folder + table + ".dba", parts[i]);
    }
  }
  for (const auto &[name, bytes] : files)
    Put(name, bytes);

  const std::string year = ndfl2::TaxCardYear(folder);
  FUZZ_CHECK(year != "?", "People.ini was there and was said to be missing");
  for (const char *docYear : {"2013", "2012"}) {
    const ndfl2::TTaxCardTables tables(folder, "2013", docYear, folder + "Profit.mod",
                                       folder + "Deduct.mod");
    FUZZ_CHECK(tables.Current() == (std::string(docYear) == "2013"),
               "the archive was taken for the current tables or back");
    for (const char *number : Numbers) {
      Person(tables, number, true, false);
      Person(tables, number, false, true);
    }
  }

  ndfl2::TPropertyRequisites requisites;
  FUZZ_CHECK(ndfl2::PropertyRequisitesRead(folder, requisites, true),
             "Property.dbf was there and was not read");
  FUZZ_CHECK(requisites.Values.size() == 14, "a requisite is missing");
  FUZZ_CHECK(requisites.Face == 0 || requisites.Face == 1, "a payer of no kind");

  for (const auto &[name, bytes] : files)
    Unchanged(name, bytes, "the payroll tables' readers");
  std::filesystem::remove_all(folder);
  return 0;
}
