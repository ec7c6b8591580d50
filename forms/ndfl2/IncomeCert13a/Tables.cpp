#include "forms/ndfl2/IncomeCert13a/Tables.h"

#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/CertRtf10.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/OneRateTables.h"
#include "forms/ndfl2/common/SenderRows.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace incomecert13a {

namespace {

// The 2015 keys the 2013 card does not hold: the signatory group and the barcode font.
const char *const NotHeld[] = {"Ф_П",    "Ф_П1Ф", "Ф_П1И",  "Ф_П1О",  "Ф_П2Ф", "Ф_П2И",
                               "Ф_П2О",  "Ф_ПФ",  "Ф_ПИ",   "Ф_ПО",   "Ф_ПМ",  "Ф_ПН",
                               "Ф_Птип", "Ф_ПЪ",  "Ф_ПИНН", "Ф_ПКПП", "ШКф"};

bool Held(const char *Key) {
  return std::none_of(std::begin(NotHeld), std::end(NotHeld),
                      [Key](const char *K) { return std::string(K) == Key; });
}

ndfl2::TI050Table ParamsTableMake() {
  // Every remembered line item keeps its entry, a blank one too.
  ndfl2::TI050Table t = ndfl2::ParamsTableWith({.BlankLine = ndfl2::TI050BlankLine::Kept},
                                               {{"ПОД", ndfl2::TI050Kind::Text, ""},
                                                {"ПОФ", ndfl2::TI050Kind::Text, ""},
                                                {"ПБФ", ndfl2::TI050Kind::Text, ""},
                                                {"ПБИ", ndfl2::TI050Kind::Text, ""},
                                                {"ПБО", ndfl2::TI050Kind::Text, ""}});
  std::erase_if(t.Params, [](const ndfl2::TI050Param &P) { return !Held(P.Key); });
  std::erase_if(t.Dictionary, [](const auto &Item) { return !Held(Item.first); });
  for (auto &[key, caption] : t.Dictionary)
    if (std::string(key) == "ХЖА")
      caption = "Адрес в стране проживания";
  t.Fallbacks.clear();
  return t;
}

const char *const SignItems[] = {"1 - в соответствии с п.2 ст.230 НК РФ",
                                 "2 - в соответствии с п.5 ст.226 НК РФ"};
const char *const StatusItems[] = {"Резидент", "Нерезидент",
                                   "Нерезидент-высококвалифицированный специалист"};

const char *const NewForm = "\rПриказом ФНС России от 30.10.2015\r№ММВ-7-11/485@\rутверждена новая "
                            "форма\rсправки о доходах физического лица\r(форма 2-НДФЛ)!\r";

} // namespace

const ndfl2::TI050Table ParamsTable = ParamsTableMake();

// No correction number, foreign INN, social deductions, notices or advances on this card; a
// section keeps its property notice, and the residence's address is named as this form names it.
const ndfl2::TP050Dictionary PeopleDictionary = ndfl2::AddressCaptionsAround(
    ndfl2::CardPersonCaptions(),
    ndfl2::CaptionRowsJoin({{{"ЖС", "Страна проживания (код)"},
                             {"ЖА", "Адрес в стране проживания"},
                             {"СтавКол", "Количество ставок"},
                             {"НСк", "Налоговая ставка (код)"},
                             {"НС%", "Налоговая ставка (%)"},
                             {"НС%й", "Налоговая ставка (комментарий)"}},
                            ndfl2::CardLineCaptions(),
                            {{"СИн", "Вычеты (номер уведомления)"},
                             {"СИд", "Вычеты (дата уведомления)"},
                             {"СИфнс", "Вычеты (ФНС уведомления)"},
                             {"СИУс", "Вычеты (сумма стандартных)"},
                             {"СИУи", "Вычеты (сумма имущественных)"},
                             {"СИУп", "Вычеты (сумма прочих)"},
                             {"НИ", "Налог исчисленный"},
                             {"НУ", "Налог удержанный"},
                             {"НП", "Налог перечисленный"},
                             {"НД+", "Долг по налогу (долг)"},
                             {"НД-", "Долг по налогу (переплата)"}}}));

