/*
 * Gives the shared parameters window what is particular to this edition: list texts, three added
 * inputs about a reorganisation, a check across them and a set of switches. The field rows create
 * the controls, the key tables tie them to stored parameters and ReorgChecks fetches them, all by
 * control name, so a renamed control must be changed in each place. ParamsWindow gathers these
 * parts, and BuildReportFileName takes its naming rule from it.
 */
#include "forms/ndfl2/IncomeCert17a/FormI050Job.h"

#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>

namespace incomecert17a {

namespace {

using ndfl2::i5Legal;
using ndfl2::i5ReorgParty;

// ReorgChecks works out the code as the index plus one, so the entries must stay in this order
// without gaps.
const char *const PriznakItems[] = {"1 - представляется в соответствии с п.2 ст.230 НК РФ",
                                    "2 - представляется в соответствии с п.5 ст.226 НК РФ",
                                    "3 - правопреемником в соотв. с п.2 ст.230 НК РФ",
                                    "4 - правопреемником в соотв. с п.5 ст.226 НК РФ"};
// The index cannot serve as the code here: the first entry has none, \"0\" stands at index 1, and
// \"5\" follows \"3\". ReorgChecks therefore asks CodeOf.
const char *const ReorgItems[] = {" - - - Нет реорганизации (ликвидации) - - -",
                                  "0 - Ликвидация",
                                  "1 - Преобразование",
                                  "2 - Слияние",
                                  "3 - Разделение",
                                  "5 - Присоединение",
                                  "6 - Разделение с одновременным присоединением"};
// The test of the 2015 form picks its representative by index 1; the order here is likewise signer
// first, representative second.
const char *const SignerItems[] = {
    "1 - Налоговый агент (правопреемник налогового агента)",
    "2 - Представитель налогового агента (правопреемника налогового агента)"};

const char *const HintINN = "Индивидуальный номер налогоплательщика";
const char *const HintKPP = "Код причины постановки на учет";

// The reorganised organisation's INN and KPP are disabled, out of the tab order, while no
// successor is named, as every other ruled-out input of the window.
// clang-format off
const TLxFieldRow ReorgRows[] = {
    {.Name = "ComboBoxReorg", .Label = "LabelReorg", .Caption = "Форма реорганизации (ликвидация) (код)",
     .Host = 1, .Line = 7, .Span = 3, .Kind = TLxFieldKind::Combo, .Items = ReorgItems, .Enable = i5Legal},
    {.Name = "EditReorgINN", .Label = "LabelReorgINN", .Caption = "ИНН реорганизованной организации",
     .Info = "LabelReorgINNinfo", .Hint = HintINN, .Host = 1, .Line = 8, .Keys = EditKeyDigits,
     .Check = ndfl2::I050INN10Show, .Enable = i5ReorgParty, .Flags = LxOffDisabled},
    {.Name = "EditReorgKPP", .Label = "LabelReorgKPP", .Caption = "КПП реорганизованной организации",
     .Info = "LabelReorgKPPinfo", .Hint = HintKPP, .Host = 1, .Line = 9, .Keys = EditKeyKPP,
     .Check = ndfl2::I050KPPShow, .Enable = i5ReorgParty, .Flags = LxOffDisabled},
};
// clang-format on

const ndfl2::TI050ControlKey ReorgTextKeys[] = {{"EditReorgINN", "Ф_РеИНН"},
                                                {"EditReorgKPP", "Ф_РеКПП"}};
const ndfl2::TI050ControlKey ReorgCodeKeys[] = {{"ComboBoxReorg", "Ф_Ре"}};

// The legal successor's signs against the reorganisation, and the reorganised organisation.
bool ReorgChecks(ndfl2::TFormI050Job &Form, bool Ok) {
  // The INN and KPP of the reorganised organisation are trimmed whatever failed before.
  QLineEdit *reorgINN = Form.Edit("EditReorgINN"), *reorgKPP = Form.Edit("EditReorgKPP");
  const std::string ri = TextTrim(reorgINN), rk = TextTrim(reorgKPP);
  if (!Ok)
    return false;
  // The third entry has index 2 and gives \"3\". With nothing selected the index is -1 and the
  // result \"0\", which neither of the two tests below catches.
  const std::string s = StrOfInt(Form.Combo("ComboBoxPriznak")->currentIndex() + 1);
  // Empty and \"0\" differ: empty is the entry without a reorganisation, \"0\" is a liquidation
  // and counts as a given form.
  const std::string r = Form.CodeOf("ComboBoxReorg");
  const std::string reorg = "Форма реорганизации (ликвидация) (код)";
  QComboBox *reorgCombo = Form.Combo("ComboBoxReorg");
  // The sign and the form must agree both ways. \"3\" with an empty form is refused here; \"1\"
  // with form \"0\" is refused by the next test, since \"0\" is not empty.
  if ((s == "3" || s == "4") && r.empty())
    return Form.Refuse(reorgCombo, "\rЕсли \"Признак справок\" = \"" + s +
                                       "\",\rто должен быть указан реквизит\r\"" + reorg + "\"!\r");
  if ((s == "1" || s == "2") && !r.empty())
    return Form.Refuse(reorgCombo,
                       "\rЕсли указан реквизит\r\"" + reorg +
                           "\",\rто реквизит \"Признак справок\"\rне может иметь значение "
                           "\"1\" или \"2\".\r");
  // Any form of reorganisation, a liquidation included, keeps the organisation's INN and KPP;
  // only one with a successor has them tested.
  if (!r.empty()) {
    const std::string given = "\rЕсли указан реквизит\r\"" + reorg + "\",\rто реквизит ";
    // A missing value ends the check with whatever Refuse returns, so the later tests are not
    // reached.
    if (ri.empty())
      return Form.Refuse(reorgINN, given + "\"ИНН\" должен быть заполнен.\r");
    if (rk.empty())
      return Form.Refuse(reorgKPP, given + "\"КПП\" должен быть заполнен.\r");
  }
  // A form with a successor is tested by its code, whether or not the payer type leaves its
  // edits open.
  if (NumStrNonZero(r)) {
    const std::string wrong = "\rНе указан или указан неверно реквизит\r\"";
    // A result of 0 means nothing is wrong. Otherwise Refuse, called with true as its last
    // argument, decides: false stops the check, while true lets the INN stand and moves on to the
    // KPP.
    if (const int32_t c = INN10Check(ri);
        c != 0 && !Form.Refuse(reorgINN,
                               wrong + "ИНН реорганизованной организации\"!\r\r" +
                                   ndfl2::I050INNReason(ri, c, 10) + "\r",
                               true))
      return false;
    // Handled as the INN is, so one run may show two messages, first for the INN and then for the
    // KPP.
    if (const int32_t c = KPPCheck(rk);
        c != 0 && !Form.Refuse(reorgKPP,
                               wrong + "КПП реорганизованной организации\"!\r\r" +
                                   ndfl2::I050KPPReason(rk, c) + "\r",
                               true))
      return false;
  }
  // Also reached when Refuse has let a wrong INN or KPP stand, so true does not prove that both
  // are valid.
  return true;
}

} // namespace

// The single rule in Years compares the year with 2017 by Below: 2016 brings up the message and
// 2017 does not. The item lists, rows and key tables above are used only through this record, so
// an added input has to be entered in those tables to reach the window. MoreChecks runs
// ReorgChecks with the outcome of the earlier checks, which is why that function still trims its
// edits when it is passed false.
const ndfl2::TI050JobEdition ParamsWindow = {
    .SignItems = PriznakItems,
    .SignerItems = SignerItems,
    .AgentDocCaption = "Документ полномочий представителя",
    .AgentPageCaption = "Данные о налого&вом агенте",
    .MoreRows = ReorgRows,
    .MoreTextKeys = ReorgTextKeys,
    .MoreCodeKeys = ReorgCodeKeys,
    .Counter = kit::TOrgCounter::Claim,
    .Years = {{.Compare = ndfl2::TI050YearRule::Below,
               .Year = 2017,
               .Text = "\r\"Отчетный год\" не может быть меньше \"2017\"!\r\rФорма применяется, "
                       "начиная с отчетности\rза налоговый период 2017 года!\r",
               .Ask = false,
               .DateYearBelow = 0,
               .DateYearFrom = 0}},
    .OrgINNWrong = "\rРеквизит \"ИНН\" указан неверно!\r\r",
    .PersonINNWrong = "\rРеквизит \"ИНН\" указан неверно!\r\r",
    // The check's own messages give the reasons.
    .INNSumReason = nullptr,
    // Only the first nine places are read for letters: one in the tenth is a wrong check digit.
    .INN10CheckDigitNamed = false,
    .INNTyped = false,
    .AgentLengthInfo = false,
    .KPPDigits = false,
    .KPPZerosAllowed = false,
    .OrgKPPLengthOnly = false,
    .OrgKPPText = "\rРеквизит \"КПП\" указан неверно!\r\r",
    .MoreChecks = ReorgChecks,
    .SameFillsEmpty = false,
    .FirmTypeAlways = false,
    .FillClearsOtherNames = false,
    // A card type not 0 is a person's, whatever its number.
    .OtherTypeNamesKept = false,
    .Notice = {"СУЩЕСТВЕННЫЕ ИЗМЕНЕНИЯ!",
               "1. В \"Параметрах отчета\" реквизит \"Признак справок\" дополнен",
               "   кодами \"3\" и \"4\" для представления справок за реорганизованное",
               "   юридическое лицо.",
               "2. В \"Данных о налоговом агенте\" добавлена информация о реорганизации",
               "   юридического лица.",
               "3. Из \"Данных о физическом лице - получателе дохода\" удалена",
               "   информация об адресе."},
    .FileId = {.Prefix = "NO_NDFL2",
               .Office = TFileIdOffice::ZerosWhenEmpty,
               .Payer = TFileIdPayer::Padded,
               .Agent = TFileIdAgent::Checked,
               .Date = TFileIdDate::Ymd},
    .ScanFont = true,
    .Signatory = true,
    // 640 high, or maximised on a small screen.
    .FixedWidth = 0,
    .FixedHeight = 0,
    .DialogBorder = true,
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
    .MinWidth = 0,
    .MinHeight = 0,
    .FieldHints = false,
    .PageHints = false,
    .FirmHint = nullptr,
    .FirmLogged = false,
    .MoveKeys = "+",
    .PayerEdits = ndfl2::TI050JobEdition::TPayerEdits::DisabledGrey,
    .ListsYellow = true,
    .PayerTrimsAfterFailure = true,
    .PayerTrimsAtOnce = false,
    .OfficeTrimsAfterFailure = true,
    .FirmGrey = true,
    .RefusalOK = false,
    .UpperFilledToo = true,
};

// Only the naming rule is this edition's own: the NO_NDFL2 prefix and the settings for office,
// payer, agent and date in ParamsWindow.FileId. The shared function builds the name from them, so
// a change to the name's form belongs in that record and not here.
std::string BuildReportFileName(const ndfl2::TI050Use &Params, const std::string &DocDate) {
  return ndfl2::BuildReportFileName(ParamsWindow.FileId, Params, DocDate);
}

} // namespace incomecert17a
