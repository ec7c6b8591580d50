/*
 * Answers questions about years, period codes and tariff codes from constant tables, and looks up
 * the folders of the other products. The table lookups are static and keep no state: they turn the
 * text argument into a number, scan a table and hand back texts or an index. The folder lookup
 * instead writes the object's path members, so the import runs it before its dialog reads them.
 * Serving a further year takes a new limit in the pension table, a wider range in YearRefusal and
 * a further choice of rates in TariffRatesOfCode.
 */
#include "forms/fns/InsuranceContrib17a/HeadVar.h"

#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <array>
#include <utility>

namespace insurancecontrib17a {

namespace {

const char UpdateText[] = "\rДля 2019 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r";

const std::array<std::pair<int32_t, const char *>, 7> PensionBaseLimits{{
    {2012, "512000"},
    {2013, "568000"},
    {2014, "624000"},
    {2015, "711000"},
    {2016, "796000"},
    {2017, "876000"},
    {2018, "1021000"},
}};

// The quarter-end month of each period code.
const std::array<std::pair<int32_t, const char *>, 12> PeriodEndMonths{{
    {21, "03"},
    {51, "03"},
    {83, "03"},
    {31, "06"},
    {52, "06"},
    {84, "06"},
    {33, "09"},
    {53, "09"},
    {85, "09"},
    {34, "12"},
    {86, "12"},
    {90, "12"},
}};

// One row of the form's tariff codes: its categories and the rates of 2017 and of 2018 in the
// order pension, pension above the limit, medical, social, social of temporary foreigners; no
// rates for a year that does not list the code.
struct TTariffRow {
  // Both ends are inclusive, so codes 9, 10 and 11 share one row.
  int32_t From, To;
  const char *Description, *Categories;
  std::array<const char *, 5> Rates2017, Rates2018;
};

// Value-initialised, so the five pointers are null. That keeps "no rates this year" apart from a
// real rate of "0".
constexpr std::array<const char *, 5> NotListed{};

// clang-format off
const std::array<TTariffRow, 14> Tariffs{{
    {1, 3, "НР, ВЖНР, ВПНР", ",НР,ВЖНР,ВПНР", {"22", "10", "5.1", "2.9", "1.8"}, {"22", "10", "5.1", "2.9", "1.8"}},
    {4, 4, "ХО, ВЖХО, ВПХО", ",ХО,ВЖХО,ВПХО", {"8", "0", "4", "2.0", "1.8"}, {"13", "0", "5.1", "2.9", "1.8"}},
    {5, 5, "ТВЭЗ, ВЖТЗ, ВПТЗ", ",ТВЭЗ,ВЖТЗ,ВПТЗ", {"8", "0", "4", "2.0", "1.8"}, {"13", "0", "5.1", "2.9", "1.8"}},
    {6, 6, "ОДИТ, ВЖИТ, ВПИТ", ",ОДИТ,ВЖИТ,ВПИТ", {"8", "0", "4", "2.0", "1.8"}, {"8", "0", "4", "2.0", "1.8"}},
    {7, 7, "ЧЭС, ВЖЭС, ВПЭС", ",ЧЭС,ВЖЭС,ВПЭС", {"0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"}},
    {8, 8, "ПНЭД, ВЖЭД, ВПЭД", ",ПНЭД,ВЖЭД,ВПЭД", {"20", "0", "0", "0", "0"}, {"20", "0", "0", "0", "0"}},
    {9, 11, "АСБ, ВЖСБ, ВПСБ", ",АСБ,ВЖСБ,ВПСБ", {"20", "0", "0", "0", "0"}, {"20", "0", "0", "0", "0"}},
    {12, 12, "ПНЭД, ВЖЭД, ВПЭД", ",ПНЭД,ВЖЭД,ВПЭД", {"20", "0", "0", "0", "0"}, {"20", "0", "0", "0", "0"}},
    {13, 13, "ИЦС, ВЖЦС, ВПЦС", ",ИЦС,ВЖЦС,ВПЦС", {"14", "0", "0", "0", "0"}, {"14", "0", "0", "0", "0"}},
    {14, 14, "КРС, ВЖКС, ВПКС", ",КРС,ВЖКС,ВПКС", {"6", "0", "0.1", "1.5", "1.5"}, {"6", "0", "0.1", "1.5", "1.5"}},
    {15, 15, "ТОР, ВЖТР, ВПТР", ",ТОР,ВЖТР,ВПТР", {"6", "0", "0.1", "1.5", "1.5"}, {"6", "0", "0.1", "1.5", "1.5"}},
    {16, 16, "СПВЛ, ВЖВЛ, ВПВЛ", ",СПВЛ,ВЖВЛ,ВПВЛ", {"6", "0", "0.1", "1.5", "1.5"}, {"6", "0", "0.1", "1.5", "1.5"}},
    {17, 17, "КЛН, ВЖКЛ, ВПКЛ", ",КЛН,ВЖКЛ,ВПКЛ", NotListed, {"6", "0", "0.1", "1.5", "1.5"}},
    {18, 18, "АНМ, ВЖАН, ВПАН", ",АНМ,ВЖАН,ВПАН", NotListed, {"8", "0", "4", "2.0", "1.8"}},
}};
// clang-format on

const TTariffRow *TariffRowOf(int32_t Code) {
  // The ranges do not overlap, so the first match is the only one and the order of rows does not
  // matter.
  for (const TTariffRow &row : Tariffs)
    if (Code >= row.From && Code <= row.To)
      return &row;
  return nullptr;
}

} // namespace

THeadVar::THeadVar() { PrintFileNameSet("USN.rtf"); }

void THeadVar::PensionBaseLimit(const std::string &Year, std::string &Limit) {
  // Written before Year is read, so the two arguments must not be the same string. The "0" stays
  // when no row matches, and the import's YearServed takes it as a refusal.
  Limit = "0";
  const int32_t year = IntOfStr(Year);
  for (const auto &[y, limit] : PensionBaseLimits)
    if (y == year) {
      Limit = limit;
      return;
    }
  MsgOKTextLast("Внимание!", "Продолжить", UpdateText);
}

void THeadVar::SocialBaseLimit(const std::string &Year, std::string &Limit) {
  InsuranceBaseLimit(Year, Limit);
}

void THeadVar::PeriodEndMonth(const std::string &Period, std::string &Month) {
  Month.clear();
  const int32_t code = IntOfStr(Period);
  for (const auto &[p, month] : PeriodEndMonths)
    if (p == code) {
      Month = month;
      return;
    }
  MsgOKTextLast("Внимание!", "Продолжить",
                "\rОШИБКА! Неизвестный период!\rСообщите разработчику!\r");
}

bool THeadVar::ProductFoldersSet() {
  // The result is kept rather than returned at once, so a missing data folder does not stop the
  // lookups below.
  bool all = THeadVarFss::ProductFoldersSet();
  std::string root = PathApplication;
  const bool rooted = !root.empty() && SubfolderEnter(root, "..");
  PathProducts = rooted ? root : "";
  for (const auto &[folder, name] :
       {std::pair{&PathMirvan, "Mirvan"}, std::pair{&PathOrdel, "Ordel"},
        std::pair{&PathVesk10, "Vesk10"}}) {
    // Starts again from the common parent, so one product's folder never becomes the base for the
    // next.
    std::string path = PathProducts;
    // Without a parent folder the lookup is skipped, the member is emptied and the overall answer
    // becomes false.
    const bool found = rooted && SubfolderEnter(path, name);
    *folder = found ? path : "";
    all = all && found;
  }
  return all;
}

// The index comes from the quarter-end month: code 31 gives "06", and 6 / 3 - 1 = 1, the half-year
// entry of the import's period list.
int THeadVar::PeriodIndexOf(const std::string &Period) {
  const int32_t code = IntOfStr(Period);
  for (const auto &[p, month] : PeriodEndMonths)
    if (p == code)
      return IntOfStr(month) / 3 - 1;
  return -1;
}

std::string THeadVar::YearRefusal(const std::string &Year) {
  const int32_t year = IntOfStr(Year);
  if (year < 2017)
    return "До 2016 года (включительно) применялась другая форма!";
  if (year > 2018)
    return "Для " + Year + " года ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!";
  return "";
}

bool THeadVar::TariffRatesOfCode(const std::string &Year, const std::string &Code,
                                 TTariffRates &Rates, bool ShowMessage) {
  // Clears what an earlier call left, so the early returns below cannot hand back another code's
  // rates.
  Rates = {};
  Rates.Description = "НЕТ ДАННЫХ!!!";
  const int32_t year = IntOfStr(Year), code = IntOfStr(Code);
  const std::string refusal = YearRefusal(Year);
  if (!refusal.empty()) {
    // The reason goes into the description even when ShowMessage is false.
    Rates.Description = "НЕТ ДАННЫХ!!! " + refusal;
    if (ShowMessage)
      MsgOKTextLast("Сообщение", "Отменить", "\r" + refusal + "\r");
    return false;
  }
  // Set before the lookup, so it stands for both a code without a row and a code without rates in
  // this year.
  Rates.Description = "НЕИЗВЕСТНЫЙ КОД ТАРИФА!";
  const TTariffRow *row = TariffRowOf(code);
  if (!row)
    return true;
  // Only 2017 and 2018 get past the refusal, so "not 2017" means 2018.
  const std::array<const char *, 5> &rates = year == 2017 ? row->Rates2017 : row->Rates2018;
  // Code 17 in 2017 stops here; in 2018 it goes on with "6", "0", "0.1", "1.5", "1.5". A null
  // pointer must not reach the string assignments below.
  if (!rates[0])
    return true;
  Rates.Description = row->Description;
  Rates.Categories = row->Categories;
  // The indexes follow the column order of the tariff table, so a change of order there must be
  // made here too.
  Rates.RateOPS = rates[0];
  Rates.RateOPSOver = rates[1];
  Rates.RateOMS = rates[2];
  Rates.RateOSS = rates[3];
  Rates.RateOSSForeign = rates[4];
  return true;
}

} // namespace insurancecontrib17a