// The 2013 window: the years 2013 and 2014, the certificates' sign and the register number, the
// year edited, the OKTMO, no requisites import, the file dated as given; cleared, the
// organisation leaves a payer of type 0 without the entrepreneur's names.
const ndfl2::TI050JobEdition ParamsWindow = {
    .SignItems = SignItems,
    .SignerItems = {},
    .AgentDocCaption = "",
    .AgentPageCaption = "Рек&визиты плательщика",
    .MoreRows = ndfl2::SenderRows,
    .MoreTextKeys = ndfl2::SenderKeys,
    .MoreCodeKeys = {},
    .Counter = kit::TOrgCounter::Busy,
    .Years = {{.Compare = ndfl2::TI050YearRule::Below,
               .Year = 2013,
               .Text = "\r\"Отчетный год\" не может быть меньше \"2013\"!\r\rДанная форма "
                       "применяется с 01.01.2014!\r",
               .Ask = false,
               .DateYearBelow = 0,
               .DateYearFrom = 0},
              {.Compare = ndfl2::TI050YearRule::Equal,
               .Year = 2013,
               .Text = "\rДанная форма применяется с 01.01.2014!\r",
               .Ask = false,
               .DateYearBelow = 2014,
               .DateYearFrom = 0},
              {.Compare = ndfl2::TI050YearRule::Above,
               .Year = 2014,
               .Text = std::string("\r\"Отчетный год\" не может быть больше \"2014\"!\r") + NewForm,
               .Ask = false,
               .DateYearBelow = 0,
               .DateYearFrom = 0}},
    .OrgINNWrong = ndfl2::OrgINNWrongOlder,
    .PersonINNWrong = ndfl2::PersonINNWrongOlder,
    .INNSumReason = ndfl2::INNSumReasonOlder,
    // A letter is named by its place, the check digit's too.
    .INN10CheckDigitNamed = true,
    .INNTyped = false,
    .AgentLengthInfo = false,
    .KPPDigits = false,
    .KPPZerosAllowed = false,
    .OrgKPPLengthOnly = true,
    .OrgKPPText = ndfl2::OrgKPPTextOlder,
    .MoreChecks = {},
    .SameFillsEmpty = true,
    .FirmTypeAlways = true,
    .FillClearsOtherNames = true,
    .OtherTypeNamesKept = true,
    .Notice = {},
    .FileId = {.Prefix = "NO_NDFL2",
               .Office = TFileIdOffice::Raw,
               .Payer = TFileIdPayer::Raw,
               .Agent = TFileIdAgent::None,
               .Date = TFileIdDate::Ymd},
    .ScanFont = false,
    .Signatory = false,
    .FixedWidth = 592,
    .FixedHeight = 413,
    .DialogBorder = false,
    .MoreUpper = ndfl2::SenderUpper,
    .OpenFillsEmpty = true,
    .CardRules = true,
    .MoreFill = ndfl2::SenderFill,
    .YearFixed = false,
    .RegisterRows = true,
    .Territory = ndfl2::TI050JobEdition::TTerritory::Oktmo,
    .PropertyImport = false,
    .OfficeOne = false,
    .OfficeFNS = false,
    .SenderNamesApart = false,
    .MoreFillOfType = {},
    .MinWidth = 0,
    .MinHeight = 0,
    .FieldHints = false,
    .PageHints = false,
    .FirmHint = nullptr,
    .FirmLogged = false,
    .MoveKeys = ndfl2::MoveKeysOlder,
    .PayerEdits = ndfl2::TI050JobEdition::TPayerEdits::Disabled,
    .ListsYellow = true,
    .PayerTrimsAfterFailure = false,
    .PayerTrimsAtOnce = false,
    .OfficeTrimsAfterFailure = true,
    .FirmGrey = true,
    .RefusalOK = false,
    .UpperFilledToo = true,
};

// The 2013 section: no social deductions and no advance payments, the property notice of the
// tax office at its own keys; its rate letters are its own, none is read as another's.
const ndfl2::TSectionTable SectionTable = {
    .Singles = {{"НС%", ""},
                {"НС%й", ""},
                {"УУ", "0.00"},
                {"СИУс", "0.00"},
                {"СИУи", "0.00"},
                {"СИУп", "0.00"},
                {"УО", "0.00"},
                {"СИн", ""},
                {"СИд", ""},
                {"СИфнс", ""},
                {"НИ", "0"},
                {"НУ", "0"},
                {"НП", "0"},
                {"НД+", "0"},
                {"НД-", "0"}},
    .LineKeys = {"ДВМ", "ДВК", "ДВУ", "ДВк", "ДВу"},
    .NoticeKeys = {"УВЕт", "УВЕф", "УВЕн", "УВЕд"},
    .Removed = ndfl2::SectionKeysRemoved(),
    .OldRateCodes = false,
    .Retired = {"НПв", "НПз", "НПу", "Нфнс"},
};

