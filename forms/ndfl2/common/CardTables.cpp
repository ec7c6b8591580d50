/*
 * Builds the ordered lists of key and caption pairs, the parameter table and the lists of section
 * keys that the forms work from. Small runs of rows sit in static tables inside functions;
 * CaptionRowsJoin strings runs together and AddressCaptionsAround sets the address rows between
 * two such strings. ParamsTableWith and PeopleDictionary are both made that way, so an edit to a
 * shared run shows in each dictionary that uses it. Namespace-level tables here are filled at
 * program start, and they read the runs through functions, which makes a run ready at the moment
 * it is first asked for. Row order is kept from end to end, and nothing here drops or merges a
 * repeated key.
 */
#include "forms/ndfl2/common/CardTables.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ndfl2 {

namespace {

// Read through here by the tables of other units, whose order of start is not this one's.
const std::vector<std::pair<const char *, const char *>> &Captions() {
  // A static inside a function is made on the first call, so even a table of another unit that is
  // filled earlier at start finds all 21 rows here. As a namespace-level table it could still be
  // empty at that moment. ParamsTableWith lists the same 21 keys in the same order among its
  // parameters, so a key added, dropped or moved here has to be matched there.
  static const std::vector<std::pair<const char *, const char *>> captions = {
      {"РС", "Страна (код)"},
      {"РСН", "Страна (Наименование)"},
      {"РИ", "Почтовый индекс"},
      {"РР", "Регион (Код)"},
      {"РРН", "Регион (Наименование)"},
      {"РРС", "Регион (Сокращение)"},
      {"РЙ", "Район (Код)"},
      {"РЙН", "Район (Наименование)"},
      {"РЙС", "Район (Сокращение)"},
      {"РГ", "Город (Код)"},
      {"РГН", "Город (Наименование)"},
      {"РГС", "Город (Сокращение)"},
      {"РП", "Населенный пункт (Код)"},
      {"РПН", "Населенный пункт (Наименование)"},
      {"РПС", "Населенный пункт (Сокращение)"},
      {"РУ", "Улица (Код)"},
      {"РУН", "Улица (Наименование)"},
      {"РУС", "Улица (Сокращение)"},
      {"РД", "Дом"},
      {"РО", "Корпус"},
      {"РК", "Квартира"},
  };
  return captions;
}

} // namespace

// A separate copy of the rows, filled when this unit's own tables are. Code that runs while
// another unit's tables are being made may find it empty and has to call AddressCaptionRows
// instead; once the program has started, both give the same rows.
const std::vector<std::pair<const char *, const char *>> AddressCaptions = Captions();

// Hands out the function-held table itself, not a copy, so the reference stays good after the call
// and costs nothing to take again.
const std::vector<std::pair<const char *, const char *>> &AddressCaptionRows() {
  return Captions();
}

// Before is taken by value and grows into the result, so a caller that moves its vector in pays
// for no second copy, while one that passes a named vector keeps it unchanged. Rows hold bare
// pointers to their texts: these must outlive the result, as string literals do.
std::vector<std::pair<const char *, const char *>>
AddressCaptionsAround(std::vector<std::pair<const char *, const char *>> Before,
                      const std::vector<std::pair<const char *, const char *>> &After) {
  // The address rows must go in before After, since both calls append at the end. With 42 rows in
  // Before and 2 in After, as ParamsTableWith passes, the address takes places 43 to 63 and the
  // result has 65 rows.
  Before.insert(Before.end(), Captions().begin(), Captions().end());
  Before.insert(Before.end(), After.begin(), After.end());
  return Before;
}

