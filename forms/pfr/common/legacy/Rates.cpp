/*
 * Finds contribution rates by year and payer category in built-in tables, and sums a payroll
 * record by month to apply the rate book to it. The tariff lookups all end in RatesOfYear and
 * differ in their last year, refusal text, presets and handling of ВЖ and ВП categories. The
 * payroll path runs from PayrollContribCalc through VozPfContrib and VozPfRowFind to VozPfBook,
 * which reads the file on each call unless a TVozPfHold keeps its rows. That held book is the one
 * piece of shared state, so a hold should span a run of lookups.
 */
#include "forms/pfr/common/legacy/Rates.h"

#include "forms/common/ForeignBase.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <memory>
#include <span>

namespace pfrlegacy {

namespace {

// Percent texts. In each row of the tables below R66 is the sum of S67 and N67, as 15.8 = 9.8 + 6;
// a changed rate has to keep that.
struct TRateRow {
  const char *Category, *Code, *R66, *S67, *N67;
};

// clang-format off
// The last row of each table is the general one for any other category.
constexpr TRateRow Rates2010[] = {
    {"СХ", "02", "15.8", "9.8", "6"},   {"ОЗОИ", "03", "14", "8", "6"},
    {"ЕСХН", "04", "10.3", "4.3", "6"}, {"УСЕН", "05", "14", "8", "6"},
    {"", "01", "20", "14", "6"},
};
constexpr TRateRow Rates2011[] = {
    {"СХ", "02", "16", "10", "6"},  {"ХМН", "02", "16", "10", "6"}, {"ООИ", "03", "16", "10", "6"},
    {"ЕСХН", "04", "16", "10", "6"}, {"ОДИТ", "06", "8", "2", "6"},  {"ПНЭД", "07", "18", "12", "6"},
    {"ХО", "08", "8", "2", "6"},     {"СМИ", "09", "20", "14", "6"}, {"ИЦС", "10", "14", "8", "6"},
    {"ТВЭЗ", "36", "8", "2", "6"},   {"", "01", "26", "20", "6"},
};
// 2012 and 2013 share their codes; where the rates differ, 2012's come first.
struct TRateRow1213 {
  const char *Category, *Code, *R66[2], *S67[2], *N67;
};
constexpr TRateRow1213 Rates2012And2013[] = {
    {"ООИ", "03", {"16", "21"}, {"10", "15"}, "6"},      {"ЕСХН", "04", {"16", "21"}, {"10", "15"}, "6"},
    {"СХ", "18", {"16", "21"}, {"10", "15"}, "6"},       {"ХМН", "19", {"16", "21"}, {"10", "15"}, "6"},
    {"ОДИТ", "06", {"8", "8"}, {"2", "2"}, "6"},         {"ХО", "08", {"8", "8"}, {"2", "2"}, "6"},
    {"ТВЭЗ", "36", {"8", "8"}, {"2", "2"}, "6"},         {"ПНЭД", "07", {"20", "20"}, {"14", "14"}, "6"},
    {"АСБ", "11", {"20", "20"}, {"14", "14"}, "6"},      {"СМИ", "09", {"20.8", "21.6"}, {"14.8", "15.6"}, "6"},
    {"ИЦС", "10", {"14", "14"}, {"8", "8"}, "6"},        {"ИНЖУ", "14", {"22", "22"}, {"16", "16"}, "6"},
    {"ЧЭС", "15", {"0", "0"}, {"0", "0"}, "0"},          {"", "01", {"22", "22"}, {"16", "16"}, "6"},
};
// From 2012 the categories ВЖ.. and ВП.. take their counterpart's row ("" the general one).
constexpr std::pair<const char *, const char *> Counterparts[] = {
    {"ИЖ", "ИНЖУ"}, {"НР", ""},    {"СХ", "СХ"},  {"ЕН", "ЕСХН"}, {"МН", "ХМН"},
    {"ОИ", "ООИ"},  {"ХО", "ХО"},  {"ТЗ", "ТВЭЗ"}, {"ИТ", "ОДИТ"}, {"СИ", "СМИ"},
    {"ЭД", "ПНЭД"}, {"ЦС", "ИЦС"}, {"СБ", "АСБ"}, {"ЭС", "ЧЭС"},
};
// clang-format on

template <class TRow> const TRow &RowOf(std::span<const TRow> Table, const std::string &Category) {
  // The match is exact, blanks included. An unknown or empty category ends at the last row, so a
  // table must not be empty and its general row must stay last.
  for (const TRow &r : Table)
    if (Category == r.Category)
      return r;
  return Table.back();
}

} // namespace

std::string AmountText(long double X) { return StrTrim(StrOfFloat(2, X)); }

namespace {

// EveryForeign: in 2013 any category beginning with ВЖ or ВП puts the whole rate into the
// insurance part; off, only the listed ones do.
bool RatesOfYear(const std::string &Year, const std::string &Category, TRates &Rates,
                 const char *Refusal, bool EveryForeign, int32_t Last = 2013) {
  const int32_t year = IntOfStr(Year);
  // Returns before Rates is touched, so whatever a caller preset survives the refusal.
  if (year < 2010 || year > Last) {
    MsgCancel("Сообщение", Refusal, "Отменить");
    return false;
  }
  std::string category = Category;
  bool foreign = false; // ВЖ.. and ВП.. categories
  if (year >= 2012 && (category.rfind("ВЖ", 0) == 0 || category.rfind("ВП", 0) == 0)) {
    // A suffix listed in Counterparts counts as foreign in any case; EveryForeign decides for the
    // unlisted ones, which keep their name, match no row and take the general one. ВЖНР is listed
    // with an empty counterpart: general row, yet foreign.
    foreign = EveryForeign;
    for (const auto &[suffix, counterpart] : Counterparts)
      if (category.substr(2) == suffix) {
        category = counterpart;
        foreign = true;
        break;
      }
  }
  if (year < 2012) {
    const std::span<const TRateRow> table(year == 2010 ? std::span<const TRateRow>(Rates2010)
                                                       : std::span<const TRateRow>(Rates2011));
    const TRateRow &r = RowOf(table, category);
    Rates = {r.R66, r.S67, r.N67, r.Code};
    return true;
  }
  const TRateRow1213 &r = RowOf(std::span<const TRateRow1213>(Rates2012And2013), category);
  // Index 0 is 2012 and 1 is 2013, which holds because the range check and the branch above leave
  // no other year.
  const int y = year - 2012;
  Rates = {r.R66[y], r.S67[y], r.N67, r.Code};
  // The younger persons' whole rate becomes insurance: ВЖСХ in 2013 gets 21, 21 and 0, where СХ
  // itself gets 21, 15 and 6.
  if (foreign && year == 2013) {
    Rates.S67 = Rates.R66;
    Rates.N67 = "0";
  }
  return true;
}

} // namespace

bool RatesGet(const std::string &Year, const std::string &Category, TRates &Rates) {
  return RatesOfYear(Year, Category, Rates, "\rОтключено для 2014 и последующих годов!\r", false);
}

bool FindRatesOfCategory(const std::string &Year, const std::string &Category, TRates &Rates) {
  // Preset before the call, because a refused year leaves Rates alone; a found row replaces all
  // four values.
  Rates = {"26", "20", "6", ""};
  return RatesOfYear(Year, Category, Rates, "\rВременно отключено для 2014 и последующих годов!\r",
                     true);
}

namespace {

// The medical insurance rates of a rate group, federal and territorial; the last row of a
// year holds the rates of any other group.
struct TMedicalRow {
  int32_t Year;
  // Empty matches any group. The search stops at the first hit, so a year's empty row must come
  // after its listed ones: in 2011 group 9 gets 1.1 and 2, while group 1 falls through to 3.1 and
  // 2.
  std::vector<int32_t> Groups;
  const char *Ffoms, *Tfoms;
};
// clang-format off
const TMedicalRow MedicalRates[] = {
    {2010, {1}, "1.1", "2"},             {2010, {2}, "1.1", "1.2"},
    {2010, {}, "0", "0"},
    {2011, {2, 3, 4}, "1.1", "1.2"},     {2011, {6, 8, 36}, "2", "2"},
    {2011, {7}, "3.1", "2"},             {2011, {9}, "1.1", "2"},
    {2011, {10}, "0", "0"},              {2011, {}, "3.1", "2"},
    {2012, {3, 4, 18, 19, 20}, "2.3", "0"}, {2012, {6, 8, 36}, "4", "0"},
    {2012, {7, 11, 12, 13}, "0", "0"},   {2012, {9}, "3.3", "0"},
    {2012, {10}, "0", "0"},              {2012, {15}, "0", "0"},
    {2012, {}, "5.1", "0"},
};
// clang-format on

} // namespace

bool FindRatesOfCategory2012(const std::string &Year, const std::string &Category,
                             TCategoryRates &Rates) {
  // Filled by position in the order TCategoryRates declares its fields; a field moved there shifts
  // these values.
  Rates = {"26", "0", "20", "6", "5.1", "0", "", ""};
  TRates r;
  // The category trimmed, as the tariff check takes it (fault mended: one stored with a blank
  // took the general row's rates and codes).
  if (!RatesOfYear(Year, StrTrim(Category), r,
                   "\rДля 2013 и последующих годов временно отключено!\r", false, 2012))
    return false;
  // The two-digit code as a number, "02" becoming 2, to compare with the group lists.
  const int32_t year = IntOfStr(Year), group = IntOfStr(r.Code);
  Rates.InsuranceOld = r.R66;
  Rates.AccumulationOld = "0";
  Rates.InsuranceYoung = r.S67;
  Rates.AccumulationYoung = r.N67;
  Rates.RateGroup = r.Code;
  // Looked up separately from the rate row's code, which goes into RateGroup; the two need not be
  // equal.
  Rates.TariffCode = pfr::TariffCodeOfCategory2012(Year, StrTrim(Category));
  // Each year from 2010 to 2012 has a row for any group, so both medical rates are replaced once
  // the year is accepted.
  for (const TMedicalRow &m : MedicalRates)
    if (m.Year == year &&
        (m.Groups.empty() || std::ranges::find(m.Groups, group) != m.Groups.end())) {
      Rates.Ffoms = m.Ffoms;
      Rates.Tfoms = m.Tfoms;
      break;
    }
  return true;
}

// Rates is written even when the result is false: after a refusal it holds the general 26, 20 and
// 6 with an empty code. The medical rates and the older persons' accumulation part are dropped.
bool RatesOfCategory2012(const std::string &Year, const std::string &Category, TRates &Rates) {
  TCategoryRates c;
  const bool found = FindRatesOfCategory2012(Year, Category, c);
  Rates = {c.InsuranceOld, c.InsuranceYoung, c.AccumulationYoung, c.TariffCode};
  return found;
}

namespace {

struct THeldBook {
  std::string File;
  // Null when the book could not be read. Lookups then fail without trying the file again while
  // the hold lives.
  std::shared_ptr<const std::vector<TVozPfBookRow>> Rows;
};
std::unique_ptr<THeldBook> HeldBook;

} // namespace

std::shared_ptr<const std::vector<TVozPfBookRow>> VozPfBook(const std::string &File) {
  // Compared as text, so another spelling of the same path reads the file again. The shared
  // pointer keeps the rows alive for a caller even after the hold ends.
  if (HeldBook && HeldBook->File == File)
    return HeldBook->Rows;
  auto rows = std::make_shared<std::vector<TVozPfBookRow>>();
  if (!pfr::VozPfRowsRead(File, *rows))
    return nullptr;
  return rows;
}

TVozPfHold::TVozPfHold(const std::string &File) {
  // This holds for another file too: an inner hold then has no effect, and its book is read at
  // each lookup.
  if (HeldBook)
    return; // an outer hold keeps its book
  auto rows = VozPfBook(File);
  HeldBook = std::make_unique<THeldBook>(THeldBook{File, std::move(rows)});
  HeldOwner = true;
}

TVozPfHold::~TVozPfHold() {
  // Only the hold that filled the book drops it, so an inner one ending early leaves the outer
  // one's rows in place.
  if (HeldOwner)
    HeldBook.reset();
}

bool VozPfRowFind(const std::string &File, const std::string &Base, const std::string &BirthYear,
                  const std::string &Date, const std::string &Tariff, TVozPfRow &Row) {
  // A book that cannot be read and a book without a fitting row both give false.
  const auto rows = VozPfBook(File);
  if (!rows)
    return false;
  // A row that does not load is passed over.
  return pfr::VozPfRowMatch(*rows, Base, BirthYear, Date, Tariff, Row,
                            pfr::TVozPfUnloaded::Skipped);
}

void VozPfContrib(const std::string &File, const std::string &Date, const std::string &BirthYear,
                  const std::string &Base, const std::string &Tariff, std::string &Insurance,
                  std::string &Funded) {
  TVozPfRow row;
  // The lookup takes Base before Date, this function Date before Base. All are strings, so a swap
  // would compile.
  if (!VozPfRowFind(File, Base, BirthYear, Date, Tariff, row)) {
    Insurance = Funded = "0";
    return;
  }
  // A row with a lower bound gives its fixed sums only, as its rates then work on zero. Otherwise
  // a base of 1000 at a rate of 20 adds 200.00 to the fixed sum.
  const long double b = NumStrNonZero(row.Mins) ? 0 : FloatOfStr(Base);
  Insurance =
      NumStrAdd(row.Sshv.empty() ? "0" : row.Sshv, AmountText(b * FloatOfStr(row.Shv) / 100));
  Funded = NumStrAdd(row.Snak.empty() ? "0" : row.Snak, AmountText(b * FloatOfStr(row.Nak) / 100));
}

TPayrollContrib PayrollContribCalc(const std::string &File, const TPackContext &Pack,
                                   TLxBInfo &Payroll, const std::string &BirthYear) {
  TPayrollContrib c;
  const int32_t period = IntOfStr(Pack.PackPeriod);
  // In 2010 the period is a half-year: 3 or 6 gives months 1 to 6, anything else 7 to 12. In other
  // years it is a quarter: 6 gives 4 to 6, and a value other than 3, 6 or 9 gives 10 to 12.
  int first = 10;
  if (IntOfStr(Pack.PackYear) == 2010)
    first = period == 3 || period == 6 ? 1 : 7;
  else
    first = period == 3 ? 1 : period == 6 ? 4 : period == 9 ? 7 : 10;
  const int last = IntOfStr(Pack.PackYear) == 2010 ? first + 5 : first + 2;
  const std::string tariff = Payroll.FieldGet("ТРФ", "");
  // A month's payments and the sum of its deduction groups, whatever their code.
  const auto month = [&Payroll](int m, long double &p, long double &e) {
    const std::string mm = StrPadLeft(StrOfInt(m), '0', 2);
    p = FloatOfStr(Payroll.FieldGet("ИТ" + mm, ""));
    e = 0;
    for (bool more = Payroll.ItemFind("ПФРФ" + mm); more; more = Payroll.ItemFindNext("ПФРФ" + mm))
      e += FloatOfStr(Payroll.ItemValueGet());
  };
  long double paid = 0, listed = 0, p = 0, e = 0;
  // Does not run for a period starting in January, which leaves the three Before sums at zero.
  for (int m = 1; m < first; ++m) {
    month(m, p, e);
    paid += p;
    listed += e;
  }
  c.BeforeP = AmountText(paid);
  c.BeforeE = AmountText(listed);
  c.BeforeS = AmountText(paid - listed);
  // Restarted so that S counts from the period's first month; the earlier base stays apart in
  // BeforeS.
  paid = listed = 0;
  for (int m = first; m <= last; ++m) {
    month(m, p, e);
    paid += p;
    listed += e;
    c.Months.push_back(m);
    c.P.push_back(AmountText(p));
    c.E.push_back(AmountText(e));
    // Running, unlike P and E: payments 100 and 100 with deductions 10 and 0 give S 90, then 190.
    c.S.push_back(AmountText(paid - listed));
    // Each month overwrites the two parts, so the last one, on the base of the whole period,
    // remains. S must be pushed before this call, and without a hold the book is read once a
    // month.
    VozPfContrib(File, Pack.PeriodBegin, BirthYear, c.S.back(), tariff, c.Insurance, c.Funded);
  }
  return c;
}

} // namespace pfrlegacy
