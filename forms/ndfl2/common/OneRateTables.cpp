/*
 * Builds the parameter table and the caption dictionaries of the one-rate forms, and supplies the
 * rows and key bindings of the sender and bookkeeper edits. The form-dependent rows sit in shared
 * tables where a bit mask names the forms each entry belongs to; the public functions filter them
 * by the requested form and return fresh containers. A null key in those tables marks the place
 * where the shared address rows are spliced in, so row order there carries into the result. The
 * sender and bookkeeper part depends on no form: its field rows are copied and shifted per call,
 * while its key lists are exported as spans over constant arrays.
 */
#include "forms/ndfl2/common/OneRateTables.h"

#include "forms/ndfl2/common/CardTables.h"

#include <utility>

namespace ndfl2 {

namespace {

// An entry with this mask passes the filter for each of the three forms; a new form bit has to be
// added here to receive the common rows.
constexpr unsigned All = Form2005 | Form2006 | Form2010;
// The address in Russia's 21 parts at this place of a table.
constexpr const char *AddressHere = nullptr;

// A run of caption rows sharing one mask. The rows are held by value, so a shared list such as the
// payer captions is copied in when the table is built.
struct TCaptionsOf {
  unsigned Forms;
  TCaptionRows Rows;
};

// One parameter with its mask. A key may occur twice if the masks don't overlap, which is how a
// default varies by form: "ГО" starts as 2005 for Form2005 and as 2006 for the other two.
struct TParamOf {
  unsigned Forms;
  TI050Param Param;
};

// Read through here by the tables of other units, whose order of start is not this one's.
const std::vector<TCaptionsOf> &ParamCaptions() {
  // Built on the first call and kept for the rest of the run, so the reference returned stays
  // valid.
  static const std::vector<TCaptionsOf> rows = {
      {All, ParamsReportCaptions()},
      {All, ParamsPayerCaptions()},
      {Form2006 | Form2010, {{"ПОКАТО", "ОКАТО"}}},
      {All, ParamsSenderCaptions()},
      {Form2005 | Form2006, {{"ХФП", "Пол"}}},
      {Form2010, {{"ХФPr", "Признак"}}},
      {All, ParamsPersonCaptions()},
      {All, {{"ХЖА", "Адрес в стране проживания"}}},
      {All, ParamsIncomeCaptions()},
      {Form2005,
       {{"ХПО", "ОКАТО (Перечисления)"},
        {"ХПК", "КБК (Перечисления)"},
        {"ХПУ", "Сумма (Перечисления)"}}},
      {All, {{"ХЫ", "Доходы/Вычеты (список)"}}},
      {Form2005, {{"ХП", "Перечисления (список)"}}},
      {All, {{"Х12", "Доходы/Вычеты по месяцам (список)"}}},
      {All, {{AddressHere, ""}}},
      {Form2005,
       {{"ИО", "ОКАТО (при импорте)"},
        {"ИКП", "КБК (при импорте по ставке \"П\")"},
        {"ИКД", "КБК (при импорте по ставке \"Д\")"},
        {"ИКВ", "КБК (при импорте по ставке \"В\")"},
        {"ИКБ", "КБК (при импорте по ставке \"Б\")"}}},
      {All, {{"ИР", "Контроль адресов (при импорте)"}}},
  };
  return rows;
}

// Keys, kinds and default texts of the parameters. Form-specific keys carry the same mask here as
// in ParamCaptions, for example "ПОКАТО" for Form2006 and Form2010, so a change of mask belongs in
// both tables.
const std::vector<TParamOf> &Params() {
  using K = TI050Kind;
  // The two masks are equal but govern different rows: the first "ФНС", the second "ПОИ" and
  // "ПОО".
  constexpr unsigned Office1 = Form2005 | Form2006, Sender3 = Form2005 | Form2006;
  static const std::vector<TParamOf> rows = {
      {Form2005, {"ГО", K::Int, "2005"}},
      {Form2006 | Form2010, {"ГО", K::Int, "2006"}},
      {Form2005, {"ФО", K::Int, "200500"}},
      {Office1, {"ФНС", K::Text, ""}},
      {Form2010, {"FNSA", K::Text, ""}},
      {Form2010, {"FNSK", K::Text, ""}},
      {All, {"НС", K::Int, "1"}},
      {All, {"ПТ", K::Int, "0"}},
      {All, {"ПН", K::Text, ""}},
      {All, {"ПФ", K::Text, ""}},
      {All, {"ПИ", K::Text, ""}},
      {All, {"ПО", K::Text, ""}},
      {All, {"ПИНН", K::Text, ""}},
      {All, {"ПКПП", K::Text, ""}},
      {All, {"Пт", K::Text, ""}},
      {Form2006 | Form2010, {"ПОКАТО", K::Text, ""}},
      {All, {"ПОД", K::Text, ""}},
      {All, {"ПОФ", K::Text, ""}},
      {Sender3, {"ПОИ", K::Text, ""}},
      {Sender3, {"ПОО", K::Text, ""}},
      {All, {"ПБФ", K::Text, ""}},
      {All, {"ПБИ", K::Text, ""}},
      {All, {"ПБО", K::Text, ""}},
      {All, {"ХФФ", K::Text, ""}},
      {All, {"ХФИ", K::Text, ""}},
      {All, {"ХФО", K::Text, ""}},
      {Form2005 | Form2006, {"ХФП", K::Text, ""}},
      {Form2010, {"ХФPr", K::Text, ""}},
      {All, {"ХФИНН", K::Text, ""}},
      {All, {"ХФДр", K::Text, ""}},
      {All, {"ХФМ", K::Text, ""}},
      {All, {"ХФМн", K::Text, ""}},
      {All, {"ХФС", K::Text, ""}},
      {All, {"ХФГ", K::Text, ""}},
      {All, {"ХЖС", K::Text, ""}},
      {All, {"ХЖА", K::Text, ""}},
      {All, {"ХМ", K::Int, "0"}},
      {All, {"ХК", K::Text, ""}},
      {All, {"ХУ", K::Text, ""}},
      {All, {"Хк", K::Text, ""}},
      {All, {"Ху", K::Text, ""}},
      {Form2005, {"ХПО", K::Text, ""}},
      {Form2005, {"ХПК", K::Text, ""}},
      {Form2005, {"ХПУ", K::Text, ""}},
      {All, {"ХЫ", K::Lines, ""}},
      {Form2005, {"ХП", K::Repeated, ""}},
      {All, {"Х12", K::Items, ""}},
      {All, {AddressHere, K::Raw, ""}},
      // The budget codes of the import by rate letter.
      {Form2005, {"ИО", K::Raw, ""}},
      {Form2005, {"ИКП", K::Raw, "18210102021011000110"}},
      {Form2005, {"ИКД", K::Raw, "18210102010011000110"}},
      {Form2005, {"ИКВ", K::Raw, "18210102040011000110"}},
      {Form2005, {"ИКБ", K::Raw, "18210102030011000110"}},
      {All, {"ИР", K::Flag, "1"}},
  };
  return rows;
}

// Captions of the people list, where the same key can read differently by form: "ФН" is a card
// number for Form2005 and Form2006 but a certificate number for Form2010. The masks of such twins
// must stay disjoint, or one form would get the key twice.
const std::vector<TCaptionsOf> &PeopleCaptions() {
  static const std::vector<TCaptionsOf> rows = {
      {Form2005 | Form2006, {{"ФН", "Номер карточки"}}},
      {Form2010, {{"ФН", "Номер справки"}, {"ФTN", "Табельный номер"}}},
      {All,
       {{"ФФ", "Фамилия"}, {"ФИ", "Имя"}, {"ФО", "Отчество"}, {"ФИНН", "ИНН"}, {"ФС", "Статус"}}},
      {Form2005 | Form2006, {{"ФП", "Пол"}}},
      {Form2010, {{"ФPr", "Признак"}}},
      {All,
       {{"ФМ", "Документ"},
        {"ФМн", "Серия, Номер"},
        {"ФДр", "Дата рождения"},
        {"ФГ", "Гражданство"}}},
      {All, {{AddressHere, ""}}},
      {All, CardIncomeCaptions()},
      {Form2010, {{"СИУп", "Вычеты (сумма прочих)"}}},
      {All, {{"НИ", "Налог исчисленный"}, {"НУ", "Налог удержанный"}}},
      {Form2005 | Form2006,
       {{"НПв", "Налог по перерасчету (возврат)"},
        {"НПз", "Налог по перерасчету (зачтенный)"},
        {"НПу", "Налог по перерасчету (удержанный)"},
        {"Нфнс", "Налог на взыскание"}}},
      {Form2010, {{"НП", "Налог перечисленный"}}},
      {All, {{"НД+", "Долг по налогу (долг)"}, {"НД-", "Долг по налогу (переплата)"}}},
      {Form2005,
       {{"ПБО", "Перечисления (ОКАТО)"},
        {"ПБК", "Перечисления (КБК)"},
        {"ПБУ", "Перечисления (сумма)"}}},
  };
  return rows;
}

// Flattens the entries whose mask contains Form into one list in table order. A form that matches
// no entry gives an empty list.
TCaptionRows CaptionsOf(const std::vector<TCaptionsOf> &Table, TOneRateForm Form) {
  TCaptionRows rows;
  for (const TCaptionsOf &entry : Table)
    if (entry.Forms & Form)
      for (const auto &row : entry.Rows) {
        // The marker itself is never copied out; the address rows take its place. Begin and end
        // come from separate calls, so AddressCaptionRows has to refer to the same container each
        // time.
        if (row.first == AddressHere)
          rows.insert(rows.end(), AddressCaptionRows().begin(), AddressCaptionRows().end());
        else
          rows.push_back(row);
      }
  return rows;
}

// clang-format off
constexpr TLxFieldRow SenderBook[] = {
    {.Name = "EditSenderJob", .Label = "LabelSenderJob", .Caption = "Должность отправителя",
     .Hint = "Должность отправителя", .Host = 1, .Line = 0, .Span = 3},
    {.Name = "EditSenderName", .Label = "LabelSenderName", .Caption = "ФИО &отправителя",
     .Hint = "Фамилия отправителя", .Host = 1, .Line = 1},
    {.Name = "EditSenderName1", .Hint = "Имя отправителя", .Host = 1, .Line = 1, .Column = 2},
    {.Name = "EditSenderName2", .Hint = "Отчество отправителя", .Host = 1, .Line = 1, .Column = 3},
    {.Name = "EditBookName", .Label = "LabelBookName", .Caption = "ФИО &главного бухгалтера",
     .Hint = "Фамилия главного бухгалтера", .Host = 1, .Line = 2},
    {.Name = "EditBookName1", .Hint = "Имя главного бухгалтера", .Host = 1, .Line = 2,
     .Column = 2},
    {.Name = "EditBookName2", .Hint = "Отчество главного бухгалтера", .Host = 1, .Line = 2,
     .Column = 3},
};
// clang-format on
constexpr TI050ControlKey SenderBookKeyRows[] = {
    {"EditSenderJob", "ПОД"},   {"EditSenderName", "ПОФ"}, {"EditSenderName1", "ПОИ"},
    {"EditSenderName2", "ПОО"}, {"EditBookName", "ПБФ"},    {"EditBookName1", "ПБИ"},
    {"EditBookName2", "ПБО"}};
// The six name edits, without the job title. Controls are identified by text, so renaming an edit
// means changing it in the field rows, the key rows and this list alike.
constexpr const char *SenderBookUpperRows[] = {"EditSenderName", "EditSenderName1",
                                               "EditSenderName2", "EditBookName",
                                               "EditBookName1",   "EditBookName2"};

} // namespace

// Filters both parameter tables by the same Form, so captions and parameters describe the same
// form. For Form2010 the parameters begin "ГО" (2006), "FNSA", "FNSK", "НС" (1); for Form2005 they
// begin "ГО" (2005), "ФО" (200500), "ФНС", "НС" (1).
TI050Table OneRateParamsTable(TOneRateForm Form, const TI050Rules &Rules) {
  TI050Table t = {.Dictionary = CaptionsOf(ParamCaptions(), Form),
                  .Params = {},
                  .Fallbacks = {},
                  .Rules = Rules};
  for (const TParamOf &entry : Params())
    if (entry.Forms & Form) {
      // Each address key becomes a Raw parameter with an empty default. The kind and default
      // written in the marker row are not read, so a change to them there has no effect.
      if (entry.Param.Key == AddressHere)
        for (const auto &[key, caption] : AddressCaptionRows())
          t.Params.push_back({key, TI050Kind::Raw, ""});
      else
        t.Params.push_back(entry.Param);
    }
  return t;
}

TP050Dictionary OneRatePeopleDictionary(TOneRateForm Form) {
  return CaptionsOf(PeopleCaptions(), Form);
}

std::vector<TLxFieldRow> SenderBookRows(int Line, bool Hints) {
  std::vector<TLxFieldRow> rows(std::begin(SenderBook), std::end(SenderBook));
  for (TLxFieldRow &row : rows) {
    row.Line += Line;
    if (!Hints)
      row.Hint = nullptr;
  }
  return rows;
}

// Constant initialization lets static initializers in other units read these spans whatever the
// start order. They own nothing and view arrays that last for the whole run.
constinit const std::span<const TI050ControlKey> SenderBookKeys = SenderBookKeyRows;
constinit const std::span<const char *const> SenderBookUpper = SenderBookUpperRows;

} // namespace ndfl2
