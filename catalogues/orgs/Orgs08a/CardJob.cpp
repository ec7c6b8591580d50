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
  for (const char *k : UniqueOfGroup)
    Record.FieldUnique(k);
  if (auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr)
    card->CardSave(Record);
  else if (auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr)
    Record.FieldSet("Н", TextTrimmedOf(group->EditName));
  // The claim box and the groups last: a new card keeps its fields in the editor's order
  // with its groups after them.
  orgs::TMainJobGrp::FormToRecord(Kind, Record, Form, Auto);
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
