// The changes between the Form-4 kinds: what each pair removes, converts and tells the user.
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace fss {

namespace {

// Takes the key names alone out of Razdel61Keys. The same list serves as the keys removed between
// the two 2016 forms and as the lists counted in Rows61PreviousEmptied, so a key added there
// reaches both uses.
std::vector<std::string> Keys61() {
  std::vector<std::string> keys;
  for (const auto &k : Razdel61Keys())
    keys.push_back(k.Key);
  return keys;
}

// The 2016.07 form keeps who confirms as the zero-based place of its list item.
bool SignerOf16b(TLxBInfo &Record) {
  // A record that already has Upoln is left as it is, so a place that is already one-based is not
  // raised again. Otherwise УЧН "1" becomes Upoln "2". УЧН is cut to no items only after it was
  // read; the other order would lose the choice.
  if (Record.FieldCount("Upoln") > 0)
    return true;
  Record.FieldSet("Upoln", StrOfInt(IntOfStr(Record.FieldGet("УЧН", "")) + 1));
  Record.FieldLimit("УЧН", 0);
  return true;
}

// The previous period's bases of every table 1.1 row start empty.
bool Rows61PreviousEmptied(TLxBInfo &Record) {
  // The lists of the table are parallel, so the row count is that of the longest one. Lists of 3,
  // 3 and 2 items give both new columns 3 empty items.
  int rows = 0;
  for (const std::string &k : Keys61())
    rows = std::max(rows, Record.FieldCount(k));
  // Each column is cut to no items before the blanks are added. Without that the blanks would
  // follow the old items, and the column would be longer than the rows beside it.
  for (const char *k : {"П61_у", "П61_и"}) {
    Record.FieldLimit(k, 0);
    for (int r = 0; r < rows; ++r)
      Record.ItemAdd(k, "");
  }
  return true;
}

// The 2016 forms' notice: what may be missing, without the word on what may be wrong.
std::string ShortNotice(const std::string &See) {
  // See is put in as it stands, right after a line break, so the caller brings its own brackets,
  // full stop and inner breaks.
  return "\rДанные преобразованы успешно,\rно некоторых сведений может недоставать\r" + See +
         "\r\rПроверьте правильность заполнения документа!\r";
}

// Table 6 of the 2016 form in the 2015 layout: rows of base, exempt and disabled sums are
// columns 3, 5 and 4 of rows by period, the rates row 1's columns 6 to 10. Each pair is (2015
// key, 2016 key); an empty 2016 key is a 2015 cell that the 2016 form has not.
std::vector<std::pair<std::string, std::string>> Table6Pairs() {
  // Three columns times six rows give 18 pairs, and the five rates make 23. Column "c5" (from
  // "T6s2") with row "T6s1B" (key "kB") gives the pair T6s1Bc5 and T6s2kB; row "T6s2" has no key,
  // so its three cells get an empty second half.
  std::vector<std::pair<std::string, std::string>> pairs;
  const std::pair<const char *, const char *> columns[] = {
      {"c5", "T6s2"}, {"c3", "T6s3"}, {"c4", "T6s4"}};
  const std::pair<const char *, const char *> rows[] = {{"T6s1", "k3"}, {"T6s1B", "kB"},
                                                        {"T6s2", ""},   {"T6s3", "k4"},
                                                        {"T6s4", "k5"}, {"T6s5", "k6"}};
  for (const auto &[column, from] : columns)
    for (const auto &[row, key] : rows)
      pairs.push_back({std::string(row) + column, *key ? std::string(from) + key : ""});
  // The rates do not run in step: column 8 belongs to row 8 and column 9 to row 7 of the 2016
  // table.
  for (const auto &[to, from] :
       std::vector<std::pair<const char *, const char *>>{{"T6s1c6", "T6s5k3"},
                                                          {"T6s1c7", "T6s6k3"},
                                                          {"T6s1c9", "T6s7k3"},
                                                          {"T6s1c8", "T6s8k3"},
                                                          {"T6s1c10", "T6s9k3"}})
    pairs.push_back({to, from});
  return pairs;
}

TKindStep Table6To2015() { return KindMove(Table6Pairs()); }

// The other way: the 2016 cells from the 2015 ones; the 2015 keys that are then removed.
TKindStep Table6From2015() {
  // KindMove takes the target first and the source second, so each pair is turned round here. The
  // three pairs without a 2016 key are left out, which leaves 20 moves of the 23.
  std::vector<std::pair<std::string, std::string>> moves;
  for (const auto &[old, now] : Table6Pairs())
    if (!now.empty())
      moves.push_back({now, old});
  return KindMove(std::move(moves));
}
// All 23 keys, also the three that have no 2016 cell, so that these are removed with the others
// and do not stay behind in the converted record.
std::vector<std::string> Table6Of2015() {
  std::vector<std::string> keys;
  for (const auto &[old, now] : Table6Pairs())
    keys.push_back(old);
  return keys;
}

// The 2015 form into the 2014 one: tables 2, 3, 5 and 7 have fewer or other rows; each move
// writes its target before its source is overwritten.
std::vector<TKindStep> Steps15aTo14a() {
  // The steps run in the order they are pushed. Keys that no move refills are gathered in one list
  // and removed by the last step, when every move has read its source.
  std::vector<TKindStep> steps;
  const auto rows = [&steps](const std::string &Prefix, const std::vector<std::string> &Columns,
                             const std::vector<std::pair<const char *, const char *>> &Moves) {
    for (const auto &[to, from] : Moves)
      steps.push_back(KindRowMove(Prefix, to, from, Columns));
  };
  // Table 2: rows 5 to 12 and 14 move up by two (row 13 has no place), column 4 also row 15;
  // columns 1 and 5 only the rows they have.
  using TMoves = std::vector<std::pair<const char *, const char *>>;
  // Ascending order matters: row 5 is read by the first move and written by the third (from row
  // 7). Run from the bottom, row 5 would be overwritten before row 3 had taken it.
  const TMoves up = {{"3", "5"},  {"4", "6"},  {"5", "7"},   {"6", "8"},  {"7", "9"},
                     {"8", "10"}, {"9", "11"}, {"10", "12"}, {"11", "14"}};
  // Filters by the target row, not by the source. Both arguments come by value, so the shared list
  // of moves stays whole for the other columns.
  const auto except = [](TMoves Moves, std::vector<std::string> Targets) {
    std::erase_if(Moves, [&Targets](const auto &M) {
      return std::find(Targets.begin(), Targets.end(), M.first) != Targets.end();
    });
    return Moves;
  };
  // Row 15 goes to row 12 in columns 4 and 5, and that move is appended last, because row 12 is
  // itself the source of row 10.
  TMoves c4 = up, c5 = except(up, {"5", "6"});
  c4.push_back({"12", "15"});
  c5.push_back({"12", "15"});
  rows("T2s", {"c1"}, except(up, {"5", "6", "10", "11"}));
  rows("T2s", {"c3"}, up);
  rows("T2s", {"c4"}, c4);
  rows("T2s", {"c5"}, c5);
  // Column 1 has no moves into rows 5, 6, 10 and 11, so these still hold the values of the old
  // layout and have to go. The lists below do the same for the other columns, adding rows whose
  // values moved up and were not refilled.
  std::vector<std::string> gone = KindKeyGrid("T2s", {"5", "6", "10", "11"}, "c", {"1"});
  for (const auto &[cols, rowsGone] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"3", {"12", "14"}},
           {"4", {"13", "14", "15", "16"}},
           {"5", {"5", "6", "13", "14", "15", "16"}}})
    for (const std::string &k : KindKeyGrid("T2s", rowsGone, "c", {cols}))
      gone.push_back(k);
  // Table 3 from the bottom.
  rows("T3s", {"B", "c3", "c4", "c5", "c6"}, {{"8", "7"}, {"7", "6"}, {"6", "5"}});
  // Row 5 has gone to row 6 and nothing refills it, so its cells would otherwise repeat those of
  // row 6.
  for (const std::string &k : KindKeyGrid("T3s", {"5"}, "", {"B", "c3", "c4", "c5", "c6"}))
    gone.push_back(k);
  for (const char *k : {"П3_1_Ф", "П3_1_И", "П3_1_О", "П3_1_Д1", "П3_1_Д2", "П3_1_У", "П3_1_1",
                        "П3_1_2", "П3_1_3", "П3_1_у", "П3_1_Н", "П3_1_С", "П3_1_Г"})
    gone.push_back(k);
  for (const std::string &k : KindKeyGrid("T4s", KindNumbers(1, 3), "c", {"3", "4", "5", "6"}))
    gone.push_back(k);
  for (const std::string &k : KindKeyGrid("T41s", KindNumbers(1, 6), "c", {"3", "4", "5", "6"}))
    gone.push_back(k);
  std::vector<std::string> t5;
  for (int c = 3; c <= 20; ++c)
    t5.push_back("c" + StrOfInt(c));
  rows("T5s", t5, {{"7", "9"}});
  for (const std::string &k : KindKeyGrid("T5s", {"8", "9"}, "", t5))
    gone.push_back(k);
  // Row 12 must give its name and sum to row 10 before it is itself filled from row 16 below. For
  // the same reason rows 15 and 16 are read before they take rows 19 and 20.
  rows("T7s", {"B", "c3"}, {{"10", "12"}});
  const std::vector<std::string> t15 = {"B",    "c1d1",   "c1d2",   "c1m1",  "c1m2",
                                        "c1m3", "c1Sym1", "c1Sym2", "c1Sym3"},
                                 t16 = {"B",     "c1d1",  "c1d2",  "c1pd1",  "c1pd2",  "c1pd3",
                                        "c1pn1", "c1pn2", "c1pn3", "c1Sym1", "c1Sym2", "c1Sym3"};
  std::vector<std::string> with3 = t15;
  with3.push_back("c3");
  rows("T7s", with3, {{"11", "15"}});
  with3 = t16;
  with3.push_back("c3");
  rows("T7s", with3, {{"12", "16"}});
  rows("T7s", {"c3"}, {{"13", "17"}, {"14", "18"}, {"15", "19"}, {"16", "20"}});
  // The list without column 3 is used here, because the sum of row 15 has just been refilled from
  // row 19. Row 16 below is treated alike after taking row 20.
  for (const std::string &k : KindKeyGrid("T7s", {"15"}, "", t15))
    gone.push_back(k);
  for (const std::string &k : KindKeyGrid("T7s", {"16"}, "", t16))
    gone.push_back(k);
  for (const std::string &k : KindKeyGrid("T7s", {"17", "18", "19", "20"}, "", {"c3"}))
    gone.push_back(k);
  for (const std::string &k : KindKeyGrid("T7s", {"13", "14"}, "", {"B"}))
    gone.push_back(k);
  steps.push_back(KindRemove(std::move(gone)));
  return steps;
}

