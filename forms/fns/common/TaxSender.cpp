/*
 * Builds and runs the sender and description tabs of the tax declaration forms, and moves their
 * values between the screen, the organisation's card and the stored record. The constructor
 * collects the field rows, adjusts them to the form's definition, has Fields build the controls
 * from them and then connects the signals, so a change to a row belongs before Fields.Build. A
 * user's change runs the rules and then Changed. Load raises Loading, which silences Changed and
 * the memo. Save stores the fields under their rows' keys, and Values gathers them as one
 * structure.
 */
#include "forms/fns/common/TaxSender.h"

#include "forms/common/DateKeys.h"
#include "forms/common/Host.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace fns {

namespace {

// A list's drop-down or another window takes the focus for a while; the field is not left.
bool FieldLeft(const QEvent *E) {
  // This test has to come first: the cast below is valid only for a focus event.
  if (E->type() != QEvent::FocusOut)
    return false;
  const Qt::FocusReason r = static_cast<const QFocusEvent *>(E)->reason();
  // The last test covers a popup that is open although the event gives another reason.
  return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason &&
         !QApplication::activePopupWidget();
}

// The lists whose choice a form may store as its index.
bool KindList(const char *Key) {
  // Compares the characters, not the pointers. Key must not be null; Load and Save pass over rows
  // without a key before they ask.
  return std::strcmp(Key, "Ф_Тип") == 0 || std::strcmp(Key, "Ф_П") == 0 ||
         std::strcmp(Key, "Ф_Птип") == 0;
}

// The order is part of the rules: index 0 is read as an organisation and index 1 as a person, both
// for the taxpayer and for the representative.
const char *const Kinds[] = {"1 - Юридическое лицо", "2 - Физическое лицо"};
// Code and position differ here: code 5 stands at index 4 and code 0 at index 6. The choice is
// therefore set and read by code.
const char *const Reorgs[] = {" - - - Нет реорганизации (ликвидации) - - -",
                              "1 - Преобразование",
                              "2 - Слияние",
                              "3 - Разделение",
                              "5 - Присоединение",
                              "6 - Разделение с одновременным присоединением",
                              "0 - Ликвидация"};
// The rules read index 0 as the taxpayer signing and index 1 as the representative.
const char *const Signers[] = {"1 - Налогоплательщик", "2 - Представитель налогоплательщика"};

// The representative's kind as the rules read it: its index while the list is open, else the
// second item.
int AgentIndex(TLxFieldRows &Rows) {
  // A form without this list also gets 1, the person, which keeps the organisation's name and KPP
  // closed. An open list with nothing chosen gives -1, and the callers have to allow for that.
  QComboBox *agent = Rows.Combo("ComboBoxAgentType");
  return agent && agent->isEnabled() ? agent->currentIndex() : 1;
}

// The INN and KPP fields: their check by the kind the number belongs to.
void NumberShow(TLxField &F) {
  // A closed field drops its mark and message, so that a number no longer asked for does not stay
  // marked as wrong.
  if (!F.Enabled()) {
    F.Shown(0, "");
    return;
  }
  TLxFieldRows &rows = *F.Rows;
  const std::string name = F.Row->Name;
  const std::string text = F.Text();
  // A KPP has one form whoever it belongs to, so these three fields need no kind.
  if (name == "EditKPP" || name == "EditAgentKPP" || name == "EditReorgKPP") {
    F.Shown(KPPCheck(text), KPPCheckMessage(text, KPPCheck(text)));
    return;
  }
  int kind = 0; // 0 organisation, 1 person, -1 none
  if (name == "EditINN")
    kind = rows.Holds(trInnOfPerson) ? 1 : 0;
  else if (name == "EditReorgINN")
    kind = 0;
  else
    kind = rows.Combo("ComboBoxAgentType")->currentIndex();
  // With no kind chosen neither check runs and the code is 0. Index 0 asks for the 10-digit number
  // of an organisation, index 1 for the 12-digit number of a person.
  const int32_t code = kind == 0 ? INN10Check(text) : kind == 1 ? INN12Check(text) : 0;
  F.Shown(code, INNCheckMessage(text, code));
}

// The head's and the representative's names take the place of the one signer's names; the
// rows below them move down. In the rows they follow the signer's kind, as on the tab, so the
// card stores them there too, ahead of the representative's document.
void SignerRowsApart(std::vector<TLxFieldRow> &Rows) {
  struct TNameRow {
    const char *Name, *Label, *Caption, *Key;
  };
  static const TNameRow Names[] = {
      {"EditPodpisant1Name0", "LabelPodpisant1Name0", "Фамилия руководителя", "Ф_П1Ф"},
      {"EditPodpisant1Name1", "LabelPodpisant1Name1", "Имя руководителя", "Ф_П1И"},
      {"EditPodpisant1Name2", "LabelPodpisant1Name2", "Отчество руководителя", "Ф_П1О"},
      {"EditPodpisant2Name0", "LabelPodpisant2Name0", "Фамилия представителя", "Ф_П2Ф"},
      {"EditPodpisant2Name1", "LabelPodpisant2Name1", "Имя представителя", "Ф_П2И"},
      {"EditPodpisant2Name2", "LabelPodpisant2Name2", "Отчество представителя", "Ф_П2О"},
  };
  int first = 0;
  // Finds the grid line where the one signer's three names begin; with TaxSignerRows(14, ...) it
  // is 15.
  for (const TLxFieldRow &r : Rows)
    if (r.Host == 0 && r.Shown == trSignerOne) {
      first = r.Line;
      break;
    }
  for (TLxFieldRow &r : Rows)
    if (r.Host == 0 && r.Line > first + 2)
      r.Line += 3;
  // The new rows go in right behind the last of the one signer's rows, since the order in the
  // vector decides the order of saving, apart from the grid lines.
  auto at = std::find_if(Rows.begin(), Rows.end(), [](const TLxFieldRow &r) {
    return r.Host == 0 && r.Shown == trSignerOne;
  });
  while (at != Rows.end() && at->Host == 0 && at->Shown == trSignerOne)
    ++at;
  int line = first;
  for (const TNameRow &n : Names) {
    // Inserting may move the vector's storage, so the position is taken anew from the result; the
    // + 1 puts the next name after this one. The first three names follow the head's rule, the
    // other three the representative's.
    at = Rows.insert(at, {.Name = n.Name,
                          .Label = n.Label,
                          .Caption = n.Caption,
                          .Line = line,
                          .Key = n.Key,
                          .Enable = line < first + 3 ? trHeadNames : trAgent,
                          .Shown = trSignerApart,
                          .Flags = LxOffDisabled}) +
         1;
    ++line;
  }
}

template <class T> void Append(std::vector<T> &To, const std::vector<T> &From) {
  To.insert(To.end(), From.begin(), From.end());
}

// The sender tab of the current forms.
std::vector<TLxFieldRow> CurrentRows(const TTaxSenderForm &d) {
  using S = std::span<const char *const>;
  // An empty list in the definition means the usual one. The spans own nothing: they look into the
  // definition or the arrays above, so the definition has to outlive the rows.
  const S kinds = d.Kinds.empty() ? S(Kinds) : S(d.Kinds);
  const S signers = d.Signers.empty() ? S(Signers) : S(d.Signers);
  const S reorgs = d.Reorgs.empty() ? S(Reorgs) : S(d.Reorgs);
  using K = TLxFieldKind;
  // clang-format off
  std::vector<TLxFieldRow> rows = {
      {.Name = "EditFNSK", .Label = "LabelFNSK", .Caption = "Налоговый орган-получатель", .Line = 0, .Key = "Ф_ФНСк"},
      {.Name = "EditFNSA", .Label = "LabelFNSA", .Caption = "Налоговый орган (на промежуточном этапе)", .Line = 1, .Key = "Ф_ФНСа"},
  };
  Append(rows, TaxPayerRows(kinds, NumberShow, TLxFieldOff::Removed));
  Append(rows, {
      {.Name = "EditOKTMO", .Label = "LabelOKTMO", .Caption = "Код по ОКТМО", .Line = 9, .Key = "Ф_ОКТМО", .Shown = trShowOktmo},
      {.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "Код по ОКВЭД", .Line = 9, .Keys = d.OkvedCommaPoint ? &TaxOkvedKeys : nullptr, .Key = "Ф_ОКВЭД", .Shown = trShowOkved},
      {.Name = "EditTel", .Label = "LabelTel", .Caption = "Номер контактного телефона", .Line = 10, .Key = "Ф_Тел"},
      {.Name = "ComboBoxReorg", .Label = "LabelReorg", .Caption = "Форма реорганизации, ликвидации (код)", .Line = 11, .Kind = K::Combo, .Items = reorgs, .Key = "Ф_Ре", .Enable = trOrganisation, .Shown = trShowReorg},
      {.Name = "EditReorgINN", .Label = "LabelReorgINN", .Caption = "ИНН реорганизованной организации", .Info = "LabelReorgINNinfo", .Hint = TaxInnHint, .Line = 12, .Keys = EditKeyDigits, .Check = NumberShow, .Key = "Ф_РеИНН", .Enable = trReorg, .Shown = trShowReorg},
      {.Name = "EditReorgKPP", .Label = "LabelReorgKPP", .Caption = "КПП реорганизованной организации", .Info = "LabelReorgKPPinfo", .Hint = TaxKppHint, .Line = 13, .Keys = EditKeyKPP, .Check = NumberShow, .Key = "Ф_РеКПП", .Enable = trReorg, .Shown = trShowReorg},
  });
  Append(rows, TaxSignerRows(14, signers, trSignerOne));
  Append(rows, {
      {.Name = "EditAgentDoc", .Label = "LabelAgentDoc", .Caption = "Документ полномочий представителя (наимен.)", .Line = 18, .Key = "Ф_ПМ", .Enable = trAgent},
      {.Name = "EditAgentUL", .Label = "LabelAgentUL", .Caption = "Наименование организации-представителя", .Line = 19, .Key = "Ф_ПН", .Enable = trAgentUL},
      {.Name = "ComboBoxAgentType", .Label = "LabelAgentType", .Caption = "Представитель", .Line = 20, .Kind = K::Combo, .Items = Kinds, .Key = "Ф_Птип", .Enable = trAgent},
      {.Name = "CheckBoxAgentINNKPP", .Caption = "В имени файла ИНН/КПП представителя", .Line = 21, .Kind = K::Check, .Key = "Ф_ПЪ", .Enable = trAgent},
      {.Name = "EditAgentINN", .Label = "LabelAgentINN", .Caption = "ИНН представителя", .Info = "LabelAgentINNinfo", .Hint = TaxInnHint, .Line = 22, .Keys = EditKeyDigits, .Check = NumberShow, .Key = "Ф_ПИНН", .Enable = trAgentINN},
      {.Name = "EditAgentKPP", .Label = "LabelAgentKPP", .Caption = "КПП представителя", .Info = "LabelAgentKPPinfo", .Hint = TaxKppHint, .Line = 23, .Keys = EditKeyKPP, .Check = NumberShow, .Key = "Ф_ПКПП", .Enable = trAgentKPP},
  });
  // clang-format on
  if (d.AgentKindFirst)
    for (TLxFieldRow &r : rows)
      if (r.Name && (std::strcmp(r.Name, "EditAgentUL") == 0 ||
                     std::strcmp(r.Name, "ComboBoxAgentType") == 0))
        r.Line = r.Line == 19 ? 20 : 19;
  // A field its rule closes is disabled: read-only, it still took the focus and stood in
  // Tab's way.
  for (TLxFieldRow &r : rows)
    if (r.Enable != 0 && r.Kind == K::Edit)
      r.Flags |= LxOffDisabled;
  return rows;
}

// The description tab: the versions, the date and the title data.
std::vector<TLxFieldRow> FormRows(const TTaxSenderForm &d) {
  // The first four rows have no Key, so the loops of Load and Save pass them over. The date is
  // stored separately under "Д_Д", and the other three are filled from the definition.
  const std::span<const char *const> periods = d.Periods, places = d.Places;
  using K = TLxFieldKind;
  // clang-format off
  return {
      {.Name = "EditApp", .Label = "LabelApp", .Caption = "Версия передающей программы", .Host = 1, .Line = 0},
      {.Name = "EditFormatVer", .Label = "LabelFormatVer", .Caption = "Версия формата", .Host = 1, .Line = 1},
      {.Name = "EditKND", .Label = "LabelKND", .Caption = "Код формы отчетности по КНД", .Host = 1, .Line = 2},
      {.Name = "EditDate", .Label = "LabelDate", .Caption = "Дата формирования документа", .Info = "LabelDateInfo", .Host = 1, .Line = 3, .Keys = d.DateSteps ? kit::DateStepKeys : DateKeyFilter, .Check = LxFieldWeekday},
      {.Name = "ComboBoxPeriod", .Label = "LabelPeriod", .Caption = "Налоговый период (код)", .Host = 1, .Line = 4, .Kind = K::Combo, .Items = periods, .Key = "Д_П"},
      {.Name = "EditYear", .Label = "LabelYear", .Caption = "Отчетный год", .Host = 1, .Line = 5, .Key = "Д_Г"},
      {.Name = "EditNum", .Label = "LabelNum", .Caption = "Номер корректировки", .Host = 1, .Line = 6, .Key = "Д_Н"},
      {.Name = "ComboBoxKodPlace", .Label = "LabelKodPlace", .Caption = "Код места, по которому представляется документ", .Host = 1, .Line = 7, .Kind = K::Combo, .Items = places, .Key = "Д_М"},
  };
  // clang-format on
}

const TTaxSenderGeneration Current = {
    .FirmCaption = "Организаци&я / ИП", .Rows = CurrentRows, .Flags = 0};

} // namespace

