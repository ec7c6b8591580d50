/*
 * Carries a card or a group between its record and its editor, adding this generation's fields to
 * the shared job's work.
 */
#include "catalogues/orgs/Orgs07a/CardJob.h"

#include "catalogues/orgs/Orgs07a/CardEditor.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

namespace orgs07a {

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::RecordToForm(Kind, Record, Form, Auto);
  // Kind and the form's real type must both match; otherwise only the base's work is done.
  if (auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr)
    card->CardLoad(Record);
  else if (auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr)
    TextSet(group->EditName, StrTrim(Record.FieldGet("Н", "")));
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  // The claim box first, then the item's fields, the groups last: a new item holds them in
  // that order.
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  // The call above goes to TLxBVisItJobIt, past TMainJobGrp, so the claim and the groups are
  // written here, on either side of the fields.
  ClaimWrite(Record, Form);
  if (auto *card = Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr) {
    card->CardSave(Record);
  } else if (auto *group = Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr) {
    Record.FieldUnique("Н");
    Record.FieldSet("Н", TextTrimmedOf(group->EditName));
  }
  GroupsWrite(Record, Form);
}

} // namespace orgs07a
