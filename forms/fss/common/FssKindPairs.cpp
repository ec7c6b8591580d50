// The changes between the Form-4 kinds: what each pair removes, converts and tells the user.
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace fss {

namespace {

std::vector<std::string> Keys61() {
  std::vector<std::string> keys;
  for (const auto &k : Razdel61Keys())
    keys.push_back(k.Key);
  return keys;
}

// The 2016.07 form keeps who confirms as the zero-based place of its list item.
bool SignerOf16b(TLxBInfo &Record) {
  if (Record.FieldCount("Upoln") > 0)
    return true;
  Record.FieldSet("Upoln", StrOfInt(IntOfStr(Record.FieldGet("УЧН", "")) + 1));
  Record.FieldLimit("УЧН", 0);
  return true;
}

// The previous period's bases of every table 1.1 row start empty.
bool Rows61PreviousEmptied(TLxBInfo &Record) {
  int rows = 0;
  for (const std::string &k : Keys61())
    rows = std::max(rows, Record.FieldCount(k));
  for (const char *k : {"П61_у", "П61_и"}) {
    Record.FieldLimit(k, 0);
    for (int r = 0; r < rows; ++r)
      Record.ItemAdd(k, "");
  }
  return true;
}

// The 2016 forms' notice: what may be missing, without the word on what may be wrong.
std::string ShortNotice(const std::string &See) {
  return "\rДанные преобразованы успешно,\rно некоторых сведений может недоставать\r" + See +
         "\r\rПроверьте правильность заполнения документа!\r";
}

// Table 6 of the 2016 form back in the 2015 layout: rows of base, exempt and disabled sums
// become columns 3, 5 and 4 of rows by period, the rates row 1's columns 6 to 10.
TKindStep Table6To2015() {
  std::vector<std::pair<std::string, std::string>> moves;
  const std::pair<const char *, const char *> columns[] = {
      {"c5", "T6s2"}, {"c3", "T6s3"}, {"c4", "T6s4"}};
  const std::pair<const char *, const char *> rows[] = {{"T6s1", "k3"}, {"T6s1B", "kB"},
                                                        {"T6s2", ""},   {"T6s3", "k4"},
                                                        {"T6s4", "k5"}, {"T6s5", "k6"}};
  for (const auto &[column, from] : columns)
    for (const auto &[row, key] : rows)
      moves.push_back({std::string(row) + column, *key ? std::string(from) + key : ""});
  for (const auto &[to, from] :
       std::vector<std::pair<const char *, const char *>>{{"T6s1c6", "T6s5k3"},
                                                          {"T6s1c7", "T6s6k3"},
                                                          {"T6s1c9", "T6s7k3"},
                                                          {"T6s1c8", "T6s8k3"},
                                                          {"T6s1c10", "T6s9k3"}})
    moves.push_back({to, from});
  return KindMove(std::move(moves));
}

std::vector<std::string> Table6Of2016() {
  std::vector<std::string> keys =
      KindKeyGrid("T6s", KindNumbers(1, 4), "k", {"3", "B", "4", "5", "6"});
  for (const std::string r : {"5", "6", "7", "8", "9"})
    keys.push_back("T6s" + r + "k3");
  return keys;
}

std::vector<TFssChange> PairsMake() {
  using f2017::Keys17bOnly;
  using f2017::Section1Of16b;
  const std::string see16b = "(см. \"РАЗДЕЛ 1\" и поля \"На начало...\").";
  const std::string see17 = "(см. \"Таблица 2\", поля \"На начало...\").";
  return {
      {"FssCalc16a",
       "FssCalc15a",
       Table6Of2016(),
       "",
       {Table6To2015()},
       ShortNotice("(см. \"Таблица 6\").")},
      {"FssCalc16a", "FssCalc16b", Keys61(), "", {}, ShortNotice("(см. \"Таблица 6.1\").")},
      {"FssCalc16b", "FssCalc16a", Keys61(), ""},
      {"FssCalc16b",
       "FssCalc17a",
       Section1Of16b(),
       "",
       {KindEdit(SignerOf16b), KindRemove({"T6s1kB", "T6s2kB", "T6s3kB", "T6s4kB"}),
        KindEdit(Rows61PreviousEmptied),
        // The closing balances of the converted report open the new one.
        KindMove({{"T7s1c3", "T7s19c3"}, {"T7s1B", "T7s19c3"}}), KindRemove({"T7s2c1d1", "T7s2B"}),
        KindMove({{"T7s12c3", "T7s9c3"},
                  {"T7s12B", "T7s9c3"},
                  {"T7s13c3", "T7s10c3"},
                  {"T7s13B", "T7s10c3"},
                  {"T7s14c3", "T7s11c3"},
                  {"T7s14B", "T7s11c3"}}),
        KindRemove({"T7s15c1d1", "T7s15B", "T7s16c1d1", "T7s16B"})}},
      {"FssCalc17a", "FssCalc16b", Section1Of16b(), see16b},
      {"FssCalc17a", "FssCalc17b", Keys17bOnly(), see17},
      {"FssCalc17b", "FssCalc17a", Keys17bOnly(), see17},
  };
}

} // namespace

const std::vector<TFssChange> &FssKindPairs() {
  static const std::vector<TFssChange> pairs = PairsMake();
  return pairs;
}

} // namespace fss
