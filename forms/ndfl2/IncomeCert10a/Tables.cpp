#include "forms/ndfl2/IncomeCert10a/Tables.h"

#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/CertRtf10.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/SenderRows.h"
#include "forms/ndfl2/common/SingleRate.h"
#include "framework/storage/LxBase.h"

namespace incomecert10a {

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
               {{"ХФPr", "Признак"}},
               ndfl2::ParamsPersonCaptions(),
               {{"ХЖА", "Адрес в стране проживания"}},
               ndfl2::ParamsIncomeCaptions(),
               {{"ХЫ", "Доходы/Вычеты (список)"}, {"Х12", "Доходы/Вычеты по месяцам (список)"}}}),
          {{"ИР", "Контроль адресов (при импорте)"}}),
      .Params = {{"ГО", K::Int, "2006"},  {"FNSA", K::Text, ""},  {"FNSK", K::Text, ""},
                 {"НС", K::Int, "1"},     {"ПТ", K::Int, "0"},    {"ПН", K::Text, ""},
                 {"ПФ", K::Text, ""},     {"ПИ", K::Text, ""},    {"ПО", K::Text, ""},
                 {"ПИНН", K::Text, ""},   {"ПКПП", K::Text, ""},  {"Пт", K::Text, ""},
                 {"ПОКАТО", K::Text, ""}, {"ПОД", K::Text, ""},   {"ПОФ", K::Text, ""},
                 {"ПБФ", K::Text, ""},    {"ПБИ", K::Text, ""},   {"ПБО", K::Text, ""},
                 {"ХФФ", K::Text, ""},    {"ХФИ", K::Text, ""},   {"ХФО", K::Text, ""},
                 {"ХФPr", K::Text, ""},   {"ХФИНН", K::Text, ""}, {"ХФДр", K::Text, ""},
                 {"ХФМ", K::Text, ""},    {"ХФМн", K::Text, ""},  {"ХФС", K::Text, ""},
                 {"ХФГ", K::Text, ""},    {"ХЖС", K::Text, ""},   {"ХЖА", K::Text, ""},
                 {"ХМ", K::Int, "0"},     {"ХК", K::Text, ""},    {"ХУ", K::Text, ""},
                 {"Хк", K::Text, ""},     {"Ху", K::Text, ""},    {"ХЫ", K::Lines, ""},
                 {"Х12", K::Items, ""}},
      // A document of the 2006 form turned into this one has its one office for both.
      .Fallbacks = {{{"FNSA", "FNSK"}, {"ФНС", "ФНС"}}}};
  // The 21 parts of the address in Russia, as both files name them.
  for (const auto &[key, caption] : ndfl2::AddressCaptionRows())
    t.Params.push_back({key, K::Raw, ""});
  t.Params.push_back({"ИР", K::Flag, "1"});
  return t;
}

const char *const SignItems[] = {"1 - в соответствии с п.2 ст.230 НК РФ",
                                 "2 - в соответствии с п.5 ст.226 НК РФ"};
const char *const StatusItems[] = {"Резидент", "Нерезидент",
                                   "Нерезидент-высококвалифицированный специалист"};

} // namespace

const ndfl2::TI050Table ParamsTable = ParamsTableMake();

const ndfl2::TI050JobEdition ParamsWindow = {
    .SignItems = {},
    .SignerItems = {},
    .AgentDocCaption = "",
    .AgentPageCaption = "Рек&визиты плательщика",
    .MoreRows = ndfl2::SenderRows,
    .MoreTextKeys = ndfl2::SenderKeys,
    .Counter = kit::TOrgCounter::Busy,
    .Years = {},
    .INNSumReason = "Неверная контрольная сумма.",
    .SameFillsEmpty = true,
    .FileId = {.Prefix = "NO_NDFL2",
               .Office = TFileIdOffice::Raw,
               .Payer = TFileIdPayer::Raw,
               .Agent = TFileIdAgent::None,
               .Date = TFileIdDate::YmdOr20010101},
    .ScanFont = false,
    .Signatory = false,
    .FixedWidth = 592,
    .FixedHeight = 440,
    .MoreUpper = ndfl2::SenderUpper,
    .OpenFillsEmpty = true,
    .CardRules = true,
    .MoreFill = ndfl2::SenderFill,
    .YearFixed = true,
    .RegisterRows = false,
    .Territory = ndfl2::TI050JobEdition::TTerritory::Okato,
    .PropertyImport = true,
};

// The card of one rate: no rate remark, no notifications, no count of sections.
const ndfl2::TP050Dictionary PeopleDictionary =
    ndfl2::AddressCaptionsAround({{"ФН", "Номер справки"},
                                  {"ФTN", "Табельный номер"},
                                  {"ФФ", "Фамилия"},
                                  {"ФИ", "Имя"},
                                  {"ФО", "Отчество"},
                                  {"ФИНН", "ИНН"},
                                  {"ФС", "Статус"},
                                  {"ФPr", "Признак"},
                                  {"ФМ", "Документ"},
                                  {"ФМн", "Серия, Номер"},
                                  {"ФДр", "Дата рождения"},
                                  {"ФГ", "Гражданство"}},
                                 ndfl2::CaptionRowsJoin({ndfl2::CardIncomeCaptions(),
                                                         {{"СИУп", "Вычеты (сумма прочих)"},
                                                          {"НИ", "Налог исчисленный"},
                                                          {"НУ", "Налог удержанный"},
                                                          {"НП", "Налог перечисленный"},
                                                          {"НД+", "Долг по налогу (долг)"},
                                                          {"НД-", "Долг по налогу (переплата)"}}}));

namespace {

const ndfl2::TCertRtf10Layout Layout2010 = {
    .Appendix = {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@"},
    .TerritoryLabel = "1.3. ОКАТО ",
    .Okato = true,
    .NumberFromFirst = true};

} // namespace

const ndfl2::TCertRtfWriter PrintWriter = ndfl2::CertRtf10Writer(Layout2010);

const ndfl2::TP050JobEdition CertEditor = [] {
  ndfl2::TP050JobEdition e = ndfl2::OneRateEditorRow();
  e.SignItems = SignItems;
  e.Writer = &PrintWriter;
  e.StatusItems = StatusItems;
  e.NumberHint = "Номер справки о доходах";
  return e;
}();

const ndfl2::TP050Columns ListColumns = ndfl2::P050OneRateColumns(true);

} // namespace incomecert10a
