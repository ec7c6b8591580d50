#include "forms/fns/common/TaxSender13.h"

#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstring>

namespace fns {

namespace {

bool Ticked(TLxFieldRows &Rows, const char *Name) { return Rows.Check(Name)->isChecked(); }

// The indicators: the taxpayer's numbers by his kind, the file's by the tick set; every KPP
// without the rule against a leading "00". A file number no tick asks for is not checked and
// reads as correct.
void NumberShow(TLxField &F) {
  TLxFieldRows &rows = *F.Rows;
  const std::string name = F.Row->Name, text = F.Text();
  // The reorganised organisation's numbers only while a form with a successor is chosen.
  if (name == "EditReorgINN" || name == "EditReorgKPP") {
    if (!F.Enabled()) {
      F.Cleared();
      return;
    }
    const int32_t code = name == "EditReorgINN" ? INN10Check(text) : KPPCheckChars(text);
    F.Shown(code, name == "EditReorgINN" ? INNCheckMessage(text, code)
                                         : KPPCheckCharsMessage(text, code));
    return;
  }
  const bool person = rows.Combo("ComboBoxType")->currentIndex() == 1;
  const bool ul = Ticked(rows, "CheckBoxFileINNKPP"), fl = Ticked(rows, "CheckBoxFileINN12");
  if (name == "EditKPP" || name == "EditPodpisantKPP") {
    if (name == "EditKPP" && person) {
      F.Cleared();
      return;
    }
    const int32_t code = name == "EditKPP" || ul ? KPPCheckChars(text) : 0;
    F.Shown(code, KPPCheckCharsMessage(text, code));
    return;
  }
  int32_t code = 0;
  if (name == "EditINN")
    code = person ? INN12Check(text) : INN10Check(text);
  else if (ul || fl)
    code = ul ? INN10Check(text) : INN12Check(text);
  F.Shown(code, INNCheckMessage(text, code));
}

// The reorganisation forms of the imputed income tax form; none chosen is no reorganisation.
const char *const Reorgs13[] = {
    "0 - Ликвидация", "1 - Преобразование", "2 - Слияние",
    "3 - Разделение", "5 - Присоединение",  "6 - Разделение с одновременным присоединением"};

std::vector<TLxFieldRow> Rows13(const TTaxSenderForm &Form) {
  using K = TLxFieldKind;
  const TLxFieldOff written = TLxFieldOff::Written;
  // clang-format off
  // The authority document's caption takes two lines, as the form words it, so that the values'
  // column keeps its room.
  std::vector<TLxFieldRow> rows = {
      {.Name = "EditFNSA", .Label = "LabelFNSA", .Caption = "Налоговый орган (на промежуточном этапе)", .Hint = "Налоговый орган-получатель на промежуточном этапе", .Line = 1, .Key = "Ф_ФНСа"},
      {.Name = "EditFNSK", .Label = "LabelFNSK", .Caption = "Налоговый орган-получатель", .Hint = "Налоговый орган, для которого предназначена информация", .Line = 0, .Key = "Ф_ФНСк"},
  };
  const std::vector<TLxFieldRow> payer = TaxPayerRows(TaxPayerKinds, NumberShow, written);
  rows.insert(rows.end(), payer.begin(), payer.end());
  rows.push_back({.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "Код по ОКВЭД", .Line = 9, .Keys = TaxOkvedKeys, .Key = "Ф_ОКВЭД"});
  rows.push_back({.Name = "EditTel", .Label = "LabelTel", .Caption = "Номер контактного телефона", .Line = 10, .Key = "Ф_Тел"});
  const std::vector<TLxFieldRow> signer = TaxSignerRows(11, TaxSignerKinds, 0);
  rows.insert(rows.end(), signer.begin(), signer.end());
  rows.insert(rows.end(), {
      {.Name = "EditAgentDoc", .Label = "LabelAgentDoc", .Caption = "Наименование документа, подтверждающего\nполномочия представителя налогоплательщика", .Line = 15, .Key = "Ф_ПМ", .Enable = trAgent},
      {.Name = "EditAgentUL", .Label = "LabelAgentUL", .Caption = "Наименование организации-представителя", .Line = 16, .Key = "Ф_ПН", .Enable = trAgent},
      {.Name = "CheckBoxFileINNKPP", .Caption = "В имени файла особые ИНН/КПП ЮЛ", .Line = 17, .Kind = K::Check, .Key = "Ф_ПЮЛ"},
      {.Name = "CheckBoxFileINN12", .Caption = "В имени файла особый ИНН ФЛ", .Line = 18, .Kind = K::Check, .Key = "Ф_ПФЛ"},
      {.Name = "EditPodpisantINN", .Label = "LabelPodpisantINN", .Caption = "ИНН для файла", .Info = "LabelPodpisantINNinfo", .Hint = TaxInnHint, .Line = 19, .Keys = EditKeyDigits, .Check = NumberShow, .Key = "Ф_ПИНН", .Enable = trFileINN, .Off = written},
      {.Name = "EditPodpisantKPP", .Label = "LabelPodpisantKPP", .Caption = "КПП для файла", .Info = "LabelPodpisantKPPinfo", .Hint = TaxKppHint, .Line = 20, .Keys = EditKeyKPP, .Check = NumberShow, .Key = "Ф_ПКПП", .Enable = trFileKPP, .Off = written},
  });
  // The reorganisation block follows the activity code.
  if (Form.Reorganisation) {
    for (TLxFieldRow &row : rows)
      if (row.Line >= 10)
        row.Line += 3;
    const auto at = std::find_if(rows.begin(), rows.end(), [](const TLxFieldRow &R) {
      return R.Key && std::strcmp(R.Key, "Ф_ОКВЭД") == 0;
    });
    rows.insert(at + 1, {
      {.Name = "ComboBoxReorg", .Label = "LabelReorg", .Caption = "Форма реорганизации, ликвидации (код)", .Line = 10, .Kind = K::Combo, .Items = Reorgs13, .Key = "Ф_Рео", .Enable = trOrganisation, .Shown = trShowReorg},
      {.Name = "EditReorgINN", .Label = "LabelReorgINN", .Caption = "ИНН реорганизованной организации", .Info = "LabelReorgINNinfo", .Hint = TaxInnHint, .Line = 11, .Keys = EditKeyDigits, .Check = NumberShow, .Key = "Ф_РеоИНН", .Enable = trReorg, .Shown = trShowReorg},
      {.Name = "EditReorgKPP", .Label = "LabelReorgKPP", .Caption = "КПП реорганизованной организации", .Info = "LabelReorgKPPinfo", .Hint = TaxKppHint, .Line = 12, .Keys = EditKeyKPP, .Check = NumberShow, .Key = "Ф_РеоКПП", .Enable = trReorg, .Shown = trShowReorg},
    });
  }
  // clang-format on
  // The 2013 forms disable a field its rule closes: read-only, it still took the focus and
  // stood in Tab's way. Its caption and indicator stay as they are (the indicator's "Ошибок нет"
  // was greyed where the form shows it in the text colour); the reorganised organisation's
  // numbers close with their labels.
  for (TLxFieldRow &row : rows)
    if (row.Enable != 0 && row.Kind == K::Edit)
      row.Flags |= LxOffDisabled | (row.Enable == trReorg ? 0 : LxLabelKept | LxInfoKept);
  return rows;
}

// The place follows the taxpayer's kind: an organisation's is the second entry; its own change
// handling runs also where the place already stood there.
void PlaceOfKind(TTaxSender &Sender, int Kind) {
  Sender.PositionChoose("ComboBoxKodPlace", Kind == 0 ? 1 : 0);
}

// The two periods by position: "34", any other "50".
std::string PeriodCode13(const TTaxSender &Sender) {
  return const_cast<TLxFieldRows &>(Sender.Fields).Combo("ComboBoxPeriod")->currentIndex() == 0
             ? "34"
             : "50";
}
void PeriodSet13(TTaxSender &Sender, const std::string &Code) {
  Sender.Fields.Combo("ComboBoxPeriod")->setCurrentIndex(Code == "34" ? 0 : 1);
}

const TTaxSenderGeneration Older = {.FirmCaption = "Организаци&я",
                                    .Rows = Rows13,
                                    .Flags = tsFileTicks | tsListsByPosition | tsTicksRemoved |
                                             tsListsQuiet | tsUntrimmed,
                                    .KindRule = PlaceOfKind,
                                    .PeriodCode = PeriodCode13,
                                    .PeriodSet = PeriodSet13};
// The same with every list by its code; the file's ticks are the representative's; the date
// stored after the signer's keys.
const TTaxSenderGeneration OlderByCode = {.FirmCaption = "Организаци&я",
                                          .Rows = Rows13,
                                          .Flags = tsFileTicks | tsTicksRemoved | tsListsQuiet |
                                                   tsUntrimmed | tsReorgOpenOnly |
                                                   tsFileTicksForAgent,
                                          .KindRule = PlaceOfKind};

// The lists start at their first entries, the place's by its code.
TTaxSenderForm FormOf(TTaxSender13Form D) {
  // By code the place starts as an organisation's (the kind rule's), so a fresh declaration of
  // an organisation gets it without a change of the kind.
  const size_t at = D.ListsByCode && D.Places.size() > 1 ? 1 : 0;
  const std::string place = D.Places.empty() ? "" : StrTrim(StrBefore(D.Places[at], "-"));
  return {.Program = std::move(D.Program),
          .Format = std::move(D.Format),
          .Knd = std::move(D.Knd),
          .Periods = std::move(D.Periods),
          .Places = std::move(D.Places),
          .PlaceDefault = place,
          .Counter = kit::TOrgCounter::Busy,
          .Oktmo = false,
          .Okved = true,
          .OkvedHidden = false,
          // This generation's own activity code row (above) always turns a comma into a point.
          .OkvedCommaPoint = true,
          .Reorganisation = D.Reorganisation,
          .KppEnvdFirst = false,
          .DateSteps = false,
          .KindsByIndex = false,
          .AfterFill = std::move(D.AfterFill),
          .Kinds = {},
          .Signers = {},
          .Reorgs = {},
          .SignerNamesApart = false,
          // No representative's kind in this generation.
          .AgentKindFirst = false,
          .OktmoEdits = {},
          .PlaceRule = {},
          .Wording = {},
          .InfoStart = {},
          .FirmCaption = {},
          .ColumnHeads = D.ColumnHeads,
          .UntickedRemoved = false,
          .NumbersCheckedOnEntering = false,
          .CodesAsStored = false,
          .NoKindInnOfPerson = false,
          .NoKindSignerNames = false};
}

} // namespace

const std::vector<const char *> TaxPeriods13 = {
    "34 - Год",
    "50 - Последний налоговый период при реорганизации (ликвидации) организации (при "
    "прекращении деятельности в качестве индивидуального предпринимателя), при переходе на "
    "иной режим налогообложения"};

TTaxSender13::TTaxSender13(kit::THost &Host, QWidget *Owner, QWidget *Sender, QWidget *Form,
                           TTaxSender13Form Definition, const std::string &FirmRef)
    : TTaxSender(Host, Owner, Sender, Form, FormOf(Definition), FirmRef,
                 Definition.ListsByCode ? OlderByCode : Older) {
  // Tab follows the rows: the recipient office stands above the intermediate one, which is
  // made (and stored) first.
  QWidget::setTabOrder(Fields.Edit("EditFNSK"), Fields.Edit("EditFNSA"));
  if (!Definition.IntermediateHint)
    HintSet(Fields.Edit("EditFNSA"), {});
  if (!Definition.Reorganisation)
    return;
  // No reorganisation until one is chosen; the clear button beside the list takes it back.
  QComboBox *reorg = Fields.Combo("ComboBoxReorg");
  reorg->setCurrentIndex(-1);
  // No default button: Qt would make it the window's, and Enter in a field cleared the block.
  BitBtnReorgClear = LxButtonMake(Sender, "BitBtnReorgClear", "X", {});
  Fields.Place(BitBtnReorgClear, 0, Fields.Find("ComboBoxReorg")->Row->Line, 2);
  QObject::connect(BitBtnReorgClear, &QPushButton::clicked, Owner, [this] { ReorgClear(); });
  QObject::connect(reorg, &QComboBox::currentIndexChanged, Owner, [this] { RulesApply(); });
  QObject::connect(Fields.Combo("ComboBoxType"), &QComboBox::currentIndexChanged, Owner, [this] {
    // A person has no reorganisation.
    if (Loading == 0 && Fields.Combo("ComboBoxType")->currentIndex() == 1)
      ReorgClear();
    BitBtnReorgClear->setEnabled(Fields.Combo("ComboBoxType")->currentIndex() != 1);
  });
}

void TTaxSender13::ReorgClear() {
  if (Loading > 0)
    return;
  Fields.Combo("ComboBoxReorg")->setCurrentIndex(-1);
  Fields.Edit("EditReorgINN")->clear();
  Fields.Edit("EditReorgKPP")->clear();
  RulesApply();
}

TTaxSenderValues TaxSender13FileNames(TTaxSenderValues S, bool FileUL, bool FileFL,
                                      const std::string &FileINN, const std::string &FileKPP) {
  S.AgentInName = FileUL || FileFL;
  S.AgentType.assign(1, FileUL ? '1' : '2');
  S.AgentINN = FileINN;
  S.AgentKPP = FileKPP;
  return S;
}

std::vector<TTaxTitleStep> TaxSender13Steps(const TTaxSender &Sender,
                                            std::vector<TTaxTitleStep> YearSteps,
                                            const TTaxSender13Checks &Checks) {
  using K = TCheckKind;
  const char Firm[] = "TabSheetFirm", Form[] = "TabSheetForm";
  const auto index = [](const char *Combo, int I) -> TCheckTest {
    return [Combo, I](TCheckRun &Run) { return Run.Index(Combo) == I; };
  };
  const TCheckTest org = index("ComboBoxType", 0), person = index("ComboBoxType", 1);
  const TCheckTest agent = index("ComboBoxPodpisant", 1);
  const TCheckTest names = [org, agent, signer1 = index("ComboBoxPodpisant", 0)](TCheckRun &Run) {
    return agent(Run) || (signer1(Run) && org(Run));
  };
  // clang-format off
  std::vector<TTaxTitleStep> steps = {
      {.Field = "BitBtnFirm", .Cond = TTaxCond::Test,
       .Text = "\rНе указан отправитель!\rНажмите кнопку \"Организация\" ивыберите отправителя из справочника.\r",
       .Test = [&Sender](TCheckRun &) { return Sender.Firm.Code().empty(); }},
      {.Field = "EditFNSK", .Text = "\rНе указан \"Налоговый орган-получатель\"!\r", .Page = Firm},
      {.Field = "EditFNSA", .Text = "\rНе указан \"Налоговый орган (промежуточный)\"!\r", .Page = Firm},
      {.Field = "ComboBoxType", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Налогоплательщик\"!\r", .Page = Firm},
      {.Field = "EditNameUL", .Text = "\rНе указано \"Наименование организации\"!\r", .Page = Firm, .When = org},
      {.Field = "EditINN", .Text = "\rНе указан \"ИНН\"!\r", .Page = Firm, .When = org},
      {.Field = "EditKPP", .Text = "\rНе указан \"КПП\"!\r", .Page = Firm, .When = org},
      {.Field = "EditName0", .Text = "\rНе указана \"Фамилия физического лица\"!\r", .Page = Firm, .When = person},
      {.Field = "EditName1", .Text = "\rНе указано \"Имя физического лица\"!\r", .Page = Firm, .When = person},
      {.Field = "EditName2", .Kind = K::Warning, .Text = "\rНе указано \"Отчество физического лица\"!\r", .Page = Firm, .When = person},
  };
  const auto numbers = [&](const char *After, std::initializer_list<TTaxTitleStep> Added) {
    if (!Checks.Numbers)
      return;
    const auto at = std::find_if(steps.begin(), steps.end(), [After](const TTaxTitleStep &S) {
      return S.Field == After;
    });
    steps.insert(at + 1, Added);
  };
  numbers("EditINN", {{.Field = "EditINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"ИНН\" указан неверно!\r", .Page = Firm, .When = org, .Test = TaxInn10Fails("EditINN")}});
  numbers("EditKPP", {{.Field = "EditKPP", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"КПП\" указан неверно!\r", .Page = Firm, .When = org, .Test = TaxKppCharsFails("EditKPP")}});
  numbers("EditName2", {{.Field = "EditINN", .Text = "\rНе указан \"ИНН\"!\r", .Page = Firm, .When = person},
                        {.Field = "EditINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"ИНН\" указан неверно!\r", .Page = Firm, .When = person, .Test = TaxInn12Fails("EditINN")}});
  steps.insert(steps.end(), {
      {.Field = "EditOKVED", .Text = "\rНе указан \"ОКВЭД\"!\r", .Page = Firm},
      {.Field = "EditTel", .Text = "\rНе указан \"Номер контактного телефона\"!\r", .Page = Firm},
      {.Field = "ComboBoxPodpisant", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Признак лица, подписавшего документ\"!\r", .Page = Firm},
      {.Field = "EditPodpisantName0", .Text = "\rНе указана \"Фамилия лица, подписавшего документ\"!\r", .Page = Firm, .When = names},
      {.Field = "EditPodpisantName1", .Text = "\rНе указано \"Имя лица, подписавшего документ\"!\r", .Page = Firm, .When = names},
      {.Field = "EditPodpisantName2", .Kind = K::Warning, .Text = "\rНе указано \"Отчество лица, подписавшего документ\"!\r", .Page = Firm, .When = names},
      {.Field = "EditAgentDoc", .Text = "\rНе указан \"Документ полномочий представителя\"!\r", .Page = Firm, .When = agent},
      {.Field = "EditAgentUL", .Kind = K::Warning, .Text = "\rНе указано \"Наименование организации-представителя\"!\r", .Page = Firm, .When = agent},
      {.Field = "EditDate", .Text = "\rНе указана \"Дата формирования документа\"!\r", .Page = Form},
      // House decision 11: a date the calendar lacks is told before the file or the save.
      TaxDocDateStep(Form),
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Налоговый период\"!\r", .Page = Form},
      {.Field = "EditYear", .Text = "\rНе указан \"Отчетный год\"!\r", .Page = Form},
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = "\r\"Отчетный год\" не может быть меньше \"" + StrOfInt(Checks.YearFrom) + "\"!\r", .Page = Form,
       .Test = [from = Checks.YearFrom](TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")) < from; }},
  });
  steps.insert(steps.end(), YearSteps.begin(), YearSteps.end());
  steps.insert(steps.end(), {
      {.Field = "EditNum", .Text = "\rНе указан \"Номер корректировки\"!\r", .Page = Form},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Text = "\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r", .Page = Form,
       .Test = [](TCheckRun &Run) { const int n = IntOfStr(Run.Text("EditNum")); return n < 0 || n > 999; }},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Код места, по которому представляется документ\"!\r", .Page = Form},
  });
  // clang-format on
  const std::vector<std::string> &always = Checks.TrimmedAfterFinding;
  for (TTaxTitleStep &s : steps)
    if (!s.Before && std::find(always.begin(), always.end(), s.Field) == always.end())
      s.Before = [field = s.Field](TCheckRun &Run) {
        if (Run.Ok() && qobject_cast<QLineEdit *>(Run.Control(field)))
          Run.Trim(field);
      };
  return steps;
}

