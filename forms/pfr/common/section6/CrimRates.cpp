/*
 * Looks up a payer category's contribution rate for a year and works out the quarter's
 * contributions with it. AccrualCompute asks PfrRatesOfCategory for the rate of each entry, skips
 * the entries that get none and adds up the rest as decimal text. With Show set, a year without
 * rates brings up the box once per entry.
 */
#include "forms/pfr/common/section6/CrimRates.h"

#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <span>

namespace pfr {

namespace {

// The rate table: the codes of a row and their rates in 2014 and from 2015 on; every code not
// listed (the empty one too) takes the general rate.
struct TRateRow {
  std::vector<std::string> Codes;
  const char *Rate2014, *Rate2015;
};
// clang-format off
const std::vector<TRateRow> &RateRows() {
  static const std::vector<TRateRow> rows = {
      {{"СХ", "ЕСХН", "ООИ", "ХМН", "ВЖСХ", "ВЖЕН", "ВЖОИ", "ВЖМН", "ВПСХ", "ВПЕН", "ВПОИ", "ВПМН"}, "21", "22"},
      {{"ХО", "ТВЭЗ", "ОДИТ", "ВЖХО", "ВЖТЗ", "ВЖИТ", "ВПХО", "ВПТЗ", "ВПИТ"}, "8", "8"},
      {{"ПНЭД", "АСБ", "ВЖЭД", "ВЖСБ", "ВПЭД", "ВПСБ"}, "20", "20"},
      {{"СМИ", "ВЖСИ", "ВПСИ"}, "23.2", "22"},
      {{"ИЦС", "ВЖЦС", "ВПЦС"}, "14", "14"},
      {{"ЧЭС", "ВЖЭС", "ВПЭС"}, "0", "0"},
  };
  return rows;
}
// clang-format on
constexpr TRateRow General = {{}, "22", "22"};

} // namespace

bool PfrRatesOfCategory(const std::string &Year, const std::string &Code, bool Show,
                        std::string &Rate, int32_t YearLast) {
  const int32_t y = IntOfStr(Year);
  if (y >= 2010 && y <= 2013) {
    if (Show)
      MsgCancel("Сообщение", "\rДля 2010-2013 годов применяется другая форма!\r", "Отменить");
    return false;
  }
  if (y < 2014 || y > YearLast) {
    if (Show)
      MsgCancel("Сообщение", "\rДля " + Year + " года ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r", "Отменить");
    return false;
  }
  // The general row stands unless a listed code equals Code exactly, so an unknown code gets 22
  // percent and no message.
  const TRateRow *row = &General;
  for (const TRateRow &r : RateRows())
    for (const std::string &c : r.Codes)
      if (c == Code)
        row = &r;
  Rate = y == 2014 ? row->Rate2014 : row->Rate2015;
  return true;
}

std::string AccrualCompute(const std::string &Year, const std::vector<TAccrualEntry> &Entries,
                           bool Show, int32_t YearLast) {
  std::string sum;
  for (const TAccrualEntry &e : Entries) {
    std::string rate;
    if (!PfrRatesOfCategory(Year, e.Code, Show, rate, YearLast))
      continue;
    const std::string year = NumStrSum4(e.Bases[0], e.Bases[1], e.Bases[2], e.Bases[3]);
    const long double r = FloatOfStr(rate);
    // Subtracting two rounded products lets successive quarters add up to the contribution on the
    // whole base. At 22 percent, bases of 100.03 earlier and 100.03 in the quarter give 44.01 -
    // 22.01 = 22.00, where the quarter taken alone would give 22.01.
    const std::string earlier = StrTrim(StrOfFloat(2, FloatOfStr(e.Bases[0]) * r / 100));
    const std::string whole = StrTrim(StrOfFloat(2, FloatOfStr(year) * r / 100));
    sum = NumStrAdd(sum, NumStrSub(whole, earlier));
  }
  return sum;
}

} // namespace pfr
