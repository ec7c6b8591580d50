#include "forms/ndfl2/IncomeCert05a/Tables.h"

#include "forms/ndfl2/IncomeCert05a/Check.h"
#include "forms/ndfl2/IncomeCert05a/Print.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/OneRateTables.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/SingleRate.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace incomecert05a {

namespace {

// The sender's and the chief accountant's names, one field each, on the payer's page.
const std::vector<TLxFieldRow> MoreRows = ndfl2::SenderBookRows(6, false);

const char *const StatusItems[] = {"Резидент", "Нерезидент"};
// The certificates of the 2005 form carry no sign: the agent withheld the tax.
const char *const SignItems[] = {"1"};

} // namespace

// A blank remembered line item keeps its entry, as every other item does.
const ndfl2::TI050Table ParamsTable =
    ndfl2::OneRateParamsTable(ndfl2::Form2005, {.BlankLine = ndfl2::TI050BlankLine::Kept});

// The 2005 window: one tax office with the report format, no territory code, saved as it is; no
// organisation bar, so the INN is typed, and the INN and KPP of digits are counted; its client
// 592 x 353.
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
    .INNTyped = true,
    .AgentLengthInfo = true,
    .KPPDigits = true,
    .KPPZerosAllowed = false,
    .OrgKPPLengthOnly = true,
    .OrgKPPText = ndfl2::OrgKPPTextOlder,
    .MoreChecks = {},
    .SameFillsEmpty = false,
    .FirmTypeAlways = false,
    .FillClearsOtherNames = false,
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
    .FixedHeight = 353,
    .DialogBorder = false,
    .MoreUpper = ndfl2::SenderBookUpper,
    .OpenFillsEmpty = false,
    .CardRules = false,
    .MoreFill = {},
    .YearFixed = true,
    .RegisterRows = false,
    .Territory = ndfl2::TI050JobEdition::TTerritory::None,
    .PropertyImport = true,
    .OfficeOne = true,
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
    .ListsYellow = false,
    .PayerTrimsAfterFailure = false,
    .PayerTrimsAtOnce = false,
    .OfficeTrimsAfterFailure = false,
    .FirmGrey = false,
    .RefusalOK = false,
    // Names filled in from the stored card or Property.dbf are kept in capitals, as typed ones.
    .UpperFilledToo = true,
};

// The card of one person at one rate, with the tax transfers to the budget.
const ndfl2::TP050Dictionary PeopleDictionary = ndfl2::OneRatePeopleDictionary(ndfl2::Form2005);

// Its own check replaces the family's list of findings; the section window's row gives the
// pages the rates of the System folder, the past years' taxes and the values the form lacks.
const ndfl2::TP050JobEdition CertEditor = {
    .SignItems = SignItems,
    .Sections = &ndfl2::OneRateTable,
    .AddressShown = true,
    .ResidenceShown = true,
    .CorrectionCut = false,
    .CorrectionRules = {},
    .PersonRules = {},
    .WithheldSigns = "1",
    .ErrorFocus = {},
    .WarningFocus = {},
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
    .LineRules = &ndfl2::LineRules2010,
    .Recount = &ndfl2::Recount2013,
    .Stavka = &ndfl2::Stavka2005,
    // The form's own check (CardCheck) words its findings; the family's list is not run.
    .Check = {.ErrorLead = "  Ошибка! ",
              .FixLead = "  Исправить! ",
              .NoteLead = "  Сообщение. ",
              .NumberRequired = true,
              .NumberUnique = true,
              .NumberTaken = 3,
              .RateMissing = 10,
              .IncomeCodeMissing = 11,
              .Structure = true,
              .Compare = NumStrCompareSigned,
              .TaxableWhole = true,
              .NoticeList = true,
              .CountryMissing = "Не указана \"Страна проживания\"",
              .AddressOtherMissing = "Не указан \"Адрес вне России\"",
              .BoxWidth = 640,
              .BoxHeight = 400,
              .IncomeBelowDeductions = true,
              .TotalsStart = "0.00",
              .IncomeCodeRequired = true},
    .NoticeRule = {},
    .OneRate = true,
    .OneRatePages = true,
    // One rate at the keys themselves: no numbered groups.
    .SectionsClearedOneBeyond = false,
    .Numbers = &NumRulesHalfUpSigned,
    .SignOwn = true,
    .SignBoxNamesEachTrimmed = false,
    .Transfers = true,
    .Sex = true,
    .SexHidden = false,
    .CardCheck = CardCheck,
    .NamesUpper = true,
    .INNLabelLength = true,
    .TabNumber = false,
    .SystemCodes = true,
    .DbfCodes = false,
    .Hints = ndfl2::CertEditorHintsOld(
        {{"TabSheetMain", "Основные данные физического лица"},
         {"BitBtnMainLoad", "Восстановить ранее запомненные основные сведения"},
         {"BitBtnMainSave", "Запомнить основные сведения для последующего восстановления"},
         {"BitBtnBTLoad", "Восстановить ранее запомненные перечисления"}}),
    .MainUpper = false,
    // The remembered main data are out of the tab order.
    .MainTabsShort = true,
    .MainLoadTop = false,
    .INNOtherTabLast = false,
    .CorrectionRemark = nullptr,
    .ResidenceCaption = "Адрес про&жив.",
    .ResidenceUpper = false,
    .MainTypedUpper = false,
    .CitizenToAddress = true,
    .Size = ndfl2::CertWindowSize,
    .MinSize = ndfl2::CertWindowMinSize,
    // 520 x 480 as the form has it, grown to what the pages need: at 480 high the main page's
    // fifteen rows would overlap (its window opens 532 high).
    .SizedToPages = true,
    .NumberHint = "Номер карточки физического лица",
    .MoveKeys = "+`~Ёё",
    .StatusYellow = false,
    // People.dbf gives the birth date as shown, kept as it stands; a dBase date field's
    // YYYYMMDD is shown as its date, since taken unchanged the card would drop it (a lost
    // birth date).
    .ImportBornShownKept = true,
    .SectionTotalsShown = false,
};