// Appends the runs in the order given. An empty run adds nothing, an empty list gives an empty
// result, and a key present in two runs comes out twice, so the caller has to keep the runs apart.
TCaptionRows CaptionRowsJoin(std::initializer_list<TCaptionRows> Parts) {
  TCaptionRows rows;
  // The elements of an initializer list are const, so rows are copied out of them and never moved;
  // the shared static tables the runs came from stay whole for the next dictionary.
  for (const TCaptionRows &part : Parts)
    rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// Functions, not tables: the editions' tables are made at start from these.
const TCaptionRows &ParamsReportCaptions() {
  // Made once, on the first call; later calls return the same object. The other caption functions
  // below work alike.
  static const TCaptionRows rows = {{"К", "Код"},
                                    {"ГО", "Год отчета"},
                                    {"ФО", "Формат отчета"},
                                    {"ФНС", "Код инспекции ФНС"},
                                    {"НС", "Начальный номер справок"}};
  return rows;
}

// Case tells keys apart: ПТ is the payer's type and Пт the telephone. A search that ignores case
// would mix them up.
const TCaptionRows &ParamsPayerCaptions() {
  static const TCaptionRows rows = {{"ПТ", "Тип плательщика"},
                                    {"ПН", "Наименование организации"},
                                    {"ПФ", "Фамилия предпринимателя"},
                                    {"ПИ", "Имя предпринимателя"},
                                    {"ПО", "Отчество предпринимателя"},
                                    {"ПИНН", "ИНН"},
                                    {"ПКПП", "КПП"},
                                    {"Пт", "Телефон"}};
  return rows;
}

// Ends at ХФС so that ParamsTableWith can set ХФPr between this run and ParamsPersonCaptions. The
// caption "ИНН" stands here for ХФИНН and in the payer's run for ПИНН, so in the joined dictionary
// a row is told by its key, not by its caption.
const TCaptionRows &ParamsSenderCaptions() {
  static const TCaptionRows rows = {{"ПОД", "Должность отправителя"},
                                    {"ПОФ", "Фамилия отправителя"},
                                    {"ПОИ", "Имя отправителя"},
                                    {"ПОО", "Отчество отправителя"},
                                    {"ПБФ", "Фамилия бухгалтера"},
                                    {"ПБИ", "Имя бухгалтера"},
                                    {"ПБО", "Отчество бухгалтера"},
                                    {"ХФФ", "Фамилия"},
                                    {"ХФИ", "Имя"},
                                    {"ХФО", "Отчество"},
                                    {"ХФИНН", "ИНН"},
                                    {"ХФС", "Статус"}};
  return rows;
}

// Stops at ХЖС, after which ParamsTableWith adds its own ХЖА row for the address outside Russia.
const TCaptionRows &ParamsPersonCaptions() {
  static const TCaptionRows rows = {{"ХФМ", "Документ"},
                                    {"ХФМн", "Серия, Номер"},
                                    {"ХФДр", "Дата рождения"},
                                    {"ХФГ", "Гражданство"},
                                    {"ХЖС", "Страна проживания (код)"}};
  return rows;
}

// Unlike the parameters' runs, this one holds its ФPr row itself, between ФС and ФМ. That key
// joins a Cyrillic Ф to Latin letters, so retyping it wholly in one alphabet makes a different key
// that looks much the same.
const TCaptionRows &CardPersonCaptions() {
  static const TCaptionRows rows = {
      {"ФН", "Номер справки"}, {"ФTN", "Табельный номер"}, {"ФФ", "Фамилия"},
      {"ФИ", "Имя"},           {"ФО", "Отчество"},         {"ФИНН", "ИНН"},
      {"ФС", "Статус"},        {"ФPr", "Признак"},         {"ФМ", "Документ"},
      {"ФМн", "Серия, Номер"}, {"ФДр", "Дата рождения"},   {"ФГ", "Гражданство"}};
  return rows;
}

// Capital and small last letters separate income from deduction: ХК and ХУ are the income's code
// and sum, Хк and Ху the deduction's.
const TCaptionRows &ParamsIncomeCaptions() {
  static const TCaptionRows rows = {{"ХМ", "Месяц дохода"},
                                    {"ХК", "Код дохода"},
                                    {"ХУ", "Сумма дохода"},
                                    {"Хк", "Код вычета"},
                                    {"Ху", "Сумма вычета"}};
  return rows;
}

// Used by both CardIncomeCaptions and PeopleDictionary, so a row added here appears in both. The
// first five keys are the LineKeys of SectionTable, in the same order; УУ and УО are among its
// Singles, one value for a section.
const TCaptionRows &CardLineCaptions() {
  static const TCaptionRows rows = {{"ДВМ", "Доходы и вычеты (месяц)"},
                                    {"ДВК", "Доходы и вычеты (код дохода)"},
                                    {"ДВУ", "Доходы и вычеты (сумма дохода)"},
                                    {"ДВк", "Доходы и вычеты (код вычета)"},
                                    {"ДВу", "Доходы и вычеты (сумма вычета)"},
                                    {"УУ", "Сумма дохода"},
                                    {"УО", "Облагаемая сумма"}};
  return rows;
}

// Four rows, then the seven of CardLineCaptions, then five more: 16 in all. СИн, СИд and СИфнс in
// the last run are keys that SectionTable lists as Retired.
const TCaptionRows &CardIncomeCaptions() {
  // Calling CardLineCaptions here makes that table first if it is not there yet. That function
  // must not call back into this one, since entering a static's initialiser again while it runs is
  // undefined.
  static const TCaptionRows rows = CaptionRowsJoin({{{"ЖС", "Страна проживания (код)"},
                                                     {"ЖА", "Адрес в стране проживания"},
                                                     {"НСк", "Налоговая ставка (код)"},
                                                     {"НС%", "Налоговая ставка (%)"}},
                                                    CardLineCaptions(),
                                                    {{"СИн", "Вычеты (номер уведомления)"},
                                                     {"СИд", "Вычеты (дата уведомления)"},
                                                     {"СИфнс", "Вычеты (ФНС уведомления)"},
                                                     {"СИУс", "Вычеты (сумма стандартных)"},
                                                     {"СИУи", "Вычеты (сумма имущественных)"}}});
  return rows;
}

namespace {

using TCaptions = std::vector<std::pair<const char *, const char *>>;

// Moves Before onward, so the freshly joined rows are extended in place and not copied once more.
TCaptions WithAddress(TCaptions Before, const TCaptions &After) {
  return AddressCaptionsAround(std::move(Before), After);
}

} // namespace

// Own extends only the parameters: its keys get no caption in the dictionary from here. The two
// lists do not match one to one in any case; К and ФО have a caption but no parameter, while FNSA,
// FNSK and Reestr are parameters without a caption.
TI050Table ParamsTableWith(const TI050Rules &Rules, const std::vector<TI050Param> &Own) {
  // The fields are named in the order the struct declares them, as designated initialisers
  // require. Each parameter row gives key, kind and a text that is written as a string even for
  // Int, such as "2006" for ГО. Both Fallbacks entries pair their own three name keys with the
  // same Ф_ПФ, Ф_ПИ and Ф_ПО, which is why those three stay in the list with the kind Gone.
  TI050Table table = {
      .Dictionary =
          WithAddress(CaptionRowsJoin({ParamsReportCaptions(),
                                       {{"Priznak", "Признак справок"}},
                                       ParamsPayerCaptions(),
                                       {{"ПОКАТО", "ОКАТО"}, {"ПОКТМО", "ОКТМО"}},
                                       ParamsSenderCaptions(),
                                       {{"ХФPr", "Признак"}},
                                       ParamsPersonCaptions(),
                                       {{"ХЖА", "Адрес вне России"}},
                                       ParamsIncomeCaptions(),
                                       {{"ХЫ", "Доходы/Вычеты (список)"},
                                        {"Х12", "Доходы/Вычеты по месяцам (список)"}}}),
                      {{"ИР", "Контроль адресов (при импорте)"}, {"ШКф", "Штрих-код (шрифт)"}}),
      .Params = {{"ГО", TI050Kind::Int, "2006"},    {"FNSA", TI050Kind::Text, ""},
                 {"FNSK", TI050Kind::Text, ""},     {"НС", TI050Kind::Int, "1"},
                 {"Priznak", TI050Kind::Sign, "1"}, {"Reestr", TI050Kind::Text, "1"},
                 {"ПТ", TI050Kind::Int, "0"},       {"ПН", TI050Kind::Text, ""},
                 {"ПФ", TI050Kind::Text, ""},       {"ПИ", TI050Kind::Text, ""},
                 {"ПО", TI050Kind::Text, ""},       {"ПИНН", TI050Kind::Text, ""},
                 {"ПКПП", TI050Kind::Text, ""},     {"Пт", TI050Kind::Text, ""},
                 {"ПОКТМО", TI050Kind::Text, ""},   {"Ф_П", TI050Kind::Text, ""},
                 {"Ф_П1Ф", TI050Kind::Text, ""},    {"Ф_П1И", TI050Kind::Text, ""},
                 {"Ф_П1О", TI050Kind::Text, ""},    {"Ф_П2Ф", TI050Kind::Text, ""},
                 {"Ф_П2И", TI050Kind::Text, ""},    {"Ф_П2О", TI050Kind::Text, ""},
                 {"Ф_ПФ", TI050Kind::Gone, ""},     {"Ф_ПИ", TI050Kind::Gone, ""},
                 {"Ф_ПО", TI050Kind::Gone, ""},     {"Ф_ПМ", TI050Kind::Text, ""},
                 {"Ф_ПН", TI050Kind::Text, ""},     {"Ф_Птип", TI050Kind::Text, ""},
                 {"Ф_ПЪ", TI050Kind::Text, ""},     {"Ф_ПИНН", TI050Kind::Text, ""},
                 {"Ф_ПКПП", TI050Kind::Text, ""},   {"ХФФ", TI050Kind::Text, ""},
                 {"ХФИ", TI050Kind::Text, ""},      {"ХФО", TI050Kind::Text, ""},
                 {"ХФPr", TI050Kind::Text, ""},     {"ХФИНН", TI050Kind::Text, ""},
                 {"ХФДр", TI050Kind::Text, ""},     {"ХФМ", TI050Kind::Text, ""},
                 {"ХФМн", TI050Kind::Text, ""},     {"ХФС", TI050Kind::Text, ""},
                 {"ХФГ", TI050Kind::Text, ""},      {"ХЖС", TI050Kind::Text, ""},
                 {"ХЖА", TI050Kind::Text, ""},      {"ХМ", TI050Kind::Int, "0"},
                 {"ХК", TI050Kind::Text, ""},       {"ХУ", TI050Kind::Text, ""},
                 {"Хк", TI050Kind::Text, ""},       {"Ху", TI050Kind::Text, ""},
                 {"ХЫ", TI050Kind::Lines, ""},      {"Х12", TI050Kind::Items, ""},
                 {"РС", TI050Kind::Raw, ""},        {"РСН", TI050Kind::Raw, ""},
                 {"РИ", TI050Kind::Raw, ""},        {"РР", TI050Kind::Raw, ""},
                 {"РРН", TI050Kind::Raw, ""},       {"РРС", TI050Kind::Raw, ""},
                 {"РЙ", TI050Kind::Raw, ""},        {"РЙН", TI050Kind::Raw, ""},
                 {"РЙС", TI050Kind::Raw, ""},       {"РГ", TI050Kind::Raw, ""},
                 {"РГН", TI050Kind::Raw, ""},       {"РГС", TI050Kind::Raw, ""},
                 {"РП", TI050Kind::Raw, ""},        {"РПН", TI050Kind::Raw, ""},
                 {"РПС", TI050Kind::Raw, ""},       {"РУ", TI050Kind::Raw, ""},
                 {"РУН", TI050Kind::Raw, ""},       {"РУС", TI050Kind::Raw, ""},
                 {"РД", TI050Kind::Raw, ""},        {"РО", TI050Kind::Raw, ""},
                 {"РК", TI050Kind::Raw, ""},        {"ИР", TI050Kind::Flag, "1"},
                 {"ШКф", TI050Kind::Int, "0"}},
      .Fallbacks = {{{"Ф_П1Ф", "Ф_П1И", "Ф_П1О"}, {"Ф_ПФ", "Ф_ПИ", "Ф_ПО"}},
                    {{"Ф_П2Ф", "Ф_П2И", "Ф_П2О"}, {"Ф_ПФ", "Ф_ПИ", "Ф_ПО"}}},
      .Rules = Rules,
  };
  // Compares the text of the keys. ПОКТМО is in the list just above, so the search succeeds and
  // the step past it is valid; were that row removed or renamed, the result would be the end and
  // at + 1 would be undefined.
  const auto at = std::find_if(table.Params.begin(), table.Params.end(),
                               [](const TI050Param &P) { return std::string(P.Key) == "ПОКТМО"; });
  // Own goes in as one block, in its own order. ПОКТМО has index 14, so two own keys take 15 and
  // 16 and Ф_П moves from 15 to 17; an empty Own changes nothing. The insertion may move the whole
  // vector, so the iterator must not be used after it.
  table.Params.insert(at + 1, Own.begin(), Own.end());
  return table;
}

// Made at program start, from functions only, so it does not depend on which unit's tables are
// filled first. It has 13 rows of the person, the 21 of the address and 28 of the residence, rate,
// lines, deductions, notices and tax: 62 in all.
const TP050Dictionary PeopleDictionary =
    WithAddress(CaptionRowsJoin({CardPersonCaptions(), {{"Nk", "Номер корректировки"}}}),
                CaptionRowsJoin({{{"ЖС", "Страна проживания (код)"},
                                  {"ЖА", "Адрес вне России"},
                                  {"ЖИНН", "ИНН в стране прожаивания"},
                                  {"СтавКол", "Количество ставок"},
                                  {"НСк", "Налоговая ставка (код)"},
                                  {"НС%", "Налоговая ставка (%)"},
                                  {"НС%й", "Налоговая ставка (комментарий)"}},
                                 CardLineCaptions(),
                                 {{"СИУс", "Вычеты (сумма стандартных)"},
                                  {"СИУц", "Вычеты (сумма социальных)"},
                                  {"СИУи", "Вычеты (сумма имущественных)"},
                                  {"СИУп", "Вычеты (сумма прочих)"},
                                  {"УВЕт", "Уведомление (тип)"},
                                  {"УВЕф", "Уведомление (ФНС)"},
                                  {"УВЕн", "Уведомление (номер)"},
                                  {"УВЕд", "Уведомление (дата)"},
                                  {"НИ", "Налог исчисленный"},
                                  {"НА", "Налог аванс"},
                                  {"НУ", "Налог удержанный"},
                                  {"НП", "Налог перечисленный"},
                                  {"НД+", "Долг по налогу (долг)"},
                                  {"НД-", "Долг по налогу (переплата)"}}}));

// Held in a function for the same reason as the captions: tables of other units may copy it while
// they are being made.
const std::vector<const char *> &SectionKeysRemoved() {
  // These 37 keys are exactly those SectionTable names elsewhere, plus НСк: 14 Singles, 5
  // LineKeys, 4 NoticeKeys and 13 Retired make 36, and НСк is the last. A key added to one of
  // those groups has to be added here as well, or it would be missing from Removed.
  static const std::vector<const char *> keys = {
      "НСк",  "НС%",  "НС%й", "ДВМ",  "ДВК", "ДВУ",   "ДВк",   "ДВу", "УУ",  "СИУс",
      "СИУц", "СИУи", "СИУп", "УО",   "СИн", "СИд",   "СИфнс", "СЦн", "СЦд", "СЦфнс",
      "УВЕт", "УВЕф", "УВЕн", "УВЕд", "НИ",  "НУ",    "НПв",   "НПз", "НПу", "Нфнс",
      "НП",   "НД+",  "НД-",  "НАн",  "НАд", "НАфнс", "НА"};
  return keys;
}

// The single keys of a rate section (the rate code НСк apart), its line and notification
// groups, and every key a section of this or an earlier edition may hold. The advance
// payments НА are on the list too: a section cut away left its old advance behind in the card
// (a fault mended: the card held a value of no section).
const TSectionTable SectionTable = {
    .Singles = {{"НС%", ""},
                {"НС%й", ""},
                {"УУ", "0.00"},
                {"СИУс", "0.00"},
                {"СИУц", "0.00"},
                {"СИУи", "0.00"},
                {"СИУп", "0.00"},
                {"УО", "0.00"},
                {"НИ", "0"},
                {"НА", "0"},
                {"НУ", "0"},
                {"НП", "0"},
                {"НД+", "0"},
                {"НД-", "0"}},
    .LineKeys = {"ДВМ", "ДВК", "ДВУ", "ДВк", "ДВу"},
    .NoticeKeys = {"УВЕт", "УВЕф", "УВЕн", "УВЕд"},
    .Removed = SectionKeysRemoved(),
    .OldRateCodes = true,
    .Retired = {"СИн", "СИд", "СИфнс", "СЦн", "СЦд", "СЦфнс", "НПв", "НПз", "НПу", "Нфнс", "НАн",
                "НАд", "НАфнс"},
};

} // namespace ndfl2
