/*
 * Gives the record keys of Section 1, Section 3, the cash registers and the pages, picked by what
 * the edition of the form contains.
 */
#include "forms/envd/common/D060Values.h"

namespace envd {

const std::vector<std::pair<const char *, const char *>> &
Section3Keys(const TD060Edition &Edition) {
  // The tables are static, so the returned reference stays valid after the call.
  static const std::vector<std::pair<const char *, const char *>> keys17 = {
      {"П3_Пр", "ComboBoxR3s005k3"}, {"П3_ЕН", "EditR3s010k3"},   {"П3_Рб", "EditR3s020k3"},
      {"П3_ИП", "EditR3s030k3"},     {"П3_ККТ1", "EditR3KKT1k3"}, {"П3_ККТ2", "EditR3KKT2k3"},
      {"П3_ККТ3", "EditR3KKT3k3"},   {"П3_У", "EditR3s040k3"},
  };
  static const std::vector<std::pair<const char *, const char *>> keys18 = {
      {"П3_Пр", "ComboBoxR3s005k3"}, {"П3_ЕН", "EditR3s010k3"},  {"П3_Рб", "EditR3s020k3"},
      {"П3_ИП", "EditR3s030k3"},     {"П3_ККТ", "EditR3s040k3"}, {"П3_У", "EditR3s050k3"},
  };
  static const std::vector<std::pair<const char *, const char *>> keys15 = {
      {"П3_Пр", "ComboBoxR3s005k3"}, {"П3_ЕН", "EditR3s010k3"}, {"П3_Рб", "EditR3s020k3"},
      {"П3_ИП", "EditR3s030k3"},     {"П3_У", "EditR3s040k3"},
  };
  // Section4 is tested first and wins over Kkt. The control of П3_У depends on the table:
  // EditR3s040k3 in keys17 and keys15, but EditR3s050k3 in keys18, where П3_ККТ holds
  // EditR3s040k3.
  if (Edition.Section4)
    return keys18;
  return Edition.Kkt ? keys17 : keys15;
}

TRowKeys Section1Keys() { return {{"П1_020"}, {"П1_030"}}; }

TRowKeys KktKeys(bool Section4) {
  TRowKeys keys = {{"ПККТ_М"}, {"ПККТ_А"}, {"ПККТ_Нз"}, {"ПККТ_Нр"}, {"ПККТ_Др"}, {"ПККТ_У"}};
  if (Section4)
    keys.insert(keys.end(), {{"ПККТ_Ур"}, {"ПККТ_Уи"}});
  return keys;
}

TRowKeys PageRowKeys(const TPageEdition &Edition) {
  TRowKeys keys;
  // Without the rate line the keys after pvRate move up one place, so from there on a position in
  // the result is one less than the index in PageKeys.
  for (size_t v = 0; v < PageKeys.size(); ++v)
    if (Edition.RateLine || v != pvRate)
      keys.push_back({PageKeys[v]});
  return keys;
}

} // namespace envd
