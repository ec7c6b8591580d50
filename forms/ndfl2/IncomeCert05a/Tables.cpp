#include "forms/ndfl2/IncomeCert05a/Tables.h"

#include "forms/ndfl2/IncomeCert05a/Check.h"
#include "forms/ndfl2/IncomeCert05a/Print.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/SingleRate.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace incomecert05a {

namespace {

// The 21 parts of the address in Russia, as both files name them.
const auto &Address = ndfl2::AddressCaptionRows;
const auto &WithAddress = ndfl2::AddressCaptionsAround;

ndfl2::TI050Table ParamsTableMake() {
  using K = ndfl2::TI050Kind;
  ndfl2::TI050Table t = {
      .Dictionary =
          WithAddress(ndfl2::CaptionRowsJoin({ndfl2::ParamsReportCaptions(),
                                              ndfl2::ParamsPayerCaptions(),
                                              ndfl2::ParamsSenderCaptions(),
                                              {{"ХФП", "Пол"}},
                                              ndfl2::ParamsPersonCaptions(),
                                              {{"ХЖА", "Адрес в стране проживания"}},
                                              ndfl2::ParamsIncomeCaptions(),
                                              {{"ХПО", "ОКАТО (Перечисления)"},
                                               {"ХПК", "КБК (Перечисления)"},
                                               {"ХПУ", "Сумма (Перечисления)"},
                                               {"ХЫ", "Доходы/Вычеты (список)"},
                                               {"ХП", "Перечисления (список)"},
                                               {"Х12", "Доходы/Вычеты по месяцам (список)"}}}),
                      {{"ИО", "ОКАТО (при импорте)"},
                       {"ИКП", "КБК (при импорте по ставке \"П\")"},
                       {"ИКД", "КБК (при импорте по ставке \"Д\")"},
                       {"ИКВ", "КБК (при импорте по ставке \"В\")"},
                       {"ИКБ", "КБК (при импорте по ставке \"Б\")"},
                       {"ИР", "Контроль адресов (при импорте)"}}),
      .Params = {{"ГО", K::Int, "2005"}, {"ФО", K::Int, "200500"}, {"ФНС", K::Text, ""},
                 {"НС", K::Int, "1"},    {"ПТ", K::Int, "0"},      {"ПН", K::Text, ""},
                 {"ПФ", K::Text, ""},    {"ПИ", K::Text, ""},      {"ПО", K::Text, ""},
                 {"ПИНН", K::Text, ""},  {"ПКПП", K::Text, ""},    {"Пт", K::Text, ""},
                 {"ПОД", K::Text, ""},   {"ПОФ", K::Text, ""},     {"ПОИ", K::Text, ""},
                 {"ПОО", K::Text, ""},   {"ПБФ", K::Text, ""},     {"ПБИ", K::Text, ""},
                 {"ПБО", K::Text, ""},   {"ХФФ", K::Text, ""},     {"ХФИ", K::Text, ""},
                 {"ХФО", K::Text, ""},   {"ХФП", K::Text, ""},     {"ХФИНН", K::Text, ""},
                 {"ХФДр", K::Text, ""},  {"ХФМ", K::Text, ""},     {"ХФМн", K::Text, ""},
                 {"ХФС", K::Text, ""},   {"ХФГ", K::Text, ""},     {"ХЖС", K::Text, ""},
                 {"ХЖА", K::Text, ""},   {"ХМ", K::Int, "0"},      {"ХК", K::Text, ""},
                 {"ХУ", K::Text, ""},    {"Хк", K::Text, ""},      {"Ху", K::Text, ""},
                 {"ХПО", K::Text, ""},   {"ХПК", K::Text, ""},     {"ХПУ", K::Text, ""},
                 {"ХЫ", K::Lines, ""},   {"ХП", K::Repeated, ""},  {"Х12", K::Items, ""}},
      .Fallbacks = {}};
  for (const auto &[key, caption] : Address())
    t.Params.push_back({key, K::Raw, ""});
  // The budget codes of the import by rate letter.
  for (const ndfl2::TI050Param &p :
       std::initializer_list<ndfl2::TI050Param>{{"ИО", K::Raw, ""},
                                                {"ИКП", K::Raw, "18210102021011000110"},
                                                {"ИКД", K::Raw, "18210102010011000110"},
                                                {"ИКВ", K::Raw, "18210102040011000110"},
                                                {"ИКБ", K::Raw, "18210102030011000110"},
                                                {"ИР", K::Flag, "1"}})
    t.Params.push_back(p);
  return t;
}

// The sender's and the chief accountant's names, one field each, on the payer's page.
// clang-format off
constexpr TLxFieldRow MoreRows[] = {
    {.Name = "EditSenderJob", .Label = "LabelSenderJob", .Caption = "Должность отправителя",
     .Host = 1, .Line = 6, .Span = 3},
    {.Name = "EditSenderName0", .Label = "LabelSenderName", .Caption = "ФИО &отправителя",
     .Host = 1, .Line = 7},
    {.Name = "EditSenderName1", .Host = 1, .Line = 7, .Column = 2},
    {.Name = "EditSenderName2", .Host = 1, .Line = 7, .Column = 3},
    {.Name = "EditBookName", .Label = "LabelBookName", .Caption = "ФИО &главного бухгалтера",
     .Host = 1, .Line = 8},
    {.Name = "EditBookName1", .Host = 1, .Line = 8, .Column = 2},
    {.Name = "EditBookName2", .Host = 1, .Line = 8, .Column = 3},
};
// clang-format on
constexpr ndfl2::TI050ControlKey MoreKeys[] = {
    {"EditSenderJob", "ПОД"},   {"EditSenderName0", "ПОФ"}, {"EditSenderName1", "ПОИ"},
    {"EditSenderName2", "ПОО"}, {"EditBookName", "ПБФ"},    {"EditBookName1", "ПБИ"},
    {"EditBookName2", "ПБО"}};
constexpr const char *MoreUpper[] = {"EditSenderJob",   "EditSenderName0", "EditSenderName1",
                                     "EditSenderName2", "EditBookName",    "EditBookName1",
                                     "EditBookName2"};

const char *const StatusItems[] = {"Резидент", "Нерезидент"};
// The certificates of the 2005 form carry no sign: the agent withheld the tax.
const char *const SignItems[] = {"1"};

} // namespace

