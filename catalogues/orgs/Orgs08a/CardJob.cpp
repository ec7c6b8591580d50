#include "catalogues/orgs/Orgs08a/CardJob.h"

#include "catalogues/orgs/Orgs08a/CardEditor.h"
#include "catalogues/orgs/Orgs08a/HeadVar.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>

namespace orgs08a {

namespace {

// Items of which only the first one counts when the editor writes an item; the card's own
// are its rows'.
const char *const UniqueOfGroup[] = {"В", "Н"};

} // namespace

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::RecordToForm(Kind, Record, Form, Auto);
  if (auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr)
    card->CardLoad(Record);
  else if (auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr)
    TextSet(group->EditName, StrTrim(Record.FieldGet("Н", "")));
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  for (const char *k : UniqueOfGroup)
    Record.FieldUnique(k);
  // Н, then the claim box, then the card's other fields and the groups last: a new item
  // holds them in that order.
  auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr;
  auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr;
  if (card || group)
    Record.FieldSet("Н", TextTrimmedOf(card ? card->EditName : group->EditName));
  ClaimWrite(Record, Form);
  if (card)
    card->CardSave(Record);
  GroupsWrite(Record, Form);
}

void TMainJob4Auto::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TMainJob::RecordNew(Kind, Record, Form, Auto);
  const char *keys[] = {"Тип", "ЮН", "ФФ", "ФИ", "ФО", "ИНН", "КПП", "ОГРН"};
  for (size_t i = 0; i < Values.size(); ++i)
    Record.ItemAdd(keys[i], Values[i]);
}

int TMainJob4Auto::FormAuto(int32_t Kind, TLxForm *Form, bool /*IsNew*/) {
  auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr;
  if (!card)
    return mrNone;
  card->Fields.Trim();
  auto text = [card](const char *Name) { return TextTrimmedOf(card->Fields.Edit(Name)); };
  if (text("EditName").empty())
    TextSet(card->EditName, card->FaceIndex() != 0 ? text("EditFName") + " " + text("EditFName1") +
                                                         " " + text("EditFName2")
                                                   : text("EditUName"));
  if (text("EditName").empty())
    TextSet(card->EditName, "Автодобавление при импорте документов");
  QLineEdit *number = card->Fields.Edit("EditNumber");
  if (TextTrimmedOf(number).empty())
    TextSet(number, "1");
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