// Other forms' rows may hold these spans for as long as they like, because the arrays behind them
// are static. The positions carry the meaning the rules give them.
const std::span<const char *const> TaxPayerKinds = Kinds, TaxSignerKinds = Signers;

// The activity code takes a typed "," as ".".
void TaxOkvedKeys(QWidget *, char &Key) {
  // The key is changed in place before the field takes it: typing 62,01 enters 62.01.
  if (Key == ',')
    Key = '.';
}

std::vector<TLxFieldRow> TaxPayerRows(std::span<const char *const> Kinds, TLxFieldCheck Numbers,
                                      TLxFieldOff KppOff) {
  using K = TLxFieldKind;
  // clang-format off
  return {
      {.Name = "ComboBoxType", .Label = "LabelType", .Caption = "Налогоплательщик", .Line = 2, .Kind = K::Combo, .Items = Kinds, .Key = "Ф_Тип"},
      {.Name = "EditNameUL", .Label = "LabelNameUL", .Caption = "Наименование организации", .Line = 3, .Key = "Ф_ЮН", .Enable = trOrganisation},
      {.Name = "EditName0", .Label = "LabelName0", .Caption = "Фамилия физического лица", .Line = 4, .Key = "Ф_Ф", .Enable = trPerson},
      {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя физического лица", .Line = 5, .Key = "Ф_И", .Enable = trPerson},
      {.Name = "EditName2", .Label = "LabelName2", .Caption = "Отчество физического лица", .Line = 6, .Key = "Ф_О", .Enable = trPerson},
      {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Hint = TaxInnHint, .Line = 7, .Keys = EditKeyDigits, .Check = Numbers, .Key = "Ф_ИНН"},
      {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPinfo", .Hint = TaxKppHint, .Line = 8, .Keys = EditKeyKPP, .Check = Numbers, .Key = "Ф_КПП", .Enable = trOrganisation, .Off = KppOff},
  };
  // clang-format on
}

// Takes four grid lines from Line on. Shown applies to the three names and not to the list, which
// stays in view when the names of head and representative stand apart.
std::vector<TLxFieldRow> TaxSignerRows(int Line, std::span<const char *const> Signers,
                                       TLxFieldRule Shown) {
  using K = TLxFieldKind;
  // clang-format off
  return {
      {.Name = "ComboBoxPodpisant", .Label = "LabelPodpisant", .Caption = "Признак лица, подписавшего документ", .Line = Line, .Kind = K::Combo, .Items = Signers, .Key = "Ф_П"},
      {.Name = "EditPodpisantName0", .Label = "LabelPodpisantName0", .Caption = "Фамилия", .Line = Line + 1, .Key = "Ф_ПФ", .Enable = trSignerNames, .Shown = Shown},
      {.Name = "EditPodpisantName1", .Label = "LabelPodpisantName1", .Caption = "Имя", .Line = Line + 2, .Key = "Ф_ПИ", .Enable = trSignerNames, .Shown = Shown},
      {.Name = "EditPodpisantName2", .Label = "LabelPodpisantName2", .Caption = "Отчество", .Line = Line + 3, .Key = "Ф_ПО", .Enable = trSignerNames, .Shown = Shown},
  };
  // clang-format on
}

TTaxSender::TTaxSender(kit::THost &Host, QWidget *Owner, QWidget *Sender, QWidget *Form,
                       TTaxSenderForm Definition, const std::string &FirmRef)
    : TTaxSender(Host, Owner, Sender, Form, std::move(Definition), FirmRef, Current) {}

// The hooks' functions use this object, so they must not outlive it. A hook already destroyed with
// its control leaves a null QPointer, and deleting null does nothing.
TTaxSender::~TTaxSender() {
  for (const QPointer<QObject> &hook : FHooks)
    delete hook.data();
}

// In the initialiser list Definition is the parameter. Members are initialised in the order of
// their declaration, so Firm has to be declared ahead of the member Definition: it reads Counter
// before the parameter is moved away.
TTaxSender::TTaxSender(kit::THost &Host, QWidget *Owner, QWidget *Sender, QWidget *Form,
                       TTaxSenderForm Definition, const std::string &FirmRef,
                       const TTaxSenderGeneration &Generation)
    : Fields(Owner), Firm(Host.Globals().FileFirmLxB, Definition.Counter, FirmRef), Host(Host),
      FOwner(Owner), Definition(std::move(Definition)), Generation(Generation) {
  // From here on the stored definition is used, since the parameter has been moved from. The rows'
  // spans point into it as well.
  const TTaxSenderForm &d = this->Definition;
  const TTaxSenderGeneration &g = Generation;
  auto *senderLayout = new QVBoxLayout(Sender);
  const kit::TOrgBar bar =
      kit::OrgBarMake(Sender, senderLayout, d.FirmCaption.empty() ? g.FirmCaption : d.FirmCaption);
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

  // The sender rows come first and the description rows are appended behind them. The steps from
  // here to Fields.Build edit the rows in place.
  FRows = g.Rows(d);
  // The prefix matches both ticks of the file's name, CheckBoxFileINNKPP and CheckBoxFileINN12.
  if (g.Has(tsFileTicksForAgent))
    for (TLxFieldRow &row : FRows)
      if (row.Name && std::string_view(row.Name).starts_with("CheckBoxFileINN"))
        row.Enable = trAgent;
  Append(FRows, FormRows(d));
  if (d.SignerNamesApart)
    SignerRowsApart(FRows);
  if (d.ColumnHeads) {
    // The heads take the first line of both tabs; the rows move down under them.
    for (TLxFieldRow &row : FRows)
      ++row.Line;
    for (QWidget *host : {senderFields, formFields}) {
      auto *grid = new QGridLayout(host);
      const char *const heads[] = {"Показатели", "Значения показателей"};
      for (int c = 0; c < 2; ++c) {
        auto *head = new QLabel(CpToQt(heads[c]), host);
        head->setObjectName(QStringLiteral("LabelHead%1").arg(c));
        head->setAlignment(Qt::AlignCenter);
        head->setFrameShape(QFrame::Panel);
        grid->addWidget(head, 0, c, 1, c == 0 ? 1 : 2);
      }
    }
  }
  // Answers whether a rule holds now. The flags are worked out afresh from the two lists on each
  // call, before the rule is looked at. An organisation signing itself (0, 0) opens the head's and
  // the signer's names and closes the representative; a person with a representative (1, 1) opens
  // the signer's names and the representative's fields.
  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    const int kind = Fields.Combo("ComboBoxType")->currentIndex();
    const int signer = Fields.Combo("ComboBoxPodpisant")->currentIndex();
    // With nothing chosen (-1) the flags keep their last state, so the fields do not change while
    // the list is empty.
    if (kind >= 0) {
      FOrganisationOn = kind == 0;
      FPersonOn = kind >= 1;
    }
    if (signer >= 0) {
      FHeadNamesOn = signer == 0 && kind == 0;
      // An empty kind counts as an organisation here only where the definition says so.
      const bool organisation = kind == 0 || (kind < 0 && this->Definition.NoKindSignerNames);
      FSignerNamesOn = signer == 1 || (signer == 0 && organisation);
      FAgentOn = signer == 1;
    }
    switch (Rule) {
    case trOrganisation:
      return FOrganisationOn;
    case trPerson:
      return FPersonOn;
    case trHeadNames:
      return FHeadNamesOn;
    case trSignerApart:
      return this->Definition.SignerNamesApart;
    case trSignerOne:
      return !this->Definition.SignerNamesApart;
    case trSignerNames:
      return FSignerNamesOn;
    case trAgent:
      return FAgentOn;
    case trAgentUL: {
      // No kind chosen in the open list leaves the name as it was.
      const int agent = FAgentOn ? AgentIndex(Fields) : 1;
      // A closed representative counts as 1, which closes the name; index 0, the organisation,
      // opens it.
      if (agent >= 0)
        FAgentULOn = agent == 0;
      return FAgentULOn;
    }
    // The index test shuts out -1, an open list with no kind chosen. Both kinds have an INN; the
    // KPP below is for an organisation alone.
    case trAgentINN:
      return FAgentOn && Ticked("CheckBoxAgentINNKPP") &&
             (AgentIndex(Fields) == 0 || AgentIndex(Fields) == 1);
    case trAgentKPP:
      return FAgentOn && Ticked("CheckBoxAgentINNKPP") && AgentIndex(Fields) == 0;
    case trReorg: {
      // Code 0, the liquidation, leaves no reorganised organisation to name, so its INN and KPP
      // stay closed; code 2, for example, opens them.
      const std::string code = Code("ComboBoxReorg");
      // Read while the reorganisation list is enabled, which follows the organisation's fields.
      return FOrganisationOn && !code.empty() && code != "0";
    }
    case trShowOktmo:
      return this->Definition.Oktmo;
    case trShowOkved:
      return this->Definition.Okved;
    case trShowReorg:
      return this->Definition.Reorganisation;
    // Either tick opens the INN, while the KPP needs the one that names both numbers.
    case trFileINN:
      return Ticked("CheckBoxFileINNKPP") || Ticked("CheckBoxFileINN12");
    case trFileKPP:
      return Ticked("CheckBoxFileINNKPP");
    // With no kind chosen the definition decides whether the INN is checked as a person's.
    case trInnOfPerson:
      return kind >= 1 || (kind < 0 && this->Definition.NoKindInnOfPerson);
    }
    // A rule the switch does not name holds, so its field stays shown or open.
    return true;
  };
  if (d.NumbersCheckedOnEntering)
    for (TLxFieldRow &row : FRows)
      if (row.Check == NumberShow)
        row.Flags |= LxCheckOnEnter;
  // Without its rule the field is not shown again by RulesApply after it has been hidden below. It
  // still exists, so its value is loaded, saved and given by Values.
  if (d.Okved && d.OkvedHidden)
    for (TLxFieldRow &row : FRows)
      if (row.Shown == trShowOkved)
        row.Shown = 0;
  for (const TTaxSenderForm::TWording &w : d.Wording)
    for (TLxFieldRow &row : FRows)
      if (row.Name && std::strcmp(row.Name, w.Name) == 0) {
        // A null text in the definition keeps the row's own wording.
        row.Caption = w.Caption ? w.Caption : row.Caption;
        row.Hint = w.Hint ? w.Hint : row.Hint;
      }
  // The place in this list is the row's Host: 0 is the sender tab, 1 the description tab.
  // RuleHolds has been set by now, ready for the build.
  Fields.Build(FRows, {senderFields, formFields});
  // Where the representative's kind stands above his organisation's name, Tab takes it first.
  const auto line = [this](const char *Name) {
    // A missing field gives -1. The test for >= 0 below is needed because -1 would otherwise count
    // as standing above any line.
    const TLxField *f = Fields.Find(Name);
    return f ? f->Row->Line : -1;
  };
  if (line("ComboBoxAgentType") >= 0 && line("ComboBoxAgentType") < line("EditAgentUL")) {
    QWidget::setTabOrder(Fields.Edit("EditAgentDoc"), Fields.Combo("ComboBoxAgentType"));
    QWidget::setTabOrder(Fields.Combo("ComboBoxAgentType"), Fields.Edit("EditAgentUL"));
  }
  // The note at the bottom of the description tab comes after its fields.
  QWidget *lastOfForm = nullptr;
  // There is no break: the last field with a control on this tab is the one that stays.
  for (TLxField &f : Fields.Fields())
    if (f.Control && f.Row->Host == 1)
      lastOfForm = f.Control;
  if (lastOfForm)
    QWidget::setTabOrder(lastOfForm, MemoForm);
  // This hint belongs to the label, which exists only after the build, so it cannot go into the
  // rows as the caption and the hint did.
  for (const TTaxSenderForm::TWording &w : d.Wording)
    if (const TLxField *f = Fields.Find(w.Name); f && f->Label && w.LabelHint)
      f->Label->setToolTip(CpToQt(w.LabelHint));
  if (d.Okved && d.OkvedHidden)
    for (const char *name : {"EditOKVED", "LabelOKVED"})
      if (auto *w = Owner->findChild<QWidget *>(QString::fromLatin1(name))) {
        w->setEnabled(false);
        w->hide();
      }
  for (const char *name : {"EditApp", "EditFormatVer", "EditKND"})
    Fields.Edit(name)->setReadOnly(true);
  TextSet(Fields.Edit("EditApp"), d.Program);
  TextSet(Fields.Edit("EditFormatVer"), d.Format);
  TextSet(Fields.Edit("EditKND"), d.Knd);
  // The starting choices are made before the signals are connected, so they trigger neither rules
  // nor Changed. The one RulesApply near the end of the constructor accounts for them all.
  Fields.Combo("ComboBoxType")->setCurrentIndex(0);
  Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
  // The kind of the representative starts unchosen, which the rules and checks read as -1 once the
  // list opens.
  if (!g.Has(tsFileTicks))
    Fields.Combo("ComboBoxAgentType")->setCurrentIndex(-1);
  if (d.Reorganisation)
    Fields.Combo("ComboBoxReorg")->setCurrentIndex(0);
  Fields.Combo("ComboBoxPeriod")->setCurrentIndex(0);
  CodeSet("ComboBoxKodPlace", d.PlaceDefault);

  // The two ticks of the file's name exclude each other.
  const std::pair<const char *, const char *> apart[] = {
      {"CheckBoxFileINNKPP", "CheckBoxFileINN12"}, {"CheckBoxFileINN12", "CheckBoxFileINNKPP"}};
  for (TLxField &f : Fields.Fields()) {
    if (auto *edit = qobject_cast<QLineEdit *>(f.Control))
      QObject::connect(edit, &QLineEdit::textChanged, Owner, [this] { Changed(); });
    else if (auto *combo = qobject_cast<QComboBox *>(f.Control))
      QObject::connect(combo, &QComboBox::currentIndexChanged, Owner, [this, combo](int Index) {
        // A quiet generation skips all that follows while loading; Load runs RulesApply itself
        // when the values are in.
        if (this->Generation.Has(tsListsQuiet) && Loading > 0)
          return;
        // Runs before the rules are applied, so that they see whatever it sets.
        if (this->Generation.KindRule && combo == Fields.Combo("ComboBoxType") && Index >= 0)
          this->Generation.KindRule(*this, Index);
        // The rules settle the fields first, so that Changed reports a finished state. PlaceRule
        // comes after both.
        Fields.RulesApply();
        MemoShow(combo);
        Changed();
        if (combo->objectName() == QStringLiteral("ComboBoxKodPlace") && this->Definition.PlaceRule)
          this->Definition.PlaceRule();
      });
    else if (auto *box = qobject_cast<QCheckBox *>(f.Control)) {
      // Stays null for a box that has no counterpart, such as CheckBoxAgentINNKPP.
      const char *other = nullptr;
      for (const auto &[one, its] : apart)
        if (box->objectName() == QString::fromLatin1(one))
          other = its;
      QObject::connect(box, &QCheckBox::toggled, Owner, [this, other](bool On) {
        // Clearing the counterpart fires its own toggled with false, which stops at this test, so
        // the two boxes do not keep switching each other.
        if (On && other)
          Fields.Check(other)->setChecked(false);
        Fields.RulesApply();
        Changed();
      });
    }
  }
  // The memo shows the focused list's full text; leaving any field of the form description
  // tab empties it.
  for (TLxField &f : Fields.Fields()) {
    if (!f.Control || f.Row->Host != 1)
      continue;
    auto *combo = qobject_cast<QComboBox *>(f.Control);
    // Each control of the tab gets a hook, not just the lists: combo is null for the others, which
    // then only clear the memo when left.
    FHooks.emplace_back(new TLxEventHook(f.Control, [this, combo](QEvent *Event) {
      if (Event->type() == QEvent::FocusIn && combo &&
          !(this->Generation.Has(tsListsQuiet) && Loading > 0))
        MemoShow(combo);
      else if (FieldLeft(Event) && !this->Generation.Has(tsListsQuiet))
        MemoForm->clear();
      return false;
    }));
  }
  // House decision 11: a date the calendar does not have (31.02.2016) is refused as the field is
  // left, told and cleared, so that it reaches neither the record nor the file.
  EditExitSet(Fields.Edit("EditDate"), [](QWidget *Edit) {
    // An empty date is accepted. A text that DateTextToYMD cannot turn into a date comes back
    // empty and is refused.
    const std::string text = TextTrimmedOf(Edit);
    if (text.empty() || !DateTextToYMD(text, "").empty())
      return;
    // Cleared before the message appears: if the check runs again while the box is open, it finds
    // no text and returns.
    TextSet(Edit, "");
    MsgOK("Внимание!", "\r\"Дата формирования документа\"\rуказана неверно!\r", "Вернуться");
  });
  QObject::connect(BitBtnFirm, &QPushButton::clicked, Owner, [this] { FirmChoose(); });
  QObject::connect(BitBtnFirmClear, &QPushButton::clicked, Owner, [this] { FirmClear(); });
  // The first run of the rules, over the starting choices made above.
  Fields.RulesApply();
  // Until the loaded values are checked.
  if (!d.InfoStart.empty())
    for (const TLxField &f : Fields.Fields())
      if (f.Info && f.Row->Host == 0)
        f.Info->setText(CpToQt(d.InfoStart));
}

// A name not found in Window is passed over. Each hook keeps its own copy of the list of memos but
// not the memos themselves, which have to live as long as the hooked controls.
void TaxMemosClearedOnLeaving(QWidget *Window, std::span<const char *const> Names,
                              std::vector<QPlainTextEdit *> Memos) {
  for (const char *name : Names)
    if (auto *w = Window->findChild<QWidget *>(QString::fromLatin1(name)))
      new TLxEventHook(w, [Memos](QEvent *E) {
        if (FieldLeft(E))
          for (QPlainTextEdit *m : Memos)
            m->clear();
        return false;
      });
}

// Quiet is asked at each entry, not once here, so it can follow a state such as a load in
// progress. Without it the memo is filled each time.
void TaxMemoShownOnEntering(QComboBox *Combo, QPlainTextEdit *Memo, std::function<bool()> Quiet) {
  new TLxEventHook(Combo, [Combo, Memo, Quiet = std::move(Quiet)](QEvent *E) {
    if (E->type() == QEvent::FocusIn && !(Quiet && Quiet()))
      Memo->setPlainText(Combo->currentText());
    return false;
  });
}

// A box this form does not have counts as unticked, so the rules can ask for the boxes of every
// generation.
bool TTaxSender::Ticked(const char *Name) {
  QCheckBox *box = Fields.Check(Name);
  return box && box->isChecked();
}

// Loading is a counter, so nested loads stay silent until the outermost has ended. OnChanged may
// be unset.
void TTaxSender::Changed() {
  if (Loading == 0 && OnChanged)
    OnChanged();
}

void TTaxSender::MemoShow(QComboBox *Combo) {
  // The program's own fills (the load, the document's values, a new declaration's place) show
  // nothing: the memo follows the user's choice.
  if (Loading > 0)
    return;
  // Of all the lists that call this, the memo belongs to these two on the description tab.
  if (Combo != Fields.Combo("ComboBoxPeriod") && Combo != Fields.Combo("ComboBoxKodPlace"))
    return;
  MemoForm->setPlainText(Combo->currentText());
}

// Qt signals a change of index only, so a code that is already chosen runs no rules here.
// CodeChoose is the variant that does.
void TTaxSender::CodeSet(const std::string &Combo, const std::string &Code) {
  QComboBox *c = Fields.Combo(Combo);
  c->setCurrentIndex(ComboCodeFind(c, Code));
}

void TTaxSender::CodeChoose(const std::string &Combo, const std::string &Code) {
  PositionChoose(Combo, ComboCodeFind(Fields.Combo(Combo), Code));
}

// Acts as a user's choice even when nothing moves: with index 2 already standing,
// setCurrentIndex(2) would send no signal, so it is sent by hand and the rules and PlaceRule run.
void TTaxSender::PositionChoose(const std::string &Combo, int Index) {
  QComboBox *c = Fields.Combo(Combo);
  if (c->currentIndex() == Index)
    Q_EMIT c->currentIndexChanged(Index);
  else
    c->setCurrentIndex(Index);
}

// The const_cast is there because the rows have no const lookup; nothing is changed through it.
std::string TTaxSender::Code(const std::string &Combo) const {
  std::string code;
  ComboCodeGet(const_cast<TLxFieldRows &>(Fields).Combo(Combo), "", code);
  return code;
}

// Shows the organisation's name in any case and then opens the card for reading. Call it before
// Read, Kind or TaxOfficeFill, which work through Orgs. False means there is nothing to read: no
// requisites were asked for, or the module is not there.
bool TSenderCard::Show(QLineEdit *EditFirm, bool WithRequisites) {
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  Orgs = WithRequisites ? Host.Orgs08a() : nullptr;
  return Orgs != nullptr;
}

// Takes the getter as a member pointer, so one place handles the missing module for all of them:
// the answer is then empty.
std::string TSenderCard::Read(void (TDllOrgs08a::*Getter)(const std::string &,
                                                          std::string &)) const {
  std::string value;
  if (Orgs)
    (Orgs->*Getter)(Firm.Code(), value);
  return value;
}

// Asks the module directly, for callers that have a chosen organisation but no TSenderCard.
// Without the module the answer is empty.
std::string SenderOktmo(kit::THost &Host, const kit::TOrgChoice &Firm) {
  std::string oktmo;
  if (TDllOrgs08a *orgs = Host.Orgs08a())
    orgs->FindOKTMOOfCard(Firm.Code(), oktmo);
  return oktmo;
}

// The type is looked up by the organisation's Ref, whereas Read passes its Code.
int TSenderCard::Kind() const {
  std::string type;
  if (Orgs)
    Orgs->FindTypeOfCard(Firm.Ref(), type);
  return IntOfStr(type);
}

void TSenderCard::TaxOfficeFill(TLxFieldRows &Fields) const {
  const std::string fns = Read(&TDllOrgs08a::FindFNSCodeOfCard);
  // A card without a tax office leaves both fields as they were. Otherwise one code fills both,
  // the receiving office and the intermediate one. The INN below is replaced in either case, even
  // by an empty text.
  if (!fns.empty()) {
    TextSet(Fields.Edit("EditFNSK"), fns);
    TextSet(Fields.Edit("EditFNSA"), fns);
  }
  TextSet(Fields.Edit("EditINN"), Read(&TDllOrgs08a::FindINNOfCard));
}

// False also when the busy counters could not be moved: the organisation stays (decision 13).
bool SenderFirmChoose(kit::THost &Host, kit::TOrgChoice &Firm) {
  return Firm.Choose([&Host](const std::string &Caption, std::string &Ref) {
    return Host.OrgsExecuteCard(Caption, Ref);
  }) != kit::TOrgChosen::None;
}

void TTaxSender::FirmChoose() {
  if (SenderFirmChoose(Host, Firm))
    FirmDataShow(true);
}

// Only the shown name is refreshed after a clear: FirmDataShow(false) returns before it reaches
// the fields, so what an earlier card filled in stays.
void TTaxSender::FirmClear() {
  if (Firm.Clear())
    FirmDataShow(false);
}

void TTaxSender::TypeChange(int Index) {
  // The card's kind is set as a change also when the list already stands on it, so that what
  // follows the kind (a new declaration's place code) follows the card.
  QComboBox *type = Fields.Combo("ComboBoxType");
  if (type->currentIndex() == Index)
    Q_EMIT type->currentIndexChanged(Index);
  else
    type->setCurrentIndex(Index);
}

// Shows the place whatever Loading is, unlike MemoShow, so a note can be put up after the
// program's own choice.
void TTaxSender::PlaceNoteShow() {
  MemoForm->setPlainText(Fields.Combo("ComboBoxKodPlace")->currentText());
}

void TTaxSender::FirmDataShow(bool WithRequisites) {
  // Stays -1 unless the card turns out to be an organisation (0) or a person (1), so it tells
  // which kind the last fill applied.
  FilledKind = -1;
  TSenderCard card(Host, Firm);
  if (!card.Show(EditFirm, WithRequisites))
    return;
  const auto get = [&card](auto Getter) { return card.Read(Getter); };
  const auto set = [this](const char *Name, const std::string &Text) {
    TextSet(Fields.Edit(Name), Text);
  };
  const TTaxSenderGeneration &g = Generation;
  card.TaxOfficeFill(Fields);
  const int kind = card.Kind();
  // Each kind blanks the fields of the other, so nothing of the former organisation remains. A
  // card of any other kind leaves the names, the KPP and the list as they are.
  if (kind == 0) {
    set("EditNameUL", get(&TDllOrgs08a::FindUNameOfCard));
    for (const char *name : {"EditName0", "EditName1", "EditName2"})
      set(name, "");
    // Where the definition asks for it the ENVD KPP comes first; if the card has none, the
    // ordinary KPP is used.
    std::string kpp;
    if (Definition.KppEnvdFirst)
      kpp = get(&TDllOrgs08a::FindENVDKPPOfCard);
    set("EditKPP", kpp.empty() ? get(&TDllOrgs08a::FindKPPOfCard) : kpp);
    // Called after the names and the KPP are set, because the list's handler runs the rules and
    // Changed at once.
    TypeChange(0);
    FilledKind = 0;
  } else if (kind == 1) {
    set("EditNameUL", "");
    set("EditName0", get(&TDllOrgs08a::FindFNameOfCard));
    set("EditName1", get(&TDllOrgs08a::FindFName1OfCard));
    set("EditName2", get(&TDllOrgs08a::FindFName2OfCard));
    set("EditKPP", "");
    TypeChange(1);
    FilledKind = 1;
  }
  if (Definition.Oktmo)
    set("EditOKTMO", get(&TDllOrgs08a::FindOKTMOOfCard));
  // These are the form's own fields outside the two tabs' rows, looked up by object name; a name
  // that is not found is skipped.
  for (const std::string &name : Definition.OktmoEdits)
    if (auto *edit = FOwner->findChild<QLineEdit *>(CpToQt(name)))
      TextSet(edit, get(&TDllOrgs08a::FindOKTMOOfCard));
  if (Definition.Okved)
    set("EditOKVED", get(&TDllOrgs08a::FindOKVEDOfCard));
  set("EditTel", get(&TDllOrgs08a::FindSenderTelOfCard));
  // The ticks of the file's name and the numbers they open.
  const char *const ticks[2] = {g.Has(tsFileTicks) ? "CheckBoxFileINNKPP" : "CheckBoxAgentINNKPP",
                                g.Has(tsFileTicks) ? "CheckBoxFileINN12" : nullptr};
  const char *const fileINN = g.Has(tsFileTicks) ? "EditPodpisantINN" : "EditAgentINN";
  const char *const fileKPP = g.Has(tsFileTicks) ? "EditPodpisantKPP" : "EditAgentKPP";
  // Ticks and numbers are cleared first, since further down they are set only if the new card
  // names a representative's INN for the file.
  for (const char *tick : ticks)
    if (tick)
      Fields.Check(tick)->setChecked(false);
  set(fileINN, "");
  set(fileKPP, "");
  const bool apart = Definition.SignerNamesApart;
  if (apart) {
    // The head signs for an organisation; a person signs as himself.
    const bool organisation = Fields.Combo("ComboBoxType")->currentIndex() == 0;
    set("EditPodpisant1Name0",
        get(organisation ? &TDllOrgs08a::FindBossNameOfCard : &TDllOrgs08a::FindFNameOfCard));
    set("EditPodpisant1Name1",
        get(organisation ? &TDllOrgs08a::FindBossName1OfCard : &TDllOrgs08a::FindFName1OfCard));
    set("EditPodpisant1Name2",
        get(organisation ? &TDllOrgs08a::FindBossName2OfCard : &TDllOrgs08a::FindFName2OfCard));
  }
  // With one set of names the representative and the head share the same three fields, so only the
  // actual signer's names go in. Set apart, the representative has fields of his own.
  const char *const agentNames[3] = {
      apart ? "EditPodpisant2Name0" : "EditPodpisantName0",
      apart ? "EditPodpisant2Name1" : "EditPodpisantName1",
      apart ? "EditPodpisant2Name2" : "EditPodpisantName2",
  };
  // An empty type means that the card has no representative.
  const std::string agent = get(&TDllOrgs08a::FindAgentTypeOfCard);
  if (!agent.empty()) {
    // Changing the signer runs the rules through the list's handler, which opens the
    // representative's fields before they are filled.
    Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
    set(agentNames[0], get(&TDllOrgs08a::FindAgentNameOfCard));
    set(agentNames[1], get(&TDllOrgs08a::FindAgentName1OfCard));
    set(agentNames[2], get(&TDllOrgs08a::FindAgentName2OfCard));
    set("EditAgentDoc", get(&TDllOrgs08a::FindAgentDocOfCard));
    if (!g.Has(tsFileTicks))
      Fields.Combo("ComboBoxAgentType")->setCurrentIndex(IntOfStr(agent));
    // Type 0 is an organisation, and only that has a name for EditAgentUL; for a person the field
    // is emptied.
    const bool organisation = IntOfStr(agent) == 0;
    set("EditAgentUL", organisation ? get(&TDllOrgs08a::FindAgentFirmOfCard) : "");
    if (!get(&TDllOrgs08a::FindAgentINNforFileOfCard).empty()) {
      // A person's own tick, where there is one, names no KPP.
      const bool personTick = ticks[1] && !organisation;
      // With the file ticks, a person (type 1) gets CheckBoxFileINN12 and an empty KPP, an
      // organisation (type 0) CheckBoxFileINNKPP and both numbers. Without them there is the one
      // tick for both kinds.
      Fields.Check(personTick ? ticks[1] : ticks[0])->setChecked(true);
      set(fileINN, get(&TDllOrgs08a::FindAgentINNOfCard));
      set(fileKPP, personTick ? "" : get(&TDllOrgs08a::FindAgentKPPOfCard));
    }
  } else {
    // No representative: the taxpayer signs, and the representative's document and organisation
    // are emptied.
    Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
    // The head signs for an organisation only: a person, or no kind chosen, gets no names.
    const bool head = !apart && Fields.Combo("ComboBoxType")->currentIndex() == 0;
    set(agentNames[0], head ? get(&TDllOrgs08a::FindBossNameOfCard) : "");
    set(agentNames[1], head ? get(&TDllOrgs08a::FindBossName1OfCard) : "");
    set(agentNames[2], head ? get(&TDllOrgs08a::FindBossName2OfCard) : "");
    set("EditAgentDoc", "");
    set("EditAgentUL", "");
  }
  // Lists that already stood on the right entry sent no signal, so the rules are applied once more
  // over the complete card. AfterFill comes last and can overrule what the card filled in.
  Fields.RulesApply();
  Changed();
  if (Definition.AfterFill)
    Definition.AfterFill();
}

void TTaxSender::Load(TLxBInfo &Record) {
  // Must be matched by the decrement at the end; while it is above zero, Changed and MemoShow do
  // nothing.
  ++Loading;
  for (TLxField &f : Fields.Fields()) {
    const TLxFieldRow &row = *f.Row;
    // Fields that this form does not show are neither loaded here nor stored by Save.
    if (!row.Key || !f.Control || !Fields.Holds(row.Shown))
      continue;
    auto *box = qobject_cast<QCheckBox *>(f.Control);
    // Where an unticked box removes its key, a missing key unticks it: the card's tick does not
    // come back over a declaration stored without it.
    if (!Record.ItemFind(row.Key)) {
      if (box && Generation.Has(tsTicksRemoved))
        box->setChecked(false);
      continue;
    }
    auto *combo = qobject_cast<QComboBox *>(f.Control);
    const std::string stored = Record.FieldGet(row.Key, "");
    const std::string_view key = row.Key;
    // Such values keep their blanks, so a padded code is compared as it was stored. The taxpayer's
    // kind and the period are trimmed even then.
    const bool asStored =
        Definition.CodesAsStored && (box || (combo && key != "Ф_Тип" && key != "Д_П"));
    const std::string value = asStored ? stored : StrTrim(stored);
    // The stored text is the position itself: "1" chooses the second entry, while "7" in a list of
    // two chooses nothing.
    if (combo && Generation.Has(tsListsByPosition))
      combo->setCurrentIndex(IntOfStr(value) < combo->count() ? IntOfStr(value) : -1);
    else if (combo && Definition.KindsByIndex && KindList(row.Key))
      // An index past the list's end chooses no entry, as a code that no entry has.
      combo->setCurrentIndex(IntOfStr(value) < combo->count() ? std::max(-1, IntOfStr(value)) : -1);
    else if (combo)
      combo->setCurrentIndex(ComboCodeFind(combo, value));
    else if (box)
      // Where any stored value ticks, blanks alone tick too: the key is there.
      box->setChecked(Generation.Has(tsTicksRemoved) ? !Record.FieldGet(row.Key, "").empty()
                                                     : value == "1");
    else
      f.TextSet(value);
  }
  // The date has no key in its row and is loaded here. Without the key the date on the screen
  // stays.
  if (Record.ItemFind("Д_Д"))
    DateSet(StrTrim(Record.FieldGet("Д_Д", "")));
  // The rules depend on several lists together, so they are run over the finished set. This is
  // still inside the load, and no change is reported.
  Fields.RulesApply();
  MemoForm->clear();
  --Loading;
}

void TTaxSender::Save(TLxBInfo &Record) {
  // A new card holds the intermediate tax office ahead of the receiving one, as every edition
  // stores it; the window keeps the receiving office on top.
  std::vector<TLxField *> order;
  // Pointers are sorted, not the fields, so the order on the screen and for Tab is untouched.
  for (TLxField &f : Fields.Fields())
    order.push_back(&f);
  const auto keyed = [&order](std::string_view Key) {
    return std::find_if(order.begin(), order.end(),
                        [Key](TLxField *f) { return f->Row->Key && f->Row->Key == Key; });
  };
  // Moves the intermediate office to just before the receiving one and shifts those between by one
  // place: receiving, intermediate becomes intermediate, receiving. If it already comes first, or
  // one is missing, the order stays.
  if (const auto a = keyed("Ф_ФНСа"), k = keyed("Ф_ФНСк");
      a != order.end() && k != order.end() && k < a)
    std::rotate(k, a, a + 1);
  for (TLxField *field : order) {
    TLxField &f = *field;
    const TLxFieldRow &row = *f.Row;
    if (!row.Key || !f.Control || !Fields.Holds(row.Shown))
      continue;
    // A closed reorganisation field may still hold text from an earlier choice. It is limited to 0
    // instead of being stored with that text.
    if (Generation.Has(tsReorgOpenOnly) && row.Enable == trReorg && !f.Enabled()) {
      Record.FieldLimit(row.Key, 0);
      continue;
    }
    // A list gives its position or its code; a position of -1, nothing chosen, is stored as "-1".
    // A tick gives "1", and without one an empty text where unticked boxes are removed, else "0".
    // These forms have to match what Load reads.
    std::string value;
    auto *combo = qobject_cast<QComboBox *>(f.Control);
    auto *box = qobject_cast<QCheckBox *>(f.Control);
    if (combo &&
        (Generation.Has(tsListsByPosition) || (Definition.KindsByIndex && KindList(row.Key))))
      value = StrOfInt(combo->currentIndex());
    else if (combo)
      ComboCodeGet(combo, "", value);
    else if (box && (Generation.Has(tsTicksRemoved) || Definition.UntickedRemoved))
      value.assign(box->isChecked() ? 1 : 0, '1');
    else if (box)
      value.assign(1, box->isChecked() ? '1' : '0');
    else
      value = StrTrim(f.Text());
    Record.FieldSet(row.Key, value);
    // The date follows the file's KPP, ahead of the period, year, correction and place.
    if (std::strcmp(row.Key, "Ф_ПКПП") == 0)
      Record.FieldSet("Д_Д", DateYmd());
  }
}

// An empty date, or one that YMDToDateText cannot show, is replaced by today's.
void TTaxSender::DateSet(const std::string &Ymd) {
  const std::string shown = YMDToDateText(Ymd, "");
  TextSet(Fields.Edit("EditDate"), shown.empty() ? DateTextToday("") : shown);
}

// Empty when the field holds no valid date.
std::string TTaxSender::DateYmd() const {
  return DateTextToYMD(TextTrimmedOf(const_cast<TLxFieldRows &>(Fields).Edit("EditDate")), "");
}

// A field this form does not have gives an empty text. The text is not trimmed, unlike that of
// FieldText without tsUntrimmed.
std::string TTaxSender::Text(const std::string &Name) const {
  TLxField *f = const_cast<TLxFieldRows &>(Fields).Find(Name);
  return f ? f->Text() : std::string();
}

// Goes with PeriodSet: a generation that makes up its own code here needs a PeriodSet that takes
// the same code back.
std::string TTaxSender::PeriodCode() const {
  return Generation.PeriodCode ? Generation.PeriodCode(*this) : Code("ComboBoxPeriod");
}

void TTaxSender::PeriodSet(const std::string &Code) {
  if (Generation.PeriodSet)
    Generation.PeriodSet(*this, Code);
  else
    CodeSet("ComboBoxPeriod", Code);
}

std::string TTaxSender::FieldText(const std::string &Name) const {
  return Generation.Has(tsUntrimmed) ? Text(Name)
                                     : TextTrimmedOf(const_cast<TLxFieldRows &>(Fields).Edit(Name));
}

TTaxSenderValues TTaxSender::Values() const {
  auto &rows = const_cast<TLxFieldRows &>(Fields);
  const auto text = [this](const char *Name) { return FieldText(Name); };
  // The kinds' codes, or their positions + 1.
  const auto kind = [this, &rows](const char *Combo) {
    // The position plus 1 equals the code in the usual lists: index 0 gives "1", as in "1 -
    // Юридическое лицо". Nothing chosen gives "0".
    return Generation.Has(tsListsByPosition) ? StrOfInt(rows.Combo(Combo)->currentIndex() + 1)
                                             : Code(Combo);
  };
  TTaxSenderValues v;
  v.OfficeK = text("EditFNSK");
  v.OfficeA = text("EditFNSA");
  v.Type = kind("ComboBoxType");
  v.NameUL = text("EditNameUL");
  v.Name0 = text("EditName0");
  v.Name1 = text("EditName1");
  v.Name2 = text("EditName2");
  v.INN = text("EditINN");
  v.KPP = text("EditKPP");
  // Fields that the definition leaves out stay empty in the result.
  if (Definition.Oktmo)
    v.OKTMO = text("EditOKTMO");
  if (Definition.Okved)
    v.OKVED = text("EditOKVED");
  if (Definition.Reorganisation) {
    v.ReorgCode = Code("ComboBoxReorg");
    v.ReorgINN = text("EditReorgINN");
    v.ReorgKPP = text("EditReorgKPP");
    // Numbers left over in closed fields are not passed on, in line with Save, which does not
    // store them either.
    if (Generation.Has(tsReorgOpenOnly) && !rows.Find("EditReorgINN")->Enabled())
      v.ReorgINN = v.ReorgKPP = "";
  }
  v.Tel = text("EditTel");
  v.Signer = kind("ComboBoxPodpisant");
  // These are the one signer's fields; the separate names of the head and the representative are
  // not part of this result.
  v.SignerName0 = text("EditPodpisantName0");
  v.SignerName1 = text("EditPodpisantName1");
  v.SignerName2 = text("EditPodpisantName2");
  v.AgentDoc = text("EditAgentDoc");
  v.AgentUL = text("EditAgentUL");
  // With the file ticks these four values keep their defaults. AgentType is the list's code even
  // where the other kinds go by position.
  if (!Generation.Has(tsFileTicks)) {
    v.AgentType = Code("ComboBoxAgentType");
    v.AgentInName = rows.Check("CheckBoxAgentINNKPP")->isChecked();
    v.AgentINN = text("EditAgentINN");
    v.AgentKPP = text("EditAgentKPP");
  }
  return v;
}

} // namespace fns