namespace {

// The notice of the right to property deductions, kept at the section's own keys.
void PropertyNoticeRule(const ndfl2::TSection &S, const ndfl2::TCodeBooks &Books,
                        const std::function<void(int, const std::string &)> &Fix) {
  const std::string sum = ndfl2::NoMonthDedSum(S, Books, "И");
  const char *const keys[] = {"СИн", "СИд", "СИфнс"};
  const auto any = [&](bool Empty) {
    return std::any_of(std::begin(keys), std::end(keys),
                       [&](const char *K) { return S.Value(K).empty() == Empty; });
  };
  if (NumStrIsZero(sum) && any(false))
    Fix(15, "Имущественный вычеты не предоставлялись, нет необходимости указывать реквизиты "
            "уведомления о праве на эти вычеты.");
  if (NumStrNonZero(sum) && any(true))
    Fix(16, "Предоставлялись имущественный вычеты, необходимо указать реквизиты уведомления о "
            "праве на эти вычеты.");
}

} // namespace

// The certificate of the order of 17.11.2010 as amended in 2013, printed without a check.
// An empty list leaves NDFL2.rtf empty.
const ndfl2::TCertRtfWriter PrintWriter =
    ndfl2::CertRtf10Writer(ndfl2::CertRtf10Layout2013, /*EmptyWhenNone=*/true);

// The 2013 lines: its nine rules, the deductions of no month standard, property or other, the
// keys that move on as Tab does, and the editor opening on the line's sum also when it adds.
const ndfl2::TLineRules LineRules = {.Rules = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                     .NoMonthFilter = "СИФ",
                                     .NoMonthItem =
                                         "00 - Нет (для стандартных и имущественных вычетов)",
                                     .MoveKeys = "+`~Ёё",
                                     .GridIncomeStar = false,
                                     .GridSlash = true,
                                     .AddOnSum = true,
                                     .GridHints = false,
                                     .GridButtonHints = false,
                                     .GridSized = false,
                                     .GridNamesGrey = false,
                                     .GridCodesOnly = false,
                                     .EditorHints = false,
                                     // The memo names both codes, an empty one too.
                                     .MemoBothCodes = true,
                                     .TabsShort = false,
                                     .EditorSized = true,
                                     .GridFocusOnChoice = false,
                                     .GridLastLine = false,
                                     .GridOnScreen = true,
                                     .EditorOnScreen = false};

// The section window of the 2013 form: no social deductions and no advance payments, the
// property notice's fields, the debt and the overpayment only derived.
const ndfl2::TStavkaRow SectionRow = {
    .Omitted = {"СИУц", "НА"},
    .NoticeFields = true,
    .SystemRates = false,
    .PastTaxes = false,
    .Captions = {{"Free", "Сумма дохода без примененных вычетов"},
                 {"НД+", "Долг за налогоплательщиком (+)"},
                 {"НД-", "Налог, излишне удержанный налоговым агентом (-)"},
                 {"СИфнс", "Номер (код) ИФНС"}},
    .Order = {"УУ", "СИУс", "СИУи", "СИУп", "УО", "Free", "НИ", "НУ", "НП", "НД+", "НД-"},
    .BalanceDerived = true,
    .SumHints = true,
    .MoveKeys = "+`~Ёё",
    .PageHints = {},
    // A window of sections, no card of one rate.
    .TaxesBoxed = false,
    .NoteMemos = false,
    .NoticeUpper = true,
    .RateUpper = true,
    .BarredStarStays = true,
    .BarredReadOnly = true,
    .HeadJumps = false,
    .DebtsGrey = true};