const ndfl2::TI050Table ParamsTable = ParamsTableMake();

const ndfl2::TI050JobEdition ParamsWindow = {
    .SignItems = {},
    .SignerItems = {},
    .AgentDocCaption = "",
    .AgentPageCaption = "Рек&визиты плательщика",
    .MoreRows = MoreRows,
    .MoreTextKeys = MoreKeys,
    .Counter = kit::TOrgCounter::Busy,
    .Years = {},
    .INNSumReason = "Неверная контрольная сумма.",
    .SameFillsEmpty = false,
    .FileId = {.Prefix = "ДОХОД_2НДФЛ",
               .Office = TFileIdOffice::Raw,
               .Payer = TFileIdPayer::Raw,
               .Agent = TFileIdAgent::None,
               .Date = TFileIdDate::YmdOr20010101},
    .ScanFont = false,
    .Signatory = false,
    .FixedWidth = 592,
    .FixedHeight = 380,
    .MoreUpper = MoreUpper,
    .OpenFillsEmpty = false,
    .CardRules = false,
    .MoreFill = {},
    .YearFixed = true,
    .RegisterRows = false,
    .Territory = ndfl2::TI050JobEdition::TTerritory::None,
    .PropertyImport = true,
    .OfficeOne = true,
};

// The card of one person at one rate (48.110), with the tax transfers to the budget.
const ndfl2::TP050Dictionary PeopleDictionary =
    WithAddress({{"ФН", "Номер карточки"},
                 {"ФФ", "Фамилия"},
                 {"ФИ", "Имя"},
                 {"ФО", "Отчество"},
                 {"ФИНН", "ИНН"},
                 {"ФС", "Статус"},
                 {"ФП", "Пол"},
                 {"ФМ", "Документ"},
                 {"ФМн", "Серия, Номер"},
                 {"ФДр", "Дата рождения"},
                 {"ФГ", "Гражданство"}},
                ndfl2::CaptionRowsJoin({ndfl2::CardIncomeCaptions(),
                                        {{"НИ", "Налог исчисленный"},
                                         {"НУ", "Налог удержанный"},
                                         {"НПв", "Налог по перерасчету (возврат)"},
                                         {"НПз", "Налог по перерасчету (зачтенный)"},
                                         {"НПу", "Налог по перерасчету (удержанный)"},
                                         {"Нфнс", "Налог на взыскание"},
                                         {"НД+", "Долг по налогу (долг)"},
                                         {"НД-", "Долг по налогу (переплата)"},
                                         {"ПБО", "Перечисления (ОКАТО)"},
                                         {"ПБК", "Перечисления (КБК)"},
                                         {"ПБУ", "Перечисления (сумма)"}}}));

