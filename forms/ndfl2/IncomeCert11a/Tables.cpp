/*
 * Holds the settings that make the shared 2-NDFL windows, print, payroll imports and register work
 * as the 2011 form. Much is borrowed from the 2013 edition, as a changed copy, by address or
 * member by member, so a change there can reach this form. Tables behind accessor functions are
 * built on the first call and stay unchanged afterwards; callers get references to them.
 * PrintWriter feeds CertEditor, while both payroll imports share PickerRow and
 * DeductionNoticeShow.
 */
#include "forms/ndfl2/IncomeCert11a/Tables.h"

#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/CertRtf10.h"
#include "framework/ui/LxInfo.h"

#include <algorithm>
#include <string>

namespace incomecert11a {

namespace {

// Compares the characters: == on two const char pointers would compare addresses, and equal keys
// from different files need not share one. Key must not be null.
bool Is(const char *Key, const char *Other) { return std::string(Key) == Other; }

} // namespace

// The 2013 record with the agent's OKATO where that one keeps the OKTMO.
const ndfl2::TI050Table &ParamsTable() {
  static const ndfl2::TI050Table table = [] {
    // The changes below are made to this copy, once, while the static table is initialised.
    ndfl2::TI050Table t = incomecert13a::ParamsTable;
    // A blank remembered line item keeps its entry, as every other item does.
    t.Rules = {.BlankLine = ndfl2::TI050BlankLine::Kept};
    // Only the key is replaced, so the parameter keeps its place and its other settings.
    // ParamsWindow asks for the OKATO as its territory and belongs with this key.
    for (ndfl2::TI050Param &p : t.Params)
      if (Is(p.Key, "ПОКТМО"))
        p.Key = "ПОКАТО";
    // The entry is dropped rather than renamed: after the loop above no parameter carries this
    // key, and no entry is added for the new one.
    std::erase_if(t.Dictionary, [](const auto &Item) { return Is(Item.first, "ПОКТМО"); });
    return t;
  }();
  return table;
}

// The 2013 window over the years 2011 to 2013, with the OKATO of the card and the
// requisites of the payroll product.
const ndfl2::TI050JobEdition &ParamsWindow() {
  // Shared by the last two year rules. For 2014 the text is the "не может быть больше" line
  // followed by this one, with two \r between them: the end of the first and the start of the
  // second.
  const std::string newForm = "\rС 01.01.2014 применяется новая форма отчетности!\r";
  // The year rules leave 2011 and 2012 alone: 2010 meets Below, 2014 meets Above, and 2013 meets
  // only Equal, the one rule with a DateYearFrom. MoreRows, MoreTextKeys, MoreUpper and MoreFill
  // describe the same sender fields and have to change together. SignItems is read from the 2013
  // window on the first call, so that object must be initialised by then; the certificate editor
  // below uses this file's own SignItems instead.
  static const ndfl2::TI050JobEdition window = {
      .SignItems = incomecert13a::ParamsWindow.SignItems,
      .SignerItems = {},
      .AgentDocCaption = "",
      .AgentPageCaption = "Рек&визиты плательщика",
      .MoreRows = ndfl2::SenderRows,
      .MoreTextKeys = ndfl2::SenderKeys,
      .MoreCodeKeys = {},
      .Counter = kit::TOrgCounter::Busy,
      .Years = {{.Compare = ndfl2::TI050YearRule::Below,
                 .Year = 2011,
                 .Text = "\r\"Отчетный год\" не может быть меньше \"2011\"!\r",
                 .Ask = false,
                 .DateYearBelow = 0,
                 .DateYearFrom = 0},
                {.Compare = ndfl2::TI050YearRule::Above,
                 .Year = 2013,
                 .Text = "\r\"Отчетный год\" не может быть больше \"2013\"!\r" + newForm,
                 .Ask = false,
                 .DateYearBelow = 0,
                 .DateYearFrom = 0},
                {.Compare = ndfl2::TI050YearRule::Equal,
                 .Year = 2013,
                 .Text = newForm,
                 .Ask = false,
                 .DateYearBelow = 0,
                 .DateYearFrom = 2014}},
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
      .DialogBorder = true,
      .MoreUpper = ndfl2::SenderUpper,
      .OpenFillsEmpty = true,
      .CardRules = true,
      .MoreFill = ndfl2::SenderFill,
      .YearFixed = false,
      .RegisterRows = true,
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
  return window;
}

namespace {

// TerritoryLabel and Okato go together, as the label names the code. LinesAsStored is false for
// the print, while CertificateWrite in P050File.cpp sets its own to true for the electronic file:
// the two outputs are set separately, and changing one leaves the other as it is.
const ndfl2::TCertRtf10Layout Layout2011 = {
    .Appendix = {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
                 "(в ред. Приказа ФНС РФ от 06.12.2011 №ММВ-7-3/909@)"},
    .TerritoryLabel = "1.3. ОКАТО ",
    .Okato = true,
    .NumberFromFirst = false,
    .FirstOrder = false,
    // The 2011 print keeps the 2013 rules of the sections.
    .DeductionsEveryRate = false,
    .WithheldEverySign = false,
    .LinesAsStored = false};

} // namespace

// The head and the end are written whether the list holds certificates or not.
const ndfl2::TCertRtfWriter &PrintWriter() {
  // One lasting object is needed: CertEditor keeps its address, and the list's print command takes
  // the same one, so both print by one layout.
  static const ndfl2::TCertRtfWriter writer =
      ndfl2::CertRtf10Writer(Layout2011, /*EmptyWhenNone=*/false);
  return writer;
}

namespace {

// The leading digit is the sign itself. It ties in with WithheldSigns "1" in CertEditor and with
// Totals in P050File.cpp, which at sign 2 leaves out the tax withheld, transferred and withheld in
// excess.
const char *const SignItems[] = {"1 - в соответствии с п.2 ст.230 НК РФ",
                                 "2 - в соответствии с п.5 ст.226 НК РФ"};
// The order matters, as CertEditor sets StatusByNumber. In the cards of the 2010 form's test the
// resident has "ФС" 1 and the non-resident 2, the first two places here.
const char *const StatusItems[] = {"Резидент", "Нерезидент",
                                   "Нерезидент-высококвалифицированный специалист"};

} // namespace

// The 2013 editor (sections, lines, notice rule and hints as that edition has them) with the
// 2011 print, the names in capitals, and no finding of a total income below the deductions.
const ndfl2::TP050JobEdition &CertEditor() {
  // The numbers in Check and in the focus lists must agree. A certificate number already in use is
  // finding 4 by NumberTaken, and ErrorFocus leads 4 to EditNumber on the main page; a missing
  // rate is 3 and leads to the sections page. Sections is the 2013 table from which P050File.cpp
  // also derives its as-stored one, so a change there touches both editor and file. NoticeRule,
  // SignBoxNamesEachTrimmed and Hints are read from the 2013 editor on the first call, so it must
  // be initialised by then.
  static const ndfl2::TP050JobEdition editor = {
      .SignItems = SignItems,
      .Sections = &incomecert13a::SectionTable,
      .AddressShown = true,
      .ResidenceShown = true,
      .CorrectionCut = false,
      .CorrectionRules = {},
      .PersonRules = {ndfl2::CertAddressRule, ndfl2::CertResidenceRule},
      .WithheldSigns = "1",
      .ErrorFocus = ndfl2::CertErrorFocus(
          {{3, ndfl2::TCertPage::Sections}, {4, ndfl2::TCertPage::Main, "EditNumber"}}),
      .WarningFocus = ndfl2::CertWarningFocus({{8, ndfl2::TCertPage::Main, "ButtonAOtherCountry"},
                                               {9, ndfl2::TCertPage::Main, "EditAOther"},
                                               {19, ndfl2::TCertPage::Main, "ButtonARus"}}),
      .Print = nullptr,
      .Writer = &PrintWriter(),
      .PrintChecks = false,
      .PrintShown = true,
      .PrintNameWrap = 40,
      .BottomPanel = false,
      .StatusItems = StatusItems,
      .StatusByNumber = true,
      .Correction = false,
      .ForeignINN = false,
      // The 2010 form's lines and grid: the 2011 form words them alike.
      .LineRules = &ndfl2::LineRules2010,
      .Recount = &ndfl2::Recount2013,
      .Stavka = &incomecert13a::SectionRow,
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
                .IncomeBelowDeductions = false,
                .TotalsStart = "",
                .IncomeCodeRequired = true},
      .NoticeRule = incomecert13a::CertEditor.NoticeRule,
      .OneRate = false,
      .OneRatePages = false,
      .SectionsClearedOneBeyond = true,
      .Numbers = nullptr,
      .SignOwn = false,
      // The box of a sign set right names the person as the 2013 editor does.
      .SignBoxNamesEachTrimmed = incomecert13a::CertEditor.SignBoxNamesEachTrimmed,
      .Transfers = false,
      .Sex = false,
      .SexHidden = false,
      .CardCheck = {},
      .NamesUpper = true,
      .INNLabelLength = false,
      .TabNumber = true,
      .SystemCodes = false,
      .DbfCodes = false,
      .Hints = incomecert13a::CertEditor.Hints,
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
      .SectionTotalsShown = false,
  };
  return editor;
}

namespace {

// The import through the NDFL2 set: one certificate a person with a section for each rate,
// asking whether the child deductions are rated anew.
const ndfl2::TImpEdition Import11 = {
    .WindowName = "FormImpNew",
    .Module = "PayTotals08a.dll",
    .Kind = ndfl2::TImpEdition::TKind::PayTotals08a,
    .Warning = "",
    .Dividends = false,
    .UnknownByNoIncomeLoad = true,
    .ZeroSkipped = false,
    .ChildCodes = true,
    .ChildRows = ndfl2::TChildCodeRows::Children,
    // The 2013 form's rates: its own letters for the non-residents' 13% and 15%.
    .Rates = incomecert13a::Rates13,
    .Ndfl2Set = true,
    .ChildQuestion = true,
    .EachRate = false,
    .OwnNumbers = false,
    .RatesRequired = false,
    // The protocol closes with the outcome between its rules.
    .CountsShown = false,
    .CalculatedByLowByte = true};

// The argument is ignored: whatever number comes in, the import is Import11. The parameter is
// there for the signature ImportRunNew is given.
const ndfl2::TImpEdition &ImportOf(int32_t) { return Import11; }

} // namespace

// Used by ImportCommand and TaxCard11 alike, so a change reaches both payroll imports. It must
// stay above TaxCard11, whose initialiser reads it.
const ndfl2::TPickerRow PickerRow = {.Descriptor = nullptr, .LogName = "ОРДЕЛа"};

// ChildCodes, EachRate and OwnNumbers have the same values as in Import11, so the two imports
// agree on them; keep them in step. Notice is given as a function and is not called here.
const ndfl2::TTaxCardEdition TaxCard11 = {.ChildCodes = true,
                                          .EachRate = false,
                                          .SignSet = true,
                                          .NotDueZero = true,
                                          .OwnNumbers = false,
                                          .SumsCut = true,
                                          .DeductionsLogged = false,
                                          .Picker = PickerRow,
                                          .Notice = DeductionNoticeShow};

const ndfl2::TImportRun &ImportCommand() {
  // ImportOf is handed over as a function, so the edition is looked up through it rather than
  // fixed in this call.
  static const ndfl2::TImportRun run =
      ndfl2::ImportRunNew(ImportOf, PickerRow, DeductionNoticeShow);
  return run;
}

// The order's number stands in three places, MenuCaption, MenuHint and the last line of Annex, and
// the caption and the hint are the same text: change them together. Okato agrees with the
// territory of ParamsWindow and of the print layout.
const ndfl2::TReestrRow Reestr = {
    .MenuCaption = "Реестр к файлу для ФНС (по приказу от 16.09.2011 №ММВ-7-3/576@)",
    .MenuHint = "Реестр к файлу для ФНС (по приказу от 16.09.2011 №ММВ-7-3/576@)",
    .SumsHint = "Для проверки сумм",
    .Annex = {"Приложение № 1", "к Порядку предоставления в налоговые органы",
              "сведений о доходах физических лиц и", "сообщений о невозможности удержания",
              "налога и сумме налога на доходы физических лиц,",
              "утвержденному приказом ФНС России", "от 16.09.2011 №ММВ-7-3/576@"},
    .Sender = true,
    .SumsSignatures = true,
    .Okato = true,
    .TotalEmpty = true,
    .AgentSignature = "Подпись налогового агента",
    .SumsTaken = "Дата принятия в налоговый орган",
    .SumsOfficial = "Подпись работника налогового органа",
    .SealGap = 2,
    .YearBold = true,
    .SumsFileStem = true,
    .TemplateMarks = true};

const std::vector<std::string> &DeductionNoticeLines() {
  static const std::vector<std::string> lines = [] {
    // Lines that recur are named once so that the examples cannot drift apart. The second and
    // third examples share four, ages, how and both; inexact and verify close the replacements of
    // 108, 110 and 111, and rated those of 109, 112 and 113.
    const std::string rule = "-----------------------------------------------------",
                      end = "=====================================================",
                      first = "114=1000 - на первого ребенка,",
                      second = "115 - на второго ребенка не предоставляется,",
                      four = "Если в семье 4 детей, причем первый учится на дневном отделении",
                      over18 = "и ему еще нет 24 лет, второму больше 18 лет и он не учится,",
                      ages = "третьему ребенку 17 лет, четвертому 13 лет,",
                      how = "то вычеты нужно предоставлять в следующем виде:",
                      both = "116=6000 - на третьего и четвертого ребенка.",
                      inexact = "Замена производится НЕТОЧНО, по завершении импорта необходимо",
                      verify = "выполнить проверку и, если потребуется, исправление вычета.",
                      rated = "Суммы вычета автоматически увеличивается в 1,5 раза.";
    // One string is one line of the notice, in reading order. The sums must stay consistent:
    // 116=6000 is 3000 for each of the third and fourth children, and 1.5 times 2000 gives the
    // 3000 of code 117, 1.5 times 4000 the 6000 of 121 and 125. A second child past the age gets
    // nothing under 115 but still counts, so the next remains the third. Code 108 can become any
    // of three codes, hence the warning of inexactness; 109 has a single successor.
    return std::vector<std::string>{
        "В соответствии с НК РФ стандартные вычеты на детей",
        "с 1 января и по 31 декабря 2011 года должны предоставляться",
        "в следующем виде:",
        "1000 р. - на первого ребенка (код вычета: 114)",
        "1000 р. - на второго ребенка (код вычета: 115)",
        "3000 р. - на третьего и последующих детей (код вычета: 116)",
        "3000 р. - на ребенка-инвалида (код вычета: 117).",
        "Для единственного родителя:",
        "2000 р. - на первого ребенка (код вычета: 118)",
        "2000 р. - на второго ребенка (код вычета: 119)",
        "6000 р. - на третьего и последующих детей (код вычета: 120)",
        "6000 р. - на ребенка-инвалида (код вычета: 121).",
        "При отказе второго родителя от получения такого вычета:",
        "2000 р. - на первого ребенка (код вычета: 122)",
        "2000 р. - на второго ребенка (код вычета: 123)",
        "6000 р. - на третьего и последующих детей (код вычета: 124)",
        "6000 р. - на ребенка-инвалида (код вычета: 125).",
        rule,
        "ПРИМЕР-1:",
        "Если в семье 3 детей, причем первый учится на дневном отделении",
        over18,
        "третьему ребенку 17 лет, то вычеты нужно предоставлять",
        "в следующем виде:",
        first,
        second,
        "116=3000 - на третьего ребенка.",
        rule,
        "ПРИМЕР-2:",
        four,
        over18,
        ages,
        how,
        first,
        second,
        both,
        rule,
        "ПРИМЕР-3:",
        four,
        "и ему еще нет 24 лет, второму больше 18 лет и он инвалид,",
        ages,
        how,
        first,
        "117=3000 - на второго ребенка-инвалида,",
        both,
        end,
        "Во время импорта будут заменены старые коды вычетов",
        "(108-113) на новые (114-125) по следующим правилам:",
        rule,
        "Вычет на детей 108 (1000 р.)",
        "заменяется на 114 (1000 р.), 115 (1000 р.), 116 (3000 р.)",
        inexact,
        verify,
        rule,
        "Вычет на детей 110 (2000 р.) единственному родителю",
        "заменяется на 118 (2000 р.), 119 (2000 р.), 120 (6000 р.)",
        inexact,
        verify,
        rule,
        "Вычет на детей 111 (2000 р.) при отказе второго родителя от такого вычета",
        "заменяется на 122 (2000 р.), 123 (2000 р.), 124 (6000 р.)",
        inexact,
        verify,
        rule,
        "Вычет на детей-инвалидов",
        "109 (2000 р.) заменяется на 117 (3000 р.)",
        rated,
        rule,
        "Вычет на детей-инвалидов единственному родителю",
        "112 (4000 р.) заменяется на 121 (6000 р.)",
        rated,
        rule,
        "Вычет на детей-инвалидов при отказе второго родителя от такого вычета",
        "113 (4000 р.) заменяется на 125 (6000 р.)",
        rated,
        end};
  }();
  return lines;
}

// Takes and returns nothing, as both imports hold it as a plain callback. With no result to give
// back, it informs the user but cannot itself tell the import to stop.
void DeductionNoticeShow() {
  InfoSizedShow("Прочитайте ВНИМАТЕЛЬНО!", "Прочитано", 640, 480, "", DeductionNoticeLines());
}

} // namespace incomecert11a
