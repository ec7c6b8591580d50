/*
 * Converts a calculation document between the 2012 and 2015 kinds through ordered lists of steps
 * on its fields. KindChanges builds one list per direction: Common resets the correction number,
 * carries the balance and sets the year, then come the row removals of that direction and the
 * shared Tail. To15 reads the old year and row 150, so it has to stay ahead of the steps that
 * overwrite the one and remove the other.
 */
#include "forms/pfr/PfrFarmCalc15a/KindChange.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

namespace pfrfarmcalc15a {

namespace {

const char *const Kind12 = "PfrFarmCalc12a";
const char *const Kind15 = "PfrFarmCalc15a";

const std::vector<std::string> Columns = {"3", "4", "5", "6"};

// Gives one key for each code and column, such as R1s100k3 to R1s100k6 for code 100.
std::vector<std::string> Rows(std::initializer_list<const char *> Codes) {
  return KindKeyGrid("R1s", std::vector<std::string>(Codes.begin(), Codes.end()), "k", Columns);
}

// What neither form keeps of the other: the 2012 form's registration and address, its
// personal-record page and the 2015 form's section 3.
const std::vector<std::string> Dropped = {
    "OGRNIP", "OKATO", "РС", "РСН", "РИ",  "РР", "РРН", "РРС", "РЙ", "РЙН", "РЙС", "РГ",
    "РГН",    "РГС",   "РП", "РПН", "РПС", "РУ", "РУН", "РУС", "РД", "РО",  "РК"};
const std::vector<std::string> Section3 = {"R3_Осн", "R3_И0",  "R3_И1", "R3_И2",  "R3_НС",
                                           "R3_ГР",  "R3_Д1",  "R3_Д2", "R3_ПФР", "R3_ПФс",
                                           "R3_ПФн", "R3_ОМС", "R3_Г"};
const std::vector<std::string> Page12 = {"R3ok", "SN", "SU", "NN", "NU", "PachADV62", "PachSZV61"};
const std::vector<std::string> MemberKeys = {"П22_И0", "П22_И1", "П22_И2", "П22_НС", "П22_ГР",
                                             "П22_Д1", "П22_Д2", "П22_СЧ", "П22_Ф",  "П22_НЧ"};

std::string Get(TLxBInfo &R, const std::string &Key) { return StrTrim(R.FieldGet(Key, "")); }

// Each member row walked with one tab per member field.
void MembersWalk(TLxBInfo &R, const std::function<void(TLxBInfo &)> &Row) {
  // The tabs are emptied before and after the walk, so it neither inherits columns from an earlier
  // one nor leaves its own behind.
  R.TabsClear();
  for (const std::string &k : MemberKeys)
    R.TabAdd(k);
  // With no member rows TabsLink is false and Row is not called at all.
  if (R.TabsLink())
    do
      Row(R);
    while (R.TabsLinkNext());
  R.TabsClear();
}

// The 2012 form's closing balance opens the 2015 form; a member who stayed to the year's end
// belongs to the whole of 2015.
bool To15(TLxBInfo &R) {
  const bool was2014 = NumStrCompare(Get(R, "Year"), "2014") == 0;
  const std::string b3 = Get(R, "R1s150k3"), b4 = Get(R, "R1s150k4"), b5 = Get(R, "R1s150k5");
  for (const std::string &k : Rows({"100"}))
    R.FieldLimit(k, 0);
  // Column 3 takes the balance of a 2014 document and a negative one of another year; the rest
  // goes to column 4. For 2013, 50 lands in R1s100k4 and -50 in R1s100k3.
  const bool over = NumStrCompareSigned(b3, "0") < 0;
  R.FieldSet(was2014 || over ? "R1s100k3" : "R1s100k4", b3);
  R.FieldSet("R1s100k5", b4);
  R.FieldSet("R1s100k6", b5);
  R.FieldLimit("П22_НЧ", 0);
  MembersWalk(R, [](TLxBInfo &M) {
    const std::string end = StrTrim(M.TabFieldGet("П22_Д2", ""));
    // The length test guards the subtraction: on a shorter string size() - 4 would wrap and substr
    // would throw. An end of 20141231 gives the row the whole of 2015 with the fixed amounts;
    // 20140630 or a blank empties all four fields.
    const bool whole = end.size() >= 4 && end.substr(end.size() - 4) == "1231";
    M.TabFieldSet("П22_Д1", whole ? "20150101" : "");
    M.TabFieldSet("П22_Д2", whole ? "20151231" : "");
    M.TabFieldSet("П22_СЧ", whole ? "18610.80" : "");
    M.TabFieldSet("П22_Ф", whole ? "3650.58" : "");
  });
  return true;
}

// The balance of the 2015 form closes the 2012 form's rows 100, 130 and 150 alike. All three
// columns come from the opening row 100: taking columns 4 and 5 from the closing row 150 while
// column 3 comes from row 100 would mix two dates in one balance.
bool To12(TLxBInfo &R) {
  const std::string b3 = NumStrAdd(Get(R, "R1s100k3"), Get(R, "R1s100k4"));
  // Row 100 is both source and target, so the balances are read before the loop overwrites it.
  // Amounts of 100 and 20 in its columns 3 and 4 become 120 in column 3 of each row.
  const std::string b4 = Get(R, "R1s100k5"), b5 = Get(R, "R1s100k6");
  for (const char *row : {"150", "130", "100"}) {
    const std::string p = std::string("R1s") + row + "k";
    R.FieldLimit(p + "3", 0);
    R.FieldSet(p + "3", b3);
    R.FieldLimit(p + "4", 0);
    R.FieldSet(p + "4", b4);
    R.FieldLimit(p + "5", 0);
    R.FieldSet(p + "5", b5);
    R.FieldLimit(p + "6", 0);
  }
  MembersWalk(R, [](TLxBInfo &M) {
    for (const char *k : {"П22_Д1", "П22_Д2", "П22_СЧ", "П22_НЧ", "П22_Ф"})
      M.TabFieldSet(k, "");
  });
  return true;
}

std::vector<TKindStep> Common(const std::string &Year, TKindStep Balance) {
  return {KindRemoveFirst({"Pach"}), KindSet({"NumKorrect"}, "0"), std::move(Balance),
          KindSet({"Year"}, Year), KindRemoveFirst(Dropped)};
}

const TKindBox Notice{"Сообщение", "Продолжить",
                      "\r\"Вид документа\" изменен.\rНо сведения могут быть недостоверны!\r\r"
                      "Проверьте правильность заполнения документа!\r"};

TKindPair Pair(const std::string &From, const std::string &To, std::vector<TKindStep> Steps) {
  return {.From = From,
          .To = To,
          .Steps = std::move(Steps),
          .Notices = {Notice},
          .NoFileKindOnly = true,
          .NoCardKindOnly = true,
          .NoCardNotices = {Notice}};
}

std::vector<TKindStep> Tail(std::vector<TKindStep> Steps) {
  Steps.push_back(KindRemove(Section3));
  Steps.push_back(KindRemoveFirst(Page12));
  return Steps;
}

} // namespace

// Reads the vectors at file level, so it must not be called from another file's static
// initialiser, which may run before they are constructed.
TKindTable KindChanges() {
  std::vector<TKindStep> to15 = Common("2015", KindEdit(To15));
  to15.push_back(KindRemove(Rows({"110", "120", "130", "140", "145", "150"})));
  to15.push_back(KindRemove({"П22_Т"}));
  std::vector<TKindStep> to12 = Common("2014", KindEdit(To12));
  // Rows 100, 130 and 150 are left out because To12 has just filled them; the other direction
  // keeps only row 100.
  to12.push_back(KindRemove(Rows({"110", "120", "140", "145"})));
  to12.push_back(KindRemove({"П22_Т"}));
  return {.Lists = {{Kind12, {Kind15}}, {Kind15, {Kind12}}},
          .Pairs = {Pair(Kind12, Kind15, Tail(std::move(to15))),
                    Pair(Kind15, Kind12, Tail(std::move(to12)))}};
}

} // namespace pfrfarmcalc15a
