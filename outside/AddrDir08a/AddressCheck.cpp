/*
 * Collects the faults of an address as messages, where the checks are independent and one address
 * may earn several. AddressVerify turns the caller's pointers into strings, runs AddressCheck on
 * them and joins the messages into one text. An empty list of faults is what makes the address
 * sound.
 */
#include "outside/AddrDir08a/AddressCheck.h"

#include "framework/storage/LxStr.h"
#include "outside/AddrDir08a/Countries.h"

namespace addrdir08a {

namespace {
// Positions in TAddressParts; they must agree with the order of PartPlaces in the address window.
enum : int { CountryCode = 0, CountryName = 1, Index = 2, CityName = 10, PlaceName = 13 };

bool Empty(const TAddressParts &Parts, int i) { return StrTrim(Parts[i]).empty(); }
} // namespace

std::vector<std::string> AddressCheck(const TAddressParts &Parts) {
  std::vector<std::string> faults;
  bool empty = true;
  for (int i = 0; i < AddressPartCount; ++i)
    empty = empty && Empty(Parts, i);
  // Without this early return a blank address would be reported for its lack of a city and place.
  if (empty)
    return faults;

  const std::string code = StrTrim(Parts[CountryCode]);
  std::string name;
  if (!code.empty() && !CountryNameOf(code, name))
    faults.push_back("Неизвестный код страны \"" + code + "\".");
  const std::string index = StrTrim(Parts[Index]);
  // Both tests are needed: the length alone would accept "12345a", the digits alone "123".
  if (!index.empty() && (index.size() != 6 || StrCharsKeep(index, "0123456789") != index))
    faults.push_back("Почтовый индекс \"" + index + "\" должен состоять из 6 цифр.");
  // A missing code counts as 643, so the city or place is demanded then too; with any other code
  // both may be blank.
  const bool russia = code.empty() || code == "643";
  if (russia && Empty(Parts, CityName) && Empty(Parts, PlaceName))
    faults.push_back("Не указан ни город, ни населенный пункт.");
  return faults;
}

bool AddressVerify(const std::array<const char *, AddressPartCount> &Parts,
                   const std::string &Separator, std::string &Text) {
  TAddressParts parts;
  for (int i = 0; i < AddressPartCount; ++i)
    parts[i] = LxText(Parts[i]);
  const auto faults = AddressCheck(parts);
  Text.clear();
  for (size_t i = 0; i < faults.size(); ++i)
    Text += (i ? Separator : std::string()) + faults[i];
  return faults.empty();
}

} // namespace addrdir08a
