// The payroll product's People.dbf as the 2005 income certificates' import reads it: each person
// a card of names, numbers, document kind, citizenship and the address in Russia, the codes
// named by the system folder's code books (Country.cod, Region.cod, Document.cod) and the address
// classifier (SocrBase.dbf, Rg643.dbf, and one element table as the districts, cities, towns
// and streets of region 77). The input is those seven tables. Every card holds each of its keys
// and every address part once at most, its number is the person's, and nothing is written.
#include "forms/common/DbfUse.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/PeopleImport.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "fuzz/FuzzKit.h"

#include <filesystem>

namespace {

using namespace fuzzkit;

// The files of the input's parts, in the System folder (S) or its ARus subfolder (A); the last
// part is each of the region's element tables.
const char *const Tables[] = {"People.dbf", "S/Country.cod", "S/Region.cod", "S/Document.cod",
                              "A/SocrBase.dbf", "A/Rg643.dbf", "A/"};
const char *const ElementTables[] = {"Dt64377.dbf", "Ct64377.dbf", "Tn64377.dbf", "St64377.dbf"};
const char *const PersonKeys[] = {"ФН", "ФФ", "ФИ", "ФО", "ФИНН", "ФДр", "ФМ", "ФМс",
                                  "ФМн", "ФС", "ФП", "ФГ", "ЖС", "ЖА"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  BoxesClear();
  const std::string root = FreshName("people", "") + "/";
  const std::string system = root + "System/", arus = system + "ARus/";
  std::filesystem::create_directories(arus);
  const std::vector<std::string> parts = Parts(Bytes(Data, Size), std::size(Tables));
  std::vector<std::pair<std::string, std::string>> files;
  for (size_t i = 0; i < std::size(Tables); ++i) {
    const std::string table = Tables[i];
    const std::string folder = table[0] == 'S' ? system : table[0] == 'A' ? arus : root;
    const std::string name = table[1] == '/' ? table.substr(2) : table;
    if (name.empty())
      for (const char *element : ElementTables)
        files.emplace_back(folder + element, parts[i]);
    else
      files.emplace_back(folder + name, parts[i]);
  }
  for (const auto &[name, bytes] : files)
    Put(name, bytes);

  ndfl2::THeadVarNdfl2 g;
  g.PathSystem = system;
  g.PathARus = arus;
  TRERuve people;
  people.FileNameSet(root + "People.dbf");
  if (people.DbfOpen()) {
    int32_t cards = 0;
    TDBF_Use::LiveRecords(people, [&] {
      TLxBInfo card;
      ndfl2::PeopleCardOf(g, people, card);
      FUZZ_CHECK(card.FieldGet("ФН", "") == StrTrim(people.FieldValue("CODE")),
                 "the card is not of the person read");
      for (const char *key : PersonKeys)
        FUZZ_CHECK(card.FieldCount(key) <= 1, std::string("the card repeats ") + key);
      for (const char *key : AddressPartKeys)
        FUZZ_CHECK(card.FieldCount(key) <= 1, std::string("the card repeats address part ") + key);
      return ++cards < 8;
    });
    people.DbfClose();
  }

  for (const auto &[name, bytes] : files)
    Unchanged(name, bytes, "the people import's readers");
  std::filesystem::remove_all(root);
  return 0;
}
