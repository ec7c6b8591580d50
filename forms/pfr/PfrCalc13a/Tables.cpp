#include "forms/pfr/PfrCalc13a/Tables.h"

#include "forms/pfr/common/CalcTables.h"
#include "framework/modules/DllAddrDir08a.h"

namespace pfrcalc13a {

namespace {

using K = pfr::TTitleKind;
using S = pfr::TStoreStep;
using pfr::CalcGrid;

TRowGroup Plain(const std::vector<std::string> &Names) {
  TRowGroup g;
  for (const std::string &name : Names)
    g.Keys.push_back({name});
  return g;
}

const std::vector<std::string> Columns2 = {"3", "3b", "4", "5", "6"};

} // namespace

const std::vector<pfr::TTitleKey> &TitleKeys() {
  static const std::vector<pfr::TTitleKey> keys = [] {
    std::vector<pfr::TTitleKey> k = {
        {"Firm", "EditFirm", K::Text},
        {"FirmName", "EditFirmName", K::Text},
        {"ULFL", "RadioButtonUL", K::PayerUL},
        {"NumPFR", "EditNumPFR", K::Text},
        {"NumKorrect", "EditNumKorrect", K::Text},
        {"Period", "ComboBoxPeriod", K::Period},
        {"Year", "EditYear", K::Text},
        {"Pach", "EditPach", K::Text},
        {"Likvid", "ComboBoxLikvid", K::Code},
        {"INN", "EditINN", K::Text},
        {"KPP", "EditKPP", K::Text},
        {"OGRN", "EditOGRN", K::Text},
        {"Tel", "EditTel", K::Text},
        {"OKATO", "EditOKATO", K::Text},
        {"OKVED", "EditOKVED", K::Text},
    };
    for (const char *part : AddressPartKeys)
      k.push_back({part, part, K::Address});
    for (const pfr::TTitleKey &t : std::vector<pfr::TTitleKey>{
             {"Z_Face", "EditZ_Face", K::TextClear},
             {"Sr_Chisl", "EditSr_Chisl", K::TextClear},
             {"Page", "EditPage", K::Text},
             {"List", "EditList", K::Text},
             {"Plat", "ComboBoxPlat", K::Index},
             {"FIO1", "EditFIO1", K::Text},
             {"UpolnUL", "EditUpolnUL", K::TextClear},
             {"Doc", "EditDoc", K::TextClear},
             {"Date", "EditDate", K::Text},
         })
      k.push_back(t);
    return k;
  }();
  return keys;
}

const std::vector<std::string> &TitleSaveOrder() {
  // As read, the date written after the signer.
  static const std::vector<std::string> order = [] {
    std::vector<std::string> o;
    for (const pfr::TTitleKey &t : TitleKeys())
      if (std::string(t.Key) != "Date")
        o.push_back(t.Key);
    const auto fio = std::find(o.begin(), o.end(), "FIO1");
    o.insert(fio + 1, "Date");
    return o;
  }();
  return order;
}

const std::vector<std::string> &Section1Rows() {
  static const std::vector<std::string> rows = {"100", "110", "11B", "111", "112", "113",
                                                "114", "120", "121", "130", "140", "14B",
                                                "141", "142", "143", "144", "145", "150"};
  return rows;
}

const std::vector<std::string> &Section1Columns() {
  static const std::vector<std::string> columns = {"3", "4", "5", "6", "7"};
  return columns;
}

bool Section1Fixed(const std::string &Row, const std::string &Column) {
  return Row == "121" && Column != "3";
}

const std::vector<std::string> &Rows21() {
  static const std::vector<std::string> rows = {
      "201", "202", "203", "211", "212", "213", "221", "222", "223", "231", "232", "233", "240",
      "241", "250", "251", "252", "260", "261", "271", "272", "273", "274", "275", "276"};
  return rows;
}

const TRowGroup &Group21() {
  static const TRowGroup g = [] {
    TRowGroup r;
    r.Keys = {{"Kod", "01"}};
    for (TRowKey &k : pfr::CalcBlockKeys("R2S", Rows21(), {"260", "261"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

const std::vector<std::string> &Rows22() {
  static const std::vector<std::string> rows = {"280", "281", "282", "283", "284", "285"};
  return rows;
}

const std::vector<std::string> &Rows23() {
  static const std::vector<std::string> rows = {"290", "291", "292", "293", "294", "295"};
  return rows;
}

const TRowGroup &Group31() {
  static const TRowGroup g = Plain(
      {"R31_Ф", "R31_И", "R31_О", "R31_Д1", "R31_Д2", "R31_У", "R31_у", "R31_1", "R31_2", "R31_3"});
  return g;
}

const TRowGroup &Group35() {
  static const TRowGroup g = Plain({"R35_Н", "R35_Э", "R35_У"});
  return g;
}

const TRowGroup &Group4() {
  static const TRowGroup g = Plain({"R4_Осн", "R4_Г", "R4_М", "R4_ПФс", "R4_ПФс568000", "R4_ПФн",
                                    "R4_ПФч1", "R4_ПФч2", "R4_ОМС"});
  return g;
}

std::vector<pfr::TStoreStep> StoreOrder() {
  // Section 3.2 is stored column by column.
  std::vector<std::string> keys32;
  for (const char *column : {"3", "4", "5", "6"})
    for (const std::string &key : CalcGrid("R32s", {"321", "322", "323"}, "k", {column}))
      keys32.push_back(key);
  return {
      {S::Section1},
      {S::List, {}, "R2"},
      {S::Cells, {"R22ok", CalcGrid("R22s", Rows22(), "k", Columns2)}},
      {S::Cells, {"R23ok", CalcGrid("R23s", Rows23(), "k", Columns2)}},
      {S::Cells, {"R31ok", {}}},
      {S::List, {}, "R31"},
      {S::Cells, {"R32ok", keys32}},
      {S::Cells,
       {"R33ok", CalcGrid("R33s", {"331", "332", "333", "334", "335", "336"}, "k", Columns2)}},
      {S::Cells, {"R34ok", CalcGrid("R34s", {"341", "342", "343", "344", "345"}, "k", {"3", "4"})}},
      {S::Cells, {"R35ok", {}}},
      {S::List, {}, "R35"},
      {S::Cells, {"", {"R35s351k3", "R35s351k4"}}},
      {S::Cells, {"R36ok", {"R36s361k3", "R36s362k3", "R36s363k3"}}},
      {S::Cells, {"R37ok", CalcGrid("R37s", {"371", "372", "373", "374", "375"}, "c", {"3", "4"})}},
      {S::Cells, {"R38ok", CalcGrid("R38s", {"381", "382", "383", "384", "385"}, "c", {"3", "4"})}},
      {S::Cells, {"R4ok", {}}},
      {S::List, {}, "R4"},
      {S::Cells, {"R5ok", {}}},
      {S::List, {}, "R5"},
      {S::List, {}, "R501"},
  };
}

} // namespace pfrcalc13a
