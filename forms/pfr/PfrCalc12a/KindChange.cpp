/*
 * Turns a stored 2010 calculation into a 2012 one by removing and rewriting the record's keys, and
 * refuses the way back. KindTable pairs the two kinds, and KindChangeHooks hands that table to the
 * family's code together with the title values. The two edits read 2010 keys, so they depend on
 * their place in the list of steps.
 */
#include "forms/pfr/PfrCalc12a/KindChange.h"

#include "forms/common/RowStore.h"
#include "forms/pfr/PfrCalc12a/Tables.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

namespace pfrcalc12a {

namespace {

// The 2010 list's keys in the order of the 3.1 keys they move into.
const std::vector<std::string> Keys2010 = {"П4_Ф", "П4_И", "П4_О", "П4_Д1", "П4_Д2",
                                           "П4_У", "П4_у", "П4_1", "П4_2",  "П4_3"};

std::vector<std::string> Group31Keys() {
  std::vector<std::string> keys;
  for (const TRowKey &k : Group31().Keys)
    keys.push_back(k.Key);
  return keys;
}

std::vector<TKindStep> From2010Steps() {
  std::vector<std::string> keys31 = Group31Keys();
  keys31.insert(keys31.begin(), "R31ok");
  return {
      KindRemove(KindKeyGrid("1_", {"110"}, "_", {"3", "4", "5", "6"})),
      KindEdit(OpeningFrom2010),
      KindRemove(KindKeyGrid("1_",
                             {"11B", "111", "112", "113", "114", "120", "130", "140", "14B", "141",
                              "142", "143", "144", "145", "150"},
                             "_", {"3", "4", "5", "6"})),
      KindRemove(keys31),
      KindEdit(Persons31From2010),
  };
}

} // namespace

bool OpeningFrom2010(TLxBInfo &Record) {
  const auto value = [&Record](const char *Key) { return Record.FieldGet(Key, ""); };
  Record.FieldSet("1_100_3", value("1_150_3"));
  Record.FieldSet("1_100_4", value("1_150_4"));
  // The sum reads digits alone: "1 200" and "50" make 1250.
  Record.FieldSet("1_100_5", Numbers.NumStrAdd(value("1_150_5"), value("1_150_6")));
  return true;
}

bool Persons31From2010(TLxBInfo &Record) {
  TRowGroup old;
  for (const std::string &key : Keys2010)
    old.Keys.push_back({key});
  TRowStore from(old), to(Group31());
  // Loaded before the old keys are removed below; rows are then copied by position, so the fourth
  // key П4_Д1 lands in R31_Д1.
  from.Load(Record);
  for (int row = 0; row < from.Count(); ++row)
    to.Add(from.Row(row));
  for (const std::string &key : Keys2010)
    Record.FieldLimit(key, 0);
  to.Save(Record);
  if (to.Count() > 0)
    Record.ItemAdd("R31ok", "1");
  return true;
}

// Each kind lists the other, but the pair back to 2010 holds a refusal text instead of steps.
TKindTable KindTable() {
  return {
      .Lists = {{Kind10, {Kind12}}, {Kind12, {Kind10}}},
      .Pairs =
          {
              pfr::CalcKindRefusedEarly(Kind12, Kind10, "\rВременно отключено.\r"),
              pfr::CalcKindConvertedEarly(Kind10, Kind12, From2010Steps()),
          },
  };
}

TKindHooks KindChangeHooks(pfr::TCalcHeadVar &Head) {
  return pfr::CalcKindHooks(KindTable(), Head);
}

} // namespace pfrcalc12a
