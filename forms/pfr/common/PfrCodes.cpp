/*
 * Answers by year the questions of the pension reports: the limit of the contribution base, the
 * tariff that belongs to a category and the RSV-1 codes that go with a tariff, and formats period
 * codes and pack numbers. The functions named after a form's year mostly hand their own table or
 * range of years to a shared routine, so forms differ in data more than in logic. A year outside
 * the range gets a fallback value or false, with a message where the table or range asks for one.
 * Supporting a new year therefore means extending the tables and the ranges together.
 */
#include "forms/pfr/common/PfrCodes.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <utility>

namespace pfr {

namespace {

void Warn(const std::string &Text) { MsgOKTextLast(PfrUpdateCaption, PfrUpdateButton, Text); }

void UpdateWarn() { Warn(PfrUpdateText); }

// The tariff number of a category by year, 2010 to 2015 (2016 as 2015); "F" marks the
// categories whose tariff carries the mark of foreign workers.
struct TCategoryTariffs {
  const char *Category;
  // The first cell is 2010 and the sixth 2015; TariffNumberOf computes the index from the year, so
  // no cell may be left out.
  std::array<const char *, 6> Years;
};
// clang-format off
const TCategoryTariffs CategoryTariffs[] = {
    //            2010  2011  2012   2013   2014   2015
    {"СХ",      {"2",  "2",  "2",   "2",   "2",   "1"}},
    {"ОЗОИ",    {"3",  "1",  "1",   "1",   "1",   "1"}},
    {"ЕСХН",    {"4",  "2",  "2",   "2",   "2",   "1"}},
    {"УСЕН",    {"5",  "1",  "1",   "1",   "1",   "1"}},
    {"ООИ",     {"1",  "3",  "3",   "3",   "3",   "3"}},
    {"ХМН",     {"1",  "2",  "2",   "2",   "2",   "1"}},
    {"ХО",      {"1",  "4",  "4",   "4",   "4",   "4"}},
    {"ТВЭЗ",    {"1",  "4",  "4",   "4",   "4",   "4"}},
    {"ОДИТ",    {"1",  "4",  "4",   "4",   "4",   "4"}},
    {"СМИ",     {"1",  "5",  "5",   "5",   "5",   "1"}},
    {"ПНЭД",    {"1",  "6",  "7",   "7",   "7",   "7"}},
    {"ИЦС",     {"1",  "10", "10",  "10",  "10",  "10"}},
    {"СДП",     {"1",  "1",  "1",   "1",   "1",   "1"}},
    {"ДП",      {"1",  "1",  "1",   "1",   "1",   "1"}},
    {"АСБ",     {"1",  "1",  "7",   "7",   "7",   "7"}},
    {"ЧЭС",     {"1",  "1",  "6",   "6",   "6",   "6"}},
    {"ИНЖУ",    {"1",  "1",  "8",   "8",   "1",   "1"}},
    {"ВЖИЖ",    {"1",  "1",  "8F",  "8F",  "1",   "1"}},
    {"ВЖНР",    {"1",  "1",  "1F",  "1F",  "1F",  "1F"}},
    {"ВЖСХ",    {"1",  "1",  "2F",  "2F",  "2F",  "1F"}},
    {"ВЖЕН",    {"1",  "1",  "2F",  "2F",  "2F",  "1F"}},
    {"ВЖМН",    {"1",  "1",  "2F",  "2F",  "2F",  "1F"}},
    {"ВЖОИ",    {"1",  "1",  "3F",  "3F",  "3F",  "3F"}},
    {"ВЖХО",    {"1",  "1",  "4F",  "4F",  "4F",  "4F"}},
    {"ВЖТЗ",    {"1",  "1",  "4F",  "4F",  "4F",  "4F"}},
    {"ВЖИТ",    {"1",  "1",  "4F",  "4F",  "4F",  "4F"}},
    {"ВЖСИ",    {"1",  "1",  "5F",  "5F",  "5F",  "1F"}},
    {"ВЖЭД",    {"1",  "1",  "7F",  "7F",  "7F",  "7F"}},
    {"ВЖЦС",    {"1",  "1",  "10F", "10F", "10F", "10F"}},
    {"ВЖСБ",    {"1",  "1",  "7F",  "7F",  "7F",  "7F"}},
    {"ВЖЭС",    {"1",  "1",  "6F",  "6F",  "6F",  "6F"}},
    {"ВПИЖ",    {"1",  "1",  "8F",  "8F",  "1",   "1"}},
    {"ВПНР",    {"1",  "1",  "1F",  "1F",  "1F",  "1F"}},
    {"ВПСХ",    {"1",  "1",  "2F",  "2F",  "2F",  "1F"}},
    {"ВПЕН",    {"1",  "1",  "2F",  "2F",  "2F",  "1F"}},
    {"ВПМН",    {"1",  "1",  "2F",  "2F",  "2F",  "1F"}},
    {"ВПОИ",    {"1",  "1",  "3F",  "3F",  "3F",  "3F"}},
    {"ВПХО",    {"1",  "1",  "4F",  "4F",  "4F",  "4F"}},
    {"ВПТЗ",    {"1",  "1",  "4F",  "4F",  "4F",  "4F"}},
    {"ВПИТ",    {"1",  "1",  "4F",  "4F",  "4F",  "4F"}},
    {"ВПСИ",    {"1",  "1",  "5F",  "5F",  "5F",  "1F"}},
    {"ВПЭД",    {"1",  "1",  "7F",  "7F",  "7F",  "7F"}},
    {"ВПЦС",    {"1",  "1",  "10F", "10F", "10F", "10F"}},
    {"ВПСБ",    {"1",  "1",  "7F",  "7F",  "7F",  "7F"}},
    {"ВПЭС",    {"1",  "1",  "6F",  "6F",  "6F",  "6F"}},
};
// clang-format on

// Which product tariff codes c an RSV-1 code r accepts, by year.
struct TRsvRule {
  // The lists refer to arrays that live as long as the rule they initialize. Copying a rule would
  // not copy the values, so rules are used in place.
  std::initializer_list<int32_t> Years, Rsv, Codes;
};
// Within a year no RSV-1 code stands in two rules. The search stops at the first rule that fits,
// so a second rule for the same year and code would have no effect.
const TRsvRule RsvRules[] = {
    {{2012, 2013, 2014}, {1, 52, 53}, {1}},
    {{2012, 2013, 2014}, {3}, {3}},
    {{2012, 2013, 2014}, {4, 18, 19, 20}, {2}},
    {{2012, 2013, 2014}, {6, 8, 36}, {4}},
    {{2012}, {7, 11, 12, 13}, {7, 71}},
    {{2013, 2014}, {7, 11, 12, 13, 16}, {7, 71}},
    {{2012, 2013, 2014}, {9}, {5}},
    {{2012, 2013, 2014}, {10}, {10}},
    {{2012, 2013}, {14}, {8}},
    {{2012, 2013, 2014}, {15}, {6}},
    {{2015}, {1, 3, 4, 9, 18, 19, 20, 52, 53}, {1, 3}},
    {{2015}, {6, 8, 36}, {4}},
    {{2015}, {7, 11, 12, 13, 16}, {7, 71}},
    {{2015}, {10}, {10}},
    {{2015}, {15}, {6}},
};

bool Holds(std::initializer_list<int32_t> List, int32_t Value) {
  return std::find(List.begin(), List.end(), Value) != List.end();
}

// The result has exactly Length characters: "7" at length 5 becomes "00007", while "123456" is cut
// to its last five, "23456".
std::string FilledLeft(const std::string &Text, int32_t Length) {
  return StrRight(StrPadLeft(Text, '0', Length), Length);
}

} // namespace

const TPensionBaseLimits PensionBaseLimits2015{
    {{2012, "512000"}, {2013, "568000"}, {2014, "624000"}, {2015, "711000"}, {2016, "796000"}},
    "0",
    PfrUpdateText};

// Looks the year up in the given table. A miss shows the table's message, if it has one, and
// returns its Otherwise value, so a caller gets a text in either case.
std::string PensionBaseLimitOf(const TPensionBaseLimits &Table, const std::string &Year) {
  const int32_t year = IntOfStr(Year);
  for (const auto &[y, limit] : Table.Limits)
    if (y == year)
      return limit;
  // An empty warning makes the miss silent.
  if (!Table.Warning.empty())
    Warn(Table.Warning);
  return Table.Otherwise;
}

std::string PensionBaseLimit(const std::string &Year) {
  return PensionBaseLimitOf(PensionBaseLimits2015, Year);
}

// Ends at 2015, so 2016 brings the message and "0" here, while the table above has a limit for it.
const TPensionBaseLimits PensionBaseLimits2014{
    {{2012, "512000"}, {2013, "568000"}, {2014, "624000"}, {2015, "711000"}},
    "0",
    PfrUpdateText2016};

std::string PensionBaseLimit2014(const std::string &Year) {
  return PensionBaseLimitOf(PensionBaseLimits2014, Year);
}

const TPensionBaseLimits PensionBaseLimits2013{
    {{2012, "512000"}, {2013, "568000"}, {2014, "624000"}},
    "0",
    "\rДля 2015 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r"};

std::string PensionBaseLimit2013(const std::string &Year) {
  return PensionBaseLimitOf(PensionBaseLimits2013, Year);
}

// Silent: a year not listed, such as 2014, gets "568000" without a message.
const TPensionBaseLimits PensionBaseLimits2012{
    {{2010, "415000"}, {2011, "463000"}, {2012, "512000"}, {2013, "568000"}}, "568000", ""};

std::string PensionBaseLimit2012(const std::string &Year) {
  return PensionBaseLimitOf(PensionBaseLimits2012, Year);
}

// The match is exact and blanks are not trimmed, unlike in the tariff checks, so the category has
// to come in trimmed.
bool BaseUnlimitedCategory(const std::string &Category) {
  static const std::set<std::string> unlimited = {"НР", "ВЖНР", "ВПНР"};
  return unlimited.contains(Category);
}

bool TariffOfCategoryCheck(const std::string &Year, const std::string &Tariff,
                           const std::string &Category) {
  return TariffOfCategoryCheckIn(TariffCheckYears2015, Year, Tariff, Category);
}

bool TariffOfCategoryCheck2014(const std::string &Year, const std::string &Tariff,
                               const std::string &Category) {
  return TariffOfCategoryCheckIn(TariffCheckYears2014, Year, Tariff, Category);
}

bool TariffOfCategoryCheck2012(const std::string &Year, const std::string &Tariff,
                               const std::string &Category) {
  return TariffOfCategoryCheckIn(
      {.First = 2010, .Last = 2012, .Warn = false, .PrefixMarked = false, .Warning = ""}, Year,
      Tariff, Category);
}

// The table already marks its "ВЖ" and "ВП" rows for 2012, so PrefixMarked matters for such
// categories without a row: here they need "01И" in 2012, and in TariffOfCategoryCheck2012 plain
// "01".
bool TariffOfCategoryCheck2010Form(const std::string &Year, const std::string &Tariff,
                                   const std::string &Category) {
  return TariffOfCategoryCheckIn(
      {.First = 2010, .Last = 2012, .Warn = false, .PrefixMarked = true, .Warning = ""}, Year,
      Tariff, Category);
}

bool TariffOfCategoryCheck2013(const std::string &Year, const std::string &Tariff,
                               const std::string &Category) {
  return TariffOfCategoryCheckIn(
      {.First = 2010, .Last = 2013, .Warn = false, .PrefixMarked = false, .Warning = ""}, Year,
      Tariff, Category);
}

namespace {

// The tariff number of a category in a year and whether it carries the foreign workers' mark
// (from 2012 on every "ВЖ" or "ВП" category with PrefixMarked).
int32_t TariffNumberOf(int32_t Year, const std::string &Category, bool PrefixMarked, bool &Mark) {
  // Set before the search, so a category without a row can carry the mark too.
  Mark = PrefixMarked && Year >= 2012 && (Category.starts_with("ВЖ") || Category.starts_with("ВП"));
  for (const TCategoryTariffs &row : CategoryTariffs)
    if (Category == row.Category) {
      // Year must be at least 2010, or the index falls outside the row; the callers test their
      // range first. Years after 2015 use the last cell: 2016 gives index 5.
      const std::string cell = row.Years[size_t(std::min(Year, 2015) - 2010)];
      Mark = Mark || cell.back() == 'F';
      // The number is read from the whole cell, so "10F" has to give 10 with its letter ignored.
      return IntOfStr(cell);
    }
  // A category without a row, such as "НР", has the tariff 1.
  return 1;
}

} // namespace

// For 2012 "ВЖСХ" has the cell "2F" and gives "02И"; for 2011 its cell is "1" and gives "01". A
// year outside 2010 to 2012 gives an empty text.
std::string TariffCodeOfCategory2012(const std::string &Year, const std::string &Category) {
  const int32_t year = IntOfStr(StrTrim(Year));
  if (year < 2010 || year > 2012)
    return "";
  bool mark = false;
  const int32_t n = TariffNumberOf(year, StrTrim(Category), true, mark);
  return FilledLeft(StrOfInt(n), 2) + (year == 2012 && mark ? "И" : "");
}

// Finds the category's tariff number for the year and compares the given tariff with the spellings
// that year allows. The spelling changes twice: in 2012 the mark is a trailing "И", and from 2013
// it is a trailing "ВЖ" or "ВП".
bool TariffOfCategoryCheckIn(const TTariffCheckYears &Years, const std::string &Year,
                             const std::string &Tariff, const std::string &Category) {
  const std::string tariff = StrTrim(Tariff), category = StrTrim(Category);
  const int32_t year = IntOfStr(StrTrim(Year));
  // A year outside the range is answered false whatever the tariff, so the caller can't tell it
  // from a mismatch; Warn decides whether the user is told.
  if (year < Years.First || year > Years.Last) {
    if (Years.Warn)
      Warn(Years.Warning);
    return false;
  }
  bool mark = false;
  const int32_t n = TariffNumberOf(year, category, Years.PrefixMarked, mark);
  const std::string a = FilledLeft(StrOfInt(n), 2);
  // No category is marked before 2012, so the two-digit number is the whole code.
  if (year <= 2011)
    return tariff == a;
  if (year == 2012) {
    // Tariff 7 has two spellings: a marked category such as "ВЖЭД" accepts "07И" and "071И".
    const std::string s = mark ? "И" : "";
    return n == 7 ? tariff == "07" + s || tariff == "071" + s : tariff == a + s;
  }
  // The second accepted spelling: "071" beside "07", and for the other tariffs the same as the
  // first.
  std::string b = n == 7 ? a + "1" : a;
  // From 2015 tariff 1 may also be written "03", in line with the 2015 rule above that accepts
  // codes 1 and 3.
  if (year >= 2015 && n == 1)
    b = "03";
  std::string bare = tariff;
  // A marked category must have the suffix, in either case of letters. It is cut off before the
  // comparison, so in 2013 "02ВЖ" for "ВЖСХ" is compared as "02".
  if (mark) {
    const std::string tail = StrToUpper(StrRight(tariff, 2));
    if (tariff.size() < 2 || (tail != "ВЖ" && tail != "ВП"))
      return false;
    bare = StrDelRight(tariff, 2);
  }
  // An unmarked category keeps its text whole, so a suffix there makes the comparison fail.
  return bare == a || bare == b;
}

bool FindRsvOfTariff(const THeadVar &Head, const std::string &Date, const std::string &Code,
                     std::string &Rsv) {
  return Head.FindFieldOfTariff(Date, Code, "РСВ", Rsv);
}

bool FindCategoryOfTariff(const THeadVar &Head, const std::string &Date, const std::string &Code,
                          std::string &Category) {
  return Head.FindFieldOfTariff(Date, Code, "КАТ", Category);
}

namespace {

// The rows' answer for any year they name.
bool RsvOfTariffRows(int32_t Year, const std::string &Code, const std::string &Rsv) {
  // Both codes are compared as numbers, so "01" and "1" are the same here.
  const int32_t c = IntOfStr(StrTrim(Code)), r = IntOfStr(StrTrim(Rsv));
  // The first rule for this year and RSV-1 code decides; for 2013 and code 7 the tariffs 7 and 71
  // fit.
  for (const TRsvRule &rule : RsvRules)
    if (Holds(rule.Years, Year) && Holds(rule.Rsv, r))
      return Holds(rule.Codes, c);
  return false;
}

// The table's answer for 2013 to 2015; false with Known unset for another year.
bool RsvOfTariffTable(int32_t Year, const std::string &Code, const std::string &Rsv, bool &Known) {
  // Known separates "does not fit" from "the table does not answer for this year". The rules also
  // hold 2012, which is left out here and reached through RsvOfTariffCheck2012.
  Known = Year >= 2013 && Year <= 2015;
  if (!Known)
    return false;
  return RsvOfTariffRows(Year, Code, Rsv);
}

} // namespace

// The built-in rules decide for 2013 to 2015; for other years the tariff records reached through
// Head do.
bool RsvOfTariffCheck(const THeadVar &Head, const std::string &Year, const std::string &Code,
                      const std::string &Rsv) {
  const std::string code = StrTrim(Code), rsv = StrTrim(Rsv);
  const std::string yearText = StrTrim(Year);
  const int32_t year = IntOfStr(yearText);
  bool known = false;
  const bool fits = RsvOfTariffTable(year, code, rsv, known);
  if (known)
    return fits;
  // 2016 goes to the lookup silently; another year shows the update message first and is then
  // looked up all the same.
  if (year != 2016)
    UpdateWarn();
  std::string found;
  // The lookup date is the first of January, "20160101" for 2016. The found code is compared as
  // text, so "1" and "01" differ here, unlike in the rules.
  return FindRsvOfTariff(Head, StrPadLeft(yearText, '0', 4) + "0101", code, found) && found == rsv;
}

bool RsvOfTariffCheck2014(const THeadVar &, const std::string &Year, const std::string &Code,
                          const std::string &Rsv) {
  bool known = false;
  const bool fits = RsvOfTariffTable(IntOfStr(StrTrim(Year)), Code, Rsv, known);
  // Shown for each year outside 2013 to 2015, and the answer is then false. The Head parameter is
  // not used.
  if (!known)
    Warn(PfrUpdateText2016);
  return fits;
}

// Has no 2012 limit: a year other than 2013 and 2014 brings the message and "568000".
const TPensionBaseLimits PensionBaseLimitsCalc2013{
    {{2013, "568000"}, {2014, "624000"}},
    "568000",
    "\rДля 2015 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r"};

std::string PensionBaseLimitCalc2013(const std::string &Year) {
  return PensionBaseLimitOf(PensionBaseLimitsCalc2013, Year);
}

const TPensionBaseLimits PensionBaseLimitsCalc2010{
    {{2010, "415000"}, {2011, "463000"}, {2012, "512000"}}, "0", ""};

std::string PensionBaseLimitCalc2010(const std::string &Year) {
  return PensionBaseLimitOf(PensionBaseLimitsCalc2010, Year);
}

// Asks the rows directly, because RsvOfTariffTable does not answer for 2012.
bool RsvOfTariffCheck2012(const THeadVar &, const std::string &Year, const std::string &Code,
                          const std::string &Rsv) {
  const int32_t year = IntOfStr(StrTrim(Year));
  return year == 2012 && RsvOfTariffRows(year, Code, Rsv);
}

bool RsvOfTariffCheck2013(const THeadVar &, const std::string &Year, const std::string &Code,
                          const std::string &Rsv) {
  const int32_t year = IntOfStr(StrTrim(Year));
  bool known = false;
  // The year is tested first, so the table is known to answer and the flag needs no look.
  return year == 2013 && RsvOfTariffTable(year, Code, Rsv, known);
}

// In 2010 the code is the half-year: 6 months give (2 - 1) / 2 + 1 = 1 and 12 give (4 - 1) / 2 + 1
// = 2, in whole-number division. For 2011 to 2013 it is the quarter, 9 months giving 3. In other
// years it is the number of months, with 12 written as 0.
std::string PfrPeriodCode(const std::string &Year, const std::string &Months) {
  const int32_t y = IntOfStr(Year), m = IntOfStr(Months);
  if (y == 2010)
    return StrOfInt((m / 3 - 1) / 2 + 1);
  if (y >= 2011 && y <= 2013)
    return StrOfInt(m / 3);
  return StrOfInt(m % 12);
}

// Keeps the text as it is apart from its width, so characters that are not digits remain.
std::string PackNumberPad(const std::string &Text) { return FilledLeft(Text, 5); }

std::string PackNumberFormat(int32_t N) { return PackNumberPad(StrOfInt(N)); }

// Goes through the number, so "042" becomes 42 and then "00042".
std::string PackNumberTextFormat(const std::string &Text) {
  return PackNumberFormat(IntOfStr(Text));
}

std::string DebtPackNameOfText(const std::string &Text) { return DebtPackPrefix + Text; }

std::string DebtPackName(int32_t N) { return DebtPackNameOfText(StrOfInt(N)); }

// The prefix is recognized in either case of letters and another name is returned unchanged. The
// rest is read as a number, which drops leading zeros: "dolg007" becomes the prefix followed by
// "7".
std::string DebtPackNameNormalize(const std::string &Name) {
  if (StrToUpper(StrLeft(Name, 4)) != "DOLG")
    return Name;
  return DebtPackName(IntOfStr(StrDelLeft(Name, 4)));
}

// " 1" gives "01"; a longer code keeps its last two characters, so "071" gives "71".
std::string CodeTwoDigits(const std::string &Code) { return FilledLeft(StrTrim(Code), 2); }

} // namespace pfr