const ndfl2::TP050JobEdition CertEditor = {
    .SignItems = SignItems,
    .Sections = &SectionTable,
    .AddressShown = true,
    .ResidenceShown = true,
    .CorrectionCut = false,
    .CorrectionRules = {},
    .PersonRules = {ndfl2::CertAddressRule, ndfl2::CertResidenceRule},
    .WithheldSigns = "1",
    // A number another certificate holds is refused here too, under a code of its own: two
    // certificates of one number make a file the tax office refuses (a fault mended).
    .ErrorFocus = ndfl2::CertErrorFocus(
        {{3, ndfl2::TCertPage::Sections}, {4, ndfl2::TCertPage::Main, "EditNumber"}}),
    .WarningFocus = ndfl2::CertWarningFocus({{8, ndfl2::TCertPage::Main, "ButtonAOtherCountry"},
                                             {9, ndfl2::TCertPage::Main, "EditAOther"},
                                             {19, ndfl2::TCertPage::Main, "ButtonARus"}}),
    .Print = nullptr,
    .Writer = &PrintWriter,
    .PrintChecks = false,
    .PrintShown = true,
    .PrintNameWrap = 40,
    .BottomPanel = true,
    .StatusItems = StatusItems,
    .StatusByNumber = true,
    .Correction = false,
    .ForeignINN = false,
    .LineRules = &LineRules,
    .Recount = &ndfl2::Recount2013,
    .Stavka = &SectionRow,
    .Check = {.ErrorLead = "  ? ",
              .FixLead = "  - ",
              .NoteLead = "  - ",
              .NumberRequired = false,
              // Two certificates of one number make a file the tax office refuses, and the
              // check would let it be filed as sound (a fault mended): the number another
              // certificate holds is an error; renumbering sets the numbers anew.
              .NumberUnique = true,
              .NumberTaken = 4,
              .RateMissing = 3,
              .IncomeCodeMissing = 10,
              .Structure = false,
              .Compare = NumStrCompare,
              .TaxableWhole = false,
              .NoticeList = false,
              .CountryMissing = "Не указана страна проживания",
              .AddressOtherMissing = "Не указан адрес в стране проживания",
              .BoxWidth = 0,
              .BoxHeight = 0,
              .IncomeBelowDeductions = true,
              .TotalsStart = "",
              .IncomeCodeRequired = true},
    .NoticeRule = PropertyNoticeRule,
    .OneRate = false,
    .OneRatePages = false,
    .SectionsClearedOneBeyond = true,
    .Numbers = nullptr,
    .SignOwn = false,
    .SignBoxNamesEachTrimmed = false,
    .Transfers = false,
    .Sex = false,
    .SexHidden = false,
    .CardCheck = {},
    .NamesUpper = true,
    .INNLabelLength = false,
    .TabNumber = true,
    .SystemCodes = false,
    .DbfCodes = false,
    .Hints = ndfl2::CertEditorHints({
        {"EditName", "Фамилия физического лица"},
        {"EditName1", "Имя физического лица"},
        {"EditName2", "Отчество физического лица"},
        {"EditINN", "ИНН физического лица"},
        {"EditDateBorn", "Дата рождения физического лица"},
        {"ButtonDoc", "Выбор документа физического лица из справочника документов"},
        {"EditDoc", "Документ физического лица"},
        {"EditDocNum", "Серия и номер документа физического лица"},
        {"ButtonCitizen", "Выбор гражданства физического лица из справочника стран"},
        {"EditCitizen", "Страна, гражданином которой является физическое лицо"},
        {"ButtonARus", "Адрес физического лица в России"},
        {"EditARus", "Адрес физического лица в России"},
        {"ButtonAOtherCountry", "Страна проживания физического лица"},
        {"EditAOtherCountry", "Страна проживания физического лица"},
        {"EditAOther", "Адрес физического лица в стране проживания"},
    }),
    .MainUpper = true,
    .MainTabsShort = true,
    .MainLoadTop = false,
    .INNOtherTabLast = false,
    .CorrectionRemark = nullptr,
    .ResidenceCaption = "Адрес про&жив.",
    .ResidenceUpper = true,
    .MainTypedUpper = false,
    .CitizenToAddress = true,
    .Size = ndfl2::CertWindowSize,
    .MinSize = ndfl2::CertWindowMinSize,
    .SizedToPages = false,
    .NumberHint = nullptr,
    .MoveKeys = "+~`Ёё",
    .StatusYellow = false,
    .ImportBornShownKept = false,
    .SectionTotalsShown = true,
};

