// The funds product's DedUzav.LXB in both layouts (months as two digits, and the personnel
// product's bare month numbers): every person with the monthly sums and the repeated groups of
// exempt sums, and the lookup of a person by card code. A record that does not load is passed
// over by its number; nothing is written.
#include "forms/common/FundsReaders.h"
#include "fuzz/FuzzKit.h"

#include <iterator>
#include <set>

namespace {

using namespace fuzzkit;

void Read(const std::string &Name, TMonthKey Form, const std::string &Bytes) {
  const TDedUzavFile file(Name, Form);
  std::set<std::string> codes;
  int last = 1;
  const bool read = file.ForEachPerson(
      [&](const TDedUzavPerson &Person) {
        if (Person.Record().Items().FieldCount("КФ") != 0)
          codes.insert(Person.Code());
        Person.Tariff();
        for (const char *key : {"ВС", "ФСС", "ПФР", "ДОХ"})
          Person.Months(key);
        for (const TMonthGroup &group : Person.Groups("ФССк", "ФСС"))
          FUZZ_CHECK(group.Months.size() == 12, "a group without its twelve months");
        Person.Groups("ПФРк", "ПФР");
        return true;
      },
      [&](int Number) {
        FUZZ_CHECK(Number > last, "records passed over out of order");
        last = Number;
      });
  FUZZ_CHECK(!read || RecordListWhole(Name), "a DedUzav whose list breaks off was read whole");
  // The lookups of the first codes: each one reads the file again.
  for (auto it = codes.begin(); it != codes.end() && std::distance(codes.begin(), it) < 4; ++it) {
    const std::string &code = *it;
    TDedUzavPerson person;
    FUZZ_CHECK(file.PersonOf(code, person) && person.Code() == code,
               "the person of card code " + code + " was not found as the walk saw him");
  }
  // A code the walk did not see is found by no lookup (the input may well hold this one).
  std::string absent = "никто";
  while (codes.count(absent) != 0)
    absent += "!";
  TDedUzavPerson none;
  FUZZ_CHECK(!file.PersonOf(absent, none) && none.Empty(), "a person of no code was found");
  Unchanged(Name, Bytes, "the DedUzav reader");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "DedUzav", ".LXB");
  const std::string &bytes = input.Bytes, &name = input.Name;
  Read(name, TMonthKey::TwoDigits, bytes);
  Read(name, TMonthKey::Bare, bytes);
  return 0;
}