TTaxDecl13Head TaxDecl13HeadOf(const TTaxSender &Sender) {
  TTaxDecl13Head d;
  // The field rows hand out their controls without const.
  auto &rows = const_cast<TLxFieldRows &>(Sender.Fields);
  d.Sender = Sender.Values();
  d.Date = Sender.Text("EditDate");
  d.PeriodText = QtToCp(rows.Combo("ComboBoxPeriod")->currentText());
  d.Year = Sender.Text("EditYear");
  d.Num = Sender.Text("EditNum");
  d.PlaceText = QtToCp(rows.Combo("ComboBoxKodPlace")->currentText());
  d.FileUL = rows.Check("CheckBoxFileINNKPP")->isChecked();
  d.FileFL = rows.Check("CheckBoxFileINN12")->isChecked();
  d.FileINN = Sender.Text("EditPodpisantINN");
  d.FileKPP = Sender.Text("EditPodpisantKPP");
  return d;
}

TFileId TaxDecl13FileId(const TFileIdRules &Rules, const TTaxDecl13Head &Head,
                        const std::string &Guid) {
  return TaxFileId(
      Rules,
      TaxSender13FileNames(Head.Sender, Head.FileUL, Head.FileFL, Head.FileINN, Head.FileKPP),
      Head.Date, Guid);
}

} // namespace fns
