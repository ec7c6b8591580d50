#include "forms/ndfl2/IncomeCert10a/Tables.h"

#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/CertRtf10.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/OneRateTables.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/SenderRows.h"
#include "forms/ndfl2/common/SingleRate.h"
#include "framework/storage/LxBase.h"

namespace incomecert10a {

namespace {

const char *const SignItems[] = {"1 - в соответствии с п.2 ст.230 НК РФ",
                                 "2 - в соответствии с п.5 ст.226 НК РФ"};
const char *const StatusItems[] = {"Резидент", "Нерезидент",
                                   "Нерезидент-высококвалифицированный специалист"};

} // namespace

// The 2010 lines and grid; the months taken from the grid leave the list's last line selected.
const ndfl2::TLineRules LineRules = ndfl2::LineRules2010Of(/*GridLastLine=*/true);

// A document of the 2006 form turned into this one has its one office for both: the kind change
// keeps the values both forms store, and the 2006 card holds the office under "ФНС" alone, which
// read as empty codes would be lost (a lost-value mend).
const ndfl2::TI050Table ParamsTable = [] {
  // A blank remembered line item keeps its entry, as every other item does.
  ndfl2::TI050Table t =
      ndfl2::OneRateParamsTable(ndfl2::Form2010, {.BlankLine = ndfl2::TI050BlankLine::Kept});
  t.Fallbacks = {{{"FNSA", "FNSK"}, {"ФНС", "ФНС"}}};
  return t;
}();

// The 2010 window: the tax agent's sender, one name, filled from the organisation's card; cleared,
// the organisation leaves a payer of type 0 without the entrepreneur's names; the organisation
// button's hint is a bare dash.
const ndfl2::TI050JobEdition ParamsWindow = {
    .SignItems = {},
    .SignerItems = {},
    .AgentDocCaption = "",
    .AgentPageCaption = "Рек&визиты плательщика",
    .MoreRows = ndfl2::SenderRows,
    .MoreTextKeys = ndfl2::SenderKeys,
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
               .Date = TFileIdDate::YmdOr20010101},
    .ScanFont = false,
    .Signatory = false,
    .FixedWidth = 592,
    .FixedHeight = 413,
    .DialogBorder = true,
    .MoreUpper = ndfl2::SenderUpper,
    .OpenFillsEmpty = true,
    .CardRules = true,
    .MoreFill = ndfl2::SenderFill,
    .YearFixed = true,
    .RegisterRows = false,
    .Territory = ndfl2::TI050JobEdition::TTerritory::Okato,
    .PropertyImport = true,
    .OfficeOne = false,
    .OfficeFNS = false,
    .SenderNamesApart = false,
    .MoreFillOfType = {},
    .MinWidth = 0,
    .MinHeight = 0,
    .FieldHints = true,
    .PageHints = true,
    .FirmHint = "-",
    .FirmLogged = true,
    .MoveKeys = ndfl2::MoveKeysOlder,
    .PayerEdits = ndfl2::TI050JobEdition::TPayerEdits::Disabled,
    .ListsYellow = false,
    .PayerTrimsAfterFailure = false,
    // The payer's step trims its fields before its first test; nothing after a failure.
    .PayerTrimsAtOnce = true,
    .OfficeTrimsAfterFailure = false,
    .FirmGrey = true,
    .RefusalOK = false,
    // The upper-case edits hold capitals, a text filled in from the card, the document or
    // Property.dbf as well as a typed one, and so keep them.
    .UpperFilledToo = true,
};

// The card of one rate: no rate remark, no notifications, no count of sections.
const ndfl2::TP050Dictionary PeopleDictionary = ndfl2::OneRatePeopleDictionary(ndfl2::Form2010);

namespace {

const ndfl2::TCertRtf10Layout Layout2010 = {
    .Appendix = {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@"},
    .TerritoryLabel = "1.3. ОКАТО ",
    .Okato = true,
    .NumberFromFirst = true,
    .FirstOrder = true,
    .DeductionsEveryRate = true,
    .WithheldEverySign = true,
    .LinesAsStored = true};

} // namespace

const ndfl2::TCertRtfWriter PrintWriter =
    ndfl2::CertRtf10Writer(Layout2010, /*EmptyWhenNone=*/false);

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
    .PrintNameWrap = 40,
    .BottomPanel = false,
    .StatusItems = StatusItems,
    .StatusByNumber = true,
    .Correction = false,
    .ForeignINN = false,
    .LineRules = &LineRules,
    .Recount = &ndfl2::Recount2013,
    .Stavka = &ndfl2::Stavka2013,
    // Findings led "  ? " and "  - "; the number is neither required nor compared with the
    // other certificates'.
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
              .IncomeCodeRequired = true},
    .NoticeRule = {},
    .OneRate = true,
    .OneRatePages = true,
    // One rate at the keys themselves: no numbered groups.
    .SectionsClearedOneBeyond = false,
    .Numbers = nullptr,
    .SignOwn = true,
    // Each certificate keeps its own sign: no box ever corrects it.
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
    .Hints = ndfl2::CertEditorHintsOld(
        {{"TabSheetMain", "Основные данные физического лица"},
         {"EditTN", "Номер карточки физического лица (определяется при \"Импорте\")"}}),
    .MainUpper = false,
    // The personnel number and the remembered main data are out of the tab order.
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
    .SizedToPages = true,
    .NumberHint = "Номер справки о доходах",
    .MoveKeys = "+`~Ёё",
    .StatusYellow = false,
    .ImportBornShownKept = false,
    .SectionTotalsShown = false,
};

const ndfl2::TP050Columns ListColumns = ndfl2::P050OneRateColumns(true);

} // namespace incomecert10a
