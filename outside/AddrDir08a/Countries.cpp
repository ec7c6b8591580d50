#include "outside/AddrDir08a/Countries.h"

#include "outside/common/CodeChoose.h"

namespace addrdir08a {

namespace {

struct TCountry {
  const char *Code, *Name;
};

const TCountry Countries[] = {
    {"643", "РОССИЯ"},
    {"031", "АЗЕРБАЙДЖАН"},
    {"051", "АРМЕНИЯ"},
    {"112", "БЕЛАРУСЬ"},
    {"276", "ГЕРМАНИЯ"},
    {"268", "ГРУЗИЯ"},
    {"398", "КАЗАХСТАН"},
    {"417", "КИРГИЗИЯ"},
    {"156", "КИТАЙ"},
    {"498", "МОЛДОВА, РЕСПУБЛИКА"},
    {"840", "СОЕДИНЕННЫЕ ШТАТЫ"},
    {"762", "ТАДЖИКИСТАН"},
    {"860", "УЗБЕКИСТАН"},
    {"804", "УКРАИНА"},
    {"250", "ФРАНЦИЯ"},
};

int CountryIndexOf(const std::string &Code, const std::string &Name) {
  int byName = -1;
  for (int i = 0; i < int(std::size(Countries)); ++i) {
    if (Code == Countries[i].Code)
      return i;
    if (byName < 0 && !Name.empty() && Name == Countries[i].Name)
      byName = i;
  }
  return byName;
}

} // namespace

bool CountryNameOf(const std::string &Code, std::string &Name) {
  const int i = CountryIndexOf(Code, "");
  if (i < 0)
    return false;
  Name = Countries[i].Name;
  return true;
}

bool CountryChoose(const std::string &Caption, std::string &Code, std::string &Name) {
  outside::TCodeRows rows;
  for (const auto &c : Countries)
    rows.push_back({c.Code, c.Name});
  const int chosen =
      outside::CodeChoose(Caption, {"Код", "Наименование"}, rows, CountryIndexOf(Code, Name));
  if (chosen < 0)
    return false;
  Code = Countries[chosen].Code;
  Name = Countries[chosen].Name;
  return true;
}

} // namespace addrdir08a
