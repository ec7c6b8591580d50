/*
 * Collects the parts of an address from a card and joins them into one line of text in four
 * layouts. Each layout is a fixed table of ten rows that AddressLineOf applies to the parts, with
 * its own separator and flag. The tables refer to parts by index, so they depend on the order of
 * AddressPartKeys.
 */
#include "forms/pfr-records/common/older07/AddressLines07.h"

namespace pfrrecords {

TAddressParts AddressPartsOfCard(const std::function<std::string(const std::string &)> &Value,
                                 const std::string &Prefix) {
  TAddressParts parts;
  // Prefix is put before each key, so one card can hold several addresses under different
  // prefixes.
  for (size_t i = 0; i < parts.size(); ++i)
    parts[i] = Value(Prefix + AddressPartKeys[i]);
  return parts;
}

std::string AddressFlatLine(const TAddressParts &Parts) {
  // clang-format off
  static const TAddressLineRows rows = {{
      {0, 1, -1, -1, -1, ""},
      {1, 0, -1, 2, -1, ""},
      {2, 2, 3, 4, 5, ""},   {3, 2, 6, 7, 8, ""},    {4, 2, 9, 10, 11, ""},
      {5, 2, 12, 13, 14, ""}, {6, 2, 15, 16, 17, ""},
      {7, 1, -1, 18, -1, ""}, {8, 1, -1, 19, -1, ""}, {9, 1, -1, 20, -1, ""},
  }};
  // clang-format on
  const std::string line = AddressLineOf(Parts, ",", true, rows);
  // Empty fields keep their commas here, so ten empty fields give exactly nine commas, which is
  // turned into an empty string. A line with some part filled keeps all its commas.
  return line == std::string(9, ',') ? std::string() : line;
}

std::string AddressPrintLine(const TAddressParts &Parts) {
  // clang-format off
  static const TAddressLineRows rows = {{
      {0, 1, -1, -1, -1, ""},
      {1, 0, -1, -1, -1, ""},
      {2, 2, 3, 4, 5, ""},     {3, 2, 6, 7, 8, ""},
      {4, -2, 9, 10, 11, ""},  {5, -2, 12, 13, 14, ""}, {6, -2, 15, 16, 17, ""},
      {7, -2, -1, 18, -1, "Д."}, {8, -2, -1, 19, -1, "КОРП."}, {9, -2, -1, 20, -1, "КВ."},
  }};
  // clang-format on
  return AddressLineOf(Parts, ", ", false, rows);
}

// Differs from AddressPrintLine only in row 1, which names part 2 where the other has -1.
std::string AddressIndexedPrintLine(const TAddressParts &Parts) {
  // clang-format off
  static const TAddressLineRows rows = {{
      {0, 1, -1, -1, -1, ""},
      {1, 0, 2, 2, -1, ""},
      {2, 2, 3, 4, 5, ""},     {3, 2, 6, 7, 8, ""},
      {4, -2, 9, 10, 11, ""},  {5, -2, 12, 13, 14, ""}, {6, -2, 15, 16, 17, ""},
      {7, -2, -1, 18, -1, "Д."}, {8, -2, -1, 19, -1, "КОРП."}, {9, -2, -1, 20, -1, "КВ."},
  }};
  // clang-format on
  return AddressLineOf(Parts, ", ", false, rows);
}

// Unlike the print lines, row 0 names parts 0 and 1, and the house label is "ДОМ".
std::string AddressCardLine(const TAddressParts &Parts) {
  // clang-format off
  static const TAddressLineRows rows = {{
      {0, 1, 0, 1, -1, ""},
      {1, 0, -1, 2, -1, ""},
      {2, 2, 3, 4, 5, ""},   {3, 2, 6, 7, 8, ""},    {4, 2, 9, 10, 11, ""},
      {5, 2, 12, 13, 14, ""}, {6, 2, 15, 16, 17, ""},
      {7, -2, -1, 18, -1, "ДОМ"}, {8, -2, -1, 19, -1, "КОРП."}, {9, -2, -1, 20, -1, "КВ."},
  }};
  // clang-format on
  return AddressLineOf(Parts, ", ", false, rows);
}

} // namespace pfrrecords
