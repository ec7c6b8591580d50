#include "catalogues/orgs/Orgs07a/CardJob.h"

#include "catalogues/orgs/Orgs07a/CardEditor.h"
#include "catalogues/orgs/common/MainFields.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QLineEdit>

namespace orgs07a {

namespace {

// How a text field is kept: for both kinds of holder; for a legal entity (removed on a
// person's card); for a person (removed on a legal entity's); for a legal entity and left as
// stored on a person's card.
enum class THolder { Any, Legal, Person, LegalKept };

using F = TFormMainCard;

const struct TCardText {
  const char *Key;
  QLineEdit *F::*Edit;
  THolder Holder;
} CardTexts[] = {
    {"ЮН", &F::EditUName, THolder::Legal},
    {"ФФ", &F::EditFName, THolder::Person},
    {"ФИ", &F::EditFName1, THolder::Person},
    {"ФО", &F::EditFName2, THolder::Person},
    {"КПП", &F::EditKPP, THolder::Legal},
    {"ДД", &F::EditBossJob, THolder::LegalKept},
    {"ДФ", &F::EditBossName, THolder::LegalKept},
    {"ДИ", &F::EditBossName1, THolder::LegalKept},
    {"ДО", &F::EditBossName2, THolder::LegalKept},
    {"БД", &F::EditBookJob, THolder::LegalKept},
    {"БФ", &F::EditBookName, THolder::LegalKept},
    {"БИ", &F::EditBookName1, THolder::LegalKept},
    {"БО", &F::EditBookName2, THolder::LegalKept},
    {"Адр", &F::EditAddress, THolder::Any},
    {"ИНН", &F::EditINN, THolder::Any},
    {"ОГРН", &F::EditOGRN, THolder::Any},
    {"РНР", &F::EditRNR, THolder::Any},
    {"ОКАТО", &F::EditOKATO, THolder::Any},
    {"ОКВЭД", &F::EditOKVED, THolder::Any},
    {"ФНС", &F::EditFNSCode, THolder::Any},
    {"ФНСн", &F::EditFNSName, THolder::Any},
    {"ОД", &F::EditSenderJob, THolder::Any},
    {"ОФ", &F::EditSenderName, THolder::Any},
    {"ОИ", &F::EditSenderName1, THolder::Any},
    {"ОО", &F::EditSenderName2, THolder::Any},
    {"ОТ", &F::EditSenderTel, THolder::Any},
};
// The representative: its organisation only for a legal entity, the rest for both.
const struct TAgentText {
  const char *Key;
  QLineEdit *F::*Edit;
} AgentTexts[] = {
    {"ПЮ", &F::EditAgentFirm},  {"ПД", &F::EditAgentJob},   {"ПФ", &F::EditAgentName},
    {"ПИ", &F::EditAgentName1}, {"ПО", &F::EditAgentName2}, {"ПМ", &F::EditAgentDoc},
};
// Items of which only the first one counts when the editor writes the card (the claim is the
// shared job's).
const char *const Unique[] = {"Н", "Тип", "ЮН", "ФФ", "ФИ", "ФО", "Адр", "ИНН", "КПП", "ОГРН"};

std::string Value(TLxBase &Record, const std::string &Key) {
  return StrTrim(Record.FieldGet(Key, ""));
}

void CardLoad(TLxBase &Record, F &Card) {
  TextSet(Card.EditName, Value(Record, "Н"));
  for (const TCardText &t : CardTexts)
    TextSet(Card.*t.Edit, Value(Record, t.Key));
  for (const TAgentText &t : AgentTexts)
    TextSet(Card.*t.Edit, Value(Record, t.Key));
  Card.FaceSet(IntOfStr(Value(Record, "Тип")));
  const std::string agent = Value(Record, "ПТ");
  Card.AgentSet(agent.empty() ? 0 : IntOfStr(agent) == 1 ? 2 : 1);
  Card.LabelNumber->setText(CpToQt("Начальный номер (" + Card.NumberSuffix + ")"));
  TextSet(Card.EditNumber, Value(Record, orgs::MainNumberKey(Card.NumberSuffix)));
  Card.RadioGroupFaceClick();
  Card.EditINNChange();
  Card.EditKPPChange();
  Card.EditOGRNChange();
  Card.EditRNRChange();
  Card.EditOKATOChange();
  Card.EditOKVEDChange();
  Card.EditSenderTelChange();
  Card.RadioButtonAgentClick();
}

void CardSave(TLxBase &Record, F &Card) {
  for (const char *k : Unique)
    Record.FieldUnique(k);
  const bool legal = Card.FaceIndex() == 0;
  Record.FieldSet("Н", TextTrimmedOf(Card.EditName));
  Record.FieldSet("Тип", StrOfInt(Card.FaceIndex()));
  for (const TCardText &t : CardTexts) {
    if (t.Holder == THolder::LegalKept && !legal)
      continue;
    const bool kept = t.Holder == THolder::Any || (t.Holder == THolder::Person) != legal;
    Record.FieldSet(t.Key, kept ? TextTrimmedOf(Card.*t.Edit) : "");
  }
  const int agent = Card.AgentIndex();
  Record.FieldSet("ПТ", agent == 0 ? "" : agent == 1 ? "0" : "1");
  for (const TAgentText &t : AgentTexts) {
    const bool kept = agent == 1 || (agent == 2 && t.Edit != &F::EditAgentFirm);
    Record.FieldSet(t.Key, kept ? TextTrimmedOf(Card.*t.Edit) : "");
  }
  Record.FieldSet(orgs::MainNumberKey(Card.NumberSuffix), TextTrimmedOf(Card.EditNumber));
}

} // namespace

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::RecordToForm(Kind, Record, Form, Auto);
  if (auto *card = Kind == 0 ? dynamic_cast<F *>(Form) : nullptr) {
    CardLoad(Record, *card);
  } else if (auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr) {
    TextSet(group->EditName, Value(Record, "Н"));
  }
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::FormToRecord(Kind, Record, Form, Auto);
  if (auto *card = Kind == 0 ? dynamic_cast<F *>(Form) : nullptr) {
    CardSave(Record, *card);
  } else if (auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr) {
    Record.FieldUnique("Н");
    Record.FieldSet("Н", TextTrimmedOf(group->EditName));
  }
}

} // namespace orgs07a
