#include "forms/ndfl2/IncomeCert06a/Tables.h"

#include "forms/ndfl2/IncomeCert06a/Print.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/OneRateTables.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/SingleRate.h"
#include "framework/modules/DllOrgs08a.h"

namespace incomecert06a {

namespace {

// The sender's position and three names, then the chief accountant's, on the payer's page
// below the OKATO.
const std::vector<TLxFieldRow> MoreRows = ndfl2::SenderBookRows(7, true);

// The sender from the organisation's card; the chief accountant an organisation's own, an
// entrepreneur's the sender, a card of another type's left as it is.
void SenderBookFill(TDllOrgs08a &Orgs, const std::string &Code, int32_t Type,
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
  const char *const senderEdits[] = {"EditSenderName", "EditSenderName1", "EditSenderName2"};
  const char *const bookEdits[] = {"EditBookName", "EditBookName1", "EditBookName2"};
  Put("EditSenderJob", get(&TDllOrgs08a::FindSenderJobOfCard));
  for (size_t i = 0; i < 3; ++i) {
    Put(senderEdits[i], get(sender[i]));
    if (Type == 0 || Type == 1)
      Put(bookEdits[i], get(Type == 1 ? sender[i] : book[i]));
  }
}

const char *const StatusItems[] = {"Резидент", "Нерезидент"};
// The certificates of the 2006 form carry no sign: the agent withheld the tax.
const char *const SignItems[] = {"1"};

// The 2010 lines and grid, every field of them reached by Tab.
const ndfl2::TLineRules LineRules = {
    .Rules = {0, 6, 7, 8, 9, 10, 11, 12},
    .NoMonthFilter = "СИ9",
    .NoMonthItem = "00 - Нет (для стандартных и имущественных вычетов)",
    .MoveKeys = "+`~Ёё",
    .GridIncomeStar = true,
    .GridSlash = false,
    .AddOnSum = true,
    .GridHints = true,
    // The functions and the remembered values have no hints on this form.
    .GridButtonHints = false,
    .GridSized = true,
    .GridNamesGrey = true,
    .GridCodesOnly = true,
    .EditorHints = true,
    .MemoBothCodes = true,
    .TabsShort = false,
    // Its Parts give the line editor no size.
    .EditorSized = false,
    .GridFocusOnChoice = true,
    .GridLastLine = false,
    // Its grid opens on the screen's middle, not over the editor.
    .GridOnScreen = true,
    .EditorOnScreen = false};

// The card's pages of one rate: no other deductions and no tax transferred, the rates of
// IncomTax.mod and the past years' taxes on the taxes page, in a group box; the hints of the
// lines page; the card's own move keys, its captions as the pages give them; no hints on the
// sums.
const ndfl2::TStavkaRow StavkaRow = {
    .Omitted = {"СИУц", "НА", "СИУп", "НП"},
    .NoticeFields = true,
    .SystemRates = true,
    .PastTaxes = true,
    .Captions = {},
    .Order = {},
    .BalanceDerived = false,
    .SumHints = false,
    .MoveKeys = "+`~Ёё",
    .PageHints = {{"EditPDTax", "Ставка налога (в %)"}, {"PanelPD", "Доходы и вычеты по видам"}},
    .TaxesBoxed = true,
    .NoteMemos = false,
    .NoticeUpper = false,
    .RateUpper = false,
    .BarredStarStays = false,
    .BarredReadOnly = false,
    .HeadJumps = true,
    // The debts are read-only, not grey as the computed taxes are.
    .DebtsGrey = false};

} // namespace

// A document the 2010 form kept names its office as the one it is registered with.
const ndfl2::TI050Table ParamsTable = [] {
  // A blank remembered line item keeps its entry, as every other item does.
  ndfl2::TI050Table t =
      ndfl2::OneRateParamsTable(ndfl2::Form2006, {.BlankLine = ndfl2::TI050BlankLine::Kept});
  t.Fallbacks = {{{"ФНС"}, {"FNSK"}}};
  return t;
}();

// The 2006 window: one tax office on the first page beside the organisation bar; the requisites
// import fills each name in its own field; every fill from the card empties the other payer
// type's names, and clearing the organisation, with no card to read, makes the payer an
// organisation and empties the entrepreneur's names.
const ndfl2::TI050JobEdition ParamsWindow = {
    .SignItems = {},
    .SignerItems = {},
    .AgentDocCaption = "",
    .AgentPageCaption = "Рек&визиты плательщика",
    .MoreRows = MoreRows,
    .MoreTextKeys = ndfl2::SenderBookKeys,
    .MoreCodeKeys = {},
    .Counter = kit::TOrgCounter::Busy,
    .Years = {},
    .OrgINNWrong = ndfl2::OrgINNWrongOlder,
    .PersonINNWrong = ndfl2::PersonINNWrongOlder,
    .INNSumReason = ndfl2::INNSumReasonOlder,
    // A letter is named by its place, the check digit's too.
    .INN10CheckDigitNamed = true,
    .INNTyped = false,
    .AgentLengthInfo = false,
    .KPPDigits = false,
    // Its KPP note takes a KPP beginning with "00" as right and names a fault in the INN
    // check's words.
    .KPPZerosAllowed = true,
    .OrgKPPLengthOnly = true,
    .OrgKPPText = ndfl2::OrgKPPTextOlder,
    .MoreChecks = {},
    .SameFillsEmpty = true,
    .FirmTypeAlways = true,
    .FillClearsOtherNames = true,
    .OtherTypeNamesKept = true,
    .Notice = {},
    .FileId = {.Prefix = "ДОХОД_2НДФЛ",
               .Office = TFileIdOffice::Raw,
               .Payer = TFileIdPayer::Raw,
               .Agent = TFileIdAgent::None,
               .Date = TFileIdDate::YmdOr20010101},
    .ScanFont = false,
    .Signatory = false,
    .FixedWidth = 592,
    .FixedHeight = 413,
    .DialogBorder = false,
    .MoreUpper = ndfl2::SenderBookUpper,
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
    .MinWidth = 0,
    .MinHeight = 0,
    .FieldHints = true,
    .PageHints = false,
    .FirmHint = nullptr,
    .FirmLogged = true,
    .MoveKeys = ndfl2::MoveKeysOlder,
    .PayerEdits = ndfl2::TI050JobEdition::TPayerEdits::Disabled,
    .ListsYellow = false,
    .PayerTrimsAfterFailure = false,
    .PayerTrimsAtOnce = false,
    .OfficeTrimsAfterFailure = false,
    .FirmGrey = false,
    .RefusalOK = true,
    .UpperFilledToo = true,
};

// The card of one person at one rate, with the taxes of past years' income.
const ndfl2::TP050Dictionary PeopleDictionary = ndfl2::OneRatePeopleDictionary(ndfl2::Form2006);

// The sex kept but not shown, no personnel number, the document kind and countries through the
// DBF access module; no other deductions, the rates of IncomTax.mod and the past years' taxes on
// the taxes page.
const ndfl2::TP050JobEdition CertEditor = {
    .SignItems = SignItems,
    .Sections = &ndfl2::OneRateTable,
    .AddressShown = true,
    .ResidenceShown = true,
    .CorrectionCut = false,
    .CorrectionRules = {},
    .PersonRules = {ndfl2::CertAddressRule, ndfl2::CertResidenceRule},
    .WithheldSigns = "1",
    .ErrorFocus = ndfl2::CertErrorFocus({{3, ndfl2::TCertPage::Sections}}),
    .WarningFocus = ndfl2::CertWarningFocus({{8, ndfl2::TCertPage::Main, "ButtonAOtherCountry"},
                                             {9, ndfl2::TCertPage::Main, "EditAOther"},
                                             {19, ndfl2::TCertPage::Main, "ButtonARus"}}),
    .Print = nullptr,
    .Writer = &PrintWriter,
    .PrintChecks = false,
    .PrintShown = true,
    // The failure box names the file whole.
    .PrintNameWrap = 0,
    .BottomPanel = false,
    .StatusItems = StatusItems,
    .StatusByNumber = true,
    .Correction = false,
    .ForeignINN = false,
    .LineRules = &LineRules,
    .Recount = &ndfl2::Recount2013,
    .Stavka = &StavkaRow,
    // Findings led "  ? " and "  - "; the number is neither required nor compared with the
    // other certificates'; a month's line of a deduction alone is no finding of its own.
    .Check = {.ErrorLead = "  ? ",
              .FixLead = "  - ",
              .NoteLead = "  - ",
              .NumberRequired = false,
              .NumberUnique = false,
              .NumberTaken = 3,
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
              .IncomeBelowDeductions = false,
              .TotalsStart = "0.00",
              .IncomeCodeRequired = false},
    .NoticeRule = {},
    .OneRate = true,
    .OneRatePages = true,
    // One rate at the keys themselves: no numbered groups.
    .SectionsClearedOneBeyond = false,
    .Numbers = nullptr,
    .SignOwn = true,
    .SignBoxNamesEachTrimmed = false,
    .Transfers = false,
    .Sex = true,
    .SexHidden = true,
    .CardCheck = {},
    .NamesUpper = true,
    .INNLabelLength = false,
    .TabNumber = false,
    .SystemCodes = false,
    .DbfCodes = true,
    .Hints = ndfl2::CertEditorHintsOld({}),
    .MainUpper = false,
    .MainTabsShort = false,
    .MainLoadTop = false,
    .INNOtherTabLast = false,
    .CorrectionRemark = nullptr,
    .ResidenceCaption = "Адрес про&жив.",
    .ResidenceUpper = true,
    // Every edit of the main page turns what is typed into capitals.
    .MainTypedUpper = true,
    .CitizenToAddress = true,
    .Size = ndfl2::CertWindowSize,
    .MinSize = ndfl2::CertWindowMinSize,
    .SizedToPages = true,
    .NumberHint = nullptr,
    .MoveKeys = "+`~Ёё",
    .StatusYellow = false,
    .ImportBornShownKept = false,
    .SectionTotalsShown = false,
};

// No personnel number: fourteen columns.
const ndfl2::TP050Columns ListColumns = ndfl2::P050OneRateColumns(false);

namespace {

const ndfl2::TP050FormText ListTextRows[] = {
    {"MenuFileOK", "Да", "Выбрать карточку"},
    {"ToolButtonOK", "Да", nullptr},
    {"MenuFileFile", "Сведения", "Формирование файла сведений"},
    {"ToolButtonFile", "Сведения", nullptr},
    {"MenuFileCancel", "Выход", "Закрыть отчет"},
    {"ToolButtonCancel", "Выход", nullptr},
    {"MenuEditAdd", "Добавить карточку", nullptr},
    {"MenuEditEdit", "Исправить карточку", nullptr},
    {"MenuEditDel", "Удалить карточку", nullptr},
    {"MenuEditUnlock", "Разблокировать карточку", nullptr},
    {"ToolButtonAdd", "Добавить карточку", nullptr},
    {"ToolButtonEdit", "Исправить карточку", nullptr},
    {"ToolButtonDel", "Удалить карточку", nullptr},
    {"ToolButtonUnlock", "Разблокировать карточку", nullptr},
    {"PopupMenuAdd", "Добавить", nullptr},
    {"PopupMenuEdit", "Исправить", nullptr},
    {"PopupMenuDel", "Удалить", nullptr},
    {"MenuEditImport", "Импорт данных", "Импорт данных из пакета программ \"Мирван\""},
    {"ToolButtonImport", "Импорт данных", nullptr},
    {"MenuEditImpRur", "Импорт данных (Новый)", nullptr},
    {"ToolButtonImpRur", "Импорт данных (Новый)", nullptr},
    {"BitBtnUnlock", nullptr, "Разрешить доступ к карточке"},
    {"PanelEdit", nullptr, "Кнопки правки карточек"},
    {"PanelMain", nullptr, "Список карточек"},
    {"PanelResult", nullptr, "Кнопки завершения"},
};

} // namespace

const std::span<const ndfl2::TP050FormText> ListTexts = ListTextRows;

} // namespace incomecert06a
