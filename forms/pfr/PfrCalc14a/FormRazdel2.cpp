/*
 * Supplies what the shared section 2.1 dialog needs for the 2014 form: the wording of the rows,
 * the tariff rates by code and year, and one table of settings. Razdel2Edition draws these
 * together: it takes the captions that Captions21 makes from Groups21, and stores TariffRatesOf
 * and CodeWarning as callbacks for the shared code. The wording and the settings are built on the
 * first call and returned by reference, so callers share one copy of each.
 */
#include "forms/pfr/PfrCalc14a/FormRazdel2.h"

#include "forms/pfr/PfrCalc14a/Tables.h"
#include "forms/pfr/common/CalcPrint.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxStr.h"

#include <map>
#include <vector>

namespace pfrcalc14a {

namespace {

// The within-limit, above-limit and medical rates by code, 2014 and 2015; every code not
// named takes the first row.
struct TRateRow {
  // Codes are numbers, so the list's "03" is looked up as 3. A code stands in one row only: the
  // lookup in TariffRatesOf runs to the end of the table, and a later row would win over an
  // earlier one.
  std::vector<int> Codes;
  const char *Pension2014, *Above2014, *Medical2014, *Pension2015, *Above2015, *Medical2015;
};
// The first row doubles as the fallback and has to stay first. For codes 3, 4, 18, 19, 20 and 9
// the 2015 columns repeat that row's 22, 10 and 5.1.
const TRateRow RateTable[] = {
    {{1, 52, 53}, "22", "10", "5.1", "22", "10", "5.1"},
    {{3, 4, 18, 19, 20}, "21", "0", "3.7", "22", "10", "5.1"},
    {{6, 8, 36}, "8", "0", "4", "8", "0", "4"},
    {{7, 11, 12, 13, 16}, "20", "0", "0", "20", "0", "0"},
    {{9}, "23.2", "0", "3.9", "22", "10", "5.1"},
    {{10}, "14", "0", "0", "14", "0", "0"},
    {{15}, "0", "0", "0", "0", "0", "0"},
};

// Gives a notice and changes no rate: TariffRatesOf still answers such a code with its 2015
// columns. Text is quoted in the notice as given, while Code decides; an empty result means there
// is nothing to warn about.
std::string CodeWarning(int Year, int Code, const std::string &Text) {
  // Kept by hand beside RateTable: a code whose 2015 columns go back to the first row's rates
  // needs its number here too, or its rates change without a notice.
  const bool gone = Code == 3 || Code == 4 || Code == 9 || Code == 18 || Code == 19 || Code == 20;
  // For 2016 the result is empty, as TariffRatesOf has no rates for that year and puts its own
  // notice in the category.
  if (Year == 2015 && gone)
    return "\r\"Код тарифа\" = \"" + Text + "\" с 2015 года НЕ действует!\r";
  return "";
}

} // namespace

const pfr::TCalcGroups21 &Groups21() {
  static const pfr::TCalcGroups21 groups = [] {
    static const std::string law = " Федерального закона от 24 июля 2009 г. №212-ФЗ";
    // Static because the rows below receive c_str() pointers into these strings. As plain locals
    // they would be destroyed when the lambda returns, and a pointer kept in a row would then lead
    // to freed text.
    static const std::string paid = "Сумма выплат и иных вознаграждений, начисленных в пользу "
                                    "физических лиц в соответствии со статьей 7" +
                                    law + " и в соответствии с международными договорами",
                             exempt = "Суммы, не подлежащие обложению страховыми взносами в "
                                      "соответствии со статьей 9" +
                                      law + " и в соответствии с международными договорами",
                             exempt211 = "Суммы, не подлежащие обложению страховыми взносами "
                                         "в соответствии с частями 1, 2 статьи 9" +
                                         law + " и в соответствии с международными договорами",
                             deducted = "Сумма расходов, принимаемых к вычету в соответствии с "
                                        "частью 7 статьи 8" +
                                        law;
    // A literal lives for the whole run, so a plain pointer is enough. Rows 203 and 213 share this
    // text.
    const char *const above = "Суммы выплат и иных вознаграждений, превышающие предельную "
                              "величину базы для начисления страховых взносов";
    // Rows 205 and 206 share this name and differ by the part after it: sums within the limit and
    // sums above it.
    const char *const accrued = "Начислено страховых взносов на обязательное пенсионное "
                                "страхование";
    // Both groups follow one pattern: row 204 is 200 less 201 to 203, and row 214 is 210 less 211
    // to 213. With 1000 paid, 100 exempt, 0 deducted and 200 above the limit, the base is 700.
    return pfr::TCalcGroups21{
        {"На обязательное пенсионное страхование",
         {{"200", "200", paid.c_str()},
          {"201", "201", exempt.c_str()},
          {"202", "202", deducted.c_str()},
          {"203", "203", above},
          {"204", "204",
           "База для начисления страховых взносов на обязательное пенсионное страхование "
           "(с.200 - с.201 - с.202 - с.203)"},
          {"205", "205", accrued, true,
           "с сумм, не превышающих предельную базу для начисления страховых взносов"},
          {"206", "206", accrued, true,
           "с сумм, превышающих предельную величину базы для начисления страховых взносов"},
          {"207", "207",
           "Количество физических лиц, с выплат и иных вознаграждений которым начислены "
           "страховые взносы в соответствии с тарифом страховых взносов, всего (чел.)"},
          {"208", "208",
           "в том числе количество физических лиц, выплаты и иные вознаграждения которым "
           "превысили предельную величину базы для начисления страховых взносов (чел.)"}}},
        {"На обязательное медицинское страхование",
         {{"210", "210", paid.c_str()},
          {"211", "211", exempt211.c_str()},
          {"212", "212", deducted.c_str()},
          {"213", "213", above},
          {"214", "214",
           "База для начисления страховых взносов на обязательное медицинское страхование "
           "(с.210 - с.211 - с.212 - с.213)"},
          {"215", "215", "Начислено страховых взносов на обязательное медицинское страхование",
           true}}}};
  }();
  return groups;
}

namespace {

// The dialog's caption of a row: its name, its part and the computation its button makes.
std::vector<std::pair<std::string, std::string>> Captions21() {
  // Row 206 starts from 203, the sums above the limit, while 205 and 215 start from the bases 204
  // and 214. These texts are labels; nothing is computed from them here.
  const std::map<std::string, const char *> formulas = {
      {"205", "(с.204 * тариф)"}, {"206", "(с.203 * тариф)"}, {"215", "(с.214*тариф)"}};
  std::vector<std::pair<std::string, std::string>> captions;
  for (const auto &[head, rows] : Groups21())
    for (const pfr::TCalcRow21 &r : rows) {
      std::string caption = r.Name;
      // Part is tested first, since appending a null pointer to a std::string is undefined
      // behaviour.
      if (r.Part)
        caption += std::string(" ") + r.Part;
      // Rows with no entry keep the caption as it is; the names of 204 and 214 already carry their
      // own formula.
      if (const auto at = formulas.find(r.Row); at != formulas.end())
        caption += std::string(" ") + at->second;
      captions.emplace_back(r.Row, caption);
    }
  return captions;
}

} // namespace

// Rates is overwritten in full whichever way the call ends. "2014" with "09" gives 23.2, 0 and
// 3.9; "2015" with "09" gives 22, 10 and 5.1.
bool TariffRatesOf(const std::string &Year, const std::string &Code, pfr::TTariffRates &Rates) {
  const int32_t year = IntOfStr(Year);
  // Another year keeps the starting rates, which the rate buttons then compute at.
  Rates = {"", "26", "0", "10", "0", "5.1"};
  // Checked before the code, so outside these two years even a code from the table gets the
  // starting rates.
  if (year != 2014 && year != 2015) {
    Rates.Category = "Для (" + Year + ") года определение тарифов временно ОТКЛЮЧЕНО!";
    return false;
  }
  const int32_t code = IntOfStr(Code);
  // Starting at the first row means that a code found in no list still gets rates: 22, 10 and 5.1
  // in both years.
  const TRateRow *row = &RateTable[0];
  for (const TRateRow &r : RateTable)
    for (int c : r.Codes)
      if (c == code)
        row = &r;
  const bool y14 = year == 2014;
  // Filled by position, in the same order as the starting rates above: pension second, above the
  // limit fourth, medical last. Two swapped values would still compile.
  Rates = {"",  y14 ? row->Pension2014 : row->Pension2015,
           "0", y14 ? row->Above2014 : row->Above2015,
           "0", y14 ? row->Medical2014 : row->Medical2015};
  return true;
}

// Each TFormRazdel2 is constructed over this same object, so a setting changed here reaches all
// blocks of the form.
const pfr::TRazdel2Edition &Razdel2Edition() {
  // Rows are named by the same texts as in Groups21; Copies pairs medical rows 210 to 213 with
  // pension rows 200 to 203. TariffItems and RateTable list the same codes, and an item added here
  // without a table row would take the first row's rates. Designated initialisers must keep the
  // order in which the fields are declared.
  static const pfr::TRazdel2Edition e = {
      .Rows = Rows21(),
      .Hidden = {},
      .Counts = {"207", "208"},
      .TariffItems = {"01", "03", "04", "06", "07", "08", "09", "10", "11", "12", "13", "15", "16",
                      "18", "19", "20", "36", "52", "53"},
      .Printed = {},
      .Copies = {{"210", "200"}, {"211", "201"}, {"212", "202"}, {"213", "203"}},
      .MedicalLess = {"211", "212", "213"},
      .RatesOf = TariffRatesOf,
      .OtherFormFirst = 2010,
      .OtherFormLast = 2013,
      .CodeWarning = CodeWarning,
      .PersonsChecks = {{"200", "207", "207"}},
      .Limit = pfr::PensionBaseLimit2014,
      .Fits = pfr::RsvOfTariffCheck2014,
      .ImportLogPlain = true,
      .ImportLogFramed = false,
      .MedicalExcess = true,
      .Count216 = false,
      .Footnote = "<*> Представляется плательщиками страховых взносов отдельно по каждому "
                  "тарифу, применяемому в отношении выплат застрахованным лицам, в том числе в "
                  "отношении выплат в пользу работников, являющихся инвалидами I, II или III "
                  "группы.",
      .Numbers = NumRulesStandard,
      .ZeroRounded = true,
      .Heading = "2.1. Расчет страховых взносов по тарифу <*>",
      .RowCaptions = Captions21(),
      .GroupHeads = {{"200", "На обязательное пенсионное страхование"},
                     {"210", "На обязательное медицинское страхование"}},
      // A block saved with no code chosen is of code "01".
      .CodeDefault01 = true,
      // Created, the block reads "0.00" and "0".
      .CellsEmpty = false,
      .CodeCaption = "Код тарифа",
      .Hints = {{"ButtonR2s210k2", "(с.200)"}},
      .CodeYellow = true,
      .TotalGreen = true,
      .MemoSplitter = true,
      // Tab takes a row's previous period, months and "<" before its total.
      .TabTotalLast = true,
      .ImportFocused = true,
      .ScrollBox = "ScrollBoxMain",
      .HeadingScrolls = false,
      // The footnote under row 215, the rate memo across the bottom above the buttons.
      .FootnoteInRows = true,
      .CancelRight = 8,
      // Each amount row's "<" after its last month.
      .SumPlace = pfr::TSumPlace::RowEnd,
  };
  return e;
}

} // namespace pfrcalc14a
