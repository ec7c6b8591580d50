#include "catalogues/orgs/Orgs08a/CardJob.h"

#include "catalogues/orgs/Orgs08a/CardEditor.h"
#include "catalogues/orgs/Orgs08a/HeadVar.h"
#include "catalogues/orgs/common/Templates.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace orgs08a {

namespace {

// How a text field of the card is kept for the two kinds of holder: for both; for a legal
// entity (removed on a person's card); for a person (removed on a legal entity's); for a legal
// entity and left as stored on a person's card.
enum class THolder { Any, Legal, Person, LegalKept };

struct TCardText {
  const char *Key;
  QLineEdit *TFormMainCard::*Edit;
  THolder Holder;
};

using F = TFormMainCard;

// The text fields of a card in the order they are written; РНИП, ФДр and the numbering field
// have their own rules around these.
const TCardText CardTextsHead[] = {
    {"ЮН", &F::EditUName, THolder::Legal},   {"ФФ", &F::EditFName, THolder::Person},
    {"ФИ", &F::EditFName1, THolder::Person}, {"ФО", &F::EditFName2, THolder::Person},
    {"Адр", &F::EditAddress, THolder::Any},  {"ИНН", &F::EditINN, THolder::Any},
    {"КПП", &F::EditKPP, THolder::Legal},    {"ОГРН", &F::EditOGRN, THolder::Any},
};
const TCardText CardTextsMiddle[] = {
    {"РНР", &F::EditRNR, THolder::Any},     {"ФОМС", &F::EditFOMS, THolder::Any},
    {"ОКАТО", &F::EditOKATO, THolder::Any}, {"ОКВЭД", &F::EditOKVED, THolder::Any},
    {"ПФН", &F::EditPFN, THolder::Person},
};
const TCardText CardTextsTail[] = {
    {"ФМд", &F::EditDocDov, THolder::Person},      {"ФНС", &F::EditFNSCode, THolder::Any},
    {"ФНСн", &F::EditFNSName, THolder::Any},       {"ОД", &F::EditSenderJob, THolder::Any},
    {"ОФ", &F::EditSenderName, THolder::Any},      {"ОИ", &F::EditSenderName1, THolder::Any},
    {"ОО", &F::EditSenderName2, THolder::Any},     {"ОТ", &F::EditSenderTel, THolder::Any},
    {"ДД", &F::EditBossJob, THolder::LegalKept},   {"ДФ", &F::EditBossName, THolder::LegalKept},
    {"ДИ", &F::EditBossName1, THolder::LegalKept}, {"ДО", &F::EditBossName2, THolder::LegalKept},
    {"БД", &F::EditBookJob, THolder::LegalKept},   {"БФ", &F::EditBookName, THolder::LegalKept},
    {"БИ", &F::EditBookName1, THolder::LegalKept}, {"БО", &F::EditBookName2, THolder::LegalKept},
    {"ПрпД", &F::EditRodpJob, THolder::Any},       {"ПрпФ", &F::EditRodpName0, THolder::Any},
    {"ПрпИ", &F::EditRodpName1, THolder::Any},     {"ПрпО", &F::EditRodpName2, THolder::Any},
};
const TCardText CardTextsStat[] = {
    {"OKPO", &F::EditOKPO, THolder::Any},   {"OKOPF", &F::EditOKOPF, THolder::Any},
    {"OKFS", &F::EditOKFS, THolder::Any},   {"OKOGU", &F::EditOKOGU, THolder::Any},
    {"OKONH", &F::EditOKONH, THolder::Any},
};
// The tax representative: its organisation, then the texts of both kinds.
const TCardText AgentTexts[] = {
    {"ПЮ", &F::EditAgentFirm, THolder::Legal}, {"ПД", &F::EditAgentJob, THolder::Any},
    {"ПФ", &F::EditAgentName, THolder::Any},   {"ПИ", &F::EditAgentName1, THolder::Any},
    {"ПО", &F::EditAgentName2, THolder::Any},  {"ПМ", &F::EditAgentDoc, THolder::Any},
};
const TCardText FNSTexts[] = {
    {"ОКТМО", &F::EditOKTMO, THolder::Any},
    {"ЕНВДКПП", &F::EditENVDKPP, THolder::Any},
};
// The pension fund representative; ПфDoc and ПфDocD stand between these in the file.
const TCardText AgPFRTexts[] = {
    {"ПфЮ", &F::EditAgPFRFirm, THolder::Legal},
    {"ПфФ", &F::EditAgPFRName0, THolder::Any},
    {"ПфИ", &F::EditAgPFRName1, THolder::Any},
    {"ПфО", &F::EditAgPFRName2, THolder::Any},
};
const TCardText AgPFRDocTexts[] = {
    {"ПфDoc1", &F::EditAgPFRDoc1, THolder::Any},
    {"ПфDoc2", &F::EditAgPFRDoc2, THolder::Any},
    {"ПфDocN", &F::EditAgPFRDocN, THolder::Any},
};
const TCardText FSSTexts[] = {
    {"ФсН", &F::EditFSSNum, THolder::Any},    {"ФсД", &F::EditFSSDop, THolder::Any},
    {"ФсК", &F::EditFSSKod, THolder::Any},    {"Фс1", &F::EditFSSshifr1, THolder::Any},
    {"Фс2", &F::EditFSSshifr2, THolder::Any}, {"Фс3", &F::EditFSSshifr3, THolder::Any},
};

const char *const AgentKeys[] = {"ПТ", "ПЮ", "ПД", "ПФ", "ПИ", "ПО", "ПМ", "ПЪ", "ПИНН", "ПКПП"};
const char *const AgPFRKeys[] = {"ПфТ",    "ПфЮ",    "ПфФ",    "ПфИ",    "ПфО",   "ПфDoc",
                                 "ПфDoc1", "ПфDoc2", "ПфDocN", "ПфDocD", "ПфDocF"};
// Items of which only the first one counts when the editor writes the card.
const char *const UniqueOfGroup[] = {"В", "Н"};
const char *const UniqueOfCard[] = {"Тип", "ЮН", "ФФ", "ФИ", "ФО", "Адр", "ИНН", "КПП", "ОГРН"};

std::string Value(TLxBase &Record, const std::string &Key) {
  return StrTrim(Record.FieldGet(Key, ""));
}

template <size_t N>
void TextsLoad(TLxBase &Record, TFormMainCard &Card, const TCardText (&Texts)[N]) {
  for (const TCardText &t : Texts)
    TextSet(Card.*t.Edit, Value(Record, t.Key));
}

// Writes the texts for a holder of the kind (legal or not).
template <size_t N>
void TextsSave(TLxBase &Record, TFormMainCard &Card, const TCardText (&Texts)[N], bool Legal) {
  for (const TCardText &t : Texts) {
    if (t.Holder == THolder::LegalKept && !Legal)
      continue;
    const bool kept = t.Holder == THolder::Any || (t.Holder == THolder::Person) != Legal;
    Record.FieldSet(t.Key, kept ? TextTrimmedOf(Card.*t.Edit) : "");
  }
}

// The representative's kind from its stored value: none, a person ("1"), else a legal entity.
int AgentOfValue(const std::string &Type) { return Type.empty() ? 0 : IntOfStr(Type) == 1 ? 2 : 1; }

void CardLoad(TLxBase &Record, TFormMainCard &Card) {
  TextSet(Card.EditName, Value(Record, "Н"));
  Card.FaceSet(IntOfStr(Value(Record, "Тип")));
  const bool person = Card.FaceIndex() == 1;
  TextsLoad(Record, Card, CardTextsHead);
  std::string rnip = Value(Record, "РНИП");
  if (rnip.empty())
    rnip = Value(Record, "РНР");
  TextSet(Card.EditRNIP, person ? rnip : "");
  TextsLoad(Record, Card, CardTextsMiddle);
  TextSet(Card.EditBorn, YMDToDateTextRaw(Value(Record, "ФДр")));
  TextsLoad(Record, Card, CardTextsTail);
  TextSet(Card.EditNumber, Value(Record, orgs::MainNumberKey(Card.NumberSuffix)));
  Card.LabelNumber->setText(CpToQt("Начальный номер (" + Card.NumberSuffix + ")"));
  Card.RadioGroupFaceClick();
  Card.EditINNChange();
  Card.EditKPPChange();
  Card.EditRNIPChange();
  Card.EditRNRChange();
  Card.EditOGRNChange();
  Card.EditFOMSChange();
  Card.EditOKATOChange();
  Card.EditOKVEDChange();
  Card.EditPFNChange();
  Card.EditBornChange();
  Card.EditSenderTelChange();
  for (int i = 0; i < AddressPartCount; ++i)
    Card.Address[size_t(i)] = Value(Record, AddressPartKeys[size_t(i)]);
  Card.AddressTextsBuild();
  TextsLoad(Record, Card, CardTextsStat);
  Card.EditOKPOChange();
  Card.EditOKOPFChange();
  Card.EditOKFSChange();
  Card.EditOKOGUChange();
  Card.EditOKONHChange();

  Card.AgentSet(AgentOfValue(Value(Record, "ПТ")));
  TextsLoad(Record, Card, AgentTexts);
  Card.CheckBoxAgentINNKPP->setChecked(!Value(Record, "ПЪ").empty());
  TextSet(Card.EditAgentINN, Value(Record, "ПИНН"));
  TextSet(Card.EditAgentKPP, Value(Record, "ПКПП"));
  Card.RadioButtonAgentClick();
  TextsLoad(Record, Card, FNSTexts);
  Card.EditOKTMOChange();
  Card.EditENVDKPPEnter();

  Card.AgPFRSet(AgentOfValue(Value(Record, "ПфТ")));
  TextsLoad(Record, Card, AgPFRTexts);
  const std::string doc = StrToUpper(Value(Record, "ПфDoc"));
  int docIndex = -1;
  for (size_t i = 0; i < AgPFRDocKinds.size() && docIndex < 0; ++i)
    if (StrToUpper(AgPFRDocKinds[i]) == doc)
      docIndex = int(i);
  Card.ComboBoxAgPFRDoc->setCurrentIndex(docIndex);
  TextsLoad(Record, Card, AgPFRDocTexts);
  TextSet(Card.EditAgPFRDocD, YMDToDateTextRaw(Value(Record, "ПфDocD")));
  TextSet(Card.EditAgPFRDocF, Value(Record, "ПфDocF"));
  Card.EditAgPFRDoc1Change();
  Card.EditAgPFRDocDChange();
  Card.RadioButtonAgPFRClick();
  TextsLoad(Record, Card, FSSTexts);
  Card.Shabl->TemplatesLoad();
}

void CardSave(TLxBase &Record, TFormMainCard &Card) {
  const bool legal = Card.FaceIndex() == 0;
  Record.FieldSet("Н", TextTrimmedOf(Card.EditName));
  Record.FieldSet("Тип", StrOfInt(Card.FaceIndex()));
  TextsSave(Record, Card, CardTextsHead, legal);
  Record.FieldSet("РНИП", legal ? "" : TextTrimmedOf(Card.EditRNIP));
  TextsSave(Record, Card, CardTextsMiddle, legal);
  Record.FieldSet("ФДр", legal ? "" : DateTextToYMDRaw(TextTrimmedOf(Card.EditBorn)));
  TextsSave(Record, Card, CardTextsTail, legal);
  Record.FieldSet(orgs::MainNumberKey(Card.NumberSuffix), TextTrimmedOf(Card.EditNumber));
  for (int i = 0; i < AddressPartCount; ++i)
    Record.FieldSet(AddressPartKeys[size_t(i)], StrTrim(Card.Address[size_t(i)]));
  TextsSave(Record, Card, CardTextsStat, legal);

  const int agent = Card.AgentIndex();
  const bool special = Card.CheckBoxAgentINNKPP->isChecked();
  if (agent == 0) {
    for (const char *k : AgentKeys)
      Record.FieldLimit(k, 0);
  } else {
    Record.FieldSet("ПТ", agent == 1 ? "0" : "1");
    TextsSave(Record, Card, AgentTexts, agent == 1);
    Record.FieldSet("ПЪ", special ? "1" : "");
    Record.FieldSet("ПИНН", special ? TextTrimmedOf(Card.EditAgentINN) : "");
    Record.FieldSet("ПКПП", special && agent == 1 ? TextTrimmedOf(Card.EditAgentKPP) : "");
  }
  TextsSave(Record, Card, FNSTexts, legal);

  const int agPFR = Card.AgPFRIndex();
  if (agPFR == 0) {
    for (const char *k : AgPFRKeys)
      Record.FieldLimit(k, 0);
  } else {
    Record.FieldSet("ПфТ", agPFR == 1 ? "0" : "1");
    TextsSave(Record, Card, AgPFRTexts, agPFR == 1);
    const int doc = Card.ComboBoxAgPFRDoc->currentIndex();
    Record.FieldSet("ПфDoc", doc < 0 ? "" : QtToCp(Card.ComboBoxAgPFRDoc->itemText(doc)));
    TextsSave(Record, Card, AgPFRDocTexts, true);
    Record.FieldSet("ПфDocD", DateTextToYMDRaw(TextTrimmedOf(Card.EditAgPFRDocD)));
    Record.FieldSet("ПфDocF", TextTrimmedOf(Card.EditAgPFRDocF));
  }
  TextsSave(Record, Card, FSSTexts, legal);
}

} // namespace

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::RecordToForm(Kind, Record, Form, Auto);
  if (auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr)
    CardLoad(Record, *card);
  else if (auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr)
    TextSet(group->EditName, Value(Record, "Н"));
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::FormToRecord(Kind, Record, Form, Auto);
  for (const char *k : UniqueOfGroup)
    Record.FieldUnique(k);
  if (auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr) {
    for (const char *k : UniqueOfCard)
      Record.FieldUnique(k);
    CardSave(Record, *card);
  } else if (auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr) {
    Record.FieldSet("Н", TextTrimmedOf(group->EditName));
  }
}

