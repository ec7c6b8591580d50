// The calculation's card: its dictionary and the key lists of its four repeated groups.
#include "forms/common/HostEdition.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "framework/storage/LxBUse.h"

namespace insurancecontrib17a {

std::unique_ptr<TLxBUse> RecordMake() {
  return kit::SettingsRecordMake(
      "Основные", {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}, {"R*", "Разделы"}});
}

TRowKeys R1P1Keys() {
  // Subsection 1.1 rows 010, 020, 021, 030, 040, 050, 051, 060, 061, 062 and subsection 1.2
  // rows 010, 020, 030, 040, 050, 060, each by the period's total, the previous period, the
  // quarter and its three months.
  TRowKeys keys = {{"R1P1KodTarif"}};
  const TRowKeys rows =
      RowKeysOf("R1P1",
                {"1KAll", "1KBas", "1KExt", "1SAll", "1SNot", "1SBas", "1SExt", "1VAll", "1VBas",
                 "1VExt", "2KAll", "2KBas", "2SAll", "2SNot", "2SBas", "2VAll"},
                {"Y", "B", "Q", "1", "2", "3"});
  keys.insert(keys.end(), rows.begin(), rows.end());
  return keys;
}

TRowKeys R1P9Keys() {
  return {{"R1P9F"},  {"R1P9I"},  {"R1P9O"},  {"R1P9INN"}, {"R1P9SNILS"}, {"R1P9Gra"},
          {"R1P9sB"}, {"R1P9s1"}, {"R1P9s2"}, {"R1P9s3"},  {"R1P9sQ"},    {"R1P9sY"}};
}

TRowKeys R2P1Keys() {
  return {{"R2P1F"},  {"R2P1I"},    {"R2P1O"},    {"R2P1INN"}, {"R2P1SNILS"},
          {"R2P1BY"}, {"R2P1YMD1"}, {"R2P1YMD2"}, {"R2P1OPS"}, {"R2P1OMS"}};
}

TRowKeys R3Keys() {
  return {{"R3_Korr"},    {"R3_Number"},  {"R3_YMD"},    {"R3_INN"},    {"R3_SNILS"},
          {"R3_YMDBorn"}, {"R3_Citizen"}, {"R3_Sex"},    {"R3_DocKod"}, {"R3_DocSerNum"},
          {"R3_OPS"},     {"R3_OMS"},     {"R3_OSS"},    {"R3_F"},      {"R3_I"},
          {"R3_O"},       {"R3_QZeroOK"}, {"R3_QSum"},   {"R3_QOPS"},   {"R3_QDgp"},
          {"R3_QVzn"},    {"R3_Q_Month"}, {"R3_Q_Ctgr"}, {"R3_Q_Sum"},  {"R3_Q_OPS"},
          {"R3_Q_Dgp"},   {"R3_Q_Vzn"}};
}

} // namespace insurancecontrib17a
