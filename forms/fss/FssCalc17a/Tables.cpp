#include "forms/fss/FssCalc17a/Tables.h"

#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/FssPages2016.h"
#include "framework/storage/LxStr.h"

namespace fsscalc17a {

using fss::Plus;
using fss::TTitleKey;
using fss::TTitleKind;

const fss::TCellTable &Cells() {
  // The resulting tariff keeps the decimals typed.
  static const fss::TCellTable cells = fss::f2017::Cells(Form, fss::TCellKind::Decimal);
  return cells;
}

namespace {

std::vector<TTitleKey> TitleKeysMake() {
  std::vector<TTitleKey> keys = fss::f2017::TitleKeys(Form);
  const auto after = [&keys](const std::string &Key, std::vector<TTitleKey> Added) {
    auto it =
        std::find_if(keys.begin(), keys.end(), [&Key](const TTitleKey &K) { return K.Key == Key; });
    keys.insert(it + 1, Added.begin(), Added.end());
  };
  after("OGRN", {{"Шифр1", "EditShifr1", TTitleKind::Pad3, "Шифр 1", true},
                 {"Шифр2", "EditShifr2", TTitleKind::Pad2OrEmpty, "Шифр 2", true},
                 {"Шифр3", "EditShifr3", TTitleKind::Pad2OrEmpty, "Шифр 3", true}});
  after("ЧСЛ", {{"ЖЕН", "EditWomen", TTitleKind::Integer, "Численность: женщин", true}});
  // The title page as this form words it; the division's number is not filled here.
  fss::TitleWordsSet(keys, {{"БОСС", "Ф.И.О. руководителя, ИП, ФЛ, представителя страхователя"},
                            {"OGRN", "ОГРН (ОГРНИП)"},
                            {"R2OKVED", "ОКВЭД"}});
  fss::TitlePlacesSet(
      keys, {{.Key = "ОБСП",
              .Hint = "Регистрационный номер обособленного подразделения ЗДЕСЬ НЕ ЗАПОЛНЯЕТСЯ"}});
  return keys;
}

} // namespace

const std::vector<TTitleKey> &TitleKeys() {
  static const std::vector<TTitleKey> keys = TitleKeysMake();
  return keys;
}

const std::vector<std::string> &Signers() {
  static const std::vector<std::string> items = {
      "1 - страхователь", "2 - уполномоченный представитель страхователя", "3 - правопреемник"};
  return items;
}

const std::vector<fss::TCardField> &CardFields() {
  static const std::vector<fss::TCardField> fields = [] {
    std::vector<fss::TCardField> f = fss::FssCardFields();
    f.push_back({"EditShifr1", &TDllOrgs08a::FindFSSshifr1OfCard});
    f.push_back({"EditShifr2", &TDllOrgs08a::FindFSSshifr2OfCard});
    f.push_back({"EditShifr3", &TDllOrgs08a::FindFSSshifr3OfCard});
    return f;
  }();
  return fields;
}

std::vector<fss::TCellPage> Pages(const fss::TPageLayout &Layout) {
  // Tables 1 to 4 are worded as this form words them, on the window as in the print.
  const std::vector<fss::TCellPage> pages = [&Layout] {
    std::vector<fss::TCellPage> p = fss::f2017::Pages(Form, Cells(), Layout);
    const std::vector<std::string> &names1 = fss::Table1NamesOf2016();
    for (fss::TCellPage &page : p)
      for (size_t r = 0; r < page.Rows.size(); ++r) {
        std::string &caption = page.Rows[r].Caption;
        if (page.Name == "TabSheetT1" && r < names1.size())
          caption = "стр. " + StrOfInt(int(r + 1)) + "  " + names1[r];
        const auto named = [&caption, r](const std::vector<std::pair<std::string, bool>> &N) {
          if (r < N.size())
            caption = "стр. " + StrOfInt(int(r + 1)) + "  " + StrCharReplace(N[r].first, '\n', ' ');
        };
        if (page.Name == "TabSheetT3")
          named(fss::Table3NamesOf2016());
        if (page.Name == "TabSheetT4")
          named(fss::Table4NamesOf2016());
        if (page.Name == "TabSheetT2" && caption.starts_with("стр. ")) {
          const std::string code = caption.substr(5, caption.find(' ', 5) - 5);
          const auto it = fss::Table2NamesOf2016().find(code);
          if (it != fss::Table2NamesOf2016().end())
            caption = "стр. " + code + "  " + it->second;
        }
      }
    // The column heads and table 5's rows as the print words them from the same labels.
    fss::Fss2017PagesHeadedAsPrinted(p, PrintPages());
    // This form names the previous period's column B of tables 1 and 2 in full.
    for (fss::TCellPage &page : p)
      if (page.Name == "TabSheetT1" || page.Name == "TabSheetT2")
        page.Heads[2] = "Предыдущий период";
    return p;
  }();
  return pages;
}

const fss::TRowCalcTable &RowCalcs() {
  const auto rows = [](std::initializer_list<const char *> Rows) {
    std::vector<fss::TRowOperand> o;
    for (const char *r : Rows)
      o.push_back(Plus(std::string("T7s") + r + "c3"));
    return o;
  };
  // Row 8 in floating point, row 18 on the decimal texts: each with its own button.
  static const fss::TRowCalcTable t = fss::f2017::RowCalcs({
      {.Button = "ButtonR2T7s8c2",
       .Target = "T7s8c3",
       .Operands = rows({"1", "2", "3", "4", "5", "6", "7"}),
       .Float = true,
       .Hint = "Рассчитать"},
      {.Button = "ButtonR2T7s18c2",
       .Target = "T7s18c3",
       .Operands = rows({"12", "15", "16", "17"}),
       .Hint = "Рассчитать"},
  });
  return t;
}

const fss::TRowDebt &Debt() {
  static const fss::TRowDebt d{.Assets = "T7s18c3",
                               .Debts = "T7s8c3",
                               .Fund = "T7s9c3",
                               .Own = "T7s19c3",
                               .Arrears = "T7s20c3",
                               .Month = "T7s2c1Sym3",
                               .Parts = {"T7s10c3", "T7s11c3"}};
  return d;
}

const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = fss::f2017::Ratios(
      {.Form = Form,
       .Year = {.Rel = "=",
                .Rule = [](const fss::TRatioValues &v,
                           fss::TRatioCheck &c) { fss::RatioCompare(c, v.Get("ГОД"), "2017"); },
                .PreLabel = {"  ¦       ¦Показатель поля \"Год\"       ¦= ¦" +
                             StrPadRight("2017", ' ', 30) + "¦"}},
       .RoubleCounted = false,
       // Checks 9 and 10 show the rows they looked at right-aligned.
       .ShownRight = true,
       // Each list heads its first table check with the report's heading.
       .ReportOnce = true,
       // A contribution out of its case shows both bounds, each not required.
       .BothBoundsUnchecked = true,
       // The whole period's case б is headed as case а.
       .Labels = {{"5", "б)",
                   "а) Если раздел \"СКЕ/ИФ\" и таблица 1.1 ОТСУТСТВУЮТ и признак \"Льгота 60%\" "
                   "установлен:\rИз табл.1 ((0.6 * стр.3 гр.3) * стр.9 / 100) +/- 1 рубль"}}});
  return s;
}

