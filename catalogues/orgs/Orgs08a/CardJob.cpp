#include "catalogues/orgs/Orgs08a/CardJob.h"

#include "catalogues/orgs/Orgs08a/CardEditor.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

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

} // namespace orgs08a
