#include "forms/ndfl2/IncomeCert06a/Tables.h"

#include "forms/ndfl2/IncomeCert06a/Print.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "framework/modules/DllOrgs08a.h"

namespace incomecert06a {

namespace {

ndfl2::TI050Table ParamsTableMake() {
  using K = ndfl2::TI050Kind;
  ndfl2::TI050Table t = {
      .Dictionary = ndfl2::AddressCaptionsAround(
          ndfl2::CaptionRowsJoin(
              {ndfl2::ParamsReportCaptions(),
               ndfl2::ParamsPayerCaptions(),
               {{"ПОКАТО", "ОКАТО"}},
               ndfl2::ParamsSenderCaptions(),
               {{"ХФП", "Пол"}},
               ndfl2::ParamsPersonCaptions(),
               {{"ХЖА", "Адрес в стране проживания"}},
               ndfl2::ParamsIncomeCaptions(),
               {{"ХЫ", "Доходы/Вычеты (список)"}, {"Х12", "Доходы/Вычеты по месяцам (список)"}}}),
          {{"ИР", "Контроль адресов (при импорте)"}}),
      .Params = {{"ГО", K::Int, "2006"}, {"ФНС", K::Text, ""}, {"НС", K::Int, "1"},
                 {"ПТ", K::Int, "0"},    {"ПН", K::Text, ""},  {"ПФ", K::Text, ""},
                 {"ПИ", K::Text, ""},    {"ПО", K::Text, ""},  {"ПИНН", K::Text, ""},
                 {"ПКПП", K::Text, ""},  {"Пт", K::Text, ""},  {"ПОКАТО", K::Text, ""},
                 {"ПОД", K::Text, ""},   {"ПОФ", K::Text, ""}, {"ПОИ", K::Text, ""},
                 {"ПОО", K::Text, ""},   {"ПБФ", K::Text, ""}, {"ПБИ", K::Text, ""},
                 {"ПБО", K::Text, ""},   {"ХФФ", K::Text, ""}, {"ХФИ", K::Text, ""},
                 {"ХФО", K::Text, ""},   {"ХФП", K::Text, ""}, {"ХФИНН", K::Text, ""},
                 {"ХФДр", K::Text, ""},  {"ХФМ", K::Text, ""}, {"ХФМн", K::Text, ""},
                 {"ХФС", K::Text, ""},   {"ХФГ", K::Text, ""}, {"ХЖС", K::Text, ""},
                 {"ХЖА", K::Text, ""},   {"ХМ", K::Int, "0"},  {"ХК", K::Text, ""},
                 {"ХУ", K::Text, ""},    {"Хк", K::Text, ""},  {"Ху", K::Text, ""},
                 {"ХЫ", K::Lines, ""},   {"Х12", K::Items, ""}},
      // A document the 2010 form kept names its office as the one it is registered with.
      .Fallbacks = {{{"ФНС"}, {"FNSK"}}}};
  for (const auto &[key, caption] : ndfl2::AddressCaptionRows())
    t.Params.push_back({key, K::Raw, ""});
  t.Params.push_back({"ИР", K::Flag, "1"});
  return t;
}

// The sender's position and three names, then the chief accountant's, on the payer's page
// below the OKATO.
// clang-format off
constexpr TLxFieldRow MoreRows[] = {
    {.Name = "EditSenderJob", .Label = "LabelSenderJob", .Caption = "Должность отправителя",
     .Hint = "Должность отправителя", .Host = 1, .Line = 7, .Span = 3},
    {.Name = "EditSenderName0", .Label = "LabelSenderName", .Caption = "ФИО &отправителя",
     .Hint = "Фамилия отправителя", .Host = 1, .Line = 8},
    {.Name = "EditSenderName1", .Hint = "Имя отправителя", .Host = 1, .Line = 8, .Column = 2},
    {.Name = "EditSenderName2", .Hint = "Отчество отправителя", .Host = 1, .Line = 8, .Column = 3},
    {.Name = "EditBookName", .Label = "LabelBookName", .Caption = "ФИО &главного бухгалтера",
     .Hint = "Фамилия главного бухгалтера", .Host = 1, .Line = 9},
    {.Name = "EditBookName1", .Hint = "Имя главного бухгалтера", .Host = 1, .Line = 9,
     .Column = 2},
    {.Name = "EditBookName2", .Hint = "Отчество главного бухгалтера", .Host = 1, .Line = 9,
     .Column = 3},
};
// clang-format on
constexpr ndfl2::TI050ControlKey MoreKeys[] = {
    {"EditSenderJob", "ПОД"},   {"EditSenderName0", "ПОФ"}, {"EditSenderName1", "ПОИ"},
    {"EditSenderName2", "ПОО"}, {"EditBookName", "ПБФ"},    {"EditBookName1", "ПБИ"},
    {"EditBookName2", "ПБО"}};
constexpr const char *MoreUpper[] = {"EditSenderName0", "EditSenderName1", "EditSenderName2",
                                     "EditBookName",    "EditBookName1",   "EditBookName2"};

// The sender from the organisation's card; the chief accountant an organisation's own, an
// entrepreneur's the sender.
void SenderBookFill(TDllOrgs08a &Orgs, const std::string &Code, bool Person,
                    const std::function<void(const char *, const std::string &)> &Put) {
  using TGetter = void (TDllOrgs08a::*)(const std::string &, std::string &);
  const auto get = [&](TGetter Getter) {
    std::string v;
    (Orgs.*Getter)(Code, v);
    return v;
  };
  const TGetter sender[] = {&TDllOrgs08a::FindSenderNameOfCard, &TDllOrgs08a::FindSenderName1OfCard,
                            &TDllOrgs08a::FindSenderName2OfCard};
  const TGetter book[] = {&TDllOrgs08a::FindBookNameOfCard, &TDllOrgs08a::FindBookName1OfCard,
                          &TDllOrgs08a::FindBookName2OfCard};
  const char *const senderEdits[] = {"EditSenderName0", "EditSenderName1", "EditSenderName2"};
  const char *const bookEdits[] = {"EditBookName", "EditBookName1", "EditBookName2"};
  Put("EditSenderJob", get(&TDllOrgs08a::FindSenderJobOfCard));
  for (size_t i = 0; i < 3; ++i) {
    Put(senderEdits[i], get(sender[i]));
    Put(bookEdits[i], get(Person ? sender[i] : book[i]));
  }
}

const char *const StatusItems[] = {"Резидент", "Нерезидент"};
// The certificates of the 2006 form carry no sign: the agent withheld the tax.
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
    .SameFillsEmpty = true,
    .FileId = {.Prefix = "ДОХОД_2НДФЛ",
               .Office = TFileIdOffice::Raw,
               .Payer = TFileIdPayer::Raw,
               .Agent = TFileIdAgent::None,
               .Date = TFileIdDate::YmdOr20010101},
    .ScanFont = false,
    .Signatory = false,
    .FixedWidth = 592,
    .FixedHeight = 440,
    .MoreUpper = MoreUpper,
    .OpenFillsEmpty = true,
    .CardRules = true,
    .MoreFill = {},
    .YearFixed = true,
    .RegisterRows = false,
    .Territory = ndfl2::TI050JobEdition::TTerritory::Okato,
    .PropertyImport = true,
    .OfficeOne = false,
    .OfficeFNS = true,
    .SenderNamesApart = true,
    .MoreFillOfType = SenderBookFill,
};

// The card of one person at one rate, with the taxes of past years' income.
const ndfl2::TP050Dictionary PeopleDictionary = ndfl2::AddressCaptionsAround(
    {{"ФН", "Номер карточки"},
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
                             {"НД-", "Долг по налогу (переплата)"}}}));

// The sex kept but not shown, no personnel number, the document kind and countries through the
// DBF access module; no other deductions, the rates of IncomTax.mod and the past years' taxes on
// the taxes page.
const ndfl2::TP050JobEdition CertEditor = [] {
  ndfl2::TP050JobEdition e = ndfl2::OneRateEditorRow();
  e.SignItems = SignItems;
  e.Writer = &PrintWriter;
  e.StatusItems = StatusItems;
  e.Stavka = &ndfl2::Stavka2006;
  e.Sex = true;
  e.SexHidden = true;
  e.TabNumber = false;
  e.DbfCodes = true;
  // A month's line of a deduction alone is no finding of its own.
  e.Check.IncomeCodeRequired = false;
  return e;
}();

// No personnel number: fourteen columns.
const ndfl2::TP050Columns ListColumns = ndfl2::P050OneRateColumns(false);

} // namespace incomecert06a