// The 2014 form into the 2015 one: tables 2, 3, 5 and 7 take their rows at the 2015 places,
// each move after the step that read its target; the 2014 tables 3.1, 4 and 4.1 and the
// correction number go.
std::vector<TKindStep> Steps14aTo15a() {
  // The reverse shift: in tables 2 and 7 rows move down, so the moves run from the bottom row up.
  // A removal stands only where the later rows have already taken the cells.
  std::vector<TKindStep> steps;
  const auto move = [&steps](const char *Prefix, const char *To, const char *From,
                             const std::vector<std::string> &Columns) {
    steps.push_back(KindRowMove(Prefix, To, From, Columns));
  };
  const auto drop = [&steps](const char *Prefix, std::vector<std::string> Rows,
                             const std::vector<std::string> &Columns) {
    steps.push_back(KindRemoveFirst(KindKeyGrid(Prefix, Rows, "", Columns)));
  };
  const std::vector<std::string> all2 = {"c1", "c3", "c4", "c5"};
  steps.push_back(KindRemoveFirst({"НКР"}));
  drop("T2s", {"16"}, {"c4", "c5"});
  move("T2s", "15", "12", {"c4", "c5"});
  move("T2s", "14", "11", {"c3", "c4", "c5"});
  drop("T2s", {"13"}, {"c4", "c5"});
  move("T2s", "12", "10", {"c3", "c4", "c5"});
  move("T2s", "11", "9", all2);
  move("T2s", "10", "8", all2);
  move("T2s", "9", "7", all2);
  // Only columns 3 and 4 arrive from rows 6 and 5. Columns 1 and 5 of rows 8 and 7 were already
  // copied to rows 10 and 9 above, and are removed so that they do not appear twice.
  for (const auto &[to, from] : {std::pair{"8", "6"}, std::pair{"7", "5"}}) {
    drop("T2s", {to}, {"c1"});
    move("T2s", to, from, {"c3", "c4"});
    drop("T2s", {to}, {"c5"});
  }
  move("T2s", "6", "4", all2);
  move("T2s", "5", "3", all2);
  drop("T2s", {"4", "3"}, all2);
  const std::vector<std::string> t3 = {"B", "c3", "c4", "c5", "c6"};
  // Here the rows move up, so the order is ascending: row 6 is read into row 5 before it takes row
  // 7. Row 8 is left over and removed.
  move("T3s", "5", "6", t3);
  move("T3s", "6", "7", t3);
  move("T3s", "7", "8", t3);
  drop("T3s", {"8"}, t3);
  steps.push_back(
      KindRemove({"П3_1_Ф", "П3_1_И", "П3_1_О", "П3_1_Д1", "П3_1_Д2", "П3_1_У", "П3_1_1", "П3_1_2",
                  "П3_1_3", "П3_1_у", "П3_1_Н", "П3_1_С", "П3_1_Г"}));
  std::vector<std::string> t4 = KindKeyGrid("T4s", KindNumbers(1, 3), "c", {"3", "4", "5", "6"});
  for (const std::string &k : KindKeyGrid("T41s", KindNumbers(1, 6), "c", {"3", "4", "5", "6"}))
    t4.push_back(k);
  steps.push_back(KindRemoveFirst(std::move(t4)));
  std::vector<std::string> t5;
  for (int c = 3; c <= 20; ++c)
    t5.push_back("c" + StrOfInt(c));
  move("T5s", "9", "7", t5);
  drop("T5s", {"7"}, t5);
  // Rows 16 and 15 are emptied of their sums first, because they are the targets of rows 12 and 11
  // further down.
  for (const auto &[to, from] :
       {std::pair{"20", "16"}, std::pair{"19", "15"}, std::pair{"18", "14"}, std::pair{"17", "13"}})
    move("T7s", to, from, {"c3"});
  const std::vector<std::string> paid = {"c1d1",  "c1d2",  "c1pd1",  "c1pd2",  "c1pd3", "c1pn1",
                                         "c1pn2", "c1pn3", "c1Sym1", "c1Sym2", "c1Sym3"},
                                 spent = {"c1d1", "c1d2",   "c1m1",   "c1m2",
                                          "c1m3", "c1Sym1", "c1Sym2", "c1Sym3"};
  const auto with = [](std::vector<std::string> Columns) {
    Columns.insert(Columns.end(), {"c3", "B"});
    return Columns;
  };
  move("T7s", "16", "12", with(paid));
  move("T7s", "15", "11", with(spent));
  drop("T7s", {"14", "13"}, {"c3", "B"});
  // Row 12 is refilled from row 10 only in its sum and name, so the dates, orders and months that
  // went to row 16 are removed here.
  drop("T7s", {"12"}, paid);
  move("T7s", "12", "10", {"c3", "B"});
  drop("T7s", {"11"}, with(spent));
  drop("T7s", {"10"}, {"B", "c3"});
  return steps;
}