void TMainJob4Auto::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TMainJob::RecordNew(Kind, Record, Form, Auto);
  const char *keys[] = {"Тип", "ЮН", "ФФ", "ФИ", "ФО", "ИНН", "КПП", "ОГРН"};
  for (size_t i = 0; i < Values.size(); ++i)
    Record.ItemAdd(keys[i], Values[i]);
}

int TMainJob4Auto::FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) {
  auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr;
  if (!card)
    return mrNone;
  for (QLineEdit *e : {card->EditName, card->EditUName, card->EditFName, card->EditFName1,
                       card->EditFName2, card->EditINN, card->EditKPP, card->EditOGRN,
                       card->EditRNIP, card->EditRNR, card->EditNumber})
    EditTrim(e);
  if (TextTrimmedOf(card->EditName).empty())
    TextSet(card->EditName, card->FaceIndex() != 0 ? TextTrimmedOf(card->EditFName) + " " +
                                                         TextTrimmedOf(card->EditFName1) + " " +
                                                         TextTrimmedOf(card->EditFName2)
                                                   : TextTrimmedOf(card->EditUName));
  if (TextTrimmedOf(card->EditName).empty())
    TextSet(card->EditName, "Автодобавление при импорте документов");
  if (TextTrimmedOf(card->EditNumber).empty())
    TextSet(card->EditNumber, "1");
  // The claims of its groups follow in the claims after the form, applied with the card.
  return mrOK;
}

bool CardAddAuto(int32_t Clone, const std::string &Group, const TAutoValues &Values,
                 std::string &Code) {
  THeadVarItem *slot = CloneSlot(Clone);
  if (!slot || !slot->Store)
    return false;
  LxMsgInstall();
  TMainJob4Auto job;
  job.Use = slot->Store.get();
  job.CurrentGroup = Group;
  job.Values = Values;
  TFormMainCard form;
  form.CloneBind(Clone);
  std::string code;
  int32_t error = 0;
  if (!job.ItemAddAuto(0, code, error, &form))
    return false;
  Code = code;
  return true;
}

} // namespace orgs08a