// Its own check replaces the family's list of findings; the section window's row gives the
// pages the rates of the System folder, the past years' taxes and the values the form lacks.
const ndfl2::TP050JobEdition CertEditor = {
    .SignItems = SignItems,
    .Sections = &ndfl2::OneRateTable,
    .AddressShown = true,
    .ResidenceShown = true,
    .WithheldSigns = "1",
    .ErrorFocus = {},
    .WarningFocus = {},
    .Writer = &PrintWriter,
    .PrintChecks = false,
    .StatusItems = StatusItems,
    .StatusByNumber = true,
    .Correction = false,
    .ForeignINN = false,
    .LineRules = &ndfl2::LineRules2010,
    .Recount = &ndfl2::Recount2013,
    .Stavka = &ndfl2::Stavka2005,
    .OneRate = true,
    // The rate, lines, sums and taxes on the editor's own pages, the transfers below the taxes.
    .OneRatePages = true,
    .Numbers = &NumRulesHalfUpSigned,
    .SignOwn = true,
    .Transfers = true,
    .Sex = true,
    .CardCheck = CardCheck,
    .NamesUpper = true,
    .TabNumber = false,
    .SystemCodes = true,
    .NumberHint = "Номер карточки физического лица",
};

namespace {

ndfl2::TP050Columns ListColumnsMake() {
  using C = ndfl2::TP050Col;
  const ndfl2::TP050Columns &family = ndfl2::P050FamilyColumns();
  const auto of = [&family](C Id) { return ndfl2::P050ColumnsPick(family, {Id}).front(); };
  ndfl2::TP050Column surname = of(C::Surname), name = of(C::Name);
  surname.Column.Width = 25;
  name.Column.Width = 20;
  // The card keeps the sex as 1 for a man; anything else is a woman.
  ndfl2::TP050Column sex = {C::Sex,
                            {.WidthKind = TLxWidthKind::Caption,
                             .Caption = " Пол ",
                             .SortMode = TLxSortMode::Cycle,
                             .HeaderText = "Пол",
                             .HeaderAlign = TLxAlign::Center,
                             .Storage = TLxStorage::Shown,
                             .CellAlign = TLxAlign::Center},
                            [](TLxBase &Record, int32_t) {
                              return IntOfStr(Record.FieldGet("ФП", "")) == 1 ? std::string("М")
                                                                              : std::string("Ж");
                            }};
  ndfl2::TP050Column rate = of(C::Rate);
  rate.Value = [](TLxBase &Record, int32_t) { return Record.FieldGet("НС%", "") + "%"; };
  ndfl2::TP050Column computed = of(C::Computed), withheld = of(C::Withheld);
  computed.Value = ndfl2::P050OwnCell("НИ");
  withheld.Value = ndfl2::P050OwnCell("НУ");
  return {of(C::State), of(C::Number), surname,         name, of(C::Patronymic), sex,
          of(C::Born),  of(C::INN),    of(C::Document), rate, computed,          withheld,
          of(C::End)};
}

} // namespace

const ndfl2::TP050Columns ListColumns = ListColumnsMake();

} // namespace incomecert05a