// 25 keys: four rows of five columns and the five rates. Table6Pairs reads 20 of them; the five of
// row 1 have no partner in the 2015 layout and are only removed.
std::vector<std::string> Table6Of2016() {
  std::vector<std::string> keys =
      KindKeyGrid("T6s", KindNumbers(1, 4), "k", {"3", "B", "4", "5", "6"});
  for (const std::string r : {"5", "6", "7", "8", "9"})
    keys.push_back("T6s" + r + "k3");
  return keys;
}

// Each entry is one direction, so a change and its way back are two entries with keys and steps of
// their own. Where a target may already hold cells, the order of steps counts: from 15a to 16a the
// 2016 keys are removed first and then written from the 2015 ones.
std::vector<TFssChange> PairsMake() {
  using f2017::Keys17bOnly;
  using f2017::Section1Of16b;
  const std::string see16b = "(см. \"РАЗДЕЛ 1\" и поля \"На начало...\").";
  const std::string see17 = "(см. \"Таблица 2\", поля \"На начало...\").";
  return {
      {"FssCalc15a",
       "FssCalc14a",
       {},
       "",
       Steps15aTo14a(),
       ShortNotice("(например \"Таблица 3 строка 5\" и др., так как\rих нет в документе "
                   "предыдущего вида)")},
      {"FssCalc14a",
       "FssCalc15a",
       {},
       "",
       Steps14aTo15a(),
       ShortNotice("(например \"Таблица 3 строка 8\" и др., так как\rих нет в документе "
                   "предыдущего вида)")},
      {"FssCalc15a",
       "FssCalc16a",
       Table6Of2015(),
       "",
       {KindRemove(Table6Of2016()), Table6From2015()},
       ShortNotice("(см. \"Таблица 6\").")},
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

// Built on the first call and kept for the rest of the run, so the reference stays valid.
const std::vector<TFssChange> &FssKindPairs() {
  static const std::vector<TFssChange> pairs = PairsMake();
  return pairs;
}

} // namespace fss
