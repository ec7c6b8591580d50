/*
 * Makes the shared certificate editor behave as the 2017 form through one constant row: the signs
 * offered, two extra rules, the check's settings and the window's layout. TFormP050Job passes that
 * row to the shared editor's constructor. The rules read the editor and report to TCertFindings
 * under a number, and the row's focus maps lead from such a number to a page or field, so a rule's
 * number and its map entry must change together.
 */
#include "forms/ndfl2/IncomeCert17a/FormP050Job.h"

#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/common/LineRules.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <algorithm>

namespace incomecert17a {

namespace {

using ndfl2::TCertFindings;
using ndfl2::TCertPage;

// Each entry leads with its sign's digit. The electronic file treats signs other than 1 and 2 as a
// legal successor's and then writes the reorganised organisation.
const char *const PrItems[] = {"1 - налоговый агент (п.2 ст.230 НК РФ)",
                               "2 - налоговый агент (п.5 ст.226 или п.14 ст.226_1 НК РФ)",
                               "3 - правопреемник (п.2 ст.230 НК РФ)",
                               "4 - правопреемник (п.5 ст.226 или п.14 ст.226_1 НК РФ)"};

// Works on the text's length: "7" or an empty field gives error 4, "07" passes.
// CorrectionNormalize turns those two into "07" and "00". Error 4 leads to EditKorr through
// ErrorFocus.
void CorrectionRule(ndfl2::TFormP050Job &Editor, TCertFindings &F) {
  if (TextOf(Editor.Edit("EditKorr")).size() != 2)
    F.Error(4, "  Ошибка! Номер корректировки указан неверно (должен быть от \"00\" до \"99\")");
}

// The identity documents of a Russian citizen and of a foreigner against the citizenship.
void DocumentRule(ndfl2::TFormP050Job &Editor, TCertFindings &F) {
  // Compared as a number, so a leading zero in the stored code makes no difference to the lists
  // below.
  const int32_t doc = IntOfStr(Editor.DocCode);
  auto among = [doc](std::initializer_list<int32_t> Codes) {
    return std::find(Codes.begin(), Codes.end(), doc) != Codes.end();
  };
  // Any citizenship other than the text "643" counts as foreign here, an empty one too.
  // Citizenship 398 with document 21 gives this warning.
  if (Editor.CitizenCode != "643" && among({3, 7, 8, 14, 21, 24}))
    F.Warning(7, "  Исправить! Иностранное гражданство, а документ гражданина России");
  // The two lists share no code, and a document in neither passes with any citizenship.
  // Citizenship 643 with document 10 warns here.
  if (Editor.CitizenCode == "643" && among({10, 11, 12, 13, 15, 19, 23}))
    F.Warning(7, "  Исправить! Гражданство России, а документ иностранца");
}

} // namespace

// The header's extern declaration gives this constant external linkage; without it a
// namespace-level const would stay private to this source. Designated initialisers must keep the
// order of the struct's fields. CorrectionCut also serves CorrectionNormalize, where "123" becomes
// "23".
const ndfl2::TP050JobEdition CertEditor = {
    .SignItems = PrItems,
    .Sections = &SectionTable,
    .AddressShown = false,
    .ResidenceShown = false,
    .CorrectionCut = true,
    .CorrectionRules = {CorrectionRule},
    .PersonRules = {DocumentRule},
    .WithheldSigns = "13",
    .ErrorFocus = ndfl2::CertErrorFocus({{4, TCertPage::Main, "EditKorr"}}),
    // The address and residence abroad are not shown: their warnings show the main page only.
    .WarningFocus = ndfl2::CertWarningFocus(
        {{8, TCertPage::Main}, {9, TCertPage::Main}, {19, TCertPage::Main}, {21, TCertPage::Main}}),
    .Print = nullptr,
    .Writer = nullptr,
    .PrintChecks = true,
    .PrintShown = true,
    .PrintNameWrap = 40,
    .BottomPanel = true,
    .StatusItems = {},
    .StatusByNumber = false,
    .Correction = true,
    .ForeignINN = true,
    // The income and deduction lines of the sections follow the head edition's twelve rules.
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
    .OneRate = false,
    .OneRatePages = false,
    .SectionsClearedOneBeyond = false,
    .Numbers = nullptr,
    .SignOwn = false,
    .SignBoxNamesEachTrimmed = true,
    .Transfers = false,
    .Sex = false,
    .SexHidden = false,
    .CardCheck = {},
    .NamesUpper = false,
    .INNLabelLength = false,
    .TabNumber = true,
    .SystemCodes = false,
    .DbfCodes = false,
    .Hints = {{"EditTN", "Номер карточки физического лица (определяется при \"Импорте\")"}},
    .MainUpper = false,
    .MainTabsShort = false,
    .MainLoadTop = true,
    .INNOtherTabLast = true,
    .CorrectionRemark = ndfl2::CorrectionRemark,
    .ResidenceCaption = "Адрес вн&е России",
    .ResidenceUpper = true,
    .MainTypedUpper = false,
    .CitizenToAddress = false,
    .Size = {520, 540},
    .MinSize = {480, 540},
    .SizedToPages = false,
    .NumberHint = nullptr,
    .MoveKeys = "+",
    .StatusYellow = false,
    .ImportBornShownKept = false,
    .SectionTotalsShown = false,
};

} // namespace incomecert17a
