/*
 * Supplies the editor of a 2.1 block with the data of this form: the rates by tariff code, the
 * warnings about codes not in force, the rows with their printed numbers and the switches of the
 * dialog. Razdel2Edition gathers them into one constant object, in which TariffRatesOf and
 * CodeWarning are kept as functions to be called with the year and the code.
 */
#include "forms/pfr/PfrCalc15a/FormRazdel2.h"

#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxStr.h"

#include <vector>

namespace pfrcalc15a {

namespace {

// The rates of 2015 and 2016 by tariff code.
struct TRateRow {
  std::vector<int> Codes;
  // Kept as text, since the rates are handed on exactly as written here.
  const char *Category, *Pension, *Above, *Medical;
};
// The codes of one row share its rates: code 52 finds the first row and gives "22", "10" and
// "5.1". The search takes the first match, so a code should stand in one row only. The cancelled
// codes keep a row with zero rates, so that they are told apart from unknown ones.
const TRateRow RateTable[] = {
    {{1, 52, 53}, "НР, ВЖНР, ВПНР", "22", "10", "5.1"},
    {{6}, "ОДИТ, ВЖИТ, ВПИТ", "8", "0", "4"},
    {{8}, "ХО, ВЖХО, ВПХО", "8", "0", "4"},
    {{36}, "ТВЭЗ, ВЖТЗ, ВПТЗ", "8", "0", "4"},
    {{7, 16}, "ПНЭД, ВЖЭД, ВПЭД", "20", "0", "0"},
    {{11, 12, 13}, "АСБ, ВЖСБ, ВПСБ", "20", "0", "0"},
    {{10}, "ИЦС, ВЖЦС, ВПЦС", "14", "0", "0"},
    {{15}, "ЧЭС, ВЖЭС, ВПЭС", "0", "0", "0"},
    {{23}, "КРС, ВЖКС, ВПКС", "6", "0", "0.1"},
    {{24}, "ТОР, ВЖТР, ВПТР", "6", "0", "0.1"},
    {{3, 4, 9, 18, 19, 20}, "КОД ТАРИФА ОТМЕНЕН С 2015 ГОДА", "0", "0", "0"},
};

// An empty result means that there is nothing to warn about. The code is tested as a number, while
// the message shows it as typed: 2016 with "18" warns, 2014 with "18" does not.
std::string CodeWarning(int Year, int Code, const std::string &Text) {
  if (Year == 2014 && (Code == 23 || Code == 24))
    return "\r\"Код тарифа\" = \"" + Text + "\" в 2014 года НЕ действует!\r";
  // The same six codes stand in the last row of the rate table and in the check of the 2.1 list; a
  // change has to be made in all three.
  const bool gone = Code == 3 || Code == 4 || Code == 9 || Code == 18 || Code == 19 || Code == 20;
  if ((Year == 2015 || Year == 2016) && gone)
    return "\r\"Код тарифа\" = \"" + Text + "\" с 2015 года НЕ действует!\r";
  return "";
}

} // namespace

const pfr::TCalcGroups21 &Groups21() {
  // In each row the first number is the key of its cells and the second the one printed. The
  // medical rows have no key 213, so from key 214 on the printed number is one less.
  static const pfr::TCalcGroups21 g = {
      pfr::CalcPrintPension21(),
      {"На обязательное медицинское страхование",
       {{"210", "210", "Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц"},
        {"211", "211",
         "Сумма выплат и иных вознаграждений, не подлежащих обложению страховыми взносами"},
        {"212", "212", "Сумма расходов, принимаемых к вычету"},
        {"214", "213", "База для начисления страховых взносов (с.210 - с.211 - с.212)"},
        {"215", "214", "Начислено страховых взносов на обязательное медицинское страхование", true},
        {"216", "215", "Количество физических лиц, с выплат которым исчислены страховые взносы"}}}};
  return g;
}

namespace {

// The editor's row names: the form's name with its part, and how a computed row is computed.
std::vector<std::pair<std::string, std::string>> Names21() {
  // Matched by the key, while the remark's wording uses the printed numbers: key 215 is computed
  // from "с.213", which is the row with key 214.
  const std::pair<const char *, const char *> remarks[] = {
      {"205", " (с.204 * тариф)"}, {"206", " (с.203 * тариф)"}, {"215", " (с.213*тариф)"}};
  std::vector<std::pair<std::string, std::string>> names;
  for (const auto &[group, rows] : Groups21())
    for (const pfr::TCalcRow21 &r : rows) {
      std::string name = r.Name;
      if (r.Part)
        name += std::string(" ") + r.Part;
      for (const auto &[row, remark] : remarks)
        if (std::string(r.Row) == row)
          name += remark;
      names.emplace_back(r.Row, name);
    }
  return names;
}

} // namespace

bool TariffRatesOf(const std::string &Year, const std::string &Code, TTariffRates &Rates) {
  const int32_t year = IntOfStr(Year);
  // Cleared first, so that in the cases without rates only Category is filled, and it then carries
  // the message to show.
  Rates = {};
  if (year >= 2010 && year <= 2014) {
    Rates.Category = "НЕТ ДАННЫХ!!! Для 2010-2014 годов применяется другая форма!";
    return false;
  }
  if (year != 2015 && year != 2016) {
    Rates.Category = "НЕТ ДАННЫХ!!! Для " + Year + " года ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!";
    return false;
  }
  const int32_t code = IntOfStr(Code);
  for (const TRateRow &r : RateTable)
    for (int c : r.Codes)
      if (c == code) {
        // The table holds three rates; the two "0" fill the fields between them. Code 6 gives "8",
        // "0", "0", "0", "4" after its category.
        Rates = {r.Category, r.Pension, "0", r.Above, "0", r.Medical};
        return true;
      }
  // True even for an unknown code, since the result says whether the year has rates here. The
  // caller learns of the unknown code only from the category text and the empty rates.
  Rates.Category = "НЕИЗВЕСТНЫЙ КОД ТАРИФА!";
  return true;
}

const pfr::TRazdel2Edition &Razdel2Edition() {
  // TariffItems offers the same 21 codes that the rate table holds, the cancelled ones included,
  // so a code added to one belongs in the other as well.
  static const pfr::TRazdel2Edition e = {
      .Rows = Rows21(),
      .Hidden = {"213"},
      .Counts = {"207", "208", "216"},
      .TariffItems = {"01", "03", "04", "06", "07", "08", "09", "10", "11", "12", "13",
                      "15", "16", "18", "19", "20", "23", "24", "36", "52", "53"},
      // The medical rows keep the numbering of the earlier form in their names.
      .Printed = {{"214", "213"}, {"215", "214"}, {"216", "215"}},
      .Copies = {{"210", "200"}, {"211", "201"}, {"212", "202"}, {"216", "207"}},
      .MedicalLess = {"211", "212"},
      .RatesOf = TariffRatesOf,
      .OtherFormFirst = 2010,
      .OtherFormLast = 2014,
      .CodeWarning = CodeWarning,
      .PersonsChecks = {{"200", "207", "207"}, {"210", "216", "215"}},
      .Limit = pfr::PensionBaseLimit,
      .Fits = pfr::RsvOfTariffCheck,
      .ImportLogPlain = false,
      .ImportLogFramed = true,
      // Row 213 is not computed; the persons paid counted in row 216 as in 207.
      .MedicalExcess = false,
      .Count216 = true,
      .Footnote = "<*> Представляется плательщиками страховых взносов отдельно по каждому "
                  "тарифу, применяемому в отношении выплат застрахованным лицам.",
      .Numbers = NumRulesStandard,
      .ZeroRounded = false,
      .Heading = "2.1. Расчет страховых взносов по тарифу <*>",
      .RowCaptions = Names21(),
      .CodeDefault01 = true,
      // The dialog clears a new block to "0.00" and "0" as it is made.
      .CellsEmpty = false,
      .CodeCaption = "Код тари&фа",
      // The rate memo under a splitter.
      .CodeYellow = false,
      .TotalGreen = false,
      .MemoSplitter = true,
      .TabTotalLast = false,
      .ImportFocused = false,
      .ScrollBox = "ScrollBoxMain",
      .HeadingScrolls = false,
      .FootnoteInRows = false,
      .CancelRight = 8,
      .SumPlace = pfr::TSumPlace::BeforeTotal,
  };
  return e;
}

bool TariffCodeKnown(const std::string &Code) {
  return pfr::TariffCodeKnownIn(Razdel2Edition(), Code);
}

} // namespace pfrcalc15a
