#include "forms/fns/common/TaxSender13.h"

#include "forms/fns/common/TaxSender.h"

#include "forms/common/Host.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fns {

namespace {

enum TRule13 { r13Organisation = 1, r13Person, r13SignerNames, r13Agent, r13FileINN, r13FileKPP };

void OkvedKeys(QWidget *, char &Key) {
  if (Key == ',')
    Key = '.';
}

const char *const Kinds[] = {"1 - Юридическое лицо", "2 - Физическое лицо"};
const char *const Signers[] = {"1 - Налогоплательщик", "2 - Представитель налогоплательщика"};
const char InnHint[] = "Индивидуальный номер налогоплательщика";
const char KppHint[] = "Код причины постановки на учет";

bool Ticked(TLxFieldRows &Rows, const char *Name) { return Rows.Check(Name)->isChecked(); }

// The indicators: the taxpayer's numbers by his kind, the file's by the tick set; the KPP
// without the rule against a leading "00".
void NumberShow(TLxField &F) {
  TLxFieldRows &rows = *F.Rows;
  const std::string name = F.Row->Name, text = F.Text();
  const bool person = rows.Combo("ComboBoxType")->currentIndex() == 1;
  const bool ul = Ticked(rows, "CheckBoxFileINNKPP"), fl = Ticked(rows, "CheckBoxFileINN12");
  if (name == "EditKPP" || name == "EditPodpisantKPP") {
    if ((name == "EditKPP" && person) || (name == "EditPodpisantKPP" && !ul)) {
      F.Cleared();
      return;
    }
    const int32_t code = KPPCheckChars(text);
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

} // namespace

TTaxSender13::TTaxSender13(kit::THost &HostOf, QWidget *Owner, QWidget *Sender, QWidget *Form,
                           TTaxSender13Form DefinitionOf, const std::string &FirmRef)
    : Fields(Owner), Firm(HostOf.Globals().FileFirmLxB, kit::TOrgCounter::Busy, FirmRef),
      Host(HostOf), Definition(std::move(DefinitionOf)) {
  const TTaxSender13Form &d = Definition;
  auto *senderLayout = new QVBoxLayout(Sender);
  const kit::TOrgBar bar = kit::OrgBarMake(Sender, senderLayout, "Организаци&я");
  BitBtnFirm = bar.Choose;
  EditFirm = bar.Edit;
  BitBtnFirmClear = bar.Clear;
  auto *senderFields = new QWidget(Sender);
  senderLayout->addWidget(senderFields);
  senderLayout->addStretch(1);
  auto *formLayout = new QVBoxLayout(Form);
  auto *formFields = new QWidget(Form);
  formLayout->addWidget(formFields);
  MemoForm = new QPlainTextEdit(Form);
  MemoForm->setObjectName(QStringLiteral("MemoForm"));
  MemoForm->setReadOnly(true);
  formLayout->addWidget(MemoForm, 1);
  const std::span<const char *const> periods = d.Periods, places = d.Places;
  using K = TLxFieldKind;
  // clang-format off
  FRows = {
      {.Name = "EditFNSA", .Label = "LabelFNSA", .Caption = "Налоговый орган (на промежуточном этапе)", .Hint = "Налоговый орган-получатель на промежуточном этапе", .Line = 1, .Key = "Ф_ФНСа"},
      {.Name = "EditFNSK", .Label = "LabelFNSK", .Caption = "Налоговый орган-получатель", .Hint = "Налоговый орган, для которого предназначена информация", .Line = 0, .Key = "Ф_ФНСк"},
      {.Name = "ComboBoxType", .Label = "LabelType", .Caption = "Налогоплательщик", .Line = 2, .Kind = K::Combo, .Items = Kinds, .Key = "Ф_Тип"},
      {.Name = "EditNameUL", .Label = "LabelNameUL", .Caption = "Наименование организации", .Line = 3, .Key = "Ф_ЮН", .Enable = r13Organisation},
      {.Name = "EditName0", .Label = "LabelName0", .Caption = "Фамилия физического лица", .Line = 4, .Key = "Ф_Ф", .Enable = r13Person},
      {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя физического лица", .Line = 5, .Key = "Ф_И", .Enable = r13Person},
      {.Name = "EditName2", .Label = "LabelName2", .Caption = "Отчество физического лица", .Line = 6, .Key = "Ф_О", .Enable = r13Person},
      {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Hint = InnHint, .Line = 7, .Keys = EditKeyDigits, .Check = NumberShow, .Key = "Ф_ИНН"},
      {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPinfo", .Hint = KppHint, .Line = 8, .Keys = EditKeyKPP, .Check = NumberShow, .Key = "Ф_КПП", .Enable = r13Organisation, .Off = TLxFieldOff::Written},
      {.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "Код по ОКВЭД", .Line = 9, .Keys = OkvedKeys, .Key = "Ф_ОКВЭД"},
      {.Name = "EditTel", .Label = "LabelTel", .Caption = "Номер контактного телефона", .Line = 10, .Key = "Ф_Тел"},
      {.Name = "ComboBoxPodpisant", .Label = "LabelPodpisant", .Caption = "Признак лица, подписавшего документ", .Line = 11, .Kind = K::Combo, .Items = Signers, .Key = "Ф_П"},
      {.Name = "EditPodpisantName0", .Label = "LabelPodpisantName0", .Caption = "Фамилия", .Line = 12, .Key = "Ф_ПФ", .Enable = r13SignerNames},
      {.Name = "EditPodpisantName1", .Label = "LabelPodpisantName1", .Caption = "Имя", .Line = 13, .Key = "Ф_ПИ", .Enable = r13SignerNames},
      {.Name = "EditPodpisantName2", .Label = "LabelPodpisantName2", .Caption = "Отчество", .Line = 14, .Key = "Ф_ПО", .Enable = r13SignerNames},
      {.Name = "EditAgentDoc", .Label = "LabelAgentDoc", .Caption = "Наименование документа, подтверждающего полномочия представителя налогоплательщика", .Line = 15, .Key = "Ф_ПМ", .Enable = r13Agent},
      {.Name = "EditAgentUL", .Label = "LabelAgentUL", .Caption = "Наименование организации-представителя", .Line = 16, .Key = "Ф_ПН", .Enable = r13Agent},
      {.Name = "CheckBoxFileINNKPP", .Caption = "В имени файла особые ИНН/КПП ЮЛ", .Line = 17, .Kind = K::Check, .Key = "Ф_ПЮЛ"},
      {.Name = "CheckBoxFileINN12", .Caption = "В имени файла особый ИНН ФЛ", .Line = 18, .Kind = K::Check, .Key = "Ф_ПФЛ"},
      {.Name = "EditPodpisantINN", .Label = "LabelPodpisantINN", .Caption = "ИНН для файла", .Info = "LabelPodpisantINNinfo", .Hint = InnHint, .Line = 19, .Keys = EditKeyDigits, .Check = NumberShow, .Key = "Ф_ПИНН", .Enable = r13FileINN, .Off = TLxFieldOff::Written},
      {.Name = "EditPodpisantKPP", .Label = "LabelPodpisantKPP", .Caption = "КПП для файла", .Info = "LabelPodpisantKPPinfo", .Hint = KppHint, .Line = 20, .Keys = EditKeyKPP, .Check = NumberShow, .Key = "Ф_ПКПП", .Enable = r13FileKPP, .Off = TLxFieldOff::Written},
      {.Name = "EditApp", .Label = "LabelApp", .Caption = "Версия передающей программы", .Host = 1, .Line = 0},
      {.Name = "EditFormatVer", .Label = "LabelFormatVer", .Caption = "Версия формата", .Host = 1, .Line = 1},
      {.Name = "EditKND", .Label = "LabelKND", .Caption = "Код формы отчетности по КНД", .Host = 1, .Line = 2},
      {.Name = "EditDate", .Label = "LabelDate", .Caption = "Дата формирования документа", .Info = "LabelDateInfo", .Host = 1, .Line = 3, .Keys = DateKeyFilter, .Check = LxFieldWeekday},
      {.Name = "ComboBoxPeriod", .Label = "LabelPeriod", .Caption = "Налоговый период (код)", .Host = 1, .Line = 4, .Kind = K::Combo, .Items = periods, .Key = "Д_П"},
      {.Name = "EditYear", .Label = "LabelYear", .Caption = "Отчетный год", .Host = 1, .Line = 5, .Key = "Д_Г"},
      {.Name = "EditNum", .Label = "LabelNum", .Caption = "Номер корректировки", .Host = 1, .Line = 6, .Key = "Д_Н"},
      {.Name = "ComboBoxKodPlace", .Label = "LabelKodPlace", .Caption = "Код места, по которому представляется документ", .Host = 1, .Line = 7, .Kind = K::Combo, .Items = places, .Key = "Д_М"},
  };
  // clang-format on
  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    const int kind = Fields.Combo("ComboBoxType")->currentIndex();
    const int signer = Fields.Combo("ComboBoxPodpisant")->currentIndex();
    switch (Rule) {
    case r13Organisation:
      return kind == 0;
    case r13Person:
      return kind == 1;
    case r13SignerNames:
      return signer == 1 || (signer == 0 && kind == 0);
    case r13Agent:
      return signer == 1;
    case r13FileINN:
      return Ticked(Fields, "CheckBoxFileINNKPP") || Ticked(Fields, "CheckBoxFileINN12");
    case r13FileKPP:
      return Ticked(Fields, "CheckBoxFileINNKPP");
    }
    return true;
  };
  Fields.Build(FRows, {senderFields, formFields});
  for (const char *name : {"EditApp", "EditFormatVer", "EditKND"})
    Fields.Edit(name)->setReadOnly(true);
  TextSet(Fields.Edit("EditApp"), d.Program);
  TextSet(Fields.Edit("EditFormatVer"), d.Format);
  TextSet(Fields.Edit("EditKND"), d.Knd);
  for (const char *name :
       {"ComboBoxType", "ComboBoxPodpisant", "ComboBoxPeriod", "ComboBoxKodPlace"})
    Fields.Combo(name)->setCurrentIndex(0);
  // Ticking one of the file's ticks clears the other.
  for (auto [one, other] : {std::pair{"CheckBoxFileINNKPP", "CheckBoxFileINN12"},
                            std::pair{"CheckBoxFileINN12", "CheckBoxFileINNKPP"}})
    QObject::connect(Fields.Check(one), &QCheckBox::toggled, Owner, [this, other](bool On) {
      if (On)
        Fields.Check(other)->setChecked(false);
      Fields.RulesApply();
      Changed();
    });
  for (TLxField &f : Fields.Fields()) {
    if (auto *edit = qobject_cast<QLineEdit *>(f.Control))
      QObject::connect(edit, &QLineEdit::textChanged, Owner, [this] { Changed(); });
    else if (auto *combo = qobject_cast<QComboBox *>(f.Control))
      QObject::connect(combo, &QComboBox::currentIndexChanged, Owner, [this, combo](int Index) {
        if (Loading > 0)
          return;
        // The place follows the taxpayer's kind.
        if (combo == Fields.Combo("ComboBoxType") && Index >= 0)
          Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(Index == 0 ? 1 : 0);
        Fields.RulesApply();
        if (combo == Fields.Combo("ComboBoxPeriod") || combo == Fields.Combo("ComboBoxKodPlace"))
          MemoForm->setPlainText(combo->currentText());
        Changed();
      });
  }
  // Entering the period or the place shows its full text.
  for (const char *name : {"ComboBoxPeriod", "ComboBoxKodPlace"}) {
    QComboBox *combo = Fields.Combo(name);
    new TLxEventHook(combo, [this, combo](QEvent *E) {
      if (E->type() == QEvent::FocusIn && Loading == 0)
        MemoForm->setPlainText(combo->currentText());
      return false;
    });
  }
  QObject::connect(BitBtnFirm, &QPushButton::clicked, Owner, [this] { FirmChoose(); });
  QObject::connect(BitBtnFirmClear, &QPushButton::clicked, Owner, [this] { FirmClear(); });
  Fields.RulesApply();
}

void TTaxSender13::Changed() {
  if (Loading == 0 && OnChanged)
    OnChanged();
}

void TTaxSender13::FirmChoose() {
  if (SenderFirmChoose(Host, Firm))
    FirmDataShow(true);
}

void TTaxSender13::FirmClear() {
  if (Firm.Clear())
    FirmDataShow(false);
}

void TTaxSender13::FirmDataShow(bool WithRequisites) {
  TSenderCard card(Host, Firm);
  if (!card.Show(EditFirm, WithRequisites))
    return;
  const auto get = [&card](auto Getter) { return card.Read(Getter); };
  const auto set = [this](const char *Name, const std::string &Text) {
    TextSet(Fields.Edit(Name), Text);
  };
  card.TaxOfficeFill(Fields);
  const int kind = card.Kind();
  if (kind == 0 || kind == 1) {
    set("EditNameUL", kind == 0 ? get(&TDllOrgs08a::FindUNameOfCard) : "");
    set("EditName0", kind == 1 ? get(&TDllOrgs08a::FindFNameOfCard) : "");
    set("EditName1", kind == 1 ? get(&TDllOrgs08a::FindFName1OfCard) : "");
    set("EditName2", kind == 1 ? get(&TDllOrgs08a::FindFName2OfCard) : "");
    set("EditKPP", kind == 0 ? get(&TDllOrgs08a::FindKPPOfCard) : "");
    Fields.Combo("ComboBoxType")->setCurrentIndex(kind);
  }
  set("EditOKVED", get(&TDllOrgs08a::FindOKVEDOfCard));
  set("EditTel", get(&TDllOrgs08a::FindSenderTelOfCard));
  Fields.Check("CheckBoxFileINNKPP")->setChecked(false);
  Fields.Check("CheckBoxFileINN12")->setChecked(false);
  set("EditPodpisantINN", "");
  set("EditPodpisantKPP", "");
  const std::string agent = get(&TDllOrgs08a::FindAgentTypeOfCard);
  if (!agent.empty()) {
    Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
    set("EditPodpisantName0", get(&TDllOrgs08a::FindAgentNameOfCard));
    set("EditPodpisantName1", get(&TDllOrgs08a::FindAgentName1OfCard));
    set("EditPodpisantName2", get(&TDllOrgs08a::FindAgentName2OfCard));
    set("EditAgentDoc", get(&TDllOrgs08a::FindAgentDocOfCard));
    const bool organisation = IntOfStr(agent) == 0;
    set("EditAgentUL", organisation ? get(&TDllOrgs08a::FindAgentFirmOfCard) : "");
    if (!get(&TDllOrgs08a::FindAgentINNforFileOfCard).empty()) {
      Fields.Check(organisation ? "CheckBoxFileINNKPP" : "CheckBoxFileINN12")->setChecked(true);
      set("EditPodpisantINN", get(&TDllOrgs08a::FindAgentINNOfCard));
      set("EditPodpisantKPP", organisation ? get(&TDllOrgs08a::FindAgentKPPOfCard) : "");
    }
  } else {
    Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
    const bool person = Fields.Combo("ComboBoxType")->currentIndex() == 1;
    set("EditPodpisantName0", person ? "" : get(&TDllOrgs08a::FindBossNameOfCard));
    set("EditPodpisantName1", person ? "" : get(&TDllOrgs08a::FindBossName1OfCard));
    set("EditPodpisantName2", person ? "" : get(&TDllOrgs08a::FindBossName2OfCard));
    set("EditAgentDoc", "");
    set("EditAgentUL", "");
  }
  Fields.RulesApply();
  Changed();
  if (Definition.AfterFill)
    Definition.AfterFill();
}

void TTaxSender13::Load(TLxBInfo &Record) {
  ++Loading;
  for (TLxField &f : Fields.Fields()) {
    const TLxFieldRow &row = *f.Row;
    if (!row.Key || !f.Control || !Record.ItemFind(row.Key))
      continue;
    const std::string value = StrTrim(Record.FieldGet(row.Key, ""));
    if (auto *combo = qobject_cast<QComboBox *>(f.Control)) {
      const int index = IntOfStr(value);
      combo->setCurrentIndex(index < combo->count() ? index : -1);
    } else if (auto *box = qobject_cast<QCheckBox *>(f.Control)) {
      box->setChecked(!value.empty());
    } else {
      f.TextSet(value);
    }
  }
  if (Record.ItemFind("Д_Д"))
    DateSet(StrTrim(Record.FieldGet("Д_Д", "")));
  Fields.RulesApply();
  MemoForm->clear();
  --Loading;
}

void TTaxSender13::Save(TLxBInfo &Record) {
  for (TLxField &f : Fields.Fields()) {
    const TLxFieldRow &row = *f.Row;
    if (!row.Key || !f.Control)
      continue;
    std::string value;
    if (auto *combo = qobject_cast<QComboBox *>(f.Control))
      value = StrOfInt(combo->currentIndex());
    else if (auto *box = qobject_cast<QCheckBox *>(f.Control))
      value.assign(box->isChecked() ? 1 : 0, '1');
    else
      value = f.Text();
    Record.FieldSet(row.Key, value);
  }
  Record.FieldSet("Д_Д", DateYmd());
}

void TTaxSender13::DateSet(const std::string &Ymd) {
  const std::string shown = YMDToDateText(Ymd, "");
  TextSet(Fields.Edit("EditDate"), shown.empty() ? DateTextToday("") : shown);
}

std::string TTaxSender13::DateYmd() const {
  return DateTextToYMD(TextTrimmedOf(const_cast<TLxFieldRows &>(Fields).Edit("EditDate")), "");
}

std::string TTaxSender13::Text(const std::string &Name) const {
  auto &rows = const_cast<TLxFieldRows &>(Fields);
  TLxField *f = rows.Find(Name);
  return f ? f->Text() : std::string();
}

TTaxSenderValues TTaxSender13::Values() const {
  auto &rows = const_cast<TLxFieldRows &>(Fields);
  TTaxSenderValues v;
  v.OfficeK = Text("EditFNSK");
  v.OfficeA = Text("EditFNSA");
  v.Type = StrOfInt(rows.Combo("ComboBoxType")->currentIndex() + 1);
  v.NameUL = Text("EditNameUL");
  v.Name0 = Text("EditName0");
  v.Name1 = Text("EditName1");
  v.Name2 = Text("EditName2");
  v.INN = Text("EditINN");
  v.KPP = Text("EditKPP");
  v.OKVED = Text("EditOKVED");
  v.Tel = Text("EditTel");
  v.Signer = StrOfInt(rows.Combo("ComboBoxPodpisant")->currentIndex() + 1);
  v.SignerName0 = Text("EditPodpisantName0");
  v.SignerName1 = Text("EditPodpisantName1");
  v.SignerName2 = Text("EditPodpisantName2");
  v.AgentDoc = Text("EditAgentDoc");
  v.AgentUL = Text("EditAgentUL");
  return v;
}

TTaxSenderValues TaxSender13FileNames(TTaxSenderValues S, bool FileUL, bool FileFL,
                                      const std::string &FileINN, const std::string &FileKPP) {
  S.AgentInName = FileUL || FileFL;
  S.AgentType.assign(1, FileUL ? '1' : '2');
  S.AgentINN = FileINN;
  S.AgentKPP = FileKPP;
  return S;
}

std::vector<TTaxTitleStep> TaxSender13Steps(const TTaxSender13 &Sender,
                                            std::vector<TTaxTitleStep> YearSteps) {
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
      {.Field = "EditOKVED", .Text = "\rНе указан \"ОКВЭД\"!\r", .Page = Firm},
      {.Field = "EditTel", .Text = "\rНе указан \"Номер контактного телефона\"!\r", .Page = Firm},
      {.Field = "ComboBoxPodpisant", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Признак лица, подписавшего документ\"!\r", .Page = Firm},
      {.Field = "EditPodpisantName0", .Text = "\rНе указана \"Фамилия лица, подписавшего документ\"!\r", .Page = Firm, .When = names},
      {.Field = "EditPodpisantName1", .Text = "\rНе указано \"Имя лица, подписавшего документ\"!\r", .Page = Firm, .When = names},
      {.Field = "EditPodpisantName2", .Kind = K::Warning, .Text = "\rНе указано \"Отчество лица, подписавшего документ\"!\r", .Page = Firm, .When = names},
      {.Field = "EditAgentDoc", .Text = "\rНе указан \"Документ полномочий представителя\"!\r", .Page = Firm, .When = agent},
      {.Field = "EditAgentUL", .Kind = K::Warning, .Text = "\rНе указано \"Наименование организации-представителя\"!\r", .Page = Firm, .When = agent},
      {.Field = "EditDate", .Text = "\rНе указана \"Дата формирования документа\"!\r", .Page = Form},
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Налоговый период\"!\r", .Page = Form},
      {.Field = "EditYear", .Text = "\rНе указан \"Отчетный год\"!\r", .Page = Form},
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = "\r\"Отчетный год\" не может быть меньше \"2009\"!\r", .Page = Form,
       .Test = [](TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")) < 2009; }},
  };
  steps.insert(steps.end(), YearSteps.begin(), YearSteps.end());
  steps.insert(steps.end(), {
      {.Field = "EditNum", .Text = "\rНе указан \"Номер корректировки\"!\r", .Page = Form},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Text = "\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r", .Page = Form,
       .Test = [](TCheckRun &Run) { const int n = IntOfStr(Run.Text("EditNum")); return n < 0 || n > 999; }},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Код места, по которому представляется документ\"!\r", .Page = Form},
  });
  // clang-format on
  return steps;
}

TTaxDecl13Head TaxDecl13HeadOf(const TTaxSender13 &Sender) {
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
