// The older plug-ins' address lines: which positions each keeps, in what order its name and
// abbreviation stand, and the empty address.
#include "forms/pfr-records/common/older07/AddressLines07.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace pfrrecords;

// Stands in for a stored card: a key the map lacks reads as an empty string, so a case lists just
// the positions it fills. Prefix is handed on as it is and picks which of the card's addresses is
// read.
TAddressParts PartsOf(const std::map<std::string, std::string> &Card, const std::string &Prefix) {
  return AddressPartsOfCard(
      [&](const std::string &Key) {
        auto it = Card.find(Key);
        return it == Card.end() ? std::string() : it->second;
      },
      Prefix);
}

// The flat line has ten positions, so nine commas, and an empty position keeps its comma: the
// index alone gives ",123456,,,,,,,,". A wholly empty address gives an empty string, not nine
// commas. The country stays out even when the card names it. In the flat line the abbreviation
// follows the name ("ТВЕРСКАЯ УЛ"); in print the street turns round ("УЛ ТВЕРСКАЯ") while the
// region does not ("МОСКВА Г").
TEST(AddressLines07Test, FlatAndPrintedLines) {
  struct TCase {
    std::map<std::string, std::string> Card;
    const char *Flat, *Print, *Indexed;
  } cases[] = {
      {{}, "", "", ""},
      {{{"РИ", "123456"}}, ",123456,,,,,,,,", "", "123456"},
      {{{"РС", "643"},
        {"РСН", "РОССИЯ"},
        {"РИ", " 101000 "},
        {"РРН", " МОСКВА "},
        {"РРС", "Г"},
        {"РУН", "ТВЕРСКАЯ"},
        {"РУС", "УЛ"},
        {"РД", " 1 "},
        {"РК", "5"}},
       ",101000,МОСКВА Г,,,,ТВЕРСКАЯ УЛ,1,,5",
       "МОСКВА Г, УЛ ТВЕРСКАЯ, Д. 1, КВ. 5",
       "101000, МОСКВА Г, УЛ ТВЕРСКАЯ, Д. 1, КВ. 5"},
      // An abbreviation without its name shows nothing; a name without one stands alone.
      {{{"РЙС", "Р-Н"}, {"РГН", "ПОДОЛЬСК"}, {"РПН", "ЛЬВОВСКИЙ"}, {"РПС", "П"}, {"РО", "2"}},
       ",,,,ПОДОЛЬСК,ЛЬВОВСКИЙ П,,,2,",
       "ПОДОЛЬСК, П ЛЬВОВСКИЙ, КОРП. 2",
       "ПОДОЛЬСК, П ЛЬВОВСКИЙ, КОРП. 2"},
  };
  for (const TCase &c : cases) {
    const TAddressParts parts = PartsOf(c.Card, "");
    EXPECT_EQ(AddressFlatLine(parts), c.Flat);
    EXPECT_EQ(AddressPrintLine(parts), c.Print);
    EXPECT_EQ(AddressIndexedPrintLine(parts), c.Indexed);
  }
}

// The prefix stands before the plain key: "П" with "РИ" reads "ПРИ", so 222222 comes out and not
// 111111. Both addresses are on one card to show that neither leaks into the other.
TEST(AddressLines07Test, ActualAddressIsReadUnderItsOwnKeys) {
  const std::map<std::string, std::string> card = {
      {"РИ", "111111"}, {"ПРИ", "222222"}, {"ПРК", "9"}, {"РК", "1"}};
  EXPECT_EQ(AddressFlatLine(PartsOf(card, "П")), ",222222,,,,,,,,9");
  EXPECT_EQ(AddressFlatLine(PartsOf(card, "")), ",111111,,,,,,,,1");
}

// Unlike the printed lines, this one opens with the country's name, keeps the street's name before
// its abbreviation and writes "ДОМ 1" for "Д. 1". Empty positions leave no comma behind.
TEST(AddressLines07Test, CardLineNamesTheCountryAndLabelsTheHouse) {
  const struct {
    std::map<std::string, std::string> Card;
    const char *Line;
  } cases[] = {
      {{{"РС", "643"},
        {"РСН", "РОССИЯ"},
        {"РИ", " 101000 "},
        {"РРН", "МОСКВА"},
        {"РРС", "Г"},
        {"РУН", "ТВЕРСКАЯ"},
        {"РУС", "УЛ"},
        {"РД", "1"},
        {"РО", "2"},
        {"РК", "5"}},
       "РОССИЯ, 101000, МОСКВА Г, ТВЕРСКАЯ УЛ, ДОМ 1, КОРП. 2, КВ. 5"},
      // The country's code without its name, an abbreviation without its name: nothing.
      {{{"РС", "643"}, {"РЙС", "Р-Н"}, {"РГН", "ТУЛА"}}, "ТУЛА"},
      {{}, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(AddressCardLine(PartsOf(c.Card, "")), c.Line);
}

} // namespace