namespace {

ndfl2::TP050Columns ListColumnsMake() {
  using C = ndfl2::TP050Col;
  const ndfl2::TP050Columns &family = ndfl2::P050FamilyColumns();
  const auto of = [&family](C Id) { return ndfl2::P050ColumnsPick(family, {Id}).front(); };
  ndfl2::TP050Column number = of(C::Number), surname = of(C::Surname), name = of(C::Name),
                     patronymic = of(C::Patronymic), born = of(C::Born), inn = of(C::INN);
  surname.Column.Width = 25;
  name.Column.Width = 20;
  // Four digits wide; the number to the INN cycle through ascending, descending and none, the
  // list at first by surname alone.
  number.Column.Caption = " 0000 ";
  number.Column.SortOrder = TLxSortOrder::None;
  for (ndfl2::TP050Column *c : {&number, &surname, &name, &patronymic, &born, &inn})
    c->Column.SortMode = TLxSortMode::Cycle;
  // The card keeps the sex as 1 for a man; anything else is a woman.
  ndfl2::TP050Column sex = {C::Sex,
                            // Sorted by it, its heading shows the arrows as every other's.
                            {.WidthKind = TLxWidthKind::Caption,
                             .Caption = " Пол ",
                             .SortMode = TLxSortMode::Cycle,
                             .ImageAsc = ndfl2::p5Asc,
                             .ImageDesc = ndfl2::p5Desc,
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
  return {of(C::State), number,          surname, name,     patronymic, sex,       born,
          inn,          of(C::Document), rate,    computed, withheld,   of(C::End)};
}

} // namespace

const ndfl2::TP050Columns ListColumns = ListColumnsMake();

namespace {

// The commands keep the captions of the form; only the imports and the file have hints.
const char *const ImportHint = "Импорт данных из пакета программ \"Мирван\"";
const ndfl2::TP050FormText ListTextRows[] = {
    {"MenuFileOK", "Да", nullptr},
    {"ToolButtonOK", "Да", nullptr},
    {"MenuFileFile", "Сведения", nullptr},
    {"ToolButtonFile", "Сведения", nullptr},
    {"MenuFileCancel", "Выход", nullptr},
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
    {"MenuEditImport", "Импорт данных", ImportHint},
    {"ToolButtonImport", "Импорт данных", ImportHint},
    // Of the buttons only the import and the file carry a hint.
    {"BitBtnImport", nullptr, ImportHint},
};

} // namespace

const std::span<const ndfl2::TP050FormText> ListTexts = ListTextRows;

} // namespace incomecert05a
