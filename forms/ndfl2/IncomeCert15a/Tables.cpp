/*
 * Describes the 2015 form to the family's shared windows as constant tables; the only logic here
 * is the choice of an import by year. The parameters' window, the certificate editor and the
 * import each read their own table, and the editor's table leads on to the print layout.
 * TFormP050File hands the same editor table to its base class, so a change to it concerns the
 * file's build as well as the editing. The tables refer to one another and to the family's by
 * address, so they must stay objects of static lifetime.
 */
#include "forms/ndfl2/IncomeCert15a/Tables.h"

#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/LineRules.h"

namespace incomecert15a {

using ndfl2::TCertPage;

// The 2015 parameters are the family's: the 2017 form's reorganisation is not among them. Every
// remembered line item keeps its entry, a blank one too.
const ndfl2::TI050Table ParamsTable =
    ndfl2::ParamsTableWith({.BlankLine = ndfl2::TI050BlankLine::Kept}, {});

namespace {

// Shared by the parameters' window and the certificate editor, so a change of wording shows in
// both.
const char *const SignItems[] = {"1 - представляется в соответствии с п.2 ст.230 НК РФ",
                                 "2 - представляется в соответствии с п.5 ст.226 НК РФ"};
const char *const SignerItems[] = {"1 - Налоговый агент", "2 - Уполномоченный представитель"};
// Common middle of the two messages about 2017 below. It is a plain character pointer, so the text
// joined in front of it must be a std::string for the + to compile. It ends with one line break;
// the message for 2017 itself starts its last part with another, which makes the blank line
// between them.
const char *const NewForm = "\rНачиная с отчетности за 2017 год\rприменяется НОВАЯ форма "
                            "отчетности!\r\rПриказ ФНС России\rот 17.01.2018 №ММВ-7-11/19@.\r";

} // namespace

// The three entries of Years bound the report's year. 2014 meets the Below rule and 2018 the Above
// rule, both with Ask off; 2015 and 2016 meet none; 2017 meets only the Equal rule, the one with
// Ask set, whose text says that the report may still be accepted on this form. Above and Equal
// both hold 2017, so moving the upper limit means changing the two together, along with the year
// written inside their texts. The initialisers are designated ones and have to keep the order of
// the struct's members, or the table does not compile.
const ndfl2::TI050JobEdition ParamsWindow = {
    .SignItems = SignItems,
    .SignerItems = SignerItems,
    .AgentDocCaption = "Документ полномочий представителя (наимен.)",
    .AgentPageCaption = "Рек&визиты плательщика",
    .MoreRows = {},
    .MoreTextKeys = {},
    .MoreCodeKeys = {},
    .Counter = kit::TOrgCounter::Busy,
    .Years = {{.Compare = ndfl2::TI050YearRule::Below,
               .Year = 2015,
               .Text = "\r\"Отчетный год\" не может быть меньше \"2015\"!\r\rДанная форма "
                       "применяется, начиная с отчетности за 2015 год!\r",
               .Ask = false,
               .DateYearBelow = 0,
               .DateYearFrom = 0},
              {.Compare = ndfl2::TI050YearRule::Above,
               .Year = 2017,
               .Text = std::string("\r\"Отчетный год\" не может быть больше \"2017\"!\r") + NewForm,
               .Ask = false,
               .DateYearBelow = 0,
               .DateYearFrom = 0},
              {.Compare = ndfl2::TI050YearRule::Equal,
               .Year = 2017,
               .Text = std::string("\r\"Отчетный год\" указан \"2017\"!\r") + NewForm +
                       "\rНО ВОЗМОЖНО отчетность БУДЕТ ПРИНЯТА\rи по данной форме.\r",
               .Ask = true,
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
    .FirmTypeAlways = false,
    .FillClearsOtherNames = false,
    .OtherTypeNamesKept = true,
    .Notice = {},
    .FileId = {.Prefix = "NO_NDFL2",
               .Office = TFileIdOffice::ZerosWhenEmpty,
               .Payer = TFileIdPayer::Padded,
               .Agent = TFileIdAgent::Checked,
               .Date = TFileIdDate::Ymd},
    .ScanFont = true,
    .Signatory = true,
    .FixedWidth = 612,
    .FixedHeight = 0,
    .DialogBorder = false,
    .MoreUpper = {},
    .OpenFillsEmpty = false,
    .CardRules = false,
    .MoreFill = {},
    .YearFixed = false,
    .RegisterRows = true,
    .Territory = ndfl2::TI050JobEdition::TTerritory::Oktmo,
    .PropertyImport = false,
    .OfficeOne = false,
    .OfficeFNS = false,
    .SenderNamesApart = false,
    .MoreFillOfType = {},
    .MinWidth = 600,
    .MinHeight = 600,
    .FieldHints = false,
    .PageHints = false,
    .FirmHint = nullptr,
    .FirmLogged = false,
    .MoveKeys = "+",
    .PayerEdits = ndfl2::TI050JobEdition::TPayerEdits::Open,
    .ListsYellow = true,
    .PayerTrimsAfterFailure = false,
    .PayerTrimsAtOnce = false,
    .OfficeTrimsAfterFailure = true,
    .FirmGrey = true,
    .RefusalOK = false,
    .UpperFilledToo = true,
};

// The 2015 form's print: its appendix and barcodes, the agent and the person on tab-stop lines
// with the addresses, no reorganisation, the agent or his representative at the foot, its own
// notice cells, pairs and margins.
const ndfl2::TCertRtfLayout PrintLayout = {
    .Appendix = {"Приложение N 1 к приказу ФНС России от 30.10.2015 №ММВ-7-11/485@"},
    .AppendixGap = false,
    .Barcodes = {{1, {36, 72, ":DJJA*iabi:"}}, {2, {37, 72, "!3990-iabi!"}}},
    .TitleValuesPadded = false,
    .TitleWordsPlain = true,
    .Reorganisation = false,
    .Address = true,
    .DeductionHeading =
        "4. Стандартные, социальные, инвестиционные и имущественные налоговые вычеты",
    .Footer = ndfl2::TCertRtfLayout::TFooter::Agent,
    .PatronymicCaption = "Отчество <*>",
    .PatronymicWidth = 1418,
    .NoticeWidths = {3969, 1134, 1134, 567, 1134, 1134, 1134},
    .TabLines = true,
    .PairsSorted = true,
    .EmptyWhenNone = false,
    .Page = {11906, 16838, 993, 567, 567, 851, 397, 397},
};

// WarningFocus ties the number of a warning to the page and the control to go to: 8 leads to
// "ButtonAOtherCountry", 9 to "EditAOther", 19 to "ButtonARus", while 21 names the main page
// alone. The numbers in Check (3 for a number already taken, 10 for a missing rate, 11 for a
// missing income code) are likewise keys that other code matches, so renumbering one here alone
// breaks the match. The control names are plain strings: renaming a control in the editor does not
// fail to compile, it only leaves its entry pointing at nothing. Print, Sections and LineRules are
// held by address, not copied.
const ndfl2::TP050JobEdition CertEditor = {
    .SignItems = SignItems,
    .Sections = &ndfl2::SectionTable,
    .AddressShown = true,
    .ResidenceShown = true,
    .CorrectionCut = true,
    .CorrectionRules = {},
    .PersonRules = {ndfl2::CertAddressRule, ndfl2::CertResidenceRule},
    .WithheldSigns = "1",
    .ErrorFocus = ndfl2::CertErrorFocus({}),
    .WarningFocus = ndfl2::CertWarningFocus({{8, TCertPage::Main, "ButtonAOtherCountry"},
                                             {9, TCertPage::Main, "EditAOther"},
                                             {19, TCertPage::Main, "ButtonARus"},
                                             {21, TCertPage::Main}}),
    .Print = &PrintLayout,
    .Writer = nullptr,
    .PrintChecks = true,
    .PrintShown = true,
    .PrintNameWrap = 40,
    .BottomPanel = true,
    .StatusItems = {},
    .StatusByNumber = false,
    .Correction = true,
    .ForeignINN = true,
    // The sections' lines follow the 2017 form's rules, as its units do.
    .LineRules = &ndfl2::LineRulesHead,
    .Recount = nullptr,
    .Stavka = nullptr,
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
              // The taxable sum's difference with its decimals.
              .TaxableWhole = false,
              .NoticeList = true,
              .CountryMissing = "Не указана \"Страна проживания\"",
              .AddressOtherMissing = "Не указан \"Адрес вне России\"",
              .BoxWidth = 640,
              .BoxHeight = 400,
              .IncomeBelowDeductions = true,
              .TotalsStart = "0.00",
              .IncomeCodeRequired = true},
    .NoticeRule = {},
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
    .Hints = ndfl2::CertEditorHints(
        {{"EditKorr", "Номер корректировки"},
         {"EditINNOther", "ИНН (или аналог) в стране гражданства физического лица"}}),
    .MainUpper = true,
    .MainTabsShort = true,
    .MainLoadTop = false,
    .INNOtherTabLast = false,
    .CorrectionRemark = ndfl2::CorrectionRemark,
    .ResidenceCaption = "Адрес вн&е России",
    .ResidenceUpper = true,
    .MainTypedUpper = false,
    .CitizenToAddress = true,
    .Size = {520, 540},
    .MinSize = {480, 540},
    .SizedToPages = false,
    .NumberHint = nullptr,
    .MoveKeys = "+",
    .StatusYellow = true,
    .ImportBornShownKept = false,
    .SectionTotalsShown = false,
};

// The 2017 form's registers, which this edition's list window prints unchanged.
const ndfl2::TReestrRow &Reestr = ndfl2::ReestrRowAmended;

} // namespace incomecert15a

namespace incomecert15a {

// Serves the years from 2016 on. The warning promises the user a definite replacement, code "114"
// by "126" and not by "130", so its text has to change together with the conversion that
// ChildCodes and ChildRows select. Besides the window, the module and its kind, this table differs
// from Import15 in having a warning, in taking dividends and in renumbering the children's rows;
// the remaining settings are equal, and a change meant for both imports has to be made in both
// tables.
const ndfl2::TImpEdition Import16 = {
    .WindowName = "FormImp16",
    .Module = "PayTotals16a.dll",
    .Kind = ndfl2::TImpEdition::TKind::PayTotals16a,
    .Warning = "\rУстаревшие коды стандартных вычетов\rбудут заменены на действующие!\r\r"
               "ВНИМАНИЕ!\rТак как вместо одного устаревшего кода\rутверждены новые два, то "
               "автоматическая\rзамена производится в упрощенном порядке.\rНапример, вместо "
               "кода \"114\" теперь\rпредусмотрены коды \"126\" и \"130\";\rКод \"114\" будет "
               "заменен на \"126\",\rкак наиболее вероятный.\r\rПРОВЕРЬТЕ И ИСПРАВЬТЕ, ЕСЛИ "
               "ТРЕБУЕТСЯ!\r",
    .Dividends = true,
    .UnknownByNoIncomeLoad = true,
    .ZeroSkipped = false,
    .ChildCodes = true,
    .ChildRows = ndfl2::TChildCodeRows::ChildrenRenumbered,
    .Rates = {},
    .Ndfl2Set = false,
    .ChildQuestion = false,
    .EachRate = false,
    .OwnNumbers = false,
    .RatesRequired = true,
    .CountsShown = false,
    .CalculatedByLowByte = true,
};

// Serves the years before 2016, with dividends off and the children's rows left without
// renumbering. The empty Warning is a setting in its own right, not a text still to be filled in.
const ndfl2::TImpEdition Import15 = {
    .WindowName = "FormImp15",
    .Module = "PayTotals08a.dll",
    .Kind = ndfl2::TImpEdition::TKind::PayTotals08a,
    // No box before the older module's run.
    .Warning = "",
    .Dividends = false,
    .UnknownByNoIncomeLoad = true,
    .ZeroSkipped = false,
    .ChildCodes = true,
    .ChildRows = ndfl2::TChildCodeRows::Children,
    .Rates = {},
    .Ndfl2Set = false,
    .ChildQuestion = false,
    .EachRate = false,
    .OwnNumbers = false,
    .RatesRequired = true,
    .CountsShown = false,
    .CalculatedByLowByte = true,
};

namespace {

// 2015 gives Import15, 2016 and 2017 give Import16. No year is refused here: an earlier one falls
// to Import15 and a later one to Import16, as the limits on the year are kept by ParamsWindow. The
// result refers to one of the tables above, so nothing is copied and the caller does not own it.
const ndfl2::TImpEdition &ImportOf(int32_t Year) { return Year < 2016 ? Import15 : Import16; }

} // namespace

// Takes the function ImportOf and not a finished table, because the table depends on a year that
// is not known when this constant is built.
const ndfl2::TImportRun ImportCommand = ndfl2::ImportRunNew(ImportOf, ndfl2::PickerSotrin, {});

} // namespace incomecert15a
