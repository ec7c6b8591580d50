#include "catalogues/docs/Docs10a/MainJob.h"

#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/Docs10a/MainCard.h"
#include "catalogues/docs/common/MainUse.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <QPushButton>

namespace docs10a {

namespace {

// The counter changes of the kind and the organisation a card window refers to.
void CardRefsChange(const THeadVarItem &Slot, const TFormMainCard &Card, TLxBCnt &Counter,
                    int32_t Claim, int32_t Busy) {
  Counter.ChangeAdd(Slot.FileVeve, docs::KeyCode, Card.VeveCode, Claim, Busy);
  Counter.ChangeAdd(Slot.FileFirm, docs::KeyCode, Card.FirmCode, Claim, Busy);
}

// The card's or the group's own boxes, then the membership rows of either window.
void FormParts(TLxForm *Form, TLxBInfo &Record, void (TFormMainCard::*Card)(TLxBInfo &),
               void (*Group)(TFormMainGrp &, TLxBInfo &), void (*Rows)(TGrpPanel &, TLxBInfo &)) {
  if (auto *card = dynamic_cast<TFormMainCard *>(Form))
    (card->*Card)(Record);
  else if (auto *group = dynamic_cast<TFormMainGrp *>(Form))
    Group(*group, Record);
  if (auto *form = dynamic_cast<TFormMainJob *>(Form); form && form->GrpPanel)
    Rows(*form->GrpPanel, Record);
}

} // namespace

TMainJob::TMainJob(int32_t Clone, docs::TMainUse *Store) : Clone(Clone) { Use = Store; }

void TMainJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  if (Auto && !Prepared.Items().empty())
    Record.ItemsCopyFrom(Prepared);
  Record.FieldSet(docs::KeyMember, GroupCurrent);
  const THeadVarItem *slot = CloneSlot(Clone);
  if (Kind != docs::KindCard || !slot || (Auto && !Prepared.Items().empty()))
    return;
  if (!slot->CardVeveCode.empty())
    Record.FieldSet(docs::KeyVeve, slot->CardVeve);
  if (!slot->CardFirmCode.empty())
    Record.FieldSet(docs::KeyFirm, slot->CardFirm);
}

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  FormParts(Form, Record, &TFormMainCard::CardLoad, GrpFormLoad, GrpMembersLoad);
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  FormParts(Form, Record, &TFormMainCard::CardSave, GrpFormSave, GrpMembersSave);
}

int TMainJob::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  if (auto *card = dynamic_cast<TFormMainCard *>(Form)) {
    // Kind, organisation and folder of an existing card change only through Открыть and
    // Изменить вид.
    for (QPushButton *button : {card->ButtonVeve, card->ButtonFirm})
      button->setEnabled(IsNew && button->isEnabled());
    card->ButtonInfoPName->setEnabled(IsNew);
    card->BitBtnOpen->setEnabled(!IsNew);
    (IsNew ? card->BitBtnOK : card->BitBtnOpen)->setDefault(true);
  }
  return TLxBVisItJobIt::FormShow(Kind, Form, IsNew);
}

int TMainJob::FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) {
  // The copy of a document is shown: its kind and organisation are the source's.
  if (auto *card = dynamic_cast<TFormMainCard *>(Form)) {
    card->ButtonVeve->setEnabled(false);
    card->ButtonFirm->setEnabled(false);
  }
  return FormShow(Kind, Form, IsNew);
}

void TMainJob::ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                            bool Auto, bool IsNew) {
  auto *form = dynamic_cast<TFormMainJob *>(Form);
  if (form && form->GrpPanel)
    GrpClaimsBefore(*form->GrpPanel, CounterLater, CounterNow, IsNew);
  const THeadVarItem *slot = CloneSlot(Clone);
  auto *card = dynamic_cast<TFormMainCard *>(Form);
  if (!card || !slot)
    return;
  CardRefsChange(*slot, *card, CounterNow, 0, 1);
  if (!IsNew)
    CardRefsChange(*slot, *card, CounterLater, -1, 0);
}

void TMainJob::ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                           bool Auto, bool IsNew) {
  if (ModalResult != mrOK)
    CounterLater.Clear();
  auto *form = dynamic_cast<TFormMainJob *>(Form);
  if (form && form->GrpPanel)
    GrpClaimsAfter(*form->GrpPanel, ModalResult, CounterLater);
  const THeadVarItem *slot = CloneSlot(Clone);
  auto *card = dynamic_cast<TFormMainCard *>(Form);
  if (card && slot)
    CardRefsChange(*slot, *card, CounterLater, ModalResult == mrOK ? 1 : 0, -1);
}

void TMainJob::RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  const THeadVarItem *slot = CloneSlot(Clone);
  if (!Counter || !slot)
    return;
  if (Kind == docs::KindCard) {
    Counter->ChangeAdd(slot->FileVeve, docs::KeyCode,
                       StrLastItem(StrTrim(Record.FieldGet(docs::KeyVeve, ""))), -1, 0);
    Counter->ChangeAdd(slot->FileFirm, docs::KeyCode,
                       StrLastItem(StrTrim(Record.FieldGet(docs::KeyFirm, ""))), -1, 0);
  }
  for (const TLxBInfoList &item : Record.Items())
    if (item.Name == docs::KeyMember)
      Counter->ChangeAdd(Use->FileName(), docs::KeyGroup, item.Value, -1, 0);
}

void TMainJob::RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  if (Counter)
    Counter->Run();
}

} // namespace docs10a