const std::vector<fss::TGateRow> &Gate() {
  static const std::vector<fss::TGateRow> g = {
      {[](int Year, int) { return Year <= 2016; },
       "\rДанная форма применяется,\rначиная с отчетности за 1 квартал 2017 года!\r\rПриказ ФСС "
       "России от 26.09.2016 №381.\r"},
      {[](int Year, int Period) { return Year > 2017 || (Year == 2017 && Period > 8); },
       "\rНачиная с отчетности за 3 квартал 2017 года,\rприменяется НОВАЯ форма "
       "отчетности!\r\rПриказ ФСС России от 07.06.2017 №275.\r"},
  };
  return g;
}

const TNextPeriodEdition &NextPeriod() {
  // The year never turns: the 2017 form ends with the first half-year.
  static const TNextPeriodEdition e{
      .Steps = {{"", 0, 0, "03", 0},
                {"03", 0, 0, "06", 0},
                {"06", 0, 0, "09", 0},
                {"09", 0, 0, "12", 0}},
      .Carry = fss::f2017::Carries(Form),
      .Wording = TPeriodWording::Items,
      .NoPeriodText = "Не указан текущий отчетный период!",
      .MessageCaption = "Сообщение",
      .MessageButton = "Вернуться",
      .Rules = NumRulesStandard,
  };
  return e;
}