namespace {

ndfl2::TP050Columns ListColumnsMake() {
  using C = ndfl2::TP050Col;
  ndfl2::TP050Columns columns = ndfl2::P050ColumnsPick(
      ndfl2::P050FamilyColumns(),
      {C::State, C::Number, C::Surname, C::Name, C::Patronymic, C::Born, C::INN, C::Document,
       C::Rate, C::Income, C::Taxable, C::Computed, C::Withheld, C::Debt, C::TN, C::End});
  // No advances on this form: the difference of computed and withheld, without a picture.
  for (ndfl2::TP050Column &c : columns)
    if (c.Id == C::Debt)
      c = {C::Debt,
           ndfl2::P050Weighted(10, "+/-", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
           [](TLxBase &Record, int32_t Rate) {
             return NumStrSub(Record.FieldGet(ndfl2::SectionKey(Rate, "НИ"), ""),
                              Record.FieldGet(ndfl2::SectionKey(Rate, "НУ"), ""));
           }};
  return columns;
}

} // namespace

const ndfl2::TP050Columns ListColumns = ListColumnsMake();

// The registers name the order of 2011 without its amendment in the note; the sums sheet names
// the sender and is signed as the register.
const ndfl2::TReestrRow Reestr = {
    .MenuCaption = "Реестр к файлу для ФНС (по приказу от 16.09.2011 №ММВ-7-3/576@ [изменения: "
                   "приказ от 08.12.2014 №ММВ-7-11/617@])",
    .MenuHint = "Реестр к файлу для ФНС (по приказу от 16.09.2011 №ММВ-7-3/576@)",
    .SumsHint = "Реестр к файлу для ФНС (по приказу от 16.09.2011 №ММВ-7-3/576@)",
    .Annex = {"Приложение № 1", "к Порядку предоставления в налоговые органы",
              "сведений о доходах физических лиц и", "сообщений о невозможности удержания",
              "налога и сумме налога на доходы физических лиц,",
              "утвержденному приказом ФНС России", "от 16.09.2011 №ММВ-7-3/576@"},
    .Sender = true,
    .SumsSignatures = true,
    .Okato = false,
    .TotalEmpty = false,
    .AgentSignature = "Подпись налогового агента ",
    .SumsTaken = "Дата принятия в налоговый орган ",
    .SumsOfficial = "Подпись работника налогового органа ",
    .SealGap = 2,
    .YearBold = true,
    .SumsFileStem = true,
    .TemplateMarks = false};

// The 2013 form's rates: a rate text by its integer alone, its own letters for the
// non-residents.
const ndfl2::TImpRate Rates13[6] = {
    {true, 9, false, "Д", "9%"},    {true, 13, false, "П", "13%"},  {true, 35, false, "В", "35%"},
    {false, 13, false, "п", "13%"}, {false, 15, false, "д", "15%"}, {false, 30, false, "Б", "30%"},
};

namespace {

const ndfl2::TImpEdition &ImportOf(int32_t) { return Import13; }

} // namespace

const ndfl2::TImpEdition Import13 = {
    .WindowName = "FormImpNew",
    .Module = "PayTotals08a.dll",
    .Kind = ndfl2::TImpEdition::TKind::PayTotals08a,
    .Warning = "",
    .Dividends = false,
    .UnknownByNoIncomeLoad = true,
    .ZeroSkipped = false,
    .ChildCodes = true,
    .ChildRows = ndfl2::TChildCodeRows::Children,
    .Rates = Rates13,
    .Ndfl2Set = true,
    .ChildQuestion = false,
    .EachRate = false,
    .OwnNumbers = false,
    .RatesRequired = false,
    // The protocol closes with the outcome between its rules.
    .CountsShown = false,
    .CalculatedByLowByte = true,
};

const ndfl2::TImportRun ImportCommand = ndfl2::ImportRunNew(ImportOf, ndfl2::PickerSotrin, {});

// The tax cards: the child deductions' question and the 2013 codes, one certificate with every
// rate letter under the numbers from the parameters' first, the parameters' sign, the second
// child's month not due left empty under 111.
const ndfl2::TTaxCardEdition TaxCard13 = {.ChildCodes = true,
                                          .EachRate = false,
                                          .SignSet = true,
                                          .NotDueZero = false,
                                          .OwnNumbers = false,
                                          .SumsCut = false,
                                          .DeductionsLogged = true,
                                          .Picker = ndfl2::PickerSotrin,
                                          .Notice = {}};

} // namespace incomecert13a
