#include "forms/pfr/PfrCalc15a/Tables.h"

#include <algorithm>

namespace pfrcalc15a {

namespace {

using K = TTitleKind;

std::vector<std::string> Grid(const std::string &Prefix, const std::vector<std::string> &Rows,
                              const std::string &Mid, const std::vector<std::string> &Columns) {
  std::vector<std::string> keys;
  for (const std::string &row : Rows)
    for (const std::string &column : Columns)
      keys.push_back(Prefix + row + Mid + column);
  return keys;
}

// Rows whose cells count persons read "0" in a new entry, the others "0.00".
TRowKeys BlockKeys(const std::string &Prefix, const std::vector<std::string> &Rows,
                   const std::vector<std::string> &Counts) {
  TRowKeys keys;
  for (const std::string &row : Rows) {
    const bool count = std::find(Counts.begin(), Counts.end(), row) != Counts.end();
    for (const std::string &column : Columns2())
      keys.push_back({Prefix + row + column, count ? "0" : "0.00"});
  }
  return keys;
}

TRowGroup Plain(const std::vector<std::string> &Names) {
  TRowGroup g;
  for (const std::string &name : Names)
    g.Keys.push_back({name});
  return g;
}

} // namespace

const std::vector<TTitleKey> &TitleKeys() {
  static const std::vector<TTitleKey> keys = {
      {"Firm", "EditFirm", K::Text},
      {"FirmName", "EditFirmName", K::Text},
      {"ULFL", "RadioButtonUL", K::PayerUL},
      {"NumPFR", "EditNumPFR", K::Text},
      {"NumKorrect", "EditNumKorrect", K::Text},
      {"Period", "ComboBoxPeriod", K::Period},
      {"Year", "EditYear", K::Text},
      {"Pach", "EditPach", K::Text},
      {"KorrTip", "ComboBoxKorrTip", K::Code},
      {"Likvid", "ComboBoxLikvid", K::Code},
      {"INN", "EditINN", K::Text},
      {"KPP", "EditKPP", K::Text},
      {"Tel", "EditTel", K::Text},
      {"OKVED", "EditOKVED", K::Text},
      {"Z_Face", "EditZ_Face", K::TextClear},
      {"Sr_Chisl", "EditSr_Chisl", K::TextClear},
      {"Page", "EditPage", K::Text},
      {"List", "EditList", K::Text},
      {"Plat", "ComboBoxPlat", K::Index},
      {"FIO1", "EditFIO1", K::Text},
      {"UpolnUL", "EditUpolnUL", K::TextClear},
      {"Doc", "EditDoc", K::TextClear},
      {"Date", "EditDate", K::Text},
  };
  return keys;
}

const std::vector<std::string> &TitleSaveOrder() {
  static const std::vector<std::string> order = {
      "Firm",    "FirmName", "ULFL", "NumPFR", "NumKorrect", "Period",  "Year",   "Pach",
      "KorrTip", "Likvid",   "INN",  "KPP",    "Tel",        "OKVED",   "Z_Face", "Sr_Chisl",
      "Page",    "List",     "Plat", "FIO1",   "Date",       "UpolnUL", "Doc"};
  return order;
}

const std::vector<std::string> &Section25Keys() {
  static const std::vector<std::string> keys = {"NameShort", "Forma",     "BossJob",
                                                "BossName0", "BossName1", "BossName2"};
  return keys;
}

const std::vector<std::string> &Section1Rows() {
  static const std::vector<std::string> rows = {"100", "110", "11B", "111", "112", "113",
                                                "114", "120", "121", "130", "140", "14B",
                                                "141", "142", "143", "144", "150"};
  return rows;
}

const std::vector<std::string> &Section1Columns() {
  static const std::vector<std::string> columns = {"2a", "3", "4", "5", "6", "7"};
  return columns;
}

bool Section1Fixed(const std::string &Row, const std::string &Column) {
  if (Row == "121")
    return Column != "2a" && Column != "3";
  const bool accrual = Row == "110" || Row == "11B" || (Row >= "111" && Row <= "114");
  return accrual && (Column == "3" || Column == "4");
}

const std::vector<TCellSection> &Sections2() {
  static const std::vector<TCellSection> s = {
      {"R22ok", Grid("R22s", {"220", "221", "223", "224", "225"}, "k", {"3", "3b", "4", "5", "6"})},
      {"R23ok", Grid("R23s", {"230", "231", "233", "234", "235"}, "k", {"3", "3b", "4", "5", "6"})},
  };
  return s;
}

const std::vector<TCellSection> &Sections3() {
  static const std::vector<TCellSection> s = {
      {"R34ok", Grid("R34s", {"341", "342", "343", "344", "345"}, "k", {"3", "4"})},
      {"R36ok", {"R36s361k3", "R36s362k3", "R36s363k3"}},
      {"R37ok", Grid("R37s", {"371", "372", "373", "374", "375"}, "c", {"3", "4"})},
  };
  return s;
}

const std::vector<std::string> &Columns2() {
  static const std::vector<std::string> c = {"K3", "K3b", "K4", "K5", "K6"};
  return c;
}

const std::vector<std::string> &Rows21() {
  static const std::vector<std::string> rows = {"200", "201", "202", "203", "204", "205",
                                                "206", "207", "208", "210", "211", "212",
                                                "213", "214", "215", "216"};
  return rows;
}

const std::vector<std::string> &Rows24() {
  static const std::vector<std::string> rows = {
      "240", "241", "243", "244", "245", "246", "247", "249", "250", "251", "252", "253", "255",
      "256", "257", "258", "259", "261", "262", "263", "264", "265", "267", "268", "269"};
  return rows;
}

const TRowGroup &Group21() {
  static const TRowGroup g = [] {
    TRowGroup r;
    r.Keys = {{"Kod", "01"}};
    for (TRowKey &k : BlockKeys("R2S", Rows21(), {"207", "208", "216"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

const TRowGroup &Group24() {
  static const TRowGroup g = [] {
    TRowGroup r;
    r.Keys = {{"R24Osn", "1"}, {"R24Rez", "1"}};
    for (TRowKey &k : BlockKeys("R24S", Rows24(), {"245", "251", "257", "263", "269"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

const TRowGroup &Group4() {
  static const TRowGroup g =
      Plain({"R4_Осн", "R4_Код", "R4_Г", "R4_М", "R4_ПФ", "R4_ПФп", "R4_ПФс", "R4_ПФс568000",
             "R4_ПФн", "R4_ПФч1", "R4_ПФч2", "R4_ПФч21", "R4_ОМС"});
  return g;
}

const TRowGroup &Group5() {
  static const TRowGroup g = Plain({"R5_Ф", "R5_И", "R5_О", "R5_М1", "R5_Д1", "R5_М2", "R5_Д2",
                                    "R5_У", "R5_у", "R5_1", "R5_2", "R5_3"});
  return g;
}

const TRowGroup &Group501() {
  static const TRowGroup g = Plain({"R501_Д", "R501_М"});
  return g;
}

const std::vector<std::string> &PeriodItems() {
  static const std::vector<std::string> items = {"03", "06", "09", "12"};
  return items;
}

const std::vector<std::string> &KorrTipItems() {
  static const std::vector<std::string> items = {" - Нет уточнения", "1 - уплата страховых взносов",
                                                 "2 - начисление страховых взносов",
                                                 "3 - ОМС или не затрагивает сведения инд. учета"};
  return items;
}

const std::vector<std::string> &LikvidItems() {
  static const std::vector<std::string> items = {"", "Л"};
  return items;
}

const std::vector<std::string> &PlatItems() {
  static const std::vector<std::string> items = {"1 - плательщик страховых взносов",
                                                 "2 - представитель плательщика страховых взносов",
                                                 "3 - правопреемник"};
  return items;
}

} // namespace pfrcalc15a