const fss::TFssNewerForm &NewerForm() {
  static const fss::TFssNewerForm n{2017, 6, Gate()[1].Text};
  return n;
}

const std::vector<std::string> &ImportPreviousCleared() {
  static const std::vector<std::string> keys = {"T7s1B",  "T7s2B",  "T7s12B", "T7s13B",
                                                "T7s14B", "T7s15B", "T7s16B"};
  return keys;
}

const std::vector<std::pair<std::string, std::string>> &ImportPreviousCopies() {
  static const std::vector<std::pair<std::string, std::string>> pairs = {
      {"T7s1B", "T7s1c3"},   {"T7s2B", "T7s2c1d1"},   {"T7s12B", "T7s12c3"},  {"T7s13B", "T7s13c3"},
      {"T7s14B", "T7s14c3"}, {"T7s15B", "T7s15c1d1"}, {"T7s16B", "T7s16c1d1"}};
  return pairs;
}

const fss::TF4Edition &F4Edition() {
  // The file window's gauge counts five steps; only its labels let the window repaint.
  static const fss::TF4Edition e = fss::f2017::F4Edition("0.92", Form, 5, false);
  return e;
}

const fss::TFss2017Pages &PrintPages() {
  static const fss::TFss2017Pages pages{.Budget = false,
                                        .Rows11 = false,
                                        .Headings = fss::f2017::Headings(),
                                        .Table1Bands = {},
                                        .Table1Names = fss::Table1NamesOf2016(),
                                        .Table1Months = "В том числе за последние три месяца "
                                                        "отчетного периода",
                                        .Table2Names = fss::Table2NamesOf2016(),
                                        .Table2OrderHeadAlign = RtfAlignCentre,
                                        // Head rows centred; code and sum bottom in the body.
                                        .Table2HeadCodeVAlign = 2,
                                        .Table2Among10Declared = 0,
                                        .Table3Names = fss::Table3NamesOf2016(),
                                        .Table4Names = fss::Table4NamesOf2016(),
                                        // Four spacers before a portrait page's foot.
                                        .ClosePars = 4,
                                        .Table5Head = fss::f2016::Section2Pages().Table5Head,
                                        .Table5Names = {"Проведение специальной оценки условий "
                                                        "труда (аттестации рабочих мест по "
                                                        "условиям труда)*",
                                                        "Проведение обязательных предварительных "
                                                        "и периодических медицинских осмотров "
                                                        "работников"},
                                        // Table 5's two lines each define their row;
                                        // table 1.1's lines take the numbers row's
                                        // cells, table 3's rows those of its heading.
                                        .Table5LineReused = false,
                                        .Table11RowsReused = true,
                                        .Table3RowsReused = true,
                                        // Table 2's lines that repeat the line before
                                        // them take its definition.
                                        // Table 1's lines each with a row definition of its own.
                                        .Table1RowsReused = false,
                                        .Table2RowsReused = true,
                                        .Order = {"Приложение 1",
                                                  "к приказу Фонда социального страхования",
                                                  "Российской Федерации от 26.09.2016 №381"},
                                        // A spacer after the form's title.
                                        .TopGap = true,
                                        .AddressWhole = true,
                                        // The window's caption.
                                        .DisabledCaption = "Численность: работающих инвалидов",
                                        // Address lines 284 high, "дом" beside the house.
                                        .Address = {.LineHeight = 284, .HouseLed = false},
                                        // "листах" of the signature block right-aligned.
                                        .SignSheetsAlign = RtfAlignRight,
                                        // The headcount block closed: its one spacer
                                        // after the harmful conditions' rows.
                                        .HeadcountGaps = false,
                                        // The postcode row's empty cells run to the margin.
                                        .PostcodeRowEnd = 9639,
                                        .LandscapeBreakJoined = false,
                                        .LandscapeEndSplit = false,
                                        // Each page after a break opens with an empty 1-pt
                                        // paragraph; every page still keeps to its sheet.
                                        .ParAfterBreak = true};
  return pages;
}

const TKindTable &KindChanges() {
  static const TKindTable table = fss::FssChangeTable(
      {{"FssCalc16b", {"FssCalc17a", "FssCalc16a"}}, {"FssCalc17a", {"FssCalc16b"}}},
      fss::FssKindPairs(), fss::FssNothingConverted);
  return table;
}

} // namespace fsscalc17a
